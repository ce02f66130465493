#!/usr/bin/python3
"""Checks what examples/nf_misc_renumber.scr leaves: the instrument renumbered "12" and refused.

Usage: nf_misc_renumber.py OUT_DIR
The saved drawing audits clean with as many entities as data/Drawings/nf_misc_open_number.dxf,
and its instrument (handle 56) carries the number 12 typed into the attribute bar. The job is run
again with its transcript kept: the export shows the warning asking for a three-digit instrument
number, and the NF folder holds no instrument file and the converter was not run. The pictures of
the attribute bar, of the export dialog and of the view on the instrument are there. One line per
problem; exit 0 when there is none, 1 otherwise.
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
    print("nf_misc_renumber: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import nf_export_job  # noqa: E402

NAME = "nf_misc_renumber"
ROOT = HERE.parents[2]
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
SOURCE = ROOT / "data" / "Drawings" / "nf_misc_open_number.dxf"
INSTRUMENT = "56"
WARNING = "計装品番号が不正です。\\n3桁の計装品番号を設定してください。"
PICTURES = ("nf_misc_renumber-bar.png", "nf_misc_renumber-export.png", "nf_misc_renumber.png")


def prepare_data(root: Path) -> None:
    nf_export_job.install_converter(root)


def drawing_problems(out: Path) -> list:
    path = out / f"{NAME}.dxf"
    if not path.is_file():
        return [f"{path.name}: not saved"]
    doc = ezdxf.readfile(path)
    problems = [f"{path.name}: audit: {e.message}" for e in doc.audit().errors]
    source = ezdxf.readfile(SOURCE)
    if len(doc.modelspace()) != len(source.modelspace()):
        problems.append(f"{path.name}: {len(doc.modelspace())} entities, {SOURCE.name} has "
                        f"{len(source.modelspace())}")
    instrument = doc.entitydb.get(INSTRUMENT)
    items = [t.value for t in instrument.get_xdata("KX_ATTR")] if instrument is not None else []
    if not any(item.startswith("NENO|12|") for item in items):
        problems.append(f"{path.name}: the instrument's number is not 12: {items[:3]}")
    return problems


def rerun_problems() -> list:
    """The warning from the job's transcript, and the NF folder of its data copy."""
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
        folder = root / nf_export_job.NF_FOLDER
        written = sorted(p.name for p in folder.iterdir()
                         if p.name not in ("Adds01.exe", "converter_calls.txt")) \
            if folder.is_dir() else []
        calls = nf_export_job.converter_calls(folder / "converter_calls.txt")
    problems = [] if code == 0 else [f"the second run: hostcad exited {code}"]
    if WARNING not in text:
        problems.append(f"the transcript lacks the warning {WARNING!r}")
    if written:
        problems.append(f"the NF folder holds {written}")
    if calls:
        problems.append(f"the converter ran: {calls}")
    return problems


def main(out: Path) -> list:
    problems = drawing_problems(out)
    for picture in PICTURES:
        if not (out / picture).is_file():
            problems.append(f"{picture}: not written")
    problems += rerun_problems()
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
