#!/usr/bin/python3
"""Makes route_move_dimension.dxf: the duct run of route_move_run.dxf (drawn by route_move_run.scr)
with a rotated dimension under its first piece, measuring the piece's two connection points
(0,0) and (5600,0) with its line at y = -800. The dimension and the piece name each other in
KX_DIMENSION (the dimension the piece first), as the route dimensions of a drawing do.

Run from this folder: /usr/bin/python3 make_route_move_dimension.py
"""
import ezdxf

FIRST_PIECE = "26D"


def main():
    doc = ezdxf.readfile("route_move_run.dxf")
    if "KX_DIMENSION" not in doc.appids:
        doc.appids.add("KX_DIMENSION")
    msp = doc.modelspace()
    piece = doc.entitydb[FIRST_PIECE]
    dim = msp.add_linear_dim(base=(2800, -800), p1=(0, 0), p2=(5600, 0), angle=0)
    dim.render()
    handle = dim.dimension.dxf.handle
    dim.dimension.set_xdata("KX_DIMENSION", [(1000, FIRST_PIECE)])
    piece.set_xdata("KX_DIMENSION", [(1000, handle)])
    doc.saveas("route_move_dimension.dxf")


if __name__ == "__main__":
    main()
