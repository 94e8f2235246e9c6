# One library a folder of src/: its sources are found by globbing, so adding a file needs no edit here.
#   zk_library(NAME zk_core DIR core DEPS zk_platform [EXCLUDE sub/folder ...] [PUBLIC_LIBS ...])
function(zk_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${ARG_DIR}/${ex}/")
  endforeach()
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
    zk_warnings(${ARG_NAME})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS} ${ARG_LIBS})
  endif()
endfunction()

function(zk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
endfunction()

# The seeded generators must agree bit for bit between devices: no contraction into fused multiply-add.
add_compile_options(-ffp-contract=off -fno-fast-math)
