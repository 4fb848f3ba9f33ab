# A library of everything in src/<folder>; the remaining arguments say what it links to. The folder
# may lie deeper than src/ ("minigames/jump"); the library is named after its last part.
#
# Its headers are reached through a folder that holds nothing but a link to them, so a layer can
# include only the layers it links to: an include that points upwards does not compile.
function(add_layer folder)
  get_filename_component(name ${folder} NAME)
  get_filename_component(parent ${folder} DIRECTORY)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} ${ARGN})
endfunction()

# A layer above the engine. The first one compiles the engine's header once; the others reuse it,
# since a precompiled header is over a hundred megabytes and every layer is built with the same flags.
function(add_game_layer folder)
  add_layer(${folder} ${ARGN})
  get_filename_component(name ${folder} NAME)
  precompile_once(${name} engine_header <engine/engine.h>)
endfunction()

# Gives TARGET the precompiled HEADER, compiled by the first target that asked for it under KEY.
function(precompile_once target key header)
  get_property(donor GLOBAL PROPERTY precompiled_${key})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY precompiled_${key} ${target})
  endif()
endfunction()
