# Run at install time (suite_install_host_headers in Suite.cmake adds it): installs the headers a
# host includes and every header they include in turn, each under its path from the suite's
# root, and no other. The scan follows the #include "..." lines, so a header that a public one
# starts to include is installed with it; there is no list to keep.
#
# Set by the caller: SUITE_SOURCE_DIR, SUITE_HEADER_ROOTS (paths from SUITE_SOURCE_DIR) and
# SUITE_HEADER_DESTINATION (below the install prefix).

set(pending ${SUITE_HEADER_ROOTS})
set(found)
while(pending)
    list(POP_FRONT pending header)
    list(FIND found "${header}" seen)
    if(NOT seen EQUAL -1)
        continue()
    endif()
    list(APPEND found "${header}")
    file(STRINGS "${SUITE_SOURCE_DIR}/${header}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(NOT EXISTS "${SUITE_SOURCE_DIR}/${included}")
            message(FATAL_ERROR "${header} includes \"${included}\", which is no path from the "
                                "suite's root: installed, it would not be found")
        endif()
        list(APPEND pending "${included}")
    endforeach()
endwhile()

list(SORT found)
foreach(header IN LISTS found)
    get_filename_component(folder "${header}" DIRECTORY)
    file(INSTALL FILES "${SUITE_SOURCE_DIR}/${header}"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/${SUITE_HEADER_DESTINATION}/${folder}")
endforeach()
