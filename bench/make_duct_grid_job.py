#!/usr/bin/python3
"""Writes a duct-grid job: a duct route drawn from the duct palette as a user draws it, of RUNS
runs of 2000 climbing a square (right, then up), so that every corner takes an elbow, and a
branch of 600 leaving the middle of every run on a tee, downwards from the runs along x and to
the right from the runs along y. RUNS runs make 2 x RUNS - 1 fittings: 50 runs (duct-grid.scr)
about a hundred, 200 and 800 runs (duct-grid-400.scr, duct-grid-1600.scr) four and sixteen
times as many, timed against the job four times smaller (a "timed growth" line) with no target
of their own (TARGET_SECONDS "-").

/usr/bin/python3 bench/make_duct_grid_job.py RUNS OUT.scr [TARGET_SECONDS|- [SMALLER_JOB]]
"""
import os
import sys
import textwrap

STEP_MM = 2000
BRANCH_MM = 600
PALETTE = '@ui "ﾀﾞｸﾄ"'
SETTINGS = [
    '401 select "角ダクト"', '402 select "給気"', '430 select "低圧"', '435 select "GI"',
    '409 select "400"', '410 select "300"', '406 set "2700"', '431 select "下端"', "412 check 1",
    '436 select "斜線"', '404 select "Shape3"']


def corners(runs):
    """The main run's corners from (0,0): each run right along x, then up along y."""
    x = y = 0
    points = [(x, y)]
    for k in range(runs):
        if k % 2 == 0:
            x += STEP_MM
        else:
            y += STEP_MM
        points.append((x, y))
    return points


def pt(x, y):
    return f"{x},{y}"


def header(runs, seconds, smaller):
    fittings = 2 * runs - 1
    size = STEP_MM * runs // 2 // 1000
    text = (f"A timed job, not an example: a duct route of {fittings} fittings drawn from the duct "
            f"palette as a user draws it (bench/make_duct_grid_job.py {runs}). The main run climbs "
            f"a {size} m square in steps of {STEP_MM} (right, then up), so that every corner takes "
            f"an elbow ({runs - 1}); a branch of {BRANCH_MM} leaves the middle of every run on a "
            f"tee ({runs}), downwards from the runs along x and to the right from the runs along "
            "y. The drawing is saved and pictured as ./kx run does; each step is timed.")
    lines = textwrap.wrap(text, 96, initial_indent="; ", subsequent_indent="; ")
    lines.append(f"; timed target: {seconds:g} s, 200 MiB" if seconds is not None
                 else "; timed target: -")
    if smaller:
        lines.append(f"; timed growth: {smaller} 4, at most 4.5")
    return lines + [";"]


def script(runs, seconds, smaller):
    lines = header(runs, seconds, smaller)
    lines += ["@load Tarvo.arx", '@new "Template/kx.dxf"', "@key ESC", "_ERASE", "ALL", ""]
    lines += route_lines(runs, True)
    lines += ["ZOOM E"]
    return "\n".join(lines) + "\n"


def route_lines(runs, timed_steps):
    """The script lines that draw the route from the duct palette, with its "timed step" lines
    when timed_steps."""
    lines = ["KX_VIEW_DUCT", "@esc"]
    # The palette's choices belong to the drawing's first step: a shape chosen starts the route
    # prompt, which a script cut there would end inside.
    lines += ["; timed step: main run"] if timed_steps else []
    lines += [f"{PALETTE} {setting}" for setting in SETTINGS]
    lines += [";", "; The main run: the draw button, then each corner with the cursor moving to it,"
              " Enter.", f"{PALETTE} 413 click", "0,0"]
    points = corners(runs)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        lines += [f"@move {pt((x0 + x1) // 2, (y0 + y1) // 2)}", f"@move {pt(x1, y1)}",
                  pt(x1, y1)]
    lines += ["", "; timed step: branches"] if timed_steps else [""]
    lines += ["; The branches: the draw button, a pick on the run's middle with Shift held, the"
              " end, Enter."]
    for k, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        mx, my = (x0 + x1) // 2, (y0 + y1) // 2
        # Downwards from a run along x, to the right from a run along y.
        dx, dy = (0, -1) if k % 2 == 0 else (1, 0)
        half, end = BRANCH_MM // 2, BRANCH_MM
        lines += [f"{PALETTE} 413 click", f"@click {pt(mx, my)} shift",
                  f"@move {pt(mx + dx * half, my + dy * half)}",
                  f"@move {pt(mx + dx * end, my + dy * end)}",
                  pt(mx + dx * end, my + dy * end), ""]
    return lines


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    runs = int(argv[1])
    if runs < 2:
        print("make_duct_grid_job.py: at least 2 runs", file=sys.stderr)
        return 2
    target = argv[3] if len(argv) > 3 else "1"
    seconds = None if target == "-" else float(target)
    smaller = argv[4] if len(argv) > 4 else None
    temporary = argv[2] + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(script(runs, seconds, smaller))
    os.replace(temporary, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
