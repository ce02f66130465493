#!/usr/bin/python3
"""Checks what examples/calc_pipe.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: calc_pipe.py OUT_DIR
calc_pipe-before.dxf, calc_pipe-undone.dxf and calc_pipe.dxf must audit clean. In calc_pipe.dxf
the pipe calculator's 65 lies on the run through the tee and the elbow: S120 "65" on the four
straight pieces along y = 0 and x = 6000 with their size annotations "65A", SSP1 "65x40x65" on the
tee passed straight through (its branch size kept) and "65x65" on the elbow; the branch down from
(3000,0) keeps S120 "40" and "40A". calc_pipe-undone.dxf (one UNDO after the run) holds the
values of calc_pipe-before.dxf again. The dialog's pictures and the drawing's are there and show
ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("calc_pipe: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "calc_pipe"
# The run's parts by their SBNM (fittings) or the middle of their piece between the fittings
# (straight pieces, shortened by the fittings at their ends): the attributes the sizing leaves.
SIZED = {
    "TEE": {"SSP1": "65x40x65"},
    "ELL": {"SSP1": "65x65"},
    (1350, 0): {"S120": "65"},
    (4500, 0): {"S120": "65"},
    (6000, 1650): {"S120": "65"},
    (3000, -1650): {"S120": "40"},
}
SIZE_TEXTS = {(1350, 0): "65A", (4500, 0): "65A", (6000, 1650): "65A", (3000, -1650): "40A"}
PICTURES = [f"{NAME}-{state}.png" for state in ("start", "calculated", "kept", "recalculated")]


def attributes(entity) -> dict:
    if not entity.has_xdata("KX_ATTR"):
        return {}
    items = [tag.value for tag in entity.get_xdata("KX_ATTR") if tag.code == 1000]
    return dict(item.split("|")[:2] for item in items if item.count("|") >= 1)


def pieces(doc) -> dict:
    """The pipe parts by their key: SBNM for a fitting, the middle of its two connection points
    (rounded) for a straight piece; each with its attributes and its size annotations."""
    found = {}
    for ref in doc.modelspace().query("INSERT"):
        values = attributes(ref)
        if "S040" not in values:
            continue
        block = doc.blocks.get(ref.dxf.name)
        marks = [p.dxf.location for p in block.query("POINT") if p.dxf.layer == "_KX_CONNECT"]
        texts = [t.dxf.text for t in block.query("TEXT") if t.dxf.layer == "_KX_経路サイズ"]
        if values.get("SBNM"):
            key = values["SBNM"]
        elif len(marks) >= 2:
            ox, oy = ref.dxf.insert.x, ref.dxf.insert.y
            key = (round((marks[0].x + marks[1].x) / 2 + ox), round((marks[0].y + marks[1].y) / 2 + oy))
        else:
            continue
        found[key] = (values, texts)
    return found


def read(out: Path, name: str, problems: list):
    try:
        doc = ezdxf.readfile(out / name)
    except (OSError, ezdxf.DXFError) as error:
        problems.append(f"{name} cannot be read: {error}")
        return None
    if doc.audit().has_errors:
        problems.append(f"{name} does not audit clean")
    return doc


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    out = Path(sys.argv[1])
    problems = []
    sized = read(out, f"{NAME}.dxf", problems)
    before = read(out, f"{NAME}-before.dxf", problems)
    undone = read(out, f"{NAME}-undone.dxf", problems)
    if sized is not None:
        parts = pieces(sized)
        for key, expected in SIZED.items():
            values, texts = parts.get(key, ({}, []))
            for code, value in expected.items():
                if values.get(code) != value:
                    problems.append(f"{key} holds {code}={values.get(code)!r}, expected {value!r}")
            if key in SIZE_TEXTS and texts != [SIZE_TEXTS[key]]:
                problems.append(f"{key} is annotated {texts}, expected {[SIZE_TEXTS[key]]}")
    if before is not None and undone is not None:
        if {k: v[0] for k, v in pieces(undone).items()} != {k: v[0] for k, v in pieces(before).items()}:
            problems.append("one UNDO after the run does not give back the drawing before it")
    problems += png_ink.picture_problems(out, PICTURES + [f"{NAME}.png"])
    if (out / f"{NAME}.png").is_file():
        problems += png_ink.drawing_picture_problems(out / f"{NAME}.png")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
