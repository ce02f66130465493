"""The command line of an example's job run once more on a fresh copy of the data, for the checks
that read what the job said. The job is run as run_example.py ran it (KX_JOB_HOSTCAD,
KX_JOB_DATA, KX_JOB_LOADER_LIST, KX_JOB_BUILD_DIR)."""
import os
import re
import shutil
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]


def transcript(name: str):
    """(problems, text): the problems of the run and its command line ("" when it did not run)."""
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    hostcad, data, loader_list, build_dir = [os.environ.get(key) for key in keys]
    if not hostcad or not data:
        return ["the job's hostcad is not known (run this check through run_example.py)"], ""
    sys.path.insert(0, str(HERE.parent))
    import run_example  # noqa: E402 (only when the job runs again)
    with tempfile.TemporaryDirectory(prefix=f"kx-{name}-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        kept = Path(scratch) / "transcript.txt"
        with open(kept, "wb") as stdout:
            code = run_example.run_job(hostcad, root, str(ROOT / "examples" / f"{name}.scr"), out,
                                       out / f"{name}.dxf", out / f"{name}.png", loader_list,
                                       build_dir, stdout=stdout)
        text = kept.read_text(encoding="utf-8", errors="replace")
    return ([] if code == 0 else [f"the second run: hostcad exited {code}"]), text


MARKS_SAID = re.compile(r"干渉マークを(\d+)個配置しました。")
SLEEVES_SAID = re.compile(r"スリーブを(\d+)個配置しました。")


def said_counts(text: str, said: re.Pattern) -> list:
    """The counts the command lines of this kind say, in the order they were said."""
    return [int(n) for n in said.findall(text)]


def count_problems(name: str, marks: list, sleeves: list) -> list:
    """The job run again must say, command by command, the marks and the sleeves it placed."""
    problems, text = transcript(name)
    if not text:
        return problems
    for what, said, wanted in (("marks", MARKS_SAID, marks), ("sleeves", SLEEVES_SAID, sleeves)):
        found = said_counts(text, said)
        if found != wanted:
            problems.append(f"the command line says {found} {what} placed, the drawing holds "
                            f"{wanted}")
    return problems
