#!/usr/bin/python3
"""Writes data/Drawings/addin_probe.dxf, the drawing examples/addin_probe.scr drives the add-in
interface on, by letting the main plug-in draw it in hostcad as a user would.

The set-up of a new drawing makes the frame: A3 at 1:50 (21000 x 14850), with the records it
writes, KX_WAKU "50" "A3", KX_FLOOR "1F" "4000", KX_PROJECT "P1|0|0" (the sample project P1 as
the default project) and KX_LEVEL "0" "100000" "1000". The pipe palette draws a 給水 pipe at 2800
along (2000,2000), (5000,2000), (5000,4000), (7000,4000): three pieces and two elbows, its end
at (7000,4000) left free. The duct palette draws a rectangular supply duct 400 x 300 at 2700 from
(2000,6500) to (7000,6500): one straight piece. Everything else in the frame is left free for
later jobs: x above 8000 and y above 8000.

The job runs on a copy of the sample data whose main settings ask for that paper, scale and
default project; data/ itself is not touched but for the drawing written.

Usage: make_addin_probe_drawing.py HOSTCAD BUILD_DIR [OUT.dxf]
  HOSTCAD    build/run/host/app/hostcad (./kx run builds it)
  BUILD_DIR  the tree whose modules are loaded (build/run)
  OUT.dxf    default data/Drawings/addin_probe.dxf of this repository
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_example  # noqa: E402

SETTINGS = Path("Windows") / run_example.SETTINGS_FILE
# The main settings the drawing is set up with, key by key of their section.
PAPER_KEYS = {"[環境設定]": {"用紙サイズ": "A3", "縮尺": "50"}}
PROJECT_KEYS = {**PAPER_KEYS, "[ｵﾌﾟｼｮﾝ]": {"DEF_PROJECT": "P1"}}

# First the routes, on a new drawing the set-up gives its frame: the palettes draw a project's
# systems once a project is current, so the project comes after them.
ROUTES = """\
@load Tarvo.arx
@new "Template/kx.dxf"
KX_VIEW_PIPE
@esc
KX_VIEW_PIPE
@esc
@ui "配管" 358 set "2800"
KX_MAKE_PIPE
2000,2000
@move 5000,2000
5000,2000
@move 5000,4000
5000,4000
@move 7000,4000
7000,4000
@esc
KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 430 select "低圧"
@ui "ﾀﾞｸﾄ" 435 select "GI"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 406 set "2700"
@ui "ﾀﾞｸﾄ" 431 select "下端"
@ui "ﾀﾞｸﾄ" 413 click
2000,6500
@move 7000,6500
7000,6500

"""
# Then the frame remade from the frame dialog on the same paper and scale, with the sample project
# as the default project: the set-up writes it into KX_PROJECT.
FRAME = """\
@load Tarvo.arx
@open "{drawing}"
KX_MAIN_MWAKU
@ui "図面枠作成" 322 select "A3"
@ui "図面枠作成" 323 set "50"
@ui "図面枠作成" 1 click
"""


def set_up_settings(file: Path, keys: dict) -> None:
    """Gives the settings file (CP932, CRLF) the keys, each replaced in its section or added at
    the section's top."""
    lines = file.read_bytes().decode("cp932").split("\r\n")
    section = None
    for number, line in enumerate(list(lines)):
        if line.startswith("["):
            section = line.strip()
            continue
        key = line.split("=", 1)[0]
        if section in keys and key in keys[section]:
            lines[number] = f"{key}={keys[section][key]}"
    for section, values in keys.items():
        start = lines.index(section)
        present = {line.split("=", 1)[0] for line in lines}
        for key, value in values.items():
            if key not in present:
                lines.insert(start + 1, f"{key}={value}")
    file.write_bytes("\r\n".join(lines).encode("cp932"))


def run_hostcad(hostcad: str, build_dir: str, work: Path, name: str, keys: dict,
                script: str) -> Path | None:
    """One hostcad job on a fresh copy of the sample data with the settings keys given; the
    drawing it saves, none when it fails."""
    folder = work / name
    root = folder / "data"
    shutil.copytree(ROOT / "data", root)
    set_up_settings(root / SETTINGS, keys)
    run_example.write_handover(root)
    (folder / "job.scr").write_text(script, encoding="utf-8")
    saved = folder / f"{name}.dxf"
    env = dict(os.environ, KX_OUT_DIR=str(folder),
               KX_MODULE_PATH=run_example.module_path(build_dir))
    args = [os.path.abspath(hostcad), "--root", str(root), "--script", str(folder / "job.scr"),
            "--save-as", str(saved)]
    returncode = subprocess.run(args, env=env, cwd=folder).returncode
    if returncode != 0 or not saved.is_file():
        print(f"make_addin_probe_drawing: {name}: hostcad exited {returncode}")
        return None
    return saved


def main(hostcad: str, build_dir: str, out: str) -> int:
    with tempfile.TemporaryDirectory(prefix="kx-addin-probe-drawing-") as scratch:
        work = Path(scratch)
        routes = run_hostcad(hostcad, build_dir, work, "routes", PAPER_KEYS, ROUTES)
        if routes is None:
            return 1
        framed = run_hostcad(hostcad, build_dir, work, "framed", PROJECT_KEYS,
                             FRAME.format(drawing=routes))
        if framed is None:
            return 1
        shutil.copyfile(framed, out)
    print(f"make_addin_probe_drawing: wrote {out}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        sys.exit(2)
    target = sys.argv[3] if len(sys.argv) == 4 else str(ROOT / "data" / "Drawings" / "addin_probe.dxf")
    sys.exit(main(sys.argv[1], sys.argv[2], target))
