#!/usr/bin/env python3
# Writes first_level_walk.replay and upgrade_toast.replay, next to this file,
# from the legs below: run it again when the first level's layout, the
# walking speed or the game's opening changes.
#   python3 first_level_walk.py [speed [brake]]
import os,sys

from replay_legs import walk as walk_legs_from, write as write_in

# The first whole second of game time at which the intro has ended (a
# headless run's summary prints the moment as "intro ended:"): the splash,
# the loading panel and the intro come first. The first-run chat tutorial
# follows, tapped through by chat() below.
INTRO_END = 21
# The first whole second at which the player can walk: the chat is over.
# The tests that run these replays read this line too
# (tests/app/CMakeLists.txt), so moving the opening is this one change and
# a run of this script.
PLAY_START = 25

here=os.path.dirname(os.path.abspath(__file__))
speed,brake=7.5,0.5

def walk(legs,t):
    return walk_legs_from(legs,t,speed,brake)

# The chat tutorial's bubble and its name input's save button, in pixels
# from the screen's lower-left corner.
BUBBLE=(540,340)
SAVE=(540,920)

def chat(t):
    """Taps through the nine lines: the first, the name saved empty, the seven after it."""
    taps=[BUBBLE,SAVE]+[BUBBLE]*7
    lines=["","# through the chat tutorial, the name left empty"]
    for x,y in taps:
        lines.append(f"{t:.3f} begin 0 {x} {y}")
        lines.append(f"{t+0.05:.3f} end 0")
        t+=0.4
    assert t-0.35<=PLAY_START, "the chat ends after PLAY_START"
    return lines

def write(name,header,lines):
    write_in(here,name,header,lines)

walk_legs=[("the starter pile",(0,-2),(-3,1),1.5),("the ice-cream area tag",(-3,1),(-6.5,3.2),1.5),
           ("the ice-cream output",(-6.5,3.2),(-8.5,6),1.5),("the first slot's price tag",(-8.5,6),(-11.3,8.3),3.0)]

def main():
    global speed,brake
    speed=float(sys.argv[1]) if len(sys.argv)>1 else speed
    brake=float(sys.argv[2]) if len(sys.argv)>2 else brake
    write("first_level_walk.replay",
          ["# The first level's opening, walked with the joystick on a 1080 x 1920 screen:",
           "# from the spawn point to the starter pile (take 5 ice creams), to the ice-cream",
           "# area's price tag (pay 5: the area opens), to the area's output (take the 5",
           "# waiting there), to the price tag of the area's first slot (pay them: the",
           "# first producer starts making ice cream).",
           f"# Written by first_level_walk.py; play starts {PLAY_START} s in, after the chat tutorial.",
           "# Each leg: press, push the knob towards the target, hold, lift, stand still."],
          chat(INTRO_END+0.5)+walk(walk_legs,PLAY_START+0.5))

    # From the spawn point straight to the tag.
    toast_legs=[("the ice-cream area's upgrade tag",(0,-2),(-4,6),0.0)]
    write("upgrade_toast.replay",
          ["# From the spawn point to the ice-cream area's upgrade tag, carrying enough",
           "# ice cream to pay it (tests/app/carry_save.py writes such a save): the",
           "# upgrade completes and its toast shows over the level.",
           f"# Written by first_level_walk.py; play starts {PLAY_START} s in, after the chat tutorial."],
          chat(INTRO_END+0.5)+walk(toast_legs,PLAY_START+0.5))

if __name__=="__main__":
    main()
