#!/usr/bin/python3
"""Checks what examples/ifc_export.scr leaves in its output folder: the IFC file plan.ifc that
KX_IFC_OUT wrote for data/Drawings/ifc_src.dxf and the drawing the job saved (ifc_export.dxf).

Usage: ifc_export.py OUT_DIR
plan.ifc, read by web-ifc (tools/testing/ifc_spatial_psets.js under Debian's nodejs), holds one
IfcSite "Default Site" and one IfcBuildingStorey that contains every typed element and nothing
else (the drawing frame KX_WAKU stays a proxy outside it); the typed elements' "Pset_BE-Bridge_*"
sets hold exactly the rows of AddIn/KXIfc/tests/data/ifc_src_expected.txt. Element names are
compared raw, as the file writes them (web-ifc reads "\\X\\" escapes in a code page of its own).
Per IFC class (entity and type) the file holds one element per part of the saved drawing by the
part's kind (tools/testing/ifc_part_counts.py): segments, fittings, controllers, equipment; each
named, typed and with its common set, and no proxy but the frame.
The saved drawing holds the sample drawing's entities on their layers and no part layer
"_KX_3D..." (the export's layers are undone). One line per problem; exit 0 when there is none.
"""
import json
import os
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
sys.path.insert(0, str(HERE.parent))
SOURCE = ROOT / "data" / "Drawings" / "ifc_src.dxf"
EXPECTED = ROOT / "AddIn" / "KXIfc" / "tests" / "data" / "ifc_src_expected.txt"
READER = ROOT / "tools" / "testing" / "ifc_spatial_psets.js"
FRAME_LAYER = "WAKU"  # the frame the main plug-in puts on a drawing it opens

try:
    import ezdxf
except ImportError:
    print("ifc_export: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import ifc_part_counts  # noqa: E402


def step_text(text: str) -> str:
    """The text as the IFC file writes it: both bytes of each double-byte character of its CP932
    form as \\X\\HH."""
    out = ""
    for char in text:
        encoded = char.encode("cp932")
        out += "".join(f"\\X\\{b:02X}" for b in encoded) if len(encoded) == 2 else char
    return out


def raw_names(ifc: Path) -> dict:
    """Entity number -> the third field's text of every typed element record."""
    names = {}
    typed = re.compile(r"^#(\d+)= IFC\w+\('[^']*', #\d+, '((?:[^']|'')*)'")
    for line in ifc.read_text(encoding="latin-1").splitlines():
        m = typed.match(line)
        if m:
            names[m.group(1)] = m.group(2)
    return names


def web_ifc_reading(ifc: Path):
    node_path = os.environ.get("NODE_PATH") or str(Path.home() / ".cache" / "kx-node" / "node_modules")
    run = subprocess.run(["node", str(READER), str(ifc)], capture_output=True, text=True,
                         env=dict(os.environ, NODE_PATH=node_path), check=False)
    if run.returncode != 0:
        return None, run.stdout.strip() or run.stderr.strip()
    return json.loads(run.stdout), ""


def expected_rows() -> Counter:
    rows = Counter()
    for line in EXPECTED.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            entity, type_entity, name, pset, prop, value = line.split("|")
            rows[(entity, type_entity, step_text(name), pset, prop, value)] += 1
    return rows


def ifc_problems(ifc: Path, saved: Path) -> list:
    reading, error = web_ifc_reading(ifc)
    if reading is None:
        return [f"plan.ifc: web-ifc did not read it: {error}"]
    problems = ifc_part_counts.class_problems(ezdxf.readfile(saved), reading["elements"],
                                              "plan.ifc")
    if reading["sites"] != ["Default Site"]:
        problems.append(f"plan.ifc: sites {reading['sites']}, not one 'Default Site'")
    elements = reading["elements"]
    typed = {int(i) for i, e in elements.items() if e["type"]}
    if len(typed) < 6:
        problems.append(f"plan.ifc: {len(typed)} typed elements, not the sample's six")
    if len(reading["storeys"]) != 1:
        problems.append(f"plan.ifc: {len(reading['storeys'])} storeys, not one")
    elif set(reading["storeys"][0]["contains"]) != typed:
        problems.append(f"plan.ifc: the storey contains {sorted(reading['storeys'][0]['contains'])},"
                        f" not the typed elements {sorted(typed)}")
    frames = [i for i, e in elements.items() if e["name"] == "KX_WAKU"]
    if len(frames) != 1 or elements[frames[0]]["entity"] != "IfcBuildingElementProxy" or \
            elements[frames[0]]["sets"]:
        problems.append("plan.ifc: the drawing frame is not one untyped proxy without sets")
    names = raw_names(ifc)
    rows = Counter()
    for i in typed:
        e = elements[str(i)]
        for pset, properties in e["sets"].items():
            if not pset.startswith("Pset_BE-Bridge_"):
                problems.append(f"plan.ifc: #{i} has the set {pset}")
            for prop, value in properties.items():
                rows[(e["entity"], e["type"], names.get(str(i), "?"), pset, prop, value)] += 1
    expected = expected_rows()
    for row in sorted((expected - rows).elements()):
        problems.append(f"plan.ifc: missing {row}")
    for row in sorted((rows - expected).elements()):
        problems.append(f"plan.ifc: not expected {row}")
    return problems


def model_entities(path: Path) -> Counter:
    doc = ezdxf.readfile(path)
    found = Counter()
    for entity in doc.modelspace():
        if entity.dxf.get("layer", "") == FRAME_LAYER:
            continue
        at = entity.dxf.get("insert", None)
        found[(entity.dxftype(), entity.dxf.get("layer", ""), entity.dxf.get("name", ""),
               tuple(round(v, 6) for v in at) if at is not None else None)] += 1
    return found, {layer.dxf.name for layer in doc.layers}


def drawing_problems(saved: Path) -> list:
    problems = []
    before, layers_before = model_entities(SOURCE)
    after, layers_after = model_entities(saved)
    for entity in sorted((before - after).elements(), key=str):
        problems.append(f"ifc_export.dxf: missing {entity}")
    for entity in sorted((after - before).elements(), key=str):
        problems.append(f"ifc_export.dxf: not in the sample {entity}")
    for layer in sorted(layers_before - layers_after):
        problems.append(f"ifc_export.dxf: layer {layer} lost")
    for layer in sorted(layers_after):
        if layer.upper().startswith("_KX_3D"):
            problems.append(f"ifc_export.dxf: the part layer {layer} was left")
    return problems


def main(out: Path) -> list:
    ifc, saved = out / "plan.ifc", out / "ifc_export.dxf"
    problems = [f"{p.name} is missing" for p in (ifc, saved) if not p.is_file()]
    if problems:
        return problems
    return ifc_problems(ifc, saved) + drawing_problems(saved)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(Path(sys.argv[1]))
    for problem in found:
        print(f"ifc_export: {problem}")
    sys.exit(1 if found else 0)
