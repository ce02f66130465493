#!/usr/bin/python3
"""Opens and saves each drawing with hostcad and compares it with the input as ezdxf, an
independent reader, sees both: per entity (paired by handle) the layer, colour, true colour,
linetype and line weight must match, and the saved file must audit clean.

usage: compare_saved_properties.py HOSTCAD OUTPUT_FOLDER DRAWING.dxf...
Exit code 0 when every drawing passes, 1 otherwise; one line per problem.
"""
import subprocess
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("compare_saved_properties: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)


def properties(entity) -> dict:
    """What the comparison looks at, with DXF's defaults where a group is missing. Names compare
    ignoring case, as DXF names do."""
    get = entity.dxf.get
    return {
        "layer": get("layer", "0").casefold(),
        "color": get("color", 256),
        "true_color": get("true_color", None),
        "linetype": get("linetype", "BYLAYER").casefold(),
        "lineweight": get("lineweight", -1),
    }


def entities_by_handle(doc) -> dict:
    found = {}
    for layout in [doc.modelspace(), *doc.layouts_and_blocks()]:
        for entity in layout:
            found[entity.dxf.handle] = entity
    return found


def compare(hostcad: str, source: Path, saved: Path) -> list[str]:
    run = subprocess.run([hostcad, "--quiet", "--open", str(source), "--save-as", str(saved)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return [f"hostcad exited {run.returncode}: {run.stdout}{run.stderr}".strip()]
    before = ezdxf.readfile(str(source))
    after = ezdxf.readfile(str(saved))
    problems = []
    wanted = entities_by_handle(before)
    got = entities_by_handle(after)
    for handle, entity in wanted.items():
        if handle not in got:
            problems.append(f"{entity.dxftype()} {handle}: missing after the save")
            continue
        old, new = properties(entity), properties(got[handle])
        for key in old:
            if old[key] != new[key]:
                problems.append(f"{entity.dxftype()} {handle}: {key} {old[key]!r} became {new[key]!r}")
        layer = got[handle].dxf.get("layer", "0")
        if layer not in after.layers:
            problems.append(f"{entity.dxftype()} {handle}: layer {layer!r} is not in the table")
    audit = after.audit()
    problems += [f"audit: {e.message}" for e in audit.errors]
    return problems


def main(hostcad: str, out: str, drawings: list[str]) -> int:
    folder = Path(out)
    folder.mkdir(parents=True, exist_ok=True)
    failed = 0
    for drawing in drawings:
        source = Path(drawing)
        problems = compare(hostcad, source, folder / source.name)
        failed += 1 if problems else 0
        print(f"{'FAIL' if problems else 'ok  '} {source.name}")
        for p in problems[:30]:
            print(f"    {p}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
