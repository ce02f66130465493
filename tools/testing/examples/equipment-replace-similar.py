#!/usr/bin/python3
"""Prepares the data of tools/testing/jobs/equipment-replace-similar.scr and checks what it leaves
in its output folder, with ezdxf (an independent reader).

Usage: equipment-replace-similar.py OUT_DIR
prepare_data points the box-parts pane of the job's data copy at the sample pump folder. In
equipment-replace-similar.dxf (audited clean) the two pumps the job placed, at 1000,1500 and
5000,1500, are P100 parts now (their KX_ATTR record names P100, none of them PUMP-A); the pump
PUMP-A-01 of the source stays at 3000,3000 with its record, and the line drawn across at y 2200 is
still there. One line per problem; exit 0 when there is none, 1 otherwise.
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
    print("equipment-replace-similar: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

NAME = "equipment-replace-similar"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
PUMPS = "data\\Parts\\機器\\ポンプ"
SORT_ORDER = "ソート順定義.csv"
REPLACED = {(1000, 1500), (5000, 1500)}
KEPT_PUMP = ((3000, 3000), "PUMP-A-01")
LINE_Y = 2200


def prepare_data(root: Path) -> None:
    """The box-parts pane lists the sample pumps: its folder key names the pump folder, which gets
    the pane's sort order of its two part tables."""
    settings = root / SETTINGS
    text = settings.read_bytes().decode("cp932")
    lines = [f"桝部品={PUMPS}" if line.startswith("桝部品=") else line
             for line in text.split("\r\n")]
    tmp = settings.with_suffix(".tmp")
    tmp.write_bytes("\r\n".join(lines).encode("cp932"))
    tmp.replace(settings)
    folder = root / "Parts" / "機器" / "ポンプ"
    (folder / SORT_ORDER).write_bytes("PUMP-A|ポンプA|1\r\nP100|ポンプ100|2\r\n".encode("cp932"))


def part_name(entity) -> str:
    """The part named by the first row of the KX_ATTR record ("kind|name|scale|")."""
    if not entity.has_xdata("KX_ATTR"):
        return ""
    rows = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    names = [row.split("|")[1] for row in rows if row.startswith("SSNM|")]
    return names[0] if names else (rows[0].split("|")[1] if rows else "")


def drawing_problems(doc) -> list:
    problems = []
    parts = {}
    lines = 0
    for entity in doc.modelspace():
        if entity.dxftype() == "LINE" and round(entity.dxf.start.y) == LINE_Y:
            lines += 1
        if entity.dxftype() == "INSERT" and entity.has_xdata("KX_LINK"):
            at = (round(entity.dxf.insert.x), round(entity.dxf.insert.y))
            parts.setdefault(at, []).append(part_name(entity))
    for at in sorted(REPLACED):
        if parts.get(at) != ["P100"]:
            problems.append(f"the part at {at} is {parts.get(at)}; expected only P100")
    at, name = KEPT_PUMP
    if parts.get(at) != [name]:
        problems.append(f"the part at {at} is {parts.get(at)}; expected {name} as it was")
    if lines != 1:
        problems.append(f"{lines} lines at y {LINE_Y}; the line drawn must stay, once")
    return problems


def main(out_dir) -> list:
    drawing = Path(out_dir) / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        problems += [f"{drawing}: {p}" for p in drawing_problems(ezdxf.readfile(drawing))]
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
