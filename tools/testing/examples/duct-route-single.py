#!/usr/bin/python3
"""Checks what examples/duct-route-single.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: duct-route-single.py OUT_DIR
The job draws the route of examples/duct-route.scr single-line and switches it to double-line
with KX_CHGE_MULTI. duct-route-single.dxf must audit clean, and its straight pieces, elbow and
tee, their KX_LINK, KX_ATTR and KX_DUCTPARA records and their connection points must match those
of the route drawn double-line at once, out/duct-route/duct-route.dxf (run
examples/duct-route.scr first), within 0.5. The pictures before and after the switch must show
ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("duct-route-single: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)


# The readers of the double-line route's own check (audit, records, points).
route = example_checks.load_example_check("duct-route")

NAME = "duct-route-single"
REFERENCE = Path("duct-route") / "duct-route.dxf"
MEET = 0.5
PIECE, ELBOW, TEE = "RTM-", "RBL", "RBT"
KINDS = ((PIECE, "straight piece"), (ELBOW, "elbow"), (TEE, "tee"))
PICTURES = ("before.png", "after.png")
WHITE = (255, 255, 255)


def route_parts(doc):
    """The route's parts by kind: (name, handle, reference) for every piece, elbow and tee."""
    found = {prefix: [] for prefix, _ in KINDS}
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        for prefix, _ in KINDS:
            if name.startswith(prefix):
                found[prefix].append((name, ref.dxf.handle, ref))
    return found


def points_match(a, b):
    if len(a) != len(b):
        return False
    left = list(b)
    for p in a:
        match = next((q for q in left if math.dist(p, q) <= MEET), None)
        if match is None:
            return False
        left.remove(match)
    return True


def same_item(actual, expected):
    """Numbers within MEET of each other, texts as they are."""
    a, e = route.number(actual), route.number(expected)
    if a is not None and e is not None:
        return abs(a - e) <= MEET
    return actual == expected


def compare_items(label, actual, expected, problems):
    for key in sorted(set(actual) | set(expected)):
        if not same_item(actual.get(key), expected.get(key)):
            problems.append(f"{label}: {key} {actual.get(key)!r}, not {expected.get(key)!r}")


def link_fields(ref):
    """The KX_LINK fields, upper-cased: the linetype fields name linetypes, whose names are
    compared without regard to case."""
    link = route.xdata(ref, "KX_LINK")
    return "|".join(link).upper().split("|") if link else []


def compare_part(doc, ref_doc, label, part, reference, problems):
    _, _, ref = part
    _, _, expected = reference
    if link_fields(ref) != link_fields(expected):
        problems.append(f"{label}: KX_LINK {'|'.join(link_fields(ref))}, not "
                        f"{'|'.join(link_fields(expected))}")
    compare_items(f"{label} KX_ATTR", route.attributes(ref), route.attributes(expected), problems)
    compare_items(f"{label} KX_DUCTPARA", route.para_items(ref), route.para_items(expected),
                  problems)
    for layer in ("_KX_CONNECT", "_KX_LENGTH"):
        got = route.world_points(doc, ref, layer)
        wanted = route.world_points(ref_doc, expected, layer)
        if not points_match(got, wanted):
            problems.append(f"{label}: points on {layer} {fmt(got)}, not {fmt(wanted)}")


def fmt(points):
    return "[" + ", ".join(f"({x:.1f},{y:.1f})" for x, y in points) + "]"


def pair_parts(doc, ref_doc, problems):
    """Each part of the reference finds the part of its kind whose connection points match."""
    parts, reference = route_parts(doc), route_parts(ref_doc)
    for prefix, kind in KINDS:
        left = list(parts[prefix])
        if len(left) != len(reference[prefix]):
            problems.append(f"{len(left)} {kind}s ({prefix}), the reference has "
                            f"{len(reference[prefix])}")
        for wanted in reference[prefix]:
            wanted_points = route.world_points(ref_doc, wanted[2], "_KX_CONNECT")
            match = next((p for p in left if points_match(
                route.world_points(doc, p[2], "_KX_CONNECT"), wanted_points)), None)
            if match is None:
                problems.append(f"no {kind} with the connection points {fmt(wanted_points)}")
                continue
            left.remove(match)
            compare_part(doc, ref_doc, f"{match[0]} {match[1]}", match, wanted, problems)
        for name, handle, _ in left:
            problems.append(f"{name} {handle}: a {kind} the reference does not have")


def check_pictures(out, problems):
    problems += png_ink.picture_problems(out, PICTURES, WHITE)


def main(out_dir):
    out = Path(out_dir)
    problems = []
    drawing = out / f"{NAME}.dxf"
    doc, audit_problems = route.audit(drawing)
    problems += [f"{drawing.name}: {p}" for p in audit_problems]
    reference = out.parent / REFERENCE
    if not reference.is_file():
        problems.append(f"{reference}: missing (run examples/duct-route.scr first)")
    elif doc is not None:
        ref_doc, ref_problems = route.audit(reference)
        problems += [f"{REFERENCE}: {p}" for p in ref_problems]
        if ref_doc is not None:
            pair_parts(doc, ref_doc, problems)
    check_pictures(out, problems)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
