#!/usr/bin/python3
"""Checks what examples/route_rework.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink, and runs the job again twice.

Usage: route_rework.py OUT_DIR
The job takes the 50A run of data/Drawings/route_rework.dxf (P1, E1, P2, E2, P3, found there by
their places) to 65, then from P1 to P3 (区間指定) to 2800, then moves P2 from x 3000 to x 3500.
route_rework.dxf must audit clean and hold no preview block ("CL...") and no anonymous block
nothing references; the five parts keep their handles and their one route group, and the duct D is
as it was. All five carry S401 "2800" and their size in S120 and SSP1, "65" on the pieces and
"65x65" on the elbows; S304 is "3500", "2000" and "2500" on P1, P2 and P3; their length points run
(0,0)-(3500,0), (3500,0)-(3500,2000) and (3500,2000)-(6000,2000), E1 stands at (3500,0) and E2 at
(3500,2000), still elbows ("RBL"), and each elbow port meets a piece's connection point within 0.1.
Each piece holds one "65A" and one "FL+2800" note, placed along it; P3 is still cut where D crosses
it (no outline line across D, a mark at each end of the gap). size.png and move.png show ink,
move.png framed on the run.
Run by run_example.py, which names the job's hostcad, data, loader list and build folder, the job
is run again up to the height change, then with Esc in place of the move's last point, then with
UNDO 1 after the move: the last two drawings equal the first (content and handles), and no run
shows a message box, a refusal or a command not available yet. One line per problem; exit 0 when
there is none, 1 otherwise.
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
import example_checks  # noqa: E402
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("route_rework: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import run_example  # noqa: E402

route = example_checks.load_example_check("duct-route")

NAME = "route_rework"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / f"{NAME}.dxf"
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
MEET = 0.1
NEAR = 1.0
PIECES = {"P1": ((0, 0), (3000, 0)), "P2": ((3000, 0), (3000, 2000)),
          "P3": ((3000, 2000), (6000, 2000))}
ELBOWS = {"E1": (3000, 0), "E2": (3000, 2000)}
MOVED_PIECES = {"P1": ((0, 0), (3500, 0)), "P2": ((3500, 0), (3500, 2000)),
                "P3": ((3500, 2000), (6000, 2000))}
MOVED_ELBOWS = {"E1": (3500, 0), "E2": (3500, 2000)}
LENGTHS = {"P1": "3500", "P2": "2000", "P3": "2500"}
DUCT_X, DUCT_HALF, HIDE_GAP = 4500, 200, 25
PIPE_LAYER = "_KX_配管_給水"
MARK_LAYER = "_KX_HIDEMARK"
NOTES = {"_KX_経路サイズ": "65A", "_KX_高さ": "FL+2800"}
# What a run must never print: a message box, a command not built, a refusal of the reworks.
FORBIDDEN = ("message box", "is not available yet", "Unknown command", "対象外", "できません",
             "サーチできませんでした", "入力値が違います")


def near(a, b, reach=NEAR):
    return math.dist(a, b) <= reach


def attr(ref, key):
    for row in route.xdata(ref, "KX_ATTR") or []:
        fields = row.split("|")
        if len(fields) > 1 and fields[0] == key:
            return fields[1]
    return None


def name_of(doc, ref):
    return route.element_name(doc, ref.dxf.name)


def route_parts(doc):
    return [e for e in doc.modelspace().query("INSERT")
            if name_of(doc, e).upper().startswith(("RT", "RB"))]


def ends(doc, ref, layer):
    """The two points of the layer farthest apart (a piece may hold a point twice)."""
    points = route.world_points(doc, ref, layer)
    pairs = [(math.dist(a, b), a, b) for i, a in enumerate(points) for b in points[i + 1:]]
    return max(pairs)[1:] if pairs else None


def same_ends(found, expected):
    return found is not None and (
        (near(found[0], expected[0]) and near(found[1], expected[1])) or
        (near(found[0], expected[1]) and near(found[1], expected[0])))


def find_source_parts():
    """The handles of P1, P2, P3 (by their length points), E1, E2 (by their places) and D."""
    doc = ezdxf.readfile(str(SOURCE))
    handles = {}
    for ref in route_parts(doc):
        name = name_of(doc, ref)
        for label, expected in PIECES.items():
            if name.startswith("RTM-1") and same_ends(ends(doc, ref, "_KX_LENGTH"), expected):
                handles[label] = ref.dxf.handle
        for label, at in ELBOWS.items():
            if name.startswith("RBL") and near((ref.dxf.insert.x, ref.dxf.insert.y), at):
                handles[label] = ref.dxf.handle
        if name == "RTM-D":
            handles["D"] = ref.dxf.handle
    return doc, handles


def block_rows(doc, ref):
    """What the reference's block holds in drawing coordinates, rounded, sorted."""
    matrix = ref.matrix44()
    rows = []
    for entity in doc.blocks[ref.dxf.name]:
        kind = entity.dxftype()
        if kind == "LINE":
            points = [entity.dxf.start, entity.dxf.end]
        elif kind == "POINT":
            points = [entity.dxf.location]
        elif kind == "TEXT":
            points = [entity.dxf.insert]
        elif kind in ("ARC", "CIRCLE"):
            points = [entity.dxf.center]
        elif kind == "LWPOLYLINE":
            points = [ezdxf.math.Vec3(x, y, 0) for x, y in entity.get_points("xy")]
        else:
            points = []
        geometry = tuple(sorted(tuple(round(c + 0.0, 2) + 0.0 for c in matrix.transform(p))
                                for p in points))
        text = entity.dxf.get("text", "") if kind == "TEXT" else ""
        rows.append((kind, entity.dxf.layer, geometry, text))
    return sorted(rows)


def snapshot(doc):
    """Model space by handle: kind, layer, place, extended data and block contents."""
    shot = {}
    for entity in doc.modelspace():
        row = [entity.dxftype(), entity.dxf.layer]
        if entity.dxftype() == "INSERT":
            row += [tuple(round(c, 2) for c in entity.dxf.insert),
                    round(entity.dxf.get("rotation", 0.0), 3), block_rows(doc, entity)]
        if entity.xdata:
            row.append(sorted((app, tuple(str(t.value) for t in tags))
                              for app, tags in entity.xdata.data.items()))
        shot[entity.dxf.handle] = row
    return shot


def check_blocks(doc, problems, label=NAME):
    referenced = {e.dxf.name.upper() for block in doc.blocks for e in block
                  if e.dxftype() == "INSERT"}
    for block in doc.blocks:
        name = block.name.upper()
        if name.startswith("CL"):
            problems.append(f"{label}: preview block {block.name} left")
        elif name.startswith("*U") and name not in referenced:
            problems.append(f"{label}: anonymous block {block.name} that nothing references")


def check_parts(doc, handles, problems):
    parts = {}
    for label in ("P1", "E1", "P2", "E2", "P3"):
        ref = doc.entitydb.get(handles.get(label, ""))
        if ref is None or ref.dxf.owner != doc.modelspace().layout_key or \
                ref.dxf.get("invisible", 0):
            problems.append(f"{label} ({handles.get(label)}) is not in model space any more")
            continue
        parts[label] = ref
        # Pieces hold their size as "65" in S120 and SSP1, elbows as "65x65" (both ports).
        size = "65" if label.startswith("P") else "65x65"
        for key, value in (("S120", size), ("SSP1", size), ("S401", "2800")):
            if attr(ref, key) != value:
                problems.append(f"{label}: {key} is {attr(ref, key)}, not {value}")
    for label, expected in MOVED_PIECES.items():
        if label not in parts:
            continue
        ref = parts[label]
        if attr(ref, "S304") != LENGTHS[label]:
            problems.append(f"{label}: S304 is {attr(ref, 'S304')}, not {LENGTHS[label]}")
        found = ends(doc, ref, "_KX_LENGTH")
        if not same_ends(found, expected):
            problems.append(f"{label}: length points {found}, expected {expected}")
        check_notes(doc, label, ref, found, problems)
    for label, at in MOVED_ELBOWS.items():
        if label not in parts:
            continue
        ref = parts[label]
        if not name_of(doc, ref).upper().startswith("RBL"):
            problems.append(f"{label} is {name_of(doc, ref)}, no elbow any more")
        if not near((ref.dxf.insert.x, ref.dxf.insert.y), at):
            problems.append(f"{label} stands at {tuple(ref.dxf.insert)[:2]}, not at {at}")
        piece_points = [p for piece in ("P1", "P2", "P3") if piece in parts
                        for p in route.world_points(doc, parts[piece], "_KX_CONNECT")]
        for port in route.world_points(doc, ref, "_KX_CONNECT"):
            if not any(near(port, p, MEET) for p in piece_points):
                problems.append(f"{label}: port {port} meets no piece's connection point")
    check_group(doc, parts, problems)
    return parts


def check_notes(doc, label, ref, length_ends, problems):
    texts = [e for e in doc.blocks[ref.dxf.name] if e.dxftype() == "TEXT"]
    matrix = ref.matrix44()
    for layer, wanted in NOTES.items():
        found = [t for t in texts if t.dxf.layer == layer and t.dxf.text == wanted]
        others = [t.dxf.text for t in texts if t.dxf.layer == layer and t.dxf.text != wanted]
        if len(found) != 1 or others:
            problems.append(f"{label}: notes on {layer} are {[t.dxf.text for t in texts if t.dxf.layer == layer]}, "
                            f"expected one {wanted}")
            continue
        if length_ends is None:
            continue
        at = matrix.transform(found[0].dxf.insert)
        (ax, ay), (bx, by) = length_ends
        t = ((at.x - ax) * (bx - ax) + (at.y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)
        if not 0 <= t <= 1:
            problems.append(f"{label}: the note {wanted} at {at.x:.0f},{at.y:.0f} is not along "
                            "the piece")


def check_group(doc, parts, problems):
    handles = {ref.dxf.handle for ref in parts.values()}
    groups = [set(e.dxf.handle for e in group) for _, group in doc.groups]
    holding = [g for g in groups if handles & g]
    if len(holding) != 1 or not handles <= holding[0]:
        problems.append(f"the five parts are not in one route group: {holding}")


def check_duct_and_gap(doc, source, handles, parts, problems):
    before, after = source.entitydb.get(handles.get("D", "")), doc.entitydb.get(handles.get("D", ""))
    if after is None or before is None:
        problems.append("the duct D is gone")
    elif snapshot_of(source, before) != snapshot_of(doc, after):
        problems.append("the duct D changed")
    p3 = parts.get("P3")
    if p3 is None:
        return
    matrix = p3.matrix44()
    lines = [[matrix.transform(p) for p in (e.dxf.start, e.dxf.end)]
             for e in doc.blocks[p3.dxf.name] if e.dxftype() == "LINE" and e.dxf.layer == PIPE_LAYER]
    low, high = DUCT_X - DUCT_HALF - HIDE_GAP, DUCT_X + DUCT_HALF + HIDE_GAP
    for a, b in lines:
        if min(a.x, b.x) < DUCT_X < max(a.x, b.x):
            problems.append(f"P3: an outline line runs across D: {a.x:.0f}..{b.x:.0f}")
    gap_ends = [p.x for a, b in lines for p in (a, b) if low - NEAR <= p.x <= high + NEAR]
    if not any(abs(x - low) <= NEAR for x in gap_ends) or \
            not any(abs(x - high) <= NEAR for x in gap_ends):
        problems.append(f"P3: the gap does not run from {low} to {high}: ends at {gap_ends}")
    marks = [e for e in doc.blocks[p3.dxf.name] if e.dxf.layer == MARK_LAYER]
    middles = [((a.x + b.x) / 2) for e in marks if e.dxftype() == "LINE"
               for a, b in [[matrix.transform(e.dxf.start), matrix.transform(e.dxf.end)]]]
    for x in (low, high):
        if not any(abs(m - x) <= NEAR for m in middles):
            problems.append(f"P3: no hidden-line mark at x {x}")


def snapshot_of(doc, ref):
    return snapshot(doc).get(ref.dxf.handle)


def check_pictures(out, problems):
    problems += png_ink.picture_problems(out, ["size.png", "move.png"], (255, 255, 255))
    move = out / "move.png"
    if move.is_file():
        problems += [f"move.png: {p}" for p in png_ink.drawing_picture_problems(move)]


def job_environment():
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    values = [os.environ.get(key) for key in keys]
    return None if not values[0] or not values[1] else values


def rerun(job, label, lines, scratch, problems):
    """The job's script as lines run on a copy of the data; the drawing it saves, read."""
    hostcad, data, loader_list, build_dir = job
    folder = Path(scratch) / label
    root, out = folder / "data", folder / "out"
    out.mkdir(parents=True)
    shutil.copytree(data, root)
    script = folder / f"{label}.scr"
    script.write_text("\n".join(lines) + "\n", encoding="utf-8")
    drawing = out / f"{label}.dxf"
    with open(folder / "transcript.txt", "wb") as transcript:
        code = run_example.run_job(hostcad, root, str(script), out, drawing, out / f"{label}.png",
                                   loader_list, build_dir, stdout=transcript)
    text = (folder / "transcript.txt").read_text(encoding="utf-8", errors="replace")
    if code != 0:
        problems.append(f"{label}: hostcad exited {code}")
    for word in FORBIDDEN:
        if word in text:
            line = next(l for l in text.splitlines() if word in l)
            problems.append(f"{label}: the run says {line.strip()!r}")
    if not drawing.is_file():
        problems.append(f"{label}: nothing saved")
        return None, text
    problems += [f"{label}: {p}" for p in audit_dxf.audit(drawing)]
    return ezdxf.readfile(str(drawing)), text


def check_reruns(problems):
    job = job_environment()
    if job is None:
        problems.append("the job's hostcad is not known (run this check through run_example.py)")
        return
    lines = SCRIPT.read_text(encoding="utf-8").splitlines()
    commands = [i for i, line in enumerate(lines) if line.strip() == "KX_ROOT_EDIT"]
    last = max(i for i, line in enumerate(lines) if line.strip() and not line.startswith(";"))
    with tempfile.TemporaryDirectory(prefix="kx-route_rework-") as scratch:
        height, text = rerun(job, "height", lines[:commands[2]], scratch, problems)
        if text.count("経路を選択 または [確認情報削除(D)]") < 2:
            problems.append("height: the size and the height change did not ask for their piece")
        esc, text = rerun(job, "esc", lines[:last] + ["@esc"], scratch, problems)
        if "経路編集" not in text:
            problems.append("esc: the route move did not start its drag")
        undone, _ = rerun(job, "undone", lines + ["_UNDO", "1"], scratch, problems)
        if height is None:
            return
        expected = snapshot(height)
        for label, doc in (("Esc in place of the last point", esc), ("UNDO 1", undone)):
            if doc is None:
                continue
            got = snapshot(doc)
            if got != expected:
                differing = sorted(h for h in set(got) | set(expected) if got.get(h) != expected.get(h))
                problems.append(f"{label}: the drawing differs from the one after the height "
                                f"change at {differing[:8]}")


def check(out):
    problems = []
    drawing = out / f"{NAME}.dxf"
    problems += [f"{NAME}.dxf: {p}" for p in audit_dxf.audit(drawing)] if drawing.is_file() else \
        [f"{NAME}.dxf: not saved"]
    if drawing.is_file():
        doc = ezdxf.readfile(str(drawing))
        source, handles = find_source_parts()
        if set(handles) != {"P1", "E1", "P2", "E2", "P3", "D"}:
            problems.append(f"the sample drawing's parts not found: {handles}")
        check_blocks(doc, problems)
        parts = check_parts(doc, handles, problems)
        check_duct_and_gap(doc, source, handles, parts, problems)
    check_pictures(out, problems)
    check_reruns(problems)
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
