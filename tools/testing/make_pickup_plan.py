#!/usr/bin/python3
"""Writes pickup_plan.dxf, the plan examples/pickup.scr picks up with KX_OUTPUTPICKUP.

The frame KX_WAKU (scale 1:100, A1) carries the floor record KX_FLOOR "1F", "3000". Every part is
a reference to an anonymous block (KX_ELEMENT names the part) with KX_LINK (route kind first) and
KX_ATTR (a header "count|part name|1", then "id|value|type|0|99|1" per attribute); route pieces
have a connection point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end. All pipes lie
at S401 2500, construction class SC01 "01" (給水), kind S040 "SGP".

  pipe 100   (0,0)-(4000,0)-(4000,3000): two pieces with free ends; a riser RBS-01 (S401 2500,
             S304 +1500) stands on its far end, a valve RBV-100 (SMFG 1, SSP1 100x100x150) on its
             bend, left out while 配管弁類出力フラグ is 0
  pipe 50    (0,6000)-(3000,6000)-(5700,6000): ends on the circle (radius 300) of the round pit
             KK-MASU (SBNM 雨水桝) at (6000,6000); a pipe leaves the pit's centre to (6000,9000); a
             riser RBS-02 in a pipe shaft (SC03 PS, S401 2500, S304 -2500) stands on (0,6000)
  loop       a closed square of four 50 pipes, (9000,0)-(11000,2000), no free end
  duct       RT-DUCT 500 x 300 (S016 KAKU) (9000,6000)-(13000,6000)
Two layouts S1 and S2 each hold one model viewport on an A1 sheet (layouts).

Run: /usr/bin/python3 tools/testing/make_pickup_plan.py data/Drawings/pickup_plan.dxf
"""
import sys

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"
HIDE = "_KX_HIDE"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_WAKU", "KX_FLOOR")
LAYERS = {"PIPE": 4, "DUCT": 3, "EQUIP": 2}
TEXT = 1
PIPE = (("SC01", "01"), ("S040", "SGP"), ("S401", "2500"), ("SNAM", "配管"))


def attribute_records(name, attributes):
    elements = [f"{len(attributes) + 1}|{name}|1|"]
    for key, value in attributes:
        elements.append(f"{key}|{value}|{TEXT}|0|99|1|")
    return [(1000, element) for element in elements]


def reference(doc, msp, block, name, at, kind, layer, attributes):
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, f"{kind}|{layer[0]}|0|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", attribute_records(name, attributes))
    return ref


def piece(doc, msp, name, a, b, kind, layer, attributes):
    """A route piece from a to b: its line, connection and length points at both ends."""
    block = doc.blocks.new_anonymous_block("U")
    far = (b[0] - a[0], b[1] - a[1])
    block.add_line((0, 0), far, dxfattribs={"layer": layer})
    for p in ((0, 0), far):
        block.add_point(p, dxfattribs={"layer": CONNECT})
        block.add_point(p, dxfattribs={"layer": LENGTH})
    length = round(((far[0] ** 2) + (far[1] ** 2)) ** 0.5)
    return reference(doc, msp, block, name, a, kind, layer, [*attributes, ("S304", str(length))])


def symbol(doc, msp, name, at, kind, layer, attributes, half=80):
    block = doc.blocks.new_anonymous_block("U")
    block.add_lwpolyline([(-half, -half), (half, -half), (half, half), (-half, half)], close=True,
                         dxfattribs={"layer": layer})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    return reference(doc, msp, block, name, at, kind, layer, attributes)


def pit(doc, msp, at, radius):
    block = doc.blocks.new_anonymous_block("U")
    block.add_circle((0, 0), radius, dxfattribs={"layer": HIDE})
    block.add_circle((0, 0), radius, dxfattribs={"layer": "EQUIP"})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    return reference(doc, msp, block, "KK-MASU", at, 0, "EQUIP",
                     [("SBNM", "雨水桝"), ("S401", "0")])


def pipes(doc, msp):
    large = [*PIPE, ("S120", "100")]
    piece(doc, msp, "RT-PIPE", (0, 0), (4000, 0), 1, "PIPE", large)
    piece(doc, msp, "RT-PIPE", (4000, 0), (4000, 3000), 1, "PIPE", large)
    symbol(doc, msp, "RBS-01", (4000, 3000), 1, "PIPE",
           [*large[:2], ("S120", "100"), ("S401", "2500"), ("S304", "+1500")])
    symbol(doc, msp, "RBV-100", (4000, 0), 1, "PIPE",
           [*large[:2], ("S401", "2500"), ("S304", "1"), ("SMFG", "1"),
            ("SSP1", "100x100x150")], half=60)

    small = [*PIPE, ("S120", "50")]
    piece(doc, msp, "RT-PIPE", (0, 6000), (3000, 6000), 1, "PIPE", small)
    piece(doc, msp, "RT-PIPE", (3000, 6000), (5700, 6000), 1, "PIPE", small)
    pit(doc, msp, (6000, 6000), 300)
    piece(doc, msp, "RT-PIPE", (6000, 6000), (6000, 9000), 1, "PIPE", small)
    symbol(doc, msp, "RBS-02", (0, 6000), 1, "PIPE",
           [*small[:2], ("S120", "50"), ("SC03", "PS"), ("S401", "2500"), ("S304", "-2500")])

    for a, b in (((9000, 0), (11000, 0)), ((11000, 0), (11000, 2000)),
                 ((11000, 2000), (9000, 2000)), ((9000, 2000), (9000, 0))):
        piece(doc, msp, "RT-PIPE", a, b, 1, "PIPE", small)


def ducts(doc, msp):
    piece(doc, msp, "RT-DUCT", (9000, 6000), (13000, 6000), 2, "DUCT",
          [("SC01", "01"), ("STYP", "1"), ("S016", "KAKU"), ("S121", "500"), ("S122", "300"),
           ("S401", "2800")])


def layouts(doc):
    """S1 and S2: an A1 sheet each with one model viewport (800 x 560 mm) that the routes fill:
    S1 the whole plan at 1/20, S2 its right part at 1/15, cutting the routes
    that run on past its edges."""
    for name, centre, scale in (("S1", (6500, 4500), 20), ("S2", (9200, 3500), 15)):
        layout = doc.layouts.new(name)
        layout.page_setup(size=(841, 594), margins=(0, 0, 0, 0), units="mm")
        layout.add_viewport(center=(420.5, 297), size=(800, 560), view_center_point=centre,
                            view_height=560 * scale)


def main(path):
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH, HIDE):
        doc.layers.add(name)
    for name, color in LAYERS.items():
        doc.layers.add(name, color=color)
    for app in APPS:
        doc.appids.add(app)
    msp = doc.modelspace()
    doc.blocks.new("KX_WAKU")
    frame = msp.add_blockref("KX_WAKU", (0, 0))
    frame.set_xdata("KX_WAKU", [(1000, "100"), (1000, "A1")])
    frame.set_xdata("KX_FLOOR", [(1000, "1F"), (1000, "3000")])
    pipes(doc, msp)
    ducts(doc, msp)
    layouts(doc)
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.rootdict.add_xrecord("DWGPROPS")
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.saveas(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    main(sys.argv[1])
