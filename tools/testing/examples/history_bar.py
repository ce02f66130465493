#!/usr/bin/python3
"""Checks what examples/history_bar.scr leaves in its output folder.

Usage: history_bar.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file's [ｵﾌﾟｼｮﾝ] section gets 部品箱=ON, which makes the drawing set-up dock the
recent-parts bar. After the run, history_bar.box beside the saved drawing must hold exactly two
entries, both of the pump PUMP-A at scale 1.00 in plan (平面), one at height 1200 and one at 2400,
each a line of fixed columns: the name padded to column 40, "|" and the scale to 50, "|" and the
height to 60, "|" and the view to 70, "| " padded to 100, then the part's drawing (PUMP-A-01.dxf of
the sample's pump folder). bar.png, the bar, must show a picture on its first two preview buttons
and none on the other 28 (the buttons are 28 pixels square, every 29 pixels from x = 2, y = 4).
run_example.py checks that history_bar.png is framed on the two pumps. One line per problem; exit
0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402
from job_settings import set_option  # noqa: E402

NAME = "history_bar"
BOX = f"{NAME}.box"
COLUMNS = (40, 50, 60, 70, 100)
EXPECTED = [("PUMP-A", "1.00", "1200", "平面"), ("PUMP-A", "1.00", "2400", "平面")]
DRAWING_END = "\\機器\\ポンプ\\PUMP-A-01.dxf"
BUTTONS = 30
BUTTON_LEFT, BUTTON_STEP, BUTTON_TOP, BUTTON_SIZE = 2, 29, 4, 28
INSET = 5  # inside the button's 3D frame
FACE = (192, 192, 192)


def prepare_data(root: Path) -> None:
    """The recent-parts bar turned on in the job's copy of the main settings file."""
    set_option(root, "部品箱", "ON")


def read_box(path: Path):
    data = path.read_bytes()
    try:
        return data.decode("utf-8").splitlines()
    except UnicodeDecodeError:
        return data.decode("cp932").splitlines()


def entry_problems(number: int, line: str, expected) -> list:
    problems = []
    where = f"{BOX} line {number}"
    for column in COLUMNS[:-1]:
        if len(line) <= column or line[column] != "|":
            problems.append(f"{where}: no '|' at column {column}: {line!r}")
            return problems
    fields = [line[:COLUMNS[0]]] + [line[a + 1:b] for a, b in zip(COLUMNS, COLUMNS[1:])]
    values = tuple(f.strip() for f in fields[:4])
    if values != expected:
        problems.append(f"{where}: {values}, not {expected}")
    drawing = line[COLUMNS[-1]:]
    if not drawing.endswith(DRAWING_END):
        problems.append(f"{where}: the drawing {drawing!r} is not the pump's")
    return problems


def box_problems(out: Path) -> list:
    box = out / BOX
    if not box.is_file():
        return [f"{BOX}: not written beside the saved drawing"]
    lines = [line for line in read_box(box) if line.strip()]
    if len(lines) != len(EXPECTED):
        return [f"{BOX}: {len(lines)} entries, not {len(EXPECTED)}"]
    problems = []
    for number, (line, expected) in enumerate(zip(lines, EXPECTED), start=1):
        problems += entry_problems(number, line, expected)
    return problems


def bar_problems(out: Path) -> list:
    problems = png_ink.picture_problems(out, ["bar.png"])
    if problems:
        return problems
    width, height, rows = png_ink.read_png(out / "bar.png")
    pictured = []
    for i in range(BUTTONS):
        left = BUTTON_LEFT + BUTTON_STEP * i
        box = (left + INSET, BUTTON_TOP + INSET, left + BUTTON_SIZE - INSET,
               BUTTON_TOP + BUTTON_SIZE - INSET)
        if box[2] > width or box[3] > height:
            return [f"bar.png: {width}x{height} pixels holds no button {i + 1}"]
        if any(rows[y][x][:3] != FACE for y in range(box[1], box[3]) for x in range(box[0], box[2])):
            pictured.append(i + 1)
    if pictured != list(range(1, len(EXPECTED) + 1)):
        problems.append(f"bar.png: pictures on the buttons {pictured}, not on the first "
                        f"{len(EXPECTED)} alone")
    return problems


def main(out_dir: str) -> int:
    out = Path(out_dir)
    problems = box_problems(out)
    problems += bar_problems(out)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
