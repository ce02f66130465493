#!/usr/bin/python3
"""Writes the gallery: one picture of each main job, run from the examples.

Usage: gallery.py HOSTCAD DATA_ROOT BUILD_DIR OUT_ROOT DOCS_DIR
Each job of JOBS runs as `./kx run` runs it (run_example.py: its outputs audited and checked)
into OUT_ROOT/NAME; its chosen picture is copied to DOCS_DIR/gallery/NAME.png, and
DOCS_DIR/gallery.md shows them, each under the first sentence of its script's opening comment.
Exit 1 when a job fails or its picture is missing, 0 otherwise.
"""
import re
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "testing"))
import run_example  # noqa: E402

TOP = Path(__file__).resolve().parent.parent
# (example, its picture that shows the job best, the gallery's title)
JOBS = (
    ("duct-route", "duct-route.png", "A duct route with an elbow and a tee"),
    ("fittings", "fittings-1.png", "The fitting shapes, first page"),
    ("hide", "hide_auto.png", "Hidden lines at a crossing"),
    ("sections", "sections_section.png", "A linked cross-section"),
    ("setup", "setup.png", "The drawing set-up"),
)


def opening_sentence(script: Path) -> str:
    """The first sentence of the script's opening comment lines."""
    lines = []
    for line in script.read_text(encoding="utf-8").splitlines():
        if not line.startswith(";"):
            break
        lines.append(line.lstrip("; ").rstrip())
    text = " ".join(part for part in lines if part)
    match = re.match(r"(.+?\.)(\s|$)", text)
    return match.group(1) if match else text


def main(hostcad: str, data_root: str, build_dir: str, out_root: str, docs_dir: str) -> int:
    hostcad, build_dir = str(Path(hostcad).resolve()), str(Path(build_dir).resolve())
    docs = Path(docs_dir)
    pictures = docs / "gallery"
    pictures.mkdir(parents=True, exist_ok=True)
    entries, failed = [], []
    for name, picture, title in JOBS:
        script = TOP / "examples" / f"{name}.scr"
        out = Path(out_root).resolve() / name
        status = run_example.main(hostcad, data_root, str(script), str(out),
                                  str(TOP / "examples" / "suite.lst"), build_dir)
        source = out / picture
        if status != 0 or not source.is_file():
            failed.append(name)
            continue
        shutil.copyfile(source, pictures / f"{name}.png")
        entries.append(f"## {title}\n\n{opening_sentence(script)} "
                       f"(`examples/{name}.scr`)\n\n![{title}](gallery/{name}.png)\n")
    page = ["# Gallery", "",
            "One picture of each main job, written by `./kx gallery` from the example jobs.", ""]
    (docs / "gallery.md").write_text("\n".join(page) + "\n" + "\n".join(entries), encoding="utf-8")
    for name in failed:
        print(f"gallery: {name}: the job failed or left no picture")
    print(f"gallery: {len(entries)} of {len(JOBS)} pictures in {docs / 'gallery.md'}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
