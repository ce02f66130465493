#!/usr/bin/python3
"""The benchmark table (bench/results.py): the targets a program declares in its report's
context, and how a row shows and judges a figure against its target and reference run."""
import os
import sys
import tempfile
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


class LooseTargets(unittest.TestCase):
    """A bound more than three times from the figure catches no slowdown: its row says so unless
    the target gives its reason."""

    def test_bounds_against_their_figures(self):
        cases = [
            ("at most, within three times", ("ms", "<=", 3.0, "", ""), 1.0, "pass"),
            ("at most, over three times", ("ms", "<=", 3.1, "", ""), 1.0, "loose"),
            ("at most, over three times with a reason", ("ms", "<=", 30.0, "", "the job's own bound"),
             1.0, "pass"),
            ("at most, missed", ("ms", "<=", 0.5, "", ""), 1.0, "miss"),
            ("at least a third of the rate", ("MB/s", ">=", 100.0, "", ""), 300.0, "pass"),
            ("at least, under a third of the rate", ("MB/s", ">=", 99.0, "", ""), 300.0, "loose"),
            ("at least, missed", ("MB/s", ">=", 400.0, "", ""), 300.0, "miss"),
        ]
        for what, target, figure, result in cases:
            with self.subTest(what):
                own = run("BM_A", figure)
                if target[0] == "MB/s":
                    own = dict(own, bytes_per_second=figure * 1e6)
                row = results.row("bench_x", "BM_A", own, target, {"BM_A": own})
                self.assertEqual(row[4], result)

    def test_ratio_far_above_its_bound(self):
        reference = run("BM_Reference", 10.0)
        cases = [("near its bound", 5.0, "pass"), ("ten times faster against at least 2", 1.0, "loose")]
        for what, ms, result in cases:
            with self.subTest(what):
                own = run("BM_A", ms)
                row = results.row("bench_x", "BM_A", own, ("x", ">=", 2.0, "BM_Reference", ""),
                                  {"BM_A": own, "BM_Reference": reference})
                self.assertEqual(row[4], result)

    def test_a_figure_without_target_is_never_loose(self):
        own = run("BM_A", 1.0)
        self.assertEqual(results.row("bench_x", "BM_A", own, None, {"BM_A": own})[3:], ("-", "-"))


class Programs(unittest.TestCase):
    """A program's run as the table takes it: a second target for one run is refused, since the
    report keeps only the first."""

    def program(self, folder, said):
        path = Path(folder) / "bench_x"
        path.write_text("#!/bin/sh\n"
                        "out=${1#--benchmark_out=}\n"
                        "printf '{\"context\": {}, \"benchmarks\": []}' > \"$out\"\n"
                        f"echo '{said}' >&2\n", encoding="utf-8")
        os.chmod(path, 0o755)
        return str(path)

    def test_a_second_target_for_a_run_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            said = 'Failed to add custom context "kx_target BM_A" as it already exists with value "x"'
            with self.assertRaisesRegex(RuntimeError, "a second target for BM_A"):
                results.run_program(self.program(folder, said), [])

    def test_other_messages_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            report = results.run_program(self.program(folder, "Library was built as DEBUG"), [])
            self.assertEqual(report, {"context": {}, "benchmarks": []})


if __name__ == "__main__":
    unittest.main()
