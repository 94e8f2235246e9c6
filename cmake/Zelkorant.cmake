# One library a folder of src/: its sources are found by globbing, so adding a file needs no edit here.
#   zk_library(NAME zk_core DIR core DEPS zk_platform [EXCLUDE sub/folder ...] [LIBS ...])
#
# A library compiles against a view of src/ that holds only its own folder and the folders of the libraries
# it depends on (and theirs), so an include that crosses the layering of src/CMakeLists.txt does not compile:
# "No such file". The view is a folder of links in the build tree. Whatever is not one of these libraries
# (the programs, tests, benchmarks) sees the whole of src/.
function(zk_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${ARG_DIR}/${ex}/")
  endforeach()

  # What this library sees: its folder (less the excluded ones, entry by entry) and what its dependencies see.
  set(sees)
  if(ARG_EXCLUDE)
    file(GLOB entries RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*)
    foreach(ex IN LISTS ARG_EXCLUDE)
      list(REMOVE_ITEM entries ${ARG_DIR}/${ex})
    endforeach()
    list(APPEND sees ${entries})
  else()
    list(APPEND sees ${ARG_DIR})
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    get_property(dep_sees GLOBAL PROPERTY ZK_SEES_${dep})
    list(APPEND sees ${dep_sees})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY ZK_SEES_${ARG_NAME} ${sees})

  set(view ${CMAKE_BINARY_DIR}/layers/${ARG_NAME}/src)
  file(REMOVE_RECURSE ${view})
  foreach(entry IN LISTS sees)
    get_filename_component(parent ${view}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${entry} ${view}/${entry} SYMBOLIC)
  endforeach()
  # The whole of src/ for every consumer that is not itself one of the layered libraries.
  set(outside $<$<NOT:$<BOOL:$<TARGET_PROPERTY:ZK_LAYERED>>>:${CMAKE_SOURCE_DIR}/src>)

  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    set_target_properties(${ARG_NAME} PROPERTIES ZK_LAYERED ON)
    target_include_directories(${ARG_NAME} PRIVATE ${view} INTERFACE ${outside})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
    zk_warnings(${ARG_NAME})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${outside})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS} ${ARG_LIBS})
  endif()
endfunction()

function(zk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(ZK_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The seeded generators must agree bit for bit between devices: no contraction into fused multiply-add.
add_compile_options(-ffp-contract=off -fno-fast-math)
