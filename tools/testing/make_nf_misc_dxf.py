#!/usr/bin/python3
"""Writes data/Drawings/nf_misc.dxf, the sample drawing of the NF export's equipment,
penetration, instrument, hanger-piece, support, frame and embedded-hardware records.

The blocks come from the record tests' fixture files (AddIn/KXRVMNFFILE/tests/data/): the
equipment of kinds 11, 21 and 45 from nf_equipment_fixtures.txt, and one penetration,
instrument, hanger piece, steel hanger piece, support, frame, grating and embedded plate from
nf_misc_fixtures.txt. Each block is placed as the tests place it: a named block ("KK-n" for
equipment, "NF-n" for the others) holding its connection points on the connection layer and its
first polyline, referenced at the fixture's point and rotation, with KX_ATTR (the attributes in
fixture order), KX_LINK "0|KK|0|<view>|0|0|" and, where the fixture has steel lines, KX_STEEL.
The drawing frame KX_WAKU at the origin carries KX_PROJECT "PJ1|0|0" and KX_FLOOR "2F": the
sample project PJ1 on its floor 2F.

Usage: make_nf_misc_dxf.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf

CONNECT = "_KX_CONNECT"
HIDE = "_KX_HIDE"
APPS = ("KX_ATTR", "KX_LINK", "KX_STEEL", "KX_PROJECT", "KX_FLOOR")
FIXTURES = Path("AddIn") / "KXRVMNFFILE" / "tests" / "data"
EQUIPMENT = ("KIND11", "KIND21", "KIND45")
# Keys of a fixture section that place the block rather than name an attribute.
PLACING = {"class", "at", "rotation", "view", "casing", "connections", "polyline"}


def read_fixtures(path: Path) -> dict:
    """The sections of a fixture file by name, each a dict of its placing keys, its steel lines
    and its attributes in file order."""
    fixtures = {}
    current = None
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            current = fixtures.setdefault(line[1:line.index("]")],
                                          {"steel": [], "attributes": []})
            continue
        key, equals, value = line.partition("=")
        if current is None or not equals:
            continue
        if key == "steel":
            current["steel"].append(value)
        elif key in PLACING:
            current[key] = value
        else:
            current["attributes"].append((key, value))
    return fixtures


def numbers(text: str) -> tuple:
    return tuple(float(v) for v in text.split(","))


def points(text: str) -> list:
    return [numbers(p) for p in text.split(";") if p] if text else []


def attribute_record(name: str, attributes: list) -> list:
    """KX_ATTR as the part placement writes it: a head, then one row per attribute."""
    rows = [f"{len(attributes)}|{name}|1|"]
    rows += [f"{key}|{value}|1|0|99|1|" for key, value in attributes]
    return rows


def place(doc, name: str, fixture: dict) -> None:
    block = doc.blocks.new(name)
    for p in points(fixture.get("connections", "")):
        block.add_point(p, dxfattribs={"layer": CONNECT})
    outline = points(fixture.get("polyline", ""))
    if outline:
        block.add_lwpolyline([p[:2] for p in outline])
    at = numbers(fixture.get("at", "0,0,0"))
    reference = doc.modelspace().add_blockref(
        name, at, dxfattribs={"rotation": float(fixture.get("rotation", "0"))})
    reference.set_xdata("KX_ATTR", [(1000, row) for row in
                                    attribute_record("PART", fixture["attributes"])])
    reference.set_xdata("KX_LINK", [(1000, f"0|KK|0|{fixture.get('view', '1')}|0|0|")])
    if fixture["steel"]:
        reference.set_xdata("KX_STEEL", [(1000, text) for text in fixture["steel"]])


def frame(doc) -> None:
    doc.blocks.new("KX_WAKU")
    reference = doc.modelspace().add_blockref("KX_WAKU", (0, 0, 0))
    reference.set_xdata("KX_PROJECT", [(1000, "PJ1|0|0")])
    reference.set_xdata("KX_FLOOR", [(1000, "2F")])


def main(root: Path) -> int:
    equipment = read_fixtures(root / FIXTURES / "nf_equipment_fixtures.txt")
    misc = read_fixtures(root / FIXTURES / "nf_misc_fixtures.txt")
    doc = ezdxf.new("R2013")
    for layer in (CONNECT, HIDE):
        doc.layers.add(layer)
    for app in APPS:
        doc.appids.add(app)
    frame(doc)
    for n, name in enumerate(EQUIPMENT, start=1):
        place(doc, f"KK-{n}", equipment[name])
    for n, name in enumerate(misc, start=1):
        place(doc, f"NF-{n}", misc[name])
    out = root / "data" / "Drawings" / "nf_misc.dxf"
    doc.saveas(out)
    print(f"make_nf_misc_dxf: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
