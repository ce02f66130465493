#!/usr/bin/python3
"""Checks what examples/ifc_import.scr leaves: data/Drawings/ifc/small.ifc imported by KX_IFC_IN.

Usage: ifc_import.py OUT_DIR
small.dxf, the drawing the import wrote, opened, synchronised, rebuilt and saved, audits clean
and holds the program parts the sample's expectation table (small.expect.csv) names: the duct
and its elbow at the storey's height (S401 their bottom), the pipe run, the flexible pipe (two pieces and the elbow
between them), each route one group with the route kinds the table's "# group|" lines give; the
pump as entities carrying its equipment records over its 800 x 500 outline; the box object as a
reference to a block holding one 3DSOLID, with the box records; no AEC object left and no
reference drawing beside it. The job is run again with IFCTIME "ON" and its transcript kept: the
elapsed-time line "IFC ImportTime...H:M:S" is printed and the working copy "temp_$1$.ifc" of the
system folder is gone at the end. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
import re
import shutil
import sys
import tempfile
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("ifc_import: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
from job_settings import set_option  # noqa: E402

NAME = "ifc_import"
ROOT = HERE.parents[2]
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
EXPECTATIONS = ROOT / "data" / "Drawings" / "ifc" / "small.expect.csv"
ELAPSED = re.compile(r"\nIFC ImportTime\.\.\.\d+:\d+:\d+")
PUMP = ((3000 - 400, 3000 - 250), (3000 + 400, 3000 + 250))  # its body's plan outline
# The heights (S401) of the rebuilt pieces by route kind: the file's points lie on the storey at
# 3000; the duct and its elbow (centre 2700, 300 high) stand on their bottom at 5550, the pipe
# run (2500) at 5500 and the flexible pipe's pieces (2400) at 5400.
HEIGHTS = {"2": [5550, 5550], "1": [5400, 5400, 5400, 5500]}


def prepare_data(root: Path) -> None:
    """The job imports with the sample settings as they are; the second run below adds IFCTIME."""


def expected_groups() -> Counter:
    groups = Counter()
    for line in EXPECTATIONS.read_text(encoding="utf-8").splitlines():
        if line.startswith("# group|"):
            groups[line.split("|")[1]] += 1
    return groups


def link_kind(entity) -> str | None:
    if not entity.has_xdata("KX_LINK"):
        return None
    return str(entity.get_xdata("KX_LINK")[0][1]).split("|")[0]


def s401(entity):
    """The piece's height: its S401 item as a number, or None."""
    for code, value in entity.get_xdata("KX_ATTR") if entity.has_xdata("KX_ATTR") else []:
        fields = str(value).split("|")
        if fields[0] == "S401" and len(fields) > 1:
            try:
                return float(fields[1])
            except ValueError:
                return None
    return None


def drawing_problems(path: Path) -> list[str]:
    problems = [f"{path.name}: {p}" for p in audit_dxf.audit(path)]
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    kinds = Counter(link_kind(e) for e in space.query("INSERT") if link_kind(e))
    if kinds != Counter({"2": 2, "1": 4}):
        problems.append(f"program pieces by route kind {dict(kinds)}: expected 2 ducts, 4 pipe parts")
    heights = {}
    for e in space.query("INSERT"):
        if link_kind(e) in HEIGHTS:
            heights.setdefault(link_kind(e), []).append(s401(e))
    for kind, expected in HEIGHTS.items():
        if sorted(heights.get(kind, []), key=lambda h: (h is None, h)) != expected:
            problems.append(f"route kind {kind}: heights {heights.get(kind)}, expected {expected}")
    groups = Counter()
    for _, group in doc.groups:
        members = [link_kind(e) for e in group if link_kind(e)]
        groups["".join(sorted(members))] += 1
    if groups != expected_groups():
        problems.append(f"route groups {dict(groups)}: the expectation table says "
                        f"{dict(expected_groups())}")
    equipment = [e for e in space if e.dxftype() == "LINE" and link_kind(e) == "0"]
    if len(equipment) != 1 or not equipment[0].has_xdata("KX_ATTR"):
        problems.append(f"{len(equipment)} pump entities with equipment records: expected one")
    lines = [e for e in space.query("LINE")]
    if lines:
        xs = [v for e in lines for v in (e.dxf.start.x, e.dxf.end.x)]
        ys = [v for e in lines for v in (e.dxf.start.y, e.dxf.end.y)]
        outline = ((min(xs), min(ys)), (max(xs), max(ys)))
        if any(abs(a - b) > 0.5 for got, want in zip(outline, PUMP) for a, b in zip(got, want)):
            problems.append(f"the pump's entities span {outline}, its body {PUMP}")
    boxes = [e for e in space.query("INSERT")
             if any(s.dxftype() == "3DSOLID" for s in doc.blocks.get(e.dxf.name))]
    boxes = [e for e in boxes if not e.dxf.name.startswith("_KX_3D")]
    if len(boxes) != 1 or not boxes[0].has_xdata("KX_ATTR"):
        problems.append(f"{len(boxes)} box solids with box records: expected one")
    left = [e.dxftype() for e in space if e.dxftype().startswith("AEC")]
    if left:
        problems.append(f"AEC objects left in the drawing: {Counter(left)}")
    if (path.parent / "small-ifc.dxf").exists():
        problems.append("the reference drawing small-ifc.dxf is still beside the drawing")
    return problems


def transcript_problems() -> list[str]:
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    hostcad, data, loader_list, build_dir = [os.environ.get(key) for key in keys]
    if not hostcad or not data:
        return ["the job's hostcad is not known (run this check through run_example.py)"]
    import run_example  # noqa: E402 (only when the job runs again)
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        set_option(root, "IFCTIME", "ON")
        transcript = Path(scratch) / "transcript.txt"
        with open(transcript, "wb") as kept:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir, stdout=kept)
        text = transcript.read_text(encoding="utf-8", errors="replace")
        copy_left = (root / "System" / "temp_$1$.ifc").exists()
    problems = [] if code == 0 else [f"the second run: hostcad exited {code}"]
    if not ELAPSED.search(text):
        problems.append("the second run printed no \"IFC ImportTime...\" line with IFCTIME \"ON\"")
    if copy_left:
        problems.append("the working copy temp_$1$.ifc is left in the system folder")
    return problems


def main(out: Path) -> list[str]:
    drawing = out / "small.dxf"
    if not drawing.is_file():
        return ["small.dxf: the import wrote no drawing"]
    return drawing_problems(drawing) + transcript_problems()


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
