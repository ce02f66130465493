#!/usr/bin/python3
"""Writes the drawings of the drawing set-up: the template Kxce.dxf (read as Kxce.dwt) and the
frame drawings A1.dxf and A3.dxf of the frame folder, once as test fixtures beside this script and
once as the sample data under data/ (System/Kxce.dxf, 図面枠/).

The template carries program layers (one with transparency, a description and a linetype of
its own, for the layer-state copy), the text style KX_MOJI, the linetype "DASH-DOTX2(01)" and
CELTSCALE 0.5. A frame drawing is the paper's border, a closed polyline on layer WAKU, and one
text naming the paper, drawn at 1:1 in millimetres.

Run: /usr/bin/python3 tarvo/app/tests/data/setup/make_setup_drawings.py
"""
import os
import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", "..", "..", ".."))

PAPERS = {"A1": (841.0, 594.0), "A3": (420.0, 297.0)}


def make_template(path):
    doc = ezdxf.new("R2018", setup=False)
    doc.header["$CELTSCALE"] = 0.5
    doc.header["$INSUNITS"] = 4
    doc.linetypes.add("DASH-DOTX2(01)", pattern=[25.4, 12.7, -6.35, 0.0, -6.35],
                      description="Dash dot (2x) ____ . ____ . ____")
    doc.styles.add("KX_MOJI", font="txt.shx")
    pipe = doc.layers.add("KX_配管", color=4)
    pipe.transparency = 0.4
    pipe.description = "配管の画層"
    doc.layers.add("KX_ダクト", color=3, linetype="DASH-DOTX2(01)")
    doc.layers.add("KX_注記", color=7)
    doc.saveas(path)


def make_frame(path, paper, size):
    doc = ezdxf.new("R2018", setup=False)
    doc.header["$INSUNITS"] = 4
    doc.layers.add("WAKU", color=7)
    msp = doc.modelspace()
    width, height = size
    msp.add_lwpolyline([(0, 0), (width, 0), (width, height), (0, height)], close=True,
                       dxfattribs={"layer": "WAKU"})
    msp.add_text(paper, height=5.0,
                 dxfattribs={"layer": "WAKU", "insert": (width - 30.0, 10.0)})
    doc.saveas(path)


def write_set(system_dir, frame_dir):
    os.makedirs(system_dir, exist_ok=True)
    os.makedirs(frame_dir, exist_ok=True)
    make_template(os.path.join(system_dir, "Kxce.dxf"))
    for paper, size in PAPERS.items():
        make_frame(os.path.join(frame_dir, paper + ".dxf"), paper, size)


if __name__ == "__main__":
    write_set(HERE, os.path.join(HERE, "図面枠"))
    write_set(os.path.join(ROOT, "data", "System"), os.path.join(ROOT, "data", "図面枠"))
