# The Windows side: quillet_win32, the two programs and the Windows test suites.
enable_language(RC)

# How every Windows target of the project sees the Windows headers; linked, not set on the folder.
add_library(quillet_windows_api INTERFACE)
target_compile_definitions(quillet_windows_api INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                                         _WIN32_WINNT=0x0601)
if(MINGW)
  # Static libgcc, libstdc++ (and winpthread, where used): only Windows' own DLLs are imported.
  add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
endif()

set(QUILLET_README ${CMAKE_CURRENT_SOURCE_DIR}/resources/Readme.txt)

# Small code, one unit seen whole at link time, and unused functions dropped.
set(QUILLET_SIZE_COMPILE_OPTIONS -Os -flto -ffunction-sections -fdata-sections)
set(QUILLET_SIZE_LINK_OPTIONS -Os -flto -flto-partition=one -Wl,--gc-sections)

# The programs are built for size from their own objects: the test suites link
# quillet_core and quillet_win32, built as they always were.
function(quillet_program_objects)
  add_library(quillet_program_objects OBJECT ${QUILLET_CORE_SOURCES} ${QUILLET_WIN32_SOURCES})
  target_include_directories(quillet_program_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/resources
                                                            ${QUILLET_GENERATED_DIR})
  target_link_libraries(quillet_program_objects PUBLIC quillet_windows_api comctl32 advapi32)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(quillet_program_objects PRIVATE ${QUILLET_SIZE_COMPILE_OPTIONS})
  endif()
endfunction()

# One source, two programs; the second has no taskbar button and nothing else differs.
function(quillet_program name)
  add_executable(${name} WIN32 win32/app/WinMain.cpp win32/app/Terminate.cpp win32/app/LibraryErrors.cpp
                         resources/Quillet.rc)
  target_link_libraries(${name} PRIVATE quillet_program_objects)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${QUILLET_SIZE_COMPILE_OPTIONS}>)
    target_link_options(${name} PRIVATE ${QUILLET_SIZE_LINK_OPTIONS})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  target_compile_definitions(${name} PRIVATE $<$<COMPILE_LANGUAGE:RC>:QUILLET_EXE_BASENAME=${name}>)
  if(MINGW)
    target_link_options(${name} PRIVATE -municode)  # wWinMain
  endif()
  set_source_files_properties(resources/Quillet.rc PROPERTIES OBJECT_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/resources/Quillet.ico;${QUILLET_GENERATED_DIR}/Quillet.manifest;${QUILLET_GENERATED_DIR}/QuilletVersion.h")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLET_PROGRAMS_OUTPUT_DIR})
endfunction()

function(quillet_programs)
  quillet_program_objects()
  quillet_program(Quillet)
  quillet_program(Quillet_notaskbar)
  target_compile_definitions(Quillet_notaskbar PRIVATE QUILLET_NOTASKBAR)
endfunction()

if(NOT DEFINED QUILLET_PROGRAMS_OUTPUT_DIR)
  set(QUILLET_PROGRAMS_OUTPUT_DIR ${CMAKE_BINARY_DIR}/bin)
endif()
# The tree the windows tree builds the programs in (see below): the programs and nothing else.
option(QUILLET_PROGRAMS_ONLY "Build only Quillet.exe and Quillet_notaskbar.exe" OFF)
if(QUILLET_PROGRAMS_ONLY)
  quillet_programs()
  set_target_properties(quillet_core PROPERTIES EXCLUDE_FROM_ALL ON)
  return()
endif()

add_library(quillet_win32 STATIC ${QUILLET_WIN32_SOURCES})
target_include_directories(quillet_win32 PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/resources)
target_link_libraries(quillet_win32 PUBLIC quillet_core quillet_windows_api comctl32 advapi32)

# The test suites need the -posix compilers (std::mutex in GoogleTest), whose runtime
# brings winpthread into every program. When the toolchain names one with the win32
# thread model (QUILLET_PROGRAMS_TOOLCHAIN), the programs are built by it in a second,
# small tree under this one, with the same sources and options, into the same bin folder.
if(QUILLET_PROGRAMS_TOOLCHAIN)
  set(QUILLET_PROGRAM_FILES ${QUILLET_PROGRAMS_OUTPUT_DIR}/Quillet.exe ${QUILLET_PROGRAMS_OUTPUT_DIR}/Quillet_notaskbar.exe)
  include(ExternalProject)
  ExternalProject_Add(quillet_programs
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/programs
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${QUILLET_PROGRAMS_TOOLCHAIN}
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DQUILLET_PROGRAMS_ONLY=ON
               -DQUILLET_WARNINGS_AS_ERRORS=${QUILLET_WARNINGS_AS_ERRORS}
               -DQUILLET_PROGRAMS_OUTPUT_DIR=${QUILLET_PROGRAMS_OUTPUT_DIR}
               -DCMAKE_EXPORT_COMPILE_COMMANDS=${CMAKE_EXPORT_COMPILE_COMMANDS}
    BUILD_ALWAYS ON  # it alone knows what its programs depend on
    BUILD_BYPRODUCTS ${QUILLET_PROGRAM_FILES}
    INSTALL_COMMAND "")
  # The programs' usual target names build them there.
  add_custom_target(Quillet)
  add_custom_target(Quillet_notaskbar)
  add_dependencies(Quillet quillet_programs)
  add_dependencies(Quillet_notaskbar quillet_programs)
else()
  quillet_programs()
  set(QUILLET_PROGRAM_FILES $<TARGET_FILE:Quillet> $<TARGET_FILE:Quillet_notaskbar>)
endif()

# The help text beside the programs, renewed whenever it changes.
configure_file(${QUILLET_README} ${CMAKE_BINARY_DIR}/bin/Readme.txt COPYONLY)

# The zip users download: both programs and the help text.
add_custom_target(package_zip
  COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/Quillet-${PROJECT_VERSION}.zip --format=zip
          Quillet.exe Quillet_notaskbar.exe Readme.txt
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
  COMMENT "Quillet-${PROJECT_VERSION}.zip")
add_dependencies(package_zip Quillet Quillet_notaskbar)

# Benchmark programs, built with the programs; CTest does not run them.
add_subdirectory(tests/bench)

# The Windows suites need GoogleTest's sources (Debian's googletest package on Linux;
# on Windows set QUILLET_GOOGLETEST_DIR to a GoogleTest source tree).
set(QUILLET_GOOGLETEST_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources")
if(EXISTS "${QUILLET_GOOGLETEST_DIR}/CMakeLists.txt")
  add_subdirectory(tests/core)
  add_subdirectory(tests/win32)
  add_subdirectory(tests/e2e)
else()
  message(STATUS "GoogleTest sources not found in ${QUILLET_GOOGLETEST_DIR}: building the programs only")
endif()
