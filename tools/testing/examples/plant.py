#!/usr/bin/python3
"""Checks what tools/testing/jobs/plant.scr leaves in its output folder, with ezdxf (an
independent reader), and that the sample data/Drawings/plant.dxf is that drawing.

Usage: plant.py OUT_DIR
In plant.dxf the drawing must audit clean and hold, as plan parts (references with KX_LINK):
  the pipe run: four straight pieces of steel pipe (link kind 1, S040 SGP) at FL 2800 but the
    last at FL 2200, with fittings at (6000,0), (6000,4000) and (9000,4000), and the riser at
    (0,6000) (S304 0); each fitting's link field 5 is the view of its drawing, the view number
    ("VsNo:") of the programmed elbow's record KX_PROG_PARTS on its block, in two digits: the
    elbow at (6000,0) turns left (02), the one at (6000,4000) right (01), the one at (9000,4000)
    takes the run down (06);
  the duct: straight pieces and the elbow LJD120 (複線PG) at (6000,-6000), all link kind 2, KAKU,
    400 x 300 at FL 2700;
  the rack: link kind 4 pieces and fittings of the main beam (field 1 "0"), one piece sloped by
    its link fields 6 and 7 ("30.0", "1"), the riser of the level change (link field 2 "3" and a
    negative S304), and a last piece at FL 3000;
  the pump P100 (link kind 0, SDNM and S011 P100) at (3000,2000) at FL 600.
The sample drawing must hold the same plan parts: the same kinds, links, insertion points and
attribute rows, part for part in the order of model space.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("plant: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "plant"
SAMPLE = Path(__file__).resolve().parents[3] / "data" / "Drawings" / "plant.dxf"
PIPE_FITTINGS = [(6000, 0), (6000, 4000), (9000, 4000)]
ELBOW_VIEWS = {(6000, 0): "02", (6000, 4000): "01", (9000, 4000): "06"}


def xdata_strings(entity, app):
    if not entity.has_xdata(app):
        return []
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def rows_of(entity):
    rows = {}
    for row in xdata_strings(entity, "KX_ATTR")[1:]:
        fields = row.split("|")
        if len(fields) > 1:
            rows[fields[0]] = fields[1]
    return rows


def para_of(entity):
    para = {}
    for item in xdata_strings(entity, "KX_DUCTPARA"):
        key, _, value = item.partition(":")
        para[key] = value
    return para


def plan_parts(doc):
    """(link fields, insertion point rounded, attribute rows, parameters) of each plan part."""
    parts = []
    for e in doc.modelspace().query("INSERT"):
        link = xdata_strings(e, "KX_LINK")
        if link:
            at = (round(e.dxf.insert.x), round(e.dxf.insert.y))
            parts.append((link[0].split("|"), at, rows_of(e), para_of(e)))
    return parts


def elbow_view_problems(doc):
    """Each pipe fitting's link view against its programmed elbow's view."""
    problems = []
    for e in doc.modelspace().query("INSERT"):
        link = xdata_strings(e, "KX_LINK")
        fields = link[0].split("|") if link else []
        if not fields or fields[0] != "1" or "S304" in rows_of(e):
            continue
        at = (round(e.dxf.insert.x), round(e.dxf.insert.y))
        record = doc.blocks.get(e.dxf.name).block_record
        views = [v for v in xdata_strings(record, "KX_PROG_PARTS") if v.startswith("VsNo:")]
        own = f"{int(views[0][5:]):02d}" if views else None
        if len(fields) < 6 or fields[5] != own or own != ELBOW_VIEWS.get(at):
            problems.append(f"the pipe fitting at {at}: link view {fields[5:6]}, its elbow's view "
                            f"{own}, expected {ELBOW_VIEWS.get(at)}")
    return problems


def number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def pipe_problems(parts):
    problems = []
    pipes = [p for p in parts if p[0][0] == "1"]
    straight = [p for p in pipes if p[2].get("S304") not in (None, "0")]
    risers = [p for p in pipes if p[2].get("S304") == "0"]
    fittings = sorted(p[1] for p in pipes if "S304" not in p[2])
    if fittings != PIPE_FITTINGS:
        problems.append(f"pipe fittings at {fittings}, expected {PIPE_FITTINGS}")
    levels = sorted(number(p[2].get("S401")) for p in straight)
    if levels != [2200, 2800, 2800, 2800]:
        problems.append(f"straight pipe levels {levels}, expected three at 2800 and one at 2200")
    if any(p[2].get("S040") != "SGP" for p in pipes):
        problems.append("a pipe part without the material S040 SGP")
    if [p[1] for p in risers] != [(0, 6000)]:
        problems.append(f"pipe risers at {[p[1] for p in risers]}, expected one at (0, 6000)")
    return problems


def duct_problems(parts):
    problems = []
    ducts = [p for p in parts if p[0][0] == "2"]
    elbows = [p for p in ducts if p[3].get("複線PG") == "LJD120"]
    if [p[1] for p in elbows] != [(6000, -6000)]:
        problems.append(f"duct elbows at {[p[1] for p in elbows]}, expected one at (6000, -6000)")
    if len(ducts) != 3:
        problems.append(f"{len(ducts)} duct parts, expected two pieces and the elbow")
    for link, at, rows, _ in ducts:
        if (rows.get("S016"), rows.get("S121"), rows.get("S122"), rows.get("S401")) != (
                "KAKU", "400", "300", "2700"):
            problems.append(f"duct part at {at}: rows {rows}")
    return problems


def rack_problems(parts):
    problems = []
    racks = [p for p in parts if p[0][0] == "4"]
    if any(link[1] != "0" for link, *_ in racks):
        problems.append("a rack part not of the main beam")
    slopes = [p for p in racks if len(p[0]) > 7 and p[0][6:8] == ["30.0", "1"]]
    if len(slopes) != 1:
        problems.append(f"{len(slopes)} sloped rack pieces, expected one")
    risers = [p for p in racks if p[0][2] == "3" and (number(p[2].get("S304")) or 0) < 0]
    if len(risers) != 1:
        problems.append(f"{len(risers)} rack risers, expected the level change's one")
    last = [p for p in racks if p[1][1] > 13000 and p[0][2:4] == ["1", "LRDF0"]]
    if [number(p[2].get("S401")) for p in last] != [3000]:
        problems.append("the rack's last piece is not at FL 3000")
    return problems


def pump_problems(parts):
    pumps = [p for p in parts if p[0][0] == "0"]
    if len(pumps) != 1:
        return [f"{len(pumps)} equipment parts, expected the pump"]
    _, at, rows, _ = pumps[0]
    if at != (3000, 2000) or rows.get("SDNM") != "P100" or rows.get("S011") != "P100" or \
            number(rows.get("S401")) != 600:
        return [f"the pump at {at} with rows {rows}, expected P100 at (3000, 2000) at FL 600"]
    return []


def main(out_dir):
    path = Path(out_dir) / f"{NAME}.dxf"
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        return [f"{path}: cannot be read: {e}"]
    problems = []
    if auditor.has_errors:
        problems.append(f"{path}: the audit finds {len(auditor.errors)} errors")
    parts = plan_parts(doc)
    for found in (pipe_problems(parts), elbow_view_problems(doc), duct_problems(parts), rack_problems(parts),
                  pump_problems(parts)):
        problems += [f"{path}: {line}" for line in found]
    try:
        sample = plan_parts(ezdxf.readfile(SAMPLE))
    except (IOError, ezdxf.DXFStructureError) as e:
        return problems + [f"{SAMPLE}: cannot be read: {e}"]
    if sample != parts:
        problems.append(f"{SAMPLE}: its plan parts differ from the job's drawing; copy {path} "
                        "over it")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
