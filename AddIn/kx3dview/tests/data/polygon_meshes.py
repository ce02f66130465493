"""Reads the polygon meshes of a DXF file with ezdxf and prints, per mesh in the file's order,
"mesh M N closedM closedN" and then its vertices row by row, one "x y z" line each (M rows of N
vertices, as ezdxf indexes the grid). Exits 2 when the file does not audit clean."""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("audit:", error.message)
        return 2
    for polyline in doc.modelspace().query("POLYLINE"):
        if polyline.get_mode() != "AcDbPolygonMesh":
            continue
        m_count, n_count = polyline.dxf.m_count, polyline.dxf.n_count
        print("mesh", m_count, n_count, int(polyline.is_m_closed), int(polyline.is_n_closed))
        for m in range(m_count):
            for n in range(n_count):
                x, y, z = polyline.get_mesh_vertex((m, n)).dxf.location
                print(repr(x), repr(y), repr(z))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
