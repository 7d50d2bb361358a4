# The rule that puts the web page together with assemble.py, for web/CMakeLists.txt and for the
# test that the page is made again whenever one of its files changes (tests/rebuild_test.py).
# assemble.py names every file it read in a depfile, the page's folder among them, so the page's
# own files need no list here: a module, a style sheet or the markup changed, added or taken out
# makes the page again. Ninja and the Makefile generators both read a custom command's DEPFILE
# from CMake 3.20 on.
#
# add_page_command(OUTPUT FILE DEPFILE FILE PYTHON PROGRAM PAGE_DIR DIR TABLES FILE MODULE FILE
#                  FONTS DIR ICON FILE [DEPENDS ...])
# DEPENDS names what is built before: the fonts in FONTS, the target that makes MODULE.
function(add_page_command)
    cmake_parse_arguments(PARSE_ARGV 0 arg ""
        "OUTPUT;DEPFILE;PYTHON;PAGE_DIR;TABLES;MODULE;FONTS;ICON" "DEPENDS")
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${arg_PYTHON} -B ${here}/assemble.py
            --page-dir ${arg_PAGE_DIR} --tables ${arg_TABLES} --module ${arg_MODULE}
            --fonts ${arg_FONTS} --icon ${arg_ICON} --output ${arg_OUTPUT} --depfile ${arg_DEPFILE}
        DEPFILE ${arg_DEPFILE}
        DEPENDS ${here}/assemble.py ${here}/pagefaces.py ${arg_TABLES} ${arg_MODULE} ${arg_ICON}
            ${arg_DEPENDS}
        COMMENT "Putting the web page together"
        VERBATIM)
endfunction()
