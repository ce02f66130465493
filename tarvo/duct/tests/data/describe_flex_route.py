#!/usr/bin/python3
"""Describes the parts of a drawn flexible-duct route, one fact a line, as an independent reader
(ezdxf) sees them:

  part HANDLE ELEMENT        every block reference of model space, by its KX_ELEMENT name
  name HANDLE FIELD          the part-name field of its KX_ATTR record (the second field of the
                             record's first string)
  attr HANDLE ID VALUE       every item of its KX_ATTR record after the first string
  link HANDLE TEXT           its KX_LINK strings joined by "|"
  group NAME COUNT HANDLE... groups of the drawing and their members
  unnamed NAME FLAG          the group's unnamed (anonymous) flag, 0 or 1

Usage: describe_flex_route.py DRAWING. Exit 1 when the drawing cannot be read.
"""
import sys

try:
    import ezdxf  # noqa: F401  (the shared reading below needs it)
except ImportError:
    print("describe_flex_route: python3-ezdxf is not installed")
    sys.exit(1)

from dxf_reading import element_name, recovered, xdata


def main(path: str) -> int:
    doc = recovered(path, "describe_flex_route")
    if doc is None:
        return 1
    for ref in doc.modelspace().query("INSERT"):
        handle = ref.dxf.handle
        print(f"part {handle} {element_name(doc, ref.dxf.name)}")
        record = xdata(ref, "KX_ATTR") or []
        if record:
            fields = record[0].split("|")
            if len(fields) > 1:
                print(f"name {handle} {fields[1]}")
        for item in record[1:]:
            fields = item.split("|")
            if len(fields) > 1:
                print(f"attr {handle} {fields[0]} {fields[1]}")
        link = xdata(ref, "KX_LINK")
        if link is not None:
            print(f"link {handle} {'|'.join(link)}")
    for name, group in doc.groups:
        members = [entity.dxf.handle for entity in group]
        print(f"group {name} {len(members)} {' '.join(members)}")
        print(f"unnamed {name} {group.dxf.get('unnamed', 0)}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
