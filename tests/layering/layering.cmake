# Each library of src/ compiles against its own view of src/ (build/layers/LIBRARY/src): an include of a
# folder beside or above it in the layering must not be found there, and one below it must.
#   cmake -DCXX=... -DLAYERS=.../layers -DSOURCE=.../src -DWORK=scratch-folder -P layering.cmake
# library | header it includes | found
set(cases
  "zk_platform|platform/rooms/room_client.h|no"
  "zk_rooms|platform/scene/behaviour.h|no"
  "zk_core|arithmetic/example_result.h|no"
  "zk_core|platform/scene/behaviour.h|yes"
  "zk_ui|awards/score_data.h|no"
  "zk_awards|ui/theme.h|yes"
  "zk_play|shell/menu/main_menu.h|no"
  "zk_shell|multiplayer/network_room.h|no"
  "zk_shell|tutorial/play_tutorial.h|no"
  "zk_shell|play/single/play_single_player.h|yes"
  "zk_tutorial|shell/menu/main_menu.h|no"
  "zk_multiplayer|tutorial/play_tutorial.h|no"
  "zk_multiplayer|platform/rooms/room_client.h|yes"
  "zk_server|core/profile/player_data.h|no"
  "zk_server|platform/rooms/room_protocol.h|yes"
  "zk_app|multiplayer/network_room.h|yes")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 library)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  if(NOT EXISTS ${SOURCE}/${header})
    message(SEND_ERROR "the case names ${header}, which is not in src/")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  # Only whether the file is found: the preprocessor stops at the first include it cannot find.
  file(WRITE ${WORK}/layering_probe.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -E -I${LAYERS}/${library}/src ${WORK}/layering_probe.cpp
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  # A header found may still include something its library may not see; only the missing file itself counts.
  string(FIND "${errors}" "${header}: No such file" missing)
  if(missing EQUAL -1)
    set(found yes)
  else()
    set(found no)
  endif()
  if(NOT found STREQUAL expected)
    message(SEND_ERROR "${library} including ${header}: found ${found}, expected ${expected}\n${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the layering cases failed")
endif()
