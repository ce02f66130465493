#!/usr/bin/python3
"""Writes a hand-over job of a project's size and the job that draws its plan. The plan
(bench/jobs/drawings/handover-route-NAME.scr) is drawn from the palettes as a user draws it, on
the beams of bench/make_handover_base.py: the duct route of a duct-grid job of RUNS runs
(bench/make_duct_grid_job.py: 2 x RUNS - 1 fittings, a system every 200 runs), and beside it a
water pipe of RUNS / 4 runs climbing the same way 6000 to the right at FL 3650, an elbow at every corner, a branch of 600 on a
tee from the middle of every run and a gate valve on every branch. The timed job
(bench/jobs/handover-NAME.scr) opens that plan and hands it over, each step timed and held to
2 s: the quantity take-off, the NF files, the CEQ file, the pick-up list, the interference
check with its sleeves, the 3D model, the IFC file and the plot to image. With --ifc-import it
also writes bench/jobs/ifc-import-NAME.scr: the host's IFC import of the IFC file that plan's
export writes (bench/jobs/drawings/handover-ifc-NAME.scr), the import's read of the file into its
model timed against web-ifc opening the same file (bench/webifc_open.js), which it must be at
least as fast as.

/usr/bin/python3 bench/make_handover_job.py RUNS NAME [SMALLER_NAME] [--ifc-import]
"""
import os
import sys
import textwrap
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import make_duct_grid_job  # noqa: E402

PIPE_OFFSET_MM = (6000, 0)
PIPE_PALETTE = '@ui "配管"'
PIPE_SETTINGS = ['353 select "給水"', '354 select "鋼管"', '359 select "SGP"',
                 '357 select "50"', '358 set "3650"', "352 check 0", "351 check 0"]
STEP_SECONDS = 2
STEP_REASON = "every step's bound at project size"
VALVE_FROM_TEE_MM = 300


def pipe_runs(runs):
    return max(2, runs // 4)


def pipe_corners(runs):
    dx, dy = PIPE_OFFSET_MM
    return [(x + dx, y + dy) for x, y in make_duct_grid_job.corners(runs)]


def pipe_lines(runs):
    """The script lines that draw the pipe, its branches and their valves."""
    pt = make_duct_grid_job.pt
    points = pipe_corners(runs)
    lines = ["", "; The pipe's main run: the draw button, each corner, Esc.", "KX_VIEW_PIPE",
             "@esc"]
    lines += [f"{PIPE_PALETTE} {setting}" for setting in PIPE_SETTINGS]
    lines += [f"{PIPE_PALETTE} 362 click", pt(*points[0])]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        lines += [f"@move {pt((x0 + x1) // 2, (y0 + y1) // 2)}", pt(x1, y1)]
    lines += ["@esc", "", "; The branches: the draw button, a click on the run's middle, the end, Esc."]
    valves = []
    for k, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        mx, my = (x0 + x1) // 2, (y0 + y1) // 2
        dx, dy = (0, -1) if k % 2 == 0 else (1, 0)
        end = make_duct_grid_job.BRANCH_MM
        lines += [f"{PIPE_PALETTE} 362 click", f"@click {pt(mx, my)}",
                  pt(mx + dx * end, my + dy * end), "@esc"]
        valves.append((mx + dx * VALVE_FROM_TEE_MM, my + dy * VALVE_FROM_TEE_MM))
    lines += ["", "; A gate valve GV 50 on every branch from the pipe-parts palette, whose placing goes"
              " on: its point, then the point that turns it along the branch.", "KX_PIPE_PARTS",
              '@ui "配管経路部品" 1 select "GV"', '@ui #2500 2507 select "50"',
              '@ui #2500 2508 select "なし"', "@ui #2500 2501 click"]
    for x, y in valves:
        lines += [f"@click {pt(x, y)}", pt(x, y)]
    return lines + ["@esc"]


def route_script(runs, name):
    text = (f"The plan of the hand-over job handover-{name}, not timed itself (bench/"
            f"make_handover_job.py {runs} {name}): the duct route of a duct-grid job of {runs} runs "
            f"and a water pipe of {pipe_runs(runs)} runs with tees and valves, drawn from the "
            "palettes on the beams of bench/make_handover_base.py.")
    lines = textwrap.wrap(text, 96, initial_indent="; ", subsequent_indent="; ")
    lines += [f'@open "data/Drawings/handover-base-{name}.dxf"']
    lines += make_duct_grid_job.route_lines(runs, False)
    lines += pipe_lines(pipe_runs(runs))
    lines += ["ZOOM E"]
    return "\n".join(lines) + "\n"


def step(title):
    # The bound is the project's, not a figure's: far above some steps' times at 400 fittings,
    # where the growth rows of the 1,600-fitting job hold them.
    return f"; timed step: {title}, at most {STEP_SECONDS} s ({STEP_REASON})"


def job_script(runs, name, smaller):
    fittings = make_duct_grid_job.fittings(runs)
    pipes = pipe_runs(runs)
    text = (f"A timed job, not an example: a plan of {fittings} duct fittings and a pipe of "
            f"{2 * pipes - 1} fittings and {pipes} valves (bench/make_handover_job.py {runs} "
            f"{name}), drawn from the palettes before the job is timed "
            f"(bench/jobs/drawings/handover-route-{name}.scr), opened and handed over; each step "
            "is timed and held to 2 s.")
    lines = textwrap.wrap(text, 96, initial_indent="; ", subsequent_indent="; ")
    lines += plan_drawings(runs, name) + ["; timed data as: handover"]
    if len(make_duct_grid_job.sections(runs)) > 1:
        lines.append(make_duct_grid_job.SYSTEMS_DATA)
    lines += ["; timed target: -"]
    if smaller:
        lines.append(f"; timed growth: handover-{smaller} 4, at most 4.5")
    lines += [";", "; timed step: open", f'@open "data/Drawings/handover-{name}.dxf"', "ZOOM E",
              step("quantity take-off"), "KX_REPORT", "@ui #6000 1 click",
              '@file save "handover.csv"', "@msgbox ok",
              step("NF export"), "KX_RVM_NFFILE"]
    for kind in (159, 161):  # the ducts' file, then the pipes'
        lines += [f"@ui #159 {kind} click", '@ui #201 128 set "HANDOVER"', '@ui #201 181 set "25"',
                  "@ui #201 180 click", "@msgbox ok", "@ui #201 226 click", "@msgbox ok"]
    lines += ["@ui #159 158 click",
              step("CEQ export"), "KX_CEQ", "@ui #201 279 click", '@file save "exchange.ceq"',
              "@msgbox ok",
              step("pick-up list"), "KX_OUTPUTPICKUP",
              step("interference check with sleeves"), "KX_TA_COURSET", "@ui #200 200 click", "",
              "@ui #200 201 click", "", "@ui #200 204 click",
              step("3D model"), "makeMDocument", "kx3d.dwt", "insert3dPartsAll",
              f'@activate "handover-{name}.dxf"',
              step("IFC export"), "KX_IFC_OUT", '@file save "plan.ifc"',
              step("plot to image"), "ZOOM E", "KX_PLOTIMAGE", "@ui #200 1 click",
              '@file save "plan.tif"']
    return "\n".join(lines) + "\n"


def plan_drawings(runs, name):
    return [f"; timed drawing: Drawings/handover-base-{name}.dxf {runs} by "
            "bench/make_handover_base.py",
            f"; timed drawing: Drawings/handover-{name}.dxf by job "
            f"bench/jobs/drawings/handover-route-{name}.scr"]


def ifc_script(name):
    text = (f"The IFC file of the plan of the hand-over job handover-{name}, not timed itself: "
            "the plan opened and exported as the job exports it.")
    lines = textwrap.wrap(text, 96, initial_indent="; ", subsequent_indent="; ")
    lines += [f'@open "data/Drawings/handover-{name}.dxf"', "KX_IFC_OUT",
              f'@file save "handover-{name}.ifc"']
    return "\n".join(lines) + "\n"


def import_script(runs, name):
    text = (f"A timed job, not an example: the host's IFC import (KX_IFC_IN into a new drawing) "
            f"of the IFC file the plan of the hand-over job handover-{name} exports, against "
            "web-ifc opening the same file in one node process, each open timed inside it "
            "(bench/webifc_open.js, node's start left out). web-ifc's open parses the file into "
            "its model and builds no geometry: it is set against the time the host's import says "
            "it took to read the file into its model, which must be at least as short. The whole "
            "import step (the read, the rebuild of the parts and their 3D models, the view) is "
            "timed as a row of its own.")
    lines = textwrap.wrap(text, 96, initial_indent="; ", subsequent_indent="; ")
    lines += plan_drawings(runs, name)
    if len(make_duct_grid_job.sections(runs)) > 1:
        lines.append(make_duct_grid_job.SYSTEMS_DATA)  # the plan's drawing needs it
    lines += [f"; timed drawing: Drawings/handover-{name}.ifc by job "
              f"bench/jobs/drawings/handover-ifc-{name}.scr",
              f"; timed against: bench/webifc_open.js Drawings/handover-{name}.ifc 1, printed "
              '"The IFC file was read into the model in" as the read of the IFC into the host\'s '
              "model against web-ifc's open",
              "; timed target: -", ";", '@new "Template/kx.dxf"', "; timed step: import",
              "KX_IFC_IN",
              f'@file "data/Drawings/handover-{name}.ifc"', '@file save "imported.dxf"',
              "@wait 300", "-VIEW _TOP", "ZOOM E"]
    return "\n".join(lines) + "\n"


def write(path: Path, text: str):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_suffix(".tmp")
    temporary.write_text(text, encoding="utf-8")
    os.replace(temporary, path)


def main(argv):
    if len(argv) < 3 or not argv[1].isdigit() or int(argv[1]) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    runs, name = int(argv[1]), argv[2]
    rest = [arg for arg in argv[3:] if arg != "--ifc-import"]
    smaller = rest[0] if rest else None
    write(HERE / "jobs" / "drawings" / f"handover-route-{name}.scr", route_script(runs, name))
    write(HERE / "jobs" / f"handover-{name}.scr", job_script(runs, name, smaller))
    if "--ifc-import" in argv[3:]:
        write(HERE / "jobs" / "drawings" / f"handover-ifc-{name}.scr", ifc_script(name))
        write(HERE / "jobs" / f"ifc-import-{name}.scr", import_script(runs, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
