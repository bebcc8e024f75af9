#!/usr/bin/env python3
# Writes first_level_full.replay, next to this file: the first level played
# from a fresh start to its end with the joystick, planned against the game.
#   python3 first_level_full.py path/to/frostworks [seed]
#
# The plan is made in rounds: play the replay written so far headless (same
# seed, fresh data directory), read where the game stands from the run's
# summary, append the next few trips, play again to check the trips ended
# where they were meant to (else plan that round again, shorter), repeat until
# progression reaches 1.000. Run it again when the first level's layout, its
# tuning, the walking speed or the game's opening changes.
import copy,heapq,json,math,os,re,shutil,sqlite3,subprocess,sys,tempfile

import first_level_walk as opening
from replay_legs import tap,walk

here=os.path.dirname(os.path.abspath(__file__))
repo=os.path.dirname(os.path.dirname(os.path.dirname(here)))
OUT="first_level_full.replay"
SPEED,BRAKE=7.5,0.5
GRAB,PAY=0.1,0.08   # interactionGrabTime, interactionPayTime
MAX_TRIPS=24
params=json.load(open(os.path.join(repo,"assets","GameParameters.json")))
catalogue=json.load(open(os.path.join(repo,"assets","UpgradeList.json")))["upgrades"]
SHOP_ID={u["shopName"]:u["id"] for u in catalogue}
COINS=("IceCream","Money","Gems")
WEIGHT={"IceCream":1,"Money":2,"Gems":3}

# Screen points (pixels from the lower-left corner of the 1080 x 1920 screen)
# of the panels' buttons that the replay presses, and the pause after a tap.
TAP_GAP=1.0
# The rate-us question, 1 s after the money area's second slot: like, claim
# the reward, rate.
RATE_US_TAPS=[("the rate-us yes",(350,660)),("the rate-us reward's claim",(540,630)),("the rate-us rate button",(540,810))]
# The shop: its player tab, each upgrade chain's row on it, its close button.
SHOP_TAB=(310,1430); SHOP_CLOSE=(960,1580)
SHOP_ROWS={"ShopCapacityIceCream1":(540,1220),"ShopCapacityMoney1":(540,1005),
           "ShopCapacityGems1":(540,790),"ShopCapacityGems2":(540,790)}
# The shop is paid from carried items only: what the carrying limits allow,
# in the order bought.
SHOP_BUYS=["ShopCapacityMoney1","ShopCapacityIceCream1","ShopCapacityGems1","ShopCapacityGems2"]

# Where things stand on the floor (x, z), as the level's layout puts them.
scene=json.load(open(os.path.join(repo,"assets","Scenes","1-Game.json")))
tuning=json.load(open(os.path.join(repo,"assets","Levels","Level1.json")))
TAG_OFFSET=-2.2
def xz(p): return (p.get("x",0.0),p.get("z",0.0))
def add(a,b): return (a[0]+b[0],a[1]+b[1])
rooms={r["id"]:xz(r["position"]) for r in scene["rooms"]}
AREAS=[]  # per area: coin, output, upgrade tag, sink, slot tags
for entry in scene["areas"]:
    room=xz(entry["position"]); rooms[entry["id"]]=room
    AREAS.append(dict(id=entry["id"],output=add(room,xz(entry["output"]["position"])),
                      upgrade=add(room,xz(entry["upgrader"]["position"])),
                      sink=add(room,xz(entry["sinks"][0]["position"])) if entry["sinks"] else None,
                      slots=[add(room,add(xz(s["position"]),(0,TAG_OFFSET))) for s in entry["slots"]]))
for i,a in enumerate(AREAS): a["coin"]=COINS[tuning["resourceConfigs"][i]["producedCoinType"]]
AREA_TAGS=[(t["id"],xz(t["position"])) for t in scene["areaTags"]]
MUSEUM=[add(rooms[p["room"]],add(xz(p["position"]),(0,TAG_OFFSET))) for p in scene["museumPieces"]]
SHOP=xz(scene["shop"]["position"])
wh=xz(scene["warehouse"]["position"])
# Pads never to stop on on the way (the menus open on a stop) and the
# warehouse's input, which takes what the player carries on entering.
PADS=[SHOP,xz(scene["expedition"]["position"]),add(rooms["kitchen"],xz(scene["chef"]["position"]))]
PADS+=[add(wh,(x,0.5)) for x in (-2.6,0,2.6)]+[xz(p) for p in scene["waypoints"][0]["points"]]
PADS+=[a["output"] for a in AREAS]+[a["upgrade"] for a in AREAS]+[a["sink"] for a in AREAS if a["sink"]]
PADS+=[s for a in AREAS for s in a["slots"]]+MUSEUM
NO_ENTRY=[add(wh,(0,-2.5))]

def blocks(bought_areas):
    """The walls, the divider and the barriers of the areas not yet bought, as boxes (x0, z0, x1, z1)."""
    out=[]
    def box(b):
        p=b["position"]; s=b["size"]; x,z=p.get("x",0.0),p.get("z",0.0)
        return (x-s["x"]/2,z-s["z"]/2,x+s["x"]/2,z+s["z"]/2)
    for b in scene["walls"]: out.append(box(b))
    for t in scene["areaTags"]:
        if t["id"] not in bought_areas:
            out+=[box(b) for b in t["barrier"]]
    return out

# --- walking: a grid search round the boxes, then straight legs -------------
STEP=0.25; MARGIN=0.55; X0,Z0,X1,Z1=-12.75,-5.75,12.75,36.75
def free_fn(boxes,margin=MARGIN):
    grown=[(a-margin,b-margin,c+margin,d+margin) for a,b,c,d in boxes]
    grown+=[(x-1.7,z-1.7,x+1.7,z+1.7) for x,z in NO_ENTRY]
    def free(p):
        x,z=p
        if not (X0<=x<=X1 and Z0<=z<=Z1): return False
        return not any(a<=x<=c and b<=z<=d for a,b,c,d in grown)
    return free
def on_pad(p,but,bought):
    pads=PADS+[q for tid,q in AREA_TAGS if tid not in bought]
    return any(abs(p[0]-q[0])<1.4 and abs(p[1]-q[1])<1.4 for q in pads if math.dist(q,but)>0.01)
def clear(a,b,free,goal):
    n=max(2,int(math.dist(a,b)/0.1))
    for i in range(n+1):
        t=i/n; p=(a[0]+(b[0]-a[0])*t,a[1]+(b[1]-a[1])*t)
        if not free(p): return False
    return True
def route(a,b,boxes,bought):
    free=free_fn(boxes)
    # In sight round a corner: the search keeps a wider berth than the legs.
    sight=free_fn(boxes,MARGIN-0.2)
    if clear(a,b,sight,b): return [b]
    cell=lambda p:(round((p[0]-X0)/STEP),round((p[1]-Z0)/STEP))
    pos=lambda c:(X0+c[0]*STEP,Z0+c[1]*STEP)
    start,goal=cell(a),cell(b)
    if not free(pos(start)):
        # Pressed against a wall: step out to the nearest open point first.
        near=min(((start[0]+dx,start[1]+dz) for dx in range(-8,9) for dz in range(-8,9)
                  if free(pos((start[0]+dx,start[1]+dz)))),key=lambda c:math.dist(c,start))
        return [pos(near)]+route(pos(near),b,boxes,bought)
    dist={start:0.0}; prev={}; heap=[(0.0,0.0,start)]
    while heap:
        _,d,c=heapq.heappop(heap)
        if c==goal: break
        if d>dist[c]: continue
        for dx in (-1,0,1):
            for dz in (-1,0,1):
                if not dx and not dz: continue
                n=(c[0]+dx,c[1]+dz)
                if n!=goal and not free(pos(n)): continue
                nd=d+math.hypot(dx,dz)
                if nd<dist.get(n,1e9): dist[n]=nd; prev[n]=c; heapq.heappush(heap,(nd+math.dist(n,goal),nd,n))
    if goal not in prev: raise SystemExit(f"no way from {a} to {b}")
    cells=[goal]
    while cells[-1]!=start: cells.append(prev[cells[-1]])
    pts=[pos(c) for c in reversed(cells)][1:-1]+[b]
    # Straight legs: from each corner, the farthest point in sight that is
    # not on a pad (a stop there would interact with it).
    out=[]; here_=a; i=0
    while here_!=b:
        j=len(pts)-1
        while j>i and not (clear(here_,pts[j],sight,b) and (pts[j]==b or not on_pad(pts[j],b,bought))): j-=1
        out.append(pts[j]); here_=pts[j]; i=j+1
    return out

# --- the game's summary ------------------------------------------------------
def parse(text):
    s=dict(progression=0.0,areas=[],area_tags={},museum=[],carried={},at=None,intro=None)
    def owed(rest):
        if rest.startswith("bought"): return "bought"
        if rest.startswith("hidden") or rest.startswith("missing"): return None
        m=re.match(r"on sale: (.*) left",rest); out={}
        for part in m.group(1).split(", "):
            if part=="nothing": continue
            n,c=part.split(" "); out[c]=int(n)
        return out
    def contents(t):
        out={}
        if t.startswith("empty"): return out
        for part in t.strip().split(" (")[0].split(", "):
            n,c=part.split(" "); out[c]=int(n)
        return out
    area=None
    for line in text.splitlines():
        l=line.strip()
        if m:=re.match(r"intro ended: ([0-9.]+) s",l): s["intro"]=float(m.group(1))
        elif m:=re.match(r"level \S+: progression ([0-9.]+)",l): s["progression"]=float(m.group(1))
        elif m:=re.match(r"(tag-area-\S+) \(\S+\): (.*)",l): s["area_tags"][m.group(1)]=owed(m.group(2))
        elif m:=re.match(r"(area-\S+): upgrades (\d+)/(\d+), slots bought (\d+)/(\d+), producing (\d+)",l):
            area=dict(id=m.group(1),upgrades=int(m.group(2)),upgrades_of=int(m.group(3)),slots=int(m.group(4)),
                      slots_of=int(m.group(5)),producing=int(m.group(6)),slot=None,upgrade=None)
            s["areas"].append(area)
        elif m:=re.match(r"output \S+: (.*)\(capacity (\d+)\)",l): area["stock"]=contents(m.group(1)); area["cap"]=int(m.group(2))
        elif m:=re.match(r"input \S+: (.*)\(capacity (\d+)\)",l): area["input"]=contents(m.group(1)); area["input_cap"]=int(m.group(2))
        elif m:=re.match(r"slot \d+: (.*)",l): area["slot"]=owed(m.group(1))
        elif m:=re.match(r"upgrade: (.*)",l): area["upgrade"]=owed(m.group(1))
        elif m:=re.match(r"carried: (.*), player at \(([-0-9.]+), [-0-9.]+, ([-0-9.]+)\)",l):
            s["carried"]=contents(m.group(1)); s["at"]=(float(m.group(2)),float(m.group(3)))
        elif m:=re.match(r"museum-piece-\d+: (.*)",l): s["museum"].append(owed(m.group(1)))
    return s

def carry_limit(save,coin):
    """maxCapacity (or its upgrade) times zefStorageFactor, by the shop upgrades bought."""
    bought={u["id"] for u in save["shopUpgrades"] if u["purchased"]}
    level=sum(1 for u in catalogue if u["type"]=="InventoryUpgrade" and u["coinAffected"]==COINS.index(coin) and u["id"] in bought)
    key=["maxCapacity","maxCapacityUpgraded1","maxCapacityUpgraded2","maxCapacityUpgraded3"][level]
    return math.ceil(params[key]*params["zefStorageFactor"])

def saved(data):
    store=sqlite3.connect(f"file:{data}/prefs.sqlite?mode=ro",uri=True)
    try: return json.loads(store.execute("SELECT value FROM prefs WHERE key = 'PLAYERDATA_JSON'").fetchone()[0])
    finally: store.close()

def play(binary,lines,seconds,seed):
    d=tempfile.mkdtemp(prefix="full-level-")
    try:
        path=os.path.join(d,"plan.replay")
        with open(path,"w") as f: f.write("\n".join(lines)+"\n")
        out=subprocess.run([binary,"--headless","--replay",path,"--seconds",f"{seconds:.1f}","--seed",str(seed),
                            "--data-dir",os.path.join(d,"data")],capture_output=True,text=True,check=True).stdout
        s=parse(out); s["save"]=saved(os.path.join(d,"data"))
    finally:
        shutil.rmtree(d)
    return s

# --- what to do next ---------------------------------------------------------
def production_time(i,level):
    r=tuning["resourceConfigs"][i]
    return r["productionTime"] if level==0 else r["upgrades"][level-1]["productionTime"]

def on_sale(s):
    """Everything that can be paid now: (weighted cost, place, what it owes, label)."""
    out=[]
    bought={k for k,v in s["area_tags"].items() if v=="bought"}
    for tid,p in AREA_TAGS:
        v=s["area_tags"].get(tid)
        if isinstance(v,dict): out.append((p,v,tid))
    for i,a in enumerate(s["areas"]):
        if AREA_TAGS[i][0] not in bought: continue
        if isinstance(a["slot"],dict): out.append((AREAS[i]["slots"][a["slots"]],a["slot"],f"{a['id']} slot {a['slots']}"))
        if isinstance(a["upgrade"],dict) and a["slots"]>0: out.append((AREAS[i]["upgrade"],a["upgrade"],f"{a['id']} upgrade"))
    if "tag-area-museum" in bought:
        for i,v in enumerate(s["museum"]):
            if isinstance(v,dict): out.append((MUSEUM[i],v,f"museum piece {i}"))
    # The shop's next upgrade, once its coin's area is open, at half its weight: bought early, it pays back.
    bought_ids={u["id"] for u in s["save"]["shopUpgrades"] if u["purchased"]}
    for name in SHOP_BUYS:
        if SHOP_ID[name] in bought_ids: continue
        u=next(u for u in catalogue if u["shopName"]==name)
        price={COINS[c["coinType"]]:c["amount"] for c in u["purchaseCost"]["coinAmounts"]}
        area=COINS.index(next(iter(price)))
        if AREA_TAGS[area][0] in bought and s["areas"][area]["slots"]>0: out.append((SHOP,price,name))
        break
    return sorted(out,key=lambda e:sum(n*WEIGHT[c] for c,n in e[1].items())*(0.5 if e[2] in SHOP_ID else 1))

class Sim:
    """A rough model of the stations through the round's trips, to size the waits."""
    def __init__(self,s):
        self.a=[]
        for i,a in enumerate(s["areas"]):
            self.a.append(dict(stock=sum(a["stock"].values()),cap=a["cap"],n=a["producing"],
                               pt=production_time(i,a["upgrades"]),inp=sum(a.get("input",{}).values()),
                               inp_cap=a.get("input_cap",0),transform=AREAS[i]["sink"] is not None,acc=0.0))
    def run(self,dt):
        while dt>0:
            h=min(dt,0.5); dt-=h
            for a in self.a:
                if not a["n"] or a["stock"]>=a["cap"]: continue
                if a["transform"] and a["inp"]<=0: continue
                a["acc"]+=h*a["n"]/a["pt"]
                while a["acc"]>=1 and a["stock"]<a["cap"] and (not a["transform"] or a["inp"]>0):
                    a["acc"]-=1; a["stock"]+=1
                    if a["transform"]: a["inp"]-=1
    def wait_for(self,i,want,limit):
        t=0.0
        while self.a[i]["stock"]<want and t<limit: self.run(0.5); t+=0.5
        return t

class Plan:
    def __init__(self,t,at):
        self.t=t; self.at=at; self.lines=[]
    def go(self,name,b,boxes,stand):
        legs=[]; a=self.at
        if math.dist(a,b)<0.05:
            self.t+=stand; return stand
        path=route(a,b,boxes,self.bought)
        for k,p in enumerate(path):
            legs.append((name if p==b else f"{name} (by way of {p[0]:.1f}, {p[1]:.1f})",a,p,stand if p==b else 0.05)); a=p
        lines=walk(legs,self.t,SPEED,BRAKE)
        self.lines+=lines
        dur=float(lines[-1].split()[0])-self.t+stand
        self.t+=dur; self.at=b
        return dur

def price(entry):
    return {COINS[c["coinType"]]:c["amount"] for c in entry["coinAmounts"]}

def bought_now(s,sim,label):
    """What the summary would say once `label` is bought: the next price tags on sale."""
    ids=[tid for tid,_ in AREA_TAGS]
    if label in ids:
        k=ids.index(label); s["area_tags"][label]="bought"
        if k+1<len(ids) and s["area_tags"].get(ids[k+1]) is None: s["area_tags"][ids[k+1]]=price(tuning["unlockAreaCosts"][k+1])
    elif label.startswith("museum piece"):
        s["museum"][int(label.split()[-1])]="bought"
    else:
        i=[a["id"] for a in AREAS].index(label.split()[0]); a=s["areas"][i]; r=tuning["resourceConfigs"][i]
        if label.endswith("upgrade"):
            a["upgrades"]+=1
            a["upgrade"]=price(r["upgrades"][a["upgrades"]]["upgradeCost"]) if a["upgrades"]<len(r["upgrades"]) else "bought"
            st=sim.a[i]; st["pt"]=production_time(i,a["upgrades"])
            st["cap"]=st["inp_cap"]=r["upgrades"][a["upgrades"]-1]["storageAmount"]
        else:
            a["slots"]+=1; a["producing"]+=1; sim.a[i]["n"]+=1
            a["slot"]=price(r["nextStationsCost"][a["slots"]]) if a["slots"]<len(r["nextStationsCost"]) else None

def plan_round(s,t,trips,asked):
    s=copy.deepcopy(s)
    p=Plan(t,s["at"]); p.goal=""; sim=Sim(s)
    carried=dict(s["carried"])
    coin_area={a["coin"]:i for i,a in enumerate(AREAS)}
    cap={c:carry_limit(s["save"],c) for c in COINS}
    def feeding(i):
        """The feed trip that keeps area i's transformer working, or None."""
        st=sim.a[i]
        if not st["transform"] or st["inp"]>=min(cap[COINS[i-1]],st["inp_cap"])//2: return None
        up=sim.a[i-1]
        if up["stock"]<5 and (deeper:=feeding(i-1)) is not None: return deeper
        return i-1
    def grab(j,want,limit):
        """Go to area j's output, wait (up to `limit`) for `want` items, take them."""
        st=sim.a[j]
        sim.run(p.go(f"the {AREAS[j]['coin']} output",AREAS[j]["output"],boxes,0.0))
        wait=sim.wait_for(j,min(want,st["cap"]),limit)
        got=min(want,st["stock"]); stand=wait+got*GRAB+0.6
        p.t+=stand; sim.run(got*GRAB+0.6); st["stock"]-=got
        return got
    def feed(j):
        """Carry area j's output to the input of the area that transforms it."""
        dst=sim.a[j+1]
        w=grab(j,min(cap[COINS[j]],dst["inp_cap"]-dst["inp"]),30.0)
        if w: sim.run(p.go(f"the {AREAS[j+1]['coin']} input",AREAS[j+1]["sink"],boxes,w*PAY+1.0)); dst["inp"]+=w
    if not asked and s["areas"][1]["slots"]>=2 and RATE_US_TAPS:
        for name,(x,y) in RATE_US_TAPS:
            p.lines+=tap(name,x,y,p.t); p.t+=TAP_GAP
        p.goal="the rate-us question"
        return p
    made=0
    while made<trips:
        bought={k for k,v in s["area_tags"].items() if v=="bought"}
        boxes=blocks(bought); p.bought=bought
        goals=on_sale(s)
        if not goals: break
        place,owes,label=goals[0]
        p.goal=p.goal or label
        coin=next(c for c in COINS if owes.get(c,0)>0)
        if label in SHOP_ID:
            # Paid whole from what is carried: take the rest, then tap the row.
            need=owes[coin]; i=coin_area[coin]; have=carried.get(coin,0)
            if have<need:
                j=feeding(i) if sim.a[i]["stock"]<need-have else None
                if j is not None:
                    feed(j); return p
                have+=grab(i,need-have,90.0)
            if have>=need:
                p.go("the shop",SHOP,boxes,1.0)
                for name,(x,y) in [("the shop's player tab",SHOP_TAB),(label,SHOP_ROWS[label]),("the shop's close button",SHOP_CLOSE)]:
                    p.lines+=tap(name,x,y,p.t); p.t+=TAP_GAP
            return p
        while made<trips and owes.get(coin,0)>0:
            made+=1
            i=coin_area[coin]
            if carried.get(coin,0)==0:
                st=sim.a[i]; want=min(cap[coin],owes[coin])
                j=feeding(i) if st["stock"]<want*0.6 else None
                if j is not None:
                    feed(j); continue
                carried[coin]=grab(i,want,40.0 if not st["transform"] else 25.0)
                if carried[coin]==0: continue
            n=min(carried[coin],owes[coin])
            done=n>=owes[coin]
            sim.run(p.go(label,place,boxes,n*PAY+(8.0 if done else 1.5)))
            owes[coin]-=n; carried[coin]-=n
        if any(v>0 for v in owes.values()): break
        bought_now(s,sim,label)
        # The rate-us question comes a second after the money area's second slot.
        if not asked and label==f"{AREAS[1]['id']} slot 1": break
    return p

def opening_answered(s,asked):
    """The chat, the rate-us question and the shop's first two upgrades are behind the player."""
    bought={u["id"] for u in s["save"]["shopUpgrades"] if u["purchased"]}
    return asked and all(SHOP_ID[n] in bought for n in SHOP_BUYS[:2])

def progress(s):
    """What the plan has reached: the level's progression, the shop's upgrades, the rate-us answers."""
    return (s["progression"],sum(u["purchased"] for u in s["save"]["shopUpgrades"]),s["save"]["rateUsState"])

def main():
    binary=sys.argv[1]; seed=int(sys.argv[2]) if len(sys.argv)>2 else 1
    play_start=opening.PLAY_START
    # The opening of first_level_walk.py: the chat (the name left empty), then its walk.
    lines=opening.chat(opening.INTRO_END+0.5)+walk(opening.walk_legs,play_start+0.5,SPEED,BRAKE)
    t=float(lines[-1].split()[0])+3.0
    s=play(binary,lines,t,seed)
    trips=6; still=0; opening_end=None
    while s["progression"]<1.0:
        asked=any(l.startswith("# tap "+RATE_US_TAPS[0][0]) for l in lines) if RATE_US_TAPS else True
        p=plan_round(s,t,trips,asked)
        if p is None: break
        trial=play(binary,lines+p.lines,p.t,seed)
        if os.environ.get("FULL_LEVEL_KEEP"):
            with open(os.environ["FULL_LEVEL_KEEP"],"w") as f: f.write("\n".join(lines+p.lines)+"\n")
        off=math.dist(trial["at"],p.at)
        print(f"t={p.t:7.1f} {p.goal:28} progression {trial['progression']:.3f} trips {trips} off {off:.2f} carried {trial['carried']} shop {progress(trial)[1]} rate-us {progress(trial)[2]}",flush=True)
        # The run is the truth, wherever it ended: plan on from there, with
        # shorter rounds while the walking drifts.
        still=0 if progress(trial)>progress(s) else still+1
        if still>8: raise SystemExit(f"no progress: the player is at {trial['at']}, the plan ends at {p.at}")
        lines+=p.lines; t=p.t; s=trial
        if opening_end is None and opening_answered(s,asked or p.goal=="the rate-us question"): opening_end=t
        trips=max(1,trips//2) if off>1.0 else min(MAX_TRIPS,trips+2)
    header=["# The first level from a fresh start to its end on a 1080 x 1920 screen: the chat",
            "# tutorial and the opening walk of first_level_walk.py, then trips between the",
            "# stations' outputs and inputs, the price tags and the shop, and the rate-us",
            "# question's answers, planned against the game.",
            f"# Written by first_level_full.py; play starts {play_start} s in; the opening's panels are answered",
            f"# {opening_end or t:.0f} s in, ends {t:.0f} s in."]
    with open(os.path.join(here,OUT),"w") as f: f.write("\n".join(header+lines)+"\n")

if __name__=="__main__": main()
