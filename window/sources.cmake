list(APPEND QUILLET_CORE_SOURCES
  window/ReControllBox.cpp
  window/Appearance.cpp
  window/ColorKey.cpp
  window/ClockLook.cpp
  window/Placement.cpp
  window/Twips.cpp
  window/KeyboardPlace.cpp
)
list(APPEND QUILLET_WIN32_SOURCES
  window/TimeLabel.cpp
  window/PlaceControl.cpp
  window/modAPI.cpp
  window/MainAppearance.cpp
  window/WorkArea.cpp
)
