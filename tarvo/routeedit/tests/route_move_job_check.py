#!/usr/bin/python3
"""Checks the drawings the route-move jobs save, with ezdxf (an independent reader).

usage: route_move_job_check.py same BASE.dxf AFTER.dxf
       route_move_job_check.py moved BEFORE.dxf AFTER.dxf

same: AFTER is the drawing BASE is (both saved by hostcad from the same input): the files are
equal but for the header, whose handle seed moves on with every object made and dropped, and the
handles of the block begin and end records, which the writer numbers from that seed; AFTER audits
clean.

moved: BEFORE holds the duct run (0,0)-(6000,0)-(6000,4000) with its elbow at the corner; in
AFTER the run's second piece was dragged across to x = 6500. The same three parts (by handle) are
there, in the one route group that holds them all: the first piece still starts at (0,0), its
quantity S304 is 6500 and it ends where the elbow begins; the elbow stands at (6500,0); the second
piece runs up x = 6500 from the elbow's other end to (6500,4000) with its quantity 4000 kept.
Every part keeps its KX_LINK and KX_ATTR records but for the quantity; AFTER audits clean.

One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys

try:
    import ezdxf
except ImportError:
    print("route_move_job_check: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

CONNECT = "_KX_CONNECT"
MEET = 0.1
NEW_X = 6500.0


def comparable_lines(path):
    """The file's group-code/value pairs after its header, with the handles of BLOCK and ENDBLK
    records blanked."""
    with open(path, encoding="utf-8", errors="replace", newline="") as f:
        lines = f.read().splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    out, in_header, record = [], False, None
    for number, (code, value) in enumerate(pairs):
        if code == "2" and number > 0 and pairs[number - 1] == ("0", "SECTION"):
            in_header = value == "HEADER"
        if code == "0":
            if value == "ENDSEC" and in_header:
                in_header = False
                continue
            record = value
        if in_header:
            continue
        if code == "5" and record in ("BLOCK", "ENDBLK"):
            value = "*"
        out.append((code, value))
    return out


def audit_problems(path):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as exc:
        return None, [f"{path}: cannot read: {exc}"]
    return doc, [f"audit: {e.message}" for e in doc.audit().errors]


def check_same(base, after):
    _, problems = audit_problems(after)
    want, got = comparable_lines(base), comparable_lines(after)
    for index, (w, g) in enumerate(zip(want, got)):
        if w != g:
            problems.append(f"pair {index}: {w} became {g}")
            break
    if len(want) != len(got):
        problems.append(f"{len(want)} group pairs became {len(got)}")
    return problems


def xdata(entity, app):
    try:
        return [str(value) for _, value in entity.get_xdata(app)]
    except Exception:
        return []


def element_name(doc, block_name):
    block = doc.blocks.get(block_name)
    values = xdata(block.block_record, "KX_ELEMENT") if block is not None else []
    return values[0] if values else block_name


def attributes(ref):
    items = {}
    for item in xdata(ref, "KX_ATTR")[1:]:
        fields = item.split("|")
        if len(fields) > 1:
            items[fields[0]] = fields[1]
    return items


def connect_points(doc, ref):
    """The reference's connection points in world XY, in block order."""
    block = doc.blocks.get(ref.dxf.name)
    if block is None:
        return []
    angle = math.radians(ref.dxf.get("rotation", 0.0))
    sx, sy = ref.dxf.get("xscale", 1.0), ref.dxf.get("yscale", 1.0)
    base = block.block.dxf.get("base_point", (0.0, 0.0, 0.0))
    points = []
    for point in block.query("POINT"):
        if point.dxf.layer != CONNECT:
            continue
        x = (point.dxf.location.x - base[0]) * sx
        y = (point.dxf.location.y - base[1]) * sy
        points.append((ref.dxf.insert.x + x * math.cos(angle) - y * math.sin(angle),
                       ref.dxf.insert.y + x * math.sin(angle) + y * math.cos(angle)))
    return points


def near(p, q, tolerance=MEET):
    return math.hypot(p[0] - q[0], p[1] - q[1]) <= tolerance


def route_parts(doc):
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        name = element_name(doc, ref.dxf.name)
        if name.startswith(("RT", "RB")):
            parts[ref.dxf.handle] = (name, ref)
    return parts


def the_run(doc, problems):
    """The first piece, the elbow and the second piece of BEFORE, by where they lie."""
    first = elbow = second = None
    for handle, (name, ref) in route_parts(doc).items():
        points = connect_points(doc, ref)
        if name.startswith("RBL"):
            elbow = handle
        elif any(near(p, (0.0, 0.0)) for p in points):
            first = handle
        elif any(near(p, (6000.0, 4000.0)) for p in points):
            second = handle
    if None in (first, elbow, second):
        problems.append(f"the input holds no run of piece, elbow and piece: {first} {elbow} "
                        f"{second}")
    return first, elbow, second


def check_moved(before_path, after_path):
    before, problems = audit_problems(before_path)
    after, audit = audit_problems(after_path)
    problems += audit
    if before is None or after is None:
        return problems
    first, elbow, second = the_run(before, problems)
    if problems:
        return problems
    old, new = route_parts(before), route_parts(after)
    for handle in (first, elbow, second):
        if handle not in new:
            problems.append(f"part {handle} ({old[handle][0]}) is gone")
    if problems:
        return problems
    extra = sorted(set(new) - set(old))
    if extra:
        problems.append(f"route parts besides the run's: {extra}")
    for handle in (first, elbow, second):
        was, now = old[handle][1], new[handle][1]
        if xdata(was, "KX_LINK") != xdata(now, "KX_LINK"):
            problems.append(f"{handle}: KX_LINK {xdata(now, 'KX_LINK')}, was "
                            f"{xdata(was, 'KX_LINK')}")
        a, b = attributes(was), attributes(now)
        changed = sorted(k for k in set(a) | set(b) if k != "S304" and a.get(k) != b.get(k))
        if changed:
            problems.append(f"{handle}: KX_ATTR items changed: {changed}")

    first_points = connect_points(after, new[first][1])
    elbow_ref = new[elbow][1]
    elbow_points = connect_points(after, elbow_ref)
    second_points = connect_points(after, new[second][1])
    if len(first_points) != 2 or len(elbow_points) != 2 or len(second_points) != 2:
        problems.append("a part without its two connection points")
        return problems
    if not near(elbow_ref.dxf.insert, (NEW_X, 0.0)):
        problems.append(f"the elbow stands at {tuple(elbow_ref.dxf.insert)}, not ({NEW_X}, 0)")
    if not any(near(p, (0.0, 0.0)) for p in first_points):
        problems.append(f"the first piece no longer starts at (0,0): {first_points}")
    if attributes(new[first][1]).get("S304") != "6500":
        problems.append(f"the first piece's S304 is {attributes(new[first][1]).get('S304')}, "
                        "not 6500")
    if attributes(new[second][1]).get("S304") != attributes(old[second][1]).get("S304"):
        problems.append(f"the second piece's S304 became {attributes(new[second][1]).get('S304')}")
    for name, points in (("first piece", first_points), ("second piece", second_points)):
        if not any(near(p, q) for p in points for q in elbow_points):
            problems.append(f"the {name} {points} does not meet the elbow {elbow_points}")
    if not any(near(p, (NEW_X, 4000.0)) for p in second_points):
        problems.append(f"the second piece does not end at ({NEW_X}, 4000): {second_points}")
    if not all(abs(p[0] - NEW_X) <= MEET for p in second_points):
        problems.append(f"the second piece is not along x = {NEW_X}: {second_points}")

    holding = [(name, {e.dxf.handle for e in group}) for name, group in after.groups
               if {first, elbow, second} & {e.dxf.handle for e in group}]
    if len(holding) != 1 or holding[0][1] != {first, elbow, second}:
        problems.append(f"the run's parts are not the members of one group: {holding}")
    return problems


def report(checker, problems):
    """Prints the problems, a line each, then their count; the exit code: 0 when none, else 1."""
    for problem in problems:
        print(problem)
    print(f"{checker}: {len(problems)} problem(s)")
    return 1 if problems else 0


def main(args):
    if len(args) != 3 or args[0] not in ("same", "moved"):
        print(__doc__)
        return 2
    problems = (check_same if args[0] == "same" else check_moved)(args[1], args[2])
    return report("route_move_job_check", problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
