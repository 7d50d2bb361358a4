# Read by CTest before it lists a single test, in every folder of the build: it puts CTest's own
# environment in order, so that every test, however and wherever it is added, starts from what
# the tests assume whatever the caller's session holds. None of the scaling, font size, style,
# theme or plug-ins a user may set for Qt (each moves or recolours the pixels the tests probe,
# or adds lines to the messages they read), no desktop and no display of the caller's, and the C
# locale, in which the tests read numbers and the tools' messages. A test that needs another
# locale, scale or display sets it itself, in its ENVIRONMENT or its script.
foreach(variable IN ITEMS
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR_ROUNDING_POLICY
        QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_DEVICE_PIXEL_RATIO
        QT_USE_PHYSICAL_DPI QT_FONT_DPI
        QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_QPA_GENERIC_PLUGINS QT_PLUGIN_PATH
        QT_QPA_PLATFORM_PLUGIN_PATH QT_IM_MODULE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
        QT_LOGGING_RULES QT_MESSAGE_PATTERN QT_FATAL_WARNINGS QT_DEBUG_PLUGINS
        DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION
        KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID
        FONTCONFIG_FILE FONTCONFIG_PATH LANGUAGE)
    unset(ENV{${variable}})
endforeach()
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C.UTF-8)
