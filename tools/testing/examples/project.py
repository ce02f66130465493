#!/usr/bin/python3
"""Checks what examples/project.scr leaves in its output folder.

Usage: project.py OUT_DIR
Demo2.prj, the project file the job created in its copy of the sample store (kept into OUT_DIR),
read with configparser (an independent INI reader), holds exactly the sections [PROJECT] NAME=Demo2
and [KIKI-001] FLOOR=1F, ELEV=0, HEIGHT=2700. project.dxf audits clean with ezdxf and its drawing
frame (the model-space reference with KX_WAKU) carries KX_PROJECT "Demo2|0|0" and still the floor
1F in KX_FLOOR. The pictures project.png (the project dialog) and floor-dialog.png show ink.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import configparser
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import png_ink  # noqa: E402

NAME = "project"
STORE = "System/プロジェクト"
KEPT_FILES = (f"{STORE}/Demo2.prj",)
GOLDEN = {
    "PROJECT": {"NAME": "Demo2"},
    "KIKI-001": {"FLOOR": "1F", "ELEV": "0", "HEIGHT": "2700"},
}
PICTURES = (f"{NAME}.png", "floor-dialog.png")


def prepare_data(root: Path) -> None:
    """The job runs on the store as the sample data has it; only P1 and TOWER are there."""
    names = sorted(path.name for path in (root / STORE).glob("*.prj"))
    if names != ["P1.prj", "TOWER.prj"]:
        raise RuntimeError(f"the sample store holds {names}, not only P1 and TOWER")


def check_project_file(out: Path, problems: list) -> None:
    path = out / "Demo2.prj"
    if not path.is_file():
        problems.append("Demo2.prj: not kept")
        return
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read_string(path.read_bytes().decode("cp932"))
    sections = {name: dict(parser[name]) for name in parser.sections()}
    if sections != GOLDEN:
        problems.append(f"Demo2.prj: sections {sections}, expected {GOLDEN}")


def check_frame(out: Path, problems: list) -> None:
    import ezdxf

    path = out / f"{NAME}.dxf"
    doc = ezdxf.readfile(path)
    frames = [e for e in doc.modelspace().query("INSERT") if e.has_xdata("KX_WAKU")]
    if len(frames) != 1:
        problems.append(f"{path.name}: {len(frames)} frames, expected one")
        return
    frame = frames[0]

    def texts(app):
        return [value for code, value in frame.get_xdata(app) if code == 1000] \
            if frame.has_xdata(app) else []

    if texts("KX_PROJECT") != ["Demo2|0|0"]:
        problems.append(f"KX_PROJECT is {texts('KX_PROJECT')}, expected ['Demo2|0|0']")
    floor = texts("KX_FLOOR")
    if not floor or floor[0] != "1F":
        problems.append(f"KX_FLOOR is {floor}, expected the floor 1F")
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{path.name}: {len(auditor.errors)} audit errors")


def main(argv=None) -> int:
    argv = sys.argv[1:] if argv is None else ([argv] if isinstance(argv, str) else argv)
    if len(argv) != 1:
        print(__doc__)
        return 2
    out = Path(argv[0])
    problems = []
    check_project_file(out, problems)
    check_frame(out, problems)
    problems += png_ink.picture_problems(out, PICTURES, (255, 255, 255))
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
