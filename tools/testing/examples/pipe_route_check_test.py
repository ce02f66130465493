#!/usr/bin/python3
"""The pipe route example's check (pipe_route.py) on small output folders this test writes: a
drawing of the expected route with its records and pictures passes, and each defect the check
looks for is reported by it. Exit 0 when every case holds.

Usage: pipe_route_check_test.py WORK_DIR
"""
import functools
import math
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import example_checks  # noqa: E402

CHECK = Path(__file__).resolve().parent / "pipe_route.py"
WORK = (Path(sys.argv.pop(1)) if len(sys.argv) > 1
        else Path(tempfile.mkdtemp(prefix="pipe-route-check-")))

# The items the hand-over reads, as the water pipe's use gives them.
HANDOVER = {"S501": "P01", "S502": "P010", "S008": "CW1", "S037": "1", "S966": ""}

# The route: (name, connection points, length points, size or SSP1), the blocks' points given in
# world coordinates about the insertion point (a piece's first length point, a fitting's centre).
# A fitting's ports stand 300 from its centre; a piece's length points at the fittings' centres.
# The short piece before the reducer is 250.5 long: its S304 rounds the half up.
PIECES = [
    ("RT-1", [(0, 0), (2700, 0)], [(0, 0), (3000, 0)], "50"),
    ("RT-2", [(3300, 0), (5700, 0)], [(3000, 0), (6000, 0)], "50"),
    ("RT-3", [(6000, 300), (6000, 4000)], [(6000, 0), (6000, 4000)], "50"),
    ("RT-4", [(6000, 4000), (6000, 4100.5)], [(6000, 4000), (6000, 4250.5)], "50"),
    ("RT-5", [(6000, 4400.5), (6000, 7000)], [(6000, 4250.5), (6000, 7000)], "40"),
    ("RT-6", [(3000, -300), (3000, -3000)], [(3000, 0), (3000, -3000)], "50"),
]
FITTINGS = [
    ("RBT9-1", [(2700, 0), (3300, 0), (3000, -300)], (3000, 0), "50x50x50"),
    ("RBL9-1", [(5700, 0), (6000, 300)], (6000, 0), "50x50"),
    ("RBRD-1", [(6000, 4100.5), (6000, 4400.5)], (6000, 4250.5), "50x40"),
]
LAYER = "_KX_配管_給水"
# The reducer's symbol about its centre: the base (the 50 end) below, the apex (the 40 end) above.
REDUCER_SYMBOL = [(-80, -80), (80, -80), (0, 80)]
OUTSIDE = {"50": "60.5", "40": "48.6"}
# The drawing spans x 0..6080 (the reducer's symbol reaching 80 past the run at 6000), y
# -3000..7000 (the notes stand inside); hostcad's 800 x 600 picture of it (5% about the extents, in
# proportion) puts its ink box at these pixels.
SCALE = min(800 / 6688, 600 / 11000)
INK = (round(400 - 3040 * SCALE), round(300 - 5000 * SCALE), round(400 + 3040 * SCALE),
       round(300 + 5000 * SCALE))


def write_png(path, width, height, ink_box, background=(255, 255, 255), ink=(0, 0, 0)):
    """An RGB picture of background with ink_box (left, top, right, bottom) filled with ink."""
    path.write_bytes(png_bytes(width, height, ink_box, background, ink))


# Made once for each picture the cases write: the same few pictures are written for every case.
@functools.lru_cache(maxsize=None)
def png_bytes(width, height, ink_box, background, ink):
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            inside = ink_box is not None and ink_box[0] <= x <= ink_box[2] and \
                ink_box[1] <= y <= ink_box[3]
            row += bytes(ink if inside else background)
        rows.append(b"\x00" + bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + \
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


def attribute_record(name, items):
    return [f"{len(items)}|{name}|1.00|"] + [f"{k}|{v}|0|0|{i}|1|" for i, (k, v) in
                                             enumerate(items.items(), 1)]


def link_record(fitting):
    # A fitting's view number, then its single-line linetype (a piece's the use's, as the drawing
    # names it) and line weight, the double-line pair and the line flag.
    line = ["01", "CONTINUOUS"] if fitting else ["Continuous"]
    fields = ["1", "給水", "鋼管", "KX01", "SGP"] + line + ["25", "CONTINUOUS", "30", "0"]
    return "|".join(fields) + "|"


def new_part(doc, name, at, connects, lengths=()):
    block = doc.blocks.new_anonymous_block("U")
    block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
    for x, y in connects:
        block.add_point((x - at[0], y - at[1]), dxfattribs={"layer": "_KX_CONNECT"})
        block.add_line((0, 0), (x - at[0], y - at[1]), dxfattribs={"layer": LAYER})
    for x, y in lengths:
        block.add_point((x - at[0], y - at[1]), dxfattribs={"layer": "_KX_LENGTH"})
    ref = doc.modelspace().add_blockref(block.name, at, dxfattribs={"layer": LAYER})
    return block, ref


def write_drawing(path):
    doc = ezdxf.new()
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR"):
        doc.appids.add(app)
    for layer in ("_KX_CONNECT", "_KX_LENGTH", "_KX_経路サイズ", "_KX_高さ", LAYER):
        doc.layers.add(layer)
    refs = []
    for name, connects, lengths, size in PIECES:
        at = lengths[0]
        block, ref = new_part(doc, name, at, connects, lengths)
        # The notes beside the piece's middle, inside the route's extents.
        mx, my = (lengths[0][0] + lengths[1][0]) / 2, (lengths[0][1] + lengths[1][1]) / 2
        vertical = lengths[0][0] == lengths[1][0]
        nx, ny = (mx - 500, my) if vertical else (mx, my + 20)
        for text, layer, dy in ((f"{size}A", "_KX_経路サイズ", 0), ("FL+2500", "_KX_高さ", -80)):
            block.add_text(text, height=50, dxfattribs={"layer": layer, "insert": (
                nx - at[0], ny + dy - at[1])})
        length = math.floor(math.dist(*lengths) + 0.5)
        items = {"S401": "2500", "S120": size, "S304": str(length),
                 "S040": "SGP", "SSP1": size, "$P40": OUTSIDE[size], "$TCB": "COP", "$P01": "1",
                 **HANDOVER}
        ref.set_xdata("KX_LINK", [(1000, link_record(False))])
        ref.set_xdata("KX_ATTR", [(1000, v) for v in attribute_record("鋼管", items)])
        refs.append(ref)
    for name, connects, at, ssp in FITTINGS:
        block, ref = new_part(doc, name, at, connects)
        if name.startswith("RBRD"):
            # The single-line symbol: a triangle 160 across, its base on the 50 side.
            block.add_lwpolyline(REDUCER_SYMBOL, close=True, dxfattribs={"layer": LAYER})
        items = {"S401": "2500", "S120": ssp, "SSP1": ssp, "S040": "SGP", "$TCB": "COP",
                 "$P01": "1", **HANDOVER}
        ref.set_xdata("KX_LINK", [(1000, link_record(True))])
        ref.set_xdata("KX_ATTR", [(1000, v) for v in attribute_record("配管部品/ねじ込み", items)])
        refs.append(ref)
    doc.groups.new().extend(refs)
    doc.saveas(path)


def make_outputs(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    write_drawing(folder / "pipe_route.dxf")
    write_png(folder / "pipe_route.png", 800, 600, INK)
    for name in ("palette.png", "palette-after.png"):
        write_png(folder / name, 120, 80, (0, 0, 119, 79), background=(240, 240, 240))
    for name in ("preview-elbow.png", "pipe_route-detail.png"):
        write_png(folder / name, 160, 120, (40, 30, 120, 90))


def run_check(folder):
    result = subprocess.run(["/usr/bin/python3", "-B", str(CHECK), str(folder)],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def check_here(folder):
    """run_check's result, the check run in this process (loaded once for every case)."""
    return example_checks.run_in_process(CHECK, folder)


def edit_drawing(folder, change):
    doc = ezdxf.readfile(folder / "pipe_route.dxf")
    change(doc)
    doc.saveas(folder / "pipe_route.dxf")


def part(doc, name):
    for ref in doc.modelspace().query("INSERT"):
        if doc.blocks.get(ref.dxf.name).block_record.get_xdata("KX_ELEMENT")[0][1] == name:
            return ref
    raise KeyError(name)


def drop_group_member(doc):
    _, group = next(iter(doc.groups))
    group.set_data(list(group)[1:])


def set_attr(name, key, value):
    def change(doc):
        ref = part(doc, name)
        items = [v for _, v in ref.get_xdata("KX_ATTR")]
        ref.set_xdata("KX_ATTR", [(1000, f"{key}|{value}|0|0|9|1|" if v.startswith(key + "|")
                                   else v) for v in items])
    return change


def set_link_field(name, index, value):
    def change(doc):
        ref = part(doc, name)
        fields = ref.get_xdata("KX_LINK")[0][1].split("|")
        fields[index] = value
        ref.set_xdata("KX_LINK", [(1000, "|".join(fields))])
    return change


def drop_reducer_symbol(doc):
    block = doc.blocks.get(part(doc, "RBRD-1").dxf.name)
    for outline in list(block.query("LWPOLYLINE")):
        block.delete_entity(outline)


def drop_height_note(doc):
    block = doc.blocks.get(part(doc, "RT-3").dxf.name)
    for text in block.query("TEXT"):
        if text.dxf.text == "FL+2500":
            block.delete_entity(text)


class PipeRouteCheckTest(unittest.TestCase):
    def folder(self):
        folder = WORK / self.id().rsplit(".", 1)[-1]
        make_outputs(folder)
        return folder

    def test_the_expected_route_passes(self):
        status, printed = run_check(self.folder())
        self.assertEqual(status, 0, printed)
        self.assertIn("pipe_route: ok", printed)

    def test_each_defect_is_reported(self):
        cases = [
            ("a piece left out of the group", drop_group_member, "holds 8 entities"),
            ("a length not the piece's", set_attr("RT-3", "S304", "3800"), "S304 3800, not 4000"),
            ("a half length rounded to even", set_attr("RT-4", "S304", "250"),
             "S304 250, not 251"),
            ("the last stretch in the first size", set_attr("RT-5", "S120", "50"),
             "S120 50, not 40"),
            ("another outside diameter", set_attr("RT-5", "$P40", "60.5"), "$P40 60.5, not 48.6"),
            ("another height", set_attr("RT-1", "S401", "2550"), "KX_ATTR S401 2550"),
            ("a piece of another system", set_attr("RT-2", "S008", "SA1"), "S008 SA1, not CW1"),
            ("a fitting without its take-off code", set_attr("RBT9-1", "S502", ""),
             "S502 , not P010"),
            ("a piece's SSP1 not its size", set_attr("RT-5", "SSP1", "50"),
             "SSP1 50, not its size 40"),
            ("a reducer's S120 not its sizes", set_attr("RBRD-1", "S120", "50"),
             "S120 50, not 50x40"),
            ("another height reference", set_attr("RBL9-1", "$TCB", "TOP"), "$TCB TOP"),
            ("a reducer of other sizes", set_attr("RBRD-1", "SSP1", "50x50"),
             "SSP1 50x50, not 50x40"),
            ("no reducer", lambda d: d.modelspace().delete_entity(part(d, "RBRD-1")),
             "0 fittings named RBRD"),
            ("a reducer without its symbol", lambda d: drop_reducer_symbol(d),
             "no reducer symbol"),
            ("a reducer turned end for end",
             lambda d: setattr(part(d, "RBRD-1").dxf, "yscale", -1),
             "not at least 100 and narrowing towards 40"),
            ("the first run uncut", lambda d: d.modelspace().delete_entity(part(d, "RT-2")),
             "(3000, 0)-(6000, 0): not covered by pieces at 0..3000"),
            ("the reducer far up the run",
             lambda d: setattr(part(d, "RBRD-1").dxf, "insert", (6000, 4500)),
             "not on the run within 400 of (6000,4000)"),
            ("a piece off the route",
             lambda d: setattr(part(d, "RT-6").dxf, "insert", (3000, -2000)),
             "on no one stretch"),
            ("the tee moved off its pieces",
             lambda d: setattr(part(d, "RBT9-1").dxf, "insert", (3001, 0)),
             "meets no other part"),
            ("a preview block left behind",
             lambda d: d.blocks.new_anonymous_block("U").add_line((0, 0), (1, 0)),
             "is defined but not referenced"),
            ("a fitting of another view", set_link_field("RBL9-1", 5, "02"),
             "field 5 02, not 01"),
            ("a link of another route kind", set_link_field("RT-1", 0, "2"), "KX_LINK 2|給水"),
            ("a link not ending in 0", set_link_field("RT-4", 9, "1"), "ends with 1, not 0"),
            ("a piece of another linetype", set_link_field("RT-2", 5, "HIDDEN2"),
             "fields 5 and 6 HIDDEN2 25, not the use's linetype and line weight CONTINUOUS 25"),
            ("the branch's piece of another line weight", set_link_field("RT-6", 6, "-1"),
             "fields 5 and 6 Continuous -1, not the use's"),
            ("a fitting of another line weight", set_link_field("RBT9-1", 7, "-1"),
             "field 7 -1, not the use's line weight 25"),
            ("the drawing scale as display factor", set_attr("RBT9-1", "$P01", "100"),
             "KX_ATTR $P01 100, not 1"),
            ("a part on another layer",
             lambda d: setattr(part(d, "RT-2").dxf, "layer", "0"), "on layer 0"),
            ("a piece without its height note", drop_height_note, "no note 'FL+2500'"),
        ]
        for what, change, problem in cases:
            with self.subTest(what):
                folder = self.folder()
                edit_drawing(folder, change)
                status, printed = check_here(folder)
                self.assertEqual(status, 1, printed)
                self.assertIn(problem, printed)

    def test_the_ink_box_is_held_to_one_pixel(self):
        exact = 400 - 3040 * SCALE  # the extents' left side in the picture
        cases = ((math.floor(exact), True), (math.ceil(exact), True),
                 (math.floor(exact) - 1, False), (math.ceil(exact) + 1, False))
        for left, passes in cases:
            with self.subTest(left=left):
                folder = self.folder()
                write_png(folder / "pipe_route.png", 800, 600, (left,) + INK[1:])
                status, printed = check_here(folder)
                self.assertEqual(status == 0, passes, printed)
                if not passes:
                    self.assertIn("pipe_route.png: ink left", printed)

    def test_blank_or_missing_pictures_are_reported(self):
        folder = self.folder()
        write_png(folder / "preview-elbow.png", 160, 120, None)
        (folder / "palette-after.png").unlink()
        (folder / "pipe_route-detail.png").unlink()
        status, printed = check_here(folder)
        self.assertEqual(status, 1, printed)
        self.assertIn("preview-elbow.png: blank", printed)
        self.assertIn("palette-after.png: not saved", printed)
        self.assertIn("pipe_route-detail.png: not saved", printed)


if __name__ == "__main__":
    unittest.main()
