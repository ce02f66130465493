#!/usr/bin/python3
"""Runs every benchmark program and writes one table of their figures: bench/RESULTS.md.

usage: results.py BENCH_DIR OUTPUT [benchmark arguments...]

Each figure is checked against the target its program declares (bench/bench_targets.h): pass,
miss, or loose when it passes a bound more than three times away (a "<=" bound over three times
the figure, a ">=" bound under a third of it) that gives no reason for lying so far. The
table names the commit, the CPU, the core count and the load average at the start, because a
figure is only true of the code and the machine that produced it.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

TIME_UNITS_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
UNIT_NAMES = {"ns": "ns", "us": "µs", "ms": "ms", "s": "s"}


def git(*args):
    try:
        return subprocess.run(["git", *args], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


def commit_name():
    commit = git("rev-parse", "--short=10", "HEAD") or "unknown"
    if git("status", "--porcelain", "--untracked-files=no", "--", ".", ":!bench/RESULTS.md"):
        commit += " with uncommitted changes"
    return commit


def cpu_model():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown"


# What the library prints when a second target is declared for a run: it keeps the first, so the
# second would never be checked.
SECOND_TARGET = re.compile(r'Failed to add custom context "kx_target ([^"]+)"')


def run_program(path, extra):
    """The program's report (the JSON of Google Benchmark); its console output goes through.
    Raises RuntimeError when the program declares two targets for one run."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        report = out.name
    try:
        finished = subprocess.run([path, f"--benchmark_out={report}",
                                   "--benchmark_out_format=json", *extra],
                                  stderr=subprocess.PIPE, text=True, errors="replace")
        sys.stderr.write(finished.stderr)
        status = finished.returncode
        twice = sorted(set(SECOND_TARGET.findall(finished.stderr)))
        if twice:
            raise RuntimeError(f"{path}: a second target for " + ", ".join(twice) +
                               " (a run keeps one: register the run again under a name of its own)")
        with open(report, encoding="utf-8") as f:
            text = f.read()
        if not text.strip():
            if status == 0:  # a filter that matched none of its runs
                return {"context": {}, "benchmarks": []}
            raise RuntimeError(f"{path}: no report (exit status {status})")
        return json.loads(text)
    finally:
        os.unlink(report)


RUN_SUFFIX = re.compile(r"(/iterations:\d+|/repeats:\d+|/manual_time|/real_time)+$")


def target_of(targets, name):
    """The target declared for the run: under its full name, or under the name without the
    suffixes the library adds for fixed iterations and the time it measures."""
    return targets.get(name) or targets.get(RUN_SUFFIX.sub("", name))


def targets_of(report):
    """run name -> (figure, bound, value, reference, reason) from the program's context (a
    program built before targets carried a reason declares four fields)."""
    targets = {}
    for key, value in report.get("context", {}).items():
        if not key.startswith("kx_target "):
            continue
        parts = value.split("|")
        if len(parts) not in (4, 5) or parts[0] not in FIGURE_UNITS:
            raise RuntimeError(f"{report['context'].get('executable')}: bad target {key}: {value}")
        figure, bound, number, reference, reason = (parts + [""])[:5]
        targets[key[len("kx_target "):]] = (figure, bound, float(number), reference, reason)
    return targets


def runs_of(report):
    """run name -> run; the median of repetitions where a run was repeated."""
    runs, medians = {}, {}
    for b in report.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[name] = b
        else:
            runs.setdefault(name, b)
    runs.update(medians)
    return runs


def manual(run):
    """Whether the benchmark timed its iterations itself (UseManualTime): its figure is that
    time, since the thread's CPU time then also counts the set-up the benchmark left out."""
    return run.get("run_name", run.get("name", "")).endswith("/manual_time")


def seconds_field(run):
    return "real_time" if manual(run) else "cpu_time"


def time_ms(run):
    return run[seconds_field(run)] * TIME_UNITS_MS[run.get("time_unit", "ns")]


def rate_mbps(run):
    bytes_per_second = run.get("bytes_per_second")
    return bytes_per_second / 1e6 if bytes_per_second else None


def number(v):
    if v >= 100:
        return f"{v:,.0f}"
    if v >= 10:
        return f"{v:.1f}"
    return f"{v:.3g}"


def time_text(run):
    unit = run.get("time_unit", "ns")
    return f"{number(run[seconds_field(run)])} {UNIT_NAMES.get(unit, unit)}"


FIGURE_UNITS = {"ms": " ms", "MB/s": " MB/s", "x": "×", "times": "×"}


# A target further than this from its figure catches no slowdown: a bound at most this many
# times the figure, or at least this fraction of it.
LOOSE_FACTOR = 3.0


def loose(bound, value, measured):
    """Whether a target the figure keeps lies too far from it to catch a slowdown."""
    if bound == "<=":
        return value > LOOSE_FACTOR * measured
    return value < measured / LOOSE_FACTOR


def with_reason(target: str, reason: str) -> str:
    """A target's text with the reason it may lie further from its figure, when it gives one."""
    return f"{target} ({reason})" if reason else target


def target_text(figure, bound, value, reason=""):
    if not bound:
        return "-"
    sign = "≤" if bound == "<=" else "≥"
    return with_reason(f"{sign} {value:g}{FIGURE_UNITS[figure]}", reason)


def reference_run(runs, reference):
    """The run a ratio compares against: under its full name, or the run whose name is it with
    the suffixes the library adds (a repeated run's "/repeats:5")."""
    if reference in runs:
        return runs[reference]
    return next((run for name, run in runs.items() if RUN_SUFFIX.sub("", name) == reference), None)


def row(program, name, run, target, runs):
    """(program, benchmark, figure, target, result) for one run."""
    figure_kind, bound, value, reference, reason = target if target else ("", "", 0.0, "", "")
    if run.get("error_occurred"):
        return (program, name, "error: " + run.get("error_message", ""),
                target_text(figure_kind, bound, value, reason) if target else "-",
                "miss" if target else "-")
    shown = time_text(run)
    measured = time_ms(run)
    if figure_kind == "MB/s" or (not figure_kind and rate_mbps(run) is not None):
        rate = rate_mbps(run)
        if rate is None:
            raise RuntimeError(f"{program} {name}: a rate target but no bytes processed")
        shown = f"{number(rate)} MB/s ({shown})"
        measured = rate
    elif figure_kind in ("x", "times"):
        other = reference_run(runs, reference)
        if other is None or other.get("error_occurred"):
            return (program, name, f"no reference run {reference}",
                    target_text(figure_kind, bound, value, reason), "miss" if bound else "-")
        if figure_kind == "x":
            measured = time_ms(other) / time_ms(run)
            relation = "faster than"
        else:
            measured = time_ms(run) / time_ms(other)
            relation = "the time of"
        shown = f"{number(measured)}× {relation} {reference} ({shown} against {time_text(other)})"
    peak = run.get("peak_over_file")
    if peak:
        shown += f", peak {peak:.2g} × the file"
    if not bound:
        return (program, name, shown, "-", "-")
    passed = measured <= value if bound == "<=" else measured >= value
    result = "pass" if passed else "miss"
    if passed and not reason and loose(bound, value, measured):
        result = "loose"
    return (program, name, shown, target_text(figure_kind, bound, value, reason), result)


def kept_sections(output):
    """The sections of the old file that other runs write ("## ..." headings), as lines."""
    try:
        with open(output, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    start = text.find("\n## ")
    return [""] + text[start + 1:].rstrip("\n").split("\n") if start >= 0 else []


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    bench_dir, output, extra = argv[1], argv[2], argv[3:]
    load = os.getloadavg()
    header = [
        "# Benchmark results",
        "",
        "Written by `./kx bench` (Release build); regenerate it in the commit that changes a measured path.",
        "Times are the CPU time of the benchmark's thread per iteration (runs that time themselves,",
        "\"manual_time\", give that time), rates 10^6 bytes per such",
        "second: the wall-clock time of these single-threaded runs on an idle machine, and less",
        "disturbed than wall-clock time by other work on a busy one (though not untouched).",
        "",
        f"- commit: {commit_name()}",
        f"- CPU: {cpu_model()}, {os.cpu_count()} cores",
        f"- load average at the start: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}",
    ]
    if extra:
        header.append(f"- arguments: `{' '.join(extra)}` (not every run may be here)")
    rows, missing = [], []
    programs = sorted(p for p in os.listdir(bench_dir)
                      if p.startswith("bench_") and os.access(os.path.join(bench_dir, p), os.X_OK))
    if not programs:
        print(f"results.py: no benchmark programs in {bench_dir}", file=sys.stderr)
        return 1
    for program in programs:
        print(f"== {program}", flush=True)
        try:
            report = run_program(os.path.join(bench_dir, program), extra)
            targets, runs = targets_of(report), runs_of(report)
            for name, run in runs.items():
                rows.append(row(program, name, run, target_of(targets, name), runs))
        except (RuntimeError, ValueError, KeyError) as e:
            # The table stays as it was rather than lose a program's figures.
            print(f"results.py: {program}: {e}", file=sys.stderr)
            return 1
        run_names = set(runs) | {RUN_SUFFIX.sub("", name) for name in runs}
        missing += [f"{program} {name}" for name in targets if name not in run_names]
    lines = header + ["", "| program | benchmark | figure | target | result |", "|---|---|---|---|---|"]
    lines += ["| " + " | ".join(cell.replace("|", "\\|") for cell in r) + " |" for r in rows]
    if missing and not extra:
        lines += ["", "Targets without a run: " + ", ".join(missing)]
    # The whole-job table (bench/jobs.py) is kept as it was: it is timed by its own run.
    lines += kept_sections(output)
    # Written beside the table and renamed over it, so a failed run never leaves half a table.
    temporary = output + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(temporary, output)
    misses = sum(1 for r in rows if r[4] == "miss")
    loose_rows = sum(1 for r in rows if r[4] == "loose")
    print(f"{output}: {len(rows)} figures, {misses} targets missed, {loose_rows} targets loose "
          f"(more than {LOOSE_FACTOR:g} times from their figure, no reason given)")
    return 1 if missing and not extra else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
