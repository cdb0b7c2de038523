# Run by `cmake --install`: the game's own headless screenshots that the AppStream metadata
# shows, written into the installed documentation folder. Expects WR_GAME (the built game),
# WR_SCRATCH (a folder for the runs' data) and WR_SHOTS (the installed folder, under DESTDIR).
set(shots "$ENV{DESTDIR}${WR_SHOTS}")
file(MAKE_DIRECTORY "${shots}" "${WR_SCRATCH}")
file(WRITE "${WR_SCRATCH}/gas.txt" "0.5 press gas\n")
# name, scene, frame of the picture, input script (- for none)
set(pictures "crash|LV1|330|${WR_SCRATCH}/gas.txt" "maps|SelectMap|30|-")
foreach(picture ${pictures})
  string(REPLACE "|" ";" fields "${picture}")
  list(GET fields 0 name)
  list(GET fields 1 scene)
  list(GET fields 2 frame)
  list(GET fields 3 input)
  set(args --headless --mute --ads none --no-analytics --seed 7 --scene ${scene}
      --frames ${frame} --data-dir "${WR_SCRATCH}/${name}" --screenshot "${shots}/${name}.png@${frame}")
  if(NOT input STREQUAL "-")
    list(APPEND args --input "${input}")
  endif()
  message(STATUS "Screenshot: ${shots}/${name}.png")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WR_RESOURCES SDL_VIDEODRIVER=offscreen
                          SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "${WR_GAME}" ${args}
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0 OR NOT EXISTS "${shots}/${name}.png")
    message(FATAL_ERROR "the game could not take the screenshot ${name} (status ${status})")
  endif()
endforeach()
