list(APPEND QUILLET_CORE_SOURCES
  window/ReControllBox.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  window/TimeLabel.cpp
  window/PlaceControl.cpp
)
