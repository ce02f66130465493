#!/usr/bin/env python3
"""Describes the pipe pieces of a saved drawing, read with ezdxf (a reader independent of the
host), one line per fact for the tests to compare:

  piece Y KIND HATCHES LINES      a reference at y = Y: RTM or RT by its part name, the hatches
                                  and lines of its block
  note Y TEXT                     a text of its block on the size or height note layer

Usage: /usr/bin/python3 describe_pipe_pieces.py DRAWING.dxf
"""
import sys

import ezdxf


def part_name(doc, name):
    block = doc.blocks.get(name)
    record = block.block_record
    if record.has_xdata("KX_ELEMENT"):
        for tag in record.get_xdata("KX_ELEMENT"):
            return str(tag.value)
    return name


def main(path):
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        y = round(ref.dxf.insert.y)
        kind = "RTM" if part_name(doc, ref.dxf.name).upper().startswith("RTM") else "RT"
        hatches = lines = 0
        for e in doc.blocks[ref.dxf.name]:
            if e.dxftype() == "HATCH":
                hatches += 1
            elif e.dxftype() == "LINE":
                lines += 1
            elif e.dxftype() == "TEXT" and e.dxf.layer in ("_KX_経路サイズ", "_KX_高さ"):
                print("note", y, e.dxf.text)
        print("piece", y, kind, hatches, lines)


if __name__ == "__main__":
    main(sys.argv[1])
