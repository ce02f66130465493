#!/usr/bin/python3
"""Checks what examples/handover.scr leaves in its output folder, each file against the drawing's
own parts, with ezdxf (an independent reader), Python's CSV reader and Pillow.

Usage: handover.py OUT_DIR
drawn.dxf is the plan as the palettes left it (the duct, pipe and wiring parts); handover.dxf the
area take-off's working copy, where the runs are cut at the area's edges. Checked:
- the frame the set-up added holds the plan's extents (it lies at 100000,50000, off the origin);
- the quantity take-off (handover.csv) has a quantity line for every kind of part drawn: the
  pipe's pieces by size with their lengths, the duct's, the wiring's, the fittings and the valve
  counted; its log has no line;
- the area take-off sheet (handover_area.csv) holds the area 事務室, a standard kind, with the
  pieces inside it under it, every piece with its name and size (none その他); its log has no error line;
- the NF files hold every duct and pipe line number the parts carry;
- the CEQ file holds an entry for every part, and the drawing imported from it (imported.dxf)
  holds the same parts with the same sizes as the drawing exported (exchange.bak);
- the pick-up list holds the wiring rows, every coordinate inside the sheet;
- the plotted image plan.tif holds the plan dark on white, its ink box at least half the sheet.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE))

try:
    import ezdxf
    from ezdxf import bbox
    from PIL import Image
except ImportError as missing:
    print(f"handover: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

import nf_export_job  # noqa: E402

NF_FOLDER = nf_export_job.NF_FOLDER
# What the job's data copy holds after the run that the check reads: the NF files of both
# exports and the pick-up list beside the plan; the area take-off's log beside its working copy,
# written only when it has a line.
KEPT_FILES = (str(NF_FOLDER / "handover_plan_*.csv"), "Drawings/handover_plan*.csv")
MAYBE_KEPT_FILES = ("Drawings/handover_plan_Area.log",)
PLAN_LAYERS = ("A-WALL", "A-DOOR", "A-ANNO", "A-FURN")
FRAME_BLOCK = "KX_WAKU"
AREA = "事務室"
PIPE, DUCT, WIRING = "1", "2", "3"


def prepare_data(root: Path) -> None:
    """The NF converter stand-in in the NF folder, as the NF export jobs have it; no pick-up list
    of an earlier run."""
    nf_export_job.install_converter(root)
    for old in (root / "Drawings").glob("handover_plan*.csv"):
        old.unlink()


class Part:
    """A program part of the drawing: its handle, kind (KX_LINK's first field), element name
    (the block's KX_ELEMENT: RT... a straight piece, RB... a fitting or part) and KX_ATTR items."""

    def __init__(self, doc, insert):
        self.handle = insert.dxf.handle
        link = [v for c, v in insert.get_xdata("KX_LINK") if c == 1000]
        self.kind = link[0].split("|")[0] if link else ""
        record = doc.blocks.get(insert.dxf.name).block_record
        element = ([v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000]
                   if record.has_xdata("KX_ELEMENT") else [])
        self.element = element[0] if element else insert.dxf.name
        self.attrs = {}
        for code, value in insert.get_xdata("KX_ATTR"):
            fields = str(value).split("|")
            if code == 1000 and len(fields) > 1:
                self.attrs[fields[0]] = fields[1]
        self.at = tuple(round(v, 1) for v in insert.dxf.insert)

    @property
    def piece(self):
        return self.element.startswith("RT")

    def __repr__(self):
        return f"{self.handle} {self.element}"


def parts_of(doc):
    return [Part(doc, e) for e in doc.modelspace().query("INSERT")
            if e.has_xdata("KX_LINK") and e.has_xdata("KX_ATTR")]


def read_drawing(path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not saved")
        return None
    try:
        return ezdxf.readfile(path)
    except (OSError, ezdxf.DXFError) as error:
        problems.append(f"{path.name}: {error}")
        return None


def csv_rows(path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return []
    data = path.read_bytes()
    if b"\n" in data.replace(b"\r\n", b""):
        problems.append(f"{path.name}: a line ends without CR LF")
    try:
        text = data.decode("cp932")
    except UnicodeDecodeError as error:
        problems.append(f"{path.name}: not CP932: {error}")
        return []
    return list(csv.reader(io.StringIO(text, newline="")))


def log_lines(path, problems):
    if not path.is_file():
        return []
    return [line for line in path.read_bytes().decode("cp932").split("\r\n") if line]


def check_frame(doc, problems):
    plan = bbox.extents(e for e in doc.modelspace() if e.dxf.layer in PLAN_LAYERS)
    frames = [e for e in doc.modelspace().query("INSERT") if e.dxf.name == FRAME_BLOCK]
    if len(frames) != 1:
        problems.append(f"{len(frames)} frames {FRAME_BLOCK}, not one")
        return
    frame = bbox.extents([frames[0]])
    inside = (frame.extmin.x <= plan.extmin.x and frame.extmin.y <= plan.extmin.y and
              plan.extmax.x <= frame.extmax.x and plan.extmax.y <= frame.extmax.y)
    if not inside:
        problems.append(f"the frame {frame.extmin}..{frame.extmax} does not hold the plan "
                        f"{plan.extmin}..{plan.extmax}")


def check_takeoff(out, parts, problems):
    rows = csv_rows(out / "handover.csv", problems)
    lines = [row for row in rows if len(row) > 10 and row[0] == row[1] == "" and row[2] and
             not row[2].startswith("(")]
    if not lines:
        problems.append("handover.csv: no quantity line")
        return
    lengths = [float(row[10]) for row in lines if row[9] == "m" and row[10]]
    metres = sum(lengths)
    drawn = sum(float(p.attrs.get("S304", "0") or 0) for p in parts
                if p.piece and p.kind in (PIPE, WIRING)) / 1000.0
    # Each line gives its length to a tenth of a metre.
    if abs(metres - drawn) > 0.05 * len(lengths) + 1e-6:
        problems.append(f"handover.csv: {metres:.1f} m of pipes and wiring, the pieces "
                        f"{drawn:.1f} m")
    # The pipe's pieces by size: each size's lines hold its pieces' length.
    by_size = {}
    for part in parts:
        if part.piece and part.kind == PIPE:
            size = part.attrs.get("S120", "")
            by_size[size] = by_size.get(size, 0.0) + float(part.attrs.get("S304", "0") or 0)
    for size, length in sorted(by_size.items()):
        listed = [float(row[10]) for row in lines if row[2] == "配管" and row[4] == f"{size}mm"]
        if abs(sum(listed) - length / 1000.0) > 0.05 * max(len(listed), 1) + 1e-6:
            problems.append(f"handover.csv: pipe {size}: {sum(listed):.1f} m, the pieces "
                            f"{length / 1000.0:.1f} m")
    # Every fitting and the valve, of the duct and the pipe, counted once.
    counted = sum(int(float(row[10])) for row in lines if row[9] == "個" and row[10])
    fittings = [p for p in parts if not p.piece and p.kind in (PIPE, DUCT)]
    if counted != len(fittings):
        problems.append(f"handover.csv: {counted} fittings counted, {len(fittings)} drawn")
    # The duct's pieces by size, in square metres.
    for size in sorted({(p.attrs.get("S121", ""), p.attrs.get("S122", "")) for p in parts
                        if p.piece and p.kind == DUCT}):
        if not any(row[9] == "㎡" and row[5:7] == [f"{size[0]}mm", f"{size[1]}mm"]
                   for row in lines):
            problems.append(f"handover.csv: no duct line of {size[0]} x {size[1]}")
    for line in log_lines(out / "handover.log", problems):
        problems.append(f"handover.log: {line}")


def check_area_takeoff(out, parts, problems):
    rows = csv_rows(out / "handover_area.csv", problems)
    if [AREA] not in rows:
        problems.append(f"handover_area.csv: no area line {AREA}")
    numbered = [row for row in rows if len(row) == 12 and row[0].isdigit()]
    # Every duct and pipe part has its row, and every wiring piece (the wiring's end symbols
    # are counted with their pieces).
    pieces = [p for p in parts if p.kind in (PIPE, DUCT) or (p.kind == WIRING and p.piece)]
    if len(numbered) < len(pieces):
        problems.append(f"handover_area.csv: {len(numbered)} numbered rows, the working copy "
                        f"{len(pieces)} parts")
    for row in numbered:
        if row[2] in ("", "その他"):
            problems.append(f"handover_area.csv: row {row[0]} named {row[2]!r}: {row}")
    for line in log_lines(out / "handover_plan_Area.log", problems):
        if "-Error-" in line:
            problems.append(f"handover_plan_Area.log: {line}")


# An NF line file's name ends in its line number: "<drawing>_<system> -001.csv" for a duct line
# (the system padded, a blank before the dash), "<drawing>_<system>-0001.csv" for a pipe line.
NF_LINE = re.compile(r"^handover_plan_.*?( ?)-0*(\d+)\.csv$")


def check_nf(out, parts, problems):
    lines = {DUCT: set(), PIPE: set()}
    for path in out.glob("handover_plan_*.csv"):
        named = NF_LINE.match(path.name)
        if named:
            lines[DUCT if named.group(1) else PIPE].add(int(named.group(2)))
    for part in parts:
        if part.kind not in (PIPE, DUCT) or not part.piece:
            continue
        line = part.attrs.get("S037", "")
        system = part.attrs.get("S008", "")
        if not line.isdigit() or not system:
            problems.append(f"{part}: line number {line!r}, system {system!r}")
            continue
        if int(line) not in lines[part.kind]:
            problems.append(f"{part}: no NF file of its line {line} among the "
                            f"{'duct' if part.kind == DUCT else 'pipe'} lines "
                            f"{sorted(lines[part.kind])}")


def part_sizes(parts):
    return sorted((p.kind, p.element.split("-")[0], p.attrs.get("S120", ""), p.at[:2])
                  for p in parts)


def check_ceq(out, problems):
    exported = read_drawing(out / "exchange.bak", problems)
    imported = read_drawing(out / "imported.dxf", problems)
    text = (out / "exchange.ceq").read_text(encoding="cp932", errors="replace") \
        if (out / "exchange.ceq").is_file() else ""
    if exported is None or imported is None:
        return
    before, after = parts_of(exported), parts_of(imported)
    ids = [line for line in text.splitlines() if line[:1] in "DP" and "GP" in line]
    routes = [p for p in before if p.kind in (PIPE, DUCT)]
    if len(ids) != len(routes):
        problems.append(f"exchange.ceq: {len(ids)} entries, the export's drawing {len(routes)} "
                        "duct and pipe parts")
    for part in before:
        if part.attrs.get("S120", "") != part.attrs.get("SSP1", part.attrs.get("S120", "")):
            problems.append(f"exchange.bak: {part}: S120 {part.attrs.get('S120')!r}, "
                            f"SSP1 {part.attrs.get('SSP1')!r}")
    want, got = part_sizes(before), part_sizes(after)
    for missing in [p for p in want if p not in got]:
        problems.append(f"imported.dxf: no part {missing} of the export")
    for extra in [p for p in got if p not in want]:
        problems.append(f"imported.dxf: part {extra} not exported")


def check_pickup(out, parts, problems, sheet):
    listed = sorted(out.glob("handover_plan*.csv"))
    listed = [p for p in listed if not p.name.startswith("handover_plan_")]
    if not listed:
        problems.append("no pick-up list handover_plan.csv")
        return
    rows = csv_rows(listed[0], problems)
    body = rows[2:]
    # A wiring row's route code (column 16) is 30; pipes' 10, ducts' 20.
    wiring = [row for row in body if len(row) > 15 and row[15] == "30"]
    wiring_pieces = [p for p in parts if p.kind == WIRING and p.piece
                     and float(p.attrs.get("S304", "0") or 0) > 0]
    if not wiring or len(wiring) > len(wiring_pieces):
        problems.append(f"{listed[0].name}: {len(wiring)} wiring rows, the plan "
                        f"{len(wiring_pieces)} wiring pieces")
    width, height = sheet
    for number, row in enumerate(body, 3):
        for x_text, y_text in zip(row[17:25:2], row[18:25:2]):
            if not x_text or not y_text:
                continue
            x, y = float(x_text), float(y_text)
            if not (0 <= x <= width and 0 <= y <= height):
                problems.append(f"{listed[0].name}: row {number}: ({x}, {y}) outside the sheet")
                break


def check_plot(out, problems):
    path = out / "plan.tif"
    if not path.is_file():
        problems.append("plan.tif: not written")
        return
    with Image.open(path) as image:
        grey = image.convert("L")
    dark = grey.point(lambda v: 255 if v < 128 else 0)
    ink = dark.getbbox()
    if ink is None:
        problems.append("plan.tif: no ink")
        return
    histogram = grey.histogram()
    if sum(histogram[128:]) < sum(histogram[:128]):
        problems.append("plan.tif: not dark on white")
    left, top, right, bottom = ink
    if (right - left) * (bottom - top) < grey.size[0] * grey.size[1] / 2:
        problems.append(f"plan.tif: the plan's ink {ink} covers less than half the sheet "
                        f"{grey.size}")


def sheet_size(doc):
    """The frame's size in drawing units: the sheet the pick-up's coordinates lie on."""
    frames = [e for e in doc.modelspace().query("INSERT") if e.dxf.name == FRAME_BLOCK]
    if not frames:
        return (0.0, 0.0)
    box = bbox.extents([frames[0]])
    return (box.size.x, box.size.y)


def main(out):
    problems = []
    drawn = read_drawing(out / "drawn.dxf", problems)
    plan = read_drawing(out / "handover.dxf", problems)
    if drawn is not None:
        parts = parts_of(drawn)
        check_frame(drawn, problems)
        check_takeoff(out, parts, problems)
        check_nf(out, parts, problems)
        check_pickup(out, parts, problems, sheet_size(drawn))
    if plan is not None:
        check_area_takeoff(out, parts_of(plan), problems)
    check_ceq(out, problems)
    check_plot(out, problems)
    for problem in problems:
        print(f"handover: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
