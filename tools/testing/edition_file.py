#!/usr/bin/python3
"""The launcher's hand-over file, written for jobs that start hostcad without the launcher.

Usage: edition_file.py HOST_ROOT [SETTINGS_FILE]
The launcher kxce leaves Kx_Edition.ekx in the user's temporary folder (the host root's Temp/):
one line, the main settings file's bare name (ASCII) and CR LF, a regular file only the user may
read or write (mode 0600). The main plug-in takes it only so, reads the name and deletes the file.
This module is the one statement of that format for the tools: `./kx run` calls it as a program,
the example runner imports it, and the launcher's end-to-end job checks that the launcher's file
and this one are the same bytes with the same mode.
"""
import os
import sys
from pathlib import Path

SETTINGS_FILE = "QZMEAEEEE2017.ini"
FILE_NAME = "Kx_Edition.ekx"
MODE = 0o600


def content(settings_file: str = SETTINGS_FILE) -> bytes:
    """The file's bytes: the bare name and CR LF."""
    return f"{settings_file}\r\n".encode("ascii")


def path(root: Path) -> Path:
    return Path(root) / "Temp" / FILE_NAME


def write(root: Path, settings_file: str = SETTINGS_FILE) -> Path:
    """Writes the file beside its place and renames it over it, so that neither a link nor an
    older file of someone else at that name is written through."""
    target = path(root)
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(FILE_NAME + ".partial")
    partial.unlink(missing_ok=True)
    fd = os.open(partial, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW, MODE)
    with os.fdopen(fd, "wb") as f:
        f.write(content(settings_file))
    os.chmod(partial, MODE)
    os.replace(partial, target)
    return target


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        sys.exit(2)
    write(Path(sys.argv[1]), *sys.argv[2:])
