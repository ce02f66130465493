#!/usr/bin/python3
"""Checks what examples/guidelines.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: guidelines.py OUT_DIR
guidelines.dxf must audit clean. On the construction-line layer "_KX_作図線": the offset lines
y 100 and y 200 from x 0 to x 1000; the grid of 均等 over (4000,500)-(5000,1100), lines at y 500,
700, 900 and 1100 and at x 4000, 4500 and 5000; the cross through (2000,3000), (0,3000)-(8400,3000)
and (2000,0)-(2000,5940). On "_KX_引出線" one leader whose first vertex lies on the wall line x 3000,
whose last two underline the text EPS 50 below it (the gap 0.5 mm), and whose arrowhead is the
dot of 100 (1 mm at 1:100). The pictures
(guidelines.png, the plan, and palette.png) must show ink on white.
One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("guidelines: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "guidelines"
GUIDE_LAYER = "_KX_作図線"
LEADER_LAYER = "_KX_引出線"
TOLERANCE = 0.01
DOT_SIZE = 100.0  # 黒丸サイズ 1 mm at 1:100

# Each wanted line as (x1, y1, x2, y2), either direction.
WANTED = [
    (0, 100, 1000, 100), (0, 200, 1000, 200),
    (4000, 500, 5000, 500), (4000, 700, 5000, 700), (4000, 900, 5000, 900),
    (4000, 1100, 5000, 1100),
    (4000, 500, 4000, 1100), (4500, 500, 4500, 1100), (5000, 500, 5000, 1100),
    (0, 3000, 8400, 3000), (2000, 0, 2000, 5940),
]


def same(line, wanted):
    (x1, y1), (x2, y2) = line
    a, b, c, d = wanted
    forward = abs(x1 - a) + abs(y1 - b) + abs(x2 - c) + abs(y2 - d)
    backward = abs(x1 - c) + abs(y1 - d) + abs(x2 - a) + abs(y2 - b)
    return min(forward, backward) < TOLERANCE


def check(doc, problems):
    msp = doc.modelspace()
    lines = [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
             for e in msp.query("LINE") if e.dxf.layer == GUIDE_LAYER]
    for wanted in WANTED:
        if not any(same(line, wanted) for line in lines):
            problems.append(f"no construction line {wanted}")
    if len(lines) != len(WANTED):
        problems.append(f"{len(lines)} construction lines, not {len(WANTED)}")
    leaders = [e for e in msp.query("LEADER") if e.dxf.layer == LEADER_LAYER]
    if len(leaders) != 1:
        problems.append(f"{len(leaders)} leaders on {LEADER_LAYER}, not 1")
        return
    vertices = list(leaders[0].vertices)
    if len(vertices) < 3:
        problems.append(f"the leader has {len(vertices)} vertices")
        return
    if abs(vertices[0][0] - 3000) > TOLERANCE:
        problems.append(f"the leader starts at {vertices[0]}, not on the wall x 3000")
    if any(abs(v[1] - (4000 - 50)) > TOLERANCE for v in vertices[-2:]):
        problems.append(f"the underline {vertices[-2:]} is not 50 below EPS")
    style = leaders[0].dxf.dimstyle
    if "DOT" not in style.upper():
        problems.append(f"the leader's style {style} has no dot arrowhead")
    if arrow_size(leaders[0]) != DOT_SIZE:
        problems.append(f"the dot is {arrow_size(leaders[0])}, not {DOT_SIZE}")


def arrow_size(leader):
    """DIMASZ (41) of the leader's style override, as the ACAD DSTYLE extended data holds it."""
    tags = leader.xdata.get("ACAD") if leader.xdata and "ACAD" in leader.xdata else []
    values = [tag.value for tag in tags]
    for i, value in enumerate(values[:-1]):
        if value == 41 and tags[i].code == 1070:
            return values[i + 1]
    return None


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "palette.png"], (255, 255, 255)))
