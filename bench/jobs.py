#!/usr/bin/python3
"""Times whole jobs as a user waits for them: hostcad started as `./kx run` starts it, the suite
loaded, the job's script run, the drawing saved and pictured, the process gone.

usage: jobs.py HOSTCAD BUILD_DIR DATA_ROOT RESULTS.md SCRIPT...

Each job runs once to warm the file cache, then RUNS times, each on a fresh copy of DATA_ROOT
with its output in a scratch folder; the table gives the median and spread of the wall time and
of the peak resident memory of the hostcad process. A job's target is 1 s and 200 MiB, the bound
of every job a user waits for, unless its script says otherwise in a line "; timed target: 2 s,
400 MiB". A bound more than three times its figure (a time or memory over three times the job's,
a ratio under a third of the one measured) catches no slowdown: its row is "loose" unless the line
setting it ends with its reason in parentheses ("; timed target: 2 s, 400 MiB (the reason)", the
same on a "timed step" or "timed against" line). A script may ask for a drawing
made before it is timed: "; timed drawing: Drawings/large.dxf 200000" writes one of that many
entities with bench/make_large_drawing.py into the copy's folder of that name; "; timed drawing:
Drawings/run.dxf 1000 300 by bench/make_pipe_rework_drawing.py" has that generator (a path from
the repository's root) write it, with the numbers as its arguments after the drawing's path; "; timed drawing: Drawings/plan.dxf by job
bench/jobs/drawings/plan.scr" has hostcad run that script with the suite, as a job runs, on a copy
of DATA_ROOT holding the drawings the lines before it made, and takes the file of that name the
script writes in its output folder (an export), else the drawing it ends with, saved.
"; timed data as: handover" prepares each copy of DATA_ROOT as the example of that name's check
prepares its own (the example's own data copy is prepared so without the line); "; timed data:
bench/duct_systems_data.py" has that module of the repository (its prepare_data(root)) prepare
it too, after the example's check.

A job may be timed against a reference program of the Release tree's bench folder on a drawing
it makes: "; timed against: dxflib_stream Drawings/large.dxf 8, memory 2" runs
bench/dxflib_stream on that drawing RUNS times in the same run and adds a row "JOB: against
PROGRAM" with how many times faster the job is (at least 8 times to pass) and its peak memory
against the drawing's size (at most 2 times, when a memory factor is given). A reference that
is a node script of the repository ("; timed against: bench/webifc_open.js Drawings/plan.ifc 1")
runs once with the drawing and RUNS + 1, under NODE_PATH or ~/.cache/kx-node/node_modules, and
prints the seconds of each of its runs, one a line; the first is its warm-up. A reference that times
only its own step inside its process, as the node scripts do, is set against one timed step of
the job ("; timed against: bench/webifc_open.js Drawings/plan.ifc 1, step import"): the row
compares that step's own time (start-up, the steps before it and the save left out). Or against
a time hostcad prints of its own ('; timed against: bench/webifc_open.js Drawings/plan.ifc 1,
printed "The file was read in" as the read of the file against its open'): the row takes the
seconds that first follow that text in each run's output ("The file was read in 0.031 s") and
says what they time as given after "as". A script with
"; timed open: Drawings/large.dxf" is the whole process of "hostcad --open" of that drawing of the
copy: no suite, script, save or picture, only the start-up, the read and the exit.

A job that repeats a smaller one's work at a larger size says so in a line "; timed growth:
duct-grid 4, at most 4.5": timed in the same run as the job named, it adds a row "JOB: growth
from duct-grid" with how many times the time the larger job takes, start-up left out (its
"start-up and exit" step), for that many times the work, passing at most the times given. Such a
job's own row may go without a target ("; timed target: -"): its growth row holds it.

A script may split itself into timed steps: each line "; timed step: NAME" starts a step that
runs to the next such line or the end; "; timed step: NAME, at most 2 s" gives the step that
target, and in a job with a "timed growth" line a row "JOB: NAME growth from SMALLER" of its
time against that of the step of the same name in the smaller job, judged as the job's own. The
runs of such a job stamp where each step starts: before each step and after the last line the
script gets a mark, an unknown command expected to fail (@fails) whose message hostcad prints
as its command loop reaches it, so at the end of what came before. A row per step (start-up and
exit, each named step, the save, the picture) gives the median over the runs of that step's
time within one run: from the process's start to the first mark and from the last file written
to the exit; from a mark to the next; from the last mark to the saved drawing's time; from there
to the picture's. Each row also gives the median time to the step's end and the peak memory of
the process up to then (read as each mark arrives; the save and the picture show the run's).

The rows of the jobs timed replace theirs in the section "## Whole jobs" of RESULTS.md (added at
the end when missing); the rows of other jobs and the rest of the file stay as they are. Exit 1
when a job fails or misses its target.
"""
import importlib.util
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tools" / "testing"))
import run_example  # noqa: E402

sys.path.insert(0, str(HERE))
import results  # noqa: E402

RUNS = 5
SECTION = "## Whole jobs"
DEFAULT_SECONDS, DEFAULT_MIB = 1.0, 200
TARGET = re.compile(r"^;\s*timed target:\s*(?:-|([0-9.]+)\s*s\s*(?:,\s*([0-9]+)\s*MiB)?)"
                    r"(?:\s*\((.+)\))?", re.I)
# The reason of the target every job has unless its script sets one: the bound a user's job keeps.
DEFAULT_REASON = "the bound of every job a user waits for"
GROWTH = re.compile(r"^;\s*timed growth:\s*(\S+)\s+([0-9.]+)\s*,\s*at most\s+([0-9.]+)\s*$", re.I)
DRAWING = re.compile(r"^;\s*timed drawing:\s*(\S+)\s+([0-9]+(?:\s+[0-9]+)*)"
                     r"(?:\s+by\s+(\S+))?\s*$", re.I)
JOB_DRAWING = re.compile(r"^;\s*timed drawing:\s*(\S+)\s+by job\s+(\S+)\s*$", re.I)
LARGE_DRAWING = "bench/make_large_drawing.py"
DATA_AS = re.compile(r"^;\s*timed data as:\s*(\S+)\s*$", re.I)
DATA_BY = re.compile(r"^;\s*timed data:\s*(\S+\.py)\s*$", re.I)
STEP = re.compile(r"^;\s*timed step:\s*(\S.*?)(?:\s*,\s*at most\s+([0-9.]+)\s*s"
                  r"(?:\s*\((.+)\))?)?\s*$", re.I)
AGAINST = re.compile(r"^;\s*timed against:\s*(\S+)\s+(\S+)\s+([0-9.]+)"
                     r"(?:\s*,\s*memory\s+([0-9.]+))?(?:\s*,\s*step\s+(\S.*?))?"
                     r'(?:\s*,\s*printed\s+"([^"]+)"\s+as\s+(\S.*?))?'
                     r"(?:\s*\((.+)\))?\s*$", re.I)
OPEN = re.compile(r"^;\s*timed open:\s*(\S+)\s*$", re.I)
# The mark a step's runs type before it: a command no module defines, whose failure the script
# expects; hostcad prints its name in upper case as the command loop reaches it.
MARK_COMMAND = "KX_TIMED_STEP_"
MARKED = re.compile(r'Unknown command "KX_TIMED_STEP_([0-9]+)"')
ROW = re.compile(r"^\| ([^|]+?) \|")


def job_settings(script: Path):
    """(seconds, MiB, [(relative path, [numbers], generator)]) the script declares; seconds and
    MiB are None for a job without a target of its own. A drawing made by a job has None for its
    numbers and that job's script as its generator."""
    seconds, mib, drawings = DEFAULT_SECONDS, DEFAULT_MIB, []
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := TARGET.match(line):
            if m.group(1) is None:
                seconds = mib = None
                continue
            seconds = float(m.group(1))
            mib = int(m.group(2)) if m.group(2) else mib
        elif m := DRAWING.match(line):
            drawings.append((m.group(1), m.group(2).split(), m.group(3) or LARGE_DRAWING))
        elif m := JOB_DRAWING.match(line):
            drawings.append((m.group(1), None, m.group(2)))
    return seconds, mib, drawings


def target_reason(script: Path) -> str:
    """Why the job's own target may lie more than three times from its figure: the reason its
    "timed target" line gives in parentheses, the default target's own reason without one."""
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := TARGET.match(line):
            return m.group(3) or ""
    return DEFAULT_REASON


class PreparedData:
    """The data hooks of a job: each module's prepare_data(root) in the order declared."""

    def __init__(self, modules):
        self.modules = modules

    def prepare_data(self, root: Path) -> None:
        for module in self.modules:
            module.prepare_data(root)


def data_module(relative: str):
    """The module of the repository at relative, which defines prepare_data(root)."""
    path = HERE.parent / relative
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def data_as(script: Path):
    """What prepares the job's data copies: the check of the example named by the script's
    "timed data as" line (else of the example itself), then each module of its "timed data"
    lines; None when nothing does."""
    name = script.stem if script.parent.name == "examples" else None
    modules = []
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := DATA_AS.match(line):
            name = m.group(1)
        elif m := DATA_BY.match(line):
            modules.append(data_module(m.group(1)))
    example = run_example.job_data_hooks(name) if name is not None else None
    if example is not None:
        modules.insert(0, example)
    return PreparedData(modules) if modules else None


def reference_of(script: Path):
    """(program, drawing, times faster, memory factor or None, step or None, (printed line's
    start, what it times) or None) of the script's "timed against" line; None without one."""
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := AGAINST.match(line):
            memory = float(m.group(4)) if m.group(4) else None
            printed = (m.group(6), m.group(7)) if m.group(6) else None
            return m.group(1), m.group(2), float(m.group(3)), memory, m.group(5), printed
    return None


def printed_seconds(output: str, start: str):
    """The seconds of the first place in output where start goes on with a number and "s"
    ("... read in 0.0312 s"); None without one."""
    pattern = re.compile(re.escape(start) + r"\s*([0-9]+(?:\.[0-9]+)?)\s*s\b")
    m = pattern.search(output)
    return float(m.group(1)) if m else None


def reference_reason(script: Path) -> str:
    """The reason, in parentheses at the end of the "timed against" line, why its bounds may lie
    more than three times from their figures; "" without one."""
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := AGAINST.match(line):
            return m.group(8) or ""
    return ""


def growth_of(script: Path):
    """(smaller job, times the work, at most times the time) of the script's "timed growth"
    line; None without one."""
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := GROWTH.match(line):
            return m.group(1), float(m.group(2)), float(m.group(3))
    return None


def growth_row(script: Path, timed):
    """The row of the job against the smaller job it grows from; timed holds, by job, the
    medians (whole run, start-up and exit, peak memory) of the jobs timed in this run."""
    smaller, work, most = growth_of(script)
    name = f"{script.stem}: growth from {smaller}"
    target = f"≤ {most:g}× the time"
    if script.stem not in timed or smaller not in timed:
        missing = smaller if smaller not in timed else script.stem
        return (name, f"{missing} not timed in this run", "-", target, "miss")
    (wall, start, peak), (wall0, start0, peak0) = timed[script.stem], timed[smaller]
    work_time, work_time0 = wall - start, wall0 - start0
    ratio = work_time / work_time0 if work_time0 > 0 else float("inf")
    return (name, f"{ratio:.2f}× the time for {work:g}× the work ({work_time:.3f} s against "
                  f"{work_time0:.3f} s, start-up left out)", f"{peak:.0f} MiB against {peak0:.0f} MiB",
            target, "pass" if ratio <= most else "miss")


def opened_drawing(script: Path):
    """The drawing of the script's "timed open" line; None without one."""
    for line in script.read_text(encoding="utf-8").splitlines():
        if m := OPEN.match(line):
            return m.group(1)
    return None


def job_args(hostcad, root: Path, loader_list, run_script: Path, out: Path, name, save, picture,
             opened=None):
    """The command line of one run: the suite, the script and the outputs asked for, or with
    opened only the opening of that drawing of the copy."""
    args = [os.path.abspath(hostcad), "--root", str(root)]
    if opened is not None:
        return args + ["--open", str(root / opened)]
    args += ["--loader-list", loader_list, "--script", str(run_script)]
    if save:
        args += ["--save-as", str(out / f"{name}.dxf")]
    if picture:
        args += ["--render", str(out / f"{name}.png")]
    return args


def peak_mib(pid) -> float:
    """The process's peak resident memory so far, 0 when it cannot be read."""
    try:
        with open(f"/proc/{pid}/status", encoding="ascii", errors="replace") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
    except (OSError, ValueError, IndexError):
        pass
    return 0.0


def timed_run(args, env, cwd, log: Path, stamps=None):
    """(exit status, wall seconds, peak resident MiB) of one hostcad process; stamps, when given,
    gets "started" (the clock's time at the start) and "marks": {mark: (seconds from the start
    when its line arrived, the process's peak MiB then)}. What it prints goes to log, whose end
    is shown when the run fails."""
    marks = {}
    with open(log, "wb") as output:
        start, started = time.perf_counter(), time.time()
        process = subprocess.Popen(args, env=env, cwd=cwd, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)
        with process.stdout:
            for line in process.stdout:
                output.write(line)
                if m := MARKED.search(line.decode("utf-8", errors="replace")):
                    marks.setdefault(int(m.group(1)), (time.time() - started,
                                                       peak_mib(process.pid)))
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        tail = log.read_text(encoding="utf-8", errors="replace").splitlines()[-5:]
        print("\n".join(f"   | {line}" for line in tail), flush=True)
    if stamps is not None:
        stamps.update(started=started, marks=marks)
    return process.returncode, wall, usage.ru_maxrss / 1024.0


def written_after(path: Path, started: float):
    """Seconds from started to the file's last write; None when it is missing or older."""
    try:
        at = path.stat().st_mtime_ns / 1e9 - started
    except OSError:
        return None
    return at if at >= 0 else None


def run_job(hostcad, build_dir, data_root, script: Path, made: Path, lines=None):
    """The runs of one job: [(status, seconds, MiB, stamps)], the warm-up left out; stamps are
    {"marks": {mark: (seconds, MiB)}, "saved": seconds, "pictured": seconds} from the process's
    start (None for a file not written). lines, when given, are run in place of the script's
    own; the saved drawing and the picture follow the script."""
    name = script.stem
    loader_list = str(HERE.parent / "examples" / "suite.lst")
    modules = run_example.module_path(os.path.abspath(build_dir))
    drawings = [relative for relative, _, _ in job_settings(script)[2]]
    # A job whose data copy an example's check prepares (settings it needs, files it reads) is
    # timed on the copy that example's run gets.
    hooks = data_as(script)
    reference = reference_of(script)
    printed = reference[5] if reference is not None else None
    runs = []
    for attempt in range(RUNS + 1):
        with tempfile.TemporaryDirectory(prefix=f"kx-bench-{name}-") as scratch:
            run_script = script.resolve()
            if lines is not None:
                run_script = Path(scratch) / script.name
                run_script.write_text("".join(lines), encoding="utf-8")
            root, out = data_copy(data_root, Path(scratch), drawings, made, hooks)
            args = job_args(hostcad, root, loader_list, run_script, out, name, True, True,
                            opened_drawing(script))
            env = dict(os.environ, KX_OUT_DIR=str(out), KX_MODULE_PATH=modules)
            stamps = {}
            log = Path(scratch) / "output.txt"
            result = timed_run(args, env, root.parent, log, stamps)
            started = stamps.pop("started")
            if printed is not None:
                stamps["printed"] = printed_seconds(
                    log.read_text(encoding="utf-8", errors="replace"), printed[0])
            stamps.update(saved=written_after(out / f"{name}.dxf", started),
                          pictured=written_after(out / f"{name}.png", started))
            result += (stamps,)
        if attempt > 0 or result[0] != 0:
            runs.append(result)
        if result[0] != 0:
            break
    return runs


def data_copy(data_root, scratch: Path, drawings, made: Path, hooks):
    """(root, out): a fresh copy of data_root in scratch holding the drawings made (relative
    paths), prepared by hooks when given, with the launcher's hand-over file, and an empty output
    folder beside it."""
    root = scratch / "data"
    shutil.copytree(data_root, root)
    for relative in drawings:
        target = root / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(made / relative, target)
    out = scratch / "out"
    out.mkdir()
    if hooks is not None:
        hooks.prepare_data(root)
    run_example.write_handover(root)
    return root, out


def make_drawings(hostcad, build_dir, data_root, scripts, made: Path):
    """Writes each drawing the scripts ask for once, below made: by its generator, or by hostcad
    running its job on a data copy that holds the drawings made before it. Raises RuntimeError
    when a drawing's job fails or saves nothing."""
    for script in scripts:
        earlier = []
        for relative, numbers, generator in job_settings(script)[2]:
            target = made / relative
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.is_file() and numbers is None:
                make_job_drawing(hostcad, build_dir, data_root, HERE.parent / generator, earlier,
                                 made, target, data_as(script))
            elif not target.is_file():
                subprocess.run(["/usr/bin/python3", str(HERE.parent / generator), str(target)]
                               + numbers, check=True, stdout=subprocess.DEVNULL)
            earlier.append(relative)


def make_job_drawing(hostcad, build_dir, data_root, job: Path, earlier, made: Path,
                     target: Path, hooks):
    """Saves as target the drawing the job's script ends with, run as a timed job runs."""
    print(f"== drawing {target.name} by {job.name}", flush=True)
    modules = run_example.module_path(os.path.abspath(build_dir))
    loader_list = str(HERE.parent / "examples" / "suite.lst")
    with tempfile.TemporaryDirectory(prefix=f"kx-bench-{job.stem}-") as scratch:
        root, out = data_copy(data_root, Path(scratch), earlier, made, hooks)
        args = job_args(hostcad, root, loader_list, job.resolve(), out, job.stem, False, False)
        saved = out / f"{job.stem}.dxf"
        env = dict(os.environ, KX_OUT_DIR=str(out), KX_MODULE_PATH=modules)
        status, _, _ = timed_run(args + ["--save-as", str(saved)], env, root.parent,
                                 Path(scratch) / "output.txt")
        written = out / target.name
        made_file = written if written.is_file() else saved
        if status != 0 or not made_file.is_file():
            raise RuntimeError(f"{job}: exit status {status}; the drawing {target.name} is not "
                               "made")
        temporary = target.with_suffix(target.suffix + ".tmp")
        shutil.copyfile(made_file, temporary)
        os.replace(temporary, target)


def run_reference(build_dir, script: Path, made: Path):
    """The runs of the script's reference program on its drawing, as run_job's: [(status,
    seconds, MiB)], the warm-up left out; [] when the script names none."""
    reference = reference_of(script)
    if reference is None:
        return []
    program, drawing = reference[0], reference[1]
    if program.endswith(".js"):
        return run_node_reference(HERE.parent / program, made / drawing)
    args = [str(Path(build_dir).resolve() / "bench" / program), str(made / drawing)]
    runs = []
    for attempt in range(RUNS + 1):
        with tempfile.TemporaryDirectory(prefix=f"kx-bench-{program}-") as scratch:
            result = timed_run(args, dict(os.environ), scratch, Path(scratch) / "output.txt")
        if attempt > 0 or result[0] != 0:
            runs.append(result)
        if result[0] != 0:
            break
    return runs


def node_runs(status, printed: str, peak):
    """The runs of a node reference from its exit status, what it printed and its peak memory:
    one a line of seconds, the first (its warm-up) left out; one failed run when it failed or
    printed fewer than RUNS + 1 times."""
    seconds = []
    for line in printed.splitlines():
        try:
            seconds.append(float(line))
        except ValueError:
            continue
    if status != 0 or len(seconds) < RUNS + 1:
        return [(status or 1, 0.0, peak)]
    return [(0, value, peak) for value in seconds[1:RUNS + 1]]


def run_node_reference(script: Path, drawing: Path):
    """The runs of a node script of the repository timing its own runs on the drawing."""
    node_path = os.environ.get("NODE_PATH") or str(Path.home() / ".cache" / "kx-node"
                                                   / "node_modules")
    env = dict(os.environ, NODE_PATH=node_path)
    with tempfile.TemporaryDirectory(prefix=f"kx-bench-{script.stem}-") as scratch:
        log = Path(scratch) / "output.txt"
        status, _, peak = timed_run(["node", str(script), str(drawing), str(RUNS + 1)], env,
                                    scratch, log)
        return node_runs(status, log.read_text(encoding="utf-8", errors="replace"), peak)


def reference_row(script: Path, runs, reference_runs, drawing_bytes: int, step_seconds=None):
    """The row of the job against its reference: times faster by the medians of the wall times,
    or, for a reference set against a step, of that step's own time (step_seconds: {step name:
    seconds} of the job's steps), and the job's peak memory against the drawing's size."""
    program, _, times, memory, step, printed = reference_of(script)
    reason = reference_reason(script)
    target = results.with_reason(f"≥ {times:g}× faster" + (f", ≤ {memory:g}× the drawing" if memory else ""),
                         reason)
    name = f"{script.stem}: against {program}"
    failed = [r for r in runs + reference_runs if r[0] != 0]
    if failed or not runs or not reference_runs or drawing_bytes <= 0:
        return (name, f"exit status {failed[0][0] if failed else '?'}", "-", target, "miss")
    if printed is not None:
        said = [r[3].get("printed") if len(r) > 3 else None for r in runs]
        if any(seconds is None for seconds in said):
            return (name, f'a run printed no line "{printed[0]} ... s"', "-", target, "miss")
        wall = statistics.median(said)
        reference = statistics.median(r[1] for r in reference_runs)
        ratio = reference / wall if wall > 0 else float("inf")
        return (name, f"{ratio:.2f}× faster ({printed[1]}: {wall:.4f} s against "
                      f"{reference:.4f} s, each timed inside its own process)", "-", target,
                "pass" if ratio >= times else "miss")
    if step is not None and step not in (step_seconds or {}):
        return (name, f"step {step} not timed in this run", "-", target, "miss")
    wall = step_seconds[step] if step is not None else statistics.median(r[1] for r in runs)
    reference = statistics.median(r[1] for r in reference_runs)
    peak = statistics.median(r[2] for r in runs)
    ratio = reference / wall if wall > 0 else float("inf")
    size = peak * 1024 * 1024 / drawing_bytes
    passed = ratio >= times and (memory is None or size <= memory)
    result = "pass" if passed else "miss"
    if passed and not reason and (results.loose(">=", times, ratio) or
                                  (memory and results.loose("<=", memory, size))):
        result = "loose"
    timed = (f"{wall:.3f} s against {reference:.3f} s" if step is None else
             f"the job's step {step} {wall:.3f} s, start-up and save left out, against "
             f"{program}'s own timed run {reference:.3f} s, its start-up left out")
    return (name, f"{ratio:.2f}× faster ({timed})",
            f"{peak:.0f} MiB, {size:.2f}× the drawing", target, result)


def job_steps(script: Path):
    """[(step name, index of its first line)] of the script's "timed step" lines."""
    lines = script.read_text(encoding="utf-8").splitlines()
    return [(m.group(1), i) for i, line in enumerate(lines) if (m := STEP.match(line))]


def step_targets(script: Path):
    """{step name: at most seconds} of the script's steps that give a target."""
    lines = script.read_text(encoding="utf-8").splitlines()
    return {m.group(1): float(m.group(2)) for line in lines
            if (m := STEP.match(line)) and m.group(2)}


def step_reasons(script: Path):
    """{step name: reason} of the script's steps whose target says why it may lie more than three
    times from the step's figure."""
    lines = script.read_text(encoding="utf-8").splitlines()
    return {m.group(1): m.group(3) for line in lines if (m := STEP.match(line)) and m.group(3)}


def step_growth_rows(script: Path, timed):
    """A row per step with a target of the job, against the step of that name of the smaller
    job the job grows from; timed holds, by job, {step name: seconds} of its steps."""
    smaller, work, most = growth_of(script)
    rows = []
    for name in step_targets(script):
        row_name = f"{script.stem}: {name} growth from {smaller}"
        target = f"≤ {most:g}× the time"
        mine, theirs = timed.get(script.stem, {}).get(name), timed.get(smaller, {}).get(name)
        if mine is None or theirs is None:
            missing = smaller if theirs is None else script.stem
            rows.append((row_name, f"{missing}: {name} not timed in this run", "-", target,
                         "miss"))
            continue
        ratio = mine / theirs if theirs > 0 else float("inf")
        rows.append((row_name, f"{ratio:.2f}× the time for {work:g}× the work ({mine:.3f} s "
                               f"against {theirs:.3f} s)", "-", target,
                     "pass" if ratio <= most else "miss"))
    return rows


def marked_lines(script: Path) -> list:
    """The script's lines with a mark before each timed step (numbered from 0) and one after
    its last line (numbered as the steps are counted)."""
    lines = script.read_text(encoding="utf-8").splitlines(keepends=True)
    if lines and not lines[-1].endswith("\n"):
        lines[-1] += "\n"
    starts = {at: k for k, (_, at) in enumerate(job_steps(script))}
    marked = []
    for i, line in enumerate(lines):
        if i in starts:
            marked += ["@fails\n", f"{MARK_COMMAND}{starts[i]}\n"]
        marked.append(line)
    return marked + ["@fails\n", f"{MARK_COMMAND}{len(starts)}\n"]


def run_step_times(names, run):
    """[(stage, seconds, seconds to its end, peak MiB to its end)] of one run of a job of the
    steps named, stamped by its marks: the start-up and exit, each step, the save and the
    picture. None when a mark is missing. A file's time is the file system's, which may lag the
    clock a little: a stage never goes below 0."""
    _, wall, peak, stamps = run
    marks = stamps["marks"]
    if any(k not in marks for k in range(len(names) + 1)):
        return None
    ends = [marks[k] for k in range(len(names) + 1)]
    last = ends[-1][0]
    saved = max(last, stamps["saved"]) if stamps["saved"] is not None else last
    pictured = max(saved, stamps["pictured"]) if stamps["pictured"] is not None else saved
    written = min(pictured, wall)
    stages = [("start-up and exit", ends[0][0] + max(0.0, wall - written), ends[0][0],
               ends[0][1])]
    stages += [(name, ends[k + 1][0] - ends[k][0], ends[k + 1][0], ends[k + 1][1])
               for k, name in enumerate(names)]
    stages += [("save", saved - last, saved, peak), ("picture", pictured - saved, pictured, peak)]
    return stages


def step_rows(script: Path, runs):
    """The rows of the job's timed steps from its marked runs, the median of its start-up and
    exit and {step name: seconds}; none, None and {} when it has none or a run fails or lacks a
    mark."""
    names = [name for name, _ in job_steps(script)]
    targets, reasons = step_targets(script), step_reasons(script)
    if not names or not runs or any(r[0] != 0 for r in runs):
        return [], None, {}
    per_run = [run_step_times(names, r) for r in runs]
    if any(stages is None for stages in per_run):
        return [], None, {}
    rows, seconds = [], {}
    for n, (name, *_) in enumerate(per_run[0]):
        own = statistics.median(stages[n][1] for stages in per_run)
        to_end = statistics.median(stages[n][2] for stages in per_run)
        peak = statistics.median(stages[n][3] for stages in per_run)
        seconds[name] = own
        rows.append(step_row(script.stem, name, own, to_end, peak, targets.get(name),
                             reasons.get(name, "")))
    return rows, seconds["start-up and exit"], seconds


def step_row(job, name, seconds, to_end, peak, most, reason=""):
    """The row of one step: its own time, the time to its end and the peak memory to its end,
    judged against most seconds when it has a target (loose when that lies more than three
    times above the time and gives no reason)."""
    target, result = "-", "-"
    if most is not None:
        target = results.with_reason(f"≤ {most:g} s", reason)
        result = "pass" if seconds <= most else "miss"
        if result == "pass" and not reason and results.loose("<=", most, seconds):
            result = "loose"
    return (f"{job}: {name}", f"{seconds:.3f} s (to its end {to_end:.3f} s)",
            f"{peak:.0f} MiB to its end", target, result)


def spread(values):
    return f"{min(values):.3g}-{max(values):.3g}"


def row(script: Path, runs):
    seconds, mib, _ = job_settings(script)
    reason = target_reason(script)
    target = results.with_reason(f"≤ {seconds:g} s, ≤ {mib} MiB", reason) if seconds is not None else "-"
    failed = [r for r in runs if r[0] != 0]
    if failed or not runs:
        return (script.stem, f"exit status {failed[0][0] if failed else '?'}", "-", target, "miss")
    walls = [r[1] for r in runs]
    peaks = [r[2] for r in runs]
    wall, peak = statistics.median(walls), statistics.median(peaks)
    if seconds is None:
        result = "-"
    else:
        result = "pass" if wall <= seconds and peak <= mib else "miss"
        if result == "pass" and not reason and (results.loose("<=", seconds, wall) or
                                                results.loose("<=", mib, peak)):
            result = "loose"
    return (script.stem, f"{wall:.3f} s ({spread(walls)})", f"{peak:.0f} MiB ({spread(peaks)})",
            target, result)


def section(rows) -> list:
    load = os.getloadavg()
    lines = [
        SECTION,
        "",
        "Each job as `./kx run` starts it (Release tree, its own copy of `data/`, output to a",
        f"scratch folder): medians and ranges over {RUNS} runs after one warm-up, wall time from",
        "process start to exit and the process's peak resident memory. A row \"JOB: STEP\" is one",
        "step of a job: the median over the runs of its time within each run, from marks it prints.",
        "A run of some jobs only replaces their rows; the others stay from the run that made them.",
        "",
        f"- commit: {results.commit_name()}, CPU: {results.cpu_model()}, {os.cpu_count()} cores",
        f"- load average at the start: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}",
        "",
        "| job | wall time | peak memory | target | result |",
        "|---|---|---|---|---|",
    ]
    lines += ["| " + " | ".join(r) + " |" for r in rows]
    return lines


def job_of(row_name: str) -> str:
    return row_name.split(": ", 1)[0]


def merged_rows(rest: str, rows) -> list:
    """The section's table with rows' jobs timed anew: a job's new rows take the place of its
    old ones, the rows of jobs not timed stay, new jobs go at the end."""
    table = rest[:rest.find("\n## ")] if "\n## " in rest else rest
    old = [line for line in table.splitlines()
           if (m := ROW.match(line)) and m.group(1) != "job" and not line.startswith("|---")]
    fresh = {}
    for r in rows:
        fresh.setdefault(job_of(r[0]), []).append("| " + " | ".join(r) + " |")
    merged, placed = [], set()
    for line in old:
        job = job_of(ROW.match(line).group(1))
        if job not in fresh:
            merged.append(line)
        elif job not in placed:
            merged += fresh[job]
            placed.add(job)
    for job, lines in fresh.items():
        if job not in placed:
            merged += lines
    return merged


def replace_section(path: Path, rows) -> None:
    text = path.read_text(encoding="utf-8") if path.is_file() else "# Benchmark results\n"
    before, found, rest = text.partition("\n" + SECTION + "\n")
    lines = section([])
    lines += merged_rows(rest, rows) if found else ["| " + " | ".join(r) + " |" for r in rows]
    after = ""
    if found:
        following = rest.find("\n## ")
        after = rest[following:] if following >= 0 else ""
    body = before.rstrip("\n") + "\n\n" + "\n".join(lines) + "\n" + after
    temporary = path.with_suffix(".md.tmp")
    temporary.write_text(body, encoding="utf-8")
    os.replace(temporary, path)


def main(argv) -> int:
    if len(argv) < 6:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    hostcad, build_dir, data_root, results_file = argv[1], argv[2], argv[3], Path(argv[4])
    scripts = [Path(s) for s in argv[5:]]
    rows, timed, step_times = [], {}, {}
    with tempfile.TemporaryDirectory(prefix="kx-bench-drawings-") as made:
        try:
            make_drawings(hostcad, build_dir, data_root, scripts, Path(made))
        except (RuntimeError, subprocess.CalledProcessError) as failure:
            print(f"jobs.py: {failure}", file=sys.stderr)
            return 1
        for script in scripts:
            print(f"== {script.stem}", flush=True)
            marked = marked_lines(script) if job_steps(script) else None
            runs = run_job(hostcad, build_dir, data_root, script, Path(made), marked)
            rows.append(row(script, runs))
            print("   " + " | ".join(rows[-1][1:]), flush=True)
            # The steps first: a reference may be set against one of them.
            steps, start, seconds = step_rows(script, runs)
            step_times[script.stem] = seconds
            if (reference := reference_of(script)) is not None:
                drawing = Path(made) / reference[1]
                size = drawing.stat().st_size if drawing.is_file() else 0
                rows.append(reference_row(script, runs, run_reference(build_dir, script,
                                                                      Path(made)), size, seconds))
                print(f"   {rows[-1][0]}: {rows[-1][1]}, {rows[-1][2]}", flush=True)
            for step in steps:
                rows.append(step)
                print(f"   {step[0]}: {step[1]}", flush=True)
            # Steps are timed only when every run went well, the whole ones included.
            if start is not None:
                timed[script.stem] = (statistics.median(r[1] for r in runs), start,
                                      statistics.median(r[2] for r in runs))
        # The growth rows once every job is timed: a job may come before the one it grows from.
        for script in scripts:
            if growth_of(script) is not None:
                rows.append(growth_row(script, timed))
                print(f"   {rows[-1][0]}: {rows[-1][1]}", flush=True)
                for grown in step_growth_rows(script, step_times):
                    rows.append(grown)
                    print(f"   {grown[0]}: {grown[1]}", flush=True)
    replace_section(results_file, rows)
    misses = sum(1 for r in rows if r[4] == "miss")
    loose_rows = sum(1 for r in rows if r[4] == "loose")
    jobs = len({job_of(r[0]) for r in rows})
    print(f"{results_file}: {jobs} jobs, {misses} missed, {loose_rows} targets loose")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
