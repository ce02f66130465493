#!/usr/bin/python3
"""Checks what examples/tower_settings.scr leaves in its output folder.

Usage: tower_settings.py OUT_DIR
tower_settings.png, the picture of the tower settings dialog, must show ink, and its three
picture frames must be drawn in: in the right part of the dialog, where the frames stand, more
than a few per cent of the pixels are neither white (the pictures' ground) nor the dialog's face
colour (the commonest colour of the dialog that is not white). One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

PICTURE = "tower_settings.png"
# The frames fill the dialog's right part: from 44 % of its width to its right edge.
FRAMES_FROM = 0.44
LEAST_FRAME_INK = 0.02
WHITE = (255, 255, 255)


def check(out: Path) -> list:
    problems = png_ink.picture_problems(out, [PICTURE])
    if problems:
        return problems
    width, height, rows = png_ink.read_png(out / PICTURE)
    left = int(width * FRAMES_FROM)
    colours = Counter(p[:3] for row in rows for p in row)
    face = next((c for c, _ in colours.most_common() if c != WHITE), WHITE)
    frames = [p[:3] for row in rows for p in row[left:]]
    drawn = sum(1 for p in frames if p not in (WHITE, face))
    share = drawn / len(frames) if frames else 0.0
    if share < LEAST_FRAME_INK:
        problems.append(f"{PICTURE}: the picture frames have {share:.3f} drawn, "
                        f"not {LEAST_FRAME_INK} or more")
    return problems


def main(argv) -> int:
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(Path(argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
