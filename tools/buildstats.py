#!/usr/bin/python3
"""Build cost of the last build of a Ninja tree.

Usage: buildstats.py BUILD_DIR
Prints the build's seconds per 1,000 source lines (the sum of every step's time, so it does not
depend on how many cores ran them, and the span from the first step's start to the last one's
end), the same for the code and for the tests apart (a test's lines are those in a tests/
folder, its steps those that build a test program), the add-ins that cost more per 1,000 lines
than the whole tree, the 10 slowest translation units, the 10 slowest links and the 10 headers that
cost most (included by how many translation units, times their size).
"""
import subprocess
import sys
from collections import Counter
from pathlib import Path

SOURCE_SUFFIXES = {".cpp", ".cc", ".h", ".hpp"}
SOURCE_FOLDERS = ("host", "hostutil", "kxcomn", "ductform", "tarvo", "bench", "tools", "fuzz")


def last_build(log: Path) -> dict[str, tuple[int, int]]:
    """The steps of the newest build in the log: output -> (start ms, end ms). Ninja appends one
    line per finished step, so within a build the end times only grow; a build's times count from
    its own start, so an end time lower than the one before marks where a newer build began."""
    builds: list[dict[str, tuple[int, int]]] = [{}]
    previous_end = -1
    for line in log.read_text(errors="replace").splitlines():
        if line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) < 4:
            continue
        start, end, output = int(parts[0]), int(parts[1]), parts[3]
        if end < previous_end and builds[-1]:
            builds.append({})
        previous_end = end
        builds[-1][output] = (start, end)
    return builds[-1]


def is_test_source(name: str) -> bool:
    return "/tests/" in f"/{name}"


def is_test_step(output: str) -> bool:
    """A step that builds a test program: its objects, precompiled header or the program."""
    return "_tests.dir/" in output or Path(output).name.endswith("_tests") or "/tests/" in output


def file_lines(top: Path, folders: tuple[str, ...]) -> dict[str, int]:
    """Lines of each source file below the folders: name relative to top -> lines."""
    files = subprocess.run(["git", "-C", str(top), "ls-files", *folders],
                           capture_output=True, text=True, check=True).stdout.split()
    lines = {}
    for name in files:
        path = top / name
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            with open(path, "rb") as f:
                lines[name] = f.read().count(b"\n")
    return lines


def source_lines(top: Path) -> tuple[int, int]:
    """Lines of code and lines of tests."""
    code = tests = 0
    for name, count in file_lines(top, SOURCE_FOLDERS).items():
        if is_test_source(name):
            tests += count
        else:
            code += count
    return code, tests


def addin_costs(steps: dict[str, tuple[int, int]],
                lines: dict[str, int]) -> dict[str, tuple[int, int]]:
    """Step time and source lines of each add-in folder (AddIn/NAME): add-in -> (ms, lines). The
    build tree mirrors the source tree, so an add-in's steps are those whose output lies below
    its folder there; an add-in with no source lines is left out."""
    folder_lines: Counter = Counter()
    for name, count in lines.items():
        parts = name.split("/")
        if len(parts) > 2 and parts[0] == "AddIn":
            folder_lines[parts[1]] += count
    folder_ms: Counter = Counter()
    for output, (start, end) in steps.items():
        parts = output.split("/")
        if len(parts) > 2 and parts[0] == "AddIn" and parts[1] in folder_lines:
            folder_ms[parts[1]] += end - start
    return {f"AddIn/{name}": (folder_ms[name], count)
            for name, count in folder_lines.items() if count}


def header_costs(build: Path, top: Path) -> Counter:
    """Bytes each header adds to the build: its size times the translation units that include
    it, from Ninja's dependency records."""
    deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"],
                          capture_output=True, text=True).stdout
    uses: Counter = Counter()
    for line in deps.splitlines():
        if line.startswith("    "):
            header = line.strip()
            if header.endswith((".h", ".hpp")) and not header.startswith("/usr/"):
                uses[header] += 1
    costs: Counter = Counter()
    for header, count in uses.items():
        path = (build / header).resolve()
        try:
            costs[str(path.relative_to(top))] = (count, count * path.stat().st_size)
        except (ValueError, OSError):
            continue
    return costs


def seconds(ms: int) -> str:
    return f"{ms / 1000:8.1f} s"


def main(build_dir: str) -> int:
    build = Path(build_dir).resolve()
    log = build / ".ninja_log"
    if not log.is_file():
        print(f"buildstats: {log}: no build log; build the tree first (./kx build)")
        return 1
    top = Path(__file__).resolve().parent.parent
    steps = last_build(log)
    if not steps:
        print(f"buildstats: {log}: the log holds no finished step")
        return 1
    total_ms = sum(end - start for start, end in steps.values())
    span_ms = max(e for _, e in steps.values()) - min(s for s, _ in steps.values())
    code_lines, test_lines = source_lines(top)
    lines = code_lines + test_lines
    test_ms = sum(e - s for o, (s, e) in steps.items() if is_test_step(o))
    compiles = {o: e - s for o, (s, e) in steps.items() if o.endswith(".o")}
    links = {o: e - s for o, (s, e) in steps.items()
             if not o.endswith(".o") and (o.endswith(".so") or "." not in Path(o).name)}
    print(f"last build of {build}: {len(steps)} steps, {len(compiles)} compiles, {len(links)} links")
    print(f"source lines: {lines:,} ({code_lines:,} of code, {test_lines:,} of tests)")
    print(f"step time: {total_ms / 1000:.1f} s in all, {total_ms / max(lines, 1):.2f} s per 1,000 lines")
    code_ms = total_ms - test_ms
    print(f"  code: {code_ms / 1000:.1f} s, {code_ms / max(code_lines, 1):.2f} s per 1,000 lines of code")
    print(f"  tests: {test_ms / 1000:.1f} s, {test_ms / max(test_lines, 1):.2f} s per 1,000 lines of tests")
    print(f"wall time: {span_ms / 1000:.1f} s, {span_ms / max(lines, 1):.2f} s per 1,000 lines")
    per_line = total_ms / max(lines, 1)
    costs_by_addin = addin_costs(steps, file_lines(top, ("AddIn",)))
    above = sorted(((ms / count, name, ms) for name, (ms, count) in costs_by_addin.items()
                    if ms > per_line * count), reverse=True)
    print(f"\nadd-ins above {per_line:.2f} s per 1,000 lines ({len(above)} of {len(costs_by_addin)}):")
    for cost, name, ms in above:
        print(f"  {cost:5.2f} s per 1,000 lines  {seconds(ms)}  {name}")
    print("\nslowest translation units:")
    for output, ms in sorted(compiles.items(), key=lambda kv: -kv[1])[:10]:
        print(f"  {seconds(ms)}  {output}")
    print("\nslowest links:")
    for output, ms in sorted(links.items(), key=lambda kv: -kv[1])[:10]:
        print(f"  {seconds(ms)}  {output}")
    print("\nheaders that cost most (translation units including them x size):")
    costs = header_costs(build, top)
    for header, (count, cost) in sorted(costs.items(), key=lambda kv: -kv[1][1])[:10]:
        print(f"  {cost / 1e6:8.1f} MB  {count:4d} x  {header}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
