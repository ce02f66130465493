#!/usr/bin/python3
"""Checks what examples/side_notes.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: side_notes.py OUT_DIR
side_notes.dxf must audit clean and hold no preview block definition "tmp...". The equipment KK-1
(its KX_ATTR names it) keeps its reference at (20000,20000) and its SN01 item reads "A,D"; its
block holds the texts A at (1700,300) and D at (1700,1000), each once on layer 0 and once on
_KX_RECOVER at the same point, all 300 high (the package change's size 3 at 1:100), and no text B.
The pictures (the drawing, palette.png) must show ink. One line per problem; exit 0 when there is
none, 1 otherwise.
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
    print("side_notes: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "side_notes"
RECOVER_LAYER = "_KX_RECOVER"
NOTES = {"A": (1700.0, 300.0), "D": (1700.0, 1000.0)}
HEIGHT = 300.0
TOLERANCE = 1e-6


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [tag.value for tag in entity.get_xdata(app) if tag.code == 1000]


def equipment(doc, problems):
    found = [ref for ref in doc.modelspace().query("INSERT")
             if any(s.startswith("1|KK-1|") for s in strings(ref, "KX_ATTR"))]
    if len(found) != 1:
        problems.append(f"{len(found)} references of KK-1, not 1")
        return None
    return found[0]


def check_note_list(ref, problems):
    items = [s for s in strings(ref, "KX_ATTR") if s.startswith("SN01|")]
    value = items[0].split("|")[1] if items else None
    if value != "A,D":
        problems.append(f"SN01 of KK-1: {value!r}, not 'A,D'")


def check_texts(doc, ref, problems):
    at = ref.dxf.insert
    if abs(at.x - 20000.0) > TOLERANCE or abs(at.y - 20000.0) > TOLERANCE:
        problems.append(f"KK-1 at {tuple(at)}, not (20000,20000)")
    texts = list(doc.blocks[ref.dxf.name].query("TEXT"))
    seen = {}
    for t in texts:
        name = t.dxf.text
        want = NOTES.get(name)
        if want is None:
            problems.append(f"text {name!r} in KK-1's block, which should hold only A and D")
            continue
        p = t.dxf.insert
        if abs(p.x - want[0]) > TOLERANCE or abs(p.y - want[1]) > TOLERANCE:
            problems.append(f"{name} on {t.dxf.layer} at {(p.x, p.y)}, not {want}")
        if abs(t.dxf.height - HEIGHT) > TOLERANCE:
            problems.append(f"{name} on {t.dxf.layer} {t.dxf.height} high, not {HEIGHT}")
        seen.setdefault(name, []).append(t.dxf.layer)
    for name in NOTES:
        layers = sorted(seen.get(name, []))
        if layers != sorted(["0", RECOVER_LAYER]):
            problems.append(f"{name} on the layers {layers}, not once on 0 and once on "
                            f"{RECOVER_LAYER}")


def check(doc, problems):
    previews = [b.name for b in doc.blocks if b.name.lower().startswith("tmp")]
    if previews:
        problems.append(f"preview block definitions left: {', '.join(previews)}")
    ref = equipment(doc, problems)
    if ref is not None:
        check_note_list(ref, problems)
        check_texts(doc, ref, problems)


def main(out_dir):
    return example_checks.run_check(["side_notes.py", out_dir], __doc__, NAME, route.audit, check,
                                    [f"{NAME}.png", "palette.png"], (255, 255, 255))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
