#!/usr/bin/env python3
"""Writes arc_wiring_parts.dxf: two lights for the arc wiring, each a reference to an anonymous
block (KX_ELEMENT names the part) with a circle of radius 150 on E-照明 and its connection point
(_KX_CONNECT) at the centre; KX_LINK of kind 0 and KX_ATTR (S401 2700) on the reference.

  KK-L1  at (0,0), its block also holding two extended connection points (points on _KX_CONNECT
         with KX_EXTEND_CPOINT "1") at (0,150) and (0,-150), where evenly connected wires ended
  KK-L2  at (2000,0)

Prints the handles of the two references.

Run from this folder: /usr/bin/python3 make_arc_wiring_parts.py
"""
import ezdxf

CONNECT = "_KX_CONNECT"
APPS = ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_EXTEND_CPOINT")


def light(doc, name, at, extended):
    block = doc.blocks.new_anonymous_block("U")
    block.add_circle((0, 0), 150, dxfattribs={"layer": "E-照明"})
    block.add_point((0, 0), dxfattribs={"layer": CONNECT})
    for p in extended:
        point = block.add_point(p, dxfattribs={"layer": CONNECT})
        point.set_xdata("KX_EXTEND_CPOINT", [(1000, "1")])
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"layer": "E-照明"})
    ref.set_xdata("KX_LINK", [(1000, "0|電灯コンセント|電灯|照明|"), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, f"2|{name}|1|"), (1000, "S401|2700|1|0|99|1|"),
                              (1000, "S501|E11|1|0|99|1|")])
    return ref


def main():
    doc = ezdxf.new("R2010")
    doc.header["$DIMSCALE"] = 100
    doc.layers.add(CONNECT)
    doc.layers.add("E-照明", color=2)
    for app in APPS:
        doc.appids.add(app)
    first = light(doc, "KK-L1", (0, 0), [(0, 150), (0, -150)])
    second = light(doc, "KK-L2", (2000, 0), [])
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas("arc_wiring_parts.dxf")
    print(f"lights {first.dxf.handle} {second.dxf.handle}")


if __name__ == "__main__":
    main()
