set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(REEF_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of everything but the engine")
set(REEF_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation of the engine and the packer")
set(REEF_SANITIZERS "" CACHE STRING "Value of -fsanitize")

add_compile_options(
    ${REEF_GAME_OPTIMISATION} -Wall -Wextra -Werror
    -Wno-missing-field-initializers  # designated initialisers leave defaults out on purpose
    -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds  # g++ 12 false alarms
    -ffp-contract=off                # peers must agree on single-precision results
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)

if(REEF_SANITIZERS)
    add_compile_options(-g1 -fsanitize=${REEF_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The checks' records hold millions of addresses, which a movable program would relocate in every test's process.
    add_link_options(-fsanitize=${REEF_SANITIZERS} -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Only headers that never change are precompiled, so that editing ours rebuilds no more than it must.
set(REEF_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
