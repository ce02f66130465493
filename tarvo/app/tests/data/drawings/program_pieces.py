"""What the sample-drawing scripts share: a single-line route piece as a program block (a
reference to an anonymous block whose KX_ELEMENT names the part, holding its line from the block
origin and a connection point (_KX_CONNECT) and a length point (_KX_LENGTH) at each end, with
KX_LINK and KX_ATTR on the reference), a double-line rectangular duct's block, the layers and
applications those need, and the version stamp of the drawing."""
import math

import ezdxf

CONNECT = "_KX_CONNECT"
LENGTH = "_KX_LENGTH"


def new_drawing(piece_layer, color):
    """An R2010 drawing with the connection, length and piece layers and the program's
    applications."""
    doc = ezdxf.new("R2010")
    for name in (CONNECT, LENGTH):
        doc.layers.add(name)
    doc.layers.add(piece_layer, color=color)
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    return doc


def piece(doc, msp, name, start, end, layer, link, attributes):
    """The piece from start to end; link is the first KX_LINK string, attributes the KX_ATTR rows
    after the header row (which counts them as the sample drawings do)."""
    length = math.dist(start, end)
    angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    block = doc.blocks.new_anonymous_block("U")
    block.add_line((0, 0), (length, 0), dxfattribs={"layer": layer})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    ref = msp.add_blockref(block.name, start, dxfattribs={"layer": layer, "rotation": angle})
    ref.set_xdata("KX_LINK", [(1000, link), (1000, "link")])
    ref.set_xdata("KX_ATTR", [(1000, row) for row in attributes(length)])
    return ref


def duct_block(doc, length, width, duct_layer, hide_layer):
    """The block of a double-line rectangular duct piece of the length and width along +x from
    its origin: its two lines, its outline on the hidden-line layer, and a connection point and a
    length point at each end."""
    half = width / 2
    block = doc.blocks.new_anonymous_block("U")
    for y in (half, -half):
        block.add_line((0, y), (length, y), dxfattribs={"layer": duct_layer})
    block.add_lwpolyline([(0, -half), (length, -half), (length, half), (0, half)], close=True,
                         dxfattribs={"layer": hide_layer})
    for x in (0, length):
        block.add_point((x, 0), dxfattribs={"layer": CONNECT})
        block.add_point((x, 0), dxfattribs={"layer": LENGTH})
    return block


def stamp_and_save(doc, path):
    """Drawings saved by this version carry its stamp; without it the set-up converts them."""
    props = doc.objects.add_xrecord(owner=doc.rootdict.dxf.handle)
    props.reset([(1, "DWGPROPS COOKIE"), (2, ""), (3, ""), (4, ""), (6, ""), (7, ""), (8, ""),
                 (9, "KXD-30000")])
    doc.rootdict["DWGPROPS"] = props
    doc.saveas(path)
