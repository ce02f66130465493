#!/usr/bin/python3
"""Checks what examples/steel_members.scr leaves in its output folder.

Usage: steel_members.py OUT_DIR
The drawing steel_members.dxf audits clean in ezdxf and holds, beside what the floor drawing
brought (one structural member, one frame member, one solid and the pedestal), the three
structural members the job drew, the grating and the bent round bar as two more 3DSOLIDs, and one
selectable anonymous group of exactly two structural members; the floor frame and the two pipes
are gone. The palette's picture and the south-west view are not blank. One line per problem;
exit 0 when there is none, 1 otherwise.
"""
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"steel_members: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

EXPECTED = {"AECSTRUCTURALMEMBER": 1 + 3, "3DSOLID": 1 + 2, "AECFRAMEMEMBER": 1, "INSERT": 1}


def drawing_problems(out: Path) -> list:
    path = out / "steel_members.dxf"
    if not path.is_file():
        return ["steel_members.dxf: not written"]
    doc = ezdxf.readfile(path)
    problems = [f"steel_members.dxf: audit: {e.message}" for e in doc.audit().errors]
    kinds = Counter(e.dxftype() for e in doc.modelspace())
    for kind, count in EXPECTED.items():
        if kinds[kind] != count:
            problems.append(f"{kinds[kind]} {kind}, expected {count}")
    groups = list(doc.groups)
    if len(groups) != 1:
        problems.append(f"{len(groups)} groups, expected the one the job made")
    else:
        name, group = groups[0]
        members = [e.dxftype() for e in group]
        if members != ["AECSTRUCTURALMEMBER"] * 2:
            problems.append(f"the group holds {members}, expected two structural members")
        if not name.startswith("*") or group.dxf.unnamed != 1 or group.dxf.selectable != 1:
            problems.append(f"the group {name!r} is not a selectable anonymous group")
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for name, least in (("steel_members_palette.png", (300, 100)),
                        ("steel_members.png", (400, 300))):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        image = Image.open(path).convert("RGB")
        if image.width < least[0] or image.height < least[1]:
            problems.append(f"{name}: {image.size}, expected at least {least}")
        if all(min(pixel) > 235 for pixel in image.getdata()):
            problems.append(f"{name}: blank")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + picture_problems(out)
    for problem in problems:
        print(f"steel_members: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
