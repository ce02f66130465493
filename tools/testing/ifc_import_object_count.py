#!/usr/bin/python3
"""The host's IFC import and web-ifc, an independent reader, agree on how many objects a file
brings in: for each IFC file, hostcad runs -AecifcImport into a new drawing and says "N IFC
objects imported into ...", and tools/testing/ifc_placed_objects.js counts the file's placed
products outside its spatial structure.

Usage: ifc_import_object_count.py HOSTCAD TEMPLATE FILE.ifc...
One line per file; exit 0 when every count agrees, 1 otherwise, 77 (a skip) without node or
web-ifc.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
COUNTER = HERE / "ifc_placed_objects.js"
IMPORTED = re.compile(r"(\d+) IFC objects imported into")


def web_ifc_count(ifc: Path):
    if shutil.which("node") is None:
        return None, "node is not installed"
    run = subprocess.run(["node", str(COUNTER), str(ifc)], capture_output=True, text=True)
    if run.returncode == 77:
        return None, "web-ifc is not installed"
    if run.returncode != 0:
        return -1, run.stdout.strip()
    return int(run.stdout.strip()), ""


def host_count(hostcad: str, template: Path, ifc: Path, scratch: Path):
    # the command line ends an answer at a blank: the file is read from a copy of its own
    copy = scratch / ifc.name.replace(" ", "_")
    shutil.copyfile(ifc, copy)
    ifc = copy
    target = scratch / f"{ifc.stem}.dxf"
    script = scratch / f"{ifc.stem}.scr"
    script.write_text(f"-AecifcImport\n{ifc}\nn\n{target}\no\nt\n{template}\nx\ni\ny\n",
                      encoding="utf-8")
    root = scratch / "root"
    root.mkdir(exist_ok=True)
    run = subprocess.run([hostcad, "--root", str(root), "--script", str(script)],
                         capture_output=True, text=True, errors="replace")
    found = IMPORTED.search(run.stdout)
    if run.returncode != 0 or not found or not target.is_file():
        return None, f"hostcad exited {run.returncode}: {run.stdout[-400:]}"
    return int(found.group(1)), ""


def main(hostcad: str, template: str, files: list) -> int:
    failures = 0
    with tempfile.TemporaryDirectory(prefix="kx-ifc-count-") as folder:
        scratch = Path(folder)
        # the template's drawing is its DXF beside it; copied, so that no blank is in its path
        shutil.copyfile(Path(template).resolve().with_suffix(".dxf"), scratch / "ifc.dxf")
        template = str(scratch / "ifc.dwt")
        for name in files:
            ifc = Path(name).resolve()
            expected, why = web_ifc_count(ifc)
            if expected is None:
                print(f"{why}: skipped")
                return 77
            got, problem = host_count(hostcad, Path(template), ifc, scratch)
            if got is None or got != expected:
                failures += 1
                print(f"{ifc.name}: the host import brought in {got}, web-ifc counts {expected}"
                      f"{' (' + problem + ')' if problem else ''}")
            else:
                print(f"{ifc.name}: {got} objects, as web-ifc counts")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
