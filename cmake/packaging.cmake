# The release archives, made by CPack from the install rules
# (tools/release.sh makes both):
#   tolk-VERSION-windows-x86_64.zip   tolk.exe and TOLK.LIB side by side, the
#                                     editor files in editors/, the guide, the
#                                     examples, README.txt
#   tolk-VERSION-linux-x86_64.tar.gz  bin/tolk, share/tolk/TOLK.LIB and its
#                                     editors/, the guide, the examples and
#                                     the manual page
# Each unpacks into one folder of the archive's name.
if(WIN32)
  set(TOLK_EXAMPLES_DIR examples)
  install(FILES packaging/README.txt DESTINATION .)
else()
  set(TOLK_EXAMPLES_DIR ${TOLK_DOC_DIR}/examples)
endif()
install(FILES examples/DEMO.DEF examples/DEMO.MPR examples/MISTAKES.DEF
              examples/MISTAKES.MPR examples/TUTORIAL.INI
        DESTINATION ${TOLK_EXAMPLES_DIR})

set(CPACK_PACKAGE_NAME tolk)
set(CPACK_PACKAGE_VENDOR tolk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TOLK mission compiler")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(TOLK_PACKAGE_SYSTEM windows-x86_64)
else()
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" TOLK_PACKAGE_SYSTEM)
endif()
set(CPACK_PACKAGE_FILE_NAME tolk-${PROJECT_VERSION}-${TOLK_PACKAGE_SYSTEM})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
