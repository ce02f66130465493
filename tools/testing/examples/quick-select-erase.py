#!/usr/bin/python3
"""Checks what tools/testing/jobs/quick-select-erase.scr leaves in its output folder, with ezdxf
(an independent reader).

Usage: quick-select-erase.py OUT_DIR
The job quick-selects inside ERASE with the elbow DC of data/Drawings/addin_probe.dxf as the
sample, then on its own with the pipe piece ED, and moves that pick-first set 1000 up. The parts
similar to a sample are found here from the source drawing itself: the program parts whose
KX_ATTR pairs (ID and value, S304 length and S401 height left out) equal the sample's. In
quick-select-erase.dxf (audited clean) the parts similar to DC, DC included, are gone; those
similar to ED, ED included, lie 1000 higher than in the source, and at least two parts must be in
each group (else the job would show nothing); every other part is where it was. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("quick-select-erase: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

NAME = "quick-select-erase"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "addin_probe.dxf"
ERASED_SAMPLE = "DC"
MOVED_SAMPLE = "ED"
MOVE = (0.0, 1000.0)
LEFT_OUT = {"S304", "S401"}
NEAR = 0.01


def compared_pairs(entity):
    """The sorted (ID, value) pairs of the entity's KX_ATTR record, length and height left out."""
    if not entity.has_xdata("KX_ATTR"):
        return None
    rows = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000][1:]
    pairs = []
    for row in rows:
        fields = row.split("|")
        if fields[0] not in LEFT_OUT:
            pairs.append((fields[0], fields[1] if len(fields) > 1 else ""))
    return sorted(pairs)


def program_parts(doc):
    return {e.dxf.handle: e for e in doc.modelspace()
            if e.has_xdata("KX_LINK") and e.has_xdata("KX_ATTR")}


def similar(parts, sample):
    wanted = compared_pairs(parts[sample])
    return {h for h, e in parts.items() if wanted and compared_pairs(e) == wanted}


def drawing_problems(saved, source) -> list:
    problems = []
    before, after = program_parts(source), program_parts(saved)
    erased, moved = similar(before, ERASED_SAMPLE), similar(before, MOVED_SAMPLE)
    for group, sample in ((erased, ERASED_SAMPLE), (moved, MOVED_SAMPLE)):
        if len(group) < 2:
            problems.append(f"the source has {len(group)} part(s) similar to {sample}: "
                            "at least two are needed")
    for handle in sorted(erased):
        if handle in after:
            problems.append(f"part {handle} is similar to {ERASED_SAMPLE} but was not erased")
    for handle, entity in sorted(before.items()):
        if handle in erased:
            continue
        if handle not in after:
            problems.append(f"part {handle} is gone")
            continue
        x0, y0 = entity.dxf.insert.x, entity.dxf.insert.y
        x1, y1 = after[handle].dxf.insert.x, after[handle].dxf.insert.y
        dx, dy = MOVE if handle in moved else (0.0, 0.0)
        if abs(x1 - x0 - dx) > NEAR or abs(y1 - y0 - dy) > NEAR:
            problems.append(f"part {handle} lies at ({x1:g},{y1:g}); expected "
                            f"({x0 + dx:g},{y0 + dy:g})")
    return problems


def main(out_dir) -> list:
    drawing = Path(out_dir) / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        problems += [f"{drawing}: {p}"
                     for p in drawing_problems(ezdxf.readfile(drawing), ezdxf.readfile(SOURCE))]
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
