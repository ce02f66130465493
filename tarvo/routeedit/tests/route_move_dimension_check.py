#!/usr/bin/python3
"""Checks the drawing the route-move job with a dimension saves, with ezdxf (an independent
reader).

usage: route_move_dimension_check.py BEFORE.dxf AFTER.dxf

BEFORE is data/route_move_dimension.dxf: the duct run of the route-move jobs with a rotated
dimension under its first piece, measuring the piece's connection points (0,0) and (5600,0), its
line point at (0,-800), the dimension and the piece naming each other in KX_DIMENSION. In AFTER
the run's second piece was dragged across to x = 6500: the run is checked as
route_move_job_check.py checks a moved run, and the same dimension (by handle) is still a rotated
dimension naming the piece, which still names it, and the block it shows is in the drawing; its
first extension line stays at (0,0), its second follows the piece's end to (6100,0) and its line
point moves with it by 500 to (500,-800).

One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import route_move_job_check as run_check  # noqa: E402

import ezdxf  # noqa: E402  (route_move_job_check says how to install it)

SHIFT = 500.0


def dimension_problems(before, after):
    problems = []
    dimensions = list(before.modelspace().query("DIMENSION"))
    if len(dimensions) != 1:
        return [f"the input holds {len(dimensions)} dimensions, not one"]
    was = dimensions[0]
    handle = was.dxf.handle
    named = run_check.xdata(was, "KX_DIMENSION")
    if not named:
        return [f"the input's dimension {handle} names no part"]
    now = after.entitydb.get(handle)
    if now is None or now.dxftype() != "DIMENSION":
        return [f"the dimension {handle} is gone"]
    geometry = now.dxf.get("geometry")
    if not geometry or geometry not in after.blocks:
        problems.append(f"the dimension {handle} shows the block {geometry}, which the drawing "
                        "does not hold")
    if now.dxf.dimtype & 0x0F != 0:
        problems.append(f"the dimension {handle} is no rotated dimension: {now.dxf.dimtype}")
    if run_check.xdata(now, "KX_DIMENSION") != named:
        problems.append(f"the dimension names {run_check.xdata(now, 'KX_DIMENSION')}, was {named}")
    piece = after.entitydb.get(named[0])
    if piece is None or run_check.xdata(piece, "KX_DIMENSION") != [handle]:
        problems.append(f"the piece {named[0]} does not name the dimension {handle}")
    expected = (("first extension line", "defpoint2", was.dxf.defpoint2, 0.0),
                ("second extension line", "defpoint3", was.dxf.defpoint3, SHIFT),
                ("line point", "defpoint", was.dxf.defpoint, SHIFT))
    for what, key, old, dx in expected:
        got = now.dxf.get(key)
        want = (old.x + dx, old.y)
        if got is None or not run_check.near((got.x, got.y), want):
            problems.append(f"the {what} is at {tuple(got) if got else None}, not {want}")
    return problems


def main(args):
    if len(args) != 2:
        print(__doc__)
        return 2
    problems = run_check.check_moved(args[0], args[1])
    if not problems:
        # Read again without the audit, which would drop a dimension whose block is missing.
        problems += dimension_problems(ezdxf.readfile(args[0]), ezdxf.readfile(args[1]))
    return run_check.report("route_move_dimension_check", problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
