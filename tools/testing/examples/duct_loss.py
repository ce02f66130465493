#!/usr/bin/python3
"""Checks what examples/duct_loss.scr leaves in its output folder: the saved drawing audits clean;
the index route from the unit (the run along y = 8000 to the elbow and up, in the unit's route
group) holds S108 on each of its parts as the friction loss of its air volume, size and length
computes it (a straight piece by its S304, a fitting by its "R2:" or its connection count, the
rectangle's circular equivalent), the 5 m side branch, its double-line branch and the pieces of
other route groups none; each part with a loss has one note on _KX_圧損引出線 reading
"　<S107>　<S108>" whose leader starts on it (a straight piece's middle, a fitting's first
connection point); and the picture shows ink.

Usage: duct_loss.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("duct_loss: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "duct_loss"
NOTE_LAYER = "_KX_圧損引出線"
CONNECT_LAYER = "_KX_CONNECT"
MAIN_Y = 8000.0
NEAR = 0.01


def note_base(doc, ref):
    """Where the note's leader starts: a straight piece's middle (its insertion point plus half
    the way between its connection points), another part's first connection point."""
    p = connect_points(doc, ref)
    if route.attributes(ref).get("S502") == "A030" and len(p) >= 2:
        return (ref.dxf.insert.x + (p[1].x - p[0].x) / 2, ref.dxf.insert.y + (p[1].y - p[0].y) / 2)
    return (p[0].x, p[0].y) if p else (ref.dxf.insert.x, ref.dxf.insert.y)


def part_name(doc, ref):
    record = doc.blocks.get(ref.dxf.name).block_record
    if record.has_xdata("KX_ELEMENT"):
        return next(v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000)
    return ref.dxf.name


def connect_points(doc, ref):
    return [ref.matrix44().transform(e.dxf.location) for e in doc.blocks.get(ref.dxf.name)
            if e.dxftype() == "POINT" and e.dxf.layer.upper() == CONNECT_LAYER]


def expected_loss(doc, ref):
    """The loss the part's records give, or None when it gets none."""
    att = route.attributes(ref)
    if att.get("S107", "-") == "-":
        return None
    volume = float(att["S107"])
    a, b = float(att.get("S121") or 0), float(att.get("S122") or 0)
    if att.get("S502") == "A030":
        length = float(att.get("S304") or 0)
    else:
        para = route.para_items(ref)
        a, b = float(para.get("W1", a)), float(para.get("H1", b))
        length = float(para["R2"]) if "R2" in para else len(connect_points(doc, ref))
    if att.get("S016") == "MARU":
        diameter = float(att.get("S120") or 0)
    else:
        diameter = 1.3 * ((a * b) ** 5 / (a + b) ** 2) ** 0.125 if a + b else 0.0
    if length <= 0 or diameter <= 0 or volume <= 0:
        return None
    per_metre = 10 * 0.0019113 * (volume / 3600) ** 1.845 / (diameter / 1000) ** 4.92
    return per_metre * length / 1000


def group_of(doc, ref):
    for _name, group in doc.groups:
        if ref.dxf.handle in {e.dxf.handle for e in group}:
            return {e.dxf.handle for e in group}
    return set()


def on_index_route(ref):
    x, y = ref.dxf.insert.x, ref.dxf.insert.y
    return abs(y - MAIN_Y) < 1 or (abs(x - 10000) < 1 and MAIN_Y <= y < 12000)


def check(doc, problems):
    msp = doc.modelspace()
    refs = [r for r in msp.query("INSERT") if r.has_xdata("KX_ATTR")]
    units = [r for r in refs if part_name(doc, r) == "KK-AC01"]
    if len(units) != 1:
        problems.append(f"{len(units)} units KK-AC01, expected 1")
        return
    members = group_of(doc, units[0])
    parts = [r for r in refs if part_name(doc, r).startswith(("RT", "RB"))]
    notes = [n for n in msp.query("MULTILEADER") if n.dxf.layer == NOTE_LAYER]
    noted = 0
    for ref in parts:
        label = f"{part_name(doc, ref)} ({ref.dxf.handle})"
        stored = route.attributes(ref).get("S108", "")
        wanted = expected_loss(doc, ref) if ref.dxf.handle in members and on_index_route(ref) \
            else None
        if wanted is None:
            if stored:
                problems.append(f"{label}: S108 {stored!r}, expected none (not on the index route)")
            continue
        if not stored or abs(float(stored) - wanted) > 5e-6 or len(stored.split(".")[-1]) != 6:
            problems.append(f"{label}: S108 {stored!r}, expected {wanted:.6f}")
            continue
        text = f"\u3000{route.attributes(ref).get('S107')}\u3000{stored}"
        mine = [n for n in notes if n.context.mtext and n.context.mtext.default_content == text]
        base = note_base(doc, ref)
        beside = [n for n in mine if any(
            math.hypot(line.vertices[0].x - base[0], line.vertices[0].y - base[1]) < NEAR
            for leader in n.context.leaders for line in leader.lines)]
        if len(beside) != 1:
            problems.append(f"{label}: {len(beside)} notes {text!r} beside it, expected 1")
        noted += 1
    if noted < 5:
        problems.append(f"{noted} parts with a loss on the index route, expected 5 "
                        "(three pieces, the tee, the elbow)")
    if len(notes) != noted:
        problems.append(f"{len(notes)} notes on {NOTE_LAYER}, expected {noted}")


def main(out_dir: str) -> int:
    return example_checks.run_check(["duct_loss.py", out_dir], __doc__, NAME, route.audit,
                                    check, [f"{NAME}.png"], (255, 255, 255))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
