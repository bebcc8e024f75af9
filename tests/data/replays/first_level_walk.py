#!/usr/bin/env python3
# Writes first_level_walk.replay from the legs below: run it again when the
# first level's layout or the walking speed changes.
#   python3 first_level_walk.py > first_level_walk.replay
import math,sys
legs=[("the starter pile",(0,-2),(-3,1),1.5),("the ice-cream area tag",(-3,1),(-6.5,3.2),1.5),
      ("the ice-cream output",(-6.5,3.2),(-8.5,6),1.5),("the first slot's price tag",(-8.5,6),(-11.3,8.3),3.0)]
speed=float(sys.argv[1]) if len(sys.argv)>1 else 7.5
brake=float(sys.argv[2]) if len(sys.argv)>2 else 0.5
t=0.5+5.0  # the elevator intro (4.9 s) comes first
lines=["# The first level's opening, walked with the joystick on a 1080 x 1920 screen:",
       "# from the spawn point to the starter pile (take 5 ice creams), to the ice-cream",
       "# area's price tag (pay 5: the area opens), to the area's output (take the 5",
       "# waiting there), to the price tag of the area's first slot (pay them: the",
       "# first producer starts making ice cream).",
       "# Each leg: press, push the knob towards the target, hold, lift, stand still."]
for name,a,b,stand in legs:
    dx,dz=b[0]-a[0],b[1]-a[1]; L=math.hypot(dx,dz)
    hold=max(0.05,(L-brake)/speed)
    px,py=540,700
    mx,my=px+dx/L*300,py+dz/L*300
    lines.append("")
    lines.append(f"# to {name}: {L:.2f} units")
    lines.append(f"{t:.3f} begin 0 {px} {py}")
    lines.append(f"{t+0.05:.3f} move 0 {mx:.0f} {my:.0f}")
    lines.append(f"{t+0.05+hold:.3f} end 0")
    t=t+0.05+hold+stand
print("\n".join(lines))
