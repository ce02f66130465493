#!/usr/bin/python3
"""Writes a duct-grid job: a duct route drawn from the duct palette as a user draws it, of RUNS
runs of 2000 climbing a square (right, then up), so that every corner takes an elbow, and a
branch of 600 leaving the middle of every run on a tee, downwards from the runs along x and to
the right from the runs along y. As a project's plan has several systems, the climb changes its
system (the palette's use: supply, then exhaust, in turn) every SYSTEM_RUNS runs: each system's
main run is its own route, started a GAP_MM along its first run from where the last one ended,
and its branches are drawn with its use chosen. Each system then numbers its own lines, which
the NF export writes with three digits. RUNS runs make 2 x RUNS - 1 fittings less one elbow
for each change of system: 50 runs (duct-grid.scr) about a hundred, 200 and 800 runs
(duct-grid-400.scr, duct-grid-1600.scr) four and sixteen times as many, timed against the job
four times smaller (a "timed growth" line) with no target of their own (TARGET_SECONDS "-").

/usr/bin/python3 bench/make_duct_grid_job.py RUNS OUT.scr [TARGET_SECONDS|- [SMALLER_JOB]]
"""
import os
import sys
import textwrap

STEP_MM = 2000
BRANCH_MM = 600
PALETTE = '@ui "ﾀﾞｸﾄ"'
# Each system's use, type and material in the palette, taken in turn. The sample's exhaust
# material gets its pieces' attributes from bench/duct_systems_data.py, which a job of several
# systems declares.
SYSTEMS = [("給気", "低圧", "GI"), ("排気", "低圧", "亜鉛鉄板")]
SYSTEMS_DATA = "; timed data: bench/duct_systems_data.py"
# A tee put into a run renumbers the run beyond it up to its end, so a branch costs what its
# system's run holds: systems of 200 runs make the 800-run job four times the 200-run job's work.
SYSTEM_RUNS = 200
GAP_MM = 1000


def settings(section):
    """The palette's choices for the section's system."""
    use, kind, material = SYSTEMS[section % len(SYSTEMS)]
    return ['401 select "角ダクト"', f'402 select "{use}"', f'430 select "{kind}"',
            f'435 select "{material}"', '409 select "400"', '410 select "300"', '406 set "2700"',
            '431 select "下端"', "412 check 1", '436 select "斜線"', '404 select "Shape3"']


def sections(runs):
    """The main run of each system: its corners, the first one GAP_MM along the first run from
    the corner where the system before it ended (at the origin for the first)."""
    points = corners(runs)
    parts = []
    for first in range(0, runs, SYSTEM_RUNS):
        part = points[first:first + SYSTEM_RUNS + 1]
        if first > 0:
            (x0, y0), (x1, y1) = part[0], part[1]
            step = max(abs(x1 - x0), abs(y1 - y0))
            part[0] = (x0 + (x1 - x0) * GAP_MM // step, y0 + (y1 - y0) * GAP_MM // step)
        parts.append(part)
    return parts


def fittings(runs):
    return 2 * runs - 1 - (len(sections(runs)) - 1)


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
    size = STEP_MM * runs // 2 // 1000
    systems = len(sections(runs))
    changes = (f", changing its system every {SYSTEM_RUNS} runs ({systems} systems, each "
               f"started {GAP_MM} from where the last ended)" if systems > 1 else "")
    text = (f"A timed job, not an example: a duct route of {fittings(runs)} fittings drawn from "
            f"the duct palette as a user draws it (bench/make_duct_grid_job.py {runs}). The main "
            f"run climbs a {size} m square in steps of {STEP_MM} (right, then up){changes}, so "
            f"that every corner takes an elbow ({runs - systems}); a branch of {BRANCH_MM} leaves "
            f"the middle of every run on a tee ({runs}), downwards from the runs along x and to "
            "the right from the runs along y. The drawing is saved and pictured as ./kx run "
            "does; each step is timed.")
    lines = textwrap.wrap(text, 96, initial_indent="; ", subsequent_indent="; ")
    lines.append(f"; timed target: {seconds:g} s, 200 MiB" if seconds is not None
                 else "; timed target: -")
    if systems > 1:
        lines.append(SYSTEMS_DATA)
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
    parts = sections(runs)
    for n, points in enumerate(parts):
        lines += [f"{PALETTE} {setting}" for setting in settings(n)]
        lines += [";", "; The main run: the draw button, then each corner with the cursor moving to"
                  " it, Enter." if n == 0 else f"; The main run of system {n + 1}, as the first.",
                  f"{PALETTE} 413 click", pt(*points[0])]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            lines += [f"@move {pt((x0 + x1) // 2, (y0 + y1) // 2)}", f"@move {pt(x1, y1)}",
                      pt(x1, y1)]
        lines += [""]
    lines += ["; timed step: branches"] if timed_steps else []
    lines += ["; The branches: the draw button, a pick on the run's middle with Shift held, the"
              " end, Enter."]
    k = 0
    for n, points in enumerate(parts):
        if n > 0:
            lines += [f"; The branches of system {n + 1}, its use chosen first."]
            lines += [f"{PALETTE} {setting}" for setting in settings(n)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            mx, my = (x0 + x1) // 2, (y0 + y1) // 2
            # Downwards from a run along x, to the right from a run along y.
            dx, dy = (0, -1) if k % 2 == 0 else (1, 0)
            half, end = BRANCH_MM // 2, BRANCH_MM
            lines += [f"{PALETTE} 413 click", f"@click {pt(mx, my)} shift",
                      f"@move {pt(mx + dx * half, my + dy * half)}",
                      f"@move {pt(mx + dx * end, my + dy * end)}",
                      pt(mx + dx * end, my + dy * end), ""]
            k += 1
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
