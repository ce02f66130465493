#!/usr/bin/python3
"""The single-line duct route example's check (duct-route-single.py) on small output folders this
test writes: a switched route that matches the double-line route passes, and each difference the
check looks for is reported by it. Exit 0 when every case holds.

Usage: duct_route_single_check_test.py WORK_DIR
"""
import importlib.util
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import example_checks  # noqa: E402

HERE = Path(__file__).resolve().parent
CHECK = HERE / "duct-route-single.py"
WORK = (Path(sys.argv.pop(1)) if len(sys.argv) > 1
        else Path(tempfile.mkdtemp(prefix="duct-route-single-check-")))


def load_route_fixtures():
    """The double-line route drawing and pictures of the double-line route check's own test."""
    spec = importlib.util.spec_from_file_location("duct_route_fixtures",
                                                  HERE / "duct_route_check_test.py")
    module = importlib.util.module_from_spec(spec)
    argv, sys.argv = sys.argv, sys.argv[:1]
    try:
        spec.loader.exec_module(module)
    finally:
        sys.argv = argv
    return module


fixtures = load_route_fixtures()


def make_outputs(folder):
    """folder/duct-route holds the reference, folder/duct-route-single the same route switched."""
    shutil.rmtree(folder, ignore_errors=True)
    reference, switched = folder / "duct-route", folder / "duct-route-single"
    reference.mkdir(parents=True)
    switched.mkdir(parents=True)
    fixtures.write_drawing(reference / "duct-route.dxf")
    shutil.copy(reference / "duct-route.dxf", switched / "duct-route-single.dxf")
    for name in ("before.png", "after.png"):
        fixtures.write_png(switched / name, 800, 600, fixtures.INK)
    return switched


def run_check(folder):
    result = subprocess.run(["/usr/bin/python3", "-B", str(CHECK), str(folder)],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def check_here(folder):
    """run_check's result, the check run in this process (loaded once for every case)."""
    return example_checks.run_in_process(CHECK, folder)


def edit(folder, change):
    path = folder / "duct-route-single.dxf"
    doc = ezdxf.readfile(path)
    change(doc)
    doc.saveas(path)


def set_link_flag(name, flag):
    def change(doc):
        ref = fixtures.part(doc, name)
        values = [v for _, v in ref.get_xdata("KX_LINK")]
        values[-2] = flag
        ref.set_xdata("KX_LINK", [(1000, v) for v in values])
    return change


class DuctRouteSingleCheckTest(unittest.TestCase):
    def folder(self, suffix=""):
        return make_outputs(WORK / (self.id().rsplit(".", 1)[-1] + suffix))

    def test_the_route_matching_the_reference_passes(self):
        status, printed = run_check(self.folder())
        self.assertEqual(status, 0, printed)
        self.assertIn("duct-route-single: ok", printed)

    def test_each_difference_is_reported(self):
        cases = [
            ("a piece left single-line", set_link_flag("RTM-2", "0"), "RTM-2"),
            ("another height", fixtures.set_attr("RTM-1", "S401", "2550"), "KX_ATTR: S401"),
            ("a length off by more than 0.5", fixtures.set_attr("RTM-3", "S304", "4001"),
             "KX_ATTR: S304"),
            ("an elbow of another angle",
             lambda d: fixtures.set_item(fixtures.part(d, "RBL-1"), "KX_DUCTPARA", "A2:",
                                         "45.000000"), "KX_DUCTPARA: A2"),
            ("the tee moved off its pieces",
             lambda d: setattr(fixtures.part(d, "RBT-1").dxf, "insert", (3001, 0)),
             "no tee with the connection points"),
            ("no elbow", lambda d: d.modelspace().delete_entity(fixtures.part(d, "RBL-1")),
             "0 elbows"),
        ]
        for i, (what, change, problem) in enumerate(cases):
            with self.subTest(what):
                folder = self.folder(f"_{i}")
                edit(folder, change)
                status, printed = check_here(folder)
                self.assertEqual(status, 1, printed)
                self.assertIn(problem, printed)

    def test_a_length_within_half_a_unit_passes(self):
        folder = self.folder()
        edit(folder, fixtures.set_attr("RTM-3", "S304", "4000.4"))
        status, printed = check_here(folder)
        self.assertEqual(status, 0, printed)

    def test_a_missing_reference_or_picture_is_reported(self):
        folder = self.folder()
        shutil.rmtree(folder.parent / "duct-route")
        (folder / "after.png").unlink()
        status, printed = check_here(folder)
        self.assertEqual(status, 1, printed)
        self.assertIn("run examples/duct-route.scr first", printed)
        self.assertIn("after.png: not saved", printed)


if __name__ == "__main__":
    unittest.main()
