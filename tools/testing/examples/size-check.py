#!/usr/bin/python3
"""Checks what tools/testing/jobs/size-check.scr leaves in its output folder, with ezdxf (an independent
reader), and runs the job again on pipe settings of its own.

Usage: size-check.py OUT_DIR
The job draws a 50 water run at 1:100 with its size notes off, (0,0)-(6000,0)-(6000,4000) with an
elbow at the corner, and changes it to 40 with 設定確認 checked. size-check.dxf must audit clean;
its two pieces carry S120 "40" and no size note of their own; each has one text "40" on
"_KX_SIZECHECK" (and no other text is there), centred above its axis at its middle, turned with
it (0 and 90 degrees), as high as the pipe settings' 文字高さ-100 of data/System/KxConfig.ini times
100, with its 文字縦横比 as width factor, and 間隔 times 100 from the axis. Run by run_example.py,
which names the job's hostcad, data, loader list and build folder, the job runs again on a copy of
the data whose KxConfig.ini gives the pipes 文字高さ-100 4.0, 文字縦横比 0.6 and 間隔 2.0: the texts
must follow (400 high, width factor 0.6, 200 from the axis), so that they are read from the file
the plug-in loads, not built in. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import math
import os
import re
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parents[1]))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("size-check: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402
import run_example  # noqa: E402

route = example_checks.load_example_check("duct-route")

NAME = "size-check"
ROOT = HERE.parents[2]
CONFIG = Path("System") / "KxConfig.ini"
SCRIPT = ROOT / "tools" / "testing" / "jobs" / f"{NAME}.scr"
SCALE = 100  # the new drawing's scale
CHECK_LAYER = "_KX_SIZECHECK"
SIZE_NOTE_LAYER = "_KX_経路サイズ"
# The pieces by their axis ends, and the size they must carry.
PIECES = (((0, 0), (5700, 0)), ((6000, 300), (6000, 4000)))
SIZE = "40"
# Settings of the second run: (文字高さ-100, 文字縦横比, 間隔).
OWN_SETTINGS = (4.0, 0.6, 2.0)
NEAR = 1.0


def pipe_settings(config: Path):
    """(文字高さ-100, 文字縦横比, 間隔) of [配管注記] of a KxConfig.ini."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(config.read_bytes().decode("cp932"))
    notes = parser["配管注記"]
    return float(notes["文字高さ-100"]), float(notes["文字縦横比"]), float(notes["間隔"])


def with_own_settings(config: Path, settings) -> None:
    """Rewrites the pipe keys of [配管注記] in place, the rest of the file as it was."""
    height, width, gap = settings
    values = {"文字高さ-100": height, "文字縦横比": width, "間隔": gap}
    lines, section = [], None
    for line in config.read_bytes().decode("cp932").splitlines():
        heading = re.match(r"\[(.*)\]", line.strip())
        if heading:
            section = heading.group(1)
        key = line.split("=", 1)[0].strip()
        if section == "配管注記" and "=" in line and key in values:
            line = f"{key}={values[key]:.1f}"
        lines.append(line)
    config.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def axis_of(doc, ref):
    """The two connection points of a piece in drawing coordinates, farthest apart."""
    points = route.world_points(doc, ref, "_KX_CONNECT")
    pairs = [(math.dist(a, b), a, b) for i, a in enumerate(points) for b in points[i + 1:]]
    return max(pairs)[1:] if pairs else None


def same_axis(found, expected):
    return found is not None and any(
        math.dist(found[0], a) <= NEAR and math.dist(found[1], b) <= NEAR
        for a, b in (expected, expected[::-1]))


def check_drawing(doc, settings, label, problems):
    height, width, gap = settings
    texts = [t for t in doc.modelspace().query("TEXT") if t.dxf.layer == CHECK_LAYER]
    if len(texts) != len(PIECES):
        problems.append(f"{label}: {len(texts)} texts on {CHECK_LAYER}, not {len(PIECES)}")
    refs = [r for r in doc.modelspace().query("INSERT") if route.attributes(r).get("S401")]
    for expected in PIECES:
        piece = next((r for r in refs if same_axis(axis_of(doc, r), expected)), None)
        if piece is None:
            problems.append(f"{label}: no piece from {expected[0]} to {expected[1]}")
            continue
        if route.attributes(piece).get("S120") != SIZE:
            problems.append(f"{label}: the piece at {expected[0]} is not {SIZE}")
        block = doc.blocks.get(piece.dxf.name)
        if any(t.dxf.layer == SIZE_NOTE_LAYER for t in block.query("TEXT")):
            problems.append(f"{label}: the piece at {expected[0]} has a size note of its own")
        (x0, y0), (x1, y1) = expected
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0)) % 360
        across = math.radians(angle + 90)
        at = ((x0 + x1) / 2 + gap * SCALE * math.cos(across),
              (y0 + y1) / 2 + gap * SCALE * math.sin(across))
        text = next((t for t in texts if math.dist(
            (t.dxf.align_point.x, t.dxf.align_point.y), at) <= NEAR), None)
        if text is None:
            found = [(round(t.dxf.align_point.x, 1), round(t.dxf.align_point.y, 1))
                     for t in texts]
            problems.append(f"{label}: no size-check text at {at} beside the piece at "
                            f"{expected[0]} ({gap} x {SCALE} from its axis); texts at {found}")
            continue
        for what, value, wanted in (("text", text.dxf.text, SIZE),
                                    ("height", round(text.dxf.height, 6), height * SCALE),
                                    ("width factor", round(text.dxf.width, 6), width),
                                    ("rotation", round(text.dxf.rotation, 6) % 360, angle)):
            if value != wanted:
                problems.append(f"{label}: the text beside the piece at {expected[0]} has "
                                f"{what} {value}, not {wanted}")


def job_environment():
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    values = [os.environ.get(key) for key in keys]
    return None if not values[0] or not values[1] else values


def check_own_settings(problems):
    job = job_environment()
    if job is None:
        problems.append("the job's hostcad is not known (run this check through run_example.py)")
        return
    hostcad, data, loader_list, build_dir = job
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        with_own_settings(root / CONFIG, OWN_SETTINGS)
        if pipe_settings(root / CONFIG) != OWN_SETTINGS:
            problems.append("own settings: KxConfig.ini was not rewritten")
            return
        drawing = out / f"{NAME}.dxf"
        with open(Path(scratch) / "transcript.txt", "wb") as transcript:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, drawing,
                                       out / f"{NAME}.png", loader_list, build_dir,
                                       stdout=transcript)
        if code != 0:
            problems.append(f"own settings: hostcad exited {code}")
        if not drawing.is_file():
            problems.append("own settings: nothing saved")
            return
        problems += [f"own settings: {p}" for p in audit_dxf.audit(drawing)]
        check_drawing(ezdxf.readfile(str(drawing)), OWN_SETTINGS, "own settings", problems)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    doc, problems = route.audit(Path(argv[1]) / f"{NAME}.dxf")
    sample = pipe_settings(ROOT / "data" / CONFIG)
    if sample == OWN_SETTINGS:
        problems.append("the sample settings are the check's own: the second run proves nothing")
    if doc is not None:
        check_drawing(doc, sample, "sample settings", problems)
    check_own_settings(problems)
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
