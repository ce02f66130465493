#!/usr/bin/python3
"""Writes data/Drawings/tools_route.dxf, the drawing the editing-tools add-in's example jobs click,
type into and hover over, by letting the main plug-in draw it in hostcad as a user would.

On a new drawing (A3 at 1:50, the frame the set-up makes) the pipe palette draws a 給水 pipe at
2800 from (2000,2000) to (7000,2000), one straight piece, and the duct palette a rectangular
supply duct 400 x 300 at 2700 from (2000,6500) to (7000,6500), one straight piece with its size
and height notes. The frame is then remade with the sample project P1 as the default project.

Usage: make_tools_route.py HOSTCAD BUILD_DIR [OUT.dxf]
  HOSTCAD    build/run/host/app/hostcad (./kx run builds it)
  BUILD_DIR  the tree whose modules are loaded (build/run)
  OUT.dxf    default data/Drawings/tools_route.dxf of this repository
"""
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_addin_probe_drawing as probe  # noqa: E402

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
@move 7000,2000
7000,2000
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


def main(hostcad: str, build_dir: str, out: str) -> int:
    with tempfile.TemporaryDirectory(prefix="kx-tools-route-drawing-") as scratch:
        work = Path(scratch)
        routes = probe.run_hostcad(hostcad, build_dir, work, "routes", probe.PAPER_KEYS, ROUTES)
        if routes is None:
            return 1
        framed = probe.run_hostcad(hostcad, build_dir, work, "framed", probe.PROJECT_KEYS,
                                   probe.FRAME.format(drawing=routes))
        if framed is None:
            return 1
        shutil.copyfile(framed, out)
    print(f"make_tools_route: wrote {out}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        sys.exit(2)
    target = sys.argv[3] if len(sys.argv) == 4 else str(ROOT / "data" / "Drawings" / "tools_route.dxf")
    sys.exit(main(sys.argv[1], sys.argv[2], target))
