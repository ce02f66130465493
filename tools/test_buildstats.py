#!/usr/bin/python3
"""The build-cost report's reading of a Ninja log and its cost of each add-in."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import buildstats  # noqa: E402


class LastBuild(unittest.TestCase):
    def test_the_newest_build_of_the_log_is_read(self):
        log = ("# ninja log v5\n"
               "0\t900\t1\told.o\tx\n"
               "900\t2000\t1\tlib.so\tx\n"
               "0\t500\t1\tnew.o\tx\n"
               "500\t800\t1\tlib.so\tx\n"
               "short line\n")
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / ".ninja_log"
            path.write_text(log)
            self.assertEqual(buildstats.last_build(path),
                             {"new.o": (0, 500), "lib.so": (500, 800)})


class AddInCosts(unittest.TestCase):
    # (case, steps, lines, expected add-in -> (ms, lines))
    CASES = [
        ("code and test steps count to their add-in",
         {"AddIn/KxBox/CMakeFiles/KxBox.dir/a.cpp.o": (0, 3000),
          "AddIn/KxBox/tests/CMakeFiles/kxbox_tests.dir/t.cpp.o": (0, 1000),
          "AddIn/KxBox/KxBox.arx": (3000, 3500),
          "AddIn/KxDim/CMakeFiles/KxDim.dir/d.cpp.o": (0, 200)},
         {"AddIn/KxBox/a.cpp": 1500, "AddIn/KxBox/tests/t.cpp": 500, "AddIn/KxDim/d.cpp": 100},
         {"AddIn/KxBox": (4500, 2000), "AddIn/KxDim": (200, 100)}),
        ("steps outside the add-ins and the frame's top files are left out",
         {"host/CMakeFiles/host.dir/x.o": (0, 9000), "AddIn/shared/s.o": (0, 100)},
         {"AddIn/CMakeLists.txt": 0, "AddIn/shared/s.cpp": 50, "host/x.cpp": 10},
         {"AddIn/shared": (100, 50)}),
        ("an add-in without source lines is left out",
         {"AddIn/Empty/x.o": (0, 100)}, {"AddIn/Empty/notes.cpp": 0}, {}),
    ]

    def test_cases(self):
        for case, steps, lines, expected in self.CASES:
            with self.subTest(case):
                self.assertEqual(buildstats.addin_costs(steps, lines), expected)


if __name__ == "__main__":
    unittest.main()
