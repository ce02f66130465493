#!/usr/bin/python3
"""Checks what examples/wire_stamp.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: wire_stamp.py OUT_DIR
wire_stamp.dxf must audit clean. The wiring run's three pieces carry the marking J3 (KX_WIREJOSU),
the mark the job stepped up from J2 as the step list 条数増減ファイルリスト.csv orders them; the
upright piece's block holds exactly one mark (KX_JOSU_INDEX: one number, mode 1), its three slanted
strokes and the text EM above them, every member recording the written text in KX_DELETE_DXFIN
(state 2, EM, offset 0.8, height 2); the second mark the job stamped and removed is gone. The
pictures (wire_stamp.png, the palette opened out stamp_palette.png and its second page
stamp_page2.png) must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("wire_stamp: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "wire_stamp"


def prepare_data(root: Path) -> None:
    """The job reads the sample symbol list and step list as they are."""


def strings(entity, app):
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def check(doc, problems):
    space = doc.modelspace()
    marked = [e for e in space if e.dxftype() == "INSERT" and e.has_xdata("KX_WIREJOSU")]
    names = sorted({strings(e, "KX_WIREJOSU")[0] for e in marked})
    if len(marked) != 3 or names != ["J3"]:
        problems.append(f"{len(marked)} pieces carry the markings {names}, not the run's three J3")
    members = [m for e in marked for m in doc.blocks.get(e.dxf.name)
               if m.has_xdata("KX_JOSU_INDEX")]
    numbers = {(strings(m, "KX_JOSU_INDEX") or ["?"])[0] for m in members}
    if len(numbers) != 1:
        problems.append(f"the run holds the marks {sorted(numbers)}, not the one stepped mark")
    strokes = [m for m in members if m.dxftype() == "LINE"
               and abs(m.dxf.end.x - m.dxf.start.x) > 1 and abs(m.dxf.end.y - m.dxf.start.y) > 1]
    if len(strokes) != 3:
        problems.append(f"the mark has {len(strokes)} slanted strokes, not J3's three")
    texts = [m for m in members if m.dxftype() == "TEXT"]
    if [t.dxf.text for t in texts] != ["EM"]:
        problems.append(f"the mark's texts are {[t.dxf.text for t in texts]}, not the written EM")
    elif strokes and texts[0].dxf.insert.y <= max(max(s.dxf.start.y, s.dxf.end.y) for s in strokes):
        problems.append("the written text does not stand above the mark")
    states = {tuple(strings(m, "KX_DELETE_DXFIN")[:4]) for m in members}
    if states != {("2", "EM", "0.8", "2")}:
        problems.append(f"the mark's members record the text states {sorted(states)}")


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "stamp_palette.png", "stamp_page2.png"],
                                      (255, 255, 255)))
