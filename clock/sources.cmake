list(APPEND QUILLET_CORE_SOURCES
  clock/Stopwatch.cpp
  clock/TitleText.cpp
  clock/ClockCadence.cpp
  clock/Laps.cpp
  clock/LapStore.cpp
)
