"""Reads a DXF file with ezdxf and prints its materials and the material and transparency of
each model-space entity that has one:
  "material NAME METHOD FACTOR RGB OPACITY" (RGB in hexadecimal),
  "entity HANDLE MATERIAL-NAME ALPHA" (ALPHA -1 when the entity has no transparency of its own).
Exits 2 when the file does not audit clean."""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("audit:", error.message)
        return 2
    by_handle = {}
    for material in doc.objects.query("MATERIAL"):
        by_handle[material.dxf.handle] = material.dxf.name
        print("material", material.dxf.name, material.dxf.diffuse_color_method,
              repr(material.dxf.diffuse_color_factor),
              format(material.dxf.diffuse_color_value & 0xFFFFFF, "06x"),
              repr(material.dxf.opacity))
    for entity in doc.modelspace():
        handle = entity.dxf.get("material_handle")
        if handle is None:
            continue
        raw = entity.dxf.get("transparency")
        alpha = raw & 0xFF if raw is not None and raw & 0x02000000 else -1
        print("entity", entity.dxf.handle, by_handle.get(handle, "?"), alpha)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
