#!/usr/bin/python3
"""Checks what examples/nf_damaged.scr leaves: the NF export of a damaged duct drawing.

Usage: nf_damaged.py OUT_DIR
The saved drawing audits clean and holds as many entities as data/Drawings/nf_duct_damaged.dxf.
The job is run again with its transcript and data copy kept: the command line names the drawing,
the elbow's handle 4F and the problem code -15, the duplicated-number warning is shown, and the
NF folder holds no NF file and no converter run. One line per problem; exit 0 when there is none,
1 otherwise.
"""
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE))

try:
    import ezdxf
except ImportError:
    print("nf_damaged: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import nf_export_job  # noqa: E402

NAME = "nf_damaged"
ROOT = HERE.parents[2]
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
SOURCE = ROOT / "data" / "Drawings" / "nf_duct_damaged.dxf"
SAID = (
    "nf_duct_damaged.dxf: ブロック（ハンドル 4F）のデータが壊れているため出力しません（問題コード -15",
    "ﾗｲﾝ番号 [1] が重複しているため、出力できませんでした。",
)


def prepare_data(root: Path) -> None:
    nf_export_job.install_converter(root)


def drawing_problems(out: Path) -> list:
    doc = ezdxf.readfile(out / f"{NAME}.dxf")
    problems = [f"{NAME}.dxf: audit: {e.message}" for e in doc.audit().errors]
    source = ezdxf.readfile(SOURCE)
    if len(doc.modelspace()) != len(source.modelspace()):
        problems.append(f"{NAME}.dxf: {len(doc.modelspace())} entities, {SOURCE.name} has "
                        f"{len(source.modelspace())}")
    return problems


def second_run_problems() -> list:
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    hostcad, data, loader_list, build_dir = [os.environ.get(key) for key in keys]
    if not hostcad or not data:
        return ["the job's hostcad is not known (run this check through run_example.py)"]
    import run_example  # noqa: E402 (only when the job runs again)
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        prepare_data(root)
        transcript = Path(scratch) / "transcript.txt"
        with open(transcript, "wb") as kept:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir, stdout=kept)
        text = transcript.read_text(encoding="utf-8", errors="replace")
        left = sorted(p.name for p in (root / nf_export_job.NF_FOLDER).iterdir()
                      if p.name != "Adds01.exe")
    problems = [] if code == 0 else [f"the second run: hostcad exited {code}"]
    problems += [f"the command line lacks {wanted!r}" for wanted in SAID if wanted not in text]
    if left:
        problems.append(f"the NF folder holds {left}")
    return problems


def main(out: Path) -> list:
    return drawing_problems(out) + second_run_problems()


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
