#!/usr/bin/python3
"""Checks what examples/lump_move.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: lump_move.py OUT_DIR
The job moves the pump KK-PUMP from (0,0) by (1000,0) together with its two duct pieces; the
elbows at (-3000,0) and (3000,0) stay. lump_move.dxf must audit clean and its model space hold,
visible, one pump, two duct pieces and two elbows and nothing else of the route (the pieces the
move left at the old places are gone). The pump stands at (1000,0) with its connection points at
(700,0) and (1300,0); one piece runs from (1300,0) to (3000,0) and the other from (-3000,0) to
(700,0), each end within 0.1 of the pump's or an elbow's point, each S304 its rounded length
between its length points; the elbows stand where they stood. lump_move.png (framed on the moved
set) and lump_move_before.png must show ink. One line per problem; exit 0 when there is none, 1
otherwise.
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
    print("lump_move: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "lump_move"
MEET = 0.1
PUMP_AT = (1000, 0)
PUMP_POINTS = [(700, 0), (1300, 0)]
ELBOWS_AT = [(-3000, 0), (3000, 0)]
PIECES = [((1300, 0), (3000, 0)), ((-3000, 0), (700, 0))]


def near(a, b, tolerance=MEET):
    return math.dist(a, b) <= tolerance


def visible_parts(doc, prefix):
    return [e for e in doc.modelspace().query("INSERT")
            if not e.dxf.get("invisible", 0) and
            route.element_name(doc, e.dxf.name).upper().startswith(prefix)]


def check_pump(doc, pumps, problems):
    if len(pumps) != 1:
        problems.append(f"{len(pumps)} visible pumps, expected 1")
        return
    at = (pumps[0].dxf.insert.x, pumps[0].dxf.insert.y)
    if not near(at, PUMP_AT, 1e-6):
        problems.append(f"the pump stands at {at}, not at {PUMP_AT}")
    points = route.world_points(doc, pumps[0], "_KX_CONNECT")
    if len(points) != 2 or not all(any(near(p, e, 1e-6) for p in points) for e in PUMP_POINTS):
        problems.append(f"the pump's points are {points}, expected {PUMP_POINTS}")


def check_elbows(doc, elbows, problems):
    at = sorted((e.dxf.insert.x, e.dxf.insert.y) for e in elbows)
    if len(at) != 2 or not all(near(a, e, 1e-6) for a, e in zip(at, ELBOWS_AT)):
        problems.append(f"the elbows stand at {at}, expected {ELBOWS_AT}")


def check_pieces(doc, pieces, others, problems):
    if len(pieces) != 2:
        problems.append(f"{len(pieces)} visible duct pieces, expected 2")
    ends_of = []
    for piece in pieces:
        ends = route.world_points(doc, piece, "_KX_CONNECT")
        ends_of.append(ends)
        lengths = route.world_points(doc, piece, "_KX_LENGTH")
        s304 = route.number(route.attributes(piece).get("S304"))
        if len(lengths) != 2 or s304 is None or abs(s304 - round(math.dist(*lengths))) > 1e-6:
            problems.append(f"piece {piece.dxf.handle}: S304 {s304}, length points {lengths}")
        for end in ends:
            if not any(near(end, p) for other in others
                       for p in route.world_points(doc, other, "_KX_CONNECT")):
                problems.append(f"piece {piece.dxf.handle}: its end {end} meets no part")
    for start, end in PIECES:
        if not any(len(e) == 2 and ((near(e[0], start) and near(e[1], end)) or
                                    (near(e[0], end) and near(e[1], start))) for e in ends_of):
            problems.append(f"no piece from {start} to {end}: {ends_of}")


def check(doc, problems):
    pumps = visible_parts(doc, "KK")
    pieces = visible_parts(doc, "RT")
    elbows = visible_parts(doc, "RB")
    check_pump(doc, pumps, problems)
    check_elbows(doc, elbows, problems)
    check_pieces(doc, pieces, pumps + elbows, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", f"{NAME}_before.png"], (255, 255, 255)))
