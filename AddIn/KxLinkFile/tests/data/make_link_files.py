#!/usr/bin/python3
"""Writes the files the file-link tests link: a text file, a picture 80 x 40 pixels as PNG, JPEG
and GIF (a blue field with a red square, 96 dots per inch), and a ".jpg" that holds no picture.

Usage: make_link_files.py [FOLDER]   (FOLDER: where to write, default beside this script)
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw


def picture() -> Image.Image:
    image = Image.new("RGB", (80, 40), (40, 80, 200))
    ImageDraw.Draw(image).rectangle((30, 10, 50, 30), fill=(220, 40, 40))
    return image


def main(argv) -> int:
    folder = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent
    image = picture()
    image.save(folder / "photo.png", dpi=(96, 96))
    image.save(folder / "photo.jpg", dpi=(96, 96), quality=90)
    image.save(folder / "photo.gif")
    (folder / "note.txt").write_bytes("linked note\r\n".encode("cp932"))
    (folder / "broken.jpg").write_bytes(b"this is no picture\r\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
