#!/usr/bin/python3
"""Checks what examples/settings.scr leaves in its output folder: the settings file KxConfig.ini
as the job kept it, read with Python's configparser (an independent reader), and the pictures of
the two pages.

Usage: settings.py OUT_DIR
The job sets the decimals of real numbers to 3 and the attribute separator to "-" in the full
settings dialog and confirms. KxConfig.ini must hold [環境設定] 実数精度桁数 = 3 and
属性値区切り記号 = "-",ON (the separator quoted, switched on), and in its own section [ｵﾌﾟｼｮﾝ] the three
options the dialog always writes. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

NAME = "settings"
MAIN_SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
# The job's data copy: KxConfig.ini as the confirmation left it.
KEPT_FILES = ("System/KxConfig.ini",)
PICTURES = (f"{NAME}.png", f"{NAME}-scales.png")
EXPECTED = {
    ("環境設定", "実数精度桁数"): "3",
    ("環境設定", "属性値区切り記号"): '"-",ON',
    ("ｵﾌﾟｼｮﾝ", "ACAD_DRAW_ASSIST"): "OFF",
    ("ｵﾌﾟｼｮﾝ", "KEITOU_MODE"): "OFF",
}


def prepare_data(root: Path) -> None:
    """The full settings dialog chosen: CONFIGURATION_TOOL "ON" in the main settings file's options
    (the file is CP932, as the main plug-in reads it)."""
    path = root / MAIN_SETTINGS
    text = path.read_bytes().decode("cp932")
    section = "[ｵﾌﾟｼｮﾝ]\r\n" if "[ｵﾌﾟｼｮﾝ]\r\n" in text else "[ｵﾌﾟｼｮﾝ]\n"
    newline = section[len("[ｵﾌﾟｼｮﾝ]"):]
    text = text.replace(section, section + "CONFIGURATION_TOOL=ON" + newline, 1)
    path.write_bytes(text.encode("cp932"))


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    for picture in PICTURES:
        if not (out / picture).is_file():
            problems.append(f"{picture}: missing")
    config = configparser.ConfigParser(interpolation=None, strict=False)
    config.optionxform = str
    try:
        config.read_string((out / "KxConfig.ini").read_bytes().decode("cp932"))
    except (OSError, configparser.Error, UnicodeDecodeError) as error:
        print(f"{NAME}: KxConfig.ini: {error}")
        return 1
    for (section, key), expected in EXPECTED.items():
        value = config.get(section, key, fallback=None)
        if value != expected:
            problems.append(f"KxConfig.ini: [{section}] {key} is {value!r}, not {expected!r}")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
