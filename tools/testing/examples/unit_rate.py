#!/usr/bin/python3
"""Checks what examples/unit_rate.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: unit_rate.py OUT_DIR
unit_rate.dxf must audit clean and hold one section drawn by hand: a hatched block reference at
1000,1000 whose block (part name "RKL-…" in its KX_ELEMENT) has an outline of 6000 x 4000, with KX_GENTANIPARA naming an "RKL-" section
of 6.0 x 4.0 m and 24.0 m² and KX_ILLUMI_PLACEMENTANGLE "0", "0". Its KX_GENTANI_KIKI lists the
lights of both rows of 事務室 once (3 at one per 10 m², 5 by the fixed count "*5": the second
一括配置 replaced the first one's), each a reference with KX_LINK and KX_ATTR inside the section;
no other light stays in the drawing. The pane, mode and main pictures must exist. The job is run
again with its transcript kept: the illuminance add-in's stand-in was sent the layer display
command the pane sends when it opens. One line per problem; exit 0 when there is none, 1
otherwise.
"""
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("unit_rate: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "unit_rate"
LIGHTS = 3 + 5
BOX = ((1000.0, 1000.0), (7000.0, 5000.0))
PICTURES = ("unit_rate.png", "unit_rate-pane.png", "unit_rate-mode.png")
SCRIPT = HERE.parents[2] / "examples" / f"{NAME}.scr"
LAYER_DISPLAY = "IllumiStub: KX_CAL_ILLUMI_LAYERDISP"


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except ezdxf.DXFValueError:
        return None


def inside(x, y):
    (x0, y0), (x1, y1) = BOX
    return x0 <= x <= x1 and y0 <= y <= y1


def check_section(doc, section, problems):
    record = xdata_strings(section, "KX_GENTANIPARA") or []
    for expected in ("間口:6.0", "奥行:4.0", "面積:24.0"):
        if expected not in record:
            problems.append(f"KX_GENTANIPARA lacks {expected!r}: {record}")
    if not any(r.startswith("区画名:RKL-") for r in record):
        problems.append(f"KX_GENTANIPARA names no RKL- section: {record}")
    if xdata_strings(section, "KX_ILLUMI_PLACEMENTANGLE") != ["0", "0"]:
        problems.append("KX_ILLUMI_PLACEMENTANGLE is not 0, 0")
    block = doc.blocks.get(section.dxf.name)
    element = xdata_strings(block.block_record, "KX_ELEMENT") if block is not None else None
    if not element or not element[0].startswith("RKL-"):
        problems.append(f"the section's block is no RKL- part: KX_ELEMENT {element}")
    kinds = [e.dxftype() for e in block] if block is not None else []
    if "HATCH" not in kinds or "LWPOLYLINE" not in kinds:
        problems.append(f"the section's block holds {kinds}, expected a hatch and an outline")
    else:
        outline = next(e for e in block if e.dxftype() == "LWPOLYLINE")
        xs = [p[0] for p in outline.get_points()]
        ys = [p[1] for p in outline.get_points()]
        if (round(max(xs) - min(xs)), round(max(ys) - min(ys))) != (6000, 4000):
            problems.append(f"the outline spans {max(xs) - min(xs)} x {max(ys) - min(ys)}")
    if tuple(round(c) for c in section.dxf.insert)[:2] != (1000, 1000):
        problems.append(f"the section lies at {tuple(section.dxf.insert)[:2]}")


def transcript_problems() -> list:
    """What the stand-in said on the command line of the job run again."""
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    hostcad, data, loader_list, build_dir = [os.environ.get(key) for key in keys]
    if not hostcad or not data:
        return ["the job's hostcad is not known (run this check through run_example.py)"]
    import run_example  # noqa: E402 (only when the job runs again)
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        transcript = Path(scratch) / "transcript.txt"
        with open(transcript, "wb") as kept:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir, stdout=kept)
        text = transcript.read_text(encoding="utf-8", errors="replace")
    problems = [] if code == 0 else [f"the second run: hostcad exited {code}"]
    if LAYER_DISPLAY not in text:
        problems.append(f"the stand-in was not sent the layer display ({LAYER_DISPLAY!r})")
    return problems


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    for picture in PICTURES:
        if not (out / picture).is_file():
            problems.append(f"{picture} was not written")
    try:
        doc = ezdxf.readfile(out / f"{NAME}.dxf")
    except (OSError, ezdxf.DXFError) as error:
        print(f"{NAME}: {NAME}.dxf cannot be read: {error}")
        return 1
    if doc.audit().has_errors:
        problems.append(f"{NAME}.dxf does not audit clean")
    msp = doc.modelspace()
    sections = [e for e in msp.query("INSERT") if xdata_strings(e, "KX_GENTANI_KIKI") is not None]
    lights = [e for e in msp.query("INSERT") if xdata_strings(e, "KX_LINK") is not None]
    if len(sections) != 1:
        problems.append(f"{len(sections)} sections with placed parts, expected 1")
    else:
        check_section(doc, sections[0], problems)
        handles = xdata_strings(sections[0], "KX_GENTANI_KIKI")
        if len(handles) != LIGHTS or len(set(handles)) != LIGHTS:
            problems.append(f"the section lists {len(handles)} parts, expected {LIGHTS} distinct")
        listed = {light.dxf.handle for light in lights}
        for handle in handles:
            if handle not in listed:
                problems.append(f"listed part {handle} is no placed part of the drawing")
    if len(lights) != LIGHTS:
        problems.append(f"{len(lights)} placed lights in the drawing, expected {LIGHTS}")
    for light in lights:
        if xdata_strings(light, "KX_ATTR") is None:
            problems.append(f"light {light.dxf.handle} has no KX_ATTR")
        x, y = light.dxf.insert.x, light.dxf.insert.y
        if not inside(x, y):
            problems.append(f"light {light.dxf.handle} at ({x:.0f}, {y:.0f}) lies outside")
    problems += transcript_problems()
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
