#!/usr/bin/python3
"""Checks what examples/route_annotation.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: route_annotation.py OUT_DIR
route_annotation.dxf must audit clean and hold no drag preview block ("AAAA...", "tmp"). On the
note layer _KX_経路注記: RT-301's block holds one "50A-SGP" at x 5000 (moved there), above the
pipe; RT-303's block and the flexible pipe's hold none (deleted, passed over). In model space one
leader from (1000,1200) on RT-303, its text "32A-SGP,40A-SGP,50A-SGP", two crossing marks on
RT-302 and RT-301 (y 600 and 0), leader, text and marks in one anonymous group. The pictures (the drawing
and palette.png) must show ink. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("route_annotation: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "route_annotation"
NOTE_LAYER = "_KX_経路注記"
SECTION = "[経路属性表記]"
# The palette's items when the job starts: size and material, "-" between, sizes with "A".
SETTINGS = {"項目1": "管径", "項目2": "材料", "項目3": "", "項目4": "", "項目5": "",
            "区切記号1": "-", "サイズ付加文字": "A", "経路に沿って移動": "1", "引出注記": "0",
            "補正角度": "0.0"}
# The attributes each list offers, under its list's section row.
ATTRIBUTES = "%1\r\nS120|管径\r\n%2\r\nS403|材料\r\n%3\r\nS501|系統\r\n"
LEADER_TEXT = "32A-SGP,40A-SGP,50A-SGP"
TOLERANCE = 1e-6


def prepare_data(root: Path) -> None:
    """The palette's items in the job's copy of KxConfig.ini, and the attributes it lists."""
    settings = root / "System" / "KxConfig.ini"
    lines = settings.read_bytes().decode("cp932").splitlines()
    start = lines.index(SECTION) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("[")), len(lines))
    body = [line for line in lines[start:end] if line.split("=", 1)[0] not in SETTINGS]
    while body and not body[-1].strip():
        body.pop()
    body += [f"{key}={value}" for key, value in SETTINGS.items()] + [""]
    lines[start:end] = body
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))
    (root / "System" / "経路属性表記.csv").write_bytes(ATTRIBUTES.encode("utf-8"))


def near(a, b, tolerance=TOLERANCE):
    return abs(a - b) <= tolerance


def name_of(doc, reference):
    block = doc.blocks[reference.dxf.name]
    if not block.block_record.has_xdata("KX_ELEMENT"):
        return ""
    return next((t.value for t in block.block_record.get_xdata("KX_ELEMENT") if t.code == 1000), "")


def notes_in(doc, reference):
    return [t for t in doc.blocks[reference.dxf.name].query("TEXT") if t.dxf.layer == NOTE_LAYER]


def check_pieces(doc, problems):
    pieces = {name_of(doc, ref): ref for ref in doc.modelspace().query("INSERT")
              if ref.has_xdata("KX_LINK")}
    first = pieces.get("RT-301")
    if first is None:
        problems.append("no pipe RT-301")
    else:
        notes = notes_in(doc, first)
        if [t.dxf.text for t in notes] != ["50A-SGP"]:
            problems.append(f"RT-301's notes {[t.dxf.text for t in notes]}, not one 50A-SGP")
        else:
            at = notes[0].dxf.get("align_point", notes[0].dxf.insert)
            if not near(at.x, 5000.0) or at.y <= 0:
                problems.append(f"RT-301's note stands at {tuple(at)}, not above it at x 5000")
    for name in ("RT-302", "RT-303", "RT-304", "RT-305", "RTM-306", "RT-307"):
        if name in pieces and notes_in(doc, pieces[name]):
            problems.append(f"{name}'s block holds notes "
                            f"{[t.dxf.text for t in notes_in(doc, pieces[name])]}")


def check_leader(doc, problems):
    msp = doc.modelspace()
    texts = [t for t in msp.query("TEXT") if t.dxf.layer == NOTE_LAYER]
    if [t.dxf.text for t in texts] != [LEADER_TEXT]:
        problems.append(f"free notes {[t.dxf.text for t in texts]}, not one {LEADER_TEXT}")
    leaders = [e for e in msp.query("LEADER")]
    if len(leaders) != 1:
        problems.append(f"{len(leaders)} leaders, not 1")
    else:
        start = leaders[0].vertices[0]
        if not (near(start[0], 1000.0) and near(start[1], 1200.0)):
            problems.append(f"the leader starts at {tuple(start)}, not (1000,1200)")
    marks = sorted(round(ref.dxf.insert.y, 6) for ref in msp.query("INSERT")
                   if ref.dxf.name.upper() == "_DOT")
    if marks != [0.0, 600.0]:
        problems.append(f"crossing marks at y {marks}, not on RT-301 and RT-302 (0, 600)")
    handles = {e.dxf.handle for e in texts + leaders} | \
        {ref.dxf.handle for ref in msp.query("INSERT") if ref.dxf.name.upper() == "_DOT"}
    groups = [set(e.dxf.handle for e in group) for _, group in doc.groups]
    if handles and handles not in groups:
        problems.append(f"leader, text and marks are not one group (groups {groups})")


def check(doc, problems):
    previews = [b.name for b in doc.blocks
                if b.name.upper().startswith("AAAA") or b.name.lower() == "tmp"]
    if previews:
        problems.append(f"preview block definitions left: {', '.join(previews)}")
    check_pieces(doc, problems)
    check_leader(doc, problems)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "palette.png"], (255, 255, 255)))
