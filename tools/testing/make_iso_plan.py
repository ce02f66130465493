#!/usr/bin/python3
"""Writes data/Drawings/iso_plan.dxf, the plan examples/iso_pipe.scr makes an isometric drawing
of, and the route parts' view drawings its symbols are drawn from (data/Parts/経路部品/配管部品:
ISOELB-01.dxf, ISOVLV-02.dxf, ISO45-01.dxf). The plan is the sample pipe_run.dxf's sheet with
one 給水 route at FL 2500 laid out as the main plug-in lays out its parts (each a reference to
its own block with connection marks, KX_ELEMENT, KX_LINK and KX_ATTR records, a route piece's
length in S304): a level run, an elbow, a run along y, a second elbow, a run along x ending at a
45-degree bend (view code 13), a vertical valve (view code 3) standing at 1500, a riser symbol
rising 1500, and a pump at the level run's start mounted at 500, 800 high. Every part carries its
name for the parts list (SNAM) and the pick-up code P510 (S502); the bend's class 3 (SSCL "P/3")
makes it a 45-degree fitting that gets a 45-degree sign.

Usage: make_iso_plan.py [CHECKOUT]   (the checkout defaults to the folder two above this file)
"""
import math
import sys
from pathlib import Path

import ezdxf

TOP = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent.parent
SHEET = TOP / "data" / "Drawings" / "pipe_run.dxf"
PLAN = TOP / "data" / "Drawings" / "iso_plan.dxf"
PARTS = TOP / "data" / "Parts" / "経路部品" / "配管部品"
CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
HEIGHT = "2500"
# The parts list reads each part's name (SNAM) and its pick-up code (S502): the sample pick-up
# file 拾い\P510.csv gives the unit of each name.
PICK_UP = "P510"
PART_NAMES = {"RT-P": "配管", "RBL-E": "エルボ", "RBL-45": "エルボ４５゜", "RBC-V": "仕切弁",
              "RBS-01": "立管", "KK-P": "ポンプ"}


def save(doc, path: Path) -> None:
    tmp = path.with_suffix(".tmp")
    doc.saveas(tmp)
    tmp.replace(path)


def view_drawing(name: str, lines, marks) -> None:
    """A part's view drawing: its lines on code layer 1, its connection marks."""
    doc = ezdxf.new("R2018")
    for layer in ("1", CONNECT):
        doc.layers.add(layer)
    msp = doc.modelspace()
    for a, b in lines:
        msp.add_line(a, b, dxfattribs={"layer": "1"})
    for p in marks:
        msp.add_point(p, dxfattribs={"layer": CONNECT})
    save(doc, PARTS / name)


class Plan:
    def __init__(self):
        self.doc = ezdxf.readfile(SHEET)
        msp = self.doc.modelspace()
        for e in list(msp.query("INSERT")):
            if e.has_xdata("KX_LINK"):
                msp.delete_entity(e)
        for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
            if app not in self.doc.appids:
                self.doc.appids.new(app)

    def part(self, name, at, rotation, lines, marks, link, attributes, lengths=()):
        # Placed parts are anonymous blocks that keep their part name in KX_ELEMENT.
        block = self.doc.blocks.new_anonymous_block(type_char="U")
        for a, b in lines:
            block.add_line(a, b, dxfattribs={"layer": "1"})
        for p in marks:
            block.add_point(p, dxfattribs={"layer": CONNECT})
        for p in lengths:
            block.add_point(p, dxfattribs={"layer": LENGTH})
        block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
        ref = self.doc.modelspace().add_blockref(block.name, at, dxfattribs={"rotation": rotation})
        ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
        attributes = list(attributes) + [("S502", PICK_UP), ("SNAM", PART_NAMES[name])]
        record = [(1000, f"{len(attributes)}|{name}|1|")]
        record += [(1000, f"{key}|{value}|1|0|99|1|") for key, value in attributes]
        ref.set_xdata("KX_ATTR", record)

    def piece(self, a, b):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        ends = [(0, 0), (length, 0)]
        self.part("RT-P", a, angle, [((0, 0), (length, 0))], ends, "1|P|0|",
                  [("S402", "0"), ("S401", HEIGHT), ("S120", "50"), ("S304", f"{length:.0f}")],
                  ends)


def main() -> int:
    PARTS.mkdir(parents=True, exist_ok=True)
    elbow_lines = [((-100, 0), (0, 0)), ((0, 0), (0, 100))]
    view_drawing("ISOELB-01.dxf", elbow_lines, [(-100, 0), (0, 100)])
    valve_lines = [((-100, -60), (100, 60)), ((-100, 60), (100, -60)), ((-100, -60), (-100, 60)),
                   ((100, -60), (100, 60)), ((0, 0), (0, 150)), ((-60, 150), (60, 150))]
    view_drawing("ISOVLV-02.dxf", valve_lines, [(-100, 0), (100, 0)])
    view_drawing("ISO45-01.dxf", [((-100, 0), (0, 0)), ((0, 0), (71, 71))],
                 [(-100, 0), (71, 71)])

    plan = Plan()
    # The pump's nozzle ends where the level run starts.
    pump_lines = [((-300, -200), (300, -200)), ((300, -200), (300, 200)),
                  ((300, 200), (-300, 200)), ((-300, 200), (-300, -200)), ((300, 0), (400, 0))]
    plan.part("KK-P", (-400, 0), 0, pump_lines, [(400, 0)], "0|P|0|",
              [("S401", "500"), ("SSH0", "800")])
    plan.piece((0, 0), (1900, 0))
    elbow = [("S401", HEIGHT), ("SSNM", "ISOELB")]
    plan.part("RBL-E", (2000, 0), 0, elbow_lines, [(-100, 0), (0, 100)], "1|P|0|0|0|01|0|1|",
              elbow)
    plan.piece((2000, 100), (2000, 2900))
    plan.part("RBL-E", (2000, 3000), 180, elbow_lines, [(-100, 0), (0, 100)],
              "1|P|0|0|0|01|0|1|", elbow)
    plan.piece((2100, 3000), (3900, 3000))
    plan.part("RBL-45", (4000, 3000), 0, [((-100, 0), (0, 0)), ((0, 0), (71, 0))],
              [(-100, 0), (71, 0)], "1|P|0|0|0|13|0|0|", [("S401", HEIGHT), ("SSNM", "ISO45"), ("SSCL", "P/3")])
    plan.part("RBC-V", (3000, 1500), 0, [((-100, -60), (100, 60)), ((-100, 60), (100, -60))],
              [(-100, 0), (100, 0)], "1|P|0|0|0|03|0|0|", [("S401", "1500"), ("SSNM", "ISOVLV")])
    plan.part("RBS-01", (4800, 1500), 0, [((-50, -50), (50, 50)), ((-50, 50), (50, -50))],
              [(0, 0)], "1|P|0|", [("S401", HEIGHT), ("S304", "1500"), ("S120", "50")])
    save(plan.doc, PLAN)
    return 0


if __name__ == "__main__":
    sys.exit(main())
