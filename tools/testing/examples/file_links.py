#!/usr/bin/python3
"""Checks what examples/file_links.scr leaves in its output folder, with ezdxf (an independent
reader), and runs the job once more to read its transcript.

Usage: file_links.py OUT_DIR
The job links doc/note.txt and doc/photo.png (copied beside data/Drawings/links.dxf by
prepare_data) to the pump, shows its links and opens A-101 from the text "図面 dwg.no.A-101".
The saved plan must audit clean; the pump's KX_LFILE holds the two paths relative to the plan, in
order, and no link mark is left; file_links_a101.dxf is the drawing A-101 as opened (its text
"A-101"); the transcript (of a second run, when run through run_example.py) shows A-101 opened
(its zoom to the extents after the plan's) and no file handed to another program; the dialogs' pictures are there and not blank. One line per
problem; exit 0 when there is none, 1 otherwise.
"""
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"file_links: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "file_links"
ROOT = HERE.parents[2]
DATA = ROOT / "AddIn" / "KxLinkFile" / "tests" / "data"
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
LINKS = [".\\doc\\note.txt", ".\\doc\\photo.png"]
PICTURES = ("file_links_launcher.png", "file_links_definition.png", "file_links_reference.png",
            "file_links_open.png")


def prepare_data(root: Path) -> None:
    """The two files the job links, in doc beside the plan."""
    (root / "Drawings" / "doc").mkdir(parents=True, exist_ok=True)
    for name in ("note.txt", "photo.png"):
        shutil.copyfile(DATA / name, root / "Drawings" / "doc" / name)


def strings(entity, app):
    return [v for c, v in entity.get_xdata(app) if c == 1000] if entity.has_xdata(app) else []


def drawing_problems(out: Path) -> list:
    path = out / f"{NAME}.dxf"
    if not path.is_file():
        return [f"{path.name}: not written"]
    doc = ezdxf.readfile(path)
    problems = [f"{path.name}: audit: {e.message}" for e in doc.audit().errors]
    pumps = [e for e in doc.modelspace().query("INSERT") if e.dxf.name == "PUMP"]
    if len(pumps) != 1:
        problems.append(f"{len(pumps)} pumps, expected 1")
    elif strings(pumps[0], "KX_LFILE") != LINKS:
        problems.append(f"the pump's links {strings(pumps[0], 'KX_LFILE')}, expected {LINKS}")
    marks = [e for e in doc.modelspace() if e.has_xdata("LINK_MARK_ATTR")]
    if marks:
        problems.append(f"{len(marks)} link marks left in the drawing")
    opened = out / "file_links_a101.dxf"
    if not opened.is_file():
        problems.append(f"{opened.name}: not written (A-101 was not the current drawing)")
    else:
        texts = [t.dxf.text for t in ezdxf.readfile(opened).modelspace().query("TEXT")]
        if texts != ["A-101"]:
            problems.append(f"{opened.name}: texts {texts}, expected the sheet A-101")
    return problems


def transcript_problems() -> list:
    job = [os.environ.get(key) for key in ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST",
                                           "KX_JOB_BUILD_DIR")]
    if not job[0] or not job[1]:
        return []  # run alone: the transcript is not at hand
    import run_example  # noqa: E402 (only when run through it)
    hostcad, data, loader_list, build_dir = job
    with tempfile.TemporaryDirectory(prefix="kx-file-links-") as scratch:
        folder = Path(scratch)
        root, out = folder / "data", folder / "out"
        out.mkdir()
        shutil.copytree(data, root)
        prepare_data(root)
        with open(folder / "transcript.txt", "wb") as transcript:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir,
                                       stdout=transcript)
        said = (folder / "transcript.txt").read_text(encoding="utf-8", errors="replace")
    problems = [] if code == 0 else [f"the second run: hostcad exited {code}"]
    # The plan's own open and A-101's each end in the zoom to the drawing's extents.
    if said.count("Enter a scale factor or [Extents/Window] <Extents>: _E") < 2:
        problems.append("the transcript does not show A-101 opened with its zoom")
    problems += [f"the transcript says {line.strip()!r}"
                 for line in said.splitlines() if "shell open:" in line]
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for name in PICTURES:
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        colours = Image.open(path).convert("RGB").getcolors(1 << 16)
        if colours is not None and len(colours) < 3:
            problems.append(f"{name}: blank")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = drawing_problems(out) + picture_problems(out) + transcript_problems()
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
