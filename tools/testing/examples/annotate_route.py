#!/usr/bin/python3
"""Checks what examples/annotate_route.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: annotate_route.py OUT_DIR
annotate_route.dxf must audit clean and hold no block definition named "AAAA..." (the drags'
preview blocks) and no object with KX_SSGET (the selection's temporary copies). In model space:
the sizes 80A, 125A and 150A on _KX_経路サイズ, height 200, rotation 0, centre-baseline at
(4000,50), (4000,650) and (4000,1250), pipe A's S120 written back as 80; one leader polyline on
_KX_引出線 from (2000,0) up to (2000,1800) and on along 0 degrees, with the stacked shelf lines;
FL+2500, FL+2600 and FL+2700 on _KX_高さ, 370 apart; black dots (circles of radii 50, 30 and 18)
where the leader crosses A, B and C. B's block: two halves of its line ending 150 either side of
local x 1000 and one 200-long stroke on _KX_経路記号 marked KX_LSYMBOL "3", field 3 of its
KX_LINK "%3". C's block: one single-line 150A on _KX_経路サイズ, centre-baseline, height 250,
above the route (the side of (5000,1400)); the other blocks hold no annotation text. The
pictures (the drawing, size-dialog.png, modify-dialog.png) must show ink. One line per problem;
exit 0 when there is none, 1 otherwise.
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
    print("annotate_route: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "annotate_route"
SIZE_LAYER = "_KX_経路サイズ"
HEIGHT_LAYER = "_KX_高さ"
LEADER_LAYER = "_KX_引出線"
SIGN_LAYER = "_KX_経路記号"
ANNOTATION_LAYERS = {SIZE_LAYER, HEIGHT_LAYER, "_KX_用途", "_KX_注記", "_KX_経路注記"}
SIZES = {"80A": (4000.0, 50.0), "125A": (4000.0, 650.0), "150A": (4000.0, 1250.0)}
HEIGHTS = ["FL+2500", "FL+2600", "FL+2700"]
RADII = [18.0, 30.0, 50.0]
CROSSINGS = [0.0, 600.0, 1200.0]
TOLERANCE = 1e-6
CENTER, BASELINE = 1, 0


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [tag.value for tag in entity.get_xdata(app) if tag.code == 1000]


def near(a, b, tolerance=TOLERANCE):
    return abs(a - b) <= tolerance


def check_model_space(doc, problems):
    msp = doc.modelspace()
    sizes = [t for t in msp.query("TEXT") if t.dxf.layer == SIZE_LAYER]
    found = sorted(t.dxf.text for t in sizes)
    if found != sorted(SIZES):
        problems.append(f"sizes on {SIZE_LAYER}: {found}, not {sorted(SIZES)}")
    for t in sizes:
        want = SIZES.get(t.dxf.text)
        at = t.dxf.get("align_point", t.dxf.insert)
        if want is None:
            continue
        if not (near(at.x, want[0]) and near(at.y, want[1])) or not near(t.dxf.height, 200.0) \
                or not near(t.dxf.get("rotation", 0.0), 0.0) \
                or t.dxf.get("halign", 0) != CENTER or t.dxf.get("valign", 0) != BASELINE:
            problems.append(f"{t.dxf.text}: at {tuple(at)}, height {t.dxf.height}, rotation "
                            f"{t.dxf.get('rotation', 0.0)}, not centre-baseline at {want}, 200, 0")
    pipes = sorted((ref for ref in msp.query("INSERT") if ref.has_xdata("KX_LINK")),
                   key=lambda ref: ref.dxf.insert.y)
    if len(pipes) != 3:
        problems.append(f"{len(pipes)} pipes, not 3")
        return pipes
    if route.attributes(pipes[0]).get("S120") != "80":
        problems.append(f"pipe A's S120 is {route.attributes(pipes[0]).get('S120')}, not 80")

    heights = sorted((t for t in msp.query("TEXT") if t.dxf.layer == HEIGHT_LAYER),
                     key=lambda t: t.dxf.text)
    if [t.dxf.text for t in heights] != HEIGHTS:
        problems.append(f"heights {[t.dxf.text for t in heights]}, not {HEIGHTS}")
    else:
        ys = [t.dxf.insert.y for t in heights]
        gaps = [round(abs(b - a), 6) for a, b in zip(ys, ys[1:])]
        if any(not near(g, 370.0) for g in gaps):
            problems.append(f"the heights stand {gaps} apart, not 370")
    leaders = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer == LEADER_LAYER]
    if len(leaders) != 1:
        problems.append(f"{len(leaders)} leader polylines on {LEADER_LAYER}, not 1")
    else:
        points = leaders[0].get_points("xy")
        if len(points) < 3 or not (near(points[0][0], 2000) and near(points[0][1], 0)) \
                or not (near(points[1][0], 2000) and near(points[1][1], 1800)) \
                or not near(points[2][1], 1800) or points[2][0] <= 2000:
            problems.append(f"the leader runs {points}, not (2000,0), (2000,1800) and on at 0 deg")
    shelves = [line for line in msp.query("LINE") if line.dxf.layer == LEADER_LAYER]
    if not shelves:
        problems.append("no stacked shelf lines on the leader layer")
    rings = sorted((round(c.dxf.center.y, 6), round(c.dxf.radius, 6))
                   for c in msp.query("CIRCLE") if c.dxf.layer == LEADER_LAYER)
    wanted = sorted((y, r) for y in CROSSINGS for r in RADII)
    if rings != wanted:
        problems.append(f"dots {rings}, not {wanted}")
    return pipes


def check_sign(doc, pipe, problems):
    block = doc.blocks[pipe.dxf.name]
    signs = [e for e in block if e.dxf.layer == SIGN_LAYER]
    if len(signs) != 1 or signs[0].dxftype() != "LINE" or strings(signs[0], "KX_LSYMBOL") != ["3"]:
        problems.append(f"B: signs {[(e.dxftype(), strings(e, 'KX_LSYMBOL')) for e in signs]}, "
                        f"not one stroke marked 3")
    else:
        a, b = signs[0].dxf.start, signs[0].dxf.end
        if not near(a.distance(b), 200.0):
            problems.append(f"B: the stroke is {a.distance(b)} long, not 200")
    halves = sorted((min(e.dxf.start.x, e.dxf.end.x), max(e.dxf.start.x, e.dxf.end.x))
                    for e in block.query("LINE") if e.dxf.layer not in (SIGN_LAYER,)
                    and near(e.dxf.start.y, e.dxf.end.y) and e.dxf.layer == "PIPE")
    ends = [h for h in halves if near(h[1], 850.0) or near(h[0], 1150.0)]
    if len(ends) != 2:
        problems.append(f"B: line halves {halves}, not two ending 150 either side of 1000")
    link = strings(pipe, "KX_LINK")
    fields = link[0].split("|") if link else []
    if len(fields) < 4 or fields[3] != "%3":
        problems.append(f"B: KX_LINK {link}, field 3 not '%3'")


def check_block_texts(doc, pipes, problems):
    for letter, pipe in zip("ABC", pipes):
        block = doc.blocks[pipe.dxf.name]
        texts = [t for t in block.query("TEXT MTEXT") if t.dxf.layer in ANNOTATION_LAYERS]
        if letter != "C":
            if texts:
                problems.append(f"{letter}'s block holds annotation texts "
                                f"{[t.dxf.text for t in texts]}")
            continue
        if len(texts) != 1 or texts[0].dxftype() != "TEXT" or texts[0].dxf.text != "150A" \
                or texts[0].dxf.layer != SIZE_LAYER:
            problems.append(f"C's block: {[(t.dxftype(), t.dxf.text) for t in texts]}, not one "
                            f"150A on {SIZE_LAYER}")
            continue
        text = texts[0]
        at = text.dxf.get("align_point", text.dxf.insert)
        world_y = at.y + pipe.dxf.insert.y
        if text.dxf.get("halign", 0) != CENTER or text.dxf.get("valign", 0) != BASELINE \
                or not near(text.dxf.height, 250.0) or world_y <= pipe.dxf.insert.y:
            problems.append(f"C's 150A: halign {text.dxf.get('halign', 0)}, valign "
                            f"{text.dxf.get('valign', 0)}, height {text.dxf.height}, at y "
                            f"{world_y}: not centre-baseline, 250, above the route")
        if not math.isclose(at.x, 5000.0, abs_tol=1e-6):
            problems.append(f"C's 150A stands at x {at.x}, not 5000")


def check(doc, problems):
    previews = [b.name for b in doc.blocks if b.name.upper().startswith("AAAA")]
    if previews:
        problems.append(f"preview block definitions left: {', '.join(previews)}")
    marked = [e.dxftype() for e in doc.entitydb.values()
              if hasattr(e, "has_xdata") and e.has_xdata("KX_SSGET")]
    if marked:
        problems.append(f"objects with KX_SSGET left: {marked}")
    pipes = check_model_space(doc, problems)
    if len(pipes) == 3:
        check_sign(doc, pipes[1], problems)
        check_block_texts(doc, pipes, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "size-dialog.png", "modify-dialog.png"],
                                      (255, 255, 255)))
