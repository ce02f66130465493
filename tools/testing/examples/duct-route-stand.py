#!/usr/bin/python3
"""Checks what examples/duct-route-stand.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: duct-route-stand.py OUT_DIR
The job draws, from the duct palette, a rectangular supply duct (W 400, H 300, FL 2700, double
line) along (0,0), (6000,0), (6000,4000) and ends it from the drag menu with "下向". In
duct-route-stand.dxf the drawing must audit clean and hold, at the route end (6000,4000), the
falling stand symbol and one vertical duct falling from the route's height (S401 2700, S304
beginning with "-"), both in the route's group with the route's pieces. The pictures must show
ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("duct-route-stand: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "duct-route-stand"
ROUTE_END = (6000.0, 4000.0)
FL = 2700
MEET = 0.5
# Block name prefixes: the straight pieces, the falling stand symbol, the vertical duct.
PIECE, FALLING_SYMBOL, VERTICAL_DUCT = "RTM-", "RBSLD", "RBS-"
LINK_HEAD = ["2", "角ダクト", "給気", "SA"]
PICTURES = ("palette.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def xdata(entity, app):
    try:
        return [str(value) for _, value in entity.get_xdata(app)]
    except Exception:
        return None


def element_name(doc, block_name):
    block = doc.blocks.get(block_name)
    if block is None:
        return block_name
    values = xdata(block.block_record, "KX_ELEMENT")
    return values[0] if values else block_name


def attributes(ref):
    items = {}
    for item in (xdata(ref, "KX_ATTR") or [])[1:]:
        fields = item.split("|")
        if len(fields) > 1:
            items[fields[0]] = fields[1]
    return items


def audit(path):
    try:
        doc, recovered = recover.readfile(str(path))
    except (IOError, ezdxf.DXFStructureError) as exc:
        return None, [f"cannot read: {exc}"]
    problems = [f"recover: {e.message}" for e in recovered.errors]
    problems += [f"recover fixed: {f.message}" for f in recovered.fixes]
    audited = doc.audit()
    problems += [f"audit: {e.message}" for e in audited.errors]
    problems += [f"audit fixed: {f.message}" for f in audited.fixes]
    return doc, problems


def parts_named(doc, prefix):
    return [ref for ref in doc.modelspace().query("INSERT")
            if element_name(doc, ref.dxf.name).startswith(prefix)
            or ref.dxf.name.startswith(prefix)]


def check_stand_end(doc, problems):
    symbols = parts_named(doc, FALLING_SYMBOL)
    ducts = parts_named(doc, VERTICAL_DUCT)
    pieces = parts_named(doc, PIECE)
    if len(symbols) != 1:
        problems.append(f"{len(symbols)} falling stand symbols ({FALLING_SYMBOL}), not 1")
    if len(ducts) != 1:
        problems.append(f"{len(ducts)} vertical ducts ({VERTICAL_DUCT}), not 1")
    if len(pieces) != 2:
        problems.append(f"{len(pieces)} straight pieces ({PIECE}), not 2")
    for ref in symbols + ducts:
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        if math.dist(at, ROUTE_END) > MEET:
            problems.append(f"{ref.dxf.name} at ({at[0]:g},{at[1]:g}), not at the route end "
                            f"({ROUTE_END[0]:g},{ROUTE_END[1]:g})")
    for ref in ducts:
        attrs = attributes(ref)
        if attrs.get("S401") != str(FL):
            problems.append(f"{ref.dxf.name}: S401 {attrs.get('S401')}, not {FL}")
        if not (attrs.get("S304") or "").startswith("-"):
            problems.append(f"{ref.dxf.name}: S304 {attrs.get('S304')}, not falling (\"-...\")")
        link = "|".join(xdata(ref, "KX_LINK") or []).split("|")
        if link[:len(LINK_HEAD)] != LINK_HEAD:
            problems.append(f"{ref.dxf.name}: KX_LINK {'|'.join(link)}, not "
                            f"{'|'.join(LINK_HEAD)}|...")
        para = xdata(ref, "KX_DUCTPARA") or []
        if not para or para[0] != "角立ﾀﾞｸﾄ":
            problems.append(f"{ref.dxf.name}: KX_DUCTPARA begins {para[:1]}, not 角立ﾀﾞｸﾄ")
    return symbols + ducts + pieces


def check_group(doc, parts, problems):
    handles = {ref.dxf.handle for ref in parts}
    holding = [(name, group) for name, group in doc.groups
               if handles & {e.dxf.handle for e in group}]
    if len(holding) != 1:
        problems.append(f"the route's parts are in {len(holding)} groups, not one")
        return
    name, group = holding[0]
    missing = handles - {e.dxf.handle for e in group}
    if missing:
        problems.append(f"group {name} lacks {sorted(missing)}")


def check_pictures(out, problems):
    for picture in PICTURES:
        path = out / picture
        if not path.exists():
            problems.append(f"{picture}: missing")
            continue
        _, _, rows = png_ink.read_png(path)
        if png_ink.ink_box_of(rows, WHITE) is None:
            problems.append(f"{picture}: blank")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2])
        return 2
    out = Path(argv[1])
    doc, problems = audit(out / f"{NAME}.dxf")
    if doc is not None:
        parts = check_stand_end(doc, problems)
        check_group(doc, parts, problems)
    check_pictures(out, problems)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
