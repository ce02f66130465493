#!/usr/bin/python3
"""Prints the facts of a drawn duct route, one per line, read with ezdxf (an independent reader).

  part HANDLE ELEMENT               every block reference in model space, by its KX_ELEMENT name
  attr HANDLE ID VALUE              the KX_ATTR items of those references
  para HANDLE ITEM                  the KX_DUCTPARA items
  link HANDLE TEXT                  the KX_LINK record's strings joined by "|"
  connect HANDLE X Y                connection points in world coordinates (rounded to 0.01)
  group NAME COUNT HANDLE...        groups and their members
  temp BLOCK TYPE LENGTH            entities on _KX_TEMP (lines with their length, others -1)
  entities COUNT                    entities of model space and every block
"""
import math
import sys

import ezdxf


def xdata(entity, app):
    try:
        return [str(value) for _, value in entity.get_xdata(app)]
    except Exception:
        return None


def element_name(doc, name):
    block = doc.blocks.get(name)
    if block is None:
        return name
    values = xdata(block.block_record, "KX_ELEMENT")
    return values[0] if values else name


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
    for ref in msp.query("INSERT"):
        handle = ref.dxf.handle
        print(f"part {handle} {element_name(doc, ref.dxf.name)}")
        for item in (xdata(ref, "KX_ATTR") or []):
            fields = item.split("|")
            if len(fields) > 1 and fields[0] in ("S120", "S121", "S122", "S390", "S401"):
                print(f"attr {handle} {fields[0]} {fields[1]}")
        for item in (xdata(ref, "KX_DUCTPARA") or []):
            print(f"para {handle} {item}")
        link = xdata(ref, "KX_LINK")
        if link is not None:
            print(f"link {handle} {'|'.join(link)}")
        block = doc.blocks.get(ref.dxf.name)
        angle = math.radians(ref.dxf.rotation)
        for point in block.query("POINT"):
            if point.dxf.layer != "_KX_CONNECT":
                continue
            x, y = point.dxf.location.x, point.dxf.location.y
            wx = ref.dxf.insert.x + x * math.cos(angle) - y * math.sin(angle)
            wy = ref.dxf.insert.y + x * math.sin(angle) + y * math.cos(angle)
            print(f"connect {handle} {wx:.2f} {wy:.2f}")
    for name, group in doc.groups:
        members = [entity.dxf.handle for entity in group]
        print(f"group {name} {len(members)} {' '.join(members)}")


if __name__ == "__main__":
    main(sys.argv[1])
