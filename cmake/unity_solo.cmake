# Sources compiled alone rather than in a batch: each has a file-local name (in an anonymous
# namespace or static) that another source of its batch also defines.
set(unity_solo_sources
  common/report.cpp
  data/command_layout.cpp
  editor/commands/cmd_kinds_screen.cpp
  editor/database/anime_set_page.cpp
  editor/database/bgm_page.cpp
  editor/database/chara_bmp_page.cpp
  editor/database/effect_page.cpp
  editor/database/sword_type_page.cpp
  editor/palette/cond_status_page.cpp
  editor/palette/entry_page.cpp
  editor/palette/flow_page.cpp
  game/actors/flows.cpp
  game/app/scene_title.cpp
  game/app/scene_worldmap.cpp
  game/app/scene_worldmap_draw.cpp
  game/stage/scene_states.cpp
  tests/actors/shot_draw_device_test.cpp
  tests/actors/stage_items_device_test.cpp
  tests/editor/editor_command_test.cpp
  tests/editor/editor_cond_test.cpp
  tests/editor/editor_stage_build_test.cpp
  tests/game_app/free_play_project.cpp
  tests/game_app/replay_test.cpp
  tests/gfx/effects_device_test.cpp
  tests/stage_play/blocking_play_device_test.cpp
  tests/stage_play/grid_play_test.cpp
)

# Source file properties belong to a directory: the list is marked in every directory of the
# build, so that it holds whichever target compiles the file.
function(collect_directories dir out)
  set(result ${dir})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    collect_directories(${sub} more)
    list(APPEND result ${more})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
collect_directories(${CMAKE_SOURCE_DIR} unity_directories)
set_source_files_properties(${unity_solo_sources} DIRECTORY ${unity_directories}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
