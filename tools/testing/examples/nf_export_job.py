"""What the NF export examples share: the converter stand-in their jobs install in the NF folder
of the job's data copy, and the checks of what a run leaves there.

The stand-in records each run's arguments (one line, tab-separated, in converter_calls.txt beside
it) and writes the output file "[Convert]<input name>", as the outside converter would.
"""
import configparser
import os
from pathlib import Path

NF_FOLDER = Path("System") / "Custom" / "NFFILE"
CONVERTER = """#!/usr/bin/python3
import sys
from pathlib import Path
here = Path(sys.argv[0]).resolve().parent
with open(here / "converter_calls.txt", "a", encoding="utf-8") as calls:
    calls.write("\\t".join(sys.argv[1:]) + "\\n")
Path(sys.argv[3]).write_text("[Convert]" + Path(sys.argv[2]).name + "\\n", encoding="utf-8")
"""


def install_converter(root: Path) -> None:
    folder = root / NF_FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    program = folder / "Adds01.exe"
    program.write_text(CONVERTER, encoding="utf-8")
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
