#!/usr/bin/python3
"""The sweep's damages on made-up table and settings lines: the path damages change only the
fields that hold paths, the field damages every line with fields; a left-out damage is planned
for no file it names."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import data_corruption_sweep as sweep  # noqa: E402


class PathValues(unittest.TestCase):
    def test_paths_and_values_are_told_apart(self):
        cases = [
            ("複線/L", True),             # a drawing name through its folder
            ("Parts\\経路\\L.csv", True),
            ("L.csv", True),              # a file name
            ("\\経路", True),             # a folder below the root
            ("/kx/複線/L", True),
            ("/2", False),                # a class code
            ("1/2", False),               # a ratio
            ("CONTINUOUS", False),
            ("35", False),
            ("1.5", False),
            ("", False),
        ]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(sweep.is_path_value(value), expected)


class PathDamage(unittest.TestCase):
    def damaged(self, text, rel="Parts/x/L.csv"):
        return sweep.map_lines(text, rel, sweep.damage_paths("..\\..\\"))

    def test_only_the_path_fields_of_a_table_change(self):
        text = ("L|冷媒管|SDNM|複線/L|1|0|2|0|\r\n"
                "L|冷媒管|SSCL|/2|1|1|7|0|\r\n"
                "L|冷媒管|SNAM|エルボ|1|1|99|1|\r\n")
        self.assertEqual(self.damaged(text),
                         "L|冷媒管|SDNM|..\\..\\複線/L|1|0|2|0|\r\n"
                         "L|冷媒管|SSCL|/2|1|1|7|0|\r\n"
                         "L|冷媒管|SNAM|エルボ|1|1|99|1|\r\n")

    def test_a_table_without_paths_is_not_damaged(self):
        self.assertIsNone(self.damaged("L|冷媒管|SSCL|/2|1|1|7|0|\nA|1/2|35|\n"))

    def test_a_settings_value_that_is_a_path_changes(self):
        self.assertEqual(self.damaged("[環境設定]\nルート=\\経路\\ダクト\nCode=/2\n", "x.ini"),
                         "[環境設定]\nルート=..\\..\\経路\\ダクト\nCode=/2\n")


class LeaveOut(unittest.TestCase):
    def test_only_the_named_damage_of_the_named_files_is_left_out(self):
        leave_outs = [sweep.parse_leave_out("50mb:Drawings/"), sweep.parse_leave_out("empty")]
        cases = [
            ("Drawings/model3d.dxf", "50mb", True),
            ("Drawings/model3d.dxf", "truncated", False),
            ("System/KX3D/pipe.csv", "50mb", False),   # not below the named folder
            ("System/KX3D/pipe.csv", "empty", True),    # no text: every file
        ]
        for rel, damage, expected in cases:
            with self.subTest(rel=rel, damage=damage):
                self.assertEqual(sweep.is_left_out(rel, damage, leave_outs), expected)

    def test_an_unknown_damage_is_refused_with_its_name(self):
        with self.assertRaisesRegex(ValueError, "50MB"):
            sweep.parse_leave_out("50MB:Drawings/")


if __name__ == "__main__":
    unittest.main()
