# Instrumented builds. Included before any target is made, so the flags reach every target
# of ours (libraries, tools, tests, benchmarks); system libraries stay as they are.
option(DRAWPOKER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DRAWPOKER_FUZZ "Build the libFuzzer targets under fuzz/ (clang only; implies the sanitizers)" OFF)

if(DRAWPOKER_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DRAWPOKER_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(DRAWPOKER_SANITIZE OR DRAWPOKER_FUZZ)
  # Any report ends the process with an error, so a test or a fuzz run cannot pass over it.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(DRAWPOKER_FUZZ)
  # Coverage feedback from our own code; each fuzz target links libFuzzer's main itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The environment the instrumented tests run in (one variable: gtest_discover_tests splits
# lists): no report for leaks inside system libraries that we cannot free.
set(DRAWPOKER_SANITIZER_ENVIRONMENT)
if(DRAWPOKER_SANITIZE)
  set(DRAWPOKER_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0")
endif()
