# A library of everything in src/<name>; the remaining arguments say what it links to.
#
# Its headers are reached through a folder that holds nothing but a link to them, so a layer can
# include only the layers it links to: an include that points upwards does not compile.
function(add_layer name)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include_root}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} ${ARGN})
endfunction()

# A layer above the engine.
function(add_game_layer name)
  add_layer(${name} ${ARGN})
  target_precompile_headers(${name} PRIVATE <engine/engine.h>)
endfunction()
