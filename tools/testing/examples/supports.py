#!/usr/bin/python3
"""Checks what examples/supports.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' ink.

Usage: supports.py OUT_DIR
prepare_data names the customer RVM in the job's main settings file, so that KX_SUPPORT offers
supports. supports.dxf must audit clean and hold, per support placed, one anonymous group of
exactly: one block reference on KX_DUCTSUPPORT2D at the support point (its block's support lines
on that layer), the label on KX_DUCTSUPPORTLABEL2D (a leader, a circle, its level divider and the
two texts, support number above and support type below, both whole on the picture), and its steel
members on KX_DUCTSUPPORT3D, each with a member style of the support template. The symbol carries
KX_LINK (the route's link with the support's part name), KX_ATTR (its count, part name and scale
first, SDIR and SPNO filled) and KX_STEEL with one 32-field element per member, each naming its
member's handle. No preview block AAAA is left. The job's picture must be framed on the supports
with ink on white, and the dialog's pictures must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import job_settings  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("supports: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "supports"
SYMBOL = "KX_DUCTSUPPORT2D"
LABEL = "KX_DUCTSUPPORTLABEL2D"
MEMBERS = "KX_DUCTSUPPORT3D"
TOLERANCE = 0.01
PART = "ダクトサポート"
TEMPLATE_STYLES = {"RBφ16", "RBφ19", "FB50x6", "25A", "50A", "L50x50x6", "H-150x75x5x7",
                   "C-100x50x5x7.5", "C100x50", "φ12", "100x50x3.2", "60x3.2", "L-50x50x6",
                   "L-40x40x5", "M10", "M12"}
# Each support: where it stands, its number, its type, its SDIR and how many support lines.
SUPPORTS = [((3500.0, 3000.0), "1", "天井吊り", "天井", 1),
            ((4500.0, 5000.0), "1", "天井吊り", "天井", 1)]
PICTURES = [f"{NAME}.png", "supports-dialog.png", "supports-dialog-duct.png"]


def prepare_data(root: Path) -> None:
    """The customer RVM, who has supports."""
    job_settings.set_value(root, "[CUSTOM]", "CustomName", "RVM")


def xdata_texts(entity, app):
    if not entity.has_xdata(app):
        return []
    return [tag.value for tag in entity.get_xdata(app) if tag.code == 1000]


def raw_value(entity, code):
    """The first value of the group code in an entity ezdxf keeps as raw tags (a structural
    member): its layer (8) and its style name (2)."""
    for subclass in entity.xtags.subclasses:
        for tag in subclass:
            if tag.code == code:
                return tag.value
    return None


def layer_of(entity):
    if entity.dxftype() == "AECSTRUCTURALMEMBER":
        return raw_value(entity, 8)
    return entity.dxf.layer


def support_problems(doc, where, entities, expected):
    (x, y), number, kind, direction, lines = expected
    problems = []
    symbols = [e for e in entities if e.dxftype() == "INSERT" and layer_of(e) == SYMBOL]
    labels = [e for e in entities if layer_of(e) == LABEL]
    members = [e for e in entities if layer_of(e) == MEMBERS]
    if len(symbols) != 1:
        return [f"{where}: {len(symbols)} symbols on {SYMBOL}, not 1"]
    if len(symbols) + len(labels) + len(members) != len(entities):
        problems.append(f"{where}: the group holds entities of other layers")
    symbol = symbols[0]
    at = symbol.dxf.insert
    if abs(at.x - x) > TOLERANCE or abs(at.y - y) > TOLERANCE:
        problems.append(f"{where}: the symbol stands at {at}, not at ({x}, {y})")
    block = doc.blocks.get(symbol.dxf.name)
    plan_lines = [e for e in block if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == SYMBOL]
    if len(plan_lines) != lines:
        problems.append(f"{where}: {len(plan_lines)} support lines, not {lines}")
    kinds = sorted(e.dxftype() for e in labels)
    if kinds != ["CIRCLE", "LINE", "LWPOLYLINE", "TEXT", "TEXT"]:
        problems.append(f"{where}: the label is {kinds}")
    texts = [e for e in labels if e.dxftype() == "TEXT"]
    if len(texts) == 2:
        upper, lower = sorted(texts, key=lambda t: -t.dxf.align_point.y)
        if (upper.dxf.text, lower.dxf.text) != (number, kind):
            problems.append(f"{where}: the label reads {upper.dxf.text} over {lower.dxf.text}")
    link = xdata_texts(symbol, "KX_LINK")
    if not link or link[0].split("|")[1:3] != [PART, PART]:
        problems.append(f"{where}: KX_LINK {link}")
    attributes = xdata_texts(symbol, "KX_ATTR")
    if not attributes or attributes[0] != f"{len(attributes) - 1}|{PART}|1.00|":
        problems.append(f"{where}: KX_ATTR starts {attributes[:1]}")
    values = {a.split("|")[0]: a.split("|")[1] for a in attributes[1:]}
    if values.get("SDIR") != direction or values.get("SPNO") != number:
        problems.append(f"{where}: KX_ATTR SDIR {values.get('SDIR')}, SPNO {values.get('SPNO')}")
    steel = xdata_texts(symbol, "KX_STEEL")
    if not members or len(steel) != len(members):
        problems.append(f"{where}: {len(steel)} KX_STEEL elements for {len(members)} members")
    handles = {m.dxf.handle.upper() for m in members}
    for element in steel:
        fields = element.split("|")
        if len(fields) != 32:
            problems.append(f"{where}: a KX_STEEL element has {len(fields)} fields, not 32")
        elif fields[4].upper() not in handles:
            problems.append(f"{where}: KX_STEEL names {fields[4]}, no member of the support")
    for member in members:
        style = raw_value(member, 2)
        if style not in TEMPLATE_STYLES:
            problems.append(f"{where}: member {member.dxf.handle} has style {style}")
    return problems


def check_supports(doc, problems, wanted):
    """Every wanted support found in its group and checked; no other support, no preview."""
    groups = [list(group) for _, group in doc.groups]
    supports = [g for g in groups if any(layer_of(e) == SYMBOL for e in g)]
    if len(supports) != len(wanted):
        problems.append(f"{len(supports)} support groups, not {len(wanted)}")
    for expected in wanted:
        (x, y) = expected[0]
        found = [g for g in supports
                 for e in g if layer_of(e) == SYMBOL and e.dxftype() == "INSERT"
                 and abs(e.dxf.insert.x - x) < TOLERANCE and abs(e.dxf.insert.y - y) < TOLERANCE]
        if not found:
            problems.append(f"no support at ({x}, {y})")
            continue
        problems += support_problems(doc, f"the support at ({x}, {y})", found[0], expected)
    if "AAAA" in doc.blocks:
        problems.append("the preview block AAAA is left in the drawing")


def check(doc, problems):
    check_supports(doc, problems, SUPPORTS)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check, PICTURES,
                                      (255, 255, 255)))
