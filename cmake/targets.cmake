# reef_library(NAME FOLDER...): every source below the folders but main.cpp. These are object libraries because
# components, records and replies register themselves, and an archive would drop the files that nobody names.
function(reef_library name)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads)
endfunction()

# reef_program(NAME MAIN LIBRARY...)
function(reef_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_definitions(${name} PRIVATE REEF_VERSION="${PROJECT_VERSION}")
    target_compile_options(${name} PRIVATE -O0)  # a main only parses options, and the parser is slow to optimise
endfunction()
