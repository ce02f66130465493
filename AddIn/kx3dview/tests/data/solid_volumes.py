"""Reads a DXF file with ezdxf and loads the body of every 3D solid of model space with ezdxf's
own ACIS reader; prints "volume HANDLE V" per solid, V the volume of its faceted body. Exits 1,
naming the solid, when a body does not load as one; 2 when the file does not audit clean."""
import sys

import ezdxf
from ezdxf.acis import api as acis


def mesh_volume(mesh):
    total = 0.0
    for face in mesh.faces_as_vertices():
        a = face[0]
        for b, c in zip(face[1:-1], face[2:]):
            total += a.dot(b.cross(c))
    return total / 6.0


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("audit:", error.message)
        return 2
    for solid in doc.modelspace().query("3DSOLID"):
        try:
            bodies = acis.load(solid.acis_data)
        except Exception as error:  # the reader's own exceptions name the fault
            print(f"{solid.dxf.handle}: body does not load: {error}")
            return 1
        if len(bodies) != 1:
            print(f"{solid.dxf.handle}: {len(bodies)} bodies")
            return 1
        volume = sum(mesh_volume(m) for m in acis.mesh_from_body(bodies[0]))
        print(f"volume {solid.dxf.handle} {volume:.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
