#!/usr/bin/python3
"""Describes the stored flexible-duct fittings of a drawing, one fact a line, as an independent
reader sees them: for every block reference of model space, its handle, the handle of every
entity of its definition, how many strings its KX_DUCTPARA list holds, and each string with its
index.

  ref BLOCK HANDLE
  entity BLOCK HANDLE
  para BLOCK COUNT
  item BLOCK INDEX TEXT

Usage: describe_flex_fittings.py DRAWING. Exit 1 when the drawing cannot be read.
"""
import sys

try:
    import ezdxf  # noqa: F401  (the shared reading below needs it)
except ImportError:
    print("describe_flex_fittings: python3-ezdxf is not installed")
    sys.exit(1)

from dxf_reading import recovered


def main(path: str) -> int:
    doc = recovered(path, "describe_flex_fittings")
    if doc is None:
        return 1
    for insert in doc.modelspace().query("INSERT"):
        name = insert.dxf.name
        print(f"ref {name} {insert.dxf.handle}")
        for entity in doc.blocks.get(name):
            print(f"entity {name} {entity.dxf.handle}")
        strings = 0
        if insert.has_xdata("KX_DUCTPARA"):
            for tag in insert.get_xdata("KX_DUCTPARA"):
                if tag.code == 1000:
                    print(f"item {name} {strings} {tag.value}")
                    strings += 1
        print(f"para {name} {strings}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
