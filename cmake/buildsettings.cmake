# How every target of the project is built, in one interface target, ueberlagerung_build_settings,
# that each of them links PRIVATE: the project's root as the one include folder of its own, so
# that every include names its folder ("scene/texts.h"), C++20 without compiler extensions, and
# the warnings, as errors with UEBERLAGERUNG_WERROR. No folder hands its own to its users, and no
# flag is set for the whole build. The desktop project adds the sanitizers or the distribution's
# hardening to the same target (../CMakeLists.txt); the web module, a project of its own with its
# own toolchain (../web/module/), includes this file too. Included before any target is made, with
# UEBERLAGERUNG_WERROR defined.

get_filename_component(UEBERLAGERUNG_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# A target property with no interface form: the default of every target made after this line.
set(CMAKE_CXX_EXTENSIONS OFF)

add_library(ueberlagerung_build_settings INTERFACE)
target_include_directories(ueberlagerung_build_settings INTERFACE ${UEBERLAGERUNG_ROOT})
target_compile_features(ueberlagerung_build_settings INTERFACE cxx_std_20)
if(MSVC)
    target_compile_options(ueberlagerung_build_settings INTERFACE
        /W4 /utf-8 $<$<BOOL:${UEBERLAGERUNG_WERROR}>:/WX>)
else()
    target_compile_options(ueberlagerung_build_settings INTERFACE
        -Wall -Wextra -Wpedantic $<$<BOOL:${UEBERLAGERUNG_WERROR}>:-Werror>)
endif()

# Every target that compiles something links the settings: one made without them, by hand or by a
# Qt function (qt_add_resources makes an object library of its own), would be built without the
# include folder and without the flags. Checked when the including project's top folder is done.
function(ueberlagerung_find_targets_without_settings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            get_target_property(libraries ${target} LINK_LIBRARIES)
            if(NOT ueberlagerung_build_settings IN_LIST libraries)
                set_property(GLOBAL APPEND PROPERTY ueberlagerung_targets_without_settings
                    "${target} (${directory})")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        ueberlagerung_find_targets_without_settings(${subdirectory})
    endforeach()
endfunction()

function(ueberlagerung_require_settings_everywhere)
    ueberlagerung_find_targets_without_settings(${CMAKE_CURRENT_SOURCE_DIR})
    get_property(missing GLOBAL PROPERTY ueberlagerung_targets_without_settings)
    if(missing)
        list(JOIN missing "\n  " missing)
        message(FATAL_ERROR "These targets do not link ueberlagerung_build_settings "
            "(target_link_libraries(TARGET PRIVATE ueberlagerung_build_settings)):\n  ${missing}")
    endif()
endfunction()
cmake_language(DEFER CALL ueberlagerung_require_settings_everywhere)
