#!/usr/bin/python3
"""Checks that hostcad loads every plug-in of the suite's loader list on the sample data.

Usage: suite_load_check.py HOSTCAD DATA_ROOT LOADER_LIST BUILD_DIR
hostcad starts as `./kx run` starts it, on a copy of DATA_ROOT, with the plug-ins LOADER_LIST
names (examples/suite.lst: the main plug-in Tarvo.arx first, the 3D view add-in kx3dview.arx
last), and runs a one-line job: the 3D view's command toggleRealTimeOn, known only when that
add-in loaded. hostcad must exit 0, no module may be refused ("<file>: refused to load") or
missing, the 3D view must not say that its start failed, the command must be known, and no
plug-in may say it could not read a file of the sample data. One line per problem; exit 0 when
there is none, 1 otherwise.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_example  # noqa: E402

# What hostcad and the plug-ins say when a load goes wrong.
LOAD_FAILURES = ("refused to load", "初期化に失敗しました", "Unknown command")


def load_problems(hostcad: str, data_root: str, loader_list: str, build_dir: str) -> list:
    with tempfile.TemporaryDirectory(prefix="kx-suite-load-") as scratch:
        root = Path(scratch) / "data"
        shutil.copytree(data_root, root)
        run_example.write_handover(root)
        job = Path(scratch) / "suite-load.scr"
        job.write_text("toggleRealTimeOn\n", encoding="utf-8")
        listing = Path(scratch) / "data-problems.txt"
        env = dict(os.environ, KX_MODULE_PATH=run_example.module_path(build_dir))
        done = subprocess.run(
            [os.path.abspath(hostcad), "--root", str(root), "--loader-list",
             os.path.abspath(loader_list), "--script", str(job), "--data-problems", str(listing)],
            env=env, cwd=root.parent, capture_output=True, text=True, errors="replace")
        said = done.stdout + done.stderr
        problems = [] if done.returncode == 0 else [f"hostcad exited {done.returncode}"]
        problems += [f"hostcad said: {line.strip()}" for line in said.splitlines()
                     if any(failure in line for failure in LOAD_FAILURES)]
        problems += run_example.data_file_problems("suite load", listing)
        if problems:
            problems.append("hostcad's output:\n" + said)
        return problems


def main(hostcad: str, data_root: str, loader_list: str, build_dir: str) -> int:
    problems = load_problems(hostcad, data_root, loader_list, build_dir)
    for problem in problems:
        print(problem)
    print(f"suite_load_check: {'ok' if not problems else 'FAILED'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
