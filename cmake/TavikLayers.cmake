# One library per layer folder, linked only to the layers below it.
#
#   tavik_layer(<folder> [NAME <target>] [EXECUTABLE] [BELOW <folder or target>...] [LIBS <target>...])
#
# builds every .cpp under <folder> into a static library (an interface library when the folder holds headers
# only, or does not exist yet; an executable with EXECUTABLE), named tavik_<folder with "/" as "_"> unless NAME
# says otherwise. BELOW names the layers it may use, LIBS the outside libraries. Both are public: who may use a
# layer may use what it uses.
#
# Each library sees its headers through an include view of its own, build/<preset>/layers/<target>/<folder>,
# a link to the source folder. A layer's include path holds its own view and the views of the layers below it,
# never the project root, so an #include that points up or across fails to compile, and a call that does fails
# to link. scripts/check_layers.py states the same arrows for the tests.
#
# TAVIK_LAYER_LIBRARIES lists every layer library that has sources, for settings that apply to all of them
# (call tavik_layer from the top-level CMakeLists.txt, so the list is seen everywhere).

set(TAVIK_LAYER_LIBRARIES)

function(tavik_layer_target out folder)
  string(REPLACE "/" "_" name "tavik_${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(tavik_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXECUTABLE" "NAME" "BELOW;LIBS")
  if(arg_NAME)
    set(target ${arg_NAME})
  else()
    tavik_layer_target(target ${folder})
  endif()

  set(below)
  foreach(dep ${arg_BELOW})
    if(NOT TARGET ${dep})
      tavik_layer_target(dep ${dep})
    endif()
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "layer ${folder}: ${dep} is not declared yet; declare the lower layers first")
    endif()
    list(APPEND below ${dep})
  endforeach()

  set(source_dir ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  if(arg_EXECUTABLE)
    add_executable(${target} ${sources})
    set(scope PRIVATE)
  elseif(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
    set(TAVIK_LAYER_LIBRARIES ${TAVIK_LAYER_LIBRARIES} ${target} PARENT_SCOPE)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()

  if(EXISTS ${source_dir})
    set(view ${CMAKE_BINARY_DIR}/layers/${target})
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source_dir} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${view})
  endif()
  target_link_libraries(${target} ${scope} ${below} ${arg_LIBS})
endfunction()

# An umbrella: one name for a whole layer (tavik_engine, tavik_game) that links every folder library in it.
# List the folders highest first: the linker reads the archives in that order, so a call that points up a
# layer finds its archive already passed and fails to link instead of resolving by luck.
function(tavik_layer_group name)
  add_library(${name} INTERFACE)
  foreach(folder ${ARGN})
    tavik_layer_target(target ${folder})
    target_link_libraries(${name} INTERFACE ${target})
  endforeach()
endfunction()
