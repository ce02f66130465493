#!/usr/bin/python3
"""Checks what examples/duct-change.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-change.py OUT_DIR
The job draws the route of examples/duct-route.scr and gives it the use 排気 with KX_DUCT_CHANGE
on one pick. duct-change.dxf must audit clean; every straight piece, the elbow and the tee must
carry a KX_LINK record of eleven fields "2|角ダクト|排気|<code>||..." with the use code of the
排気 route, the same code on every part and not the supply code SA, and their double-line flag 1
kept; the pieces must stay rectangular (field 5 "1") at FL 2700. The pictures must show ink. One
line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("duct-change: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")
xdata, element_name, attributes, audit = (route.xdata, route.element_name, route.attributes,
                                          route.audit)

NAME = "duct-change"
KINDS = ("RTM-", "RBL", "RBT")
DIVISION, USE, OLD_CODE = "角ダクト", "排気", "SA"
FL = 2700
PICTURES = ("before.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def route_parts(doc):
    return [ref for ref in doc.modelspace().query("INSERT")
            if element_name(doc, ref.dxf.name).startswith(KINDS)]


def link_fields(ref):
    record = "".join(xdata(ref, "KX_LINK") or [])
    fields = record.split("|")
    return fields[:-1] if fields and fields[-1] == "" else fields


def check_parts(doc, problems):
    parts = route_parts(doc)
    names = [element_name(doc, ref.dxf.name) for ref in parts]
    for prefix, least in (("RTM-", 3), ("RBL", 1), ("RBT", 1)):
        count = sum(1 for name in names if name.startswith(prefix))
        if count < least:
            problems.append(f"{count} parts {prefix}..., not at least {least}")
    codes = set()
    for ref, name in zip(parts, names):
        fields = link_fields(ref)
        if len(fields) != 11:
            problems.append(f"{name}: KX_LINK has {len(fields)} fields, not 11")
            continue
        if fields[:3] != ["2", DIVISION, USE] or fields[4] != "":
            problems.append(f"{name}: KX_LINK begins {'|'.join(fields[:5])}, not "
                            f"2|{DIVISION}|{USE}|<code>|")
        codes.add(fields[3])
        if fields[10] != "1":
            problems.append(f"{name}: double-line flag {fields[10]!r}, not 1")
        if name.startswith("RTM-"):
            if fields[5] != "1":
                problems.append(f"{name}: shape field {fields[5]!r}, not 1 (rectangular)")
            if attributes(ref).get("S401") != str(FL):
                problems.append(f"{name}: S401 {attributes(ref).get('S401')}, not {FL}")
    if len(codes) != 1 or OLD_CODE in codes or "" in codes:
        problems.append(f"use codes {sorted(codes)}: not one code of {USE}")


def main(argv):
    return example_checks.run_check(argv, __doc__.strip().splitlines()[2], NAME, audit, check_parts,
                                    PICTURES, WHITE)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
