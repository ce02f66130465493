#!/usr/bin/python3
"""Checks what examples/route-signs.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: route-signs.py OUT_DIR
route-signs.dxf must audit clean and hold no block definition named "AAAA..." (the sign preview's
block is gone once the drag ends). Each of the two ducts keeps its sign inside its own block: the
lower one (y = 0) a stroke of 300 across the duct at x = 1000 ("%3" at 1:100 and scale 1.5) with
KX_LSYMBOL "3" and line weight 0.18 (the sample 経路記号.ini's %3=0.16), the upper one
(y = 1500) the text "S-1" with KX_LSYMBOL "0" by layer, both on _KX_経路記号; its line is two halves from the duct's ends to the gap either side of x = 1000
(225 for "%3", half the text's width plus 100 for "S-1"), drawn by block; and field 3 of its
KX_LINK record holds the sign. The pictures (the drawing, before.png and 3700.png) must show
ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("route-signs: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "route-signs"
SIGN_LAYER = "_KX_経路記号"
SIGN_X = 1000.0
LENGTH = 6000.0
TOLERANCE = 1e-6
# per duct by its y: the sign text, its KX_LSYMBOL kind and the gap half length (None: a text's)
SIGNS = {0.0: ("%3", "3", 225.0), 1500.0: ("S-1", "0", None)}
# the sample System/経路記号.ini: %3 0.16 mm (code 18), texts by layer (-1)
WEIGHTS = {"3": 18, "0": -1}


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [tag.value for tag in entity.get_xdata(app) if tag.code == 1000]


def check_duct(doc, ref, problems):
    y = round(ref.dxf.insert.y, 6)
    if y not in SIGNS:
        problems.append(f"a route piece at y = {y}, not at 0 or 1500")
        return
    text, kind, half_gap = SIGNS[y]
    block = doc.blocks[ref.dxf.name]
    signs = [e for e in block if e.dxf.layer == SIGN_LAYER]
    marks = [strings(e, "KX_LSYMBOL") for e in signs]
    if marks != [[kind]]:
        problems.append(f"duct at y = {y}: sign elements marked {marks}, not [['{kind}']]")
    weights = [e.dxf.get("lineweight", -1) for e in signs]
    if weights != [WEIGHTS[kind]] * len(signs):
        problems.append(f"duct at y = {y}: sign line weights {weights}, not {WEIGHTS[kind]}")
    if kind == "3" and signs and signs[0].dxftype() == "LINE":
        a, b = signs[0].dxf.start, signs[0].dxf.end
        if abs(a.x - SIGN_X) > TOLERANCE or abs(b.x - SIGN_X) > TOLERANCE \
                or abs(abs(a.y - b.y) - 300.0) > TOLERANCE:
            problems.append(f"duct at y = {y}: the stroke runs {tuple(a)} to {tuple(b)}")
    if kind == "0" and (not signs or signs[0].dxftype() != "TEXT" or signs[0].dxf.text != text):
        problems.append(f"duct at y = {y}: no sign text {text!r} in its block")
    halves = sorted((min(e.dxf.start.x, e.dxf.end.x), max(e.dxf.start.x, e.dxf.end.x))
                    for e in block.query("LINE") if e.dxf.layer != SIGN_LAYER)
    if len(halves) != 2:
        problems.append(f"duct at y = {y}: {len(halves)} lines beside the sign, not 2 halves")
    else:
        (s0, e0), (s1, e1) = halves
        left, right = SIGN_X - e0, s1 - SIGN_X
        if abs(s0) > TOLERANCE or abs(e1 - LENGTH) > TOLERANCE or abs(left - right) > TOLERANCE \
                or left <= 100.0 or (half_gap is not None and abs(left - half_gap) > TOLERANCE):
            problems.append(f"duct at y = {y}: halves {halves} around the gap at {SIGN_X}")
    link = strings(ref, "KX_LINK")
    fields = link[0].split("|") if link else []
    if len(fields) < 4 or fields[3] != text:
        problems.append(f"duct at y = {y}: KX_LINK {link}, field 3 not {text!r}")


def check(doc, problems):
    previews = [b.name for b in doc.blocks if b.name.upper().startswith("AAAA")]
    if previews:
        problems.append(f"preview block definitions left: {', '.join(previews)}")
    ducts = [ref for ref in doc.modelspace().query("INSERT") if ref.has_xdata("KX_LINK")]
    if len(ducts) != 2:
        problems.append(f"{len(ducts)} route pieces, not 2")
    for ref in ducts:
        check_duct(doc, ref, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "before.png", "3700.png"],
                                      (255, 255, 255)))
