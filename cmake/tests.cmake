enable_testing()
include(GoogleTest)

reef_library(reef_tests tests)
target_compile_options(reef_tests PRIVATE -O0)
target_link_libraries(reef_tests PRIVATE GTest::gmock PkgConfig::ENGINE_LIBS PkgConfig::STANDIN_LIBS
                      PkgConfig::TEST_LIBS)
target_precompile_headers(reef_tests PRIVATE ${REEF_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
# The one test that holds the shown version to the build's.
set_source_files_properties(tests/core/global_test.cpp PROPERTIES COMPILE_DEFINITIONS REEF_VERSION="${PROJECT_VERSION}")

reef_program(reefshot-tests tests/main.cpp reef_engine reef_game reef_standin reef_pack reef_hostile reef_tests
             GTest::gmock)
add_dependencies(reefshot-tests content)

# Each test gets a process of its own, so the models' static state starts fresh.
gtest_discover_tests(reefshot-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.lua)
list(FILTER scenarios EXCLUDE REGEX "\\.2\\.lua$")
list(FILTER scenarios EXCLUDE REGEX "/soak_random_player\\.lua$")
foreach(script IN LISTS scenarios)
    cmake_path(GET script STEM name)
    cmake_path(REPLACE_EXTENSION script .2.lua OUTPUT_VARIABLE sequel)
    set(shots ${CMAKE_BINARY_DIR}/shots/${name})
    if(EXISTS ${sequel})
        add_test(NAME Scenario.${name} COMMAND sh ${CMAKE_SOURCE_DIR}/tests/scenarios/launch_twice.sh
                                               $<TARGET_FILE:reefshot-drive> ${shots} ${script} ${sequel})
    else()
        add_test(NAME Scenario.${name} COMMAND reefshot-drive ${script} --out ${shots})
    endif()
endforeach()

# Each seed is another random player.
foreach(seed 1 2 3)
    add_test(NAME Scenario.soak_random_player.${seed}
             COMMAND reefshot-drive ${CMAKE_SOURCE_DIR}/tests/scenarios/soak_random_player.lua --seed ${seed}
                     --out ${CMAKE_BINARY_DIR}/shots/soak_random_player.${seed})
endforeach()

add_test(NAME Scenario.shared_table COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scenarios/shared_table.sh
                                            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_BINARY_DIR}/shots/shared_table)
add_test(NAME Scenario.guide_relaunch COMMAND sh ${CMAKE_SOURCE_DIR}/tests/scenarios/guide_relaunch.sh
                                              $<TARGET_FILE:reefshot-drive> ${CMAKE_BINARY_DIR}/shots/guide_relaunch)
