# The desktop window, run as a process. The screenshot needs a display, so it
# runs under a virtual X server when one is installed and is skipped
# otherwise. The first level with the walking replay, 5.5 s into play: the player
# has taken the ice creams at the area's output, and both show in the picture;
# no floating label is cut by the window's edge, overlaps another or covers
# the player, and the three coins' icons differ.
set(desktop_probe ${CMAKE_CURRENT_SOURCE_DIR}/png_probe.py)
set(desktop_shot ${CMAKE_CURRENT_BINARY_DIR}/desktop/first-level.png)
after_play_start(desktop_shot_seconds 5.5)
after_play_start(toast_shot_seconds 4.4)
add_test(NAME app.desktop_screenshot
         COMMAND sh -c "command -v xvfb-run >/dev/null && command -v python3 >/dev/null || exit 77; rm -rf \"$3\" && mkdir -p \"$3\" && xvfb-run -a -s '-screen 0 1024x1024x24' \"$0\" --replay \"$1\" --seconds $6 --seed 1 --screenshot \"$2\" --data-dir \"$3/data\" && python3 \"$4\" --icons \"$5\" \"$2\" player icecream-output"
                 $<TARGET_FILE:frostworks> ${CMAKE_SOURCE_DIR}/tests/data/replays/first_level_walk.replay
                 ${desktop_shot} ${CMAKE_CURRENT_BINARY_DIR}/desktop ${desktop_probe} ${CMAKE_SOURCE_DIR}/assets/Sprites
                 ${desktop_shot_seconds})
set_tests_properties(app.desktop_screenshot PROPERTIES SKIP_RETURN_CODE 77
  PASS_REGULAR_EXPRESSION "carried: 4 IceCream.*screenshot: .*first-level.png \\(540 x 960\\).*player at .*icecream-output at ")

# Without a display a screenshot is refused with status 2, and a display
# that can't be reached falls back to a headless run with one line saying so.
add_test(NAME app.desktop_screenshot_needs_display
         COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY \"$0\" --seconds 1 --screenshot \"$1/x.png\" --data-dir \"$1\" 2>&1); code=$?; echo \"$out\"; [ $code -eq 2 ] && echo \"$out\" | grep -q 'needs a display'"
                 $<TARGET_FILE:frostworks> ${CMAKE_CURRENT_BINARY_DIR}/data-desktop)
add_test(NAME app.desktop_falls_back_to_headless
         COMMAND env DISPLAY=:frostworks-none $<TARGET_FILE:frostworks> --seconds 1 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/data-desktop)
set_tests_properties(app.desktop_falls_back_to_headless PROPERTIES PASS_REGULAR_EXPRESSION
  "running headless\n.*frostworks \\(headless\\)\n  frames: 60")

# A headless run loads none of the window's libraries: the window module
# (and with it SDL, X11, Wayland, the sound server and the fonts) is opened
# only when a window is.
add_test(NAME app.headless_loads_no_window_libraries
         COMMAND sh -c "libs=$(LD_DEBUG=libs \"$0\" --headless --seconds 0.02 --data-dir \"$1\" 2>&1 >/dev/null | grep 'calling init:'); echo \"$libs\"; [ -n \"$libs\" ] && ! echo \"$libs\" | grep -qiE 'frostworks_desktop|SDL|X11|xcb|wayland|pulse|asound|freetype|fontconfig'"
                 $<TARGET_FILE:frostworks> ${CMAKE_CURRENT_BINARY_DIR}/data-desktop)

# A window on a machine whose sound device can't be opened says so in one
# line and plays on; the sound libraries' own complaints stay off the
# terminal.
add_test(NAME app.desktop_without_sound
         COMMAND sh -c "command -v xvfb-run >/dev/null || exit 77; rm -rf \"$1\"; err=$(SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 xvfb-run -a \"$0\" --seconds 1 --data-dir \"$1\" 2>&1 >/dev/null) || exit 1; echo \"$err\"; [ $(echo \"$err\" | grep -c .) -eq 1 ] && echo \"$err\" | grep -q 'no sound'"
                 $<TARGET_FILE:frostworks> ${CMAKE_CURRENT_BINARY_DIR}/data-no-sound)
set_tests_properties(app.desktop_without_sound PROPERTIES SKIP_RETURN_CODE 77)

# SDL's display and message-bus libraries keep a few one-time allocations
# they never free (and unload the modules that made them), which the leak
# checker of a sanitised build reports; the other address and behaviour
# checks still run.
set_property(TEST app.desktop_screenshot app.desktop_falls_back_to_headless app.desktop_without_sound APPEND PROPERTY ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=0")

# A toast over the level: the opening walked on a fresh save, then the
# player given 30 ice creams walks to the ice-cream area's upgrade tag; the
# upgrade's toast shows, and the probe finds its dark strip.
set(toast_shot ${CMAKE_CURRENT_BINARY_DIR}/desktop-toast/upgrade-toast.png)
add_test(NAME app.desktop_toast_screenshot
         COMMAND sh -c "command -v xvfb-run >/dev/null && command -v python3 >/dev/null || exit 77; rm -rf \"$4\" && mkdir -p \"$4\" && \"$0\" --headless --replay \"$1\" --data-dir \"$4/data\" >/dev/null && python3 \"$6\" \"$4/data\" 0 30 && xvfb-run -a -s '-screen 0 1024x1024x24' \"$0\" --replay \"$2\" --seconds $7 --seed 1 --screenshot \"$3\" --data-dir \"$4/data\" && python3 \"$5\" \"$3\" player toast:dark"
                 $<TARGET_FILE:frostworks> ${CMAKE_SOURCE_DIR}/tests/data/replays/first_level_walk.replay
                 ${CMAKE_SOURCE_DIR}/tests/data/replays/upgrade_toast.replay ${toast_shot}
                 ${CMAKE_CURRENT_BINARY_DIR}/desktop-toast ${desktop_probe} ${CMAKE_CURRENT_SOURCE_DIR}/carry_save.py
                 ${toast_shot_seconds})
set_tests_properties(app.desktop_toast_screenshot PROPERTIES SKIP_RETURN_CODE 77
  PASS_REGULAR_EXPRESSION "upgrades 1/5.*screenshot: .*upgrade-toast.png \\(540 x 960\\).*toast at ")
set_property(TEST app.desktop_toast_screenshot APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# Everything hired, in the window: the save the hired run starts from
# (tests/app/hire_all_save.py, with the chef's wait over), then 37 s of play
# with the first seed and a fixed wall clock (too soon after the save for
# offline income, whose popup would cover the floor); both assistants walk their
# second route in view and the chef, out of his kitchen, waits at his pot.
set(hired_shot ${CMAKE_CURRENT_BINARY_DIR}/desktop-hired/assistants-hired.png)
after_play_start(hired_shot_first_seconds 1)
after_play_start(hired_shot_seconds 37)
add_test(NAME app.desktop_hired_screenshot
         COMMAND sh -c "command -v xvfb-run >/dev/null && command -v python3 >/dev/null || exit 77; rm -rf \"$1\" && mkdir -p \"$1\" && \"$0\" --headless --seconds $6 --seed 1 --utc-start '2027-01-01 10:00:00' --data-dir \"$1/data\" >/dev/null && python3 \"$4\" \"$1/data\" \"$5\" --chef-due && xvfb-run -a -s '-screen 0 1024x1024x24' \"$0\" --seconds $7 --seed 1 --utc-start '2027-01-01 10:00:40' --screenshot \"$2\" --data-dir \"$1/data\" && python3 \"$3\" \"$2\" player assistant-0 assistant-1 chef"
                 $<TARGET_FILE:frostworks> ${CMAKE_CURRENT_BINARY_DIR}/desktop-hired ${hired_shot} ${desktop_probe}
                 ${CMAKE_CURRENT_SOURCE_DIR}/hire_all_save.py ${CMAKE_SOURCE_DIR}/assets ${hired_shot_first_seconds}
                 ${hired_shot_seconds})
set_tests_properties(app.desktop_hired_screenshot PROPERTIES SKIP_RETURN_CODE 77
  PASS_REGULAR_EXPRESSION "assistant-0: .*assistant-1: .*screenshot: .*assistants-hired.png \\(540 x 960\\).*assistant-0 at .*assistant-1 at .*chef at ")
set_property(TEST app.desktop_hired_screenshot APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
