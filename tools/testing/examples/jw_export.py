#!/usr/bin/python3
"""Checks what examples/jw_export.scr leaves: the single JW export of data/Drawings/floor-1F.dxf.

Usage: jw_export.py OUT_DIR
floor-1F.JWW (kept from the job's data) is the test converter's placeholder for the drawing's
prepared copy; no work file KXJWTRANSWORK.* is left beside the drawing, nor the command file.
The converter's record beside KXJWTrans.arx in the build tree (Convert.record, its last run) shows
it started by argument vector as "CMDFILE <drawing folder>/Command.txt" in the module's run folder
KXJWTRANS.RUN; the command file it was given (Convert.command) names the prepared copy, the JW
file and the options file, each line ended by CR LF. The saved drawing (floor-1F.dxf, saved by the
export before converting) audits clean in ezdxf. The pictures of the menu, the centre and the
file-type confirmation are there. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))

import audit_dxf  # noqa: E402

NAME = "jw_export"
KEPT_FILES = ("Drawings/floor-1F.JWW", "Drawings/floor-1F.dxf")
# Copied only when the job left them, which it must not.
MAYBE_KEPT_FILES = ("Drawings/KXJWTRANSWORK*", "Drawings/Command.txt")
PLACEHOLDER = b"Placeholder written by the test converter"


def prepare_data(root: Path) -> None:
    """The job exports the sample drawing as it is."""


def module_folder() -> Path | None:
    build = os.environ.get("KX_JOB_BUILD_DIR")
    if not build:
        return None
    found = sorted(Path(build).glob("**/KXJWTrans.arx"))
    return found[0].parent if found else None


def last_run(record: Path) -> list[str]:
    lines = record.read_text(encoding="utf-8", errors="replace").splitlines()
    starts = [i for i, line in enumerate(lines) if line.startswith("pid=")]
    return lines[starts[-1]:] if starts else []


def converter_problems() -> list[str]:
    folder = module_folder()
    if folder is None:
        return ["KXJWTrans.arx: not found in the job's build tree"]
    record = folder / "Convert.record"
    if not record.is_file():
        return ["Convert.record: the converter left no record of its run"]
    run = last_run(record)
    args = [line[4:] for line in run if line.startswith("arg=")]
    cwd = [line[4:] for line in run if line.startswith("cwd=")]
    problems = []
    if len(args) != 2 or args[0] != "CMDFILE" or Path(args[1]).name != "Command.txt" or \
            Path(args[1]).parent.name != "Drawings":
        problems.append(f"Convert.record: started with {args}, expected CMDFILE and the drawing "
                        "folder's Command.txt")
    if cwd != [str(folder / "KXJWTRANS.RUN")]:
        problems.append(f"Convert.record: ran in {cwd}, expected the module's run folder")
    command = folder / "Convert.command"
    if not command.is_file():
        return problems + ["Convert.command: the converter kept no command file"]
    text = command.read_bytes()
    lines = text.split(b"\r\n")
    if len(lines) != 4 or lines[3] != b"":
        problems.append(f"Convert.command: {len(lines) - 1} lines, expected three ended by CR LF")
    elif not lines[1].endswith(b"floor-1F.JWW") or b"KXJWTRANS" not in lines[0].upper():
        problems.append(f"Convert.command: source {lines[0]!r}, target {lines[1]!r}")
    return problems


def main(out: Path) -> list[str]:
    problems = []
    jw = out / "floor-1F.JWW"
    if not jw.is_file() or not jw.read_bytes().startswith(PLACEHOLDER):
        problems.append("floor-1F.JWW: the converter's file is not beside the drawing")
    for left in sorted(out.glob("KXJWTRANSWORK*")) + sorted(out.glob("Command.txt")):
        problems.append(f"{left.name}: a work file was left beside the drawing")
    drawing = out / "floor-1F.dxf"
    if drawing.is_file():
        problems += [f"floor-1F.dxf: {p}" for p in audit_dxf.audit(drawing)]
    else:
        problems.append("floor-1F.dxf: not kept")
    for picture in ("menu.png", "centre_dialog.png", "confirm.png"):
        if not (out / picture).is_file():
            problems.append(f"{picture}: not written")
    return problems + converter_problems()


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
