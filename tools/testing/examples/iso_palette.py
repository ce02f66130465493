#!/usr/bin/python3
"""Checks what examples/iso_palette.scr leaves in its output folder: the saved drawing audits
clean; the job's KxConfig.ini holds the fitting scale 1.25 stored with one decimal (1.3), the
measured decimals "ON,3" and the isometric mark of the dimension settings; and the pictures of
the palette and of the dimension settings show ink.

Usage: iso_palette.py OUT_DIR
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("iso_palette: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

route = example_checks.load_example_check("duct-route")

NAME = "iso_palette"
KEPT_FILES = ("System/KxConfig.ini",)
OUT = None
EXPECTED = [("ISOMETRIC", "PARTS_SCALE", "1.3"), ("ISOMETRIC", "DIMDEC", "ON,3"),
            ("寸法線", "アイソメ寸法", "1")]


def prepare_data(root: Path) -> None:
    """The job writes into its own copy's KxConfig.ini, kept for the check."""


def read_config(path: Path):
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8-sig")
    except UnicodeDecodeError:
        text = raw.decode("cp932")
    config = configparser.ConfigParser(interpolation=None, strict=False,
                                       comment_prefixes=(";",), inline_comment_prefixes=None)
    config.optionxform = str
    config.read_string(text)
    return config


def check(doc, problems):
    path = OUT / "KxConfig.ini"
    if not path.is_file():
        problems.append("the job's KxConfig.ini was not kept")
        return
    config = read_config(path)
    for section, key, value in EXPECTED:
        found = config.get(section, key, fallback=None)
        if found != value:
            problems.append(f"[{section}] {key} is {found!r}, expected {value!r}")


if __name__ == "__main__":
    if len(sys.argv) == 2:
        OUT = Path(sys.argv[1])
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, route.audit, check,
                                      [f"{NAME}.png", "iso_palette_dims.png"],
                                      (255, 255, 255)))
