#!/usr/bin/python3
"""Checks what examples/ceq_batch.scr leaves: the batch import of data/Drawings/ceq/batch/.

Usage: ceq_batch.py OUT_DIR
Both whole pairs are converted: exhaust.dxf and supply.dxf (kept from the job's data) are
drawings of imported pieces, each of the sample pair's nine pieces a reference whose block
carries its element code (KX_ELEMENT), audited clean; the old DXFs are kept as .bak. The damaged
pair is reported by name. The report is read from the job run again with its
transcript kept: the read message naming damaged.dxf, "...damaged.ceqの変換が失敗しました!" and the
summary of three files and one failure (a second overwrite question after すべて上書き would find
no answer queued and end the batch before its summary). The
pictures of the file list and of the overwrite dialog are there. One line per problem; exit 0
when there is none, 1 otherwise.
"""
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("ceq_batch: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

import audit_dxf  # noqa: E402

NAME = "ceq_batch"
ROOT = HERE.parents[2]
SCRIPT = ROOT / "examples" / f"{NAME}.scr"
BATCH = ROOT / "data" / "Drawings" / "ceq" / "batch"
KEPT_FILES = ("Drawings/ceq/batch/exhaust.dxf", "Drawings/ceq/batch/supply.dxf",
              "Drawings/ceq/batch/exhaust.bak", "Drawings/ceq/batch/supply.bak")
PIECES = 9
REPORT = (
    "DXFファイルの読み込みが失敗。errcode = ",
    "damaged.dxf",
    "damaged.ceqの変換が失敗しました!",
    "変換したいファイルは：3 \\nその中で、失敗は：1",
)


def prepare_data(root: Path) -> None:
    """The job converts the sample batch folder as it is."""


def converted_problems(path: Path, source: Path) -> list[str]:
    problems = [f"{path.name}: {p}" for p in audit_dxf.audit(path)]
    doc = ezdxf.readfile(path)
    coded = 0
    for entity in doc.modelspace().query("INSERT"):
        record = doc.blocks.get(entity.dxf.name).block_record
        if record.has_xdata("KX_ELEMENT"):
            coded += 1
    if coded != PIECES:
        problems.append(f"{path.name}: {coded} imported pieces, expected {PIECES}")
    backup = path.with_suffix(".bak")
    if backup.is_file() and backup.read_bytes() != source.read_bytes():
        problems.append(f"{backup.name}: not the sample's {source.name} as it was")
    return problems


def transcript_problems() -> list[str]:
    keys = ("KX_JOB_HOSTCAD", "KX_JOB_DATA", "KX_JOB_LOADER_LIST", "KX_JOB_BUILD_DIR")
    hostcad, data, loader_list, build_dir = [os.environ.get(key) for key in keys]
    if not hostcad or not data:
        return ["the job's hostcad is not known (run this check through run_example.py)"]
    import run_example  # noqa: E402 (only when the job runs again)
    with tempfile.TemporaryDirectory(prefix=f"kx-{NAME}-") as scratch:
        root, out = Path(scratch) / "data", Path(scratch) / "out"
        out.mkdir()
        shutil.copytree(data, root)
        transcript = Path(scratch) / "transcript.txt"
        with open(transcript, "wb") as kept:
            code = run_example.run_job(hostcad, root, str(SCRIPT), out, out / f"{NAME}.dxf",
                                       out / f"{NAME}.png", loader_list, build_dir, stdout=kept)
        text = transcript.read_text(encoding="utf-8", errors="replace")
    problems = [] if code == 0 else [f"the second run: hostcad exited {code}"]
    for wanted in REPORT:
        if wanted not in text:
            problems.append(f"the report lacks {wanted!r}")
    return problems


def main(out: Path) -> list[str]:
    problems = []
    for name in ("exhaust", "supply"):
        converted = out / f"{name}.dxf"
        if not converted.is_file():
            problems.append(f"{name}.dxf: not kept")
            continue
        problems += converted_problems(converted, BATCH / f"{name}.dxf")
    for picture in ("file-list.png", "overwrite.png"):
        if not (out / picture).is_file():
            problems.append(f"{picture}: not written")
    problems += transcript_problems()
    return problems


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
