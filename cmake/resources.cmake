# The build assembles one folder beside the programs: a copy of resources/, and whatever the build itself writes.
# To add a written resource, make a target that writes below GLIMWASH_RESOURCES and let `resources` depend on it.
set(GLIMWASH_RESOURCES ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${GLIMWASH_RESOURCES})

block()
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/*)
  foreach(name IN LISTS names)
    set(original ${PROJECT_SOURCE_DIR}/resources/${name})
    add_custom_command(OUTPUT ${GLIMWASH_RESOURCES}/${name} DEPENDS ${original} COMMENT "Copying resource ${name}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${original} ${GLIMWASH_RESOURCES}/${name})
    list(APPEND copies ${GLIMWASH_RESOURCES}/${name})
  endforeach()
  add_custom_target(resources ALL DEPENDS ${copies})
endblock()

add_custom_target(revisions COMMENT "Recording the source revision"
                  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
                          -DOUTPUT=${GLIMWASH_RESOURCES}/GitData/gitRevisions.json
                          -P ${PROJECT_SOURCE_DIR}/cmake/write_revisions.cmake)
add_dependencies(resources revisions)
