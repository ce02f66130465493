#!/usr/bin/python3
"""Checks the areas of closed loops against shapely, an independent geometry library.

usage: loop_areas.py SAMPLE.txt
Each loop in the sample starts with "loop NAME AREA" (the area the library worked out) and lists
its pieces, one a line: "line x1 y1 x2 y2" or "arc cx cy r start_deg sweep_deg". The pieces are
chained by their end points (in any direction) into a polygon, each arc sampled finely; every
loop whose shapely area differs from the given one by more than 1e-4 of it is printed, and the
last line is "checked N bad M".
"""
import math
import sys

from shapely.geometry import Polygon


def points_of(piece):
    kind = piece[0]
    v = [float(x) for x in piece[1:]]
    if kind == "line":
        return [(v[0], v[1]), (v[2], v[3])]
    cx, cy, r, start, sweep = v
    n = max(8, int(abs(sweep) * 20))
    return [(cx + r * math.cos(math.radians(start + sweep * i / n)),
             cy + r * math.sin(math.radians(start + sweep * i / n))) for i in range(n + 1)]


def chained(pieces):
    # Pieces of no length join nothing and would only blur the choice at a corner.
    runs = [run for run in (points_of(p) for p in pieces) if math.dist(run[0], run[-1]) > 1e-9
            or len(run) > 2]
    ring = list(runs.pop(0))
    while runs:
        end = ring[-1]
        best = min(range(len(runs)),
                   key=lambda i: min(math.dist(end, runs[i][0]), math.dist(end, runs[i][-1])))
        run = runs.pop(best)
        if math.dist(end, run[-1]) < math.dist(end, run[0]):
            run = run[::-1]
        ring.extend(run[1:])
    return ring


def main(path):
    loops = []
    with open(path) as sample:
        for line in sample:
            words = line.split()
            if not words:
                continue
            if words[0] == "loop":
                loops.append((words[1], float(words[2]), []))
            else:
                loops[-1][2].append(words)
    bad = 0
    for name, area, pieces in loops:
        found = Polygon(chained(pieces)).area
        if abs(found - area) > 1e-4 * max(1.0, area):
            bad += 1
            print(f"{name} library {area!r} shapely {found!r}")
    print(f"checked {len(loops)} bad {bad}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
