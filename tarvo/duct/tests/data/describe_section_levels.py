#!/usr/bin/python3
"""Describes the level lines and texts of a section drawing, one fact a line, as an independent
reader (ezdxf) sees them:

  line LAYER Y LINETYPE COLOUR   every line of model space on a "_KX_SECTION" layer, at its
                                 start's Y rounded to a whole number
  text LAYER Y TEXT              every text of model space on a "_KX_SECTION" layer, at its
                                 alignment point's Y (its insertion point's when unaligned)

Usage: describe_section_levels.py DRAWING. Exit 1 when the drawing cannot be read.
"""
import sys

try:
    import ezdxf  # noqa: F401  (the shared reading below needs it)
except ImportError:
    print("describe_section_levels: python3-ezdxf is not installed")
    sys.exit(1)

from dxf_reading import recovered


def main(path: str) -> int:
    doc = recovered(path, "describe_section_levels")
    if doc is None:
        return 1
    for entity in doc.modelspace():
        layer = entity.dxf.layer
        if not layer.startswith("_KX_SECTION"):
            continue
        if entity.dxftype() == "LINE":
            print(f"line {layer} {round(entity.dxf.start.y)} {entity.dxf.linetype} "
                  f"{entity.dxf.color}")
        elif entity.dxftype() == "TEXT":
            # Aligned texts stand on their alignment point.
            at = entity.dxf.align_point if entity.dxf.hasattr("align_point") else entity.dxf.insert
            print(f"text {layer} {round(at.y)} {entity.dxf.text}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
