#!/usr/bin/python3
"""Reads a plan drawing and its section drawing, saved after rack pieces drawn in the section
were built in the plan, with ezdxf, an independent reader, and checks their KX_PLANE links.

Usage: rack_section_plan_check.py PLAN SECTION
Prints "audit NAME ERRORS FIXES" for each drawing, then "link NAME HANDLE TARGET ok" or
"link NAME HANDLE TARGET missing" for every entity of either drawing whose KX_PLANE extended
data names a handle (its first string), looked up in the other drawing. Exit 0 when both
drawings could be read, 1 otherwise.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("rack_section_plan_check: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)


def plane_target(entity):
    try:
        tags = entity.get_xdata("KX_PLANE")
    except ezdxf.DXFValueError:
        return None
    for code, value in tags:
        if code == 1000:
            return value
    return None


def read(path):
    try:
        return ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"rack_section_plan_check: {path}: {e}")
        return None


def main(plan_path: str, section_path: str) -> int:
    docs = {"plan": read(plan_path), "section": read(section_path)}
    if any(doc is None for doc in docs.values()):
        return 1
    for name, doc in docs.items():
        auditor = doc.audit()
        print(f"audit {name} {len(auditor.errors)} {len(auditor.fixes)}")
    for name, other in (("plan", "section"), ("section", "plan")):
        for entity in docs[name].modelspace():
            target = plane_target(entity)
            if target is None:
                continue
            found = docs[other].entitydb.get(target) is not None
            print("link", name, entity.dxf.handle, target, "ok" if found else "missing")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(1)
    sys.exit(main(sys.argv[1], sys.argv[2]))
