#!/usr/bin/env python3
"""Describes a saved scale plan, one fact a line, as an independent reader (ezdxf) sees it:

  part NAME scale SX SY SZ at X Y [invisible]   each program block (KX_ELEMENT) and block MK
  symbol NAME circles N texts T1,T2             what the part's block holds
  lines NAME N                                  how many lines the part's block holds
  annoscale NAME PAPER DRAWING                  each annotation scale of the drawing
  current NAME                                  the current annotation scale (CANNOSCALE)
  frame SCALE                                   the first element of the frame's KX_WAKU record
  audit ok | audit PROBLEM                      the audit of tools/audit_dxf.py

Usage: /usr/bin/python3 describe_scale_plan.py DRAWING.dxf
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.lldxf import tagger

sys.path.insert(0, str(Path(__file__).resolve().parents[5] / "tools"))
import audit_dxf  # noqa: E402


def number(value):
    return f"{value:g}"


def part_name(doc, insert):
    block = doc.blocks.get(insert.dxf.name)
    record = block.block_record
    if record.has_xdata("KX_ELEMENT"):
        return record.get_xdata("KX_ELEMENT")[0].value
    return insert.dxf.name


def annotation_scales(path):
    """The SCALE objects read from the file's tags (the ezdxf in use keeps them untyped)."""
    facts = []
    with open(path, encoding="utf-8", errors="replace") as f:
        tags = list(tagger.ascii_tags_loader(f))
    i = 0
    while i < len(tags):
        if tags[i] == (0, "SCALE"):
            values = {}
            i += 1
            while i < len(tags) and tags[i].code != 0:
                values[tags[i].code] = tags[i].value
                i += 1
            facts.append(f"annoscale {values.get(300)} {number(float(values.get(140, 0)))} "
                         f"{number(float(values.get(141, 0)))}")
        else:
            i += 1
    return facts


def main(path):
    doc = ezdxf.readfile(path)
    facts = []
    for insert in doc.modelspace().query("INSERT"):
        if insert.has_xdata("KX_WAKU"):
            facts.append(f"frame {insert.get_xdata('KX_WAKU')[0].value}")
            continue
        name = part_name(doc, insert)
        scale = " ".join(number(insert.dxf.get(k, 1)) for k in ("xscale", "yscale", "zscale"))
        at = " ".join(number(v) for v in (insert.dxf.insert.x, insert.dxf.insert.y))
        hidden = " invisible" if insert.dxf.get("invisible", 0) else ""
        facts.append(f"part {name} scale {scale} at {at}{hidden}")
        block = doc.blocks.get(insert.dxf.name)
        circles = len(block.query("CIRCLE"))
        texts = ",".join(sorted(t.dxf.text for t in block.query("TEXT")))
        facts.append(f"symbol {name} circles {circles} texts {texts}")
        facts.append(f"lines {name} {len(block.query('LINE'))}")
    facts += annotation_scales(path)
    facts.append(f"current {doc.header.get('$CANNOSCALE', '')}")
    problems = audit_dxf.audit(Path(path))
    facts += [f"audit {p}" for p in problems] or ["audit ok"]
    print("\n".join(facts))


if __name__ == "__main__":
    main(sys.argv[1])
