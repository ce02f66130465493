"""Reads a DXF file with ezdxf and loads the body of every 3D solid in it, those inside block
definitions included, with ezdxf's own ACIS reader; prints "solids N" and, per block reference of
model space, "reference BLOCKNAME". Exits 1, naming the solid, when a body does not load; 2 when
the file does not audit clean."""
import sys

import ezdxf
from ezdxf.acis import api as acis


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("audit:", error.message)
        return 2
    count = 0
    for layout in [doc.modelspace(), *doc.blocks]:
        for solid in layout.query("3DSOLID"):
            try:
                bodies = acis.load(solid.acis_data)
            except Exception as error:  # the reader's own exceptions name the fault
                print(f"{solid.dxf.handle}: body does not load: {error}")
                return 1
            if not bodies:
                print(f"{solid.dxf.handle}: no body")
                return 1
            count += 1
    print("solids", count)
    for reference in doc.modelspace().query("INSERT"):
        print("reference", reference.dxf.name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
