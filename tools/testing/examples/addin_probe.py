#!/usr/bin/python3
"""Checks what examples/addin_probe.scr leaves in its output folder: the probe add-in's report and
the saved drawing, read with ezdxf (an independent reader).

Usage: addin_probe.py OUT_DIR
Every call of the report was made (none "not-done") and each answers what the interface gives on
data/Drawings/addin_probe.dxf, the expected values read from that drawing and the sample data:
the queries the frame's scale, floor, project and ground level records; the height 3500 less the
level the project's file gives the frame's floor; the annotation state of an unknown code -1 and
its setting storing nothing; each switch read back as set and given back. The searches from the
pipe route's free end (the route search and the connection search) reach the route's other end
piece with its every part as members; the connection search to the duct, a part of another
route, -1. The parts linked to the middle pipe piece are its two elbows (no route piece); the
perpendicular from beside the piece's middle has its foot there (0); from a point past its end
the point itself comes back (1). The size change of route type 7 leaves one member, the duct,
600 x 200. In addin_probe.dxf (audited clean) the duct keeps its handle and carries S121 600 and
S122 200 with a size note "600X200"; the pipe parts keep their records. One line per problem;
exit 0 when there is none, 1 otherwise.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("addin_probe: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

NAME = "addin_probe"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / f"{NAME}.dxf"
PROJECTS = ROOT / "data" / "System" / "プロジェクト"
CONNECT_LAYER = "_KX_CONNECT"
# What the probe asks: the height converted, the new duct size, how far beside a piece it points.
HEIGHT_ASKED = 3500
NEW_SIZE = ("600", "200")
BESIDE = 300
NEAR = 0.01


def strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def number(value: float) -> str:
    """A number as the probe writes it: no trailing zeros."""
    return f"{value:f}".rstrip("0").rstrip(".")


def part_name(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    names = strings(block.block_record, "KX_ELEMENT") if block is not None else []
    return names[0] if names else ref.dxf.name


def connect_points(doc, ref):
    block = doc.blocks.get(ref.dxf.name)
    matrix = ref.matrix44()
    return [tuple(matrix.transform(e.dxf.location))[:2] for e in block
            if e.dxftype() == "POINT" and e.dxf.layer == CONNECT_LAYER]


def attributes(ref):
    rows = {}
    for row in strings(ref, "KX_ATTR")[1:]:
        fields = row.split("|")
        if len(fields) > 1:
            rows[fields[0]] = fields[1]
    return rows


def route_parts(doc, kind):
    return [ref for ref in doc.modelspace().query("INSERT")
            if strings(ref, "KX_LINK") and strings(ref, "KX_LINK")[0].split("|")[0] == kind]


def frame_records(doc):
    frame = next(ref for ref in doc.modelspace().query("INSERT") if ref.dxf.name == "KX_WAKU")
    return {app: strings(frame, app) for app in ("KX_WAKU", "KX_FLOOR", "KX_PROJECT", "KX_LEVEL")}


def floor_level(project: str, floor: str) -> float:
    """The ELEV of the project file's first KIKI-nnn section whose FLOOR is the floor."""
    lines = (PROJECTS / f"{project}.prj").read_bytes().decode("cp932").splitlines()
    section, values = None, {}
    for line in lines:
        if line.startswith("["):
            section = line.strip("[] ")
        elif section and section.startswith("KIKI-") and "=" in line:
            key, value = line.split("=", 1)
            values.setdefault(section, {})[key] = value
    for section in sorted(values):
        if values[section].get("FLOOR") == floor:
            return float(values[section]["ELEV"])
    raise ValueError(f"{project}.prj names no floor {floor}")


def middle_piece(doc, pipe):
    """The pipe piece whose both connection points meet other pipe parts."""
    ends = {ref.dxf.handle: connect_points(doc, ref) for ref in pipe}
    for ref in pipe:
        if not part_name(doc, ref).startswith("RT"):
            continue
        others = [p for h, points in ends.items() if h != ref.dxf.handle for p in points]
        if all(any(math.dist(p, q) < 1 for q in others) for p in ends[ref.dxf.handle]):
            return ref
    return None


def read_report(out: Path, problems: list) -> dict:
    report = {}
    path = out / f"{NAME}.txt"
    if not path.is_file():
        problems.append(f"{path}: not written")
        return report
    for line in path.read_text(encoding="utf-8").splitlines():
        words = line.split(" ", 2)
        if len(words) < 2 or words[0] != "PROBE":
            problems.append(f"{path}: not a report line: {line!r}")
            continue
        if words[1] in report:
            problems.append(f"{path}: {words[1]} reported twice")
        report[words[1]] = words[2] if len(words) > 2 else ""
    return report


def expected_lines(source):
    """Each report line the drawing and the sample data call for, and the connection points of
    the middle pipe piece the perpendicular is drawn on."""
    records = frame_records(source)
    project = records["KX_PROJECT"][0]
    floor, level = records["KX_FLOOR"][:2]
    pipe = route_parts(source, "1")
    middle = middle_piece(source, pipe)
    start, end = connect_points(source, middle)
    foot = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
    elbows = sorted(part_name(source, ref).split("-")[0] for ref in pipe
                    if not part_name(source, ref).startswith("RT"))
    height = HEIGHT_ASKED - floor_level(project.split("|")[0], floor)
    members = len(pipe)
    return {
        "KXAddinGetIniFile": "named",
        "KXAddinGetConfigData-missing": "-1 untouched",
        "KXAddinGetScale": records["KX_WAKU"][0],
        "KXAddinGetFloor": f"0 {floor} {level}",
        "KXAddinGetProject": f"0 {project}",
        "KXAddinGetBmlevel": f"0 {records['KX_LEVEL'][1]}",
        "KXAddinGetFLHeightFromELHeight": number(height),
        "KXAddinAnnoState-5": "-1",
        "KXAddinSetAnnoState-5": "unchanged",
        "KXAddinSetAnnoText": "PROBE",
        "KXAddinSetVelmoSearchFL-1": "1 0",
        "KXAddinSetVelmoSectionFL-1": "1 0",
        "KXAddinRootSearch": f"0 {members} reached",
        "KXAddinRootConnection": f"0 {members} reached",
        "KXAddinRootConnection-other-route": f"-1 {members} missed",
        "KXAddinGetLinkRoot": " ".join([str(len(elbows))] + elbows),
        "KXAddin_perpendicular-beside": f"0 {number(foot[0])},{number(foot[1])}",
        "KXAddinSizeChange-7": f"1 {NEW_SIZE[0]}x{NEW_SIZE[1]}",
    }, (start, end)


def report_problems(report: dict, expected: dict, segment) -> list:
    problems = [f"{name}: not done" for name, value in report.items() if value == "not-done"]
    for name, value in expected.items():
        if report.get(name) != value:
            problems.append(f"{name}: reported {report.get(name)!r}, expected {value!r}")
    # A switch set to 0 reads 0, then what it was before; the hidden-line switch likewise.
    was = report.get("KXAddinAnnoState-0")
    if report.get("KXAddinSetAnnoState-0") != f"0 {was}":
        problems.append(f"KXAddinSetAnnoState-0: {report.get('KXAddinSetAnnoState-0')!r}, "
                        f"expected '0 {was}'")
    if not (report.get("KXAddinSetHideState-0") or "").startswith("0 "):
        problems.append(f"KXAddinSetHideState-0: {report.get('KXAddinSetHideState-0')!r}")
    # Past the piece's end the point comes back itself: off the piece's line by BESIDE.
    past = (report.get("KXAddin_perpendicular-past") or "").split(" ")
    if len(past) != 2 or past[0] != "1":
        problems.append(f"KXAddin_perpendicular-past: {report.get('KXAddin_perpendicular-past')!r}")
    else:
        x, y = (float(v) for v in past[1].split(","))
        (ax, ay), (bx, by) = segment
        off = abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / math.dist(segment[0], segment[1])
        if abs(off - BESIDE) > NEAR:
            problems.append(f"KXAddin_perpendicular-past: {past[1]} is no point beside the piece")
    return problems


def drawing_problems(doc, source) -> list:
    problems = []
    before = {ref.dxf.handle for ref in route_parts(source, "2")}
    ducts = [ref for ref in route_parts(doc, "2") if ref.dxf.handle in before]
    if len(ducts) != 1:
        return [f"{len(ducts)} ducts of the drawing kept their handle, expected 1"]
    rows = attributes(ducts[0])
    if (rows.get("S121"), rows.get("S122")) != NEW_SIZE:
        problems.append(f"duct {ducts[0].dxf.handle}: S121 x S122 {rows.get('S121')} x "
                        f"{rows.get('S122')}, expected {NEW_SIZE[0]} x {NEW_SIZE[1]}")
    note = f"{NEW_SIZE[0]}X{NEW_SIZE[1]}"
    texts = [e.dxf.text for e in doc.blocks.get(ducts[0].dxf.name) if e.dxftype() == "TEXT"]
    if not any(note in text for text in texts):
        problems.append(f"duct {ducts[0].dxf.handle}: no size note {note} among {texts}")
    after = {ref.dxf.handle: ref for ref in route_parts(doc, "1")}
    for ref in route_parts(source, "1"):
        handle = ref.dxf.handle
        if handle not in after:
            problems.append(f"pipe part {handle}: gone")
        elif attributes(after[handle]) != attributes(ref):
            problems.append(f"pipe part {handle}: its records changed")
    return problems


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    source = ezdxf.readfile(SOURCE)
    expected, segment = expected_lines(source)
    problems += report_problems(read_report(out, problems), expected, segment)
    if drawing.is_file():
        problems += [f"{drawing}: {p}" for p in drawing_problems(ezdxf.readfile(drawing), source)]
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
