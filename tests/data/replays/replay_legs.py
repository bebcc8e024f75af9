# How the replay generators write their input: a walking leg is a press, a
# push of the joystick's knob towards the target, a hold, a lift and some
# standing still; a tap is a touch begin and end at one screen point.
import math,os

# The knob's centre on the 1080 x 1920 screen and how far it is pushed.
KNOB=(540,700)
PUSH=300

def walk(legs,t,speed,brake):
    """Each leg: press, push the knob towards the target, hold, lift, stand still."""
    lines=[]
    for name,a,b,stand in legs:
        dx,dz=b[0]-a[0],b[1]-a[1]; L=math.hypot(dx,dz)
        hold=max(0.05,(L-brake)/speed)
        px,py=KNOB
        mx,my=px+dx/L*PUSH,py+dz/L*PUSH
        lines.append("")
        lines.append(f"# to {name}: {L:.2f} units")
        lines.append(f"{t:.3f} begin 0 {px} {py}")
        lines.append(f"{t+0.05:.3f} move 0 {mx:.0f} {my:.0f}")
        lines.append(f"{t+0.05+hold:.3f} end 0")
        t=t+0.05+hold+stand
    return lines

def write(here,name,header,lines):
    with open(os.path.join(here,name),"w") as f:
        f.write("\n".join(header+lines)+"\n")

def tap(name,x,y,t):
    """A touch begin and end at one screen point (pixels from the lower-left corner)."""
    return ["",f"# tap {name}",f"{t:.3f} begin 0 {x:.0f} {y:.0f}",f"{t+0.05:.3f} end 0"]
