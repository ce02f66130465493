#!/usr/bin/python3
"""Checks what examples/attr_patterns.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: attr_patterns.py OUT_DIR
The job reads the pattern 基本 into the attribute editor for the two air handling units 3C and 3E
of data/Drawings/attribute_blocks.dxf, types 2000 as the mounting height (S401), adds SKND 特注
before ordinal 3 and writes both records. The saved drawing must audit clean; each unit's KX_ATTR
keeps its header and holds the pattern's items in the pattern's order with SKND before the third:
a pattern value where the pattern gives one, the unit's own value where it leaves it empty, 2000 for
S401 and 特注 for SKND, flags other than 0 and 1 written as 1. Every other block keeps its record as
the source drawing has it, and the dialog's picture attr_patterns.png is there. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("attr_patterns: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import example_checks  # noqa: E402

NAME = "attr_patterns"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "attribute_blocks.dxf"
PATTERN = ROOT / "data" / "System" / "Custom" / "パターンファイル" / "基本.csv"
UNITS = ("3C", "3E")
TYPED = {"S401": "2000"}
ADDED = ("SKND", "特注", "1", "1", "1", "1")
ADDED_BEFORE = 3  # ordinal


def records(doc):
    """KX_ATTR of each block reference by handle."""
    return {e.dxf.handle: [v for c, v in e.get_xdata("KX_ATTR") if c == 1000]
            for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_ATTR")}


def pattern_items():
    """(ID, value, type, input, number, display) of each pattern line, as the editor reads them."""
    items = []
    for line in PATTERN.read_bytes().decode("cp932").splitlines():
        line = line.rstrip()
        if not line or line.startswith("#"):
            continue
        fields = [f.rstrip() for f in line.split("|")]
        items.append((fields[2], fields[3], fields[4], fields[5], fields[6].strip(), fields[7]))
    return items


def flag(text):
    """A flag as written: an integer value other than 0 and 1 becomes 1."""
    digits = ""
    for c in text.lstrip():
        if not c.isdigit() and not (c == "-" and not digits):
            break
        digits += c
    try:
        value = int(digits)
    except ValueError:
        value = 0
    return text if value in (0, 1) else "1"


def expected_record(source_record):
    own = {}
    for element in source_record[1:]:
        fields = element.split("|")
        own.setdefault(fields[0], fields[1])
    items = []
    for attr_id, value, kind, entry, number, display in pattern_items():
        value = TYPED.get(attr_id, value or own.get(attr_id, ""))
        items.append((attr_id, value, kind, flag(entry), number, flag(display)))
    items.insert(ADDED_BEFORE - 1, ADDED)
    header = source_record[0].split("|")
    return [f"{len(items)}|{header[1]}|{header[2]}|"] + ["|".join(item) + "|" for item in items]


def check(doc, problems):
    source = records(ezdxf.readfile(str(SOURCE)))
    saved = records(doc)
    for handle, record in source.items():
        expected = expected_record(record) if handle in UNITS else record
        if saved.get(handle) != expected:
            problems.append(f"{handle}: KX_ATTR is {saved.get(handle)}, not {expected}")


def audit(path):
    try:
        doc = ezdxf.readfile(str(path))
    except (OSError, ezdxf.DXFError) as error:
        return None, [f"{path.name}: {error}"]
    return doc, [f"{path.name}: {problem}" for problem in audit_dxf.audit(path)]


def main(argv):
    return example_checks.run_check(argv, __doc__, NAME, audit, check, (f"{NAME}.png",),
                                    (255, 255, 255))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
