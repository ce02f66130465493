#!/usr/bin/python3
"""Runs every example job, then undoes all of it and redoes it again, and checks that undo goes
back exactly to where the job started and redo exactly to where it ended.

Usage: undo_examples.py HOSTCAD DATA_ROOT EXAMPLES_DIR LOADER_LIST BUILD_DIR OUT_DIR [--jobs N]
       [NAME ...]
Each example runs as run_example.py runs it (a copy of DATA_ROOT of its own, the plug-ins of
LOADER_LIST), with these lines after its own: Esc (a job may end inside a prompt), "@save" of the
job's drawing, "UNDO 32767", "@save" of the undone drawing, "MREDO All" (REDO for the jobs of
ENDS_UNDONE); hostcad saves what that leaves. The drawing the job started from is saved by a run of the script's opening lines
alone (its leading @load, @new and @open; none: the default new drawing), one run for each
different opening. The undone drawing must equal the start, and the redone one the job's drawing,
as ezdxf reads them: the entities of each layout, the blocks and their entities, the layers, the
groups with their members, extended data and the scale variables, handles left out. NAME limits
the run to those examples. One line per problem, then the counts; exit 0 when every example
compared holds, 1 otherwise.
"""
import argparse
import math
import os
import re
import shutil
import sys
import tempfile
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_example  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("undo_examples: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

# Examples whose start is not one saved drawing to compare with, and why. Scripts that open,
# make, close or switch drawings after their opening lines are found by SECOND_DRAWING as well.
LEFT_OUT = {
    "dialog_bar": "closes the drawing it starts in and opens the sample plan",
    "diagnosis": "runs on data its check prepares, and its set-up run forgets the undo history",
    "kxf_batch": "converts figure files, opening each as a drawing of its own",
    "pipe-sections": "makes its section in a second drawing and saves that one",
    "rack-section": "makes its section in a second drawing and saves that one",
    "sections": "makes its linked section in a second drawing and saves that one",
}

# Examples that end with an undo of their own: MREDO All would put back that step too, so the
# redo after UNDO 32767 is REDO, which puts back what UNDO 32767 took back.
ENDS_UNDONE = {
    "flex-height": "takes the height change back with UNDO at its end",
    "flex-size": "takes the size change back with UNDO at its end",
}

# Directives that start a drawing: a script's leading ones are its opening; later ones mean the
# job works on a second drawing.
OPENING = re.compile(r"^@(load|new|open)\b", re.IGNORECASE)
SECOND_DRAWING = re.compile(r"^@(new|open|close|activate)\b", re.IGNORECASE)

# Group codes of handles and pointers, left out of every comparison.
POINTER_CODES = {5, 105, 1005} | set(range(320, 370)) | set(range(390, 400)) | {480, 481}
# Header variables undo must put back with the drawing's objects.
HEADER_VARS = ("$LTSCALE", "$DIMSCALE", "$CANNOSCALE")
AFTER_JOB = "@esc\n@save \"{job}\"\nUNDO 32767\n@save \"{undone}\"\n{redo}\n"


def script_lines(script: Path) -> list:
    """The script's lines with comments and blank lines left out."""
    lines = []
    for line in script.read_text(encoding="utf-8").splitlines():
        text = line.split(";", 1)[0].strip() if not line.lstrip().startswith(";") else ""
        if text:
            lines.append(text)
    return lines


def opening_of(script: Path) -> tuple:
    """The script's leading @load, @new and @open lines."""
    opening = []
    for line in script_lines(script):
        if not OPENING.match(line):
            break
        opening.append(line)
    return tuple(opening)


def left_out_reason(script: Path):
    """Why the example is not compared, or None."""
    if script.stem in LEFT_OUT:
        return LEFT_OUT[script.stem]
    opening = opening_of(script)
    for line in script_lines(script)[len(opening):]:
        if SECOND_DRAWING.match(line):
            return f"works on a second drawing ({line.split()[0]} after its opening)"
    return None


def rounded(value):
    if isinstance(value, float):
        value = round(value, 6)
        return 0.0 if value == 0.0 else value
    if isinstance(value, (tuple, list)) or hasattr(value, "__iter__") and not isinstance(value, str):
        return tuple(rounded(v) for v in value)
    return value


def attributes(entity) -> tuple:
    """The entity's DXF attributes but handles and pointers, rounded."""
    found = []
    for key, value in entity.dxfattribs().items():
        definition = entity.DXFATTRIBS.get(key)
        if definition is None or definition.code in POINTER_CODES or key in ("handle", "owner"):
            continue
        found.append((key, rounded(value)))
    return tuple(sorted(found, key=lambda item: item[0]))


def xdata(entity) -> tuple:
    if entity.xdata is None:
        return ()
    apps = []
    for app, tags in entity.xdata.data.items():
        apps.append((app, tuple((t.code, rounded(t.value)) for t in tags
                                if t.code not in POINTER_CODES)))
    return tuple(sorted(apps))


def geometry(entity) -> tuple:
    """What an entity holds beside its attributes: points, text, attributes of a reference."""
    kind = entity.dxftype()
    if kind == "LWPOLYLINE":
        return tuple(rounded(tuple(p)) for p in entity.get_points())
    if kind == "POLYLINE":
        return tuple(rounded(tuple(v.dxf.location)) for v in entity.vertices)
    if kind == "MTEXT":
        return (entity.text,)
    if kind == "INSERT":
        return tuple(sorted(describe(a) for a in entity.attribs))
    if kind == "SPLINE":
        return tuple(rounded(tuple(p)) for p in entity.control_points)
    return ()


def describe(entity) -> tuple:
    return (entity.dxftype(), attributes(entity), geometry(entity), xdata(entity))


def digest(path: Path) -> dict:
    """The drawing as compared: layouts' and blocks' entities, layers, groups, scale variables."""
    doc = ezdxf.readfile(str(path))
    found = {"layers": sorted(describe(layer) for layer in doc.layers)}
    for layout in doc.layouts:
        found[f"layout {layout.name}"] = sorted(describe(e) for e in layout)
    for block in doc.blocks:
        if block.is_any_layout:
            continue
        found[f"block {block.name}"] = (attributes(block.block),
                                        sorted(describe(e) for e in block))
    groups = []
    for name, group in doc.groups:
        groups.append((name, group.dxf.description, group.dxf.selectable,
                       tuple(sorted(describe(e) for e in group))))
    found["groups"] = sorted(groups)
    found["header"] = [(var, rounded(doc.header.get(var))) for var in HEADER_VARS]
    return found


def differences(expected: Path, actual: Path) -> list:
    """Where actual differs from expected, a line each (at most a few per part)."""
    one, two = digest(expected), digest(actual)
    lines = []
    for part in sorted(set(one) | set(two)):
        if part not in two:
            lines.append(f"{part}: gone")
        elif part not in one:
            lines.append(f"{part}: not there before")
        elif one[part] != two[part]:
            if isinstance(one[part], list):
                lost = Counter(map(repr, one[part])) - Counter(map(repr, two[part]))
                new = Counter(map(repr, two[part])) - Counter(map(repr, one[part]))
                for text in list(lost)[:2]:
                    lines.append(f"{part}: missing {text[:300]}")
                for text in list(new)[:2]:
                    lines.append(f"{part}: extra {text[:300]}")
            else:
                lines.append(f"{part}: {repr(one[part])[:300]} became {repr(two[part])[:300]}")
    return lines


def run_script(job: tuple, text: str, out: Path, name: str) -> int:
    """Runs the script text on a copy of the data root; hostcad saves out/NAME.dxf."""
    hostcad, data_root, loader_list, build_dir = job
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=f"kx-undo-{name}-") as scratch:
        root = Path(scratch) / "data"
        shutil.copytree(data_root, root)
        script = Path(scratch) / f"{name}.scr"
        script.write_text(text, encoding="utf-8")
        with open(out / f"{name}.log", "w", encoding="utf-8") as log:
            return run_example.run_job(hostcad, root, str(script), out, out / f"{name}.dxf",
                                       out / f"{name}.png", loader_list, build_dir, stdout=log)


def run_start(args: tuple) -> tuple:
    job, opening, out = args
    code = run_script(job, "".join(line + "\n" for line in opening), out, "start")
    return opening, code


def run_undo(args: tuple) -> tuple:
    """The example's problems: none when undo and redo held."""
    job, script, out, start = args
    name = script.stem
    job_dxf, undone, redone = out / "job.dxf", out / "undone.dxf", out / "redone.dxf"
    text = script.read_text(encoding="utf-8")
    if not text.endswith("\n"):
        text += "\n"
    redo = "REDO" if name in ENDS_UNDONE else "MREDO All"
    text += AFTER_JOB.format(job=job_dxf, undone=undone, redo=redo)
    code = run_script(job, text, out, "redone")
    problems = [] if code == 0 else [f"hostcad exited {code} (see {out}/redone.log)"]
    for needed in (start, job_dxf, undone, redone):
        if not needed.is_file():
            problems.append(f"{needed.name}: not saved")
    if problems:
        return name, problems
    problems += [f"after UNDO 32767: {line}" for line in differences(start, undone)]
    problems += [f"after {redo}: {line}" for line in differences(job_dxf, redone)]
    return name, problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    for arg in ("hostcad", "data_root", "examples", "loader_list", "build_dir", "out"):
        parser.add_argument(arg)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("names", nargs="*")
    args = parser.parse_intermixed_args()
    # hostcad runs from the folder of each data copy: every path it is given is absolute.
    job = tuple(os.path.abspath(p)
                for p in (args.hostcad, args.data_root, args.loader_list, args.build_dir))
    out = Path(args.out)
    shutil.rmtree(out, ignore_errors=True)
    scripts = sorted(Path(args.examples).glob("*.scr"))
    if args.names:
        scripts = [s for s in scripts if s.stem in args.names]
    compared, skipped = [], []
    for script in scripts:
        reason = left_out_reason(script)
        (skipped.append((script.stem, reason)) if reason else compared.append(script))
    openings = sorted({opening_of(s) for s in compared})
    start_dirs = {opening: out / "starts" / str(i) for i, opening in enumerate(openings)}
    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        starts = list(pool.map(run_start, [(job, o, d) for o, d in start_dirs.items()]))
        failed_starts = {opening for opening, code in starts if code != 0}
        work = [(job, s, out / s.stem, start_dirs[opening_of(s)] / "start.dxf")
                for s in compared if opening_of(s) not in failed_starts]
        results = dict(pool.map(run_undo, work))
    for script in compared:
        if opening_of(script) in failed_starts:
            results[script.stem] = ["its opening lines alone did not run: "
                                    + " | ".join(opening_of(script))]
    exact = [name for name, problems in results.items() if not problems]
    for name in sorted(results):
        for problem in results[name]:
            print(f"{name}: {problem}")
    for name, reason in skipped:
        print(f"{name}: left out: {reason}")
    print(f"undo_examples: {len(exact)} of {len(results)} examples back exactly, "
          f"{len(results) - len(exact)} not; {len(skipped)} left out")
    return 0 if len(exact) == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
