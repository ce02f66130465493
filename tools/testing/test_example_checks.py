#!/usr/bin/python3
"""The pieces example checks stand on: the PNG ink box, and the example's own check that
run_example.py runs on the job's output folder."""
import contextlib
import io
import os
import struct
import sys
import tempfile
import unittest
import zlib
from unittest import mock
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ezdxf  # noqa: E402
import job_extents  # noqa: E402
import png_ink  # noqa: E402
import run_example  # noqa: E402
import audit_dxf  # noqa: E402  (beside run_example's folder, on the path it set)


def _chunk(kind: bytes, body: bytes) -> bytes:
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def _filtered(rows: list, bpp: int, kind: int) -> bytes:
    """The rows (bytes each) with one filter type applied to every row."""
    out, previous = bytearray(), bytes(len(rows[0]))
    for row in rows:
        line = bytearray()
        for i, value in enumerate(row):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            upper_left = previous[i - bpp] if i >= bpp else 0
            predicted = [0, left, up, (left + up) // 2,
                         png_ink._paeth(left, up, upper_left)][kind]
            line.append((value - predicted) & 0xFF)
        out += bytes([kind]) + line
        previous = row
    return bytes(out)


def write_png(path: Path, width: int, height: int, rows: list, colour: int = 2, depth: int = 8,
              bpp: int = 3, filter_kind: int = 0, extra: bytes = b"", interlace: int = 0) -> Path:
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    data = zlib.compress(_filtered(rows, bpp, filter_kind))
    path.write_bytes(png_ink.SIGNATURE + _chunk(b"IHDR", header) + extra +
                     _chunk(b"IDAT", data) + _chunk(b"IEND", b""))
    return path


def rgb_rows(width: int, height: int, ink: dict, back=(255, 255, 255)) -> list:
    """RGB rows: back everywhere but at the (x, y) keys of ink, which give their colour."""
    return [bytes(c for x in range(width) for c in ink.get((x, y), back)) for y in range(height)]


class InkBox(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dir = Path(self.scratch.name)

    def tearDown(self):
        self.scratch.cleanup()

    def test_box_of_the_ink_whatever_the_rows_filter(self):
        ink = {(2, 1): (255, 0, 0), (4, 3): (0, 0, 0), (3, 2): (254, 255, 255)}
        for kind in range(5):
            with self.subTest(filter=kind):
                png = write_png(self.dir / f"f{kind}.png", 10, 6, rgb_rows(10, 6, ink),
                                filter_kind=kind)
                self.assertEqual(png_ink.ink_box(png), (2, 1, 4, 3))

    def test_background_is_the_given_colour_or_the_top_left_pixel(self):
        grey = (200, 200, 200)
        ink = {(2, 1): (255, 255, 255), (3, 2): (255, 255, 255), (6, 3): (0, 0, 255)}
        png = write_png(self.dir / "corner.png", 8, 5, rgb_rows(8, 5, ink, back=grey))
        cases = [
            ("top-left pixel", None, (2, 1, 6, 3)),
            ("grey given", grey, (2, 1, 6, 3)),
            ("white: the grey is ink", (255, 255, 255), (0, 0, 7, 4)),
        ]
        for name, background, expected in cases:
            with self.subTest(name):
                self.assertEqual(png_ink.ink_box(png, background), expected)
        plain = write_png(self.dir / "plain.png", 4, 3, rgb_rows(4, 3, {}))
        self.assertIsNone(png_ink.ink_box(plain))

    def test_other_colour_types_and_depths(self):
        # Every case has its ink at x 1..2, y 1: greyscale 16-bit, RGBA with a transparent red
        # pixel that is no ink, a 4-bit palette, 1-bit greyscale.
        grey16 = [bytes([0xFF, 0xFF] * 4), bytes([0xFF, 0xFF, 0x10, 0x00, 0x20, 0x00, 0xFF, 0xFF]),
                  bytes([0xFF, 0xFF] * 4)]
        clear, white = (255, 0, 0, 0), (255, 255, 255, 255)
        rgba = [bytes(c for p in row for c in p) for row in (
            [white, white, white, clear], [white, (0, 0, 0, 255), (9, 9, 9, 128), white],
            [clear, white, white, white])]
        palette = _chunk(b"PLTE", bytes([255, 255, 255, 0, 128, 0]))
        indexed = [bytes([0x00, 0x00]), bytes([0x01, 0x10]), bytes([0x00, 0x00])]
        bits = [bytes([0b11110000]), bytes([0b10011000]), bytes([0b11110000])]
        cases = [
            ("grey 16-bit", dict(colour=0, depth=16, bpp=2), grey16),
            ("rgba", dict(colour=6, bpp=4), rgba),
            ("palette 4-bit", dict(colour=3, depth=4, bpp=1, extra=palette), indexed),
            ("grey 1-bit", dict(colour=0, depth=1, bpp=1), bits),
        ]
        for name, form, rows in cases:
            with self.subTest(name):
                png = write_png(self.dir / "form.png", 4, 3, rows, filter_kind=2, **form)
                self.assertEqual(png_ink.ink_box(png), (1, 1, 2, 1))

    @unittest.skipIf(png_ink.Image is None, "Pillow and numpy are not installed")
    def test_the_fast_reader_reads_as_the_plain_one(self):
        ink = {(2, 1): (255, 0, 0), (4, 3): (0, 0, 0), (3, 2): (254, 255, 255)}
        for kind in range(5):
            with self.subTest(filter=kind):
                png = write_png(self.dir / f"same{kind}.png", 10, 6, rgb_rows(10, 6, ink),
                                filter_kind=kind)
                self.assertIsNotNone(png_ink._pixels(png), "the fast reader takes RGB")
                plain = png_ink._read_png_plainly(png)
                self.assertEqual(png_ink.read_png(png), plain)
                for background in (None, (255, 0, 0)):
                    self.assertEqual(png_ink.ink_box(png, background),
                                     png_ink.ink_box_of(plain[2], background))

    def test_files_it_cannot_take_say_why(self):
        good = write_png(self.dir / "good.png", 2, 2, rgb_rows(2, 2, {}))
        (self.dir / "text.png").write_bytes(b"not a picture at all")
        (self.dir / "cut.png").write_bytes(good.read_bytes()[:40])
        write_png(self.dir / "interlaced.png", 2, 2, rgb_rows(2, 2, {}), interlace=1)
        write_png(self.dir / "palette.png", 2, 1, [bytes([0, 5])], colour=3, bpp=1,
                  extra=_chunk(b"PLTE", bytes(3)))
        cases = [("text.png", "not a PNG"), ("cut.png", "truncated"),
                 ("interlaced.png", "interlaced"), ("palette.png", "palette index 5")]
        for name, reason in cases:
            with self.subTest(name):
                with self.assertRaises(png_ink.PngError) as caught:
                    png_ink.ink_box(self.dir / name)
                self.assertIn(reason, str(caught.exception))

    def test_box_within_a_pixel(self):
        cases = [
            ((10, 20, 110, 80), (10.4, 19, 111, 80.9), True),
            ((10, 20, 110, 80), (10, 20, 112, 80), False),
            ((10, 20, 110, 80), (8.5, 20, 110, 80), False),
            (None, (0, 0, 1, 1), False),
        ]
        for box, expected, within in cases:
            with self.subTest(box=box, expected=expected):
                self.assertEqual(png_ink.box_within(box, expected), within)
        self.assertTrue(png_ink.box_within((10, 20, 110, 80), (12, 20, 110, 80), tolerance=2))

    def test_picture_problems_name_the_missing_and_the_blank(self):
        write_png(self.dir / "inked.png", 3, 3, rgb_rows(3, 3, {(1, 1): (0, 0, 0)}))
        write_png(self.dir / "blank.png", 3, 3, rgb_rows(3, 3, {}))
        problems = png_ink.picture_problems(self.dir, ["inked.png", "blank.png", "gone.png"])
        self.assertEqual(problems, ["blank.png: blank", "gone.png: not saved"])

    def test_a_plotted_sheet_is_left_to_the_examples_check_a_window_picture_is_not(self):
        write_png(self.dir / "sheet.png", 40, 40, rgb_rows(40, 40, {(1, 1): (0, 0, 0)}))
        write_png(self.dir / "dialog.png", 40, 40, rgb_rows(40, 40, {}))
        (self.dir / "broken.png").write_bytes(b"not a picture")
        problems = run_example.picture_problems(self.dir, set(),
                                                plots={"sheet.png", "broken.png"})
        self.assertEqual(len(problems), 2, problems)
        self.assertTrue(problems[0].endswith("broken.png: not a picture"), problems)
        self.assertTrue(problems[1].endswith("dialog.png: near-blank"), problems)

    @unittest.skipIf(png_ink.numpy is None, "numpy is not installed")
    def test_main_picture_subject_whole_big_and_clear_of_the_edges(self):
        square = {(x, y): (0, 0, 0) for x in range(10, 20) for y in range(10, 20)}
        frame_line = {(x, 3): (0, 0, 0) for x in range(10, 30)}  # runs out at the right edge
        cut = {(x, 12): (0, 0, 0) for x in range(15, 30)}
        speck = {(14, 14): (0, 0, 0)}
        frame = [((10.0, 3.5), (40.0, 3.5))]
        cases = [
            ("whole", square, (), []),
            ("the frame's line at the edge", {**square, **frame_line}, frame, []),
            ("a frame line not given", {**square, **frame_line}, (), ["right"]),
            ("cut at the edge", {**square, **cut}, frame, ["right"]),
            ("a speck", speck, (), ["spans"]),
        ]
        for what, ink, lines, expected in cases:
            with self.subTest(what):
                png = write_png(self.dir / "main.png", 30, 30, rgb_rows(30, 30, ink))
                problems = png_ink.main_picture_subject_problems(png, frame_lines=lines)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, word in zip(problems, expected):
                    self.assertIn(word, problem)

    def test_command_line_prints_the_box_or_the_reason(self):
        png = write_png(self.dir / "cli.png", 5, 5, rgb_rows(5, 5, {(1, 2): (0, 0, 0)}))
        cases = [
            ([str(png)], 0, "1 2 1 2"),
            ([str(png), "0,0,0"], 0, "0 0 4 4"),
            ([str(png), "0,0"], 2, "a background like 255,255,255"),
            ([str(self.dir / "none.png")], 2, "none.png"),
        ]
        for args, code, printed in cases:
            with self.subTest(args=args):
                out = io.StringIO()
                with contextlib.redirect_stdout(out):
                    self.assertEqual(png_ink.main(["png_ink.py"] + args), code)
                self.assertIn(printed, out.getvalue())


class ExampleCheck(unittest.TestCase):
    """The example's own check runs on the output folder; its non-zero exit is a problem."""

    def test_the_check_judges_the_output_folder(self):
        with tempfile.TemporaryDirectory() as scratch:
            checks, out = Path(scratch) / "checks", Path(scratch) / "out"
            checks.mkdir()
            out.mkdir()
            (checks / "job.py").write_text(
                "import sys, pathlib\n"
                "sys.exit(0 if (pathlib.Path(sys.argv[1]) / 'job.dxf').is_file() else 3)\n")
            self.assertEqual(run_example.run_example_check("job", out, checks),
                             ["job: job.py exited 3"])
            (out / "job.dxf").write_text("0\nEOF\n")
            self.assertEqual(run_example.run_example_check("job", out, checks), [])
            self.assertEqual(run_example.run_example_check("other", out, checks), [],
                             "an example without a check of its own")

    def test_in_process_the_check_ends_as_its_own_process_would(self):
        """Each way a check's command line can end gives the status and output it gives run by
        /usr/bin/python3, and the runner's arguments, environment and module path are as before."""
        endings = [  # what the check does, its status, what it prints
            ("passes", "print('fine')\n", 0, "fine"),
            ("returns a status", "sys.exit(3)\n", 3, ""),
            ("exits with None", "sys.exit(None)\n", 0, ""),
            ("exits with a message", "sys.exit('bad drawing')\n", 1, "bad drawing"),
            ("exits with True", "sys.exit(True)\n", 1, ""),
            ("raises", "raise ValueError('broken check')\n", 1, "ValueError: broken check"),
            ("reads its arguments", "sys.exit(0 if pathlib.Path(sys.argv[1]).name == 'out' and "
                                    "sys.argv[0].endswith('job.py') else 4)\n", 0, ""),
            ("reads the job's environment",
             "sys.exit(0 if os.environ['KX_JOB_HOSTCAD'].endswith('hostcad') else 5)\n", 0, ""),
            ("imports a module beside it", "import beside\nsys.exit(beside.STATUS)\n", 6, ""),
            ("runs as the main module", "sys.exit(0 if __name__ == '__main__' else 7)\n", 0, ""),
            ("changes its environment", "os.environ['KX_LEFT_BEHIND'] = '1'\n"
                                        "sys.argv.append('x')\n", 0, ""),
        ]
        with tempfile.TemporaryDirectory() as scratch:
            checks, out = Path(scratch) / "checks", Path(scratch) / "out"
            checks.mkdir()
            out.mkdir()
            (checks / "beside.py").write_text("STATUS = 6\n")
            job = ("/bin/hostcad", scratch, None, None)
            argv, path = list(sys.argv), list(sys.path)
            for what, body, status, output in endings:
                with self.subTest(what):
                    (checks / "job.py").write_text("import os, pathlib, sys\n" + body)
                    sys.modules.pop("beside", None)
                    expected = [] if status == 0 else [f"job: job.py exited {status}"]
                    self.assertEqual(run_example.run_example_check("job", out, checks, job=job),
                                     expected, "its own process")
                    printed = io.StringIO()
                    with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(printed):
                        found = run_example.run_example_check("job", out, checks, job=job,
                                                              in_process=True)
                    self.assertEqual(found, expected, "in process")
                    self.assertIn(output, printed.getvalue())
                    self.assertEqual((sys.argv, sys.path), (argv, path))
                    self.assertNotIn("KX_LEFT_BEHIND", os.environ)
                    self.assertNotIn("KX_JOB_HOSTCAD", os.environ)


def write_drawing(path: Path, text_height: float = 100.0, with_source: Path | None = None):
    """A saved job: the drawing frame (an insert of KX_WAKU, a 84000 x 59000 sheet with its
    paper label) at the origin, and the job's work, a 4000 x 2000 box at (10000, 10000) with a
    text of text_height; with_source, the drawing the job opened is saved there first, with a line
    far away that the job leaves as it was."""
    doc = ezdxf.new()
    frame = doc.blocks.new("KX_WAKU")
    frame.add_lwpolyline([(0, 0), (84000, 0), (84000, 59000), (0, 59000)], close=True)
    frame.add_text("A1", height=1200, dxfattribs={"insert": (80000, 1000)})
    msp = doc.modelspace()
    msp.add_blockref("KX_WAKU", (0, 0))
    if with_source is not None:
        msp.add_line((70000, 50000), (70100, 50000))
        doc.saveas(with_source)
    msp.add_lwpolyline([(10000, 10000), (14000, 10000), (14000, 12000), (10000, 12000)],
                       close=True)
    msp.add_text("SA 400x300", height=text_height, dxfattribs={"insert": (10500, 10500)})
    doc.saveas(path)
    return doc


def add_symbol(doc, path: Path, block_name: str, number_height: float, layer: str = "0"):
    """A fitting symbol inserted in the job's box and saved again: the block block_name (named
    as a library part's, or anonymous "*U") draws an outline and its connection numbers "1" and
    "2" number_height high on layer."""
    if block_name.startswith("*"):
        symbol = doc.blocks.new_anonymous_block("U")
    else:
        symbol = doc.blocks.new(block_name)
    symbol.add_lwpolyline([(0, 0), (400, 0), (400, 300), (0, 300)], close=True)
    for number, x in (("1", 10), ("2", 380)):
        symbol.add_text(number, height=number_height,
                        dxfattribs={"insert": (x, 150), "layer": layer})
    doc.modelspace().add_blockref(symbol.name, (12000, 11000))
    doc.saveas(path)


class MainPictureFraming(unittest.TestCase):
    """The main picture of the drawing is framed on the job's own entities, the drawing frame
    and what the job left of an opened drawing aside, with the job's texts 9 pixels or more."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dir = Path(self.scratch.name)
        self.png = write_png(self.dir / "job.png", 800, 600, rgb_rows(800, 600, {}))
        self.views = self.dir / "views.txt"

    def tearDown(self):
        self.scratch.cleanup()

    def problems(self, drawing: Path, view: str, sources=(), name="job") -> list:
        self.views.write_text(f"{view} {self.png}\n", encoding="utf-8")
        return run_example.main_picture_problems(name, self.png, drawing,
                                                 run_example.picture_views(self.views),
                                                 list(sources))

    def test_framing_and_text_size(self):
        # The box with a margin, 4400 units in 800 pixels: a text of 33 units is 6 pixels high.
        work = "drawing 9800 9800 14200 12200"
        sheet = "drawing -4200 -2950 88200 61950"  # the frame with its margin
        cases = [
            ("framed on the work", 100.0, work, []),
            ("framed on the drawing frame", 1200.0, sheet, ["frame it on the work"]),
            ("6-pixel texts", 33.0, work, ["smallest text of the job is 6.0 pixels"]),
            ("9-pixel texts", 49.5, work, []),
            ("a palette's picture", 33.0, "window", []),
        ]
        for name, height, view, expected in cases:
            with self.subTest(name):
                drawing = self.dir / "job.dxf"
                write_drawing(drawing, text_height=height)
                problems = self.problems(drawing, view)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)

    def test_a_library_symbols_own_numbers_are_not_the_jobs_labels(self):
        # 4400 units in 800 pixels: the symbol's numbers of 9 units are under 2 pixels.
        work = "drawing 9800 9800 14200 12200"
        cases = [
            ("a library symbol, a readable label", "KXFIT_LJD121_1", "0", 100.0, []),
            ("a library symbol, a 6-pixel label", "KXFIT_LJD121_1", "0", 33.0,
             ["smallest text of the job is 6.0 pixels"]),
            ("a block the job made with its labels", "*U", "0", 100.0,
             ["smallest text of the job is 1.6 pixels"]),
            ("a named block's labels on a layer of their own", "RTM-1", "_KX_経路サイズ", 100.0,
             ["smallest text of the job is 1.6 pixels"]),
        ]
        for name, block, layer, label_height, expected in cases:
            with self.subTest(name):
                drawing = self.dir / "job.dxf"
                doc = write_drawing(drawing, text_height=label_height)
                add_symbol(doc, drawing, block, 9.0, layer)
                problems = self.problems(drawing, work)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)

    def test_the_frame_counts_where_it_is_the_work(self):
        drawing = self.dir / "setup.dxf"
        write_drawing(drawing, text_height=1200.0)
        sheet = "drawing -4200 -2950 88200 61950"
        self.assertEqual(self.problems(drawing, sheet, name="setup"), [],
                         "setup's work is the frame")
        self.assertNotEqual(self.problems(drawing, sheet, name="job"), [])

    def test_what_the_job_left_of_an_opened_drawing_is_not_its_work(self):
        drawing, source = self.dir / "job.dxf", self.dir / "plan.dxf"
        write_drawing(drawing, with_source=source)
        job = job_extents.JobDrawing(drawing)
        self.assertEqual(job.extents[2:], (70100, 50000), "without the source the line counts")
        job = job_extents.JobDrawing(drawing, [source])
        self.assertEqual(job.extents, (10000, 10000, 14000, 12000))
        self.assertEqual([t[0] for t in job.texts], [100.0])

    def test_the_frame_of_the_read_job_is_the_frame_of_its_file(self):
        drawing = self.dir / "job.dxf"
        write_drawing(drawing)
        segments = job_extents.frame_segments_of(job_extents.JobDrawing(drawing).doc)
        self.assertEqual(len(segments), 4, "the sheet's four sides")
        self.assertEqual(segments, job_extents.frame_segments(drawing))

    def test_the_audited_drawing_is_measured_only_when_the_reader_mended_nothing(self):
        drawing = self.dir / "job.dxf"
        write_drawing(drawing)
        problems, doc = audit_dxf.audit_keeping(drawing)
        self.assertEqual(problems, [])
        self.assertIsNotNone(doc)
        read = job_extents.JobDrawing(drawing)
        kept = job_extents.JobDrawing(drawing, doc=doc)
        self.assertEqual((kept.extents, kept.texts), (read.extents, read.texts))
        # A reference to a block the file does not define: the reader deletes it, so the
        # document it leaves is not the file's.
        broken = ezdxf.new()
        broken.modelspace().add_blockref("GONE", (0, 0))
        broken.saveas(self.dir / "broken.dxf")
        problems, doc = audit_dxf.audit_keeping(self.dir / "broken.dxf")
        self.assertNotEqual(problems, [])
        self.assertIsNone(doc)

    def test_a_job_that_drew_nothing_pictures_what_it_worked_with(self):
        source = self.dir / "plan.dxf"
        write_drawing(self.dir / "job.dxf", with_source=source)
        problems = self.problems(source, "drawing 0 0 1000 1000", sources=[source])
        self.assertEqual(len(problems), 1)
        self.assertIn("made or changed nothing", problems[0])

    def test_a_picture_missing_from_the_views_is_named(self):
        drawing = self.dir / "job.dxf"
        write_drawing(drawing)
        problems = run_example.main_picture_problems("job", self.png, drawing, {}, [])
        self.assertEqual(problems, [f"{self.png}: hostcad did not list the picture's view"])


class PicturesBeside(unittest.TestCase):
    """A main picture of pictures side by side is measured by its part that pictures the
    drawing."""

    def test_the_drawing_part_is_ruled(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch)
            job, dialog, plan = folder / "job.png", folder / "dialog.png", folder / "plan.png"
            listing = folder / "views.txt"
            cases = [
                ("a dialog beside the drawing", [dialog, plan], plan),
                ("the drawing beside a dialog", [plan, dialog], plan),
                ("dialogs only", [dialog, dialog], job),
                ("no parts", [], job),
            ]
            for name, sources, ruled in cases:
                with self.subTest(name):
                    lines = [f"window {dialog}", f"drawing 0 0 100 100 {plan}", f"window {job}"]
                    lines += [f"part {job}\t{source}" for source in sources]
                    listing.write_text("\n".join(lines) + "\n", encoding="utf-8")
                    views = run_example.picture_views(listing)
                    parts = run_example.picture_parts(listing)
                    self.assertEqual(run_example.ruled_picture(job, views, parts).resolve(),
                                     ruled.resolve())


class OtherPicturesTextSize(unittest.TestCase):
    """Every other picture of the drawing the job writes shows the job's texts in its view 9
    pixels high or more; a palette's or dialog's picture is not measured."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dir = Path(self.scratch.name)
        self.main = write_png(self.dir / "job.png", 800, 600, rgb_rows(800, 600, {}))
        self.second = write_png(self.dir / "detail.png", 800, 600, rgb_rows(800, 600, {}))
        self.drawing = self.dir / "job.dxf"
        self.views = self.dir / "views.txt"

    def tearDown(self):
        self.scratch.cleanup()

    def problems(self, text_height: float, second_view: str) -> list:
        write_drawing(self.drawing, text_height=text_height)
        # The main picture shows the text at 20 pixels or more: only the second can fail.
        self.views.write_text(f"drawing 10400 10400 10600 10600 {self.main}\n"
                              f"{second_view} {self.second}\n", encoding="utf-8")
        return run_example.other_picture_problems(
            "job", self.main, self.drawing, run_example.picture_views(self.views), [])

    def test_a_second_picture_with_small_texts_fails(self):
        # 4400 units in 800 pixels: a text of 33 units is 6 pixels high, of 49.5 units 9.
        work = "drawing 9800 9800 14200 12200"
        cases = [
            ("6-pixel texts", 33.0, work, ["detail.png: its smallest text of the job is 6.0"]),
            ("9-pixel texts", 49.5, work, []),
            ("the text outside the view", 33.0, "drawing 20000 20000 24400 22200", []),
            ("a palette's picture", 33.0, "window", []),
        ]
        for name, height, view, expected in cases:
            with self.subTest(name):
                problems = self.problems(height, view)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, part in zip(problems, expected):
                    self.assertIn(part, problem)

    def test_the_main_picture_is_left_to_its_own_check(self):
        write_drawing(self.drawing, text_height=33.0)
        self.views.write_text(f"drawing 9800 9800 14200 12200 {self.main}\n", encoding="utf-8")
        self.assertEqual(run_example.other_picture_problems(
            "job", self.main, self.drawing, run_example.picture_views(self.views), []), [])


class DataFileProblems(unittest.TestCase):
    """Every line hostcad lists in --data-problems is a problem of the job; none, or no list
    (the job did not get as far as writing it), is none."""

    def test_each_listed_line_is_a_problem(self):
        with tempfile.TemporaryDirectory() as scratch:
            listing = Path(scratch) / "data-problems.txt"
            self.assertEqual(run_example.data_file_problems("job", listing), [])
            listing.write_text("", encoding="utf-8")
            self.assertEqual(run_example.data_file_problems("job", listing), [])
            listing.write_text("Kx.lin:4: no pattern\n\nsizes.csv: not found\n", encoding="utf-8")
            self.assertEqual(run_example.data_file_problems("job", listing),
                             ["job: data problem: Kx.lin:4: no pattern",
                              "job: data problem: sizes.csv: not found"])


class ModulePath(unittest.TestCase):
    """The module folders of a build tree named from elsewhere: hostcad runs the job from the
    scratch copy's folder, so each folder is absolute, whatever form the tree was named in."""

    def test_the_folders_are_absolute_and_leave_the_test_outputs_out(self):
        with tempfile.TemporaryDirectory() as scratch:
            tree = Path(scratch) / "build"
            for folder in ("tarvo", "tarvo/addin/tests/test-modules", "test-output/job",
                           "tarvo/CMakeFiles/Tarvo.dir"):
                (tree / folder).mkdir(parents=True)
                (tree / folder / "Some.arx").write_bytes(b"")
            with contextlib.chdir(scratch):
                listed = run_example.module_path("build").split(":")
            self.assertEqual(listed, [str(tree / "tarvo"),
                                      str(tree / "tarvo/addin/tests/test-modules")])


class ScratchParent(unittest.TestCase):
    """A job's scratch copy is made in the memory folder when it can be, else where tempfile
    makes it, and always where TMPDIR says when it is set."""

    def test_the_memory_folder_when_writable_and_tmpdir_unset(self):
        with tempfile.TemporaryDirectory() as memory, mock.patch.dict(os.environ, clear=False):
            os.environ.pop("TMPDIR", None)
            self.assertEqual(run_example.scratch_parent(memory), memory)
            self.assertIsNone(run_example.scratch_parent(str(Path(memory) / "none")))
            os.environ["TMPDIR"] = memory
            self.assertIsNone(run_example.scratch_parent(memory))


class JobDataOutsideTheRunner(unittest.TestCase):
    """./kx run prepares an example's data copy as the example's runs get it, and keeps the
    files its check names: the example checks' own hooks, through job_data.py."""

    def test_prepare_and_keep(self):
        import job_data
        with tempfile.TemporaryDirectory() as scratch:
            examples = Path(scratch) / "examples"
            examples.mkdir()
            (examples / "prepared.py").write_text(
                "KEPT_FILES = ['Out/list.csv']\n"
                "def prepare_data(root):\n"
                "    (root / 'Out').mkdir()\n"
                "    (root / 'Out' / 'list.csv').write_text('made')\n"
                "def main(out):\n"
                "    return 0\n", encoding="utf-8")
            root, out = Path(scratch) / "data", Path(scratch) / "out"
            root.mkdir()
            out.mkdir()
            import example_checks
            with mock.patch.object(example_checks, "EXAMPLES", examples), \
                    mock.patch.object(run_example.job_data_hooks, "__defaults__", (examples,)):
                self.assertEqual(job_data.main(["prepare", "plain", str(root)]), 0)
                self.assertEqual(list(root.iterdir()), [])
                self.assertEqual(job_data.main(["prepare", "prepared", str(root)]), 0)
                self.assertEqual((root / "Out" / "list.csv").read_text(), "made")
                self.assertEqual(job_data.main(["keep", "prepared", str(root), str(out)]), 0)
                self.assertEqual((out / "list.csv").read_text(), "made")
                (root / "Out" / "list.csv").unlink()
                with contextlib.redirect_stderr(io.StringIO()) as told:
                    self.assertEqual(job_data.main(["keep", "prepared", str(root), str(out)]), 1)
                self.assertIn("list.csv", told.getvalue())
                with contextlib.redirect_stderr(io.StringIO()):
                    self.assertEqual(job_data.main(["prepare", "prepared"]), 2)


class KeptFiles(unittest.TestCase):
    """The files a check names in KEPT_FILES come out of the job's data copy: by name, or every
    file a pattern matches; a name or a pattern that finds no file is a problem, but for those
    named in MAYBE_KEPT_FILES."""

    def test_names_and_patterns(self):
        with tempfile.TemporaryDirectory() as scratch:
            root, out = Path(scratch) / "data", Path(scratch) / "out"
            (root / "NF").mkdir(parents=True)
            out.mkdir()
            for name in ("plan_D-0001.csv", "plan_P-0002.csv", "other.txt"):
                (root / "NF" / name).write_text(name)
            cases = [
                (["NF/other.txt"], ["other.txt"], 0),
                (["NF/plan_*.csv"], ["plan_D-0001.csv", "plan_P-0002.csv"], 0),
                (["NF/none_*.csv"], [], 1),
                (["NF/missing.txt"], [], 1),
            ]
            for kept, copied, missing in cases:
                with self.subTest(kept=kept):
                    for old in out.iterdir():
                        old.unlink()
                    hooks = mock.Mock(KEPT_FILES=kept, MAYBE_KEPT_FILES=[])
                    problems = run_example.keep_job_files(hooks, root, out)
                    self.assertEqual(sorted(p.name for p in out.iterdir()), copied)
                    self.assertEqual(len(problems), missing)
            # A file kept when written is no problem when it is not.
            for old in out.iterdir():
                old.unlink()
            hooks = mock.Mock(KEPT_FILES=[], MAYBE_KEPT_FILES=["NF/other.txt", "NF/none.log"])
            self.assertEqual(run_example.keep_job_files(hooks, root, out), [])
            self.assertEqual(sorted(p.name for p in out.iterdir()), ["other.txt"])


if __name__ == "__main__":
    unittest.main()
