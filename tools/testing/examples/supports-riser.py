#!/usr/bin/python3
"""Checks what examples/supports-riser.scr leaves in its output folder, as supports.py checks the
supports of examples/supports.scr.

Usage: supports-riser.py OUT_DIR
prepare_data names the customer RVM. supports-riser.dxf must audit clean and hold one support
group round the riser at 8000,3000: its symbol with the four lines of the outline round the riser,
its label (number 1 over 立てダクト), its steel members with template styles, KX_LINK, KX_ATTR with
SDIR 立てダクト and KX_STEEL with one 32-field element per member. The job's picture must be
framed on the support with ink on white, and the dialog's picture must not be blank.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

supports = example_checks.load_example_check("supports")

NAME = "supports-riser"
SUPPORTS = [((8000.0, 3000.0), "1", "立てダクト", "立てダクト", 4)]
PICTURES = [f"{NAME}.png", "supports-riser-dialog.png"]


def prepare_data(root: Path) -> None:
    """The customer RVM, as for supports.scr."""
    supports.prepare_data(root)


def check(doc, problems):
    supports.check_supports(doc, problems, SUPPORTS)


if __name__ == "__main__":
    sys.exit(example_checks.run_check(sys.argv, __doc__, NAME, supports.route.audit, check,
                                      PICTURES, (255, 255, 255)))
