# Language level, warnings, sanitizers, and the tools that make a build quicker when they are installed.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Settings records are filled by naming a few of their fields, which is what the last flag allows.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# On in the presets that ./test runs, so that no warning lands; off in the debug preset, to work in peace.
option(GLIMWASH_WARNINGS_AS_ERRORS "Treat compiler warnings as errors")
if(GLIMWASH_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
add_compile_options(-fno-math-errno)
# SDL asks for _REENTRANT; defined for all, it lets every target share one precompiled header.
add_compile_definitions(GLM_FORCE_CTOR_INIT _REENTRANT)

set(GLIMWASH_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(GLIMWASH_SANITIZERS)
  add_compile_options(-fsanitize=${GLIMWASH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${GLIMWASH_SANITIZERS})
endif()

# Paths are taken relative to the checkout, so that two checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_DEPEND=1 CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${CCACHE})
endif()

# Not mold: the one of Debian 12 can leave a sanitizer build with a read-only segment that the loader cannot protect.
find_program(LLD ld.lld)
if(LLD)
  add_link_options(-fuse-ld=lld)
endif()
