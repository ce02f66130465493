#!/usr/bin/python3
"""Checks what examples/erase-duct-elbow.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: erase-duct-elbow.py OUT_DIR
The job draws the route of examples/duct-route.scr (four straight pieces, an elbow at (6000,0)
and a tee at (3000,0) in one anonymous group), saves it as before.dxf with its picture
before.png, erases the elbow with ERASE and saves the result as after-elbow.dxf with its picture
after.png, then erases the tee; the drawing after that is erase-duct-elbow.dxf, pictured as
after-tee.png. Every drawing must audit clean. before.dxf must hold the route as the route
example's check wants it. In after-elbow.dxf the elbow must be gone and nothing joined: the ducts
that met it at right angles, like every other part, keep their handles, connection points,
lengths (S304) and link records, and stay the members of the route's one group; the connection
points that met the elbow's are free ends now. In erase-duct-elbow.dxf the tee is gone too and
its two run ducts, in line, are one duct from (0,0) to (5600,0) with the route's link record in
the route's group; the branch and the rise keep what they had. Each picture must be the drawing
it shows fitted to its extents (the route framed). One line per problem; exit 0 when there is
none, 1 otherwise.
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
    print("erase-duct-elbow: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

# The readers of the route example's own check (audit, records, parts, pictures).
route = example_checks.load_example_check("duct-route")

NAME = "erase-duct-elbow"
BEFORE = "before.dxf"
AFTER = "after-elbow.dxf"
FINAL = f"{NAME}.dxf"
# The joined run: from the route's start to where the elbow was.
JOINED_RUN = [(0.0, 0.0), (5600.0, 0.0)]
# The tee's branch end, free once the tee is gone.
TEE_BRANCH_END = (3000.0, -375.0)
# The elbow's two connection points: where the run along y = 0 and the rise along x = 6000 met it.
ELBOW_ENDS = [(5600.0, 0.0), (6000.0, 400.0)]
MEET = route.MEET


def route_parts(doc, problems, label):
    """The route's parts by handle, with the pieces, elbows and tees, checked for their counts
    in before.dxf (the route example's rule)."""
    found = []
    parts, pieces, elbows, tees = route.check_parts(doc, found)
    problems += [f"{label}: {p}" for p in found]
    return parts, pieces, elbows, tees


def counted(doc):
    """The route's parts by handle, without the counts' problems."""
    return route.check_parts(doc, [])


def facts(doc, ref):
    """What must not change of a part that stays: its connection points, S304 and link."""
    points = sorted((round(x, 1), round(y, 1))
                    for x, y in route.world_points(doc, ref, "_KX_CONNECT"))
    return points, route.attributes(ref).get("S304"), route.xdata(ref, "KX_LINK")


def check_free_ends(doc, parts, expected, label, problems):
    """The connection points that meet no other part's are exactly the expected ends."""
    points = [(handle, p) for handle, (_, ref) in parts.items()
              for p in route.world_points(doc, ref, "_KX_CONNECT")]
    free = [p for handle, p in points
            if not any(other != handle and math.dist(p, q) <= MEET for other, q in points)]
    expected = list(expected)
    for p in free:
        match = next((e for e in expected if math.dist(e, p) <= MEET), None)
        if match is None:
            problems.append(f"{label}: connection point ({p[0]:.2f},{p[1]:.2f}) meets no other "
                            "part")
        else:
            expected.remove(match)
    for e in expected:
        problems.append(f"{label}: no free end at ({e[0]:g},{e[1]:g})")


def check_before(doc, problems):
    parts, pieces, elbows, tees = route_parts(doc, problems, BEFORE)
    found = []
    route.check_group(doc, parts, found)
    route.check_records(parts, found)
    route.check_connections(doc, parts, found)
    problems += [f"{BEFORE}: {p}" for p in found]
    if len(elbows) == 1:
        name, ref = parts[elbows[0]]
        ends = route.world_points(doc, ref, "_KX_CONNECT")
        for end in ELBOW_ENDS:
            if not any(math.dist(end, p) <= MEET for p in ends):
                problems.append(f"{BEFORE}: the elbow {elbows[0]} has no connection point at "
                                f"({end[0]:g},{end[1]:g})")
    return parts, elbows


def check_after(before_doc, before_parts, before_elbows, doc, problems):
    parts, pieces, elbows, tees = counted(doc)
    if elbows:
        problems.append(f"{AFTER}: {len(elbows)} elbows left, not 0")
    if len(pieces) != 4:
        problems.append(f"{AFTER}: {len(pieces)} straight pieces, not the 4 drawn (nothing joined)")
    if len(tees) != 1:
        problems.append(f"{AFTER}: {len(tees)} tees, not 1")
    staying = {h for h in before_parts if h not in before_elbows}
    if set(parts) != staying:
        problems.append(f"{AFTER}: the route's parts {sorted(parts)}, not those before but the "
                        f"elbow {sorted(staying)}")
    for handle in sorted(staying & set(parts)):
        name, ref = parts[handle]
        was = facts(before_doc, before_parts[handle][1])
        now = facts(doc, ref)
        for what, a, b in zip(("connection points", "S304", "KX_LINK"), was, now):
            if a != b:
                problems.append(f"{AFTER}: {name} {handle}: {what} {b}, before {a}")
    found = []
    route.check_group(doc, parts, found)
    route.check_records(parts, found)
    problems += [f"{AFTER}: {p}" for p in found]
    # The ducts that met the elbow end there now: free ends besides the route's three.
    check_free_ends(doc, parts, list(route.FREE_ENDS) + ELBOW_ENDS, AFTER, problems)


def check_final(after_doc, after_parts, doc, problems):
    """After the tee's erasure: its two run ducts joined into one, the other ducts unchanged."""
    parts, pieces, elbows, tees = counted(doc)
    if elbows or tees:
        problems.append(f"{FINAL}: {len(elbows)} elbows and {len(tees)} tees left, not 0")
    if len(pieces) != 3:
        problems.append(f"{FINAL}: {len(pieces)} straight pieces, not 3 (the run joined, the "
                        "rise and the branch)")
    joined = [h for h in pieces
              if sorted((round(x, 1), round(y, 1))
                        for x, y in route.world_points(doc, parts[h][1], "_KX_CONNECT"))
              == JOINED_RUN]
    if len(joined) != 1:
        problems.append(f"{FINAL}: {len(joined)} ducts from (0,0) to (5600,0), not one")
    # The ducts the tee's erasure does not touch keep what they had.
    for handle in sorted(set(parts) - set(joined)):
        if handle not in after_parts:
            problems.append(f"{FINAL}: {parts[handle][0]} {handle} was not in {AFTER}")
            continue
        was = facts(after_doc, after_parts[handle][1])
        now = facts(doc, parts[handle][1])
        for what, a, b in zip(("connection points", "S304", "KX_LINK"), was, now):
            if a != b:
                problems.append(f"{FINAL}: {parts[handle][0]} {handle}: {what} {b}, before {a}")
    found = []
    route.check_group(doc, parts, found)
    route.check_records(parts, found)
    problems += [f"{FINAL}: {p}" for p in found]
    check_free_ends(doc, parts, list(route.FREE_ENDS) + ELBOW_ENDS + [TEE_BRANCH_END], FINAL,
                    problems)


def main(out_dir):
    out = Path(out_dir)
    problems = []
    docs = {}
    for label in (BEFORE, AFTER, FINAL):
        doc, audit_problems = route.audit(out / label)
        problems += [f"{label}: {p}" for p in audit_problems]
        docs[label] = doc
    if all(doc is not None for doc in docs.values()):
        before_parts, before_elbows = check_before(docs[BEFORE], problems)
        check_after(docs[BEFORE], before_parts, before_elbows, docs[AFTER], problems)
        check_final(docs[AFTER], counted(docs[AFTER])[0], docs[FINAL], problems)
        # Each picture is its drawing fitted to the drawing's extents: the route, framed.
        pictures = (("before.png", BEFORE), ("after.png", AFTER), ("after-tee.png", FINAL),
                    (f"{NAME}.png", FINAL))
        for picture, label in pictures:
            png = out / picture
            if png.is_file():
                route.check_drawing_picture(docs[label], png, problems)
            else:
                problems.append(f"{picture}: not saved")
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
