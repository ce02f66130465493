#!/usr/bin/python3
"""Writes data/Drawings/routes_dim.dxf, the drawing examples/route_dims.scr dimensions, by letting
the main plug-in draw it in hostcad as a user would.

On a new drawing (A3 at 1:50) the pipe palette draws three 給水 steel pipes SGP 50 at 2800, each one straight
piece along y = 2000: 2000 to 5000, 5500 to 8500 and 9000 to 12000, so that the three pieces lie
in one line with gaps of 500 between them and every end is free. The frame is then made again
from the frame dialog on the same paper and scale, so that the drawing carries its scale 50.

The job runs on a copy of the sample data whose main settings ask for that paper and scale;
data/ itself is not touched but for the drawing written.

Usage: make_routes_dim_plan.py HOSTCAD BUILD_DIR [OUT.dxf]
  HOSTCAD    build/run/host/app/hostcad (./kx run builds it)
  BUILD_DIR  the tree whose modules are loaded (build/run)
  OUT.dxf    default data/Drawings/routes_dim.dxf of this repository
"""
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_addin_probe_drawing as probe  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
PIECES = [(2000, 5000), (5500, 8500), (9000, 12000)]


def routes_script() -> str:
    lines = ["@load Tarvo.arx", '@new "Template/kx.dxf"', "KX_VIEW_PIPE", "@esc", "KX_VIEW_PIPE",
             "@esc", '@ui "配管" 353 select "給水"', '@ui "配管" 354 select "鋼管"',
             '@ui "配管" 359 select "SGP"', '@ui "配管" 357 select "50"', '@ui "配管" 358 set "2800"']
    for start, end in PIECES:
        lines += ["KX_MAKE_PIPE", f"{start},2000", f"@move {end},2000", f"{end},2000", "@esc"]
    return "\n".join(lines) + "\n\n"


def main(hostcad: str, build_dir: str, out: str) -> int:
    with tempfile.TemporaryDirectory(prefix="kx-routes-dim-plan-") as scratch:
        work = Path(scratch)
        drawn = probe.run_hostcad(hostcad, build_dir, work, "routes", probe.PAPER_KEYS,
                                  routes_script())
        if drawn is None:
            return 1
        framed = probe.run_hostcad(hostcad, build_dir, work, "framed", probe.PROJECT_KEYS,
                                   probe.FRAME.format(drawing=drawn))
        if framed is None:
            return 1
        shutil.copyfile(framed, out)
    print(f"make_routes_dim_plan: wrote {out}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        sys.exit(2)
    target = sys.argv[3] if len(sys.argv) == 4 else str(ROOT / "data" / "Drawings" / "routes_dim.dxf")
    sys.exit(main(sys.argv[1], sys.argv[2], target))
