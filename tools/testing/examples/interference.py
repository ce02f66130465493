#!/usr/bin/python3
"""Checks what examples/interference.scr leaves in its output folder: the saved drawing, read with
ezdxf (an independent reader) and audited.

Usage: interference.py OUT_DIR
What the drawing must hold is worked out here from the sample plan
data/Drawings/structure_sleeves.dxf (tools/testing/make_structure_sleeves_plan.py): its beams
(pairs of "B32" lines with the girder symbol beside them: width and depth from B_SIZE2, top at
FLOORHEIGHT + B_LEVEL2), its route pieces (heights below zero counted from the frame's floor)
and the sleeve sizes the saved sleeves carry in S120. Where a horizontal piece passes a beam,
a sleeve sits on the beam's centre line: hatched ANSI31 (round) or without hatch (rectangular)
when the sleeve's band keeps 200 from the beam's bottom and top and the piece is not within
half the sleeve of the beam's end, none when the piece is half the sleeve or more below or
above the beam, solid otherwise; a riser standing between a beam's lines within its height has
a solid sleeve at its foot. Each of these sleeves has its tag on _KX_SleeveTag (text 2.5 at
1/100) linked to it by "$P01|<sleeve handle>|"; each riser through the floor slab has a slab
sleeve (a hatched circle whose link item holds "-1"); the route - route mark lies where two
pipes cross at one height. The job run again says on the command line, command by command, the
marks it placed (the route - route marks, then no equipment rectangle) and the sleeves (those at
the beams, then the slab sleeves), as many as the drawing holds. One line per problem; exit 0 when
there is none, 1 otherwise.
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
    print("interference: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import job_transcript  # noqa: E402

NAME = "interference"
ROOT = HERE.parents[2]
SOURCE = ROOT / "data" / "Drawings" / "structure_sleeves.dxf"
SLEEVE_LAYER = "_KX_Sleeve"
TAG_LAYER = "_KX_SleeveTag"
MARK_LAYER = "_KX_INTERFERENCE"
CLEARANCE = 200.0
TAG_HEIGHT = 250.0
NEAR = 0.01


def attributes(entity):
    rows = {}
    if entity.has_xdata("KX_ATTR"):
        for code, value in entity.get_xdata("KX_ATTR"):
            fields = str(value).split("|")
            if code == 1000 and len(fields) > 1:
                rows.setdefault(fields[0], fields[1])
    return rows


def floor_height(doc):
    frame = next(r for r in doc.modelspace().query("INSERT") if r.dxf.name == "KX_WAKU")
    return float([v for _, v in frame.get_xdata("KX_FLOOR")][1])


def pieces(doc):
    """Route pieces: name, plan start and end, height as read, attributes."""
    found = []
    for ref in doc.modelspace().query("INSERT"):
        block = doc.blocks.get(ref.dxf.name)
        if not ref.has_xdata("KX_LINK") or block is None:
            continue
        marks = [e.dxf.location for e in block
                 if e.dxftype() == "POINT" and e.dxf.layer == "_KX_CONNECT"]
        turn = math.radians(ref.dxf.rotation)
        ends = [(ref.dxf.insert.x + p.x * math.cos(turn) - p.y * math.sin(turn),
                 ref.dxf.insert.y + p.x * math.sin(turn) + p.y * math.cos(turn)) for p in marks]
        rows = attributes(ref)
        found.append({"start": ends[0], "end": ends[-1], "rows": rows,
                      "vertical": math.dist(ends[0], ends[-1]) < NEAR,
                      "s401": float(rows.get("S401", "0"))})
    return found


def beams(doc):
    floor_symbols = []
    for ref in doc.modelspace().query("INSERT[name=='B_SYMBOL1']"):
        tags = {a.dxf.tag: a.dxf.text for a in ref.attribs}
        width, depth = (float(v) for v in tags["B_SIZE2"].split("x"))
        top = float(tags["FLOORHEIGHT"]) + float(tags["B_LEVEL2"].replace("%%P", ""))
        floor_symbols.append((ref.dxf.insert, width, depth, top))
    lines = sorted((e for e in doc.modelspace().query("LINE") if e.dxf.layer == "B32"),
                   key=lambda e: (e.dxf.start.x, e.dxf.start.y))
    found, used = [], set()
    for i, line in enumerate(lines):
        if i in used:
            continue
        at, width, depth, top = min(floor_symbols, key=lambda s: abs(s[0].x - line.dxf.start.x))
        j = next(k for k in range(i + 1, len(lines)) if k not in used
                 and abs(abs(lines[k].dxf.start.x - line.dxf.start.x) - width) < NEAR)
        used.update((i, j))
        found.append({"x1": line.dxf.start.x, "x2": lines[j].dxf.start.x,
                      "y1": min(line.dxf.start.y, line.dxf.end.y),
                      "y2": max(line.dxf.start.y, line.dxf.end.y),
                      "bottom": top - depth, "top": top})
    return found


def sizes(text):
    parts = [float(p) for p in text.split("x")]
    return parts[0], parts[-1]


def expected_sleeves(source, sleeve_sizes):
    """(x, y, kind) with kind "hatched", "plain" or "solid", from the plan's pieces and beams;
    sleeve_sizes maps a plan point to the saved sleeve's S120 there."""
    floor = floor_height(source)
    wanted = []
    for piece in pieces(source):
        h = piece["s401"] + (floor if piece["s401"] < 0 else 0.0)
        rows = piece["rows"]
        rectangular = rows.get("S016", "") not in ("", "MARU")
        for beam in beams(source):
            centre = (beam["x1"] + beam["x2"]) / 2
            (sx, sy), (ex, ey) = piece["start"], piece["end"]
            if piece["vertical"]:
                inside = min(beam["x1"], beam["x2"]) < sx < max(beam["x1"], beam["x2"]) and \
                    beam["y1"] < sy < beam["y2"]
                if inside and beam["bottom"] < h < beam["top"]:
                    wanted.append((sx, sy, "solid"))
                continue
            if not (min(sx, ex) <= min(beam["x1"], beam["x2"]) <= max(sx, ex) or
                    min(sx, ex) <= max(beam["x1"], beam["x2"]) <= max(sx, ex)):
                continue
            if abs(ex - sx) < NEAR or not beam["y1"] <= sy <= beam["y2"]:
                continue
            y = sy + (ey - sy) * (centre - sx) / (ex - sx)
            # Where no sleeve was saved, the largest saved one decides whether there should be.
            size = sleeve_sizes.get((round(centre), round(y)),
                                    max(sleeve_sizes.values(), default=(0.0, 0.0)))
            x_size, y_size = size
            if rectangular:
                height = float(rows["S122"])
                bottom = h - (y_size - height) / 2
                band = (bottom, bottom + y_size)
                h = h + height / 2
            else:
                band = (h - y_size / 2, h + y_size / 2)
            near_end = min(y - beam["y1"], beam["y2"] - y) <= x_size / 2
            if not near_end and band[0] >= beam["bottom"] + CLEARANCE and \
                    band[1] <= beam["top"] - CLEARANCE:
                wanted.append((centre, y, "plain" if rectangular else "hatched"))
            elif h <= beam["bottom"] - y_size / 2 or h >= beam["top"] + y_size / 2:
                continue
            else:
                wanted.append((centre, y, "solid"))
    return sorted(wanted)


def kind_of(doc, ref):
    hatches = [e for e in doc.blocks.get(ref.dxf.name) if e.dxftype() == "HATCH"]
    if not hatches:
        return "plain"
    if all(h.dxf.pattern_name.upper() == "SOLID" for h in hatches):
        return "solid"
    return "hatched" if [h.dxf.pattern_name for h in hatches] == ["ANSI31"] else "mixed"


def link_of(entity):
    links = [str(v).split("|") for c, v in (entity.get_xdata("KX_ATTR")
                                            if entity.has_xdata("KX_ATTR") else [])
             if str(v).startswith("$P01|")]
    return links[-1][1] if links else None


def sleeve_problems(doc, source):
    problems = []
    msp = doc.modelspace()
    sleeves = [e for e in msp.query("INSERT") if e.dxf.layer == SLEEVE_LAYER]
    slab = [s for s in sleeves if link_of(s) == "-1"]
    beam_sleeves = [s for s in sleeves if link_of(s) != "-1"]
    sleeve_sizes = {(round(s.dxf.insert.x), round(s.dxf.insert.y)): sizes(attributes(s)["S120"])
                    for s in beam_sleeves}
    found = sorted((s.dxf.insert.x, s.dxf.insert.y, kind_of(doc, s)) for s in beam_sleeves)
    wanted = expected_sleeves(source, sleeve_sizes)
    if len(found) != len(wanted) or any(
            math.dist(f[:2], w[:2]) > NEAR or f[2] != w[2] for f, w in zip(found, wanted)):
        problems.append(f"beam sleeves {found}, expected {wanted}")
    for s in sleeves:
        rows = attributes(s)
        for key in ("S120", "SLV1", "SLV2", "SLV3", "SLV4", "S401"):
            if key not in rows:
                problems.append(f"sleeve {s.dxf.handle}: no {key} in KX_ATTR")
    handles = {s.dxf.handle for s in beam_sleeves}
    tags = [e for e in msp.query("INSERT") if e.dxf.layer == TAG_LAYER]
    linked = sorted(link_of(t) or "" for t in tags)
    if linked != sorted(handles):
        problems.append(f"tags linked to {linked}, expected one for each of {sorted(handles)}")
    for tag in tags:
        texts = [e for e in doc.blocks.get(tag.dxf.name) if e.dxftype() == "TEXT"]
        if len(texts) != 1 or abs(texts[0].dxf.height - TAG_HEIGHT) > NEAR:
            problems.append(f"tag {tag.dxf.handle}: not one text {TAG_HEIGHT} high")
    floor_risers = [p for p in pieces(source) if p["vertical"] and "S304" in p["rows"] and (
        p["s401"] == 0 or float(p["rows"]["S304"]) == 0 or
        (p["s401"] > 0) != (p["s401"] + float(p["rows"]["S304"]) > 0))]
    at = sorted((round(s.dxf.insert.x), round(s.dxf.insert.y)) for s in slab)
    wanted_at = sorted((round(p["start"][0]), round(p["start"][1])) for p in floor_risers)
    if at != wanted_at:
        problems.append(f"slab sleeves at {at}, expected {wanted_at}")
    for s in slab:
        entities = [e.dxftype() for e in doc.blocks.get(s.dxf.name)]
        if sorted(entities) != ["CIRCLE", "HATCH"] or kind_of(doc, s) != "hatched":
            problems.append(f"slab sleeve {s.dxf.handle}: {entities}, not a hatched circle")
    return problems


def mark_problems(doc, source):
    floor = floor_height(source)
    flat = [p for p in pieces(source) if not p["vertical"] and "S120" in p["rows"]
            and "S016" not in p["rows"]]
    wanted = []
    for a in flat:
        for b in flat:
            (ax, ay), (bx, by) = a["start"], b["start"]
            if abs(a["start"][0] - a["end"][0]) < NEAR and abs(b["start"][1] - b["end"][1]) < NEAR:
                x, y = ax, by
                along_a = min(a["start"][1], a["end"][1]) <= y <= max(a["start"][1], a["end"][1])
                along_b = min(b["start"][0], b["end"][0]) <= x <= max(b["start"][0], b["end"][0])
                ha = a["s401"] + (floor if a["s401"] < 0 else 0)
                hb = b["s401"] + (floor if b["s401"] < 0 else 0)
                if along_a and along_b and abs(ha - hb) < 60.5:
                    wanted.append((x, y))
    marks = sorted((e.dxf.insert.x, e.dxf.insert.y)
                   for e in doc.modelspace().query("INSERT") if e.dxf.layer == MARK_LAYER)
    if len(marks) != len(wanted) or any(math.dist(m, w) > NEAR for m, w in zip(marks, sorted(wanted))):
        return [f"marks at {marks}, expected {sorted(wanted)}"]
    return []


def placed_counts(doc):
    """(marks, sleeves) in the order the job's commands place them."""
    space = doc.modelspace()
    marks = [e for e in space if e.dxf.layer == MARK_LAYER]
    sleeves = [e for e in space.query("INSERT") if e.dxf.layer == SLEEVE_LAYER]
    slab = [s for s in sleeves if link_of(s) == "-1"]
    return ([sum(e.dxftype() in ("INSERT", "CIRCLE") for e in marks),
             sum(e.dxftype() == "LWPOLYLINE" for e in marks)],
            [len(sleeves) - len(slab), len(slab)])


def main(out_dir) -> list:
    out = Path(out_dir)
    drawing = out / f"{NAME}.dxf"
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    if drawing.is_file():
        doc, source = ezdxf.readfile(drawing), ezdxf.readfile(SOURCE)
        problems += [f"{drawing}: {p}" for p in sleeve_problems(doc, source)]
        problems += [f"{drawing}: {p}" for p in mark_problems(doc, source)]
        problems += job_transcript.count_problems(NAME, *placed_counts(doc))
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    found = main(sys.argv[1])
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
