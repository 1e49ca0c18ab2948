# The include check: every #include between the project's folders follows cmake/layers.txt,
# and no file outside the engine names a backend header. Run as
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# It prints each include that crosses a layer the wrong way and fails if there is one.
cmake_minimum_required(VERSION 3.25)
set(CMAKE_SOURCE_DIR ${ROOT})
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
redline_read_layers()

# Headers of the backends, which only engine/physics and engine/platform may include.
set(BACKEND_HEADER_REGEX
    "^(bt[A-Z]|Bullet|bullet/|LinearMath/|SDL|Ogre|OGRE/|imgui|backends/imgui|AL/|libav|libsw|stb_)")

# The layer a path inside the tree belongs to: the longest folder of the table it starts with.
function(layer_of out path)
  set(best "")
  foreach(folder ${LAYER_FOLDERS})
    string(LENGTH "${folder}" n)
    string(SUBSTRING "${path}/" 0 ${n} head)
    string(LENGTH "${best}" best_n)
    if(head STREQUAL folder AND n GREATER best_n)
      string(SUBSTRING "${path}/" ${n} 1 next)
      if(next STREQUAL "/")
        set(best ${folder})
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(violations 0)
foreach(folder ${LAYER_FOLDERS})
  string(REPLACE "/" "_" var ${folder})
  set(allowed ${folder} ${LAYER_DEPS_${var}})
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    layer_of(own ${file})
    if(NOT own STREQUAL folder)
      continue()  # belongs to a deeper folder of the table, checked there
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" target "${line}")
      layer_of(target_layer ${target})
      if(target_layer AND NOT target_layer IN_LIST allowed)
        message("${file}: includes ${target} (${folder} may not include ${target_layer})")
        math(EXPR violations "${violations} + 1")
      elseif(NOT target_layer AND target MATCHES "${BACKEND_HEADER_REGEX}"
             AND NOT folder MATCHES "^engine/(physics|platform)$")
        message("${file}: includes the backend header ${target}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) cross a layer the wrong way")
endif()
message("Every include keeps to its layer.")
