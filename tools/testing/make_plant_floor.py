#!/usr/bin/python3
"""Writes data/Drawings/plant_floor.dxf and the drawing it refers to, data/Drawings/b.dxf: a plant
room whose equipment is linked to the sample facility database.

plant_floor.dxf (millimetres, R2010) holds the frame KX_WAKU with KX_FLOOR "1F|3000"; four pumps,
references of the block PUMP (a 1000 x 600 box) labelled by a text over each, at x = 2000, 4000, 6000
and 8000, each with KX_LINK "0|E|0|", KX_ATTR (S001 its name P-1 ... P-4, K101 12, K102 a,
K103 b), FM_SETUBI_NO its equipment number 1 to 4 and FM_KOUSEIHIN_NO "1|<number>1"; a tank T-1
(block TANK) linked by KX_LINK alone, with no KX_ATTR and no equipment number; a line along
the room's floor; and an external reference to b.dxf beside it, inserted at the room's corner.
b.dxf holds one line.

Usage: make_plant_floor.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

APPS = ("KX_LINK", "KX_ATTR", "KX_WAKU", "KX_FLOOR", "FM_SETUBI_NO", "FM_KOUSEIHIN_NO")
PUMPS = 4
TEXT = 1


def box_block(doc, name, width, height):
    block = doc.blocks.new(name)
    block.add_lwpolyline([(0, 0), (width, 0), (width, height), (0, height)], close=True)
    return block


def attribute_records(name):
    items = (("S001", name), ("K101", "12"), ("K102", "a"), ("K103", "b"))
    elements = [f"{len(items) + 1}|{name}|1|"]
    elements += [f"{key}|{value}|{TEXT}|0|99|1|" for key, value in items]
    return [(1000, element) for element in elements]


def label(msp, text, at):
    msp.add_text(text, height=150, dxfattribs={"layer": "EQUIP"}).set_placement(
        at, align=TextEntityAlignment.MIDDLE_CENTER)


def equipment(msp):
    for number in range(1, PUMPS + 1):
        x = 2000.0 * number
        name = f"P-{number}"
        pump = msp.add_blockref("PUMP", (x, 1000), dxfattribs={"layer": "EQUIP"})
        pump.set_xdata("KX_LINK", [(1000, "0|E|0|"), (1000, "link")])
        pump.set_xdata("KX_ATTR", attribute_records(name))
        pump.set_xdata("FM_SETUBI_NO", [(1000, str(number))])
        pump.set_xdata("FM_KOUSEIHIN_NO", [(1000, f"1|{number}1")])
        label(msp, name, (x + 500, 1300))
    tank = msp.add_blockref("TANK", (2000, 2500), dxfattribs={"layer": "EQUIP"})
    tank.set_xdata("KX_LINK", [(1000, "0|E|0|"), (1000, "link")])
    label(msp, "T-1", (2600, 2900))


def main(root: Path) -> int:
    folder = root / "data" / "Drawings"
    side = ezdxf.new("R2010")
    side.modelspace().add_line((0, 0), (1000, 0))
    side.saveas(folder / "b.dxf")

    doc = ezdxf.new("R2010")
    doc.layers.add("EQUIP", color=5)
    doc.layers.add("FLOOR", color=8)
    for app in APPS:
        doc.appids.add(app)
    box_block(doc, "PUMP", 1000, 600)
    box_block(doc, "TANK", 1200, 800)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    frame = msp.add_blockref("KX_WAKU", (0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "1F"), (1000, "3000")])
    equipment(msp)
    msp.add_line((0, 0), (10000, 0), dxfattribs={"layer": "FLOOR"})
    doc.add_xref_def("b.dxf", "b")
    msp.add_blockref("b", (0, 4000))
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.saveas(folder / "plant_floor.dxf")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
