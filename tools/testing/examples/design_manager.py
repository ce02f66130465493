#!/usr/bin/python3
"""Checks what examples/design_manager.scr leaves in its output folder.

Usage: design_manager.py OUT_DIR
The design manager is pictured twice, on its first tab (機器) and after the 配管 tab and its 給水
folder were chosen. Each picture must be the docked width of the sample's tab style 3 (270
pixels); its row of tabs must end inside the picture, so that every tab's text is whole; the
folder tree below the tabs must show text and its selection (the highlight), and the parts list
below the tree its header band. The two pictures must differ in the row of tabs (the active tab
changed) and in the tree (another folder chosen).
Choosing the pipe family 鋼管 in the 給水 folder's parts list hands it to the pipe palette and
switches the main dialog bar to its pipe page: the bar's pictures before and after the choice
(design_manager_bar_before.png, design_manager_bar_pipe.png) must differ, the first button of the
bar showing "経路" before and "配管" after (they differ in its ink). The check runs the job again
to read its transcript: the choice must start the pipe palette's route command (its prompt
"配管経路配置") once, and going back to the 機器 tab must end that command at its prompt
(*Cancel*, before the ZOOM that follows); the run must say nothing of a failure. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))
import png_ink  # noqa: E402
import run_example  # noqa: E402

NAME = "design_manager"
PICTURES = ("design_manager_equipment.png", "design_manager_pipe.png")
DOCKED_WIDTH = 270
TAB_ROW = (2, 17)        # rows of the tab captions, above the page's frame
TREE_ROWS = (24, 250)    # the tree pane below the tabs
FACE = (192, 192, 192)
HIGHLIGHT = (0, 0, 128)
TEXT = (0, 0, 0)
BORDER = 2
SCRIPT = HERE.parents[2] / "examples" / f"{NAME}.scr"
BAR_PICTURES = ("design_manager_bar_before.png", "design_manager_bar_pipe.png")
ROUTE_BUTTON = (0, 0, 32, 20)  # the bar's first button: 経路 on the section page, 配管 on the pipe page
PIPE_PROMPT = "配管経路配置"
FAILURES = ("message box", "is not available yet", "Unknown command", "not understood",
            "refused the action")


def region(rows, top, bottom):
    return [row for row in rows[top:bottom + 1]]


def picture_problems(path: Path) -> list:
    problems = []
    width, height, rows = png_ink.read_png(path)
    if width != DOCKED_WIDTH:
        problems.append(f"{path.name}: {width} pixels wide, not the docked {DOCKED_WIDTH}")
    # Inside the window's 2-pixel border.
    tab_ink = [x for row in region(rows, *TAB_ROW) for x, p in enumerate(row)
               if BORDER <= x < width - BORDER and p[:3] != FACE]
    if not tab_ink:
        problems.append(f"{path.name}: no tabs")
    elif max(tab_ink) >= width - BORDER - 4:
        problems.append(f"{path.name}: the tabs run to the right edge: a tab's text is cut")
    tree = region(rows, *TREE_ROWS)
    if not any(p[:3] == TEXT for row in tree for p in row):
        problems.append(f"{path.name}: the folder tree shows no text")
    if not any(p[:3] == HIGHLIGHT for row in tree for p in row):
        problems.append(f"{path.name}: the folder tree shows no selected folder")
    below = region(rows, TREE_ROWS[1], height - 1)
    if not any(p[:3] == FACE for row in below for p in row):
        problems.append(f"{path.name}: no parts list header below the tree")
    return problems


def bar_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, BAR_PICTURES)
    if problems:
        return problems
    before, after = (png_ink.read_png(out / name)[2] for name in BAR_PICTURES)
    if before == after:
        return ["the dialog bar kept its page when the pipe family was chosen"]
    left, top, right, bottom = ROUTE_BUTTON
    button = [[row[left:right] for row in rows[top:bottom]] for rows in (before, after)]
    if button[0] == button[1]:
        problems.append("the dialog bar's first button did not change from 経路 to 配管")
    return problems


def job_environment():
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    values = [os.environ.get(key) for key in keys]
    return None if not values[0] or not values[1] else values


def transcript_problems() -> list:
    """The job run again on a copy of the data, its transcript read."""
    job = job_environment()
    if job is None:
        return ["the job's hostcad is not known (run this check through run_example.py)"]
    hostcad, data, loader_list, build_dir = job
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-check-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        with open(Path(scratch) / "transcript.txt", "wb") as transcript:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir,
                                       stdout=transcript)
        text = (Path(scratch) / "transcript.txt").read_text(encoding="utf-8", errors="replace")
    problems = [] if code == 0 else [f"the run again: hostcad exited {code}"]
    lines = text.splitlines()
    for word in FAILURES:
        problems += [f"the run says {line.strip()!r}" for line in lines if word in line]
    prompts = [line for line in lines if line.startswith(PIPE_PROMPT)]
    if len(prompts) != 1:
        problems.append(f"the pipe route command started {len(prompts)} times, not once, "
                        "when the pipe family was chosen")
    elif not prompts[0].endswith("*Cancel*"):
        problems.append("going back to the 機器 tab did not end the pipe route command: "
                        f"{prompts[0].strip()!r}")
    return problems


def main(out_dir: str) -> int:
    out = Path(out_dir)
    problems = png_ink.picture_problems(out, PICTURES)
    if not problems:
        pictures = [png_ink.read_png(out / name)[2] for name in PICTURES]
        for name in PICTURES:
            problems += picture_problems(out / name)
        if region(pictures[0], *TAB_ROW) == region(pictures[1], *TAB_ROW):
            problems.append("the active tab did not change between the pictures")
        if region(pictures[0], *TREE_ROWS) == region(pictures[1], *TREE_ROWS):
            problems.append("the folder tree did not change between the pictures")
    problems += bar_problems(out)
    problems += transcript_problems()
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
