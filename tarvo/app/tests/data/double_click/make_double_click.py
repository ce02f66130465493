#!/usr/bin/env python3
"""Writes the drawing the double-click tests open, and prints where each object is clicked.

double_click.dxf: program blocks in rows, each a circle of radius 10 around its insertion point
with connection points (POINT on _KX_CONNECT) at x -10 and +10, carrying KX_LINK and KX_ATTR:
- kind 0 equipment "KK_*": a box part (S501 P, SM01), a pipe part, a duct part whose SPP1 is "P"
  and SPP2 "D", a wiring part, a pipe part with SPPX "D", one with $PEM 1, one with the symbol
  attribute SSNM "PUMP" for the parametric editor
  (KX_LINK pattern number 03, link kind 0);
- kind 1 pipe pieces "RT_*" with $P02 empty, 2, 3, 4 and $PP2 1; kind 2 ducts with $BD1 1, $P0K
  and neither; kind 3 wiring, kind 4 cable rack (fields 4 and 5 "W300", "H100"), kind 6 (none);
- symbols for the Alt branches: "RBL_ELBOW" (kind 1, S501 P, its block with KX_PROG_PARTS "R2:"),
  "RBX_SLIDE" (kind 3, S501 E), "RBE_PAW" ($PAW 1, S501 E), "KK_NOTE" with a side-note text,
  "KK_ANNO" with a wire-size text on _KX_配線サイズ;
- a plain block without records; "_KX_3D<handle>" view blocks of the pipe piece, one on the layer
  DBLCLICK_FAIL; two dimensions with KX_DIMENSION, one naming a route piece and one an equipment.

Run from this folder: /usr/bin/python3 make_double_click.py
"""
import ezdxf

CONNECT = "_KX_CONNECT"
WIRE_SIZE_LAYER = "_KX_配線サイズ"


def attr_record(name, values):
    items = [f"{len(values)}|{name}|1.00|"]
    for n, (key, value) in enumerate(values.items(), 1):
        items.append(f"{key}|{value}|0|0|{n}|0|")
    return [(1000, item) for item in items]


def define(doc, name, extra=None):
    block = doc.blocks.new(name)
    block.add_circle((0, 0), 10)
    for x in (-10, 10):
        block.add_point((x, 0, 0), dxfattribs={"layer": CONNECT})
    if extra:
        extra(block)
    return block


def place(msp, name, at, link, values, layer="0"):
    ref = msp.add_blockref(name, at, dxfattribs={"layer": layer})
    ref.set_xdata("KX_LINK", [(1000, link)])
    ref.set_xdata("KX_ATTR", attr_record(name, values))
    return ref


def main():
    doc = ezdxf.new("R2013")
    for app in ("KX_LINK", "KX_ATTR", "KX_DIMENSION", "KX_PROG_PARTS"):
        doc.appids.add(app)
    for layer in (CONNECT, WIRE_SIZE_LAYER, "DBLCLICK_FAIL"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    where = {}

    def put(label, name, at, link, values, layer="0", extra=None):
        if name not in doc.blocks:
            define(doc, name, extra)
        ref = place(msp, name, at, link, values, layer)
        where[label] = (at, ref.dxf.handle)
        return ref

    # Row 1: equipment, kind 0.
    put("box", "KK_BOX", (60, 60), "0|box|2|01|0", {"S501": "P1", "SM01": "M"})
    put("pipe_part", "KK_PIPE", (150, 60), "0|pipe|2|01|0", {"S501": "P1"})
    put("duct_part", "KK_DUCT", (240, 60), "0|duct|2|01|0",
        {"S501": "A1", "SPP1": "P,25", "SPP2": "D,300"})
    put("wire_part", "KK_WIRE", (330, 60), "0|wire|2|01|0", {"S501": "E1"})
    put("sppx_part", "KK_SPPX", (420, 60), "0|sppx|2|01|0", {"S501": "P1", "SPPX": "D,200"})
    put("pem_part", "KK_PEM", (510, 60), "0|pem|2|01|0", {"S501": "P1", "$PEM": "1"})
    pump = put("pump", "KK_PUMP", (600, 60), "0|機器\\P_PUMP.pat|2|03|0|0", {"S501": "W1"})
    pump.add_attrib("SSNM", "PUMP", (600, 60))
    # Row 2: pipe pieces, kind 1.
    for n, (label, values) in enumerate([("pipe", {}), ("kpipe", {"$P02": "2"}),
                                         ("denro", {"$P02": "3"}), ("wpipe", {"$P02": "4"}),
                                         ("plant", {"$PP2": "1"})]):
        put(label, "RT_PIPE", (60 + 90 * n, 140), "1|pipe|2|01|0", {"S501": "P1", **values})
    # Row 3: ducts, wiring, racks and a kind without a command.
    put("busduct", "RT_DUCT", (60, 220), "2|duct|2|01|0", {"S501": "A1", "$BD1": "1"})
    put("katou", "RT_DUCT", (150, 220), "2|duct|2|01|0", {"S501": "A1", "$P0K": "1"})
    put("duct", "RT_DUCT", (240, 220), "2|duct|2|01|0", {"S501": "A1"})
    put("wiring", "RT_WIRE", (330, 220), "3|wire|2|01|0", {"S501": "E1"})
    put("crack", "RT_RACK", (420, 220), "4|rack|2|01|W300|H100", {"S501": "E1"})
    put("other", "RT_OTHER", (510, 220), "6|other|2|01|0", {"S501": "P1"})

    # Row 4: symbols and notes for the Alt branches.
    def elbow_sizes(block):
        block.block_record.set_xdata("KX_PROG_PARTS", [(1000, "R1:20"), (1000, "R2:25.50")])

    put("elbow", "RBL_ELBOW", (60, 300), "1|elbow|2|01|0", {"S501": "P1"}, extra=elbow_sizes)
    put("slide", "RBX_SLIDE", (150, 300), "3|slide|2|01|0", {"S501": "E1"})
    put("paw", "RBE_PAW", (240, 300), "3|paw|2|01|0", {"S501": "E1", "$PAW": "1"})
    put("note", "KK_NOTE", (330, 300), "0|note|2|01|0", {"S501": "W1"},
        extra=lambda b: b.add_text("NOTE", height=5, dxfattribs={"insert": (-8, -4)}))
    put("anno", "KK_ANNO", (420, 300), "0|anno|2|01|0", {"S501": "W1"},
        extra=lambda b: b.add_text("25A", height=5,
                                   dxfattribs={"insert": (-8, -4), "layer": WIRE_SIZE_LAYER}))
    put("plain_kiki", "KK_PLAIN", (510, 300), "0|plain|2|01|0", {"S501": "W1"})

    # Row 5: a block without records, 3D view blocks and dimensions.
    doc.blocks.new("PLAIN").add_circle((0, 0), 10)
    msp.add_blockref("PLAIN", (60, 380))
    where["plain"] = ((60, 380), msp[-1].dxf.handle)
    plan = where["pipe"][1]
    for label, x, layer in (("view3d", 150, "0"), ("view3d_fail", 240, "DBLCLICK_FAIL")):
        name = f"_KX_3D{plan}" if label == "view3d" else f"_KX_3D{where['kpipe'][1]}"
        doc.blocks.new(name).add_circle((0, 0), 10)
        ref = msp.add_blockref(name, (x, 380), dxfattribs={"layer": layer})
        where[label] = ((x, 380), ref.dxf.handle)
    for label, x, target in (("dim_route", 330, "pipe"), ("dim_other", 450, "pump")):
        dim = msp.add_linear_dim(base=(x, 400), p1=(x, 380), p2=(x + 80, 380))
        dim.render()
        dim.dimension.set_xdata("KX_DIMENSION", [(1000, where[target][1])])
        where[label] = ((x + 40, 400), dim.dimension.dxf.handle)

    doc.saveas("double_click.dxf")
    for label, ((x, y), handle) in where.items():
        print(label, x, y, handle)


if __name__ == "__main__":
    main()
