#!/usr/bin/python3
"""Checks what examples/quick-edit.scr leaves in its output folder, with ezdxf
(an independent reader).

Usage: quick-edit.py OUT_DIR
In quick-edit.dxf (audited clean) the duct piece of data/Drawings/tools_route.dxf (handle 178),
400 by 300 in the source, is 500 by 300 (its KX_ATTR S121 500 and S122 300), and its block's size
note on the route-size layer _KX_経路サイズ reads 500X300; the pictures of the editor, of the
drawing and of the view as shown with the pipe's hover tip are written, the last with the pipe
outlined along its middle and the tip above the pipe beside the cursor. The job run again on a copy of the data: its transcript notes the pipe's
hover tip (its bore and length) and no refused action.
One line per problem; exit 0 when there
is none, 1 otherwise.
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

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("quick-edit: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import png_ink  # noqa: E402
import run_example  # noqa: E402
from job_settings import set_option  # noqa: E402

NAME = "quick-edit"
DUCT = "178"
SIZE_LAYER = "_KX_経路サイズ"
WANTED = {"S121": "500", "S122": "300"}
NOTE = "500X300"
SCRIPT = HERE.parents[2] / "examples" / f"{NAME}.scr"
TIP = "tooltip: "
PIPE_TIP = "口径15  長さ5000"  # the 15 mm, 5000 long 給水 pipe under the cursor
FAILURES = ("refused the action", "no prompt waits", "no control", "Unknown command")
# The view as shown while the tip is up: framed on this window (ZOOM W), the pipe along its middle
# from x 2000 to 7000, the cursor resting at 3500.
HOVER_PICTURE = "hover-tip.png"
HOVER_WINDOW = ((1500, 1000), (7500, 3000))
PIPE_FROM, PIPE_TO, HOVER_X = 2000, 7000, 3500


def prepare_data(root: Path) -> None:
    """Hover tips drawn on the view in place of the host's dynamic tooltips."""
    set_option(root, "DYNAMIC_TOOLTIP", "OFF")
    # The design manager shows the editing-tools add-in's status bar at the frame's bottom.
    set_option(root, "DRAWING_MANAGER", ",TAB=3,SB=ON")


def attribute(entity, wanted: str) -> str | None:
    if not entity.has_xdata("KX_ATTR"):
        return None
    for _, value in entity.get_xdata("KX_ATTR"):
        fields = str(value).split("|")
        if fields[0] == wanted and len(fields) > 1:
            return fields[1]
    return None


def drawing_problems(doc) -> list:
    duct = next((e for e in doc.modelspace() if e.dxf.handle == DUCT), None)
    if duct is None or duct.dxftype() != "INSERT":
        return [f"the duct piece {DUCT} is gone"]
    problems = []
    for key, value in WANTED.items():
        if attribute(duct, key) != value:
            problems.append(f"{DUCT} has {key} {attribute(duct, key)}; expected {value}")
    notes = [x.dxf.text for x in doc.blocks[duct.dxf.name]
             if x.dxftype() == "TEXT" and x.dxf.layer == SIZE_LAYER]
    if notes != [NOTE]:
        problems.append(f"{DUCT}'s size notes are {notes}; expected [{NOTE!r}]")
    return problems


def tip_problems(lines: list) -> list:
    """The hover step's lines of a transcript: one tip, the pipe's bore and length."""
    tips = [line.strip()[len(TIP):] for line in lines if line.strip().startswith(TIP)]
    if tips != [PIPE_TIP]:
        return [f"the transcript notes the tips {tips}; expected the pipe's [{PIPE_TIP!r}]"]
    return []


def hover_picture_problems(picture: Path) -> list:
    """The view as shown: the pipe outlined along the picture's middle row, the tip's ink above
    the pipe beside the cursor, and nothing of it cut by the picture's edges."""
    width, height, rows = png_ink.read_png(picture)
    (x0, y0), (x1, y1) = HOVER_WINDOW
    # The view shows its window whole and centred, in proportion.
    scale = min(width / (x1 - x0), height / (y1 - y0))
    def px(x):
        return round(width / 2 + (x - (x0 + x1) / 2) * scale)
    middle = height // 2
    problems = []
    along = range(px(PIPE_FROM) + 2, px(PIPE_TO) - 2)
    dark = sum(1 for x in along
               if any(max(rows[y][x][:3]) < 128 for y in range(middle - 2, middle + 3)))
    if dark < 0.95 * len(along):
        problems.append(f"{picture.name}: the pipe shows on {dark} of {len(along)} columns of the "
                        "middle row")
    tip = png_ink.ink_box_of(rows, (255, 255, 255),
                             (px(HOVER_X) - 200, middle - 120, px(HOVER_X) + 200, middle - 8))
    if tip is None:
        problems.append(f"{picture.name}: no tip above the pipe beside the cursor")
    elif tip[0] <= 0 or tip[2] >= width - 1:
        problems.append(f"{picture.name}: the tip runs off the picture: {tip}")
    return problems


def transcript_problems() -> list:
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    hostcad, data, loader_list, build_dir = (os.environ.get(key) for key in keys)
    if not hostcad or not data:
        return ["the job's hostcad is not known (run this check through run_example.py)"]
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-check-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        prepare_data(root)
        with open(Path(scratch) / "transcript.txt", "wb") as transcript:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir,
                                       stdout=transcript)
        text = (Path(scratch) / "transcript.txt").read_text(encoding="utf-8", errors="replace")
    problems = [] if code == 0 else [f"the run again: hostcad exited {code}"]
    lines = text.splitlines()
    for word in FAILURES:
        problems += [f"the run says {line.strip()!r}" for line in lines if word in line]
    return problems + tip_problems(lines)


def main(out_dir) -> list:
    drawing = Path(out_dir) / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        problems += [f"{drawing}: {p}" for p in drawing_problems(ezdxf.readfile(drawing))]
    for picture in ("editor.png", HOVER_PICTURE, f"{NAME}.png"):
        if not (Path(out_dir) / picture).is_file():
            problems.append(f"{picture}: not written")
    if (Path(out_dir) / HOVER_PICTURE).is_file():
        problems += hover_picture_problems(Path(out_dir) / HOVER_PICTURE)
    return problems + transcript_problems()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
