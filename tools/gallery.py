#!/usr/bin/python3
"""Writes the gallery, one picture of each trade, and the pictures of docs/examples.md.

Usage: gallery.py HOSTCAD DATA_ROOT BUILD_DIR OUT_ROOT DOCS_DIR [JOBS]
Every example docs/examples.md lists runs as `./kx run` runs it (run_example.py: its outputs
audited and checked) into OUT_ROOT/NAME, JOBS at a time (default 1); its main picture NAME.png is
copied to DOCS_DIR/examples/NAME.png, where the page shows it. Each trade's chosen picture is
copied to DOCS_DIR/gallery/NAME.png, and DOCS_DIR/gallery.md shows them, each under the first
sentence of its script's opening comment. Exit 1 when a job fails or its picture is missing, 0
otherwise.
"""
import re
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "testing"))
import examples_page  # noqa: E402
import run_example  # noqa: E402

TOP = Path(__file__).resolve().parent.parent
# (trade, as docs/examples.md heads it; its example; the picture that shows the job best; title)
JOBS = (
    ("Ducts", "duct-route", "duct-route.png", "A duct route with an elbow and a tee"),
    ("Flexible ducts", "flex-route", "route.png", "A flexible-duct route with a corner and a branch"),
    ("Pipes", "pipe_route", "pipe_route.png", "A water pipe with an elbow, a reducer and a tee"),
    ("Equipment", "equipment_place", "equipment_place.png", "A pump cut into a pipe run"),
    ("Annotation", "annotate_route", "annotate_route.png", "Sizes and heights of three pipes"),
    ("Wiring", "wiring_room", "wiring_room.png", "A room wired from the panel to two lights"),
    ("Racks and conduits", "rack-route", "rack-route.png", "A cable rack with a bend and a tee"),
    ("Route editing", "route_rework", "move.png", "A water run's middle piece moved"),
    ("Sections and hidden lines", "sections", "sections_section.png", "A linked cross-section"),
    ("Sheets and set-up", "fittings", "fittings-1.png", "The fitting shapes, first page"),
)
# Jobs whose check reads another job's outputs beside its own: that job runs first.
RUN_FIRST = ("duct-route",)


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


def run_jobs(names: list, hostcad: str, data_root: str, build_dir: str, out_root: Path,
             jobs: int) -> dict:
    """{name: True when the job passed}, the jobs of RUN_FIRST before the others."""
    def run(name: str) -> bool:
        return run_example.main(hostcad, data_root, str(TOP / "examples" / f"{name}.scr"),
                                str(out_root / name), str(TOP / "examples" / "suite.lst"),
                                build_dir) == 0
    passed = {name: run(name) for name in names if name in RUN_FIRST}
    rest = [name for name in names if name not in passed]
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        passed.update(zip(rest, pool.map(run, rest)))
    return passed


def main(hostcad: str, data_root: str, build_dir: str, out_root: str, docs_dir: str,
         jobs: str = "1") -> int:
    hostcad, build_dir = str(Path(hostcad).resolve()), str(Path(build_dir).resolve())
    docs, out = Path(docs_dir), Path(out_root).resolve()
    names = [name for _, group in examples_page.page_groups(TOP) for name in group]
    passed = run_jobs(names, hostcad, data_root, build_dir, out, int(jobs))
    failed = sorted(name for name, ok in passed.items() if not ok)
    thumbnails = docs / "examples"
    thumbnails.mkdir(parents=True, exist_ok=True)
    for name in names:
        source = out / name / f"{name}.png"
        if passed[name] and source.is_file():
            shutil.copyfile(source, thumbnails / f"{name}.png")
        elif name not in failed:
            failed.append(name)
    pictures = docs / "gallery"
    pictures.mkdir(parents=True, exist_ok=True)
    entries = []
    for trade, name, picture, title in JOBS:
        source = out / name / picture
        if not passed.get(name) or not source.is_file():
            if name not in failed:
                failed.append(name)
            continue
        shutil.copyfile(source, pictures / f"{name}.png")
        script = TOP / "examples" / f"{name}.scr"
        entries.append(f"## {trade}: {title}\n\n{opening_sentence(script)} "
                       f"(`examples/{name}.scr`)\n\n![{title}](gallery/{name}.png)\n")
    page = ["# Gallery", "",
            "One picture of each trade, written by `./kx gallery` from the example jobs; every",
            "example with its picture is in [the examples](examples.md).", ""]
    (docs / "gallery.md").write_text("\n".join(page) + "\n" + "\n".join(entries), encoding="utf-8")
    # Pictures of examples or trades no longer listed go.
    for folder, kept in ((thumbnails, set(names)), (pictures, {job[1] for job in JOBS})):
        for png in folder.glob("*.png"):
            if png.stem not in kept:
                png.unlink()
    for name in failed:
        print(f"gallery: {name}: the job failed or left no picture")
    print(f"gallery: {len(entries)} of {len(JOBS)} pictures in {docs / 'gallery.md'}, "
          f"{len(names) - len(failed)} of {len(names)} in {thumbnails}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
