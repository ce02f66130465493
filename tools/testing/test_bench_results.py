#!/usr/bin/python3
"""The benchmark table (bench/results.py): the targets a program declares in its report's
context, and how a row shows and judges a figure against its target and reference run."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "bench"))
import results  # noqa: E402


def run(name, ms, **extra):
    return {"name": name, "run_name": name, "cpu_time": ms, "real_time": ms, "time_unit": "ms",
            **extra}


class Targets(unittest.TestCase):
    def test_declared_fields(self):
        cases = [
            ("four fields, as older programs write", "ms|<=|3.000000|", ("ms", "<=", 3.0, "", "")),
            ("a reason", "ms|<=|500.000000||swings with the load",
             ("ms", "<=", 500.0, "", "swings with the load")),
            ("times a reference", "times|<=|1.500000|BM_Kernel|", ("times", "<=", 1.5, "BM_Kernel", "")),
        ]
        for what, value, expected in cases:
            with self.subTest(what):
                report = {"context": {"kx_target BM_A": value}}
                self.assertEqual(results.targets_of(report), {"BM_A": expected})

    def test_bad_declarations_are_refused(self):
        for value in ["ms|<=|3", "ms|<=|3||a|b", "seconds|<=|3||"]:
            with self.subTest(value):
                with self.assertRaises(RuntimeError):
                    results.targets_of({"context": {"kx_target BM_A": value}})


class Rows(unittest.TestCase):
    def test_times_of_a_reference(self):
        kernel = run("BM_Kernel", 4.0)
        cases = [
            ("within the bound", 5.0, "1.25× the time of BM_Kernel (5 ms against 4 ms)", "pass"),
            ("over the bound", 7.0, "1.75× the time of BM_Kernel (7 ms against 4 ms)", "miss"),
        ]
        for what, ms, shown, result in cases:
            with self.subTest(what):
                own = run("BM_Suite", ms)
                runs = {"BM_Suite": own, "BM_Kernel": kernel}
                row = results.row("bench_x", "BM_Suite", own, ("times", "<=", 1.5, "BM_Kernel", ""), runs)
                self.assertEqual(row, ("bench_x", "BM_Suite", shown, "≤ 1.5×", result))

    def test_missing_reference_misses(self):
        own = run("BM_Suite", 5.0)
        row = results.row("bench_x", "BM_Suite", own, ("times", "<=", 1.5, "BM_Kernel", ""),
                          {"BM_Suite": own})
        self.assertEqual(row[2:], ("no reference run BM_Kernel", "≤ 1.5×", "miss"))

    def test_reason_shown_beside_the_target(self):
        own = run("BM_A", 100.0)
        cases = [
            ("a figure", own, ("100 ms", "≤ 600 ms (swings with the load)", "pass")),
            ("an error", dict(own, error_occurred=True, error_message="no drawing"),
             ("error: no drawing", "≤ 600 ms (swings with the load)", "miss")),
        ]
        for what, measured, expected in cases:
            with self.subTest(what):
                row = results.row("bench_x", "BM_A", measured,
                                  ("ms", "<=", 600.0, "", "swings with the load"), {"BM_A": measured})
                self.assertEqual(row[2:], expected)

    def test_no_reason_keeps_the_plain_target(self):
        own = run("BM_A", 1.0)
        row = results.row("bench_x", "BM_A", own, ("ms", "<=", 3.0, "", ""), {"BM_A": own})
        self.assertEqual(row[2:], ("1 ms", "≤ 3 ms", "pass"))


if __name__ == "__main__":
    unittest.main()
