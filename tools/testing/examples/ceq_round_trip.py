#!/usr/bin/python3
"""Checks what examples/ceq_round_trip.scr leaves: drawn.dxf, the palette-drawn ducts and pipes;
round_trip.ceq and round_trip.bak, the CEQ file and the DXF their export wrote (the import kept the
DXF as .bak when it replaced it); ceq_round_trip.dxf, the drawing the import of round_trip.ceq
made.

Usage: ceq_round_trip.py OUT_DIR
Every duct and pipe part of drawn.dxf has its CEQ entry (the exported DXF's block of the part's
reference is named after it), and the entry names the part's own sizes: a pipe entry's end sizes
are its S120, end by end (a fitting's S120 names each end, a straight piece's or a valve's one
size is every end's); a duct entry's WA and HA are its S121 and S122 (S120 as DA for a round
duct), and its KX_DUCTPARA widths, heights and diameters are there under their CEQ keys (W1 WA,
H1 HA, W2 WB, H2 HB, W3 WC, H3 HC, W4 WD, D1 DA, D2 DB). The imported drawing holds the same parts
(by handle, which the host keeps through both files): the same link record, position, rotation,
height (S401) and length (S304), and the same sizes: S120, S121, S122 and SSP1 as texts, the
KX_DUCTPARA sizes as numbers. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import math
import re
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("ceq_round_trip: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

ENTRY_ID = re.compile(r"^[DP]\d{5}GP\d{12}$")
ENTRY_LINES = 38
SIZE_ITEMS = ("S120", "S121", "S122", "SSP1")
DUCT_SIZE_KEYS = {"W1": "WA", "H1": "HA", "W2": "WB", "H2": "HB", "W3": "WC", "H3": "HC",
                  "W4": "WD", "D1": "DA", "D2": "DB"}


def prepare_data(root: Path) -> None:
    """The job draws its own parts on the sample data as it is."""


def strings(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(value) for code, value in entity.get_xdata(app) if code == 1000]


def items(entity) -> dict:
    """KX_ATTR "ID|value|..." items by ID."""
    found = {}
    for text in strings(entity, "KX_ATTR")[1:]:
        fields = text.split("|")
        if len(fields) > 1:
            found.setdefault(fields[0], fields[1])
    return found


def parameters(entity) -> dict:
    """KX_DUCTPARA "key:value" parameters by key."""
    found = {}
    for text in strings(entity, "KX_DUCTPARA"):
        if ":" in text and "|" not in text:
            key, value = text.split(":", 1)
            found.setdefault(key, value)
    return found


def route_parts(path: Path) -> dict:
    """Handle -> the block reference of each duct or pipe part (KX_LINK kind 1 or 2)."""
    doc = ezdxf.readfile(path)
    return {e.dxf.handle: e for e in doc.modelspace().query("INSERT")
            if strings(e, "KX_LINK")[:1] and strings(e, "KX_LINK")[0][:2] in ("1|", "2|")}


def ceq_entries(path: Path) -> dict:
    """Entry id -> the entry's lines (the id line first)."""
    lines = path.read_bytes().decode("cp932").split("\r\n")
    return {lines[at]: lines[at:at + ENTRY_LINES] for at in range(1, len(lines))
            if ENTRY_ID.match(lines[at])}


def number(text: str):
    try:
        return float(text)
    except ValueError:
        return None


def pipe_entry_problems(part, entry) -> list:
    own = items(part).get("S120", "")
    ends = [line.split(",")[0] for line in entry[9:25] if line != "0"]
    sizes = own.split("x")
    expected = sizes if len(sizes) > 1 else sizes * len(ends)
    if ends != expected:
        return [f"end sizes {ends}, the part's S120 is {own}"]
    return []


def duct_entry_problems(part, entry) -> list:
    lines = dict(line.split("=", 1) for line in entry[6:24] if "=" in line)
    own = items(part)
    expected = {"WA": own.get("S121"), "HA": own.get("S122"), "DA": own.get("S120")}
    expected = {key: value for key, value in expected.items() if value not in (None, "", "-")}
    for key, value in parameters(part).items():
        if key in DUCT_SIZE_KEYS:
            expected[DUCT_SIZE_KEYS[key]] = value
    problems = []
    for key, value in expected.items():
        if number(lines.get(key, "")) != number(value):
            problems.append(f"{key}={lines.get(key)}, the part's size is {value}")
    return problems


def same_part_problems(drawn, back) -> list:
    problems = []
    if strings(back, "KX_LINK")[:1] != strings(drawn, "KX_LINK")[:1]:
        problems.append(f"link {strings(back, 'KX_LINK')[:1]}, drawn {strings(drawn, 'KX_LINK')[:1]}")
    a, b = drawn.dxf.insert, back.dxf.insert
    if math.hypot(a.x - b.x, a.y - b.y) > 0.5:
        problems.append(f"at ({b.x:.1f}, {b.y:.1f}), drawn at ({a.x:.1f}, {a.y:.1f})")
    turn = (back.dxf.get("rotation", 0.0) - drawn.dxf.get("rotation", 0.0)) % 360.0
    if min(turn, 360.0 - turn) > 0.01:
        problems.append(f"rotation {back.dxf.get('rotation', 0.0)}, "
                        f"drawn {drawn.dxf.get('rotation', 0.0)}")
    own, got = items(drawn), items(back)
    for item in ("S401", "S304"):
        if item in own and number(got.get(item, "")) != number(own[item]):
            problems.append(f"{item} {got.get(item)}, drawn {own[item]}")
    for item in SIZE_ITEMS:
        if item in own and got.get(item) != own[item]:
            problems.append(f"{item} {got.get(item)}, drawn {own[item]}")
    got_parameters = parameters(back)
    for key, value in parameters(drawn).items():
        if key in DUCT_SIZE_KEYS and number(got_parameters.get(key, "")) != number(value):
            problems.append(f"{key} {got_parameters.get(key)}, drawn {value}")
    return problems


def main(out: Path) -> list:
    files = {name: out / name for name in
             ("drawn.dxf", "round_trip.ceq", "round_trip.bak", "ceq_round_trip.dxf")}
    missing = [f"{name}: not written" for name, path in files.items() if not path.is_file()]
    if missing:
        return missing
    drawn = route_parts(files["drawn.dxf"])
    if not drawn:
        return ["drawn.dxf: no duct or pipe parts"]
    entries = ceq_entries(files["round_trip.ceq"])
    exported = route_parts(files["round_trip.bak"])
    problems = []
    for handle, part in drawn.items():
        what = f"{handle} ({strings(part, 'KX_LINK')[0].split('|')[0] == '1' and 'pipe' or 'duct'})"
        block = exported[handle].dxf.name if handle in exported else None
        entry = entries.get(block)
        if entry is None:
            problems.append(f"{what}: no CEQ entry (exported block {block})")
            continue
        check = pipe_entry_problems if block.startswith("P") else duct_entry_problems
        problems += [f"round_trip.ceq {block[:6]} of {what}: {p}" for p in check(part, entry)]
    if len(entries) != len(drawn):
        problems.append(f"round_trip.ceq: {len(entries)} entries for {len(drawn)} parts")

    back = route_parts(files["ceq_round_trip.dxf"])
    for handle in sorted(set(drawn) - set(back)):
        problems.append(f"ceq_round_trip.dxf: part {handle} of drawn.dxf did not come back")
    for handle in sorted(set(back) - set(drawn)):
        problems.append(f"ceq_round_trip.dxf: part {handle} is not one of drawn.dxf")
    for handle in sorted(set(drawn) & set(back)):
        problems += [f"ceq_round_trip.dxf {handle}: {p}"
                     for p in same_part_problems(drawn[handle], back[handle])]
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"ceq_round_trip: {line}")
    sys.exit(1 if found else 0)
