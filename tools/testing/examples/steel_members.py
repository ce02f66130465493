#!/usr/bin/python3
"""Checks what examples/steel_members.scr leaves in its output folder.

Usage: steel_members.py OUT_DIR
The drawing steel_members.dxf audits clean in ezdxf and holds, beside what the floor drawing
brought (one structural member, one frame member, one solid and the pedestal), the three
structural members the job drew (L50x50x6 from 1000,1000 to 14000,1000 and from 1000,5000 to
14000,5000 at 2500, and one standing at 7000,3000 from 0 to 3000), the grating and the bent round bar as two more 3DSOLIDs, and one
selectable anonymous group of the two horizontal members; the floor frame and the two pipes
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
# The members the job drew: start, end, type (1 vertical), all of the style L50x50x6.
MEMBERS = [((1000, 1000, 2500), (14000, 1000, 2500), 0),
           ((1000, 5000, 2500), (14000, 5000, 2500), 0),
           ((7000, 3000, 0), (7000, 3000, 3000), 1)]
TOLERANCE = 1e-6


def member_record(entity):
    """(start, end, type, style) from the member's AecDbMember subclass."""
    tags = {tag.code: tag.value for tag in entity.xtags.subclasses[-1]}
    return (tuple(tags.get(10, ())), tuple(tags.get(11, ())), tags.get(75), tags.get(2))


def close(a, b) -> bool:
    return len(a) == len(b) and all(abs(x - y) <= TOLERANCE for x, y in zip(a, b))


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
    drawn = [member_record(e) for e in doc.modelspace().query("AECSTRUCTURALMEMBER")]
    for start, end, kind in MEMBERS:
        if not any(close(r[0], start) and close(r[1], end) and r[2] == kind and
                   r[3] == "L50x50x6" for r in drawn):
            problems.append(f"no L50x50x6 member of type {kind} from {start} to {end}")
    groups = list(doc.groups)
    if len(groups) != 1:
        problems.append(f"{len(groups)} groups, expected the one the job made")
    else:
        name, group = groups[0]
        members = [member_record(e)[:2] if e.dxftype() == "AECSTRUCTURALMEMBER" else e.dxftype()
                   for e in group]
        wanted = [(start, end) for start, end, kind in MEMBERS if kind == 0]
        if len(members) != 2 or not all(any(isinstance(m, tuple) and close(m[0], s) and
                                             close(m[1], e) for m in members)
                                         for s, e in wanted):
            problems.append(f"the group holds {members}, expected the two horizontal members")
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
