"""Reads a 3D document with ezdxf and, per 3D block reference of model space ("_KX_3D<handle>"
with its run's suffix), loads its block's solids with ezdxf's own ACIS reader and prints
"part HANDLE SOLIDS MINX MINY MINZ MAXX MAXY MAXZ": the number of solids and the extents of their
faceted bodies placed by the reference. Exits 1, naming the solid, when a body does not load."""
import sys

import ezdxf
from ezdxf.acis import api as acis

PREFIX = "_KX_3D"


def main(path):
    doc = ezdxf.readfile(path)
    for reference in doc.modelspace().query("INSERT"):
        name = reference.dxf.name
        if not name.startswith(PREFIX):
            continue
        handle = name[len(PREFIX):].rsplit("_", 1)[0]
        placement = reference.matrix44()
        points, solids = [], 0
        for solid in doc.blocks[name].query("3DSOLID"):
            try:
                bodies = acis.load(solid.acis_data)
            except Exception as error:  # the reader's own exceptions name the fault
                print(f"{solid.dxf.handle}: body does not load: {error}")
                return 1
            solids += 1
            for body in bodies:
                for mesh in acis.mesh_from_body(body):
                    points += [placement.transform(v) for v in mesh.vertices]
        if not points:
            print(f"part {handle} 0 0 0 0 0 0 0")
            continue
        low = [min(p[i] for p in points) for i in range(3)]
        high = [max(p[i] for p in points) for i in range(3)]
        print("part", handle, solids, *(f"{v:.3f}" for v in low + high))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
