#!/usr/bin/python3
"""Writes data/Drawings/tools_route.dxf, the drawing the editing-tools add-in's example jobs click,
type into and hover over, by letting the main plug-in draw it in hostcad as a user would.

On a new drawing (A3 at 1:50, the frame the set-up makes) the pipe palette draws a 給水 pipe at
2800 from (2000,2000) to (7000,2000), one straight piece, and the duct palette a rectangular
supply duct 400 x 300 at 2700 from (2000,6500) to (7000,6500), one straight piece with its size
and height notes. The frame is then remade with the sample project P1 as the default project.
Last, written in with ezdxf as the main plug-in's equipment placement leaves it: a pump block
KK-PUMP-01 at (9500,4000) with eight attributes, of which the 2nd, 5th and 7th (flow, power,
pressure) are flagged for display, and the _DOT block a dot-headed leader uses. Then four
電灯 wiring pieces, 1000 long each and not joined, along y = 3600 from x = 2000, 3500, 5000 and
6500, as the wiring tools leave a piece with a wire-count mark: the symbol's strokes in the piece's
block on the wire-size layer _KX_配線サイズ at the piece's middle, a text above them there, and
KX_WIREJOSU naming the symbol and its scale. Marked J3 with EM, J3 with LD, J2 with EM; the
fourth has no mark.

Usage: make_tools_route.py HOSTCAD BUILD_DIR [OUT.dxf]
  HOSTCAD    build/run/host/app/hostcad (./kx run builds it)
  BUILD_DIR  the tree whose modules are loaded (build/run)
  OUT.dxf    default data/Drawings/tools_route.dxf of this repository
"""
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_addin_probe_drawing as probe  # noqa: E402

PUMP_BLOCK = "KK-PUMP-01"
PUMP_AT = (9500.0, 4000.0)
# The program block's attributes: id|value|type|kind|order|display flag.
PUMP_ATTRIBUTES = [
    "8|ポンプ|1.0|",
    "S120|65|0|1|1|0|",
    "SFLW|500|0|1|2|1|",
    "SZAI|SGP|9|1|3|0|",
    "S501|P01|9|1|4|0|",
    "SPWR|3.7|0|1|5|1|",
    "STYP|1|9|0|6|0|",
    "SPRS|300|0|1|7|1|",
    "SNOTE|memo|0|2|8|0|",
]

WIRING_LAYER = "E-電灯"
WIRING_LINK = "3|\\配線\\電気\\電灯コンセント|0|"
MARK_LAYER = "_KX_配線サイズ"
# (start, symbol, text): None for a piece without a mark.
WIRING_PIECES = [((2000.0, 3600.0), "J3", "EM"), ((3500.0, 3600.0), "J3", "LD"),
                 ((5000.0, 3600.0), "J2", "EM"), ((6500.0, 3600.0), None, None)]
WIRING_LENGTH = 1000.0
# The symbols' strokes as System/配線条数/J2.dxf and J3.dxf draw them on their layer "1".
STROKE_RISE = 129.9038105676658
SYMBOL_STROKES = {"J2": [-125.0, -25.0], "J3": [-175.0, -75.0, 25.0]}


ROUTES = """\
@load Tarvo.arx
@new "Template/kx.dxf"
KX_VIEW_PIPE
@esc
KX_VIEW_PIPE
@esc
@ui "配管" 358 set "2800"
KX_MAKE_PIPE
2000,2000
@move 7000,2000
7000,2000
@esc
KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 430 select "低圧"
@ui "ﾀﾞｸﾄ" 435 select "GI"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 406 set "2700"
@ui "ﾀﾞｸﾄ" 431 select "下端"
@ui "ﾀﾞｸﾄ" 413 click
2000,6500
@move 7000,6500
7000,6500

"""


def add_pump(path: str) -> None:
    """The pump with its attributes, the _DOT block and the marked wiring, written into the
    drawing at path."""
    import ezdxf  # Debian's python3-ezdxf, as the example checks use

    doc = ezdxf.readfile(path)
    for app in ("KX_LINK", "KX_ATTR"):
        if app not in doc.appids:
            doc.appids.new(app)
    if PUMP_BLOCK not in doc.blocks:
        pump = doc.blocks.new(PUMP_BLOCK)
        pump.add_circle((0, 0), 300)
        pump.add_lwpolyline([(-400, -400), (400, -400), (400, -300), (-400, -300)], close=True)
        pump.add_line((300, 0), (600, 0))
        pump.add_line((0, 300), (0, 600))
    if "_DOT" not in doc.blocks:
        dot = doc.blocks.new("_DOT")
        dot.add_lwpolyline([(-0.25, 0, 0, 0, 1), (0.25, 0, 0, 0, 1)], format="xyseb", close=True,
                           dxfattribs={"const_width": 0.5})
    msp = doc.modelspace()
    if not any(e.dxftype() == "INSERT" and e.dxf.name == PUMP_BLOCK for e in msp):
        insert = msp.add_blockref(PUMP_BLOCK, PUMP_AT)
        insert.set_xdata("KX_LINK", [(1000, "1"), (1000, "0"), (1000, "0")])
        insert.set_xdata("KX_ATTR", [(1000, text) for text in PUMP_ATTRIBUTES])
    if not any(e.dxftype() == "INSERT" and e.has_xdata("KX_WIREJOSU") for e in msp):
        add_wiring(doc)
    scratch = Path(path).with_suffix(".tmp.dxf")
    doc.saveas(scratch)
    scratch.replace(path)


def add_wiring(doc) -> None:
    """The four wiring pieces along y = 3600, marked as the wiring tools mark them."""
    from ezdxf.enums import TextEntityAlignment
    from make_pickup_plan import CONNECT, LENGTH, attribute_records

    if WIRING_LAYER not in doc.layers:
        doc.layers.add(WIRING_LAYER, color=6)
    for app in ("KX_WIREJOSU", "KX_JOSU_INDEX", "KX_ELEMENT"):
        if app not in doc.appids:
            doc.appids.new(app)
    msp = doc.modelspace()
    for start, symbol, text in WIRING_PIECES:
        block = doc.blocks.new_anonymous_block("U")
        block.block_record.set_xdata("KX_ELEMENT", [(1000, "RT-WIRE")])
        block.add_line((0, 0), (WIRING_LENGTH, 0), dxfattribs={"layer": WIRING_LAYER})
        for p in ((0, 0), (WIRING_LENGTH, 0)):
            block.add_point(p, dxfattribs={"layer": CONNECT})
            block.add_point(p, dxfattribs={"layer": LENGTH})
        middle = WIRING_LENGTH / 2
        if symbol is not None:
            index = [(1000, "1"), (1000, "0"), (1000, "1"), (1000, "0"), (1000, "0"),
                     (1010, (middle, 0.0, 0.0))]
            for left in SYMBOL_STROKES[symbol]:
                stroke = block.add_line((middle + left, -STROKE_RISE),
                                        (middle + left + 150.0, STROKE_RISE),
                                        dxfattribs={"layer": MARK_LAYER})
                stroke.set_xdata("KX_JOSU_INDEX", index)
            note = block.add_text(text, height=150.0, dxfattribs={"layer": MARK_LAYER})
            note.set_placement((middle, STROKE_RISE + 80.0),
                               align=TextEntityAlignment.BOTTOM_CENTER)
            note.set_xdata("KX_JOSU_INDEX", index)
        piece = msp.add_blockref(block.name, start, dxfattribs={"layer": WIRING_LAYER})
        piece.set_xdata("KX_LINK", [(1000, WIRING_LINK), (1000, "link")])
        piece.set_xdata("KX_ATTR", attribute_records(
            "RT-WIRE", [("S401", "2750"), ("S304", str(round(WIRING_LENGTH)))]))
        if symbol is not None:
            piece.set_xdata("KX_WIREJOSU", [(1000, symbol), (1000, "1.0")])


def main(hostcad: str, build_dir: str, out: str) -> int:
    with tempfile.TemporaryDirectory(prefix="kx-tools-route-drawing-") as scratch:
        work = Path(scratch)
        routes = probe.run_hostcad(hostcad, build_dir, work, "routes", probe.PAPER_KEYS, ROUTES)
        if routes is None:
            return 1
        framed = probe.run_hostcad(hostcad, build_dir, work, "framed", probe.PROJECT_KEYS,
                                   probe.FRAME.format(drawing=routes))
        if framed is None:
            return 1
        shutil.copyfile(framed, out)
    add_pump(out)
    print(f"make_tools_route: wrote {out}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        sys.exit(2)
    target = sys.argv[3] if len(sys.argv) == 4 else str(ROOT / "data" / "Drawings" / "tools_route.dxf")
    sys.exit(main(sys.argv[1], sys.argv[2], target))
