#!/usr/bin/python3
"""Prints the facts of a drawn duct route, one per line, read with ezdxf (an independent reader).

  part HANDLE ELEMENT               every block reference in model space, by its KX_ELEMENT name
  attr HANDLE ID VALUE              the KX_ATTR items of those references
  para HANDLE ITEM                  the KX_DUCTPARA items
  link HANDLE TEXT                  the KX_LINK record's strings joined by "|"
  connect HANDLE X Y                connection points in world coordinates (rounded to 0.01)
  length HANDLE X Y                 length points in world coordinates (rounded to 0.01)
  text HANDLE CONTENTS              the texts inside the reference's block
  hatch HANDLE COUNT                lines inside the block that carry the KX_DUCT_HATCHING record
  crossing HANDLE COUNT             of those, the lines that run into the box of one of the texts
                                    (the host's measure: a half-width character 0.8 x height x
                                    width factor wide, a full-width one twice that)
  group NAME COUNT HANDLE...        groups and their members
  unnamed NAME FLAG                 the group's unnamed (anonymous) flag, 0 or 1
  temp BLOCK TYPE LENGTH            entities on _KX_TEMP (lines with their length, others -1)
  entities COUNT                    entities of model space and every block
  extents X0 Y0 X1 Y1               the box of model space's entities (ezdxf's own measure)
"""
import math
import sys
import unicodedata

import ezdxf
from ezdxf import bbox

from dxf_reading import element_name, xdata


def text_box(text):
    """The text's box in its own frame about its alignment point: x0, x1, y0, y1."""
    height = text.dxf.get("height", 1.0)
    factor = text.dxf.get("width", 1.0)
    width = sum((2.0 if unicodedata.east_asian_width(c) in ("W", "F") else 1.0) * 0.8 * height
                * factor for c in text.dxf.text)
    left = {1: -0.5, 2: -1.0}.get(text.dxf.get("halign", 0), 0.0) * width
    bottom = {2: -0.5, 3: -1.0}.get(text.dxf.get("valign", 0), 0.0) * height
    return left, left + width, bottom, bottom + height


def crosses_box(line, text, margin=1.0):
    """Whether the line runs inside the text's box shrunk by margin (Liang-Barsky clipping)."""
    aligned = text.dxf.get("halign", 0) != 0 or text.dxf.get("valign", 0) != 0
    at = text.dxf.align_point if aligned and text.dxf.hasattr("align_point") else text.dxf.insert
    turn = -math.radians(text.dxf.get("rotation", 0.0))

    def local(point):
        x, y = point.x - at.x, point.y - at.y
        return x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn)

    (ax, ay), (bx, by) = local(line.dxf.start), local(line.dxf.end)
    x0, x1, y0, y1 = text_box(text)
    x0, x1, y0, y1 = x0 + margin, x1 - margin, y0 + margin, y1 - margin
    dx, dy = bx - ax, by - ay
    low, high = 0.0, 1.0
    for p, q in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
        if p == 0:
            if q < 0:
                return False
            continue
        t = q / p
        if p < 0:
            low = max(low, t)
        else:
            high = min(high, t)
        if low > high:
            return False
    return high - low > 1e-9


def main(path):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    count = len(msp)
    for block in doc.blocks:
        if block.name.lower() not in ("*model_space", "*paper_space"):
            count += len(block)
        for entity in block:
            if entity.dxf.get("layer", "") != "_KX_TEMP":
                continue
            length = -1.0
            if entity.dxftype() == "LINE":
                length = (entity.dxf.end - entity.dxf.start).magnitude
            print(f"temp {block.name} {entity.dxftype()} {length:.3f}")
    print(f"entities {count}")
    box = bbox.extents(msp)
    if box.has_data:
        print(f"extents {box.extmin.x:.2f} {box.extmin.y:.2f} {box.extmax.x:.2f} {box.extmax.y:.2f}")
    for ref in msp.query("INSERT"):
        handle = ref.dxf.handle
        print(f"part {handle} {element_name(doc, ref.dxf.name)}")
        for item in (xdata(ref, "KX_ATTR") or []):
            fields = item.split("|")
            if len(fields) > 1 and fields[0] in ("S120", "S121", "S122", "S304", "S390", "S401"):
                print(f"attr {handle} {fields[0]} {fields[1]}")
        for item in (xdata(ref, "KX_DUCTPARA") or []):
            print(f"para {handle} {item}")
        link = xdata(ref, "KX_LINK")
        if link is not None:
            print(f"link {handle} {'|'.join(link)}")
        block = doc.blocks.get(ref.dxf.name)
        angle = math.radians(ref.dxf.rotation)
        for point in block.query("POINT"):
            kind = {"_KX_CONNECT": "connect", "_KX_LENGTH": "length"}.get(point.dxf.layer)
            if kind is None:
                continue
            x, y = point.dxf.location.x, point.dxf.location.y
            wx = ref.dxf.insert.x + x * math.cos(angle) - y * math.sin(angle)
            wy = ref.dxf.insert.y + x * math.sin(angle) + y * math.cos(angle)
            print(f"{kind} {handle} {wx:.2f} {wy:.2f}")
        hatching = []
        texts = []
        for entity in block:
            if entity.dxftype() == "TEXT":
                print(f"text {handle} {entity.dxf.text}")
                texts.append(entity)
            elif entity.dxftype() == "LINE" and xdata(entity, "KX_DUCT_HATCHING") is not None:
                hatching.append(entity)
        print(f"hatch {handle} {len(hatching)}")
        crossing = sum(1 for line in hatching if any(crosses_box(line, t) for t in texts))
        print(f"crossing {handle} {crossing}")
    for name, group in doc.groups:
        members = [entity.dxf.handle for entity in group]
        print(f"group {name} {len(members)} {' '.join(members)}")
        print(f"unnamed {name} {group.dxf.get('unnamed', 0)}")


if __name__ == "__main__":
    main(sys.argv[1])
