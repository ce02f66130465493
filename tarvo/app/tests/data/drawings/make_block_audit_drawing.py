#!/usr/bin/env python3
"""Writes block_audit.dxf, the drawing the block and layer audit flow reads.

Program objects (KX_LINK and KX_ATTR data) on layer PIPE, each on an anonymous block whose
KX_ELEMENT record names the part:
  3A, 3C  two references at y=0 sharing one definition (part RT-P), members on code layer 1
          and on _KX_CONNECT
  43      a bend (RBL-E) at (3000,0,5) with scale factors (2,-3,1)
  4A      an IFC block IFC_WALL at (6000,0,7) whose part name is IFC_:_;_*_3D, scale (1,2,3)

Run from this folder: /usr/bin/python3 make_block_audit_drawing.py
"""
import ezdxf

CONNECT = "_KX_CONNECT"


def main():
    doc = ezdxf.new("R2013")
    for layer in (CONNECT, "1", "PIPE"):
        doc.layers.add(layer)
    for app in ("KX_LINK", "KX_ATTR", "KX_ELEMENT"):
        doc.appids.add(app)
    space = doc.modelspace()

    def block(name, part):
        b = doc.blocks.new(name) if name else doc.blocks.new_anonymous_block("U")
        b.add_line((0, 0), (1000, 0), dxfattribs={"layer": "1"})
        b.add_point((0, 0), dxfattribs={"layer": CONNECT})
        b.block_record.set_xdata("KX_ELEMENT", [(1000, part)])
        return b

    def ref(b, at, part, scale=(1, 1, 1)):
        r = space.add_blockref(b.name, at, dxfattribs={
            "layer": "PIPE", "xscale": scale[0], "yscale": scale[1], "zscale": scale[2]})
        r.set_xdata("KX_LINK", [(1000, "1|P|0|"), (1000, "link")])
        r.set_xdata("KX_ATTR", [(1000, f"1|{part}|1|"), (1000, "S401|2500|1|0|99|1|")])
        return r

    shared = block(None, "RT-P")
    ref(shared, (0, 0, 0), "RT-P")
    ref(shared, (1500, 0, 0), "RT-P")
    ref(block(None, "RBL-E"), (3000, 0, 5), "RBL-E", (2, -3, 1))
    ref(block("IFC_WALL", "IFC_:_;_*_3D"), (6000, 0, 7), "IFC_WALL", (1, 2, 3))
    # Drawings saved by this version carry its stamp; without it the set-up converts them.
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas("block_audit.dxf")


if __name__ == "__main__":
    main()
