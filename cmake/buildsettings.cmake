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
