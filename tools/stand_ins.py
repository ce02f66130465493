#!/usr/bin/python3
"""Lists the stand-ins the loaded suite holds and checks them.

Usage: stand_ins.py HOSTCAD DATA_ROOT LOADER_LIST BUILD_DIR OUT_DIR
hostcad loads the modules of LOADER_LIST (found in the module folders of BUILD_DIR) on a copy of
DATA_ROOT, as `./kx run` does, and writes every stand-in the loaded modules declare to
OUT_DIR/stand-ins.tsv: module, kind, name, where, owner, whether the owner is loaded, and for
registries whether the load filled them. This prints the listing and its counts by kind and by
owner. Exit 1 when a stand-in names no owner, when a stand-in of an owner the load declared is
still there (a registry it left empty, a refusal, a recorder or a command that is not available),
or when the sources hold a stand-in they do not declare (stand_in_scan.py); 2 when the listing
could not be made.
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "testing"))
import run_example  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import stand_in_scan  # noqa: E402

SOURCE_ROOT = Path(__file__).resolve().parent.parent

FIELDS = ("module", "kind", "name", "where", "owner", "owner_state", "fill")


def read_listing(path: Path) -> list:
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        fields = line.split("\t")
        if len(fields) != len(FIELDS):
            raise ValueError(f"{path}:{number}: {len(fields)} fields, {len(FIELDS)} expected")
        rows.append(dict(zip(FIELDS, fields)))
    return rows


def problems_of(rows: list) -> list:
    found = []
    for row in rows:
        if not row["owner"].strip():
            found.append(f"{row['where']}: {row['kind']} {row['name']}: no owner")
        if row["owner_state"] != "loaded":
            continue
        if row["kind"] == "registry" and row["fill"] != "filled":
            found.append(f"{row['where']}: registry {row['name']}: its owner ({row['owner']}) "
                         "is loaded but left it empty")
        elif row["kind"] != "registry":
            found.append(f"{row['where']}: {row['kind']} {row['name']}: its owner "
                         f"({row['owner']}) is loaded but it still stands")
    return found


def summary(rows: list) -> list:
    lines = ["by kind:"]
    for kind, count in sorted(collections.Counter(r["kind"] for r in rows).items()):
        lines.append(f"  {count:4}  {kind}")
    lines.append("by owner:")
    owners = collections.Counter((r["owner"], r["owner_state"]) for r in rows)
    for (owner, state), count in sorted(owners.items(), key=lambda item: (-item[1], item[0])):
        lines.append(f"  {count:4}  {owner} ({state})")
    lines.append(f"  {len(rows):4}  in all")
    return lines


def make_listing(hostcad: str, data_root: str, loader_list: str, build_dir: str, out: Path) -> Path:
    out.mkdir(parents=True, exist_ok=True)
    listing = out / "stand-ins.tsv"
    listing.unlink(missing_ok=True)
    with tempfile.TemporaryDirectory(prefix="kx-stand-ins-") as scratch:
        root = Path(scratch) / "data"
        shutil.copytree(data_root, root)
        script = Path(scratch) / "nothing.scr"
        script.write_text("", encoding="utf-8")
        run_example.write_handover(root)
        env = dict(os.environ, KX_OUT_DIR=str(out),
                   KX_MODULE_PATH=run_example.module_path(str(Path(build_dir).resolve())))
        args = [str(Path(hostcad).resolve()), "--root", str(root), "--quiet",
                "--loader-list", str(Path(loader_list).resolve()), "--script", str(script),
                "--stand-ins", str(listing.resolve())]
        result = subprocess.run(args, env=env, cwd=root.parent)
    if result.returncode != 0 or not listing.is_file():
        raise RuntimeError(f"hostcad exited {result.returncode} without a listing")
    return listing


def main(hostcad: str, data_root: str, loader_list: str, build_dir: str, out_dir: str) -> int:
    try:
        rows = read_listing(make_listing(hostcad, data_root, loader_list, build_dir, Path(out_dir)))
    except (OSError, RuntimeError, ValueError) as error:
        print(f"stand_ins: {error}")
        return 2
    for row in rows:
        fill = "" if row["fill"] == "-" else f"  [{row['fill']}]"
        print(f"{row['kind']:8}  {row['name']}  {row['where']}  owner: {row['owner']} "
              f"({row['owner_state']}){fill}")
    print("\n".join(summary(rows)))
    problems = problems_of(rows) + stand_in_scan.scan(SOURCE_ROOT)
    for problem in problems:
        print(f"stand_ins: {problem}")
    print(f"stand_ins: {'ok' if not problems else 'FAILED'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
