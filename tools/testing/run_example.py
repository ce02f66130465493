#!/usr/bin/python3
"""Runs one example job as `./kx run` does and audits what it saves.

Usage: run_example.py HOSTCAD DATA_ROOT SCRIPT OUT_DIR
The job must exit 0 and leave NAME.dxf, which an independent reader loads and audits clean, and
NAME.png, a picture that is not empty; every other drawing or picture the job saves in OUT_DIR
(palettes, dialogs) is checked the same way. Exit 0 when all holds, 1 otherwise.
"""
import os
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import audit_dxf  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def main(hostcad: str, data_root: str, script: str, out_dir: str) -> int:
    name = Path(script).stem
    out = Path(out_dir)
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    drawing, picture = out / f"{name}.dxf", out / f"{name}.png"
    job = subprocess.run([hostcad, "--root", data_root, "--script", script,
                          "--save-as", str(drawing), "--render", str(picture)],
                         env=dict(os.environ, KX_OUT_DIR=str(out)))
    problems = [] if job.returncode == 0 else [f"{name}: hostcad exited {job.returncode}"]
    for needed in (drawing, picture):
        if not needed.is_file():
            problems.append(f"{needed}: not saved")
    for png in sorted(out.rglob("*.png")):
        with open(png, "rb") as f:
            if f.read(8) != PNG_SIGNATURE or png.stat().st_size < 100:
                problems.append(f"{png}: not a picture")
    for dxf in sorted(out.rglob("*.dxf")):
        problems += [f"{dxf}: {p}" for p in audit_dxf.audit(dxf)]
    for p in problems:
        print(p)
    print(f"run_example: {name}: {'ok' if not problems else 'FAILED'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
