#!/usr/bin/python3
"""The ink box of a PNG: the smallest pixel rectangle holding every pixel that is not background.

Usage: png_ink.py FILE.png [R,G,B]
Prints "left top right bottom" (pixels, inclusive, from the top-left corner) or "no ink", with the
background the given colour or else the picture's top-left pixel. Exit 0, or 2 for a file that
is no PNG this reader takes.

An example's check compares the box with the extents it computed (`box_within`), to within a
pixel. Only the standard library: 8- and 16-bit greyscale, RGB, palette and alpha pictures, not
interlaced, which is what the host's renderer and the usual writers produce. Where Pillow and
numpy are installed (python3-pil, python3-numpy), the drawing-picture checks decode and measure
the host's 8-bit RGB and RGBA pictures through them, tens of times faster, with the same results.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

try:
    import numpy
    from PIL import Image
except ImportError:  # the plain reader below serves
    numpy = Image = None

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Samples per pixel of each colour type.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


class PngError(ValueError):
    """A file this reader cannot take, with the reason."""


def _chunks(data: bytes):
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk " + kind.decode("latin-1"))
        yield kind, body
        at += 12 + length
        if kind == b"IEND":
            return
    raise PngError("truncated before the IEND chunk")


def _paeth(a: int, b: int, c: int) -> int:
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw: bytes, height: int, stride: int, bpp: int) -> list:
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        if at + 1 + stride > len(raw):
            raise PngError("image data too short")
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            upper_left = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, upper_left)) & 0xFF
            elif kind != 0:
                raise PngError(f"unknown filter {kind}")
        rows.append(bytes(line))
        previous = line
    return rows


def _pixels(path):
    """The picture as an array of (height, width, 4) 8-bit samples, through Pillow, for the 8-bit
    RGB and RGBA pictures without interlace that the host's renderer writes; None for any other
    picture, which the plain reader takes (with its own errors)."""
    if Image is None:
        return None
    with open(path, "rb") as f:
        head = f.read(len(SIGNATURE) + 25)
    if not head.startswith(SIGNATURE) or head[12:16] != b"IHDR":
        return None
    _, _, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", head[16:29])
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        return None
    try:
        with Image.open(path) as image:
            return numpy.asarray(image.convert("RGBA"))
    except (OSError, ValueError):
        return None


# One pixel of _pixels' array as a record of its four 8-bit samples.
_PIXEL = numpy.dtype([("r", "u1"), ("g", "u1"), ("b", "u1"), ("a", "u1")]) if numpy else None


class _Rows(list):
    """read_png's rows, with the array they were made of for the measures that take it."""

    def __init__(self, rows, pixels):
        super().__init__(rows)
        self.pixels = pixels


def read_png(path) -> tuple:
    """(width, height, rows): each row a list of (r, g, b, a) tuples, 8 bits each."""
    pixels = _pixels(path)
    if pixels is not None:
        height, width = pixels.shape[:2]
        # Each pixel's four samples seen as one record, which numpy turns into a tuple itself:
        # several times faster than a tuple made of each pixel's list.
        records = numpy.ascontiguousarray(pixels).view(_PIXEL).reshape(height, width)
        return width, height, _Rows(records.tolist(), pixels)
    return _read_png_plainly(path)


def _read_png_plainly(path) -> tuple:
    """read_png with the standard library alone."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG")
    header, palette, alpha, idat = None, [], b"", bytearray()
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body) - 2, 3)]
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if colour not in CHANNELS or depth not in (1, 2, 4, 8, 16):
        raise PngError(f"colour type {colour} with depth {depth}")
    if interlace != 0:
        raise PngError("interlaced")
    if depth < 8 and colour not in (0, 3):
        raise PngError(f"colour type {colour} with depth {depth}")
    channels = CHANNELS[colour]
    bits = channels * depth
    stride, bpp = (width * bits + 7) // 8, max(1, bits // 8)
    try:
        raw = zlib.decompress(bytes(idat))
    except zlib.error as e:
        raise PngError(f"image data: {e}") from None
    rows = []
    for line in _unfilter(raw, height, stride, bpp):
        if depth < 8:
            mask = (1 << depth) - 1
            samples = [(line[(x * depth) // 8] >> (8 - depth - (x * depth) % 8)) & mask
                       for x in range(width)]
            if colour == 0:  # greyscale scaled to 8 bits
                samples = [s * 255 // mask for s in samples]
        elif depth == 16:
            samples = list(line[0::2])  # the high byte of each sample
        else:
            samples = list(line)
        pixels = []
        for x in range(width):
            s = samples[x * channels:(x + 1) * channels]
            if colour == 3:
                if s[0] >= len(palette):
                    raise PngError(f"palette index {s[0]} out of range")
                a = alpha[s[0]] if s[0] < len(alpha) else 255
                pixels.append(palette[s[0]] + (a,))
            elif colour == 0:
                pixels.append((s[0], s[0], s[0], 255))
            elif colour == 4:
                pixels.append((s[0], s[0], s[0], s[1]))
            elif colour == 2:
                pixels.append((s[0], s[1], s[2], 255))
            else:
                pixels.append(tuple(s))
        rows.append(pixels)
    return width, height, rows


def ink_box(path, background=None):
    """(left, top, right, bottom) of the pixels whose colour is not the background (r, g, b),
    inclusive; the top-left pixel's colour when no background is given. A fully transparent
    pixel is background. None when the picture holds no ink."""
    pixels = _pixels(path)
    if pixels is None:
        _, _, rows = read_png(path)
        return ink_box_of(rows, background)
    if pixels.size == 0:
        return None
    back = tuple(background) if background is not None else tuple(pixels[0, 0, :3])
    ys, xs = numpy.nonzero(_ink_mask(pixels, back))
    if len(xs) == 0:
        return None
    return int(xs.min()), int(ys.min()), int(xs.max()), int(ys.max())


def ink_box_of(rows, background=None, region=None):
    """ink_box of pictures read already (read_png's rows), within region (left, top, right,
    bottom, inclusive, clipped to the picture) when one is given."""
    if not rows or not rows[0]:
        return None
    back = tuple(background) if background is not None else rows[0][0][:3]
    x0, y0, x1, y1 = region if region is not None else (0, 0, len(rows[0]) - 1, len(rows) - 1)
    if isinstance(rows, _Rows):  # read through Pillow: measured on its array
        left, top = max(0, x0), max(0, y0)
        right, bottom = min(len(rows[0]) - 1, x1), min(len(rows) - 1, y1)
        if right < left or bottom < top:
            return None
        ys, xs = numpy.nonzero(_ink_mask(rows.pixels[top:bottom + 1, left:right + 1], back))
        if len(xs) == 0:
            return None
        return (left + int(xs.min()), top + int(ys.min()), left + int(xs.max()),
                top + int(ys.max()))
    left, top, right, bottom = len(rows[0]), len(rows), -1, -1
    for y in range(max(0, y0), min(len(rows) - 1, y1) + 1):
        row = rows[y]
        for x in range(max(0, x0), min(len(row) - 1, x1) + 1):
            r, g, b, a = row[x]
            if a == 0 or (r, g, b) == back:
                continue
            left, right = min(left, x), max(right, x)
            top, bottom = min(top, y), max(bottom, y)
    return None if right < 0 else (left, top, right, bottom)


def box_within(box, expected, tolerance: float = 1.0) -> bool:
    """Whether each side of box is within tolerance pixels of the expected box's."""
    return box is not None and expected is not None and all(
        abs(a - b) <= tolerance for a, b in zip(box, expected))


def ink_share_of(rows, background=(255, 255, 255)) -> float:
    """The share of the picture's pixels that are ink (neither background nor transparent)."""
    back = tuple(background)
    total = sum(len(row) for row in rows)
    ink = sum(1 for row in rows for r, g, b, a in row if a != 0 and (r, g, b) != back)
    return ink / total if total else 0.0


def _long_runs(lines, length):
    """The indices in each line (a row or a column of ink flags) that belong to a run of ink at
    least length long."""
    marked = []
    for line in lines:
        inside, start = set(), None
        for i, inked in enumerate(list(line) + [False]):
            if inked and start is None:
                start = i
            elif not inked and start is not None:
                if i - start >= length:
                    inside.update(range(start, i))
                start = None
        marked.append(inside)
    return marked


def _subject_cells(rows, background=(255, 255, 255)):
    """The ink flags of read_png's rows without a sheet's border (work_box_of); None for an
    empty picture."""
    if not rows or not rows[0]:
        return None
    back = tuple(background)
    height, width = len(rows), len(rows[0])
    ink = [[a != 0 and (r, g, b) != back for r, g, b, a in row] for row in rows]
    across = _long_runs(ink, int(width * 0.6))
    down = _long_runs(([ink[y][x] for y in range(height)] for x in range(width)),
                      int(height * 0.6))
    near = lambda i, size: i < size * 0.15 or i > size * 0.85  # noqa: E731
    edge_rows = [y for y in range(height) if across[y] and near(y, height)]
    edge_columns = [x for x in range(width) if down[x] and near(x, width)]
    bordered = (any(y < height / 2 for y in edge_rows) and any(y > height / 2 for y in edge_rows)
                and any(x < width / 2 for x in edge_columns)
                and any(x > width / 2 for x in edge_columns))
    strip_rows = set(edge_rows) if bordered else set()
    strip_columns = set(edge_columns) if bordered else set()
    return [[inked and not ((y in strip_rows and x in across[y]) or
                            (x in strip_columns and y in down[x]))
             for x, inked in enumerate(ink[y])] for y in range(height)]


def work_box_of(rows, background=(255, 255, 255)):
    """The ink box without a sheet's border: long straight lines along all four edges of the
    picture, enclosing it, are left out (a straight route across the middle stays). What a
    drawing picture shows of its subject; None when nothing else is inked."""
    kept = _subject_cells(rows, background)
    if kept is None:
        return None
    left, top, right, bottom = len(kept[0]), len(kept), -1, -1
    for y, row in enumerate(kept):
        for x, inked in enumerate(row):
            if inked:
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    return None if right < 0 else (left, top, right, bottom)


# A picture with less ink than this share of its pixels shows next to nothing.
NEAR_BLANK_SHARE = 0.0005
# A drawing picture's subject, without the sheet's border, spans at least this share of it.
SUBJECT_SHARE = 0.05


def _ink_mask(pixels, background):
    """Which pixels are ink: neither transparent nor of the background's colour."""
    back = numpy.array(background[:3], dtype=numpy.uint8)
    return (pixels[:, :, 3] != 0) & numpy.any(pixels[:, :, :3] != back, axis=2)


def _long_run_mask(ink, length):
    """The pixels of each row of ink flags that belong to a run of ink at least length long."""
    marked = numpy.zeros_like(ink)
    edges = numpy.diff(numpy.pad(ink.astype(numpy.int8), ((0, 0), (1, 1))), axis=1)
    for y in numpy.nonzero(ink.any(axis=1))[0]:
        starts, ends = numpy.nonzero(edges[y] == 1)[0], numpy.nonzero(edges[y] == -1)[0]
        for start, end in zip(starts, ends):
            if end - start >= length:
                marked[y, start:end] = True
    return marked


def _subject_mask(ink):
    """The array of ink flags without a sheet's border (work_box_of)."""
    height, width = ink.shape
    across = _long_run_mask(ink, int(width * 0.6))
    down = _long_run_mask(ink.T, int(height * 0.6)).T
    near = lambda i, size: i < size * 0.15 or i > size * 0.85  # noqa: E731
    edge_rows = [y for y in numpy.nonzero(across.any(axis=1))[0] if near(y, height)]
    edge_columns = [x for x in numpy.nonzero(down.any(axis=0))[0] if near(x, width)]
    bordered = (any(y < height / 2 for y in edge_rows) and any(y > height / 2 for y in edge_rows)
                and any(x < width / 2 for x in edge_columns)
                and any(x > width / 2 for x in edge_columns))
    kept = ink.copy()
    if bordered:
        strip_rows = numpy.zeros(height, dtype=bool)
        strip_rows[edge_rows] = True
        strip_columns = numpy.zeros(width, dtype=bool)
        strip_columns[edge_columns] = True
        kept &= ~((across & strip_rows[:, None]) | (down & strip_columns[None, :]))
    return kept


def _work_box_fast(ink):
    """work_box_of on an array of ink flags."""
    ys, xs = numpy.nonzero(_subject_mask(ink))
    if len(xs) == 0:
        return None
    return int(xs.min()), int(ys.min()), int(xs.max()), int(ys.max())


def ink_share(path, background=None) -> float:
    """ink_share_of a picture file; background None takes its top-left pixel's colour."""
    pixels = _pixels(path)
    if pixels is None:
        _, _, rows = read_png(path)
        return ink_share_of(rows, background if background is not None else rows[0][0][:3])
    back = tuple(background) if background is not None else tuple(pixels[0, 0, :3])
    return float(_ink_mask(pixels, back).mean()) if pixels.size else 0.0


def drawing_picture_problems(path, background=(255, 255, 255)) -> list:
    """Problems of a picture of the drawing: near-blank, or its subject a few pixels big in a sheet
    (the box of its ink, long border lines left out, under SUBJECT_SHARE of the picture)."""
    pixels = _pixels(path)
    if pixels is not None:
        height, width = pixels.shape[:2]
        ink = _ink_mask(pixels, tuple(background))
        share = float(ink.mean()) if ink.size else 0.0
        box = _work_box_fast(ink) if share >= NEAR_BLANK_SHARE else None
    else:
        width, height, rows = read_png(path)
        share = ink_share_of(rows, background)
        box = work_box_of(rows, background) if share >= NEAR_BLANK_SHARE else None
    if share < NEAR_BLANK_SHARE:
        return [f"{Path(path).name}: near-blank ({share:.4%} ink)"]
    area = 0 if box is None else (box[2] - box[0] + 1) * (box[3] - box[1] + 1)
    if area < SUBJECT_SHARE * width * height:
        return [f"{Path(path).name}: its subject spans {area / (width * height):.1%} of the "
                f"picture (at least {SUBJECT_SHARE:.0%}): frame the picture on the work"]
    return []


# The main picture's subject, the sheet's border left out, spans at least this share of the
# picture's width or of its height, and none of its ink lies within EDGE_MARGIN pixels of an edge:
# ink there is the subject cut by the picture's window.
MAIN_SUBJECT_SPAN = 1 / 3
EDGE_MARGIN = 2


# How near, in pixels, ink lies to a line of the frame to be taken as the frame's.
FRAME_LINE_REACH = 2.0


def _near_segments(xs, ys, segments):
    """Which of the pixels (xs, ys: arrays of pixel centres' columns and rows) lie within
    FRAME_LINE_REACH of one of the segments (pixel coordinates)."""
    near = numpy.zeros(len(xs), dtype=bool)
    px, py = xs + 0.5, ys + 0.5
    for (x0, y0), (x1, y1) in segments:
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = (numpy.clip(((px - x0) * dx + (py - y0) * dy) / length, 0.0, 1.0) if length > 0
             else numpy.zeros(len(xs)))
        near |= numpy.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= FRAME_LINE_REACH
    return near


def turned_segments(segments, direction) -> list:
    """World segments (3D points) as a view along direction draws them, in its XY: the direction
    becomes Z and world Z shows upwards, as the host's pictures turn a view."""
    length = math.sqrt(sum(c * c for c in direction))
    zx, zy, zz = (c / length for c in direction)
    x = (-zy, zx, 0.0)  # world Z across the direction
    if math.hypot(*x) < 1e-12:
        x = (1.0, 0.0, 0.0)
    size = math.hypot(*x)
    x = tuple(c / size for c in x)
    y = (zy * x[2] - zz * x[1], zz * x[0] - zx * x[2], zx * x[1] - zy * x[0])
    along = lambda axis, p: sum(a * b for a, b in zip(axis, p))  # noqa: E731
    return [((along(x, a), along(y, a)), (along(x, b), along(y, b))) for a, b in segments]


def pixel_segments(segments, window, size) -> list:
    """World segments (their XY) as pixel segments of a picture of size pixels showing window
    (kept in proportion and centred: shown_area), rows counted down from the top."""
    (ax0, _, _, ay1), scale = shown_area(window, size)
    return [(((a[0] - ax0) * scale, (ay1 - a[1]) * scale), ((b[0] - ax0) * scale,
                                                             (ay1 - b[1]) * scale))
            for a, b in segments]


def subject_box(path, background=(255, 255, 255), frame_lines=()):
    """((width, height), box): the picture's size and the ink box of its subject, the sheet's
    border (work_box_of) and the ink along frame_lines (pixel segments: the drawing frame's
    lines) left out; box None when nothing else is inked."""
    pixels = _pixels(path)
    if pixels is None:
        _, _, rows = read_png(path)
        pixels = numpy.array([[list(p) for p in row] for row in rows], dtype=numpy.uint8)
    height, width = pixels.shape[:2]
    kept = _subject_mask(_ink_mask(pixels, tuple(background)))
    if frame_lines:
        ys, xs = numpy.nonzero(kept)
        framed = _near_segments(xs.astype(float), ys.astype(float), frame_lines)
        kept[ys[framed], xs[framed]] = False
    ys, xs = numpy.nonzero(kept)
    if len(xs) == 0:
        return (width, height), None
    return (width, height), (int(xs.min()), int(ys.min()), int(xs.max()), int(ys.max()))


def main_picture_subject_problems(path, background=(255, 255, 255), frame_lines=(),
                                  frame_is_subject=False) -> list:
    """Problems of a job's main picture of the drawing: its subject (subject_box, the frame's
    lines left out but where frame_is_subject) spans under MAIN_SUBJECT_SPAN of the picture both
    across and down, or its ink but the frame's lines reaches within EDGE_MARGIN pixels of an
    edge."""
    name = Path(path).name
    if numpy is None:
        return [f"{name}: measuring the main picture's subject needs numpy (python3-numpy)"]
    (width, height), box = subject_box(path, background, frame_lines)
    spanned = subject_box(path, background)[1] if frame_is_subject else box
    if box is None and spanned is None:
        return [f"{name}: nothing but the sheet's border is drawn"]
    problems = []
    left, top, right, bottom = spanned
    across, down = (right - left + 1) / width, (bottom - top + 1) / height
    if across < MAIN_SUBJECT_SPAN and down < MAIN_SUBJECT_SPAN:
        problems.append(f"{name}: its subject spans {across:.0%} of the picture's width and "
                        f"{down:.0%} of its height (at least a third of one): frame it on the "
                        "subject")
    if box is None:
        return problems
    left, top, right, bottom = box
    cut = [edge for edge, at in (("left", left < EDGE_MARGIN), ("top", top < EDGE_MARGIN),
                                 ("right", right >= width - EDGE_MARGIN),
                                 ("bottom", bottom >= height - EDGE_MARGIN)) if at]
    if cut:
        problems.append(f"{name}: ink within {EDGE_MARGIN} pixels of its {', '.join(cut)} "
                        "edge: the picture cuts its subject; frame it with a margin")
    return problems


# The job's entities span at least this share of a drawing picture's width or of its height.
WORK_SPAN = 1 / 3
# No text of the job is drawn lower than this, in pixels.
SMALLEST_TEXT_PX = 9


def png_size(path) -> tuple:
    """(width, height) from the picture's header."""
    with open(path, "rb") as f:
        head = f.read(len(SIGNATURE) + 16)
    if not head.startswith(SIGNATURE) or head[12:16] != b"IHDR":
        raise PngError("not a PNG")
    return struct.unpack(">II", head[16:24])


def shown_area(window, size) -> tuple:
    """The world box (minx, miny, maxx, maxy) a picture of size pixels shows of window, kept in
    proportion and centred as the host's renderer does, with its pixels per world unit."""
    (x0, y0, x1, y1), (width, height) = window, size
    scale = min(width / max(x1 - x0, 1e-9), height / max(y1 - y0, 1e-9))
    cx, cy, half_w, half_h = (x0 + x1) / 2, (y0 + y1) / 2, width / scale / 2, height / scale / 2
    return (cx - half_w, cy - half_h, cx + half_w, cy + half_h), scale


def framing_problems(name, size, window, extents, texts) -> list:
    """Problems of a picture of the drawing that shows window (world XY) at size pixels, for the
    job's entities of world extents (None: the job drew nothing) and texts (height, x, y): the
    work, as far as the picture shows it, spans under WORK_SPAN of the picture both across and
    down, or a text of the job in the picture is drawn under SMALLEST_TEXT_PX high."""
    if extents is None:
        return [f"{name}: the job made or changed nothing in the drawing: picture what it "
                "worked with (its palette or dialog)"]
    (ax0, ay0, ax1, ay1), scale = shown_area(window, size)
    width, height = size
    across = max(0.0, min(extents[2], ax1) - max(extents[0], ax0)) * scale
    down = max(0.0, min(extents[3], ay1) - max(extents[1], ay0)) * scale
    problems = []
    if across < WORK_SPAN * width and down < WORK_SPAN * height:
        problems.append(
            f"{name}: the job's entities span {across / width:.0%} of the picture's width and "
            f"{down / height:.0%} of its height (at least a third of one): frame it on the work")
    return problems + text_size_problems(name, size, window, texts)


def text_size_problems(name, size, window, texts) -> list:
    """Problems of a picture of the drawing that shows window (world XY) at size pixels: a text
    of the job's (height, x, y) that lies in what it shows is drawn under SMALLEST_TEXT_PX high."""
    (ax0, ay0, ax1, ay1), scale = shown_area(window, size)
    shown = [h for h, x, y in texts if ax0 <= x <= ax1 and ay0 <= y <= ay1]
    if shown and min(shown) * scale < SMALLEST_TEXT_PX - 1e-6:
        return [f"{name}: its smallest text of the job is {min(shown) * scale:.1f} pixels high "
                f"(at least {SMALLEST_TEXT_PX}): zoom in or split it into pages"]
    return []


def picture_problems(folder, names, background=(255, 255, 255)) -> list:
    """A problem line for each named picture in folder that is not saved or shows no ink."""
    problems = []
    for name in names:
        path = Path(folder) / name
        if not path.is_file():
            problems.append(f"{name}: not saved")
        elif ink_box(path, background) is None:
            problems.append(f"{name}: blank")
    return problems


def main(argv) -> int:
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    background = None
    if len(argv) == 3:
        try:
            background = tuple(int(v) for v in argv[2].split(","))
        except ValueError:
            background = ()
        if len(background) != 3 or not all(0 <= v <= 255 for v in background):
            print(f"png_ink: a background like 255,255,255, got {argv[2]!r}")
            return 2
    try:
        box = ink_box(argv[1], background)
    except (OSError, PngError) as e:
        print(f"png_ink: {argv[1]}: {e}")
        return 2
    print("no ink" if box is None else " ".join(str(v) for v in box))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
