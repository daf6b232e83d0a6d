# Checks the #include lines of one folder against the layer order (run by the build before the
# folder's library is compiled; see q2k_layer in cmake/layers.cmake).
#
#   cmake -DFOLDER=design -DALLOWED="design;forms;..." -DLAYERS="model;platform;..."
#         -DSOURCE_DIR=<tree> -DSTAMP=<file> -P check_layers.cmake
#
# An include of a folder of the program that is not at or below FOLDER in the order, or a Qt
# header outside platform/, fails the build with the file, the line and the rule.
cmake_minimum_required(VERSION 3.22)

file(GLOB_RECURSE files "${SOURCE_DIR}/${FOLDER}/*.h" "${SOURCE_DIR}/${FOLDER}/*.cpp")
set(errors "")
string(REPLACE ";" ", " allowed_text "${ALLOWED}")
foreach(path IN LISTS files)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${path}")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/")
      set(target "${CMAKE_MATCH_1}")
      list(FIND LAYERS "${target}" known)
      list(FIND ALLOWED "${target}" allowed)
      if(NOT known EQUAL -1 AND allowed EQUAL -1)
        string(APPEND errors "  ${rel}: ${line}\n    ${FOLDER}/ may include only ${allowed_text}; a call up to ${target}/ goes through a hook of model/upcalls.h\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)[>/]" AND NOT FOLDER STREQUAL "platform")
      string(APPEND errors "  ${rel}: ${line}\n    only platform/ uses Qt\n")
    endif()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "Include against the layer order in ${FOLDER}/:\n${errors}")
endif()
file(WRITE "${STAMP}" "${FOLDER}: includes follow the layer order\n")
