#!/usr/bin/python3
"""Checks what examples/takeoff.scr leaves in its output folder, with ezdxf (an independent reader),
Python's own CSV reader and the pictures' ink.

Usage: takeoff.py OUT_DIR
takeoff_floor.csv must be, byte for byte, takeoff/takeoff_floor.csv beside this check (written by
hand from the floor drawing and the take-off's rules, CP932 with CR LF), its first line the
report's own path. Read as a spreadsheet, every quantity line holds the estimate name in column 3,
the unit in 10, the quantity in 11 and the remark in 12, and the remark with a comma stays one
cell. takeoff_floor.log must hold exactly the warning for category X01 and the errors of code
Q999 and of estimate name 送風機, each stamped with the virtual clock's time. part.csv (a window
over building A before KX_REPORT) must be the same report cut before building B, under its own
path. takeoff.dxf must audit clean and differ from the sample drawing only in the repaired length
S304 of the pipe whose S304 was 999999999: 4000, its length between its ends. options.png and
takeoff.png, the options dialog, must show ink. One line per problem; exit 0 when there is none,
1 otherwise.
"""
import csv
import os
import io
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("takeoff: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "takeoff"
GOLDEN = HERE / "takeoff" / "takeoff_floor.csv"
SAMPLE = HERE.parent.parent.parent / "data" / "Drawings" / "takeoff_floor.dxf"
FIRST_BUILDING_ENDS = "B棟"
REPAIRED = ("999999999", "4000")
# The log lines of the run, without their time stamps.
LOG_LINES = {
    "-Error- 積算名称[送風機]が部材別出力項目定義ファイルに登録されていません。",
    "-Warning- 工事区分コード[X01]が適切ではありません",
    "-Error- 中分類コード=[Q999]が定義ファイルに定義されていません。",
}
# "%c" of the virtual clock, which starts at 2017-12-27 09:00:00 and moves only when told to.
STAMP = re.compile(r"^\w{3} Dec 2[78] \d\d:\d\d:\d\d 2017 (.*)$")
COLUMNS = 12


def report_text(path, problems):
    """The report decoded, or None with a problem; it must be CP932 with CR LF line ends."""
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return None
    data = path.read_bytes()
    if b"\n" in data.replace(b"\r\n", b""):
        problems.append(f"{path.name}: a line ends without CR LF")
    try:
        return data.decode("cp932")
    except UnicodeDecodeError as e:
        problems.append(f"{path.name}: not CP932: {e}")
        return None


def golden_lines():
    return GOLDEN.read_bytes().decode("cp932").split("\r\n")


def compare(name, text, wanted, problems):
    lines = text.split("\r\n")
    if lines == wanted:
        return
    for number, (got, want) in enumerate(zip(lines, wanted), 1):
        if got != want:
            problems.append(f"{name}: line {number} is {got!r}, not {want!r}")
            return
    problems.append(f"{name}: {len(lines)} lines, not {len(wanted)}")


def check_reports(out, problems):
    golden = golden_lines()
    full = Path(os.path.abspath(out)) / "takeoff_floor.csv"
    text = report_text(full, problems)
    if text is not None:
        compare(full.name, text, [str(full)] + golden[1:], problems)
        check_columns(text, problems)
    part = Path(os.path.abspath(out)) / "part.csv"
    text = report_text(part, problems)
    if text is not None:
        cut = golden.index(FIRST_BUILDING_ENDS)
        compare(part.name, text, [str(part)] + golden[1:cut] + [""], problems)


def check_columns(text, problems):
    """Quantity lines as a spreadsheet reads them: name, unit, quantity and remark in columns 3,
    10, 11 and 12."""
    rows = list(csv.reader(io.StringIO(text, newline="")))
    lines = [row for row in rows if len(row) > 2 and row[0] == row[1] == "" and row[2] and
             not row[2].startswith("(")]
    if len(lines) != 21:
        problems.append(f"{len(lines)} quantity lines, not 21")
    for row in lines:
        if len(row) != COLUMNS:
            problems.append(f"{row[2]}: {len(row)} cells, not {COLUMNS}")
            continue
        try:
            float(row[10])
        except ValueError:
            problems.append(f"{row[2]}: no quantity in column 11: {row[10]!r}")
    duct = [row for row in lines if row[2] == "角ダクト"]
    if [row[9:] for row in duct] != [["㎡", "3.2", "天井内,保温なし"]]:
        problems.append(f"the square duct's unit, quantity and remark are {[r[9:] for r in duct]}")


def check_log(out, problems):
    log = out / "takeoff_floor.log"
    if not log.is_file():
        problems.append("takeoff_floor.log: not written")
        return
    seen = set()
    for line in log.read_bytes().decode("cp932").split("\r\n"):
        if not line:
            continue
        stamped = STAMP.match(line)
        if not stamped:
            problems.append(f"takeoff_floor.log: no virtual-clock time: {line!r}")
            continue
        seen.add(stamped.group(1))
    if seen != LOG_LINES:
        problems.append(f"takeoff_floor.log holds {sorted(seen)}, not {sorted(LOG_LINES)}")


def part_records(doc):
    """(KX_LINK, KX_ATTR, insertion point) of every part by handle."""
    records = {}
    for ref in doc.modelspace().query("INSERT"):
        attributes = route.xdata(ref, "KX_ATTR")
        if attributes:
            at = ref.dxf.insert
            records[ref.dxf.handle] = (route.xdata(ref, "KX_LINK"), attributes,
                                       (round(at.x, 6), round(at.y, 6)))
    return records


def check(doc, problems):
    before = part_records(ezdxf.readfile(str(SAMPLE)))
    after = part_records(doc)
    if set(after) != set(before):
        problems.append(f"parts {sorted(set(before) ^ set(after))} came or went")
    repaired = 0
    for handle in sorted(set(before) & set(after)):
        link, attributes, at = before[handle]
        wanted = f"S304|{REPAIRED[0]}|"
        if any(item.startswith(wanted) for item in attributes):
            attributes = [item.replace(wanted, f"S304|{REPAIRED[1]}|") for item in attributes]
            repaired += 1
        if after[handle] != (link, attributes, at):
            problems.append(f"part {handle} changed: {before[handle]} -> {after[handle]}")
    if repaired != 1:
        problems.append(f"{repaired} parts with S304 {REPAIRED[0]} in the sample, not 1")


if __name__ == "__main__":
    out_dir = Path(sys.argv[1]) if len(sys.argv) == 2 else None
    found = []
    if out_dir is not None:
        check_reports(out_dir, found)
        check_log(out_dir, found)
        for problem in found:
            print(f"{NAME}: {problem}")
    status = example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "options.png"], (255, 255, 255))
    sys.exit(1 if found or status else status)
