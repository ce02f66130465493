#!/usr/bin/python3
"""Checks what examples/rack-section.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: rack-section.py OUT_DIR
The job draws a main-beam rack 300 x 100 at FL 2500 from (0,0) to (5000,0) in the plan
(rack-section.dxf), makes its linked section (rack-section_section.dxf, direction A) and draws
in the section from the piece's free end (5000,2550) up to (5000,4050). Both drawings must audit
clean. The section's level ladder must reach FL+4000 in steps of its spacing 1000, every level
text of one size. The section must hold the piece's section copy, a bend and the rising piece, whose axis
runs upright at x 5000. The plan must gain a riser ("RBS") at (5000,0) with S401 2500 (the
piece's level) and S304 1500 (up to 4050 less half the height 100, less 2500), and every plan
part the section names must name that section part back through KX_PLANE (the plan piece and
the riser among them); the plan's rack parts share one route group. Where the section's bend
starts (its level connection point, x 4400) the plan piece ends: one plan piece from (0,0) to
that x, its S304 that length, and the bend's plan symbol ("RBSL") between it and the riser, its
connection points meeting the piece's end and the riser within 0.1. No block the drag made is
left unreferenced in either drawing. Both pictures must show ink. One line per problem; exit 0
when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("rack-section: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "rack-section"
CONNECT = "_KX_CONNECT"
RISER_AT = (5000.0, 0.0)
MEET = 0.1
RISER_LEVEL, RISER_RISE = 2500.0, 1500.0
RISE_X, RISE_TOP = 5000.0, 4050.0
PICTURES = (f"{NAME}.png", f"{NAME}_section.png")
LADDER_TEXTS = "_KX_SECTION_MTEXT"
LADDER_STEP = 1000  # the spacing the job gives the section


def rack_parts(doc):
    """The model-space references with a rack KX_LINK record (kind 4), by handle, with names."""
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        link = route.xdata(ref, "KX_LINK") or []
        if link and link[0].split("|")[0] == "4":
            parts[ref.dxf.handle] = (route.element_name(doc, ref.dxf.name), ref)
    return parts


def first_plane(ref):
    values = route.xdata(ref, "KX_PLANE") or []
    return values[0] if values else None


def check_section(section, problems):
    parts = rack_parts(section)
    names = sorted(name for name, _ in parts.values())
    if not any(name.startswith("RBL") for name in names):
        problems.append(f"section: no bend among {names}")
    rising = []
    for _, (name, ref) in parts.items():
        if not name.startswith("RT"):
            continue
        ends = route.world_points(section, ref, CONNECT)
        if len(ends) == 2 and all(abs(p[0] - RISE_X) < 0.1 for p in ends):
            rising.append(ends)
    if len(rising) != 1:
        problems.append(f"section: {len(rising)} upright pieces at x {RISE_X}, not one")
    elif abs(max(p[1] for p in rising[0]) - RISE_TOP) > 0.1:
        problems.append(f"section: the rising piece ends at {max(p[1] for p in rising[0])}, "
                        f"not {RISE_TOP}")
    check_ladder(section, problems)
    return parts


def check_ladder(section, problems):
    """The level ladder reaches the rise's top in steps of the section's interval, every level
    text of one size."""
    texts = {}
    for text in section.modelspace().query("TEXT"):
        if text.dxf.layer.upper() == LADDER_TEXTS:
            texts[round(text.dxf.align_point[1])] = (text.dxf.text, text.dxf.height)
    wanted = [level for level in range(LADDER_STEP, int(RISE_TOP) + 1, LADDER_STEP)]
    missing = [level for level in wanted if level not in texts]
    if missing:
        problems.append(f"section: no level texts at {missing} (has {sorted(texts)})")
    odd = sorted(level for level in texts if level % LADDER_STEP != 0)
    if odd:
        problems.append(f"section: level texts off the {LADDER_STEP} step at {odd}")
    heights = {round(height, 6) for _, height in texts.values()}
    if len(heights) > 1:
        problems.append(f"section: level texts of several sizes {sorted(heights)}")


def bend_start_x(section, section_parts):
    """The x of the section bend's lower connection point, where the bend leaves the level run."""
    for name, ref in section_parts.values():
        if name.startswith("RBL"):
            points = route.world_points(section, ref, "_KX_CONNECT")
            if points:
                return min(points, key=lambda p: p[1])[0]
    return None


def check_plan_cut(plan, parts, cut_x, problems):
    pieces = [(h, ref) for h, (name, ref) in parts.items() if name.startswith("RT")]
    symbols = [(h, ref) for h, (name, ref) in parts.items() if name.startswith("RBSL")]
    if len(pieces) != 1:
        problems.append(f"plan: {len(pieces)} pieces, not one")
    if len(symbols) != 1:
        problems.append(f"plan: {len(symbols)} bend symbols (RBSL), not one")
    if len(pieces) != 1 or len(symbols) != 1:
        return
    ends = sorted(route.world_points(plan, pieces[0][1], "_KX_CONNECT"))
    want = [(0.0, 0.0), (cut_x, 0.0)]
    if len(ends) != 2 or any(math.dist(e, w) > MEET for e, w in zip(ends, want)):
        problems.append(f"plan: the piece runs {ends}, not from (0,0) to the bend's start "
                        f"({cut_x:g},0)")
    if not route.same_value(route.attributes(pieces[0][1]).get("S304"), cut_x):
        problems.append(f"plan: piece S304 {route.attributes(pieces[0][1]).get('S304')}, "
                        f"not {cut_x:g}")
    ports = route.world_points(plan, symbols[0][1], "_KX_CONNECT")
    for target in ((cut_x, 0.0), RISER_AT):
        if not any(math.dist(p, target) <= MEET for p in ports):
            problems.append(f"plan: the bend symbol's connection points {ports} do not meet "
                            f"({target[0]:g},{target[1]:g})")


def check_plan(plan, section, section_parts, problems):
    parts = rack_parts(plan)
    cut_x = bend_start_x(section, section_parts)
    if cut_x is None:
        problems.append("section: no bend connection point to find where the plan piece ends")
    else:
        check_plan_cut(plan, parts, cut_x, problems)
    risers = [(h, ref) for h, (name, ref) in parts.items() if name.startswith("RBS-")]
    if len(risers) != 1:
        problems.append(f"plan: {len(risers)} risers, not one")
    else:
        handle, ref = risers[0]
        at = (ref.dxf.insert.x, ref.dxf.insert.y)
        if abs(at[0] - RISER_AT[0]) > 0.1 or abs(at[1] - RISER_AT[1]) > 0.1:
            problems.append(f"plan: the riser stands at {at}, not {RISER_AT}")
        items = route.attributes(ref)
        if not route.same_value(items.get("S401"), RISER_LEVEL):
            problems.append(f"plan: riser S401 {items.get('S401')}, not {RISER_LEVEL:g}")
        if not route.same_value(items.get("S304"), RISER_RISE):
            problems.append(f"plan: riser S304 {items.get('S304')}, not {RISER_RISE:g}")
        if first_plane(ref) not in section_parts:
            problems.append("plan: the riser's KX_PLANE names no section part")
    piece_linked = False
    for handle, (name, ref) in sorted(parts.items()):
        target = first_plane(ref)
        if target is None:
            continue
        if target not in section_parts:
            problems.append(f"plan: {name} ({handle}) names {target}, no section part")
        elif first_plane(section_parts[target][1]) != handle:
            problems.append(f"plan: {name} ({handle}) names {target}, which does not name it back")
        elif name.startswith("RT"):
            piece_linked = True
    if not piece_linked:
        problems.append("plan: no piece linked both ways with the section")
    route.check_group(plan, parts, problems)


def main(out_dir):
    out = Path(out_dir)
    problems = []
    docs = {}
    for suffix in ("", "_section"):
        drawing = out / f"{NAME}{suffix}.dxf"
        doc, audited = route.audit(drawing)
        problems += [f"{drawing.name}: {p}" for p in audited]
        docs[suffix] = doc
    if docs[""] is not None and docs["_section"] is not None:
        section_parts = check_section(docs["_section"], problems)
        check_plan(docs[""], docs["_section"], section_parts, problems)
        for doc in docs.values():
            route.check_blocks(doc, problems)
    for picture in PICTURES:
        png = out / picture
        if not png.is_file():
            problems.append(f"{picture}: not saved")
        elif route.png_ink.ink_share(png) < route.png_ink.NEAR_BLANK_SHARE:
            problems.append(f"{picture}: near-blank")
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
