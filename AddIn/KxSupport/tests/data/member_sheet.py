#!/usr/bin/python3
"""Checks the support member sheet the builders' test writes, and draws it.

Usage: member_sheet.py FOLDER
FOLDER holds sheet.dxf and members.txt ("case LABEL NAME", "member LABEL HANDLE x y z x y z
MIRRORED STYLE" and "cut LABEL HANDLE start|end nx ny nz" lines). The sheet must load through
ezdxf.recover and audit without errors; every listed member must be a structural member of the
sheet with those ends, its style must be in the drawing's AEC_STRUCTURALMEMBER_STYLES, a mirrored
member must carry its mirror plane, and a member must carry exactly its listed end cuts (start:
groups 13 and 14, end: 15 and 16) with those normals. Then
plan.png (x, y) and side.png (seen from the front, x and z, with y drawn slanting up to the right
at 0.35 of its length, so that members along y show) are drawn: every member's axis and each
case's label, framed on them with 5% to spare, and each label must lie whole inside its picture.
One line per problem; exit 0 when there is none.
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf import recover
from PIL import Image, ImageDraw, ImageFont

SIZE = (2400, 700)
MARGIN = 0.05
MEMBER_MARKER = "AecDbMember"
FONT_FILE = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
FONT_PIXELS = 22


def member_fields(entity):
    """The member's own subclass tags as {code: [values]}."""
    fields = {}
    for subclass in entity.xtags.subclasses:
        if subclass and subclass[0].value == MEMBER_MARKER:
            for tag in subclass[1:]:
                fields.setdefault(tag.code, []).append(tag.value)
    return fields


def oblique(p):
    """The front view with depth (y) slanting up to the right at 0.35 of its length."""
    return (p[0] + 0.35 * p[1], p[2] + 0.35 * p[1])


CUT_NORMAL_CODES = {"start": 14, "end": 16}


def read_list(path):
    cases, members, cuts = [], {}, {}
    for line in path.read_text(encoding="utf-8").splitlines():
        words = line.split(" ")
        if words[0] == "case":
            cases.append(words[1])
        elif words[0] == "member":
            numbers = [float(w) for w in words[3:9]]
            members[words[2]] = (words[1], numbers[:3], numbers[3:], words[9] == "1",
                                 " ".join(words[10:]))
        elif words[0] == "cut":
            cuts.setdefault(words[2], {})[words[3]] = [float(w) for w in words[4:7]]
    return cases, members, cuts


def check_cuts(label, handle, fields, listed):
    problems = []
    for kind, code in CUT_NORMAL_CODES.items():
        want = listed.get(kind)
        got = fields.get(code, [None])[0]
        if want is None and got is not None:
            problems.append(f"{label} {handle}: an unlisted {kind} cut {got}")
        elif want is not None and (got is None or code - 1 not in fields):
            problems.append(f"{label} {handle}: no {kind} cut")
        elif want is not None and max(abs(a - b) for a, b in zip(got, want)) > 1e-9:
            problems.append(f"{label} {handle}: {kind} cut normal {got}, not {want}")
    return problems


def check_sheet(doc, listed, cuts):
    problems = []
    styles = doc.rootdict.get("AEC_STRUCTURALMEMBER_STYLES")
    style_names = set(styles.keys()) if styles is not None else set()
    found = {e.dxf.handle: e for e in doc.modelspace() if e.dxftype() == "AECSTRUCTURALMEMBER"}
    for handle, (label, start, end, mirrored, style) in listed.items():
        entity = found.get(handle)
        if entity is None:
            problems.append(f"{label} {handle}: no structural member")
            continue
        fields = member_fields(entity)
        for code, want in ((10, start), (11, end)):
            got = fields.get(code, [None])[0]
            if got is None or max(abs(a - b) for a, b in zip(got, want)) > 1e-6:
                problems.append(f"{label} {handle}: group {code} is {got}, not {want}")
        if fields.get(2, [""])[0] != style:
            problems.append(f"{label} {handle}: style {fields.get(2)} not {style}")
        if style not in style_names:
            problems.append(f"{label} {handle}: style {style} is not in the drawing's styles")
        flagged = fields.get(291, [0])[0] == 1
        if flagged != mirrored:
            problems.append(f"{label} {handle}: mirror flag {flagged}, not {mirrored}")
        if mirrored and (17 not in fields or 18 not in fields):
            problems.append(f"{label} {handle}: mirrored without its plane")
        problems += check_cuts(label, handle, fields, cuts.get(handle, {}))
    return problems, found


def draw(path, segments, labels, font):
    """segments: ((u, v), (u, v)); labels: (text, (u, v)) drawn with their top-left there."""
    points = [p for s in segments for p in s] + [p for _, p in labels]
    lo_u, hi_u = min(p[0] for p in points), max(p[0] for p in points)
    lo_v, hi_v = min(p[1] for p in points), max(p[1] for p in points)
    span_u, span_v = (hi_u - lo_u) or 1.0, (hi_v - lo_v) or 1.0
    lo_u, hi_u = lo_u - span_u * MARGIN, hi_u + span_u * MARGIN
    lo_v, hi_v = lo_v - span_v * MARGIN, hi_v + span_v * MARGIN
    scale = min(SIZE[0] / (hi_u - lo_u), SIZE[1] / (hi_v - lo_v))
    off_u = (SIZE[0] - (hi_u - lo_u) * scale) / 2
    off_v = (SIZE[1] - (hi_v - lo_v) * scale) / 2

    def px(p):
        return (off_u + (p[0] - lo_u) * scale, SIZE[1] - (off_v + (p[1] - lo_v) * scale))

    image = Image.new("RGB", SIZE, "white")
    pen = ImageDraw.Draw(image)
    for a, b in segments:
        pen.line([px(a), px(b)], fill=(0, 0, 160), width=3)
    problems = []
    for text, at in labels:
        x, y = px(at)
        box = pen.textbbox((x, y), text, font=font)
        if box[0] < 0 or box[1] < 0 or box[2] > SIZE[0] or box[3] > SIZE[1]:
            problems.append(f"{path.name}: label {text} is cut at {box}")
        pen.text((x, y), text, fill=(0, 0, 0), font=font)
    image.save(path)
    return problems


def main():
    folder = Path(sys.argv[1])
    try:
        doc, auditor = recover.readfile(folder / "sheet.dxf")
    except (IOError, ezdxf.DXFStructureError) as error:
        print(f"sheet.dxf: {error}")
        return 1
    problems = [f"sheet.dxf: {e.message}" for e in auditor.errors]
    problems += [f"sheet.dxf audit: {e.message}" for e in doc.audit().errors]
    cases, listed, cuts = read_list(folder / "members.txt")
    found_problems, found = check_sheet(doc, listed, cuts)
    problems += found_problems
    texts = {e.dxf.text: e.dxf.insert for e in doc.modelspace().query("TEXT")}
    missing = [c for c in cases if c not in texts]
    problems += [f"no label {c}" for c in missing]
    font = (ImageFont.truetype(str(FONT_FILE), FONT_PIXELS) if FONT_FILE.exists()
            else ImageFont.load_default())
    plan, side = [], []
    for handle in listed:
        fields = member_fields(found[handle]) if handle in found else {}
        if 10 in fields and 11 in fields:
            a, b = fields[10][0], fields[11][0]
            plan.append(((a[0], a[1]), (b[0], b[1])))
            side.append((oblique(a), oblique(b)))
    if not plan:
        problems.append("no member to draw")
    else:
        low = min(min(a[1], b[1]) for a, b in side)
        problems += draw(folder / "plan.png", plan,
                         [(c, (texts[c][0], texts[c][1])) for c in cases if c in texts], font)
        problems += draw(folder / "side.png", side,
                         [(c, (texts[c][0], low - 400)) for c in cases if c in texts], font)
    for problem in problems:
        print(problem)
    print(f"{len(listed)} members of {len(cases)} cases read back, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
