#!/usr/bin/python3
"""Writes the sample conduit library of the pipe palette's conduit kind (KX_VIEW_WPIPE, kind
"電線管"), built as the pipe library 経路/配管 is:

- data/Parts/経路/電線管: 電線管.odr (the systems 電灯 and 動力 in order) and in each system its
  .odr and one route table folder per conduit material (<title>/<title>.csv, the route's rows:
  system code S501, height S401, material S040, the take-off's middle classification S502 E040
  (電線管) and the estimate name SNAM it lists the conduit under, the material's name; <title>.pro, its product; 材質定義.mtl, its material code);
- data/System/材質: each material's size table <code>-RT.csv (size|code|outer diameter|...), its
  joint table <code>-RB.csv (the conduit's fitting code 電線管 -> the joint folder ねじ込み, whose
  elbow, tee and reducer tables both kinds share) and the double-line piece drawing
  <code><size>.dxf of each size (as make_conduit_fixtures.py draws PF16);
- data/Parts/経路部品/配管継手/複線: the double-line elbows L<s>x<s>-01 and 45L<s>x<s>-01 of every
  conduit size the pipe sizes do not have already (as make_pipe_fitting_fixtures.py draws them);
- data/System/管路材名称.csv: the materials' codes and names, and data/System/Report/E040.csv,
  the take-off's output items of the middle classification 電線管: each material by the metre
  with its size S120, the elbows, tee and reducer by the piece.

PF keeps its size table, joint folder and drawings of make_conduit_fixtures.py (the 電路 palette's);
its joint table gains the conduit's row.

Usage: make_conduit_route_library.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_conduit_fixtures  # noqa: E402
import make_pipe_fitting_fixtures  # noqa: E402

SYSTEMS = [("電灯", "E01"), ("動力", "E02")]
# (route table title, material code, material name, {size: outer diameter}); PF's sizes are those
# of its size table.
MATERIALS = [
    ("薄鋼電線管", "E", "薄鋼電線管",
     {"19": 19.1, "25": 25.4, "31": 31.8, "39": 38.1, "51": 50.8, "63": 63.5, "75": 76.2}),
    ("厚鋼電線管", "G", "厚鋼電線管",
     {"16": 21.0, "22": 26.5, "28": 33.3, "36": 41.9, "42": 47.8, "54": 59.6, "70": 75.2,
      "82": 87.9, "92": 100.7, "104": 113.4}),
    ("PF管", "PF", "合成樹脂可とう電線管", None),
    ("VE管", "VE", "硬質ビニル電線管",
     {"14": 18.0, "16": 22.0, "22": 26.0, "28": 34.0, "36": 42.0, "42": 48.0, "54": 60.0,
      "70": 76.0, "82": 89.0}),
]
HEIGHT = "2400"
# The take-off's middle classification of conduits (中分類名称コードテーブル: 電線管).
MIDDLE_CLASS = "E040"
FITTING_CODE = "電線管"
JOINT_FOLDER = "ねじ込み"
# The fittings' estimate names (their tables' SNAM) and their order in the take-off.
FITTING_ITEMS = [("エルボ", "20"), ("エルボ４５゜", "21"), ("チーズ", "22"), ("レジューサ", "25")]


def write(path: Path, text: str):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(text.encode("cp932"))
    temporary.replace(path)


def lines(rows):
    return "".join("|".join(row) + "\r\n" for row in rows)


def order(names):
    return "# Display order of the sub-folders: name|position\r\n" + lines(
        [name, str(i)] for i, name in enumerate(names, 1))


def route_table(title, system, code, material, name):
    items = [("S501", code), ("S330", ""), ("S401", HEIGHT), ("S120", system), ("S304", "0"),
             ("S040", material), ("S014", "0"), ("S013", "BYLAYER"), ("SSP1", ""),
             ("S502", MIDDLE_CLASS), ("SNAM", name)]
    return lines([title, system, key, value, "0", "0", str(i), "1", ""]
                 for i, (key, value) in enumerate(items, 1))


def pf_sizes(root: Path):
    table = root / "data" / "System" / "材質" / "PF-RT.csv"
    sizes = {}
    for line in table.read_bytes().decode("cp932").splitlines():
        fields = line.split("|")
        if len(fields) > 2 and fields[0].strip().isdigit():
            sizes[fields[0].strip()] = float(fields[2])
    return sizes


def with_row(text: str, row: str) -> str:
    """The table with the row added unless a row of its key is there."""
    key = row.split("|", 1)[0] + "|"
    if any(line.startswith(key) for line in text.splitlines()):
        return text
    return text + ("" if text.endswith("\n") or not text else "\r\n") + row + "\r\n"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    library = root / "data" / "Parts" / "経路" / "電線管"
    materials = root / "data" / "System" / "材質"
    write(library / "電線管.odr", order(name for name, _ in SYSTEMS))
    sizes_of = {}
    for title, material, name, sizes in MATERIALS:
        sizes_of[material] = sizes if sizes is not None else pf_sizes(root)
    for system, code in SYSTEMS:
        folder = library / system
        write(folder / f"{system}.odr",
              "# Display order of the part tables (.csv): name|position\r\n" +
              lines([title, str(i)] for i, (title, *_rest) in enumerate(MATERIALS, 1)))
        for title, material, name, _sizes in MATERIALS:
            table = folder / title
            write(table / f"{title}.csv", route_table(title, system, code, material, name))
            write(table / f"{title}.pro",
                  "製品ファイル\r\n製品|線幅|線種|形状|作図パラメータ\r\n"
                  f"{material}01|25|CONTINUOUS|0|1,2,3,4,5,6\r\n")
            write(table / "材質定義.mtl", f"{material}|\r\n")
    joint_row = f"{FITTING_CODE}|{JOINT_FOLDER}|{JOINT_FOLDER}|0|{JOINT_FOLDER}|{JOINT_FOLDER}"
    for title, material, name, sizes in MATERIALS:
        joints = materials / f"{material}-RB.csv"
        if sizes is None:
            text = joints.read_bytes().decode("cp932")
            write(joints, with_row(text, joint_row))
            continue
        write(materials / f"{material}-RT.csv", lines(
            [size, material, f"{outer:.1f}", "1.0", "0", f"{material}{size}", f"立管{size}", size]
            for size, outer in sizes.items()))
        write(joints, joint_row + "\r\n")
        for size, outer in sizes.items():
            make_conduit_fixtures.write_mark(materials / f"{material}{size}.dxf", outer)
    elbows = root / "data" / "Parts" / "経路部品" / "配管継手" / "複線"
    for size in sorted({s for sizes in sizes_of.values() for s in sizes}, key=int):
        for shape, name in (("L", f"L{size}x{size}-01.dxf"), ("45L", f"45L{size}x{size}-01.dxf")):
            if not (elbows / name).is_file():
                make_pipe_fitting_fixtures.write_drawing(elbows / name, shape)
    names = root / "data" / "System" / "管路材名称.csv"
    text = names.read_bytes().decode("cp932")
    for _title, material, name, _sizes in MATERIALS:
        text = with_row(text, f"{material}|{name}")
    write(names, text)
    write(root / "data" / "System" / "Report" / f"{MIDDLE_CLASS}.csv",
          "# 部材別出力項目定義: 積算名称|ソート順|単位|属性ID...\r\n" +
          lines([name, str(10 + i), "m", "S120"] for i, (_t, _m, name, _s) in enumerate(MATERIALS)) +
          lines([name, order_, "個"] for name, order_ in FITTING_ITEMS))


if __name__ == "__main__":
    main()
