#!/usr/bin/python3
"""Checks what examples/ceq_export.scr leaves in its output folder: the exchange pair
ceq_src.dxf / ceq_src.ceq the export of data/Drawings/ceq_src.dxf wrote, the drawing the job
saved (ceq_export.dxf) and the dialog's picture.

Usage: ceq_export.py OUT_DIR
The pair's DXF audits clean in ezdxf; each renamed part block ("D0000nGP<stamp>" for a duct
piece, "P0000n..." for a pipe piece) is the id of an entry of the CEQ file, and each entry's id
names a block; the CEQ file equals tests/data/ceq_src.ceq, the golden export, but for the one
stamp; no temporary DXF of the export is left; the saved drawing holds what the sample drawing
holds, entity by entity (the export only reads it; the frame the main plug-in adds on opening left out); dialog.png is there. One line per problem; exit 0 when there
is none, 1 otherwise.
"""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
except ImportError:
    print("ceq_export: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "ceq_src.dxf"
GOLDEN = ROOT / "AddIn" / "KXCeq" / "tests" / "data" / "ceq_src.ceq"
ID = re.compile(r"^[DP]\d{5}GP\d{12}$")


def ceq_ids(text: str) -> list[str]:
    return [line for line in text.splitlines() if ID.match(line)]


# The drawing frame the main plug-in puts on a drawing it opens; not the export's doing.
FRAME_LAYER = "WAKU"


def model_entities(path: Path) -> dict:
    """Every model-space entity but the frame: handle -> kind, layer and insertion point."""
    doc = ezdxf.readfile(path)
    found = {}
    for entity in doc.modelspace():
        if entity.dxf.get("layer", "") == FRAME_LAYER:
            continue
        at = entity.dxf.get("insert", None)
        found[entity.dxf.handle] = (entity.dxftype(), entity.dxf.get("layer", ""),
                                    tuple(round(v, 6) for v in at) if at is not None else None)
    return found


def main(out: Path) -> list[str]:
    problems = []
    pair_dxf, pair_ceq = out / "ceq_src.dxf", out / "ceq_src.ceq"
    for path in (pair_dxf, pair_ceq, out / "dialog.png"):
        if not path.is_file():
            problems.append(f"{path.name}: not written")
    if problems:
        return problems
    problems += [f"{pair_dxf.name}: {p}" for p in audit_dxf.audit(pair_dxf)]

    text = pair_ceq.read_bytes().decode("cp932")
    ids = ceq_ids(text)
    stamps = {entry[8:] for entry in ids}
    if len(stamps) != 1:
        problems.append(f"{pair_ceq.name}: {len(stamps)} stamps, expected one: {sorted(stamps)}")
    doc = ezdxf.readfile(pair_dxf)
    blocks = {block.name for block in doc.blocks if ID.match(block.name)}
    if not ids:
        problems.append(f"{pair_ceq.name}: no entry ids")
    for entry in ids:
        if entry not in blocks:
            problems.append(f"{pair_dxf.name}: no block {entry} for the CEQ entry")
    for name in sorted(blocks - set(ids)):
        problems.append(f"{pair_dxf.name}: block {name} is no CEQ entry")

    golden = GOLDEN.read_bytes().decode("cp932")
    if stamps and re.sub(r"GP\d{12}", "GPYYYYMMDDhhmm", text) != golden:
        problems.append(f"{pair_ceq.name}: differs from {GOLDEN.name} beyond the stamp")

    left = sorted(p.name for p in out.glob("*bak*.dxf"))
    if left:
        problems.append(f"temporary files left: {left}")

    saved = out / "ceq_export.dxf"
    if saved.is_file():
        before, after = model_entities(SOURCE), model_entities(saved)
        changed = sorted(h for h in set(before) | set(after) if before.get(h) != after.get(h))
        if changed:
            problems.append(f"ceq_export.dxf: the drawing changed: entities {changed[:5]}")
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"ceq_export: {line}")
    sys.exit(1 if found else 0)
