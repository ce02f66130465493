#!/usr/bin/python3
"""A SAVE on a full file system: the script says why and fails, the drawing keeps its bytes.

Runs hostcad inside a private mount namespace on a small tmpfs that is filled to the last block
before the script saves. Skipped (exit 77) where the machine allows no private mount.

usage: save_on_full_disk.py HOSTCAD DRAWING OUTPUT_DIR
"""
import os
import shutil
import subprocess
import sys
from pathlib import Path

SKIPPED = 77


def fill(folder: Path) -> None:
    """Writes a filler file until the file system refuses another byte."""
    fd = os.open(folder / "filler", os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
    try:
        for size in (65536, 4096, 1):
            try:
                while os.write(fd, b"\0" * size) > 0:
                    pass
            except OSError:
                pass
    finally:
        os.close(fd)


def inside(hostcad: str, drawing: str, mounted: Path) -> int:
    target = mounted / "plan.dxf"
    shutil.copyfile(drawing, target)
    before = target.read_bytes()
    script = mounted / "save.scr"
    script.write_text("LINE 0,0 10,0\n\nSAVE\n", encoding="utf-8")
    fill(mounted)
    run = subprocess.run([hostcad, "--open", str(target), "--script", str(script)],
                         capture_output=True, text=True, timeout=120)
    said = run.stdout + run.stderr
    faults = []
    if run.returncode == 0:
        faults.append("the script exited 0 after a failed save")
    expected = f"The drawing could not be saved to {target}: "
    if expected not in said:
        faults.append(f"no line saying {expected!r}")
    if "No space left on device" not in said:
        faults.append("the reason (no space left) is not said")
    if target.read_bytes() != before:
        faults.append("the drawing on disk changed")
    left = sorted(p.name for p in mounted.iterdir() if p.name not in {"plan.dxf", "save.scr",
                                                                      "filler"})
    if left:
        faults.append(f"files left behind: {left}")
    for fault in faults:
        print(f"FAIL: {fault}")
    if faults:
        print(said)
        return 1
    print("a save on a full file system says why, fails the script and keeps the drawing")
    return 0


def main() -> int:
    if len(sys.argv) == 5 and sys.argv[1] == "--inside":
        return inside(sys.argv[2], sys.argv[3], Path(sys.argv[4]))
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    hostcad, drawing, output = sys.argv[1:]
    mounted = Path(output).resolve() / "small_fs"
    shutil.rmtree(mounted, ignore_errors=True)
    mounted.mkdir(parents=True)
    probe = subprocess.run(["unshare", "-rm", "true"], capture_output=True)
    if probe.returncode != 0:
        print("skipped: no private mount namespace on this machine")
        return SKIPPED
    command = (f'mount -t tmpfs -o size=256k kx_full "{mounted}" && '
               f'exec /usr/bin/python3 -B "{os.path.abspath(__file__)}" --inside '
               f'"{os.path.abspath(hostcad)}" "{os.path.abspath(drawing)}" "{mounted}"')
    return subprocess.run(["unshare", "-rm", "sh", "-c", command]).returncode


if __name__ == "__main__":
    sys.exit(main())
