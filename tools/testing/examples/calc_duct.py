#!/usr/bin/python3
"""Checks what examples/calc_duct.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: calc_duct.py OUT_DIR
calc_duct.dxf must audit clean and hold the sized route: the fan-end piece and the run's part at
the tee 275, the branch and the run's far part 225 (S120), one reducer on the run between the
tee and the run's side outlet, the branch's side outlet given 350 m3/h (S100) in dialog 202, a
check text on "_KX_SIZECHECK" for each of the four sized pieces, and the branch's values placed at
(4300, 3000) on "_KX_作表枠": four lines on "_KX_作表文字" whose velocity is the branch's air volume
through its round section. calc_duct-undone.dxf, saved after the one UNDO that follows the end of
the run, must be the drawing as it started: every piece 100, no reducer, no check text, the
outlet at 250. The dialogs' pictures must be there. One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("calc_duct: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "calc_duct"
PICTURES = ("sizing", "airflow", "airflow-picked", "sized", "check")
CHECK_LAYER = "_KX_SIZECHECK"
FRAME_LAYER = "_KX_作表枠"
TEXT_LAYER = "_KX_作表文字"
PLACED_AT = (4300.0, 3000.0)
BRANCH_AIR_VOLUME = 250 + 350  # m3/h: its end outlet and its side outlet as set


def attributes(entity) -> dict:
    if not entity.has_xdata("KX_ATTR"):
        return {}
    items = [tag.value for tag in entity.get_xdata("KX_ATTR") if tag.code == 1000]
    return {item.split("|")[0]: item.split("|")[1] for item in items[1:] if "|" in item}


def part_name(doc, entity) -> str:
    record = doc.blocks.get(entity.dxf.name).block_record
    if not record.has_xdata("KX_ELEMENT"):
        return ""
    return record.get_xdata("KX_ELEMENT")[0].value


def parts(doc) -> list:
    """(name, insertion x, y, attributes) of the route's parts, in drawing order."""
    found = []
    for entity in doc.modelspace().query("INSERT"):
        name = part_name(doc, entity)
        if name:
            found.append((name, round(entity.dxf.insert.x), round(entity.dxf.insert.y),
                          attributes(entity)))
    return found


def sizes(found) -> dict:
    """S120 of the route pieces by insertion point."""
    return {(x, y): values.get("S120") for name, x, y, values in found if name.startswith("RT")}


def outlet_volume(found, at) -> str:
    return next((values.get("S100") for name, x, y, values in found
                 if name.startswith("KK") and (x, y) == at), None)


def sized_problems(doc) -> list:
    problems = []
    found = parts(doc)
    shown = sizes(found)
    expected = {(0, 0): "275", (4000, 150): "225", (4150, 0): "275"}
    for at, size in expected.items():
        if shown.get(at) != size:
            problems.append(f"the piece at {at} is {shown.get(at)!r}, expected {size!r}")
    far = [size for (x, y), size in shown.items() if y == 0 and 4150 < x < 9000]
    if far != ["225"]:
        problems.append(f"the run past its reducer is {far}, expected ['225']")
    reducers = [x for name, x, y, _ in found if name.startswith("RBHP") and y == 0]
    if len(reducers) != 1 or not 4150 < reducers[0] < 6500:
        problems.append(f"reducers at x {reducers}, expected one between the tee and x 6500")
    if outlet_volume(found, (4000, 2000)) != "350":
        problems.append("the branch's side outlet does not carry the 350 m3/h set in dialog 202")
    checks = sorted(t.dxf.text for t in doc.modelspace().query("TEXT")
                    if t.dxf.layer == CHECK_LAYER)
    if checks != ["225", "225", "275", "275"]:
        problems.append(f"check texts {checks}, expected one per sized piece")
    placed = [e for e in doc.modelspace().query("INSERT") if e.dxf.layer == FRAME_LAYER]
    if len(placed) != 1 or (round(placed[0].dxf.insert.x), round(placed[0].dxf.insert.y)) != \
            PLACED_AT:
        problems.append(f"{len(placed)} placed check values, expected one at {PLACED_AT}")
        return problems
    texts = list(doc.blocks.get(placed[0].dxf.name).query("TEXT"))
    lines = {t.dxf.text.split(" ")[0]: t.dxf.text for t in texts}
    if any(t.dxf.layer != TEXT_LAYER for t in texts):
        problems.append(f"a placed text is not on {TEXT_LAYER}")
    if lines.get("風量　　") != f"風量　　 {BRANCH_AIR_VOLUME} m3/h":
        problems.append(f"the placed air volume reads {lines.get('風量　　')!r}")
    velocity_line = lines.get("風速　　", "")
    parts_of_line = velocity_line.split(" ")
    section = math.pi * 0.225 ** 2 / 4
    expected_velocity = BRANCH_AIR_VOLUME / 3600 / section
    if len(parts_of_line) != 3 or parts_of_line[2] != "m/s" or \
            abs(float(parts_of_line[1]) - expected_velocity) > 1e-4:
        problems.append(f"the placed velocity reads {velocity_line!r}, expected "
                        f"{expected_velocity:.5f} m/s")
    for label, unit in (("単位圧損　　", "Pa/m"), ("圧損", "Pa")):
        if not lines.get(label, "").endswith(" " + unit):
            problems.append(f"no placed line {label!r} in {unit}")
    return problems


def undone_problems(doc) -> list:
    problems = []
    found = parts(doc)
    if set(sizes(found).values()) != {"100"} or len(sizes(found)) != 3:
        problems.append(f"after UNDO the pieces are {sizes(found)}, expected three of 100")
    if any(name.startswith("RBHP") for name, *_ in found):
        problems.append("after UNDO a reducer is left")
    if any(t.dxf.layer == CHECK_LAYER for t in doc.modelspace().query("TEXT")):
        problems.append("after UNDO a check text is left")
    if any(e.dxf.layer == FRAME_LAYER for e in doc.modelspace().query("INSERT")):
        problems.append("after UNDO the placed values are left")
    if outlet_volume(found, (4000, 2000)) != "250":
        problems.append("after UNDO the branch's side outlet does not carry 250 m3/h again")
    return problems


def read(path: Path, problems: list):
    try:
        doc = ezdxf.readfile(path)
    except (OSError, ezdxf.DXFError) as error:
        problems.append(f"{path.name} cannot be read: {error}")
        return None
    if doc.audit().has_errors:
        problems.append(f"{path.name} does not audit clean")
    return doc


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    sized = read(out / f"{NAME}.dxf", problems)
    if sized is not None:
        problems += sized_problems(sized)
    undone = read(out / f"{NAME}-undone.dxf", problems)
    if undone is not None:
        problems += undone_problems(undone)
    for picture in PICTURES:
        if not (out / f"{NAME}-{picture}.png").is_file():
            problems.append(f"{NAME}-{picture}.png is missing")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
