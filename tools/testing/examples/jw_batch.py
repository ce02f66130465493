#!/usr/bin/python3
"""Checks what examples/jw_batch.scr leaves: a batch import of data/Drawings/jw/ and a batch
export of its drawings into data/Drawings/jw/out.

Usage: jw_batch.py OUT_DIR
The data holds floor-1F.JWW and floor-2F.JWW (labelled stand-ins for JW files, made here) beside
floor-1F.dxf and floor-2F.dxf, copies of the sample floors as an earlier import left them. The
import writes floor-1F.DWG and floor-2F.DWG, the test converter's placeholders naming their JW
files, and re-saves each drawing (the DXF beside its name, on our host) as AC1018. The export
writes floor-1F.JWW and floor-2F.JWW into the save folder out, each the placeholder of a
prepared work copy; no work file or command file is left in either folder. The export's log
beside KXJWTrans.arx in the build tree has its head and one success line for each drawing, in the
file list's order. The pictures of both file lists, both confirmations and the overwrite question
are there. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
import shutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parent))

try:
    import ezdxf
except ImportError:
    print("jw_batch: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

NAME = "jw_batch"
FLOORS = ("floor-1F", "floor-2F")  # in the file list's order
FOLDER = "Drawings/jw"
KEPT_FILES = tuple(f"{FOLDER}/{floor}.{ext}" for floor in FLOORS for ext in ("DWG", "dxf")) + \
    tuple(f"{FOLDER}/out/{floor}.JWW" for floor in FLOORS)
# Copied only when the job left them, which it must not.
MAYBE_KEPT_FILES = tuple(f"{FOLDER}/{sub}{name}" for sub in ("", "out/")
                         for name in ("KXJWTRANSWORK*", "Command.txt"))
PLACEHOLDER = b"Placeholder written by the test converter"
JW_STAND_IN = "JW file stand-in: the test converter does not read it.\r\n"
PICTURES = ("file-list.png", "import-confirm.png", "overwrite.png", "export-list.png",
            "export-confirm.png")


def prepare_data(root: Path) -> None:
    """The JW files to import, each beside the drawing an earlier import made of it."""
    folder = root / FOLDER
    (folder / "out").mkdir(parents=True)
    for floor in FLOORS:
        (folder / f"{floor}.JWW").write_bytes(JW_STAND_IN.encode("ascii"))
        shutil.copyfile(root / "Drawings" / f"{floor}.dxf", folder / f"{floor}.dxf")


def module_folder() -> Path | None:
    build = os.environ.get("KX_JOB_BUILD_DIR")
    if not build:
        return None
    found = sorted(Path(build).glob("**/KXJWTrans.arx"))
    return found[0].parent if found else None


def source_named(placeholder: Path) -> str:
    """The source line of the test converter's placeholder, or "" when it is none."""
    data = placeholder.read_bytes()
    if not data.startswith(PLACEHOLDER):
        return ""
    for line in data.decode("utf-8", errors="replace").split("\r\n"):
        if line.startswith("source: "):
            return line[len("source: "):]
    return ""


def output_problems(out: Path) -> list[str]:
    problems = []
    for floor in FLOORS:
        dwg, jww, dxf = out / f"{floor}.DWG", out / f"{floor}.JWW", out / f"{floor}.dxf"
        if not dwg.is_file() or not source_named(dwg).endswith(f"jw/{floor}.JWW"):
            problems.append(f"{dwg.name}: not the converter's drawing of {floor}.JWW")
        if not jww.is_file() or "KXJWTRANSWORK" not in source_named(jww).upper():
            problems.append(f"{jww.name}: not in the save folder as the converter's file of the "
                            "prepared copy")
        if dxf.is_file():
            version = ezdxf.readfile(dxf).dxfversion
            if version != "AC1018":
                problems.append(f"{dxf.name}: saved as {version}, expected the re-save's AC1018")
    for left in sorted(out.glob("KXJWTRANSWORK*")) + sorted(out.glob("Command.txt")):
        problems.append(f"{left.name}: a work file was left")
    for picture in PICTURES:
        if not (out / picture).is_file():
            problems.append(f"{picture}: not written")
    return problems


def log_problems() -> list[str]:
    folder = module_folder()
    if folder is None:
        return ["KXJWTrans.arx: not found in the job's build tree"]
    log = folder / "KXJWTRANS.LOG"
    if not log.is_file():
        return ["KXJWTRANS.LOG: the batch left no log beside the module"]
    lines = log.read_bytes().decode("utf-8").split("\r\n")
    expected_entries = [(f"jw/{floor}.DWG", f"jw/out/{floor}.JWW") for floor in FLOORS]
    problems = []
    if lines[:1] != ["Korvex→JWCAD一括変換処理ﾛｸﾞ情報"] or len(lines) < 2 or \
            not lines[1].startswith("実行日時:"):
        problems.append(f"KXJWTRANS.LOG: head {lines[:2]}, expected the export's")
    entries = [line for line in lines[2:] if line]
    if len(entries) != len(expected_entries) or not all(
            entry.startswith("変換成功 ... (") and f"{source}) → (" in entry and
            entry.endswith(f"{target})") for entry, (source, target) in
            zip(entries, expected_entries)):
        problems.append(f"KXJWTRANS.LOG: entries {entries}, expected one success a drawing")
    return problems


def main(out: Path) -> list[str]:
    return output_problems(out) + log_problems()


if __name__ == "__main__":
    found = main(Path(sys.argv[1]))
    for line in found:
        print(f"{NAME}: {line}")
    sys.exit(1 if found else 0)
