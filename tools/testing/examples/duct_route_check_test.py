#!/usr/bin/python3
"""The duct route example's check (duct-route.py) on small output folders this test writes: a
drawing of the expected route with its records and pictures passes, and each defect the check
looks for is reported by it. Exit 0 when every case holds.

Usage: duct_route_check_test.py WORK_DIR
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

CHECK = Path(__file__).resolve().parent / "duct-route.py"
WORK = (Path(sys.argv.pop(1)) if len(sys.argv) > 1
        else Path(tempfile.mkdtemp(prefix="duct-route-check-")))

# The route: (name, connection points, length points, parameter items), all at rotation 0 with
# the block's points given in world coordinates about the insertion point (the first length
# point of a piece, the fitting's centre).
PARTS = [
    ("RTM-1", [(0, 0), (2800, 0)], [(0, 0), (3000, 0)], []),
    ("RBT-1", [(2800, 0), (3200, 0), (3000, -200)], [], ["複線PG:LJD140"]),
    ("RTM-2", [(3200, 0), (5800, 0)], [(3000, 0), (6000, 0)], []),
    ("RBL-1", [(5800, 0), (6000, 200)], [],
     ["複線PG:LJD120", "VsNo:1", "A2:90.000000", "W1:400", "W2:400", "H1:300", "H2:300"]),
    ("RTM-3", [(6000, 200), (6000, 4000)], [(6000, 0), (6000, 4000)], []),
    ("RTM-4", [(3000, -200), (3000, -3000)], [(3000, 0), (3000, -3000)], []),
]
CENTRES = {"RBT-1": (3000, 0), "RBL-1": (6000, 0)}
# The drawing spans x 0..6000, y -3000..4000; hostcad's 800 x 600 picture of it (5% about the
# extents, in proportion) puts its ink box at these pixels.
SCALE = min(800 / 6600, 600 / 7700)
INK = (round(400 - 3000 * SCALE), round(300 - 3500 * SCALE), round(400 + 3000 * SCALE),
       round(300 + 3500 * SCALE))


def write_png(path, width, height, ink_box, background=(255, 255, 255), ink=(0, 0, 0)):
    """An RGB picture of background with the outline of ink_box (left, top, right, bottom)."""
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
            edge = inside and (x in (ink_box[0], ink_box[2]) or y in (ink_box[1], ink_box[3]))
            row += bytes(ink if edge else background)
        rows.append(b"\x00" + bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + \
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


def attribute_record(name, length):
    items = {"S121": "400", "S122": "300", "S303": "SA", "STYP": "低圧", "SZAI": "GI",
             "S401": "2700"}
    if length is not None:
        items["S304"] = str(round(length))
    return [f"{len(items)}|{name}|100|"] + [f"{k}|{v}|0|0|{i}|1|" for i, (k, v) in
                                            enumerate(items.items(), 1)]


# The layer the palette gives a supply duct's parts: none of them lies on "0".
ROUTE_LAYER = "_KX_ダクト_角給気"


def write_drawing(path):
    doc = ezdxf.new()
    for app in ("KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_DUCTPARA"):
        doc.appids.add(app)
    for layer in ("_KX_CONNECT", "_KX_LENGTH", ROUTE_LAYER):
        doc.layers.add(layer)
    msp = doc.modelspace()
    refs = []
    for name, connects, lengths, para in PARTS:
        at = CENTRES.get(name, lengths[0] if lengths else connects[0])
        block = doc.blocks.new_anonymous_block("U")
        block.block_record.set_xdata("KX_ELEMENT", [(1000, name)])
        local = [(x - at[0], y - at[1]) for x, y in connects]
        for p in local:
            block.add_point(p, dxfattribs={"layer": "_KX_CONNECT"})
            block.add_line((0, 0), p, dxfattribs={"layer": ROUTE_LAYER})
        for x, y in lengths:
            block.add_point((x - at[0], y - at[1]), dxfattribs={"layer": "_KX_LENGTH"})
        ref = msp.add_blockref(block.name, at, dxfattribs={"layer": ROUTE_LAYER})
        ref.set_xdata("KX_LINK", [(1000, v) for v in ("2", "角ダクト", "給気", "SA", "", "1", "")])
        length = math.dist(*lengths) if lengths else None
        ref.set_xdata("KX_ATTR", [(1000, v) for v in attribute_record(name, length)])
        if para:
            ref.set_xdata("KX_DUCTPARA", [(1000, v) for v in para])
        refs.append(ref)
    doc.groups.new().extend(refs)
    doc.saveas(path)


def make_outputs(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    write_drawing(folder / "duct-route.dxf")
    write_png(folder / "duct-route.png", 800, 600, INK)
    for name in ("palette.png", "palette-after.png"):
        write_png(folder / name, 120, 80, (0, 0, 119, 79), background=(240, 240, 240))


def run_check(folder):
    result = subprocess.run(["/usr/bin/python3", "-B", str(CHECK), str(folder)],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def check_here(folder):
    """run_check's result, the check run in this process (loaded once for every case)."""
    return example_checks.run_in_process(CHECK, folder)


def edit_drawing(folder, change):
    doc = ezdxf.readfile(folder / "duct-route.dxf")
    change(doc)
    doc.saveas(folder / "duct-route.dxf")


def part(doc, name):
    for ref in doc.modelspace().query("INSERT"):
        values = doc.blocks.get(ref.dxf.name).block_record.get_xdata("KX_ELEMENT")
        if values[0][1] == name:
            return ref
    raise KeyError(name)


def set_item(ref, app, key, value):
    items = [v for _, v in ref.get_xdata(app)]
    ref.set_xdata(app, [(1000, f"{key}{value}" if v.startswith(key) else v) for v in items])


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


class DuctRouteCheckTest(unittest.TestCase):
    def folder(self):
        folder = WORK / self.id().rsplit(".", 1)[-1]
        make_outputs(folder)
        return folder

    def test_the_expected_route_passes(self):
        status, printed = run_check(self.folder())
        self.assertEqual(status, 0, printed)
        self.assertIn("duct-route: ok", printed)

    def test_each_defect_is_reported(self):
        cases = [
            ("a piece left out of the group", lambda d: drop_group_member(d),
             "holds 5 entities"),
            ("a length not the piece's", set_attr("RTM-3", "S304", "3800"), "S304 3800"),
            ("another material", set_attr("RTM-1", "SZAI", "亜鉛鉄板"), "KX_ATTR SZAI"),
            ("a height of another reference", set_attr("RTM-2", "S401", "2550"),
             "KX_ATTR S401 2550"),
            ("an elbow of another angle",
             lambda d: set_item(part(d, "RBL-1"), "KX_DUCTPARA", "A2:", "45.000000"),
             "A2:45.000000"),
            ("the tee moved off its pieces",
             lambda d: setattr(part(d, "RBT-1").dxf, "insert", (3001, 0)), "meets no other part"),
            ("a preview block left behind",
             lambda d: d.blocks.new_anonymous_block("U").add_line((0, 0), (1, 0)),
             "is defined but not referenced"),
            ("no tee", lambda d: d.modelspace().delete_entity(part(d, "RBT-1")), "0 tees"),
        ]
        for what, change, problem in cases:
            with self.subTest(what):
                folder = self.folder()
                edit_drawing(folder, change)
                status, printed = check_here(folder)
                self.assertEqual(status, 1, printed)
                self.assertIn(problem, printed)

    def test_the_ink_box_is_held_to_one_pixel(self):
        exact = 400 - 3000 * SCALE  # the extents' left side in the picture
        cases = ((math.floor(exact), True), (math.ceil(exact), True),
                 (math.floor(exact) - 1, False), (math.ceil(exact) + 1, False))
        for left, passes in cases:
            with self.subTest(left=left):
                folder = self.folder()
                write_png(folder / "duct-route.png", 800, 600, (left,) + INK[1:])
                status, printed = check_here(folder)
                self.assertEqual(status == 0, passes, printed)
                if not passes:
                    self.assertIn("duct-route.png: ink left", printed)

    def test_blank_or_missing_pictures_are_reported(self):
        folder = self.folder()
        write_png(folder / "palette.png", 120, 80, None)
        (folder / "palette-after.png").unlink()
        status, printed = check_here(folder)
        self.assertEqual(status, 1, printed)
        self.assertIn("palette.png: blank", printed)
        self.assertIn("palette-after.png: not saved", printed)


if __name__ == "__main__":
    unittest.main()
