# One precompiled header of standard and library headers serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(glimwash_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(glimwash_precompiled PRIVATE fmt::fmt)
target_precompile_headers(glimwash_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <future> <map> <memory> <optional> <span>
  <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(use_project_headers target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${target} REUSE_FROM glimwash_precompiled)
endfunction()

# add_layer(NAME [OBJECT] FOLDERS ... PUBLIC ... PRIVATE ...): the library glimwash_NAME, of every source in those
# folders. An OBJECT layer hands every object to what links it, for files that only register themselves.
function(add_layer name)
  cmake_parse_arguments(LAYER "OBJECT" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
  endif()
  if(LAYER_OBJECT)
    add_library(glimwash_${name} OBJECT ${sources})
  else()
    add_library(glimwash_${name} STATIC ${sources})
  endif()
  target_link_libraries(glimwash_${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
  use_project_headers(glimwash_${name})
endfunction()

function(add_program name main layer)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${layer})
  use_project_headers(${name})
  add_dependencies(${name} resources)
endfunction()
