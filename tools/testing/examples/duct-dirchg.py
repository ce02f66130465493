#!/usr/bin/python3
"""Checks what examples/duct-dirchg.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: duct-dirchg.py OUT_DIR
The job draws the route of examples/duct-route.scr single-line, saves it as before.dxf and turns
its tee with KX_DUCT_DIRCHG. Both drawings must audit clean and hold one tee (an "RBT" part with
code LJD140). In duct-dirchg.dxf the tee's KX_DUCTPARA must be its list in before.dxf turned:
VsNo 1 and 2 exchanged, W1/H1 and W3/H3 exchanged, 複線角度 turned by 180 degrees (within 0 to
below 360), S3 a tenth of its old value the other way when it was not 0; every other item as it
was. The pictures must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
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
    print("duct-dirchg: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

# The readers of the route example's own check (audit, records).
route = example_checks.load_example_check("duct-route")

NAME = "duct-dirchg"
BEFORE = "before.dxf"
TEE = "RBT"
TURNED_CODES = ("LJD140", "LJD14A")
PICTURES = ("before.png", "after.png", f"{NAME}.png")
WHITE = (255, 255, 255)
SWAPPED = (("W1", "W3"), ("H1", "H3"))
ANGLE = "複線角度"


def tee_list(doc, problems, label):
    """The KX_DUCTPARA list of the drawing's one tee; None when it has not exactly one."""
    tees = []
    for ref in doc.modelspace().query("INSERT"):
        if route.element_name(doc, ref.dxf.name).startswith(TEE):
            tees.append(ref)
    if len(tees) != 1:
        problems.append(f"{label}: {len(tees)} tees ({TEE}), not 1")
        return None
    items = route.xdata(tees[0], "KX_DUCTPARA")
    if not items:
        problems.append(f"{label}: the tee has no KX_DUCTPARA")
        return None
    return items


def split(items):
    """(key, value) per item, the part name (item 0) under the key ""."""
    pairs = [("", items[0])]
    for item in items[1:]:
        key, _, value = item.partition(":")
        pairs.append((key, value))
    return pairs


def expected_turn(before, problems):
    """The list the turn must give, from the list before it."""
    pairs = split(before)
    values = dict(reversed(pairs))  # the first item of a key wins, as the look-up takes it
    if values.get("複線PG", "").upper() not in TURNED_CODES:
        problems.append(f"{BEFORE}: the tee's code {values.get('複線PG')} is no turned code "
                        f"({', '.join(TURNED_CODES)})")
        return None
    vs_no = values.get("VsNo")
    if vs_no not in ("1", "2"):
        problems.append(f"{BEFORE}: the tee's VsNo {vs_no}, not 1 or 2")
        return None
    wanted = dict(values)
    wanted["VsNo"] = "2" if vs_no == "1" else "1"
    for a, b in SWAPPED:
        wanted[a], wanted[b] = values.get(a), values.get(b)
        wanted[a], wanted[b] = wanted[b], wanted[a]
    angle = round(float(values.get(ANGLE, "0") or 0) + 180.0, 3) % 360.0
    wanted[ANGLE] = angle
    offset = float(values.get("S3", "0") or 0)
    if offset != 0:
        wanted["S3"] = -0.1 * offset
    return wanted


def compare(after, wanted, problems):
    values = dict(reversed(split(after)))
    for key, value in wanted.items():
        actual = values.get(key)
        if isinstance(value, float):
            number = route.number(actual)
            if number is None or abs(number - value) > 1e-6:
                problems.append(f"{NAME}.dxf: the tee's {key}:{actual}, not {value:f}")
        elif actual != value:
            problems.append(f"{NAME}.dxf: the tee's {key or 'part name'}:{actual}, not {value}")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    docs = {}
    for label in (BEFORE, f"{NAME}.dxf"):
        doc, audit_problems = route.audit(out / label)
        problems += [f"{label}: {p}" for p in audit_problems]
        docs[label] = doc
    if all(doc is not None for doc in docs.values()):
        before = tee_list(docs[BEFORE], problems, BEFORE)
        after = tee_list(docs[f"{NAME}.dxf"], problems, f"{NAME}.dxf")
        if before is not None and after is not None:
            wanted = expected_turn(before, problems)
            if wanted is not None:
                compare(after, wanted, problems)
    problems += png_ink.picture_problems(out, PICTURES, WHITE)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
