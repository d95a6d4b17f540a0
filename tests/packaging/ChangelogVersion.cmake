# The Debian changelog's latest entry names the version the programs tell, the project's.
# Usage: cmake -DSOURCE_DIR=<source> -DVERSION=<project version> -P ChangelogVersion.cmake
file(STRINGS ${SOURCE_DIR}/debian/changelog top LIMIT_COUNT 1)
if(NOT top MATCHES "^drawpoker \\(([^)]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not start with an entry of drawpoker: ${top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog's latest version is ${CMAKE_MATCH_1}, the project's ${VERSION}")
endif()
