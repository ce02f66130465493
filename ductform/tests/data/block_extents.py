#!/usr/bin/python3
"""Reads a drawing with ezdxf, an independent reader, audits it, and prints one line per block
whose name starts with the given prefix: "NAME min_x min_y max_x max_y" of its entities.

usage: block_extents.py DRAWING.dxf PREFIX
The first line is "audit N" with the number of errors ezdxf's recovery and audit found.
"""
import sys

import ezdxf
from ezdxf import bbox, recover


def main(path: str, prefix: str) -> int:
    doc, auditor = recover.readfile(path)
    errors = len(auditor.errors) + len(doc.audit().errors)
    print(f"audit {errors}")
    for block in doc.blocks:
        if not block.name.startswith(prefix):
            continue
        box = bbox.extents(block, fast=False)
        if not box.has_data:
            print(f"{block.name} empty")
            continue
        print(f"{block.name} {box.extmin.x!r} {box.extmin.y!r} {box.extmax.x!r} {box.extmax.y!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
