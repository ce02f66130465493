#!/usr/bin/python3
"""Checks what examples/unit_rate_sections.scr leaves in its output folder, with ezdxf (an
independent reader).

Usage: unit_rate_sections.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data before the run: the
customer variant and the proxy table, as for examples/room_sections.scr. After the run
unit_rate_sections.dxf must audit clean and hold the three room sections; the section of 倉庫
(the reference's room, angle "90.0") lists in KX_GENTANI_KIKI the handles of the lights placed in
it, two references of the part LT-A, each with KX_LINK and KX_ATTR and inside the section (x 28000
to 31000, y 0 to 4000); the other sections hold no parts. One line per problem; exit 0 when there
is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("unit_rate_sections: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

rooms = example_checks.load_example_check("room_sections")

NAME = "unit_rate_sections"
LIGHTS = 2
SECTION_BOX = ((28000.0, 0.0), (31000.0, 4000.0))


def prepare_data(root: Path) -> None:
    rooms.prepare_data(root)


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    try:
        doc = ezdxf.readfile(out / f"{NAME}.dxf")
    except (OSError, ezdxf.DXFError) as error:
        print(f"{NAME}: {NAME}.dxf cannot be read: {error}")
        return 1
    if doc.audit().has_errors:
        problems.append(f"{NAME}.dxf does not audit clean")
    msp = doc.modelspace()
    sections = [e for e in msp.query("INSERT")
                if rooms.xdata_strings(e, "KX_GENTANI_AUTOCREATE") is not None]
    if len(sections) != 3:
        problems.append(f"{len(sections)} sections, expected 3")
    turned = [s for s in sections if rooms.xdata_strings(s, "KX_GENTANI_AUTOCREATE")[0] == "90.0"]
    if len(turned) != 1:
        problems.append("no single section of the turned reference's room")
        turned = []
    for section in sections:
        handles = rooms.xdata_strings(section, "KX_GENTANI_KIKI") or []
        expected = LIGHTS if section in turned else 0
        if len(handles) != expected:
            problems.append(f"section at {tuple(section.dxf.insert)[:2]} lists {len(handles)} "
                            f"placed parts, expected {expected}")
        for handle in handles:
            part = doc.entitydb.get(handle)
            if part is None or part.dxftype() != "INSERT":
                problems.append(f"placed part {handle} is no block reference in the drawing")
                continue
            for app in ("KX_LINK", "KX_ATTR"):
                if rooms.xdata_strings(part, app) is None:
                    problems.append(f"placed part {handle} has no {app}")
            x, y = part.dxf.insert.x, part.dxf.insert.y
            (x0, y0), (x1, y1) = SECTION_BOX
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                problems.append(f"placed part {handle} at ({x:.0f}, {y:.0f}) lies outside the section")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
