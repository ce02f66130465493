#!/usr/bin/python3
"""Prepares the data of examples/part-gallery.scr and checks what it leaves in its output folder,
with ezdxf (an independent reader).

Usage: part-gallery.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings switch the gallery commands on (DXFDRAW=ON) and the folder data/Parts/ギャラリー gets 40
small part drawings PART01-01.dxf ... PART40-01.dxf (a box with its name) and their attribute
tables PARTnn.csv. After the run part-gallery.dxf (audited clean) holds 40 block references with
the link data of view 01 and an attribute record whose height S401 is 0, in a row of 30 from the
origin, each the pitch (1500) right of the last, and a row of 10 starting at x 0 the pitch above
the first row. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf
    from ezdxf import bbox
except ImportError:
    print("part-gallery: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
from job_settings import set_value  # noqa: E402

NAME = "part-gallery"
FOLDER = Path("Parts") / "ギャラリー"
PARTS = 40
ROW = 30
PITCH = 1500.0
WIDTH, HEIGHT = 2000.0, 800.0


def part_name(number: int) -> str:
    return f"PART{number:02d}"


def prepare_data(root: Path) -> None:
    """The gallery commands on, and the folder of 40 parts with their attribute tables."""
    set_value(root, "[環境設定]", "DXFDRAW", "ON")
    folder = root / FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    for number in range(1, PARTS + 1):
        name = part_name(number)
        doc = ezdxf.new("R2000")
        space = doc.modelspace()
        space.add_lwpolyline([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], close=True)
        space.add_text(name, height=300).set_placement((150, 250))
        doc.saveas(folder / f"{name}-01.dxf")
        rows = [f"{name}|機器|S001|ポンプ{number}|1|0|1|1|", f"{name}|機器|S401|2800|1|0|1|1|"]
        (folder / f"{name}.csv").write_bytes(("\r\n".join(rows) + "\r\n").encode("cp932"))


def strings(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(value) for code, value in entity.get_xdata(app) if code == 1000]


def drawing_problems(doc) -> list:
    parts = [e for e in doc.modelspace().query("INSERT") if strings(e, "KX_LINK")]
    if len(parts) != PARTS:
        return [f"{len(parts)} gallery parts; expected {PARTS}"]
    problems = []
    boxes = []
    for part in parts:
        link = strings(part, "KX_LINK")
        if len(link) != 1 or not link[0].startswith("0|||01|") or not link[0].endswith("|1|"):
            problems.append(f"{part.dxf.handle}: link {link}")
        if not any(a.startswith("S401|0|") for a in strings(part, "KX_ATTR")):
            problems.append(f"{part.dxf.handle}: no height S401 0 in {strings(part, 'KX_ATTR')}")
        box = bbox.extents([part])
        boxes.append((box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y))
    first_row_top = max(b[3] for b in boxes[:ROW])
    for i, (x0, y0, _, _) in enumerate(boxes):
        if i == 0 or i == ROW:
            want_x = 0.0
        else:
            want_x = boxes[i - 1][2] + PITCH
        want_y = 0.0 if i < ROW else first_row_top + PITCH
        if abs(x0 - want_x) > 1e-6 or abs(y0 - want_y) > 1e-6:
            problems.append(f"part {i + 1} at {x0:g},{y0:g}; expected {want_x:g},{want_y:g}")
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
