"""What the NF export examples share: the converter stand-in their jobs install in the NF folder
of the job's data copy, and the checks of what a run leaves there.

The stand-in records each run's arguments (one line, tab-separated, in converter_calls.txt beside
it) and writes the output file "[Convert]<input name>", as the outside converter would.
"""
import configparser
import hashlib
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

import ezdxf

NF_FOLDER = Path("System") / "Custom" / "NFFILE"
# The converter stand-in is the NF tests' own small program, compiled here once per machine and
# source: the export runs it once per part file, and a plan of a project's size has thousands,
# so it must start as fast as the real converter would, not as a shell or an interpreter does.
CONVERTER_SOURCE = Path(__file__).resolve().parents[3] / "AddIn" / "KXRVMNFFILE" / "tests" / \
    "nf_converter_stub.cpp"
COMPILERS = ("c++", "g++", "clang++-16")


def converter_program() -> Path:
    """The stand-in compiled from CONVERTER_SOURCE, kept in the temporary folder under the hash of
    its source and compiler (written beside and renamed, so parallel jobs never see half of it).
    Linked statically where the C library allows, which spares each start the loader's work."""
    compiler = next((found for name in COMPILERS if (found := shutil.which(name))), None)
    if compiler is None:
        raise RuntimeError("no C++ compiler to build the NF converter stand-in with")
    source = CONVERTER_SOURCE.read_bytes()
    digest = hashlib.sha256(source + compiler.encode()).hexdigest()[:16]
    program = Path(tempfile.gettempdir()) / f"kx-nf-converter-{digest}"
    if program.is_file():
        return program
    flags = ["-O2", "-fno-exceptions", "-fno-rtti"]
    with tempfile.TemporaryDirectory(dir=program.parent, prefix=program.name + "-") as scratch:
        built = Path(scratch) / "converter"
        for linking in (["-static"], []):
            made = subprocess.run([compiler, *flags, *linking, "-o", str(built),
                                   str(CONVERTER_SOURCE)], capture_output=True, text=True)
            if made.returncode == 0:
                break
        else:
            raise RuntimeError(f"cannot build the NF converter stand-in: {made.stderr.strip()}")
        os.replace(built, program)
    return program


def install_converter(root: Path) -> None:
    folder = root / NF_FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    program = folder / "Adds01.exe"
    shutil.copyfile(converter_program(), program)
    os.chmod(program, 0o755)


def converter_calls(path: Path) -> list:
    if not path.is_file():
        return []
    return [line.split("\t") for line in path.read_text(encoding="utf-8").splitlines()]


def previous_values(path: Path, section: str) -> dict:
    """The section of NF前回値.ini (CP932) read with configparser."""
    config = configparser.ConfigParser(interpolation=None)
    config.optionxform = str
    config.read_string(path.read_bytes().decode("cp932"))
    return dict(config[section]) if config.has_section(section) else {}


ROOT = Path(__file__).resolve().parents[3]
GOLDENS = ROOT / "AddIn" / "KXRVMNFFILE" / "tests" / "data"


def kept_files(line_files) -> tuple:
    """The KEPT_FILES of an export job: its NF files, the converter's runs and NF前回値.ini."""
    return tuple(str(NF_FOLDER / name) for name, _ in line_files) + (
        str(NF_FOLDER / "converter_calls.txt"), "System/Custom/NF前回値.ini")


def line_file_problems(name: str, written: Path, golden: Path) -> list:
    """The file against the golden one laid out for the drawing as it was before the export.
    The main plug-in recomputes every element's SELV from its floor level (S401) before the export
    and empties it where a drawing has none, so heights may differ: records, names, numbers and
    widths must be the golden ones, and the line record whole."""
    got = written.read_bytes().decode("cp932").split("\r\n")
    want = golden.read_bytes().decode("cp932").split("\r\n")
    if len(got) != len(want):
        return [f"{name}: {len(got)} records, {golden.name} has {len(want)}"]
    problems = []
    for number, (line, expected) in enumerate(zip(got, want), 1):
        if line[:36] != expected[:36] or len(line) != len(expected):
            problems.append(f"{name}:{number}: {line[:36]!r}, expected {expected[:36]!r}")
        elif line[:6] in ("DUCT01", "PIPE01") and line != expected:
            problems.append(f"{name}:{number}: the line record differs from {golden.name}")
    return problems


def export_problems(out: Path, job: str, line_files, keyword: str, category: str,
                    first_field: str, source: str, tolerance: bool = True,
                    later_files=()) -> list:
    """Every check of one category's export in a job's output folder: the NF files against their
    goldens, one converter run with the keyword per file (then per file of later_files, names of
    files a later export of the job wrote, which the caller checks), the category's 18 keys (and
    with tolerance the tolerance 25) in NF前回値.ini, and the saved drawing auditing clean with as
    many entities as its source."""
    problems = []
    for name, golden in line_files:
        if not (out / name).is_file():
            problems.append(f"{name}: not written")
        else:
            problems += line_file_problems(name, out / name, GOLDENS / golden)
    converted = [name for name, _ in line_files] + list(later_files)
    calls = converter_calls(out / "converter_calls.txt")
    calls = [call for call in calls if call[0] == keyword]
    if len(calls) != len(converted):
        problems.append(f"converter runs: {calls}")
    for call, name in zip(calls, converted):
        if len(call) != 3 or Path(call[1]).name != name or Path(call[2]).name != "[Convert]" + name:
            problems.append(f"converter run for {name}: {call}")
    values = previous_values(out / "NF前回値.ini", "ＮＦファイル")
    if any(f"{category}項目{n}" not in values for n in range(1, 19)) or \
            values.get(f"{category}項目1") != first_field:
        problems.append(f"NF前回値.ini: {category} fields {values}")
    if tolerance and values.get("トレランス", "").strip() != "25.000":
        problems.append(f"NF前回値.ini: tolerance {values.get('トレランス')!r}")
    doc = ezdxf.readfile(out / f"{job}.dxf")
    problems += [f"{job}.dxf: audit: {e.message}" for e in doc.audit().errors]
    input_doc = ezdxf.readfile(ROOT / "data" / "Drawings" / source)
    if len(doc.modelspace()) != len(input_doc.modelspace()):
        problems.append(f"{job}.dxf: {len(doc.modelspace())} entities, {source} has "
                        f"{len(input_doc.modelspace())}")
    return problems
