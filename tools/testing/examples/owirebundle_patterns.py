#!/usr/bin/python3
"""Checks what examples/owirebundle_patterns.scr leaves in its output folder, with ezdxf (an
independent reader) and configparser.

Usage: owirebundle_patterns.py OUT_DIR
The job runs on the data as the customer Ormund has it (prepare_data: CUSTOMNAME=オルムンド in
the main settings file). owirebundle_patterns.dxf must audit clean. The pieces the automatic
setting walked carry the wires the ticked rows of pattern A give them: L-3 (from P-1) on the way
from P-1, L-12 (from P-3,P-2, the name typed) on the way from P-2,P-3, both from the second tee on,
L-12 there as MW02; the pull box, the run to the junction and the panels keep their records. The
two notes show one line a wire, its trunk number first; the list table, scaled into the dragged
rectangle, holds the pattern's twelve rows in order under its headers. demo.tpr, kept into OUT_DIR
and read with configparser, still holds patterns A and B, with row 12 of A naming P-3,P-2 and A
laid outdoors (PIPESEL 2), B as it was. The pictures
(owirebundle_patterns.png, editor.png) must show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("owirebundle_patterns: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "owirebundle_patterns"
SETTINGS = "Windows/QZMEAEEEE2017.ini"
PROJECT = "System/プロジェクト/demo.tpr"
KEPT_FILES = (PROJECT,)
SIZE = "IV2.0 (VE16)"
L3 = "L-3"
MW02 = f"L-12!{SIZE}!P-3,P-2!1!"
# Pieces and parts by their insertion points: (S004, MW02), None for an item not there.
WALKED = {(50, 100): (L3, None), (250, 100): (L3, None), (550, 100): (L3, None),
          (800, 100): (L3, None), (800, 150): (L3, None), (800, 400): (L3, MW02),
          (850, 400): ("L-12", None), (950, 400): ("L-12", None),
          (750, 400): (L3, MW02), (650, 400): (L3, MW02), (550, 400): (L3, MW02),
          (450, 400): (L3, MW02), (350, 400): (L3, MW02), (200, 400): (L3, MW02),
          (150, 400): (L3, MW02)}
LEFT_AS_THEY_WERE = {(500, 100): ("-", None), (850, 100): (None, None),
                     (1100, 100): ("-", None), (0, 100): (None, None), (1100, 400): (None, None)}
NOTE_LINES = [f"L-3\u3000{SIZE}（幹線）", f"L-12\u3000{SIZE}（幹線）"]
NOTES_AT = {(100, 400), (500, 400)}
HEADERS = ["幹線番号", "負荷名称", "幹線サイズ", "管\u3000\u3000路", "ｹｰﾌﾞﾙﾗｯｸ", "配\u3000管",
           "屋内", "屋外", "地中", "備\u3000考"]
PANELS = ["P-2", "P-3", "P-1"] * 3 + ["P-2", "P-3", "P-3,P-2"]
TABLE_AT = (4000, 1900)


def prepare_data(root: Path) -> None:
    """The customer Ormund's form: CUSTOMNAME=オルムンド in the main settings file."""
    settings = root / SETTINGS
    text = settings.read_bytes().decode("cp932")
    if "\r\nCUSTOMNAME=\r\n" not in text:
        raise RuntimeError(f"{SETTINGS} has no empty CUSTOMNAME to set")
    settings.write_bytes(text.replace("\r\nCUSTOMNAME=\r\n", "\r\nCUSTOMNAME=オルムンド\r\n")
                         .encode("cp932"))


def items_of(entity):
    """The KX_ATTR items of an insert as {id: value}."""
    if not entity.has_xdata("KX_ATTR"):
        return {}
    items = {}
    for code, value in entity.get_xdata("KX_ATTR"):
        fields = value.split("|") if code == 1000 else []
        if len(fields) > 1:
            items.setdefault(fields[0], fields[1])
    return items


def at_of(entity):
    return (round(entity.dxf.insert.x), round(entity.dxf.insert.y))


def check_pieces(space, problems):
    pieces = {at_of(e): e for e in space if e.dxftype() == "INSERT" and e.has_xdata("KX_LINK")}
    for place, (trunk, second) in {**WALKED, **LEFT_AS_THEY_WERE}.items():
        if place not in pieces:
            problems.append(f"no piece at {place}")
            continue
        items = items_of(pieces[place])
        if (items.get("S004"), items.get("MW02")) != (trunk, second):
            problems.append(f"the piece at {place} carries S004 {items.get('S004')!r} and MW02 "
                            f"{items.get('MW02')!r}, not {trunk!r} and {second!r}")
        if place in WALKED and items.get("S002") != SIZE:
            problems.append(f"the piece at {place} has the size {items.get('S002')!r}")


def block_texts(doc, insert):
    return [t.dxf.text for t in doc.blocks.get(insert.dxf.name) if t.dxftype() == "TEXT"]


def check_notes_and_table(doc, space, problems):
    inserts = [e for e in space if e.dxftype() == "INSERT" and not e.has_xdata("KX_LINK")
               and e.dxf.name.startswith("*")]
    notes = {at_of(e): e for e in inserts if at_of(e) in NOTES_AT}
    if set(notes) != NOTES_AT:
        problems.append(f"notes at {sorted(notes)}, not {sorted(NOTES_AT)}")
    for place, note in notes.items():
        if block_texts(doc, note) != NOTE_LINES:
            problems.append(f"the note at {place} shows {block_texts(doc, note)}")
    tables = [e for e in inserts if at_of(e) == TABLE_AT]
    if len(tables) != 1:
        problems.append(f"{len(tables)} list tables at {TABLE_AT}")
        return
    table = tables[0]
    if not 0.1 <= table.dxf.xscale < 1 or table.dxf.xscale != table.dxf.yscale:
        problems.append(f"the table is scaled {table.dxf.xscale} by {table.dxf.yscale}")
    texts = block_texts(doc, table)
    if texts[:len(HEADERS)] != HEADERS:
        problems.append(f"the table's headers are {texts[:len(HEADERS)]}")
    numbers = [t for t in texts if t.startswith("L-")]
    if numbers != [f"L-{n}" for n in range(1, 13)]:
        problems.append(f"the table's trunk numbers are {numbers}")
    panels = [t for t in texts if t.startswith("P-")]
    if panels != PANELS:
        problems.append(f"the table's panels are {panels}")


def check_project(out: Path, problems):
    path = out / Path(PROJECT).name
    project = configparser.ConfigParser(interpolation=None)
    project.optionxform = str
    try:
        project.read_string(path.read_bytes().decode("cp932"))
    except (OSError, UnicodeDecodeError, configparser.Error) as error:
        problems.append(f"{path.name} does not read: {error}")
        return
    names = [project.get("PROJECT", f"PATTERN-{n:03d}", fallback=None) for n in (1, 2)]
    if names != ["A", "B"]:
        problems.append(f"{path.name} names the patterns {names}")
    a = project["PATTERN-001"] if project.has_section("PATTERN-001") else {}
    expected = {"KEITOU-003": "L-3", "BAN-003": "P-1", "KEITOU-012": "L-12", "BAN-012": "P-3,P-2",
                "MEMO-012": "予備", "TYPE": "幹線", "PIPESEL": "2"}
    got = {key: a.get(key) for key in expected}
    if got != expected:
        problems.append(f"{path.name}'s pattern A holds {got}, not {expected}")
    b = project["PATTERN-002"] if project.has_section("PATTERN-002") else {}
    if (b.get("TYPE"), b.get("PIPESEL")) != ("一般", "0"):
        problems.append(f"{path.name}'s pattern B is {b.get('TYPE')!r} laid {b.get('PIPESEL')!r}")


def check(doc, problems):
    space = doc.modelspace()
    check_pieces(space, problems)
    check_notes_and_table(doc, space, problems)
    check_project(Path(sys.argv[1]), problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "editor.png"], (255, 255, 255)))
