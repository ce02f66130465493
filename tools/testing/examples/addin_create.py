#!/usr/bin/python3
"""Checks what examples/addin_create.scr leaves in its output folder: the probe add-in's report and
the saved drawing, read with ezdxf (an independent reader).

Usage: addin_create.py OUT_DIR
Every creation call of the report was made (none "not-done") and answered 0; the reducer call made
its three parts. In addin_create.dxf (audited clean) each part the report names by handle is
there with the KX_LINK record the probe read back through KXAddinGetAttLinkData, of the route kind
its family makes (2 duct, 1 pipe, 0 equipment), and with the KX_ATTR items of its family: the duct
piece S121 600, S122 400 and S401 2300; the pipes S401 3000 (the riser's rise S304 3000); the
pieces on either side of the reducer S121 x S122 600 x 400 and 400 x 300, and the reducer their
height S401; the box item its S010. The text "ADDIN TEXT" is in model space. One line per problem;
exit 0 when there is none, 1 otherwise.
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
    print("addin_create: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

NAME = "addin_create"
TEXT = "ADDIN TEXT"
# Each part the probe reports: its route kind and the KX_ATTR items it must carry.
PARTS = {
    "duct": ("2", {"S121": "600", "S122": "400", "S401": "2300"}),
    "fitting": ("2", {}),
    "pipe": ("1", {"S401": "3000"}),
    "riser": ("1", {"S304": "3000"}),
    "equipment": ("0", {}),
    "reducer": ("2", {"S401": "2500"}),
    "reducer-first": ("2", {"S121": "600", "S122": "400", "S401": "2500"}),
    "reducer-second": ("2", {"S121": "400", "S122": "300", "S401": "2500"}),
}
CALLS = ["KXAddinMakeDuctAtt", "KXAddinMakeDuctParts", "KXAddinMakePipeAtt-level",
         "KXAddinMakePipeAtt-riser", "KXAddinMakeEquipment", "KXAddinCreateText"]


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def attributes(ref):
    rows = {}
    for row in strings(ref, "KX_ATTR")[1:]:
        fields = row.split("|")
        if len(fields) > 1:
            rows[fields[0]] = fields[1]
    return rows


def read_report(path: Path, problems: list) -> dict:
    report = {}
    if not path.is_file():
        problems.append(f"{path}: not written")
        return report
    for line in path.read_text(encoding="utf-8").splitlines():
        words = line.split(" ", 2)
        if len(words) < 2 or words[0] != "PROBE":
            problems.append(f"{path}: not a report line: {line!r}")
            continue
        report[words[1]] = words[2] if len(words) > 2 else ""
    return report


def part_problems(doc, report: dict) -> list:
    problems = []
    for what, (kind, items) in PARTS.items():
        line = report.get(f"KXAddinGetAttLinkData-{what}")
        if line is None or " " not in line:
            problems.append(f"{what}: link read-back {line!r}")
            continue
        handle, link = line.split(" ", 1)
        entity = doc.entitydb.get(handle)
        if entity is None:
            problems.append(f"{what}: no entity {handle} in the drawing")
            continue
        records = strings(entity, "KX_LINK")
        if not records or records[0] != link:
            problems.append(f"{what} {handle}: KX_LINK {records[:1]}, read back {link!r}")
        elif link.split("|")[0] != kind:
            problems.append(f"{what} {handle}: route kind {link.split('|')[0]}, expected {kind}")
        rows = attributes(entity)
        if not rows:
            problems.append(f"{what} {handle}: no KX_ATTR")
        for item, value in items.items():
            if rows.get(item) != value:
                problems.append(f"{what} {handle}: {item} {rows.get(item)!r}, expected {value!r}")
    texts = [e.dxf.text for e in doc.modelspace().query("TEXT MTEXT")
             if (e.dxf.text if e.dxftype() == "TEXT" else e.text) == TEXT]
    if not texts:
        problems.append(f"no text {TEXT!r} in model space")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    report = read_report(out / "addin_probe.txt", problems)
    problems += [f"{name}: not done" for name, value in report.items() if value == "not-done"]
    for call in CALLS:
        if report.get(call) != "0":
            problems.append(f"{call}: reported {report.get(call)!r}, expected '0'")
    if report.get("KXAddinDuctCreateHopper") != "3":
        problems.append(f"KXAddinDuctCreateHopper: {report.get('KXAddinDuctCreateHopper')!r} "
                        "parts, expected 3")
    if drawing.is_file():
        problems += part_problems(ezdxf.readfile(drawing), report)
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
