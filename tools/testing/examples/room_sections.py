#!/usr/bin/python3
"""Checks what examples/room_sections.scr leaves in its output folder, with ezdxf (an independent
reader) and the pictures' pixels.

Usage: room_sections.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the main
settings file names the customer variant (CUSTOMNAME=オルムンド in [CUSTOM]), whose command table
holds the manager, and the proxy table (ﾌﾟﾛｷｼ=KxProxy.txt in [環境設定]), whose GKD row names the
custom-object stand-in's kind function. The sample assignment file オルムンド用事務所.csv gives
事務室 the usage 会議室 and keeps a room 旧応接室 the plan no longer has. After the run it (kept
from the job's copy) must read, in CP932: 事務室 still 会議室 in its place, 旧応接室 kept, and
会議室 and 倉庫 appended with the first room usage 事務室; the section of 事務室 records 会議室. room_sections.dxf must audit clean and hold
on "_KX_LIGHTING" exactly three section references (KX_GENTANI_AUTOCREATE), no more after the
second 区画作成: 事務室 (8000 x 6000) and 会議室 (5000 x 4000) with angle "0.0", and 倉庫 of the
reference turned by 90 degrees at (31000, 0) with "90.0"; each block holds its outline and an
ANSI31 hatch, and each reference has its KX_GENTANIPARA with the room's name. The main picture
shows the hatches (ink over the sections). One line per problem; exit 0 when there is none, 1
otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("room_sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "room_sections"
SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
TABLES = Path("System") / "計算データ" / "室別諸元表（原単位表）"
ASSIGNMENTS = "オルムンド用事務所.csv"
KEPT_FILES = (str(TABLES / ASSIGNMENTS),)
LIGHTING_LAYER = "_KX_LIGHTING"
# Room name -> (insertion point, angle, width, depth) of its section.
EXPECTED = {
    "事務室": ((0.0, 0.0), "0.0", 8000.0, 6000.0),
    "会議室": ((8500.0, 0.0), "0.0", 5000.0, 4000.0),
    "倉庫": ((31000.0, 0.0), "90.0", 3000.0, 4000.0),
}


def prepare_data(root: Path) -> None:
    """The customer variant and the proxy table in the job's copy of the main settings file."""
    settings = root / SETTINGS
    lines = settings.read_bytes().decode("cp932").splitlines()
    out = []
    for line in lines:
        out.append("CUSTOMNAME=オルムンド" if line.startswith("CUSTOMNAME=") else line)
        if line.strip() == "[環境設定]":
            out.append("ﾌﾟﾛｷｼ=KxProxy.txt")
    settings.write_bytes(("\r\n".join(out) + "\r\n").encode("cp932"))


def xdata_strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except ezdxf.DXFValueError:
        return None


def check_assignments(out: Path, problems: list) -> None:
    path = out / ASSIGNMENTS
    if not path.is_file():
        problems.append(f"{ASSIGNMENTS} was not written")
        return
    try:
        text = path.read_bytes().decode("cp932")
    except UnicodeDecodeError:
        problems.append(f"{ASSIGNMENTS} is not CP932")
        return
    rows = [line for line in text.split("\r\n") if line]
    expected = ["事務室|会議室", "旧応接室|事務室", "会議室|事務室", "倉庫|事務室"]
    if rows != expected:
        problems.append(f"{ASSIGNMENTS} holds {rows}, expected {expected}")


def section_outline(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    if block is None:
        return None, []
    outlines = [e for e in block if e.dxftype() == "LWPOLYLINE"]
    hatches = [e for e in block if e.dxftype() == "HATCH"]
    return (outlines[0] if outlines else None), hatches


def check_sections(out: Path, problems: list) -> list:
    path = out / f"{NAME}.dxf"
    try:
        doc = ezdxf.readfile(path)
    except (OSError, ezdxf.DXFError) as error:
        problems.append(f"{path.name} cannot be read: {error}")
        return []
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path.name} does not audit clean: {len(auditor.errors)} errors")
    sections = [e for e in doc.modelspace().query("INSERT")
                if xdata_strings(e, "KX_GENTANI_AUTOCREATE") is not None]
    if len(sections) != len(EXPECTED):
        problems.append(f"{len(sections)} sections, expected {len(EXPECTED)} (a second run adds none)")
    found = {}
    for ref in sections:
        record = xdata_strings(ref, "KX_GENTANIPARA") or []
        names = [line[len("室名:"):] for line in record if line.startswith("室名:")]
        name = names[0] if names else "?"
        found[name] = ref
        usage = "会議室" if name == "事務室" else "事務室"
        if f"部屋名称:{usage}" not in record:
            problems.append(f"section {name} does not record the room usage {usage}: {record}")
        if ref.dxf.layer != LIGHTING_LAYER:
            problems.append(f"section {name} is on {ref.dxf.layer}, not {LIGHTING_LAYER}")
    for name, (insert, angle, width, depth) in EXPECTED.items():
        ref = found.get(name)
        if ref is None:
            problems.append(f"no section records the room {name}")
            continue
        values = xdata_strings(ref, "KX_GENTANI_AUTOCREATE")
        if not values or values[0] != angle:
            problems.append(f"section {name}: KX_GENTANI_AUTOCREATE {values}, expected angle {angle}")
        at = ref.dxf.insert
        if abs(at.x - insert[0]) > 1e-3 or abs(at.y - insert[1]) > 1e-3:
            problems.append(f"section {name} at ({at.x:.1f}, {at.y:.1f}), expected {insert}")
        outline, hatches = section_outline(doc, ref)
        if outline is None:
            problems.append(f"section {name} has no outline")
            continue
        xs = [p[0] for p in outline.get_points("xy")]
        ys = [p[1] for p in outline.get_points("xy")]
        if abs(max(xs) - min(xs) - width) > 1e-3 or abs(max(ys) - min(ys) - depth) > 1e-3:
            problems.append(f"section {name} is {max(xs) - min(xs):.0f} x {max(ys) - min(ys):.0f}, "
                            f"expected {width:.0f} x {depth:.0f}")
        if len(hatches) != 1 or hatches[0].dxf.pattern_name != "ANSI31":
            problems.append(f"section {name} lacks its ANSI31 hatch")
    return sections


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    check_assignments(out, problems)
    check_sections(out, problems)
    for picture in (f"{NAME}.png", f"{NAME}-manager.png"):
        if not (out / picture).is_file() or png_ink.ink_box(out / picture) is None:
            problems.append(f"{picture} is missing or blank")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
