#!/usr/bin/python3
"""Checks what examples/autoroute.scr leaves in its output folder, with ezdxf (an independent
reader), and runs the job again in drag mode.

Usage: autoroute.py OUT_DIR
The job connects the three pumps of data/Drawings/autoroute.dxf to its 50A water piece in direct
mode (AUTO_ROUTE_DIRECT=ON), pattern 一般/TY, height priority 器具高さ. autoroute.dxf must audit
clean; for each row of tarvo/addin/tests/data/autoroute_branches.txt one new straight piece ends
at the pump's connection point with that diameter and height; every new part carries KX_LINK kind
1 and lies in the route group of the picked piece; every connection point of a new part meets a
connection point or the centre line of another part within 0.5. Run by run_example.py, which names the job's hostcad, the job runs again with
AUTO_ROUTE_DIRECT=OFF: the parts it draws equal those of direct mode, and neither run prints a
message of the run's failures or a refusal. One line per problem; exit 0 when there is none,
1 otherwise.
"""
import math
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

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("autoroute: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import run_example  # noqa: E402

NAME = "autoroute"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / f"{NAME}.dxf"
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
EXPECTED = ROOT / "tarvo" / "addin" / "tests" / "data" / "autoroute_branches.txt"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
CONNECT = "_KX_CONNECT"
MEET = 0.5
FORBIDDEN = ("message box", "is not available yet", "Unknown command", "ｴﾗｰ", "見つかりません",
             "取得出来ません", "接続点がありません", "選択されていません")


def expected_branches():
    rows = []
    for line in EXPECTED.read_text(encoding="utf-8").splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) == 4:
            rows.append(((float(words[0]), float(words[1])), words[2], words[3]))
    return rows


def attr(ref, key):
    if not ref.has_xdata("KX_ATTR"):
        return None
    for tag in ref.get_xdata("KX_ATTR")[1:]:
        fields = str(tag.value).split("|")
        if fields[0] == key and len(fields) > 1:
            return fields[1]
    return None


def name_of(doc, ref):
    record = doc.blocks.get(ref.dxf.name).block_record
    return str(record.get_xdata("KX_ELEMENT")[0].value) if record.has_xdata("KX_ELEMENT") else ""


def link_kind(ref):
    return str(ref.get_xdata("KX_LINK")[0].value).split("|")[0] if ref.has_xdata("KX_LINK") else ""


def connect_points(doc, ref):
    m = ref.matrix44()
    return [tuple(m.transform(e.dxf.location))[:2] for e in doc.blocks.get(ref.dxf.name)
            if e.dxftype() == "POINT" and e.dxf.layer == CONNECT]


def parts(doc):
    return [e for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_LINK")]


def facts(doc):
    """Each part as a comparable row: its name's kind, link kind, size, height and points."""
    rows = []
    for ref in parts(doc):
        points = sorted((round(x, 1), round(y, 1)) for x, y in connect_points(doc, ref))
        rows.append((name_of(doc, ref).split("-")[0], link_kind(ref), attr(ref, "S120"),
                     attr(ref, "S401"), tuple(points)))
    return sorted(rows, key=str)


def on_segment(point, a, b):
    ax, ay, bx, by, px, py = *a, *b, *point
    length = math.dist(a, b)
    if length < 1e-9:
        return math.dist(point, a) <= MEET
    t = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / (length * length)
    foot = (ax + t * (bx - ax), ay + t * (by - ay))
    return -1e-9 <= t <= 1 + 1e-9 and math.dist(point, foot) <= MEET


def meets_another(doc, ref, point, everything):
    """Whether point lies on a connection point or the centre line of another part."""
    for other in everything:
        if other is ref:
            continue
        ends = connect_points(doc, other)
        if any(math.dist(point, end) <= MEET for end in ends) or \
                (len(ends) == 2 and on_segment(point, *ends)):
            return True
    return False


def groups_of(doc):
    found = {}
    for name, group in doc.groups:
        for entity in group:
            found.setdefault(entity.dxf.handle, set()).add(name)
    return found


def check_drawing(doc, source, problems):
    before = {ref.dxf.handle for ref in parts(source)}
    new = [ref for ref in parts(doc) if ref.dxf.handle not in before]
    if not new:
        problems.append("the run drew no part")
        return
    groups = groups_of(doc)
    # The elbow at the piece's joined end stays as it was: its group is the route's.
    elbow = next((r for r in parts(doc) if name_of(doc, r) == "RBL9-202"), None)
    route_groups = groups.get(elbow.dxf.handle, set()) if elbow is not None else set()
    if not route_groups:
        problems.append("the route's elbow lies in no route group")
    everything = parts(doc)
    for ref in new:
        label = f"{name_of(doc, ref)} {ref.dxf.handle}"
        if link_kind(ref) != "1":
            problems.append(f"{label}: KX_LINK kind {link_kind(ref)!r}, not 1")
        if not groups.get(ref.dxf.handle, set()) & route_groups:
            problems.append(f"{label}: not in the route's group")
        # A straight piece meets another part at both ends; a riser symbol at the end it
        # stands on (its other end is where the riser goes up or down).
        points = connect_points(doc, ref)
        meeting = [p for p in points if meets_another(doc, ref, p, everything)]
        wanted = len(points) if name_of(doc, ref).startswith("RT") else 1
        if len(meeting) < wanted:
            problems.append(f"{label}: {len(meeting)} of its connection points {points} meet "
                            f"another part, not {wanted}")
    pieces = [r for r in new if name_of(doc, r).startswith("RT")]
    for at, diameter, height in expected_branches():
        ending = [r for r in pieces if any(math.dist(at, p) <= MEET for p in connect_points(doc, r))]
        if len(ending) != 1:
            problems.append(f"{len(ending)} new pieces end at the pump's point {at}, not one")
            continue
        got = (attr(ending[0], "S120"), attr(ending[0], "S401"))
        if got != (diameter, height):
            problems.append(f"the branch to {at}: S120, S401 {got}, not {(diameter, height)}")


def rerun_in_drag_mode(problems):
    job = [os.environ.get(key) for key in ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST",
                                           "KX_JOB_BUILD_DIR")]
    if not job[0] or not job[1]:
        problems.append("the job's hostcad is not known (run this check through run_example.py)")
        return None
    hostcad, data, loader_list, build_dir = job
    with tempfile.TemporaryDirectory(prefix="kx-autoroute-") as scratch:
        folder = Path(scratch)
        root, out = folder / "data", folder / "out"
        out.mkdir()
        shutil.copytree(data, root)
        settings = root / SETTINGS
        text = settings.read_bytes()
        if b"AUTO_ROUTE_DIRECT=ON" not in text:
            problems.append("the sample settings do not switch direct mode on")
        settings.write_bytes(text.replace(b"AUTO_ROUTE_DIRECT=ON", b"AUTO_ROUTE_DIRECT=OFF"))
        drawing = out / "drag.dxf"
        with open(folder / "transcript.txt", "wb") as transcript:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, drawing, out / "drag.png",
                                       loader_list, build_dir, stdout=transcript)
        said = (folder / "transcript.txt").read_text(encoding="utf-8", errors="replace")
        if code != 0:
            problems.append(f"drag mode: hostcad exited {code}")
        for word in FORBIDDEN:
            for line in said.splitlines():
                if word in line:
                    problems.append(f"a run says {line.strip()!r}")
        if "配管経路配置" not in said:
            problems.append("drag mode: the pipe drawing's drag did not run")
        if not drawing.is_file():
            problems.append("drag mode: nothing saved")
            return None
        problems += [f"drag.dxf: {p}" for p in audit_dxf.audit(drawing)]
        return ezdxf.readfile(str(drawing))


def check(out):
    problems = []
    drawing = out / f"{NAME}.dxf"
    if not drawing.is_file():
        return [f"{NAME}.dxf: not saved"]
    problems += [f"{NAME}.dxf: {p}" for p in audit_dxf.audit(drawing)]
    doc = ezdxf.readfile(str(drawing))
    check_drawing(doc, ezdxf.readfile(str(SOURCE)), problems)
    problems += png_ink.picture_problems(out, ["dialog.png", "tees.png"], (255, 255, 255))
    dragged = rerun_in_drag_mode(problems)
    if dragged is not None and facts(dragged) != facts(doc):
        only_direct = sorted(set(facts(doc)) - set(facts(dragged)), key=str)
        only_drag = sorted(set(facts(dragged)) - set(facts(doc)), key=str)
        problems.append(f"drag and direct mode differ: direct only {only_direct[:4]}, "
                        f"drag only {only_drag[:4]}")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(Path(argv[1]))
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
