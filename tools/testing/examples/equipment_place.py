#!/usr/bin/python3
"""Checks what examples/equipment_place.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: equipment_place.py OUT_DIR
The job moves the pump PUMP-A-01 from (3000,3000) onto pipe piece A (0,0)-(6000,0) at (3000,0),
joins piece B (8000,-3000)-(8000,-800) to it, places a gate valve on A at (1000,0) and takes a
second one at (4500,0) back. equipment_place.dxf must audit clean and leave no unreferenced part
("KK", "RB") or anonymous block; model space holds one pump, one valve and four pipe pieces: A
cut by the valve and the pump into (0,0)-(950,0), (1050,0)-(2700,0) and (3300,0)-(6000,0)
(one piece again where the second valve was), and B. The valve stands at (1000,0) with the KX_LINK
of the piece it was placed on, its view "01" put in as field 5 (the piece's field 5 after it) and
its own line flag last, none at (4500,0); its two points meet the pieces. The valve is drawn on
the layer of its pipe use (給水: _KX_配管_給水, from the route layer table), which the part
palette leaves current: no duct layer, though the parts pane opens the duct palette too. The pump
stands at (3000,0) and none at (3000,3000); its block name record begins "KK", its KX_LINK "0|",
its KX_ATTR holds S401 1200; its connection points lie at (2700,0) and (3300,0), plus one marked
KX_APPEND_CPOINT at B's end (8000,-800). Every piece end but the route's three open ones meets a
point of another part within 0.1, each piece's S304 is its rounded length (between its length
points) and one route group holds the four pieces, the pump and the valve. palette-kiki.png (the
copy palette), picker.png (the route part picker), valve.png (the valve up close) and
equipment_place.png must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
    from ezdxf import recover
except ImportError:
    print("equipment_place: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "equipment_place"
MEET = 0.1
PIECES = [((0, 0), (950, 0)), ((1050, 0), (2700, 0)), ((3300, 0), (6000, 0)),
          ((8000, -3000), (8000, -800))]
OPEN_ENDS = [(0, 0), (6000, 0), (8000, -3000)]
PUMP_AT = (3000, 0)
PUMP_POINTS = [(2700, 0), (3300, 0)]
APPENDED_POINT = (8000, -800)
VALVE_AT = (1000, 0)
VALVE_POINTS = [(950, 0), (1050, 0)]
VALVE_VIEW = "01"
VALVE_LINE_FLAG = "1"
TAKEN_BACK_AT = (4500, 0)
PIPE_USE_LAYER = "_KX_配管_給水"


def near(a, b, tolerance=MEET) -> bool:
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= tolerance


def element_name(doc, insert) -> str:
    """The part's name record (KX_ELEMENT) of the block the insert shows, or ""."""
    record = doc.block_records.get(insert.dxf.name)
    if record is None or not record.has_xdata("KX_ELEMENT"):
        return ""
    values = [tag.value for tag in record.get_xdata("KX_ELEMENT") if tag.code == 1000]
    return values[0] if values else ""


def strings(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(tag.value) for tag in entity.get_xdata(app) if tag.code == 1000]


def attribute(entity, key: str):
    for row in strings(entity, "KX_ATTR")[1:]:
        fields = row.split("|")
        if fields[0] == key and len(fields) > 1:
            return fields[1]
    return None


def layer_points(doc, insert, layer: str) -> list:
    """The points of the insert's block on the layer, in drawing coordinates, with whether each
    carries the KX_APPEND_CPOINT mark."""
    matrix = insert.matrix44()
    found = []
    for entity in doc.blocks.get(insert.dxf.name):
        if entity.dxftype() == "POINT" and entity.dxf.layer.upper() == layer:
            p = matrix.transform(entity.dxf.location)
            found.append(((p.x, p.y), entity.has_xdata("KX_APPEND_CPOINT")))
    return found


def check_blocks(doc, problems: list) -> None:
    referenced = {e.dxf.name.upper() for block in doc.blocks for e in block
                  if e.dxftype() == "INSERT"}
    for block in doc.blocks:
        name = block.name.upper()
        if name.startswith(("KK", "RB", "*U")) and name not in referenced:
            problems.append(f"block {block.name} is left unreferenced")


def check_pump(doc, pump, problems: list) -> None:
    at = (pump.dxf.insert.x, pump.dxf.insert.y)
    if not near(at, PUMP_AT, 1e-6):
        problems.append(f"the pump stands at {at}, not at {PUMP_AT}")
    link = strings(pump, "KX_LINK")
    if not link or not link[0].startswith("0|"):
        problems.append(f"the pump's KX_LINK is {link}")
    height = attribute(pump, "S401")
    if height is None or abs(float(height) - 1200) > 1e-6:
        problems.append(f"the pump's S401 is {height}, not 1200")
    points = layer_points(doc, pump, "_KX_CONNECT")
    plain = [p for p, marked in points if not marked]
    marked = [p for p, is_marked in points if is_marked]
    for expected in PUMP_POINTS:
        if sum(near(p, expected, 1e-6) for p in plain) != 1:
            problems.append(f"the pump has no single connection point at {expected}: {plain}")
    if len(marked) != 1 or not near(marked[0], APPENDED_POINT, 1e-6):
        problems.append(f"the pump's added points are {marked}, expected one at {APPENDED_POINT}")
    if len(points) != len(PUMP_POINTS) + 1:
        problems.append(f"the pump has {len(points)} connection points, expected 3")


def check_valve(doc, valve, pieces, problems: list) -> None:
    at = (valve.dxf.insert.x, valve.dxf.insert.y)
    if not near(at, VALVE_AT, 1e-6):
        problems.append(f"the valve stands at {at}, not at {VALVE_AT}")
    points = [p for p, _ in layer_points(doc, valve, "_KX_CONNECT")]
    if len(points) != 2 or not all(any(near(p, e) for p in points) for e in VALVE_POINTS):
        problems.append(f"the valve's points are {points}, expected {VALVE_POINTS}")
    # The valve takes the link of the piece it was placed on: its view in field 5, the piece's
    # field 5 (the single-line linetype) after it, the piece's other fields, and the valve's own
    # line flag last (the palette places it double-line, so no route-symbol weight is chosen).
    placed_on = [piece for piece in pieces
                 if any(near(p, VALVE_POINTS[0]) for p, _ in layer_points(doc, piece, "_KX_CONNECT"))]
    link = strings(valve, "KX_LINK")
    if len(placed_on) != 1:
        problems.append(f"{len(placed_on)} pieces end at the valve's point {VALVE_POINTS[0]}")
    else:
        piece_link = strings(placed_on[0], "KX_LINK")
        piece_fields = piece_link[0].split("|") if piece_link else []
        if len(piece_fields) < 8:
            problems.append(f"the piece under the valve has the link {piece_link}")
        else:
            wanted = "|".join(piece_fields[:5] + [VALVE_VIEW, piece_fields[5]] +
                              piece_fields[6:-2] + [VALVE_LINE_FLAG, ""])
            if not link or link[0] != wanted:
                problems.append(f"the valve's KX_LINK is {link}, not {wanted}")
    check_valve_layer(doc, valve, problems)
    piece_ends = [p for piece in pieces for p, _ in layer_points(doc, piece, "_KX_CONNECT")]
    for p in points:
        if not any(near(p, e) for e in piece_ends):
            problems.append(f"the valve's point {p} meets no piece")


def check_valve_layer(doc, valve, problems: list) -> None:
    """The valve's drawn members (not its points) lie on its pipe use's layer, and that layer is
    the current one after the placement."""
    drawn = {e.dxf.layer for e in doc.blocks.get(valve.dxf.name) if e.dxftype() != "POINT"}
    if drawn != {PIPE_USE_LAYER}:
        problems.append(f"the valve is drawn on {sorted(drawn)}, not on {PIPE_USE_LAYER}")
    current = doc.header.get("$CLAYER", "0")
    if current != PIPE_USE_LAYER:
        problems.append(f"the current layer is {current}, not the valve's {PIPE_USE_LAYER}")


def check_pieces(doc, pieces, parts, problems: list) -> None:
    ends_of = {}
    for piece in pieces:
        ends = [p for p, _ in layer_points(doc, piece, "_KX_CONNECT")]
        ends_of[piece.dxf.handle] = ends
        if len(ends) != 2:
            problems.append(f"piece {piece.dxf.handle} has {len(ends)} connection points")
            continue
        length_points = [p for p, _ in layer_points(doc, piece, "_KX_LENGTH")] or ends
        length = math.dist(length_points[0], length_points[-1])
        s304 = attribute(piece, "S304")
        if s304 is None or abs(float(s304) - round(length)) > 1e-6:
            problems.append(f"piece {piece.dxf.handle}: S304 {s304}, its length {length:.3f}")
    for start, end in PIECES:
        if not any(len(e) == 2 and ((near(e[0], start) and near(e[1], end)) or
                                    (near(e[0], end) and near(e[1], start)))
                   for e in ends_of.values()):
            problems.append(f"no piece from {start} to {end}: {sorted(ends_of.values())}")
    for handle, ends in ends_of.items():
        for end in ends:
            if any(near(end, o) for o in OPEN_ENDS):
                continue
            met = any(other.dxf.handle != handle and
                      any(near(end, p) for p, _ in layer_points(doc, other, "_KX_CONNECT"))
                      for other in parts)
            if not met:
                problems.append(f"piece {handle}: its end {end} meets no other part")


def check_group(doc, parts, problems: list) -> None:
    wanted = {p.dxf.handle for p in parts}
    holding = [name for name, group in doc.groups
               if {e.dxf.handle for e in group} == wanted]
    if len(holding) != 1:
        listed = {name: sorted(e.dxf.handle for e in group) for name, group in doc.groups}
        problems.append(f"no one group holds the pump, the valve and the pieces {sorted(wanted)}: "
                        f"{listed}")


def check_drawing(path: Path, problems: list) -> None:
    try:
        doc, auditor = recover.readfile(str(path))
    except (OSError, ezdxf.DXFStructureError) as e:
        problems.append(f"{path}: not readable: {e}")
        return
    if auditor.has_errors or auditor.has_fixes:
        problems.append(f"{path}: audit errors {len(auditor.errors)}, fixes {len(auditor.fixes)}")
    check_blocks(doc, problems)
    parts = [e for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_LINK")]
    pumps = [e for e in parts if element_name(doc, e).upper().startswith("KK")]
    pieces = [e for e in parts if element_name(doc, e).upper().startswith("RT")]
    valves = [e for e in parts if element_name(doc, e).upper().startswith("RB")]
    if len(pumps) != 1 or len(valves) != 1 or len(pieces) != 4 or len(parts) != 6:
        problems.append(f"model space holds {len(pumps)} pumps, {len(valves)} valves, "
                        f"{len(pieces)} pieces and {len(parts)} parts, expected 1, 1, 4 and 6")
    for valve in valves:
        if near((valve.dxf.insert.x, valve.dxf.insert.y), TAKEN_BACK_AT, 1e-6):
            problems.append("the valve taken back with U is left at (4500,0)")
    for pump in pumps:
        if near((pump.dxf.insert.x, pump.dxf.insert.y), (3000, 3000), 1e-6):
            problems.append("a pump is left where the moved one stood (3000,3000)")
    if len(pumps) == 1:
        check_pump(doc, pumps[0], problems)
    if len(valves) == 1:
        check_valve(doc, valves[0], pieces, problems)
    check_pieces(doc, pieces, parts, problems)
    check_group(doc, parts, problems)


def main(out: Path) -> list:
    problems = []
    check_drawing(out / f"{NAME}.dxf", problems)
    problems += png_ink.picture_problems(out, ["palette-kiki.png", "picker.png", "valve.png", f"{NAME}.png"],
                                         (255, 255, 255))
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = [f"{NAME}: {p}" for p in main(Path(sys.argv[1]))]
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
