#!/usr/bin/python3
"""An example job's data hooks for a run outside the example runner (./kx run).

usage: job_data.py prepare NAME DATA_ROOT
       job_data.py keep NAME DATA_ROOT OUT_DIR
prepare: the example's own check changes the job's copy of the data as the example's runs get it
(settings the job needs, files it reads); nothing for an example whose check prepares none.
keep: the files of the copy the check names (KEPT_FILES) are copied into OUT_DIR after the run;
exit 1, naming each, when one is missing.
"""
import sys
from pathlib import Path

import run_example


def main(arguments) -> int:
    if len(arguments) < 3 or (arguments[0], len(arguments)) not in (("prepare", 3), ("keep", 4)):
        print(__doc__, file=sys.stderr)
        return 2
    hooks = run_example.job_data_hooks(arguments[1])
    if hooks is None:
        return 0
    root = Path(arguments[2])
    if arguments[0] == "prepare":
        hooks.prepare_data(root)
        return 0
    problems = run_example.keep_job_files(hooks, root, Path(arguments[3]))
    for problem in problems:
        print(f"{arguments[1]}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
