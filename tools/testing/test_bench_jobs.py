#!/usr/bin/python3
"""The whole-job timing table (bench/jobs.py): what a script declares, how a row is judged, the
steps a script names, and that the rows of the jobs timed replace only theirs in their own section
of the results file."""
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "bench"))
import jobs  # noqa: E402


class JobSettings(unittest.TestCase):
    def settings_of(self, text: str):
        with tempfile.TemporaryDirectory() as folder:
            script = Path(folder) / "job.scr"
            script.write_text(text, encoding="utf-8")
            return jobs.job_settings(script)

    def test_declarations(self):
        cases = [
            ("nothing declared", "LINE 0,0 1,1\n\n", (1.0, 200, [])),
            ("time and memory", "; timed target: 2 s, 400 MiB\n", (2.0, 400, [])),
            ("time only keeps the memory", "; Timed target: 0.5 s\n", (0.5, 200, [])),
            ("a drawing made first", "; timed drawing: Drawings/big.dxf 1000\n",
             (1.0, 200, [("Drawings/big.dxf", ["1000"], "bench/make_large_drawing.py")])),
            ("a drawing of another generator",
             "; timed drawing: Drawings/run.dxf 1000 300 by bench/make_run.py\n",
             (1.0, 200, [("Drawings/run.dxf", ["1000", "300"], "bench/make_run.py")])),
            ("a generator named but no number", "; timed drawing: Drawings/run.dxf by x.py\n",
             (1.0, 200, [])),
            ("a drawing a job draws",
             "; timed drawing: Drawings/plan.dxf by job bench/jobs/drawings/plan.scr\n",
             (1.0, 200, [("Drawings/plan.dxf", None, "bench/jobs/drawings/plan.scr")])),
            ("a job's drawing on one made before it",
             "; timed drawing: Drawings/base.dxf 20 by bench/base.py\n"
             "; timed drawing: Drawings/plan.dxf by job plan.scr\n",
             (1.0, 200, [("Drawings/base.dxf", ["20"], "bench/base.py"),
                         ("Drawings/plan.dxf", None, "plan.scr")])),
            ("a comment that only mentions it", "; the timed target is 3 s\n", (1.0, 200, [])),
            ("a reason after the target", "; timed target: 2 s, 400 MiB (at project size)\n",
             (2.0, 400, [])),
            ("no target of its own", "; timed target: -\n", (None, None, [])),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.settings_of(text), expected)


class Rows(unittest.TestCase):
    def row_of(self, runs, declared=""):
        with tempfile.TemporaryDirectory() as folder:
            script = Path(folder) / "job.scr"
            script.write_text(declared, encoding="utf-8")
            return jobs.row(script, runs)

    def test_median_and_range_against_the_target(self):
        runs = [(0, 0.5, 50.0), (0, 0.4, 52.0), (0, 0.9, 51.0), (0, 0.45, 50.0), (0, 0.6, 49.0)]
        row = self.row_of(runs)
        self.assertEqual(row[1], "0.500 s (0.4-0.9)")
        self.assertEqual(row[2], "50 MiB (49-52)")
        self.assertEqual(row[4], "pass")

    def test_a_slow_or_large_job_misses(self):
        self.assertEqual(self.row_of([(0, 1.5, 10.0)] * 5)[4], "miss")
        self.assertEqual(self.row_of([(0, 0.1, 250.0)] * 5)[4], "miss")
        self.assertEqual(self.row_of([(0, 1.5, 100.0)] * 5, "; timed target: 2 s\n")[4], "pass")

    def test_a_job_without_a_target_is_neither_passed_nor_missed(self):
        row = self.row_of([(0, 5.0, 900.0)] * 5, "; timed target: -\n")
        self.assertEqual((row[3], row[4]), ("-", "-"))

    def test_a_target_far_above_its_figure_is_loose_without_a_reason(self):
        cases = [
            ("the default target, its own reason", "", (0, 0.05, 56.0),
             "≤ 1 s, ≤ 200 MiB (the bound of every job a user waits for)", "pass"),
            ("a time over three times", "; timed target: 1 s, 200 MiB\n", (0, 0.3, 100.0),
             "≤ 1 s, ≤ 200 MiB", "loose"),
            ("a memory over three times", "; timed target: 1 s, 200 MiB\n", (0, 0.5, 60.0),
             "≤ 1 s, ≤ 200 MiB", "loose"),
            ("both within three times", "; timed target: 1 s, 200 MiB\n", (0, 0.5, 100.0),
             "≤ 1 s, ≤ 200 MiB", "pass"),
            ("a reason given", "; timed target: 2 s, 400 MiB (the bound at project size)\n",
             (0, 0.1, 50.0), "≤ 2 s, ≤ 400 MiB (the bound at project size)", "pass"),
            ("a miss stays a miss", "; timed target: 1 s, 200 MiB\n", (0, 1.5, 10.0),
             "≤ 1 s, ≤ 200 MiB", "miss"),
        ]
        for what, declared, run, target, result in cases:
            with self.subTest(what):
                row = self.row_of([run] * 5, declared)
                self.assertEqual((row[3], row[4]), (target, result))

    def test_a_failed_run_is_a_miss_with_its_status(self):
        row = self.row_of([(0, 0.1, 10.0), (3, 0.1, 10.0)])
        self.assertEqual(row[1], "exit status 3")
        self.assertEqual(row[4], "miss")


class AgainstAReference(unittest.TestCase):
    def script(self, folder, text):
        script = Path(folder) / "job.scr"
        script.write_text(text, encoding="utf-8")
        return script

    def test_declarations(self):
        cases = [
            ("times and memory", "; timed against: dxflib_stream Drawings/big.dxf 8, memory 2\n",
             ("dxflib_stream", "Drawings/big.dxf", 8.0, 2.0, None, None), None),
            ("times only", "; Timed against: ref a.dxf 1.5\n",
             ("ref", "a.dxf", 1.5, None, None, None), None),
            ("against a step", "; timed against: web.js a.ifc 1, step IFC import\n",
             ("web.js", "a.ifc", 1.0, None, "IFC import", None), None),
            ("memory and a step", "; timed against: ref a.dxf 2, memory 3, step open\n",
             ("ref", "a.dxf", 2.0, 3.0, "open", None), None),
            ("against a printed time",
             '; timed against: web.js a.ifc 1.3, printed "Read in" as the read against its open\n',
             ("web.js", "a.ifc", 1.3, None, None, ("Read in", "the read against its open")),
             None),
            ("an opened drawing", "; timed open: Drawings/big.dxf\n", None, "Drawings/big.dxf"),
            ("a comment that only mentions them", "; timed against nothing, timed open later\n",
             None, None),
        ]
        for what, text, reference, opened in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, text)
                self.assertEqual(jobs.reference_of(script), reference)
                self.assertEqual(jobs.opened_drawing(script), opened)

    def test_an_opened_drawing_is_the_whole_command_line(self):
        root, out = Path("/r/data"), Path("/r/out")
        self.assertEqual(jobs.job_args("/b/hostcad", root, "suite.lst", Path("j.scr"), out, "j",
                                       True, True, "Drawings/big.dxf"),
                         ["/b/hostcad", "--root", "/r/data", "--open",
                          "/r/data/Drawings/big.dxf"])
        self.assertEqual(jobs.job_args("/b/hostcad", root, "suite.lst", Path("j.scr"), out, "j",
                                       True, False),
                         ["/b/hostcad", "--root", "/r/data", "--loader-list", "suite.lst",
                          "--script", "j.scr", "--save-as", "/r/out/j.dxf"])

    def test_the_reason_of_its_target(self):
        cases = [
            ("none declared: the default target's", "LINE 0,0 1,1\n", jobs.DEFAULT_REASON, ""),
            ("a target without one", "; timed target: 2 s, 400 MiB\n", "", ""),
            ("a target with one", "; timed target: 0.3 s (the route's own bound)\n",
             "the route's own bound", ""),
            ("against a reference with one",
             "; timed against: ref a.dxf 8, memory 2 (the reader's bound)\n", jobs.DEFAULT_REASON,
             "the reader's bound"),
        ]
        for what, text, target, reference in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, text)
                self.assertEqual(jobs.target_reason(script), target)
                self.assertEqual(jobs.reference_reason(script), reference)

    def test_a_reference_row_far_above_its_bounds_is_loose_without_a_reason(self):
        mib = 1024 * 1024
        job = [(0, 0.1, 30.0)] * 5
        cases = [
            ("near both bounds", "8, memory 2", [(0, 1.0, 4.0)] * 5, "pass"),
            ("thirty times faster against 8", "8, memory 2", [(0, 3.0, 4.0)] * 5, "loose"),
            ("memory far under its bound", "8, memory 5", [(0, 1.0, 4.0)] * 5, "loose"),
            ("a reason given", "8, memory 4 (the reader's bound)", [(0, 3.0, 4.0)] * 5, "pass"),
        ]
        for what, declared, reference, result in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, f"; timed against: ref d.dxf {declared}\n")
                self.assertEqual(jobs.reference_row(script, job, reference, 20 * mib)[4], result)

    def test_the_row_judges_times_faster_and_memory_against_the_drawing(self):
        mib = 1024 * 1024
        job = [(0, 0.2, 70.0)] * 5
        cases = [
            ("fast and small", "8, memory 2", [(0, 1.7, 4.0)] * 5, "pass",
             "8.50× faster (0.200 s against 1.700 s)", "70 MiB, 1.75× the drawing"),
            ("too slow", "8, memory 2", [(0, 1.5, 4.0)] * 5, "miss",
             "7.50× faster (0.200 s against 1.500 s)", "70 MiB, 1.75× the drawing"),
            ("too large", "8, memory 1.5", [(0, 1.7, 4.0)] * 5, "miss",
             "8.50× faster (0.200 s against 1.700 s)", "70 MiB, 1.75× the drawing"),
            ("no memory bound", "8", [(0, 1.7, 4.0)] * 5, "pass",
             "8.50× faster (0.200 s against 1.700 s)", "70 MiB, 1.75× the drawing"),
            ("the reference failed", "8", [(1, 0.1, 4.0)], "miss", "exit status 1", "-"),
        ]
        for what, declared, reference, result, figure, memory in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, f"; timed against: ref d.dxf {declared}\n")
                row = jobs.reference_row(script, job, reference, 40 * mib)
                self.assertEqual(row[0], "job: against ref")
                self.assertEqual((row[1], row[2], row[4]), (figure, memory, result))

    def test_a_reference_set_against_a_printed_time_compares_the_printed_seconds(self):
        reference = [(0, 0.05, 4.0)] * 5
        declared = '; timed against: ref d.ifc 1, printed "Read in" as the read against its open\n'
        cases = [
            ("faster", [0.04, 0.03, 0.04, 0.05, 0.04], "pass",
             "1.25× faster (the read against its open: 0.0400 s against 0.0500 s, each timed "
             "inside its own process)"),
            ("slower", [0.1] * 5, "miss",
             "0.50× faster (the read against its open: 0.1000 s against 0.0500 s, each timed "
             "inside its own process)"),
            ("a run printed nothing", [0.04, None, 0.04, 0.04, 0.04], "miss",
             'a run printed no line "Read in ... s"'),
        ]
        for what, printed, result, figure in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, declared)
                job = [(0, 4.0, 70.0, {"printed": seconds}) for seconds in printed]
                row = jobs.reference_row(script, job, reference, 40 * 1024 * 1024, {})
                self.assertEqual((row[1], row[4]), (figure, result))

    def test_the_printed_seconds_follow_the_text_given(self):
        cases = [
            ("a line of its own", "x\nRead in 0.0312 s (8 bytes).\n", 0.0312),
            ("after a prompt, the first of two", "Command: Read in 2 s\nRead in 3 s\n", 2.0),
            ("no number", "Read in no time\n", None),
            ("not printed", "other\n", None),
        ]
        for what, output, seconds in cases:
            with self.subTest(what):
                self.assertEqual(jobs.printed_seconds(output, "Read in"), seconds)

    def test_a_reference_set_against_a_step_compares_that_steps_own_time(self):
        mib = 1024 * 1024
        job = [(0, 4.0, 70.0)] * 5  # the whole process, which the row leaves out
        reference = [(0, 0.05, 4.0)] * 5
        cases = [
            ("as fast", {"start-up and exit": 0.5, "import": 0.04}, "pass",
             "1.25× faster (the job's step import 0.040 s, start-up and save left out, against "
             "ref's own timed run 0.050 s, its start-up left out)"),
            ("slower", {"import": 0.1}, "miss",
             "0.50× faster (the job's step import 0.100 s, start-up and save left out, against "
             "ref's own timed run 0.050 s, its start-up left out)"),
            ("the step not timed", {}, "miss", "step import not timed in this run"),
        ]
        for what, steps, result, figure in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, "; timed against: ref d.ifc 1, step import\n")
                row = jobs.reference_row(script, job, reference, 40 * mib, steps)
                self.assertEqual((row[1], row[4]), (figure, result))


class Growth(unittest.TestCase):
    def script(self, folder, text, name="big"):
        script = Path(folder) / f"{name}.scr"
        script.write_text(text, encoding="utf-8")
        return script

    def test_declarations(self):
        cases = [
            ("declared", "; timed growth: small 4, at most 4.5\n", ("small", 4.0, 4.5)),
            ("other spacing", ";Timed growth:  small-2  16 ,  at most 20\n", ("small-2", 16.0, 20.0)),
            ("without its bound", "; timed growth: small 4\n", None),
            ("a comment that only mentions it", "; the timed growth is small\n", None),
        ]
        for what, text, expected in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                self.assertEqual(jobs.growth_of(self.script(folder, text)), expected)

    def test_the_row_judges_the_time_without_the_start_up(self):
        # (whole run, start-up and exit, peak memory) medians by job.
        small = (0.35, 0.05, 97.0)
        cases = [
            ("within", (1.40, 0.05, 180.0), "pass", "4.50× the time for 4× the work "
             "(1.350 s against 0.300 s, start-up left out)"),
            # The whole runs' ratio (4.29×) would pass: the start-up's share hides the growth.
            ("beyond", (1.50, 0.05, 180.0), "miss", "4.83× the time for 4× the work "
             "(1.450 s against 0.300 s, start-up left out)"),
        ]
        for what, big, result, figure in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                script = self.script(folder, "; timed growth: small 4, at most 4.5\n")
                row = jobs.growth_row(script, {"big": big, "small": small})
                self.assertEqual(row[0], "big: growth from small")
                self.assertEqual(row[2], "180 MiB against 97 MiB")
                self.assertEqual((row[1], row[3], row[4]), (figure, "≤ 4.5× the time", result))

    def test_a_job_not_timed_in_the_run_is_a_miss(self):
        with tempfile.TemporaryDirectory() as folder:
            script = self.script(folder, "; timed growth: small 4, at most 4.5\n")
            row = jobs.growth_row(script, {"big": (1.0, 0.1, 10.0)})
            self.assertEqual((row[1], row[4]), ("small not timed in this run", "miss"))


class NodeReference(unittest.TestCase):
    def test_the_runs_it_prints_after_its_warm_up(self):
        printed = "web-ifc ready\n" + "".join(f"0.0{i}\n" for i in range(jobs.RUNS + 1))
        runs = jobs.node_runs(0, printed, 180.0)
        self.assertEqual([r[1] for r in runs], [0.01 * i for i in range(1, jobs.RUNS + 1)])
        self.assertTrue(all(r[0] == 0 and r[2] == 180.0 for r in runs))

    def test_a_failed_or_short_run_is_one_failed_run(self):
        cases = [("not installed", 77, "web-ifc is not installed\n", 77),
                 ("too few runs", 0, "0.1\n0.2\n", 1)]
        for what, status, printed, expected in cases:
            with self.subTest(what):
                self.assertEqual(jobs.node_runs(status, printed, 50.0), [(expected, 0.0, 50.0)])


class HandoverJobs(unittest.TestCase):
    """The hand-over jobs as bench/make_handover_job.py writes them."""

    def test_the_committed_scripts_are_the_generators(self):
        import make_handover_job  # noqa: E402 (beside jobs.py)
        folder = Path(jobs.__file__).resolve().parent / "jobs"
        cases = [(200, "400", None), (800, "1600", "400")]
        for runs, name, smaller in cases:
            with self.subTest(name):
                self.assertEqual((folder / f"handover-{name}.scr").read_text(encoding="utf-8"),
                                 make_handover_job.job_script(runs, name, smaller))
                self.assertEqual((folder / "drawings" / f"handover-route-{name}.scr")
                                 .read_text(encoding="utf-8"),
                                 make_handover_job.route_script(runs, name))
        self.assertEqual((folder / "ifc-import-1600.scr").read_text(encoding="utf-8"),
                         make_handover_job.import_script(800, "1600"))

    def test_the_pipe_has_a_tee_and_a_valve_on_every_run(self):
        import make_handover_job  # noqa: E402
        route = make_handover_job.route_script(20, "t").splitlines()
        pipes = make_handover_job.pipe_runs(20)
        self.assertEqual(pipes, 5)
        # The main run and one draw per branch; the valves all from one pipe-parts command.
        self.assertEqual(route.count('@ui "配管" 362 click'), 1 + pipes)
        self.assertEqual(route.count("KX_PIPE_PARTS"), 1)
        self.assertEqual(sum(1 for line in route if line.startswith("@click 7000,-300")), 1)
        job = make_handover_job.job_script(20, "t", "s")
        targets = [line for line in job.splitlines()
                   if line.endswith(", at most 2 s (every step's bound at project size)")]
        self.assertEqual(len(targets), 8)
        self.assertIn("; timed growth: handover-s 4, at most 4.5", job)


def row_line(*cells):
    return "| " + " | ".join(cells) + " |"


class DuctSystems(unittest.TestCase):
    """A grid of many runs changes its duct system every few hundred runs, so no system numbers
    more lines than the NF export's three digits hold."""

    def test_each_system_is_its_own_route_started_clear_of_the_last(self):
        import make_duct_grid_job as grid  # noqa: E402 (beside jobs.py)
        cases = [(50, 1), (200, 1), (201, 2), (400, 2), (800, 4), (1000, 5)]
        for runs, systems in cases:
            with self.subTest(runs=runs):
                parts = grid.sections(runs)
                self.assertEqual(len(parts), systems)
                self.assertEqual(sum(len(p) - 1 for p in parts), runs)
                self.assertEqual(grid.fittings(runs), 2 * runs - systems)
                corners = grid.corners(runs)
                for n, part in enumerate(parts[1:], start=1):
                    corner = corners[n * grid.SYSTEM_RUNS]
                    gap = abs(part[0][0] - corner[0]) + abs(part[0][1] - corner[1])
                    self.assertEqual(gap, grid.GAP_MM)
                    self.assertEqual(part[1], corners[n * grid.SYSTEM_RUNS + 1])
                # Every system's lines: its main run, and the run beyond and the branch of
                # each of its tees.
                self.assertTrue(all(1 + 2 * (len(p) - 1) <= 999 for p in parts))

    def test_the_palette_takes_each_systems_use_before_its_routes(self):
        import make_duct_grid_job as grid  # noqa: E402
        lines = grid.script(800, None, "duct-grid-400").splitlines()
        uses = [line.split()[-1] for line in lines if " 402 select " in line]
        # Each system's main run, then its branches with its use chosen again.
        self.assertEqual(uses, ['"給気"', '"排気"', '"給気"', '"排気"', '"排気"', '"給気"',
                                '"排気"'])
        self.assertIn(grid.SYSTEMS_DATA, lines)
        self.assertNotIn(grid.SYSTEMS_DATA, grid.script(200, None, "duct-grid").splitlines())
        draws = [i for i, line in enumerate(lines) if line.endswith(" 413 click")]
        self.assertEqual(len(draws), 4 + 800)

    def test_the_exhaust_material_gets_the_supply_materials_attribute_rows(self):
        import duct_systems_data  # noqa: E402
        data = Path(jobs.__file__).resolve().parent.parent / "data"
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for relative in (duct_systems_data.SOURCE, duct_systems_data.TARGET):
                (root / relative).parent.mkdir(parents=True, exist_ok=True)
                (root / relative).write_bytes((data / relative).read_bytes())
            script = root / "job.scr"
            script.write_text("; timed data: bench/duct_systems_data.py\n", encoding="utf-8")
            jobs.data_as(script).prepare_data(root)
            rows = (root / duct_systems_data.TARGET).read_text(encoding="cp932").splitlines()
            supply = (data / duct_systems_data.SOURCE).read_text(encoding="cp932").splitlines()
            self.assertEqual((data / duct_systems_data.TARGET).read_bytes()[:1], b"#",
                             "the sample's own table is left as it is")
        fields = {row.split("|")[2]: row.split("|") for row in rows}
        self.assertEqual(len(rows), len(supply))
        self.assertTrue(all(row.startswith("亜鉛鉄板|角ダクト|") for row in rows))
        self.assertEqual(fields["S303"][3], "排気")
        self.assertEqual(fields["SZAI"][3], "亜鉛鉄板")
        self.assertEqual(fields["S121"][3:], supply[1].split("|")[3:])

    def test_an_examples_check_prepares_before_the_modules_named(self):
        with tempfile.TemporaryDirectory() as folder:
            script = Path(folder) / "job.scr"
            script.write_text("; timed data: bench/duct_systems_data.py\n"
                              "; timed data as: handover\n", encoding="utf-8")
            hooks = jobs.data_as(script)
        names = [getattr(m, "__name__", "") for m in hooks.modules]
        self.assertEqual(len(names), 2)
        self.assertEqual(names[1], "duct_systems_data")


class Sections(unittest.TestCase):
    OLD = ("# Benchmark results\n\n| a | b |\n\n## Whole jobs\n\nold words\n\n"
           "| job | wall time | peak memory | target | result |\n|---|---|---|---|---|\n"
           + row_line("first", "1 s", "1 MiB", "t", "pass") + "\n"
           + row_line("big", "2 s", "2 MiB", "t", "miss") + "\n"
           + row_line("big: open", "0.5 s", "2 MiB", "-", "-") + "\n"
           + row_line("last", "3 s", "3 MiB", "t", "pass") + "\n\n## Later\n\nkept\n")

    def rows_after(self, rows):
        with tempfile.TemporaryDirectory() as folder:
            results = Path(folder) / "RESULTS.md"
            results.write_text(self.OLD, encoding="utf-8")
            jobs.replace_section(results, rows)
            return results.read_text(encoding="utf-8")

    def test_the_rows_of_the_jobs_timed_replace_theirs_and_the_rest_stays(self):
        cases = [
            ("one job anew", [("first", "9 s", "9 MiB", "t", "miss")],
             ["first|9 s", "big|2 s", "big: open|0.5 s", "last|3 s"]),
            ("a job's steps go with it", [("big", "8 s", "8 MiB", "t", "miss"),
                                          ("big: open", "0.1 s", "8 MiB", "-", "-"),
                                          ("big: save", "0.2 s", "8 MiB", "-", "-")],
             ["first|1 s", "big|8 s", "big: open|0.1 s", "big: save|0.2 s", "last|3 s"]),
            ("a new job at the end", [("new", "7 s", "7 MiB", "t", "pass")],
             ["first|1 s", "big|2 s", "big: open|0.5 s", "last|3 s", "new|7 s"]),
        ]
        for what, rows, expected in cases:
            with self.subTest(what):
                text = self.rows_after(rows)
                found = ["|".join(line.split(" | ")[:2]).lstrip("| ")
                         for line in text.splitlines()
                         if line.startswith("| ") and not line.startswith("| job ")
                         and not line.startswith("| a ")]
                self.assertEqual(found, expected)
                self.assertIn("| a | b |", text)
                self.assertNotIn("old words", text)
                self.assertIn("## Later\n\nkept", text)
                self.assertEqual(text.count(jobs.SECTION), 1)

    def test_a_file_without_the_section_gets_it_at_the_end(self):
        with tempfile.TemporaryDirectory() as folder:
            results = Path(folder) / "RESULTS.md"
            results.write_text("# Benchmark results\n\n| a | b |\n", encoding="utf-8")
            jobs.replace_section(results, [("job", "1 s", "1 MiB", "t", "pass")])
            text = results.read_text(encoding="utf-8")
            self.assertTrue(text.startswith("# Benchmark results\n\n| a | b |\n\n## Whole jobs"))
            self.assertTrue(text.endswith(row_line("job", "1 s", "1 MiB", "t", "pass") + "\n"))


class Steps(unittest.TestCase):
    def test_the_steps_a_script_names(self):
        cases = [
            ("none", "LINE 0,0 1,1\n\n", [], {}),
            ("two", "; a job\n; timed step: open\n@open a.dxf\n; Timed step: erase all\n"
             "_ERASE\n", [("open", 1), ("erase all", 3)], {}),
            ("a comment that only mentions one", "; each timed step is shown\n", [], {}),
            ("targets of their own", "; timed step: open\n; timed step: NF export, at most 2 s\n"
             "; timed step: plot, at most 0.5s\n",
             [("open", 0), ("NF export", 1), ("plot", 2)], {"NF export": 2.0, "plot": 0.5}),
            ("a target with its reason", "; timed step: CEQ export, at most 2 s (at project size)\n",
             [("CEQ export", 0)], {"CEQ export": 2.0}),
        ]
        for what, text, expected, targets in cases:
            with self.subTest(what):
                with tempfile.TemporaryDirectory() as folder:
                    script = Path(folder) / "job.scr"
                    script.write_text(text, encoding="utf-8")
                    self.assertEqual(jobs.job_steps(script), expected)
                    self.assertEqual(jobs.step_targets(script), targets)
                    reasons = {"CEQ export": "at project size"} if "(" in text else {}
                    self.assertEqual(jobs.step_reasons(script), reasons)

    def test_a_step_with_a_target_is_judged_one_without_is_not(self):
        cases = [
            ("within", 1.5, 2.0, ("≤ 2 s", "pass")),
            ("beyond", 2.5, 2.0, ("≤ 2 s", "miss")),
            ("no target", 9.0, None, ("-", "-")),
            ("over three times its time", 0.5, 2.0, ("≤ 2 s", "loose")),
        ]
        for what, seconds, most, expected in cases:
            with self.subTest(what):
                row = jobs.step_row("job", "export", seconds, 4.0, 300.0, most)
                self.assertEqual(row[0], "job: export")
                self.assertEqual(row[1], f"{seconds:.3f} s (to its end 4.000 s)")
                self.assertEqual((row[3], row[4]), expected)
        row = jobs.step_row("job", "export", 0.5, 4.0, 300.0, 2.0, "the bound at project size")
        self.assertEqual(row[3:], ("≤ 2 s (the bound at project size)", "pass"))

    def test_each_step_with_a_target_grows_against_the_smaller_jobs_step(self):
        with tempfile.TemporaryDirectory() as folder:
            script = Path(folder) / "big.scr"
            script.write_text("; timed growth: small 4, at most 4.5\n; timed step: open\n"
                              "; timed step: export, at most 2 s\n; timed step: plot, at most 2 s\n"
                              "; timed step: check, at most 2 s\n", encoding="utf-8")
            timed = {"big": {"open": 9.0, "export": 1.2, "plot": 1.5},
                     "small": {"open": 0.1, "export": 0.3, "plot": 0.3}}
            rows = jobs.step_growth_rows(script, timed)
        self.assertEqual([r[0] for r in rows], ["big: export growth from small",
                                                "big: plot growth from small",
                                                "big: check growth from small"])
        self.assertEqual(rows[0][1], "4.00× the time for 4× the work (1.200 s against 0.300 s)")
        self.assertEqual([r[4] for r in rows], ["pass", "miss", "miss"])
        self.assertEqual(rows[2][1], "small: check not timed in this run")


class StepsFromMarks(unittest.TestCase):
    """Each step's time comes from the marks of one run, so none goes below 0 however much the
    runs differ."""

    def script(self, folder, text):
        script = Path(folder) / "job.scr"
        script.write_text(text, encoding="utf-8")
        return script

    @staticmethod
    def run_of(marks, saved, pictured, wall, peak=300.0):
        return (0, wall, peak, {"marks": {k: (at, 100.0 + k) for k, at in enumerate(marks)},
                                "saved": saved, "pictured": pictured})

    def test_a_mark_goes_before_each_step_and_after_the_last_line(self):
        with tempfile.TemporaryDirectory() as folder:
            script = self.script(folder, "@load a.arx\n; timed step: open\n@open a.dxf\n"
                                         "; timed step: plot\nPLOT")
            self.assertEqual(jobs.marked_lines(script), [
                "@load a.arx\n", "@fails\n", "KX_TIMED_STEP_0\n", "; timed step: open\n",
                "@open a.dxf\n", "@fails\n", "KX_TIMED_STEP_1\n", "; timed step: plot\n",
                "PLOT\n", "@fails\n", "KX_TIMED_STEP_2\n"])

    def test_one_runs_stages_add_up_to_its_wall_time(self):
        stages = jobs.run_step_times(["open", "plot"], self.run_of([0.5, 2.0, 2.25], 2.75, 3.5,
                                                                   3.75))
        self.assertEqual([(s[0], round(s[1], 6), round(s[2], 6), s[3]) for s in stages], [
            ("start-up and exit", 0.75, 0.5, 100.0), ("open", 1.5, 2.0, 101.0),
            ("plot", 0.25, 2.25, 102.0), ("save", 0.5, 2.75, 300.0),
            ("picture", 0.75, 3.5, 300.0)])
        self.assertAlmostEqual(sum(s[1] for s in stages), 3.75)

    def test_no_stage_goes_below_zero(self):
        cases = [
            ("a file time behind the last mark", [0.5, 2.0], 1.99, 2.5, 3.0),
            ("no picture written", [0.5, 2.0], 2.5, None, 3.0),
            ("neither file written", [0.5, 2.0], None, None, 2.5),
            ("a picture the script kept from before", [0.5, 2.0], 2.5, 1.0, 3.0),
        ]
        for what, marks, saved, pictured, wall in cases:
            with self.subTest(what):
                stages = jobs.run_step_times(["open"], self.run_of(marks, saved, pictured, wall))
                self.assertTrue(all(s[1] >= 0 for s in stages), stages)
                self.assertAlmostEqual(sum(s[1] for s in stages), wall)

    def test_a_run_without_every_mark_gives_no_steps(self):
        self.assertIsNone(jobs.run_step_times(["open", "plot"],
                                              self.run_of([0.5, 2.0], 2.5, 3.0, 3.5)))

    def test_the_rows_are_medians_of_each_runs_own_times(self):
        # Runs whose start-ups differ by more than a short step: the medians of the times to
        # each mark would give the plot a negative time (2.2 - 2.3), each run's own times do not.
        runs = [self.run_of([0.5, 2.0, 2.1], 2.2, 2.3, 2.4),
                self.run_of([1.5, 2.2, 2.3], 2.4, 2.5, 2.6),
                self.run_of([0.6, 2.3, 2.4], 2.5, 2.6, 2.7)]
        with tempfile.TemporaryDirectory() as folder:
            script = self.script(folder, "; timed step: open\n"
                                         "; timed step: plot, at most 2 s (the plot's own bound)\n")
            rows, start, seconds = jobs.step_rows(script, runs)
        self.assertEqual([r[0] for r in rows], ["job: start-up and exit", "job: open",
                                                "job: plot", "job: save", "job: picture"])
        self.assertAlmostEqual(seconds["plot"], 0.1)
        self.assertAlmostEqual(seconds["open"], 1.5)
        self.assertAlmostEqual(start, 0.7)
        self.assertEqual(rows[2][3:], ("≤ 2 s (the plot's own bound)", "pass"))
        self.assertTrue(all(value >= 0 for value in seconds.values()))

    def test_a_failed_run_or_a_script_without_steps_gives_no_rows(self):
        good = self.run_of([0.5, 2.0], 2.5, 3.0, 3.5)
        with tempfile.TemporaryDirectory() as folder:
            stepped = self.script(folder, "; timed step: open\n")
            self.assertEqual(jobs.step_rows(stepped, [good, (3,) + good[1:]]), ([], None, {}))
            plain = self.script(folder, "ZOOM E\n")
            self.assertEqual(jobs.step_rows(plain, [good]), ([], None, {}))

    def test_a_run_gets_its_marks_as_they_arrive(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            hostcad = folder / "hostcad"
            hostcad.write_text("#!/bin/sh\necho 'Command: KX_TIMED_STEP_0'\n"
                               "echo 'Unknown command \"KX_TIMED_STEP_0\".'\necho other\n"
                               "echo 'Unknown command \"KX_TIMED_STEP_1\".' >&2\n",
                               encoding="utf-8")
            hostcad.chmod(0o755)
            stamps = {}
            status, wall, _ = jobs.timed_run([str(hostcad)], dict(), folder,
                                             folder / "log.txt", stamps)
            self.assertEqual(status, 0)
            self.assertEqual(sorted(stamps["marks"]), [0, 1])
            self.assertLessEqual(stamps["marks"][0][0], stamps["marks"][1][0])
            self.assertLessEqual(stamps["marks"][1][0], wall + 1.0)
            self.assertIn("other", (folder / "log.txt").read_text(encoding="utf-8"))


class JobDrawings(unittest.TestCase):
    def test_a_failed_drawing_job_is_reported_not_saved(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            data = folder / "data"
            (data / "Temp").mkdir(parents=True)
            failing = folder / "hostcad"
            failing.write_text("#!/bin/sh\nexit 3\n", encoding="utf-8")
            failing.chmod(0o755)
            job = folder / "job.scr"
            job.write_text("; timed drawing: Drawings/plan.dxf by job plan.scr\n",
                           encoding="utf-8")
            (folder / "plan.scr").write_text("ZOOM E\n", encoding="utf-8")
            made = folder / "made"
            with mock.patch.object(jobs, "HERE", folder / "bench"):
                with self.assertRaisesRegex(RuntimeError, "exit status 3"):
                    jobs.make_drawings(str(failing), str(folder), data, [job], made)
            self.assertFalse((made / "Drawings" / "plan.dxf").exists())

    def test_a_drawing_job_gives_the_file_it_writes_else_the_drawing_it_saves(self):
        # A stand-in hostcad: writes the export named in its script's first line, when there is
        # one, in its output folder, and the drawing it is asked to save.
        stand_in = ("#!/bin/sh\nscript=$(sed -n 's/^; writes //p' \"$6\")\n"
                    "[ -n \"$script\" ] && echo export > \"$KX_OUT_DIR/$script\"\n"
                    "echo drawing > \"$8\"\n")
        cases = [("an export", "; writes plan.ifc\n", "Drawings/plan.ifc", "export\n"),
                 ("a drawing", "ZOOM E\n", "Drawings/plan.dxf", "drawing\n")]
        for what, script_text, relative, expected in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                folder = Path(folder)
                data = folder / "data"
                (data / "Temp").mkdir(parents=True)
                hostcad = folder / "hostcad"
                hostcad.write_text(stand_in, encoding="utf-8")
                hostcad.chmod(0o755)
                job = folder / "job.scr"
                job.write_text(f"; timed drawing: {relative} by job plan.scr\n", encoding="utf-8")
                (folder / "plan.scr").write_text(script_text, encoding="utf-8")
                made = folder / "made"
                with mock.patch.object(jobs, "HERE", folder / "bench"):
                    jobs.make_drawings(str(hostcad), str(folder), data, [job], made)
                self.assertEqual((made / relative).read_text(encoding="utf-8"), expected)

    def test_the_data_of_an_example_named(self):
        with tempfile.TemporaryDirectory() as folder:
            job = Path(folder) / "job.scr"
            cases = [("declared", "; timed data as: handover\n", True),
                     ("not declared outside the examples", "ZOOM E\n", False)]
            for what, text, prepared in cases:
                with self.subTest(what):
                    job.write_text(text, encoding="utf-8")
                    hooks = jobs.data_as(job)
                    self.assertEqual(hooks is not None, prepared)
                    if prepared:
                        self.assertTrue(hasattr(hooks, "prepare_data"))


if __name__ == "__main__":
    unittest.main()
