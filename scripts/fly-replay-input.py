#!/usr/bin/env python3
# Makes the input frames of a hand-made pinned replay (tests/replays/inputs): flies the ship
# through waypoints by deciding the input of each 6-clock slice from the state the simulation
# reached there (dusksim run again from the start with the frames decided so far).
#   fly-replay-input.py GAME_DIR MISSION DIFFICULTY OUT.rpf X,Y[,TOLERANCE]... [hover:X,Y,CLOCKS]
# Waypoints are world pixels (cell * 32 + 16; build/content-preview/stages shows the cells).
# A last "hover" holds the ship near X,Y thrusting up every other frame (its exhaust going
# straight down, to burn what lies below) until a clear target falls or CLOCKS have passed.
# The frames are input only (ship positions 0): dusksim --input feeds them as live play.
import json, math, os, struct, subprocess, sys, tempfile
GAME = sys.argv.pop(1)
mission, difficulty, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
hover = None
if sys.argv[-1].startswith('hover:'):
    hover = tuple(map(float, sys.argv.pop()[6:].split(',')))
waypoints = [tuple(map(float, w.split(','))) for w in sys.argv[4:]]
scratch = os.path.join(tempfile.mkdtemp(), 'input.rpf')  # the frames decided so far
frames = {}  # mission clock -> (cursor x, cursor y, flags)
def write(path):
    n = max(frames) + 1 if frames else 1
    with open(path, 'wb') as f:
        f.write(struct.pack('<iiii', difficulty, mission, n, 0))
        for k in range(n):
            cx, cy, fl = frames.get(k, (512.0, 384.0, 0))
            f.write(struct.pack('<ffffHH', cx, cy, 0.0, 0.0, fl, 0))
def state_at(clock):
    write(scratch)
    p = subprocess.run(['./dusksim', '--mission', str(mission), '--difficulty', str(difficulty),
                        '--input', scratch, '--frames', str(clock + 400), '--trace'],
                       cwd=GAME, capture_output=True, text=True)
    last = None
    for line in p.stdout.splitlines():
        d = json.loads(line)
        if d.get('summary'): break
        last = d
        if d['clock'] >= clock and d['bannerActive'] != 1: return d
    return last
clock, wp = 0, 0
while wp < len(waypoints) and clock < 6000:
    s = state_at(clock)
    if s is None or s['hp'] <= 0 or s.get('resultActive'): break
    if s['clock'] < clock:  # the mission stopped running
        break
    tx, ty, tol = waypoints[wp] if len(waypoints[wp]) == 3 else (*waypoints[wp], 40.0)
    dx, dy = tx - s['x'], ty - s['y']
    d = math.hypot(dx, dy)
    if d < tol:
        wp += 1
        print('reached', wp, 'at clock', clock, s['x'], s['y'], file=sys.stderr)
        continue
    speed = min(2.0, d * 0.025)
    vdx, vdy = dx / d * speed, dy / d * speed
    ex, ey = vdx - s['vx'], vdy - s['vy']
    thrust = ey < -0.05 or abs(ex) > 0.15 or (s['touching'] and dy < 0)
    ax, ay = ex, ey - 0.15  # lean up against gravity
    n = math.hypot(ax, ay) or 1
    cx, cy = 512 + ax / n * 200, 384 + ay / n * 200
    for k in range(clock, clock + 6):
        frames[k] = (cx, cy, 2 if thrust else 0)
    clock += 6
if hover is not None and wp == len(waypoints):
    tx, ty, clocks = hover
    start = state_at(clock)
    for _ in range(int(clocks)):
        s = state_at(clock)
        if s is None or s['clock'] < clock or s['targets'] < start['targets']: break
        # Every other frame a thrust straight up (leaning toward X), its exhaust going down;
        # in between a thrust down takes the lift back unless a damped pull toward Y wants it.
        if clock % 2 == 0:
            lean = max(-60.0, min(60.0, (tx - s['x']) * 2 - s['vx'] * 80))
            frames[clock] = (512 + lean, 184.0, 2)
        else:
            down = (ty - s['y']) * 0.01 - s['vy'] * 0.2 > 0.0
            frames[clock] = (512.0, 584.0, 2 if down else 0)
        clock += 1
    print('hovered to clock', clock, 'targets', s['targets'] if s else None, file=sys.stderr)
write(out)
print('clock', clock, 'waypoints reached', wp, 'of', len(waypoints), file=sys.stderr)
