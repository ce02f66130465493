#!/usr/bin/python3
"""Runs one example job as `./kx run` does and audits what it saves.

Usage: run_example.py HOSTCAD DATA_ROOT SCRIPT OUT_DIR [LOADER_LIST BUILD_DIR] [--undo-check]
The job runs on a copy of DATA_ROOT of its own (so jobs may run side by side and the sample data
stays as it is), with the hand-over file naming the main settings file in its Temp folder and,
given a loader list, the plug-ins it lists, looked for in the module folders of BUILD_DIR.
The job must exit 0 and leave NAME.dxf, which an independent reader loads and audits clean, and
NAME.png, a picture that is not empty, and no plug-in may say it could not read a file of the
sample data; every other drawing or picture the job saves in OUT_DIR
(palettes, dialogs) is checked the same way, and none may be near-blank. The pictures of the
drawing (NAME.png and each "@picture drawing|view|window" of the script) must show their subject
big: its ink, the sheet's border left out, spans at least a twentieth of the picture. The main
picture NAME.png, when it pictures the drawing, is framed on the job's own entities (those it made
or changed, the drawing frame left out but where FRAME_IS_THE_WORK names the job; none where
UNCHANGED_IS_THE_WORK names it): they span a
third of its width or of its height, and none of their labels in it (a library symbol's own texts
left out: job_extents) is under 9 pixels high; when
it pictures a palette or dialog, that is the job's subject. Every other picture of the drawing
the job writes shows those labels, where they lie in what it shows, 9 pixels high or more.
The main picture of the drawing shows its subject whole and big: its ink, the sheet's border and
the drawing frame's lines left out, spans a third of its width or of its height and comes no nearer
than 2 pixels to its border (ink there is the subject cut by the picture's window); a picture
turned out of the plan is measured so only, its window being in the turned view's coordinates.
A main picture of pictures side by side or stacked ("@picture beside", "stacked": a dialog beside
the drawing after its OK) is measured so by its part that pictures the drawing, the last such one.
A job whose check defines prepare_data runs on the copy
that check prepared, and the files it names in KEPT_FILES come into OUT_DIR; the pictures it names
in PLOT_PICTURES, plotted sheets, are left to that check. Then, when tools/testing/examples/NAME.py exists,
that check of the example's own runs with OUT_DIR as its argument, in this process as
/usr/bin/python3 would run it; a non-zero exit is a problem. With --undo-check the job runs with undo_examples' steps added (but
for the examples it leaves out): UNDO 32767 after the job must give back the drawing it started
from and MREDO All the job's drawing, which is then the NAME.dxf checked. Exit 0 when all holds,
1 otherwise.
"""
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import audit_dxf  # noqa: E402
import edition_file  # noqa: E402
import job_extents  # noqa: E402
import png_ink  # noqa: E402
import undo_examples  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
EXAMPLE_CHECKS = Path(__file__).resolve().parent / "examples"
SETTINGS_FILE = "QZMEAEEEE2017.ini"
# The jobs whose work is the drawing frame itself: their main picture is framed on it.
FRAME_IS_THE_WORK = {
    "setup": "sets up the drawing's frame and remakes it on another paper",
}
# The jobs whose work is to leave the drawing as it was opened: their main picture has no entities
# of the job to be framed on.
UNCHANGED_IS_THE_WORK = {
    "ceq_export": "writes the exchange pair beside the job and leaves the drawing as it was",
    "undo-frame-scale": "undoes everything it changed",
    "pickup": "writes the pick-up list beside the drawing and leaves the drawing as it was",
    "solids-iso": "turns the view to the drawing's solids and changes nothing",
    "stage_handrail": "turns the view to the stage's deck and handrail and changes nothing",
    "pickup_wiring": "writes the wiring pick-up list beside the drawing and leaves the drawing as it was",
    "ifc_export": "writes the IFC file beside the job and leaves the drawing as it was",
    "jw_export": "writes the JW file beside the drawing and leaves the drawing as it was",
}


# The system's memory-backed folder, where the jobs' scratch copies are made and removed fast.
MEMORY_FOLDER = "/dev/shm"
# The folders of a build tree below which no plug-in module lies.
NO_MODULES_BELOW = {"test-output", "CMakeFiles"}


def module_path(build_dir: str) -> str:
    """The folders of the build tree that hold plug-in modules, as KX_MODULE_PATH lists them. The
    tests' output folders are left out: other tests make and remove folders there meanwhile, and
    a folder gone while it is listed is passed over, and so are the build system's own folders
    (CMakeFiles: objects and dependency files, most of the tree, never a module), which every
    job would otherwise walk. The folders are absolute: the job runs from the folder of its copy
    of the data, where a relative one would name nothing."""
    folders = set()
    for folder, subfolders, files in os.walk(os.path.abspath(build_dir)):
        subfolders[:] = [name for name in subfolders if name not in NO_MODULES_BELOW]
        if any(name.endswith(".arx") and os.path.isfile(os.path.join(folder, name))
               for name in files):
            folders.add(folder)
    return ":".join(sorted(folders))


def scratch_parent(memory_folder: str = MEMORY_FOLDER) -> str | None:
    """Where a job's scratch folder (its copy of the sample data) is made: in memory_folder when it
    is a folder we may write and TMPDIR names no other, else where tempfile makes it. Removing
    the copy's 300 folders from a journalled disk took 0.3-0.5 s of each job, from memory a
    twentieth of that."""
    if os.environ.get("TMPDIR"):
        return None
    if os.path.isdir(memory_folder) and os.access(memory_folder, os.W_OK | os.X_OK):
        return memory_folder
    return None


def write_handover(root: Path) -> None:
    """The launcher's hand-over file naming the main settings file (tools/testing/edition_file.py)."""
    edition_file.write(root, SETTINGS_FILE)


def run_job(hostcad: str, root: Path, script: str, out: Path, drawing: Path, picture: Path,
            loader_list: str | None, build_dir: str | None, stdout=None,
            data_problems: Path | None = None, picture_views: Path | None = None) -> int:
    write_handover(root)
    # The job runs from the folder that holds the root, so every path it is given is absolute.
    hostcad, script = os.path.abspath(hostcad), os.path.abspath(script)
    loader_list = os.path.abspath(loader_list) if loader_list else None
    args = [hostcad, "--root", str(root)]
    env = dict(os.environ, KX_OUT_DIR=str(out))
    if loader_list:
        args += ["--loader-list", loader_list]
        env["KX_MODULE_PATH"] = module_path(build_dir) if build_dir else ""
    args += ["--script", script, "--save-as", str(drawing), "--render", str(picture)]
    if data_problems:
        args += ["--data-problems", str(data_problems)]
    if picture_views:
        args += ["--picture-views", str(picture_views)]
    # The sample settings name their folders relative to the folder that holds the root "data",
    # as `./kx run` starts hostcad from the top of the tree.
    return subprocess.run(args, env=env, cwd=root.parent, stdout=stdout).returncode


def drawing_pictures(script: str, name: str) -> set:
    """The file names of the job's pictures of the drawing: --render's and the script's
    "@picture drawing", "@picture view" and "@picture window" lines, and as patterns
    (STEM-*.png) the pages of "@picture pages"."""
    names = {f"{name}.png"}
    for line in Path(script).read_text(encoding="utf-8").splitlines():
        words = line.split(";", 1)[0].split()
        if len(words) < 3 or words[0].lower() != "@picture":
            continue
        kind = words[1].lower()
        if kind in ("drawing", "view"):
            names.add(Path(words[2].strip('"')).name)
        elif kind == "window" and len(words) >= 5:
            names.add(Path(words[4].strip('"')).name)
        elif kind == "pages" and len(words) >= 4:
            page = Path(words[3].strip('"'))
            names.add(f"{page.stem}-*{page.suffix}")
    return names


def is_drawing_picture(name: str, drawing_names: set) -> bool:
    return any(fnmatch.fnmatchcase(name, pattern) for pattern in drawing_names)


def picture_problems(out: Path, drawing_names: set, views: dict | None = None,
                     plots: set = frozenset()) -> list:
    """Each picture in out: a PNG, not near-blank, and a drawing's framed on its subject; one
    the job's picture views list as a window's or palette's (views: picture_views) is no
    drawing's, whatever its name. The names in plots are plotted sheets (a sheet's few thin
    lines, or none, at the plot's resolution): only their being PNGs is checked here, their ink
    by the example's own check."""
    problems = []
    for png in sorted(out.rglob("*.png")):
        with open(png, "rb") as f:
            if f.read(8) != PNG_SIGNATURE or png.stat().st_size < 100:
                problems.append(f"{png}: not a picture")
                continue
        if png.name in plots:
            continue
        try:
            of_window = views is not None and views.get(png.resolve(), ()) is None
            if is_drawing_picture(png.name, drawing_names) and not of_window:
                problems += [f"{png.parent}/{p}" for p in png_ink.drawing_picture_problems(png)]
            else:
                if png_ink.ink_share(png) < png_ink.NEAR_BLANK_SHARE:
                    problems.append(f"{png}: near-blank")
        except png_ink.PngError as e:
            problems.append(f"{png}: {e}")
    return problems


def picture_views(listing: Path) -> dict:
    """hostcad's --picture-views list read: each picture's resolved path to the world window
    (minx, miny, maxx, maxy) it shows of the drawing, or None for a window's or palette's picture;
    a later note of a file wins."""
    views = {}
    if not listing.is_file():
        return views
    for line in listing.read_text(encoding="utf-8").splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "drawing":
            words = rest.split(" ", 4)
            views[Path(words[4]).resolve()] = tuple(float(w) for w in words[:4])
        elif kind == "window":
            views[Path(rest).resolve()] = None
    return views


def picture_directions(listing: Path) -> dict:
    """hostcad's --picture-views list read: each picture of a view turned out of the plan, by its
    resolved path, to the view's direction (dx, dy, dz); its window is in the turned view's
    coordinates (png_ink.turned_segments)."""
    directions = {}
    if listing.is_file():
        for line in listing.read_text(encoding="utf-8").splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "turned":
                words = rest.split(" ", 3)
                directions[Path(words[3]).resolve()] = tuple(float(w) for w in words[:3])
    return directions


def picture_parts(listing: Path) -> dict:
    """hostcad's --picture-views list read: each picture of pictures side by side or stacked, by
    its resolved path, to the resolved paths of the pictures it holds, in order."""
    parts = {}
    if listing.is_file():
        for line in listing.read_text(encoding="utf-8").splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "part":
                joined, _, source = rest.partition("\t")
                parts.setdefault(Path(joined).resolve(), []).append(Path(source).resolve())
    return parts


def ruled_picture(picture: Path, views: dict, parts: dict) -> Path:
    """The picture the main picture's rules measure: the main picture itself or, when it holds
    pictures side by side, the last of them that pictures the drawing (views), the drawing after
    the dialog beside it; the main picture when none does."""
    for part in reversed(parts.get(picture.resolve(), [])):
        if views.get(part) is not None:
            return part
    return picture


def source_drawings(script: str, data_root: str) -> list:
    """The drawings the script opens or starts from (@open, named from the folder that holds the
    host root; @new, named in the host root), in the sample data; those that exist."""
    root = Path(data_root)
    found = []
    for line in Path(script).read_text(encoding="utf-8").splitlines():
        words = line.split(";", 1)[0].strip().split(None, 1)
        if len(words) != 2 or words[0].lower() not in ("@open", "@new"):
            continue
        named = Path(words[1].strip().strip('"'))
        if words[0].lower() == "@new":
            path = root / named
        elif named.parts and named.parts[0] == root.name:
            path = root.joinpath(*named.parts[1:])
        else:
            path = root.parent / named
        if path.is_file():
            found.append(path)
    return found


def job_drawing(name: str, drawing: Path, sources: list, doc=None):
    """The job's own entities and texts in its saved drawing (job_extents), doc the drawing when
    it is read already."""
    return job_extents.JobDrawing(drawing, sources, frame_is_work=name in FRAME_IS_THE_WORK,
                                  doc=doc)


def main_picture_problems(name: str, picture: Path, drawing: Path, views: dict,
                          sources: list, job=None, directions: dict | None = None) -> list:
    """The main picture, when it pictures the drawing, framed on the job's own entities with
    their texts readable (png_ink.framing_problems); one of a palette or dialog shows the job's
    subject as it is. A picture turned out of the plan (directions) shows its window in the
    turned view's coordinates, where the entities' plan extents say nothing: its subject's ink
    is measured instead (main_picture_subject_problems)."""
    if not picture.is_file() or not drawing.is_file() or name in UNCHANGED_IS_THE_WORK:
        return []
    if picture.resolve() in (directions or {}):
        return []
    window = views.get(picture.resolve(), "unlisted")
    if window is None:
        return []
    if window == "unlisted":
        return [f"{picture}: hostcad did not list the picture's view"]
    job = job or job_drawing(name, drawing, sources)
    size = png_ink.png_size(picture)
    return [f"{picture.parent}/{p}" for p in
            png_ink.framing_problems(picture.name, size, window, job.extents, job.texts)]


def main_picture_subject_problems(name: str, picture: Path, drawing: Path, views: dict,
                                  directions: dict | None = None, job=None) -> list:
    """The main picture, when it pictures the drawing, shows its subject a third of it big and
    whole: no ink within png_ink.EDGE_MARGIN pixels of its border but the drawing frame's lines,
    which a picture framed on the work may cut (png_ink.main_picture_subject_problems)."""
    window = views.get(picture.resolve()) if picture.is_file() else None
    if window is None:
        return []
    if job is not None:
        segments = job_extents.frame_segments_of(job.doc)
    else:
        segments = job_extents.frame_segments(drawing) if drawing.is_file() else []
    direction = (directions or {}).get(picture.resolve())
    if direction is not None:
        segments = png_ink.turned_segments(segments, direction)
    frame_lines = png_ink.pixel_segments(segments, window, png_ink.png_size(picture))
    return [f"{picture.parent}/{p}"
            for p in png_ink.main_picture_subject_problems(
                picture, frame_lines=frame_lines, frame_is_subject=name in FRAME_IS_THE_WORK)]


def other_picture_problems(name: str, picture: Path, drawing: Path, views: dict,
                           sources: list, job=None) -> list:
    """Every other picture of the drawing the job's picture views list (the main one aside, and
    a window's or palette's), with the job's texts in what it shows readable there too
    (png_ink.text_size_problems); the texts are those of the saved drawing that job_extents
    counts, as the main picture's are."""
    others = sorted(path for path, window in views.items()
                    if window is not None and path != picture.resolve() and path.is_file())
    if not others or not drawing.is_file():
        return []
    texts = (job or job_drawing(name, drawing, sources)).texts
    problems = []
    for path in others:
        problems += [f"{path.parent}/{p}" for p in
                     png_ink.text_size_problems(path.name, png_ink.png_size(path), views[path],
                                                texts)]
    return problems


def data_file_problems(name: str, listing: Path) -> list:
    """What the plug-ins said about sample data they could not read, from hostcad's
    --data-problems list: the sample data is the suite's own, so every line is a fault."""
    if not listing.is_file():
        return []
    lines = listing.read_text(encoding="utf-8").splitlines()
    return [f"{name}: data problem: {line}" for line in lines if line.strip()]


def run_example_check(name: str, out: Path, checks: Path = EXAMPLE_CHECKS, job=None,
                      in_process: bool = False) -> list:
    """Runs the example's own check, checks/NAME.py, on its output folder when there is one; its
    output goes to ours. A check that runs the job again finds how it was run in KX_JOB_HOSTCAD,
    KX_JOB_DATA, KX_JOB_LOADER_LIST and KX_JOB_BUILD_DIR (job: those four). In process: run as
    run_check_here runs it, for a command line that runs one example (it changes the process's
    arguments and environment while the check runs). The problems: none, or the one line saying
    how it ended."""
    check = checks / f"{name}.py"
    if not check.is_file():
        return []
    env = dict(os.environ)
    for key, value in zip(("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST",
                           "KX_JOB_BUILD_DIR"), job or ()):
        if value:
            env[key] = os.path.abspath(value)
    if in_process:
        returncode = run_check_here(check, out, env)
    else:
        returncode = subprocess.run(["/usr/bin/python3", str(check), str(out)], env=env).returncode
    return [] if returncode == 0 else [f"{name}: {check.name} exited {returncode}"]


def run_check_here(check: Path, out: Path, env: dict) -> int:
    """Runs the check's command line in this process: its file as the main module, with its
    arguments, its folder first on the module path and env as the environment, as
    /usr/bin/python3 would, without starting Python again and loading the DXF reader it imports
    a second time. Its exit status as the interpreter's would be (1 and the traceback for an
    uncaught exception)."""
    import runpy
    import traceback

    saved_argv, saved_path, saved_env = sys.argv, list(sys.path), dict(os.environ)
    sys.argv = [str(check), str(out)]
    sys.path.insert(0, str(check.parent))
    os.environ.clear()
    os.environ.update(env)
    try:
        runpy.run_path(str(check), run_name="__main__")
        status = 0
    except SystemExit as e:
        if e.code is None or isinstance(e.code, int):
            status = int(e.code or 0)
        else:
            print(e.code, file=sys.stderr)
            status = 1
    except BaseException:  # noqa: BLE001 - the interpreter's answer to an uncaught exception
        traceback.print_exc()
        status = 1
    finally:
        sys.stdout.flush()
        sys.stderr.flush()
        sys.argv, sys.path[:] = saved_argv, saved_path
        os.environ.clear()
        os.environ.update(saved_env)
    return status


def job_data_hooks(name: str, checks: Path = EXAMPLE_CHECKS):
    """The example's own check as a module when it prepares the job's data (it defines
    prepare_data(root), which changes the job's copy of the data before the run, never the sample
    data itself, and may name in KEPT_FILES the files of the copy, relative to it, that are copied
    into OUT_DIR after the run for it to read); None otherwise."""
    check = checks / f"{name}.py"
    if not check.is_file() or "def prepare_data(" not in check.read_text(encoding="utf-8"):
        return None
    import example_checks  # noqa: E402 (imported only by jobs that need it)
    return example_checks.load_example_check(name)


def keep_job_files(hooks, root: Path, out: Path) -> list:
    """Copies the KEPT_FILES of the job's data copy into OUT_DIR; one problem per missing file.
    A name with wildcards (fnmatch's) keeps every file it matches, and is missing when none does:
    files whose names the run makes up, such as one per line of an export. The files named in
    MAYBE_KEPT_FILES are copied when the run wrote them (a log written only when there is
    something to log)."""
    problems = []
    for relative, required in ([(name, True) for name in getattr(hooks, "KEPT_FILES", ())] +
                               [(name, False) for name in getattr(hooks, "MAYBE_KEPT_FILES", ())]):
        matched = (sorted(path for path in root.glob(relative) if path.is_file())
                   if any(mark in relative for mark in "*?[") else [root / relative])
        kept = [source for source in matched if source.is_file()]
        for source in kept:
            shutil.copy2(source, out / source.name)
        if not kept and required:
            problems.append(f"{Path(relative).name}: the job left no {relative} in its data")
    return problems


def main(hostcad: str, data_root: str, script: str, out_dir: str,
         loader_list: str | None = None, build_dir: str | None = None,
         undo_check: bool = False, check_in_process: bool = False) -> int:
    name = Path(script).stem
    out = Path(os.path.abspath(out_dir))
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    drawing, picture = out / f"{name}.dxf", out / f"{name}.png"
    with tempfile.TemporaryDirectory(prefix=f"kx-{name}-", dir=scratch_parent()) as scratch:
        root = Path(scratch) / "data"
        # cp copies the sample installation's 1,300 files with their times in half the time
        # Python's copytree takes, once for every example of the test run.
        subprocess.run(["cp", "-a", "--", os.path.abspath(data_root), str(root)], check=True)
        hooks = job_data_hooks(name)
        if hooks is not None:
            hooks.prepare_data(root)
        listing = Path(scratch) / "data-problems.txt"
        views_listing = Path(scratch) / "picture-views.txt"
        undoing = undo_check and undo_examples.left_out_reason(Path(script)) is None
        run_script = script
        if undoing:
            run_script = str(Path(scratch) / Path(script).name)
            Path(run_script).write_text(
                undo_examples.with_undo_steps(Path(script), Path(scratch)), encoding="utf-8")
        returncode = run_job(hostcad, root, run_script, out, drawing, picture, loader_list,
                             build_dir, data_problems=listing, picture_views=views_listing)
        views = picture_views(views_listing)
        directions = picture_directions(views_listing)
        parts = picture_parts(views_listing)
        problems = [] if returncode == 0 else [f"{name}: hostcad exited {returncode}"]
        problems += data_file_problems(name, listing)
        if undoing and returncode == 0:
            problems += [f"{name}: {p}"
                         for p in undo_examples.undo_problems(Path(script), Path(scratch), drawing)]
        if hooks is not None:
            problems += keep_job_files(hooks, root, out)
    for needed in (drawing, picture):
        if not needed.is_file():
            problems.append(f"{needed}: not saved")
    problems += picture_problems(out, drawing_pictures(script, name), views,
                                 plots=set(getattr(hooks, "PLOT_PICTURES", ())))
    sources = source_drawings(script, data_root)
    pictures_drawing = drawing.is_file() and any(w is not None for w in views.values())
    # Audited first: the saved drawing the audit read, when it found and mended nothing, is the
    # one the picture checks measure, rather than read again.
    saved = None
    for dxf in sorted(out.rglob("*.dxf")):
        found, doc = audit_dxf.audit_keeping(dxf)
        problems += [f"{dxf}: {p}" for p in found]
        if not found:
            audit_dxf.mark_clean(dxf)
        if dxf == drawing:
            saved = doc
    job = job_drawing(name, drawing, sources, saved) if pictures_drawing else None
    ruled = ruled_picture(picture, views, parts)
    problems += main_picture_problems(name, ruled, drawing, views, sources, job, directions)
    problems += main_picture_subject_problems(name, ruled, drawing, views, directions, job)
    problems += other_picture_problems(name, ruled, drawing, views, sources, job)
    problems += run_example_check(name, out, job=(hostcad, data_root, loader_list, build_dir),
                                  in_process=check_in_process)
    for p in problems:
        print(p)
    print(f"run_example: {name}: {'ok' if not problems else 'FAILED'}")
    return 1 if problems else 0


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--undo-check"]
    if len(arguments) not in (4, 6):
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*arguments, undo_check="--undo-check" in sys.argv[1:], check_in_process=True))
