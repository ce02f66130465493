#!/usr/bin/python3
"""Compares a drawing hostcad saved with the one it opened, as ezdxf (an independent reader) sees
both: every entity of a layout (paired by handle) must be there, in the same layout, with the same
layout name (group 410) and proxy graphics (groups 92/310), and with each of its points where it
was, moved by the given offset; the saved file must audit clean.

usage: compare_saved_entities.py BEFORE.dxf AFTER.dxf [DX,DY,DZ]
Exit code 0 when all match, 1 otherwise; one line per problem.
"""
import sys

try:
    import ezdxf
    from ezdxf.lldxf.tagger import ascii_tags_loader
    from ezdxf.math import Vec3
except ImportError:
    print("compare_saved_entities: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

# Vector attributes, not places: a move leaves them as they are.
DIRECTIONS = {"extrusion", "text_direction", "u_pixel", "v_pixel", "normal", "tangent"}


def raw_groups(path: str) -> dict:
    """Per entity record of ENTITIES and BLOCKS: its layout name (410) and its proxy graphics
    (the 310 chunks after 92, as hex), read as tags: ezdxf keeps no attribute for the first and
    this version reads the second of no entity."""
    found, handle, section, kind, previous, picture = {}, None, None, None, None, False
    with open(path, "rt", encoding="utf8", errors="replace") as stream:
        for tag in ascii_tags_loader(stream):
            if tag.code == 0:
                handle, kind, picture = None, tag.value, False
            elif tag.code == 2 and previous is not None and previous.value == "SECTION":
                section = tag.value
            elif tag.code == 5 and handle is None:
                handle = tag.value.upper()
                found[handle] = {"kind": kind, "layout": None, "picture": ""}
            elif handle is not None and section in ("ENTITIES", "BLOCKS"):
                if tag.code == 410:
                    found[handle]["layout"] = tag.value
                elif tag.code == 92 and not found[handle]["picture"]:
                    picture = True
                elif tag.code == 310 and picture:
                    found[handle]["picture"] += tag.value.upper()
                elif tag.code == 100:
                    picture = False
            previous = tag
    return found


def entities(doc) -> dict:
    found = {}
    for layout in doc.layouts:
        for entity in layout:
            found[entity.dxf.handle.upper()] = (layout.name, entity)
    return found


def points(entity) -> dict:
    out = {}
    for name, value in entity.dxf.all_existing_dxf_attribs().items():
        if isinstance(value, Vec3) and name not in DIRECTIONS:
            out[name] = value
    if entity.dxftype() == "LWPOLYLINE":
        for i, p in enumerate(entity.get_points("xy")):
            out[f"vertex {i}"] = Vec3(p)
    return out


def compare(before_path: str, after_path: str, offset: Vec3) -> list:
    before, after = ezdxf.readfile(before_path), ezdxf.readfile(after_path)
    wanted, got = entities(before), entities(after)
    problems = []
    for handle, (layout, entity) in wanted.items():
        name = f"{entity.dxftype()} {handle}"
        if handle not in got:
            problems.append(f"{name}: missing after the save")
            continue
        new_layout, new = got[handle]
        if new_layout != layout:
            problems.append(f"{name}: in layout {layout!r} became {new_layout!r}")
        old_points, new_points = points(entity), points(new)
        for key, p in old_points.items():
            q = new_points.get(key)
            if q is None:
                problems.append(f"{name}: {key} is gone")
            elif not q.isclose(p + offset, abs_tol=1e-6):
                problems.append(f"{name}: {key} {tuple(p)} is at {tuple(q)}, "
                                f"wanted {tuple(p + offset)}")
    old_raw, new_raw = raw_groups(before_path), raw_groups(after_path)
    for handle, old in old_raw.items():
        if handle not in wanted:
            continue  # records of tables and objects, and entities of no layout
        new = new_raw.get(handle, {"layout": None, "picture": ""})
        name = f"{old['kind']} {handle}"
        if new["layout"] != old["layout"]:
            problems.append(f"{name}: layout name {old['layout']!r} became {new['layout']!r}")
        if new["picture"] != old["picture"]:
            problems.append(f"{name}: proxy graphics of {len(old['picture']) // 2} bytes became "
                            f"{len(new['picture']) // 2} bytes")
    problems += [f"audit: {e.message}" for e in after.audit().errors]
    return problems


def main(args: list) -> int:
    offset = Vec3(*(float(v) for v in args[2].split(","))) if len(args) > 2 else Vec3()
    problems = compare(args[0], args[1], offset)
    for p in problems:
        print(p)
    print(f"compare_saved_entities: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
