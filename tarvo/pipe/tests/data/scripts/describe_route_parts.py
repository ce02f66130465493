#!/usr/bin/env python3
"""Describes the pipe route parts of a saved drawing, read with ezdxf (a reader independent of
the host), one line per fact for the tests to compare:

  part HANDLE NAME                a reference with a KX_LINK record: its handle and part name
                                  (the KX_ELEMENT record of its block, else the block name)
  attr HANDLE ID VALUE            an item of its KX_ATTR record
  para HANDLE ITEM                an item of its KX_DUCTPARA list
  turn HANDLE DEGREES             its rotation (to a thousandth of a degree)
  note HANDLE TEXT                a text of its block on the size or height note layer
  prog HANDLE ITEM                an item of the KX_PROG_PARTS record of its block
  port HANDLE X,Y                 a connection point of its block (block coordinates, rounded)

Usage: /usr/bin/python3 describe_route_parts.py DRAWING.dxf
"""
import sys

import ezdxf

NOTE_LAYERS = ("_KX_経路サイズ", "_KX_高さ")


def strings(holder, app):
    if not holder.has_xdata(app):
        return []
    return [str(tag.value) for tag in holder.get_xdata(app) if tag.code == 1000]


def main(path):
    doc = ezdxf.readfile(path)
    for ref in doc.modelspace().query("INSERT"):
        if not ref.has_xdata("KX_LINK"):
            continue
        handle = ref.dxf.handle
        block = doc.blocks.get(ref.dxf.name)
        names = strings(block.block_record, "KX_ELEMENT")
        print(f"part {handle} {names[0] if names else ref.dxf.name}")
        print(f"turn {handle} {round(ref.dxf.rotation, 3):g}")
        for row in strings(ref, "KX_ATTR")[1:]:
            fields = row.split("|")
            if len(fields) > 1:
                print(f"attr {handle} {fields[0]} {fields[1]}")
        for item in strings(ref, "KX_DUCTPARA"):
            print(f"para {handle} {item}")
        for item in strings(block.block_record, "KX_PROG_PARTS"):
            print(f"prog {handle} {item}")
        for entity in block:
            if entity.dxftype() == "TEXT" and entity.dxf.layer in NOTE_LAYERS:
                print(f"note {handle} {entity.dxf.text}")
            elif entity.dxftype() == "POINT" and entity.dxf.layer.upper() == "_KX_CONNECT":
                at = entity.dxf.location
                print(f"port {handle} {round(at.x)},{round(at.y)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
