#!/usr/bin/python3
"""What a job made or changed in its saved drawing: the extents of those entities and the texts
they draw, read with ezdxf.

Usage: job_extents.py SAVED.dxf [SOURCE.dxf]...
Prints the job's entity count, their extents and their smallest text height in drawing units.

The job's own entities are the model space's, without the drawing frame (the insert of the frame
block KX_WAKU, which the main plug-in makes for every drawing it meets) and without the entities
the job left as it found them in a drawing it opened (SOURCE: the same handle and the same
properties, xdata and points); the faceted bodies of 3D solids, in model space or in the blocks
the entities refer to, count with their world points. Their texts are the labels a user reads: those in model space,
attributes, dimensions' texts and texts in the blocks the job made (anonymous ones) or on a layer
of their own; the texts on layer 0 of a named block are a library symbol's own drawing (the
connection numbers of a fitting's shape) and are left out.
"""
import math
import sys
from pathlib import Path

import ezdxf
from ezdxf import bbox
from ezdxf.acis import api as acis

FRAME_BLOCK = "KX_WAKU"
# Drawing units to which coordinates are rounded when an entity is compared with its source:
# a writer of its own may print a number with other digits.
ROUNDING = 6


def _plain(value):
    """A value as a comparable, rounded plain value."""
    if isinstance(value, float):
        return round(value, ROUNDING)
    if isinstance(value, (tuple, list)) or hasattr(value, "__iter__") and not isinstance(value, str):
        return tuple(_plain(v) for v in value)
    return value


def signature(entity, depth=0) -> tuple:
    """What an entity is, its handle and owner left out: kind, properties, xdata, points."""
    # A value written out that the reader would take by default anyway is no change.
    attribs = {}
    for key, value in entity.dxfattribs().items():
        definition = entity.DXFATTRIBS.get(key)
        default = definition.default if definition is not None else None
        if key not in ("handle", "owner") and (default is None or _plain(value) != _plain(default)):
            attribs[key] = value
    parts = [entity.dxftype(), tuple(sorted((k, _plain(v)) for k, v in attribs.items()))]
    if entity.xdata is not None:
        parts.append(tuple(sorted((app, _plain([(t.code, t.value) for t in tags]))
                                  for app, tags in entity.xdata.data.items())))
    if entity.dxftype() == "LWPOLYLINE":
        parts.append(_plain(entity.get_points()))
    elif entity.dxftype() == "POLYLINE":
        parts.append(_plain([v.dxf.location for v in entity.vertices]))
    elif entity.dxftype() == "INSERT":
        parts.append(tuple(signature(a) for a in entity.attribs))
        # A plug-in redraws a piece by rewriting its block under the same name.
        block = entity.doc.blocks.get(entity.dxf.name) if entity.doc is not None else None
        if block is not None and depth < 16:
            parts.append(tuple(signature(e, depth + 1) for e in block))
    return tuple(parts)


def source_entities(sources) -> set:
    """(handle, signature) of every model-space entity of the given drawings."""
    found = set()
    for source in sources:
        for entity in ezdxf.readfile(source).modelspace():
            found.add((entity.dxf.handle, signature(entity)))
    return found


def is_frame(entity) -> bool:
    return entity.dxftype() == "INSERT" and entity.dxf.name.upper() == FRAME_BLOCK


def job_entities(doc, sources=(), frame_is_work=False) -> list:
    """The model-space entities of doc the job made or changed."""
    unchanged = source_entities(sources)
    return [e for e in doc.modelspace()
            if (frame_is_work or not is_frame(e))
            and (e.dxf.handle, signature(e)) not in unchanged]


def _hidden_layers(doc) -> set:
    return {layer.dxf.name.upper() for layer in doc.layers
            if layer.is_off() or layer.is_frozen()}


def is_library_drawing(entity, block) -> bool:
    """Whether a text is part of a library symbol's own drawing rather than a label of the job:
    one on layer 0 of a named block (a part's shape drawn from the parts or shape library, with
    its connection numbers and axis letters). The job's labels lie in model space, on a layer of
    their own (the suite's annotation layers) or in an anonymous block it made for a piece, a
    mark or a view (*U..., a dimension's *D...)."""
    return (block is not None and not block.startswith("*")
            and entity.dxf.get("layer", "0") == "0")


def texts(entities, hidden_layers=frozenset(), depth=0, outer_layer="0", block=None):
    """(height, x, y) in world units of each text the entities draw: TEXT, MTEXT and visible
    attributes, also those inside block references and dimensions, on layers shown (an entity
    of a block on layer 0 takes the layer of the reference); a text of a library symbol's own
    drawing (is_library_drawing; block names the block the entities are drawn from) is left out."""
    for e in entities:
        # Objects ezdxf keeps without their common attributes (AEC members) draw no text.
        if not e.dxf.is_supported("layer"):
            continue
        layer = e.dxf.get("layer", "0").upper()
        layer = outer_layer if layer == "0" else layer
        if layer in hidden_layers:
            continue
        kind = e.dxftype()
        if kind in ("TEXT", "ATTRIB"):
            if kind == "ATTRIB" and e.dxf.get("flags", 0) & 1:
                continue
            height, at = e.dxf.get("height", 0.0), e.dxf.insert
        elif kind == "MTEXT":
            height, at = e.dxf.get("char_height", 0.0), e.dxf.insert
        else:
            height = 0.0
        if height > 0 and math.isfinite(height) and not is_library_drawing(e, block):
            yield height, at.x, at.y
        if kind == "INSERT":
            yield from texts(e.attribs, hidden_layers, depth, layer)
        if kind in ("INSERT", "DIMENSION") and depth < 16:
            try:
                inner = list(e.virtual_entities())
            except (ezdxf.DXFError, ValueError, ZeroDivisionError, AttributeError):
                inner = []
            drawn_from = e.dxf.get("name", "*D") if kind == "INSERT" else "*D"
            yield from texts(inner, hidden_layers, depth + 1, layer, drawn_from)


def _solid_points(doc, entities, matrix=None, depth=0):
    """World points of the faceted bodies of the 3D solids among the entities and inside the
    blocks they refer to, which ezdxf's bounding boxes leave out; a body that does not load is
    passed over (the audit and the examples' own checks name it)."""
    for e in entities:
        kind = e.dxftype()
        if kind == "3DSOLID":
            try:
                bodies = acis.load(e.acis_data)
                meshes = [mesh for body in bodies for mesh in acis.mesh_from_body(body)]
            except Exception:  # the reader's own exceptions: a body it cannot take
                continue
            for mesh in meshes:
                for v in mesh.vertices:
                    yield matrix.transform(v) if matrix is not None else v
        elif kind == "INSERT" and depth < 16:
            block = doc.blocks.get(e.dxf.name)
            if block is None:
                continue
            inner = e.matrix44() if matrix is None else e.matrix44() @ matrix
            yield from _solid_points(doc, block, inner, depth + 1)


def _segments(entity, depth=0):
    """The straight world segments ((x0, y0, z0), (x1, y1, z1)) an entity draws, through the
    blocks it inserts; its texts and curves left out."""
    kind = entity.dxftype()
    if kind == "LINE":
        yield tuple(entity.dxf.start), tuple(entity.dxf.end)
    elif kind in ("LWPOLYLINE", "POLYLINE"):
        if kind == "LWPOLYLINE":
            z = entity.dxf.get("elevation", 0.0)
            points = [(x, y, z) for x, y, *_ in entity.get_points()]
        else:
            points = [tuple(v.dxf.location) for v in entity.vertices]
        if entity.is_closed and points:
            points.append(points[0])
        yield from zip(points, points[1:])
    elif kind == "INSERT" and depth < 8:
        try:
            parts = list(entity.virtual_entities())
        except (ezdxf.DXFError, ValueError, ZeroDivisionError):
            return
        for part in parts:
            yield from _segments(part, depth + 1)


def frame_segments(saved) -> list:
    """The straight lines of the drawing frame (the inserts of FRAME_BLOCK in model space), world
    points: what a picture of the drawing may cut at its edges."""
    return frame_segments_of(ezdxf.readfile(saved))


def frame_segments_of(doc) -> list:
    """frame_segments of a drawing already read."""
    return [segment for e in doc.modelspace() if is_frame(e) for segment in _segments(e)]


class JobDrawing:
    """The job's entities in a saved drawing: their world extents (minx, miny, maxx, maxy; None
    when there are none) and their texts (height, x, y). The drawing read stays in doc, so that
    the checks after it do not read a large saved drawing again; doc, when given, is the saved
    drawing read already."""

    def __init__(self, saved, sources=(), frame_is_work=False, doc=None):
        self.doc = doc = doc if doc is not None else ezdxf.readfile(saved)
        self.entities = job_entities(doc, sources, frame_is_work)
        box = bbox.extents(self.entities, fast=True) if self.entities else None
        if box is None:
            box = bbox.BoundingBox()
        box.extend(list(_solid_points(doc, self.entities)))
        self.extents = ((box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)
                        if box.has_data else None)
        self.texts = list(texts(self.entities, _hidden_layers(doc)))


def main(argv) -> int:
    if len(argv) < 2:
        print(__doc__)
        return 2
    try:
        job = JobDrawing(argv[1], argv[2:])
    except (OSError, ezdxf.DXFError) as e:
        print(f"job_extents: {e}")
        return 2
    smallest = min((t[0] for t in job.texts), default=None)
    print(f"{len(job.entities)} entities, extents {job.extents}, smallest text {smallest}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
