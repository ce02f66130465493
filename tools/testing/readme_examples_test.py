#!/usr/bin/python3
"""The README's example table and the examples agree, and `./kx run` lists them.

Every example the README names (a row of its examples table, or an `examples/NAME.scr` in its
text) exists, and every examples/*.scr has a row. Each script opens with a one-line summary, the
line `./kx run` shows for it when run without a script or with one that does not exist.
Usage: readme_examples_test.py (the checkout is the folder two above this file)."""
import re
import subprocess
import sys
import unittest
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent.parent
# A row of the examples table: its first cell is the example's name in backticks.
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|")
# `examples/NAME.scr` is the placeholder of the commands, not an example.
MENTION = re.compile(r"examples/(?!NAME\.scr)([\w.-]+)\.scr")
# The usage lists a name and its summary on one line of a terminal.
SUMMARY_LIMIT = 76


def table_names(readme: str) -> list:
    """The names in the rows of the README's "## Examples" table, in order."""
    names, inside = [], False
    for line in readme.splitlines():
        if line.startswith("## "):
            inside = line.strip() == "## Examples"
            continue
        match = ROW.match(line) if inside else None
        if match:
            names.append(match.group(1))
    return names


def readme_problems(readme: str, scripts: set) -> list:
    """What keeps the README's examples and the scripts (their names) from agreeing."""
    problems = []
    rows = table_names(readme)
    if not rows:
        problems.append('the README has no "## Examples" table')
    for name in sorted({n for n in rows if rows.count(n) > 1}):
        problems.append(f"{name}: more than one row")
    for name in sorted(set(rows) - scripts):
        problems.append(f"{name}: a row, but there is no examples/{name}.scr")
    for name in sorted(set(MENTION.findall(readme)) - scripts):
        problems.append(f"examples/{name}.scr: named in the README, but missing")
    for name in sorted(scripts - set(rows)):
        problems.append(f"examples/{name}.scr: no row in the README's examples table")
    return problems


def summary_problem(name: str, first_line: str) -> str | None:
    """Why the script's first line is no one-line summary, or None."""
    if not first_line.startswith("; "):
        return f"examples/{name}.scr: the first line is no comment"
    text = first_line[2:].strip()
    if not text.endswith("."):
        return f"examples/{name}.scr: the first line is no whole sentence: {text!r}"
    if len(text) > SUMMARY_LIMIT:
        return f"examples/{name}.scr: the first line is longer than {SUMMARY_LIMIT} characters"
    return None


def first_line(script: Path) -> str:
    lines = script.read_text(encoding="utf-8").splitlines()
    return lines[0] if lines else ""


def kx_run(*args: str) -> subprocess.CompletedProcess:
    return subprocess.run([str(TOP / "kx"), "run", *args], cwd=TOP, capture_output=True,
                          text=True, timeout=60)


TABLE = """# Suite

## Examples

| example | what the user does | also writes |
|---|---|---|
| `hello` | draws a greeting | |
| `duct-route` | draws a route | `palette.png` |

## Folders

| folder | what it holds |
|---|---|
| `host/` | the host |
"""


class CheckerTest(unittest.TestCase):
    def test_cases(self):
        cases = (
            ("agreeing", TABLE, {"hello", "duct-route"}, []),
            ("a script without a row", TABLE, {"hello", "duct-route", "hide"},
             ["examples/hide.scr: no row in the README's examples table"]),
            ("a row without a script", TABLE, {"hello"},
             ["duct-route: a row, but there is no examples/duct-route.scr"]),
            ("a missing script in the text", TABLE + "Run `examples/nope.scr`.\n",
             {"hello", "duct-route"}, ["examples/nope.scr: named in the README, but missing"]),
            ("a row twice", TABLE.replace("| `hello` |", "| `hello` | x |\n| `hello` |"),
             {"hello", "duct-route"}, ["hello: more than one row"]),
            ("no table", "# Suite\n\n`examples/hello.scr`\n", {"hello"},
             ['the README has no "## Examples" table',
              "examples/hello.scr: no row in the README's examples table"]),
        )
        for label, readme, scripts, expected in cases:
            with self.subTest(label):
                self.assertEqual(readme_problems(readme, scripts), expected)

    def test_rows_of_other_tables_are_not_examples(self):
        self.assertEqual(table_names(TABLE), ["hello", "duct-route"])

    def test_summary_cases(self):
        cases = (
            ("; Draw a duct route.", None),
            ("Draw a duct route.", "no comment"),
            ("; A user draws a duct route from the duct palette: a rectangular", "no whole sentence"),
            ("; " + "x" * SUMMARY_LIMIT + ".", "longer than"),
        )
        for line, expected in cases:
            with self.subTest(line):
                problem = summary_problem("x", line)
                if expected is None:
                    self.assertIsNone(problem)
                else:
                    self.assertIn(expected, problem or "")


class CheckoutTest(unittest.TestCase):
    def setUp(self):
        self.scripts = {p.stem: p for p in (TOP / "examples").glob("*.scr")}

    def test_the_readme_and_the_examples_agree(self):
        self.assertTrue(self.scripts)
        readme = (TOP / "README.md").read_text(encoding="utf-8")
        self.assertEqual(readme_problems(readme, set(self.scripts)), [])

    def test_every_example_opens_with_a_summary(self):
        problems = [summary_problem(name, first_line(path)) for name, path in self.scripts.items()]
        self.assertEqual([p for p in problems if p], [])

    def test_run_without_a_script_lists_every_example_and_builds_nothing(self):
        for args in ((), ("examples/no-such-job.scr",)):
            with self.subTest(args=args):
                result = kx_run(*args)
                self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
                self.assertIn("usage: ./kx run examples/NAME.scr", result.stdout)
                self.assertNotIn("building", result.stdout + result.stderr)
                lines = result.stdout.splitlines()
                for name, path in self.scripts.items():
                    summary = first_line(path)[2:].strip()
                    self.assertTrue(any(line.split()[:1] == [name] and line.endswith(summary)
                                        for line in lines), f"{name} is not listed")
                if args:
                    self.assertIn("no script examples/no-such-job.scr", result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
