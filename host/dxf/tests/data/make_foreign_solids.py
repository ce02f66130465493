"""Writes the drawings of a solid another program made, a box from (1000, 2000, 0) to
(1100, 2200, 300): foreign_solid_text.dxf (AC1018, the body in the text form of the entity's
1 and 3 groups) and foreign_solid_binary.dxf (AC1032, the body in binary form in the ACDSDATA
section). Run with the python that has ezdxf: python3 make_foreign_solids.py"""
import pathlib

import ezdxf
from ezdxf.acis import api as acis
from ezdxf.render import forms

HERE = pathlib.Path(__file__).resolve().parent


def box_body():
    box = forms.cube(center=False)  # (0, 0, 0) to (1, 1, 1)
    box.scale(100, 200, 300)
    box.translate(1000, 2000, 0)
    return acis.body_from_mesh(box)


def write(version, name):
    doc = ezdxf.new(version)
    solid = doc.modelspace().add_3dsolid()
    acis.export_dxf(solid, [box_body()])
    doc.saveas(HERE / name)


write("R2004", "foreign_solid_text.dxf")
write("R2018", "foreign_solid_binary.dxf")
