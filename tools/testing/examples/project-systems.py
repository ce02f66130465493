#!/usr/bin/python3
"""Checks what examples/project-systems.scr leaves in its output folder.

Usage: project-systems.py OUT_DIR
The job runs on the data as the RVM customer has it (prepare_data: CUSTOMNAME=RVM in the main
settings file, the store's RVM.ini with the system name SA-1 and the layer DSA). Demo3's project
file RVM.prj, kept into OUT_DIR and read with configparser (an independent INI reader), holds
exactly [PROJECT], the duct system [DUCT-001] with the colour written 3 and the pipe system
[PIPE-001] as the golden sections below. The two dialog pictures show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

NAME = "project-systems"
SETTINGS = "Windows/QZMEAEEEE2017.ini"
CUSTOM = "System/Custom"
KEPT_FILES = (f"{CUSTOM}/Demo3/RVM.prj",)
GOLDEN = {
    "PROJECT": {"NAME": "Demo3"},
    "DUCT-001": {"USED": "給気", "KIND": "角ダクト", "MAT1": "高圧", "MAT2": "GI",
                 "SYSTEMNAME": "SA-1", "COLORNUMBER": "3", "LAYERNAME": "DSA", "HEIGHT": "2400",
                 "HEIGHT-2": "0", "HEIGHT-3": "0", "CARDINAL": "自階"},
    "PIPE-001": {"USED": "給水", "LINEAGE": "鋼管", "KIND": "SGP", "HEIGHT": "2500",
                 "HEIGHT-2": "0", "HEIGHT-3": "0", "CARDINAL": "天井"},
}
PICTURES = (f"{NAME}.png", "duct-systems.png")
RVM_SECTIONS = ("[系統]\r\n項目数=1\r\n系統名1=SA-1\r\n"
                "[レイヤ]\r\n項目数=1\r\n画層1=DSA\r\n"
                "[色]\r\nデフォルト色(RGB)=255,255,255\r\n")


def prepare_data(root: Path) -> None:
    """The RVM customer's form: CUSTOMNAME=RVM, and the store's RVM.ini gets its system names,
    layers and default colour after what the sample holds."""
    settings = root / SETTINGS
    text = settings.read_bytes().decode("cp932")
    if "\r\nCUSTOMNAME=\r\n" not in text:
        raise RuntimeError(f"{SETTINGS} has no empty CUSTOMNAME to set")
    settings.write_bytes(text.replace("\r\nCUSTOMNAME=\r\n", "\r\nCUSTOMNAME=RVM\r\n")
                         .encode("cp932"))
    rvm = root / CUSTOM / "RVM.ini"
    body = rvm.read_text(encoding="utf-8")
    if not body.endswith("\n"):
        body += "\r\n"
    rvm.write_bytes((body + RVM_SECTIONS).encode("utf-8"))


def check_project_file(out: Path, problems: list) -> None:
    path = out / "RVM.prj"
    if not path.is_file():
        problems.append("RVM.prj: not kept")
        return
    data = path.read_bytes()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp932")
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read_string(text)
    sections = {name: dict(parser[name]) for name in parser.sections()}
    if sections != GOLDEN:
        problems.append(f"RVM.prj: sections {sections}, expected {GOLDEN}")


def main(argv=None) -> int:
    argv = sys.argv[1:] if argv is None else ([argv] if isinstance(argv, str) else argv)
    if len(argv) != 1:
        print(__doc__)
        return 2
    out = Path(argv[0])
    problems = []
    check_project_file(out, problems)
    problems += png_ink.picture_problems(out, PICTURES, (255, 255, 255))
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
