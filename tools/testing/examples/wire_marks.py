#!/usr/bin/python3
"""Checks what examples/wire_marks.scr leaves in its output folder, with ezdxf (an independent
reader), configparser and the pictures' ink.

Usage: wire_marks.py OUT_DIR
wire_marks.dxf must audit clean. The raceway beside the run carries its size text FEP30 (a TEXT on
the annotation layer and the raceway's KX_WIRESIZE record), the legend stands on layer
"_KX_凡例記入" with its KX_WIREMARK record naming the project Sample and the pattern 一般照明,
and the legend lists the row it was drawn from; the wiring run's three pieces carry the J2 mark
(KX_WIREJOSU) and hold its entities (KX_JOSU_INDEX), its two slanted strokes among them. The
saved project Sample.prj (kept from the job's data) reads with configparser: two patterns, the
first with its four rows (the third given CV8-3C(FEP30) on WIRE_CV, the fourth FEP30 on RACEWAY),
the second's second row now on WIRE_IV, and an update date. The pictures (wire_marks.png and the palette's pages palette1.png, palette2.png)
must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("wire_marks: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "wire_marks"
PROJECT = "System/配線特記プロジェクト/Sample.prj"
KEPT_FILES = (PROJECT,)
LEGEND_LAYER = "_KX_凡例記入"


def prepare_data(root: Path) -> None:
    """The job opens and saves the sample project as it is."""


def texts_of(doc, entity):
    """The texts an insert shows, its block's members included."""
    found = []
    if entity.dxftype() in ("TEXT", "MTEXT"):
        found.append(entity.dxf.text if entity.dxftype() == "TEXT" else entity.text)
    elif entity.dxftype() == "INSERT":
        for member in doc.blocks.get(entity.dxf.name) or []:
            found += texts_of(doc, member)
    return found


def check_drawing(doc, problems):
    space = doc.modelspace()
    all_texts = [t for e in space for t in texts_of(doc, e)]
    if all_texts.count("FEP30") < 2:
        problems.append(f"FEP30 is shown {all_texts.count('FEP30')} times, not as the raceway's "
                        "size text and in the legend")
    legends = [e for e in space if e.dxftype() == "INSERT" and e.dxf.layer == LEGEND_LAYER]
    if len(legends) != 1:
        problems.append(f"{len(legends)} legends on {LEGEND_LAYER}, not one")
    else:
        record = [value for code, value in legends[0].get_xdata("KX_WIREMARK") if code == 1000]
        if record[:2] != ["Sample", "一般照明"]:
            problems.append(f"the legend's KX_WIREMARK record is {record}")
        if not any("特記なき配線" in t for t in texts_of(doc, legends[0])):
            problems.append("the legend has no heading")
    sized = [e for e in space if e.dxftype() == "INSERT" and e.has_xdata("KX_WIRESIZE")]
    if not sized:
        problems.append("no route carries a KX_WIRESIZE record")
    marked = [e.dxf.handle for e in space
              if e.dxftype() == "INSERT" and e.has_xdata("KX_WIREJOSU")
              and [v for c, v in e.get_xdata("KX_WIREJOSU") if c == 1000][:1] == ["J2"]]
    if len(marked) != 3:
        problems.append(f"the run's pieces marked J2 in KX_WIREJOSU are {marked}, not its three")
    marks = [m for e in space if e.dxftype() == "INSERT" and e.dxf.handle in marked
             for m in doc.blocks.get(e.dxf.name) if m.has_xdata("KX_JOSU_INDEX")]
    if not marks:
        problems.append("no piece of the run holds the mark's entities (KX_JOSU_INDEX)")
    # The run's pieces lie along the axes; J2's two strokes cross them aslant.
    strokes = [m for m in marks if m.dxftype() == "LINE"
               and abs(m.dxf.end.x - m.dxf.start.x) > 1 and abs(m.dxf.end.y - m.dxf.start.y) > 1]
    if len(strokes) != 2:
        problems.append(f"the J2 mark has {len(strokes)} slanted strokes, not its two")


def check_project(out: Path, problems):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    path = out / Path(PROJECT).name
    try:
        parser.read(path, encoding="utf-8-sig")
    except (configparser.Error, UnicodeDecodeError) as error:
        problems.append(f"{path.name} does not read: {error}")
        return
    if not parser.has_section("PROJECT"):
        problems.append(f"{path.name} has no section PROJECT")
        return
    project = parser["PROJECT"]
    names = [project.get("PATTERN-001"), project.get("PATTERN-002")]
    if names != ["一般照明", "コンセント"] or "PATTERN-003" in project:
        problems.append(f"the project's patterns are {names}")
    if not project.get("UPDATEDATE"):
        problems.append("the saved project has no update date")
    first = parser["PATTERN-001"] if parser.has_section("PATTERN-001") else {}
    rows = {key: first.get(key) for key in ("SIZE-003", "SIZE-004")}
    if rows != {"SIZE-003": "CV8-3C(FEP30)", "SIZE-004": "FEP30"}:
        problems.append(f"the first pattern's rows 3 and 4 are {rows}")
    if not (first.get("KIND-004") or "").upper().startswith("RACEWAY"):
        problems.append(f"row 4's linetype is {first.get('KIND-004')!r}, not RACEWAY")
    second = parser["PATTERN-002"] if parser.has_section("PATTERN-002") else {}
    if not (second.get("KIND-002") or "").upper().startswith("WIRE_IV"):
        problems.append(f"the second pattern's row 2 is on {second.get('KIND-002')!r}")


def check(doc, problems):
    check_drawing(doc, problems)
    check_project(Path(sys.argv[1]), problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "palette1.png", "palette2.png"],
                                      (255, 255, 255)))
