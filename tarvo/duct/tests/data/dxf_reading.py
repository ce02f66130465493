"""The reading the describe scripts share: a part's xdata strings, its element name, and opening a
drawing as ezdxf recovers it."""
import sys

import ezdxf
from ezdxf import recover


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


def recovered(path, tool):
    """The drawing at path; None, with the reason on stderr under the tool's name, when it cannot
    be read."""
    try:
        doc, _ = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        print(f"{tool}: {path}: {error}", file=sys.stderr)
        return None
    return doc
