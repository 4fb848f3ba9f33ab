# A library of everything in src/<folder>; the remaining arguments say what it links to. A folder
# may lie deeper, as minigames/heartline does; the library is then named after its last part.
#
# Its headers are reached through a folder that holds nothing but a link to them, so a layer can
# include only the layers it links to: an include that points upwards does not compile.
function(add_layer folder)
  cmake_path(GET folder FILENAME name)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} ${ARGN})
endfunction()

# A layer above the engine.
function(add_game_layer folder)
  add_layer(${folder} ${ARGN})
  cmake_path(GET folder FILENAME name)
  target_precompile_headers(${name} PRIVATE <engine/engine.h>)
endfunction()
