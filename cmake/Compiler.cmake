# The compiler, its flags, and the one way in which our targets are declared.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Brindlewick needs clang 19 or later (g++ 12 miscompiles its coroutines). "
                      "Run ./run.sh, or configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_package(PkgConfig REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Werror -Wno-missing-designated-field-initializers)
add_compile_definitions(BRINDLEWICK_DEVELOPMENT=$<BOOL:${BRINDLEWICK_DEVELOPMENT}>)
if(BRINDLEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Gives `target` every source file below the given folders but a main.cpp, and the standard headers precompiled.
function(brindlewick_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})

  # The files of one folder compile as one, which takes a third of the time. So the names in their anonymous
  # namespaces must differ.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${BRINDLEWICK_UNITY} UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    get_filename_component(folder "root/${path}" DIRECTORY)
    string(MAKE_C_IDENTIFIER ${folder} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()

  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/geometric.hpp> <glm/vec2.hpp>)
endfunction()
