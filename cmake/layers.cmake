# The program's layers, bottom up. Each folder is one static library q2k_<folder> that links the
# layer just below it (and so every layer below that); its sources may include headers of its own
# folder and of the folders below it only. The build checks every #include line of a folder before
# it compiles the folder (cmake/check_layers.cmake), so an include against the order fails the
# build. A routine of a lower layer that must run one of a higher layer calls a hook of
# model/upcalls.h, which the shell fills at start-up (shell/bind_program.cpp).
set(Q2K_LAYERS model platform resources forms design drawing printing crossover shell app)

# q2k_layer(folder [SOURCES files...]): the folder's library, linked to the layer below it, and
# the include check it waits for. Without SOURCES every .cpp of the folder (and its subfolders)
# is compiled.
function(q2k_layer folder)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  list(FIND Q2K_LAYERS ${folder} position)
  if(position EQUAL -1)
    message(FATAL_ERROR "q2k_layer: ${folder} is not in Q2K_LAYERS")
  endif()
  math(EXPR last "${position} + 1")
  list(SUBLIST Q2K_LAYERS 0 ${last} allowed)

  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  if(L_SOURCES)
    set(sources ${L_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)

  set(stamp ${CMAKE_BINARY_DIR}/layers/${folder}.ok)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DALLOWED=${allowed}" "-DLAYERS=${Q2K_LAYERS}"
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake ${CMAKE_SOURCE_DIR}/cmake/layers.cmake
    COMMENT "Checking the includes of ${folder}/ against the layer order"
    VERBATIM)
  add_custom_target(q2k_${folder}_layer_check DEPENDS ${stamp})

  if(folder STREQUAL "app")
    return()  # the program itself: app/CMakeLists.txt makes the executable
  endif()
  add_library(q2k_${folder} STATIC ${sources})
  target_include_directories(q2k_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  add_dependencies(q2k_${folder} q2k_${folder}_layer_check)
  if(position GREATER 0)
    math(EXPR below "${position} - 1")
    list(GET Q2K_LAYERS ${below} lower)
    target_link_libraries(q2k_${folder} PUBLIC q2k_${lower})
  endif()
endfunction()
