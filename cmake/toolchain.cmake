set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields at their defaults on purpose, and g++ 12 sees faults in the copies of
# std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor)
add_compile_options(-Wno-missing-field-initializers -Wno-restrict)
add_compile_options(-fno-math-errno -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

set(LARKWING_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(LARKWING_SANITIZE)
    add_compile_options(-fsanitize=${LARKWING_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${LARKWING_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiled. Only headers that never change belong here.
set(COMMON_HEADERS <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
# What nearly every file of the game includes; a change to one of these rebuilds it all anyway.
set(GAME_HEADERS ${COMMON_HEADERS} <foundations/prelude.h> <foundations/singleton.h>)
