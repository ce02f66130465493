#!/usr/bin/python3
"""The examples page, the README and `./kx run` agree with the examples.

docs/examples.md lists every examples/*.scr exactly once, under the trades in their order, each
row with its picture (docs/examples/NAME.png, written by `./kx gallery`) and names nothing else;
the gallery shows one picture of each of those trades. The README stays short (at most
README_LIMIT lines), keeps the two commands, links the page and names only examples that exist.
Each script opens with a one-line summary, the line `./kx run` shows for it under its trade when
run without a script or with one that does not exist, exiting 2 without building.
Usage: readme_examples_test.py (the checkout is the folder two above this file)."""
import re
import subprocess
import sys
import unittest
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(TOP / "tools"))
import examples_page  # noqa: E402
import gallery  # noqa: E402

TRADES = ("Ducts", "Flexible ducts", "Pipes", "Equipment", "Annotation", "Wiring",
          "Racks and conduits", "Route editing", "Sections and hidden lines", "Sheets and set-up")
README_LIMIT = 120
# A row of the page: its picture links the example's own main picture.
PICTURE = re.compile(r'^\|\s*\[<img src="examples/([^"]+)\.png"[^>]*>\]\(examples/([^)]+)\.png\)\s*\|'
                     r"\s*`([^`]+)`")
# `examples/NAME.scr` is the placeholder of the commands, not an example.
MENTION = re.compile(r"examples/(?!NAME\.scr)([\w.-]+)\.scr")
# A name in backticks in a cell of the README's examples table.
CELL_NAME = re.compile(r"`([\w.-]+)`")
# The usage lists a name and its summary on one line of a terminal.
SUMMARY_LIMIT = 76


def page_problems(page: str, scripts: set) -> list:
    """What keeps the examples page and the scripts (their names) from agreeing."""
    problems = []
    groups = examples_page.read_groups(page)
    trades = tuple(trade for trade, _ in groups)
    if trades != TRADES:
        problems.append(f"the trades are {list(trades)}, not {list(TRADES)}")
    names = [name for _, group in groups for name in group]
    for trade, group in groups:
        if not group:
            problems.append(f"{trade}: no example")
    for name in sorted({n for n in names if names.count(n) > 1}):
        problems.append(f"{name}: listed {names.count(name)} times")
    for name in sorted(set(names) - scripts):
        problems.append(f"{name}: listed, but there is no examples/{name}.scr")
    for name in sorted(scripts - set(names)):
        problems.append(f"examples/{name}.scr: not in the examples page")
    rows = [line for line in page.splitlines() if examples_page.ROW.match(line)]
    for line in rows:
        match = PICTURE.match(line)
        name = examples_page.ROW.match(line).group(1)
        if not match or not match.group(1) == match.group(2) == match.group(3) == name:
            problems.append(f"{name}: the row does not show examples/{name}.png")
    return problems


def readme_problems(readme: str, scripts: set) -> list:
    """What keeps the README short and true to the examples."""
    problems = []
    lines = readme.splitlines()
    if len(lines) > README_LIMIT:
        problems.append(f"the README has {len(lines)} lines, more than {README_LIMIT}")
    for command in ("./kx run examples/NAME.scr", "./kx test"):
        if command not in readme:
            problems.append(f"the README does not show `{command}`")
    if "(docs/examples.md)" not in readme:
        problems.append("the README does not link docs/examples.md")
    named, inside = set(MENTION.findall(readme)), False
    for line in lines:
        if line.startswith("## "):
            inside = line.strip() == "## Examples"
        elif inside and line.startswith("|"):
            named |= set(CELL_NAME.findall(line))
    for name in sorted(named - scripts):
        problems.append(f"{name}: named in the README, but there is no examples/{name}.scr")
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


def row(name: str) -> str:
    return (f'| [<img src="examples/{name}.png" width="160" alt="{name}">](examples/{name}.png) '
            f"| `{name}` | does it. |")


def page_of(*groups) -> str:
    """A page of the given (trade, names) groups, each a table under its heading."""
    text = "# Examples\n\nIntro.\n"
    for trade, names in groups:
        text += f"\n## {trade}\n\n| picture | example | what |\n|---|---|---|\n"
        text += "".join(row(name) + "\n" for name in names)
    return text


# Every trade with one example, "ex-0" to "ex-9".
TRADE_GROUPS = [(trade, [f"ex-{i}"]) for i, trade in enumerate(TRADES)]
ALL = {f"ex-{i}" for i in range(len(TRADES))}

README = """# Suite

```
./kx run examples/NAME.scr
./kx test
```

Start with `examples/ex-0.scr`.

## Examples

Every example: [docs/examples.md](docs/examples.md).

| trade | examples |
|---|---|
| ducts | `ex-0`, `ex-1` |

## Folders

| folder | what it holds |
|---|---|
| `host/` | the host |
"""


class CheckerTest(unittest.TestCase):
    def test_page_cases(self):
        twice = [list(g) for g in TRADE_GROUPS]
        twice[1] = (TRADES[1], ["ex-1", "ex-0"])
        cases = (
            ("agreeing", page_of(*TRADE_GROUPS), ALL, []),
            ("a script not listed", page_of(*TRADE_GROUPS), ALL | {"hide"},
             ["examples/hide.scr: not in the examples page"]),
            ("a listed example without a script", page_of(*TRADE_GROUPS), ALL - {"ex-3"},
             ["ex-3: listed, but there is no examples/ex-3.scr"]),
            ("an example twice", page_of(*twice), ALL, ["ex-0: listed 2 times"]),
            ("a trade missing", page_of(*TRADE_GROUPS[1:]), ALL - {"ex-0"},
             [f"the trades are {list(TRADES[1:])}, not {list(TRADES)}"]),
            ("an empty trade", page_of((TRADES[0], []), *TRADE_GROUPS[1:]), ALL - {"ex-0"},
             ["Ducts: no example"]),
            ("another example's picture",
             page_of(*TRADE_GROUPS).replace('src="examples/ex-2.png"', 'src="examples/ex-1.png"'),
             ALL, ["ex-2: the row does not show examples/ex-2.png"]),
        )
        for label, page, scripts, expected in cases:
            with self.subTest(label):
                self.assertEqual(page_problems(page, scripts), expected)

    def test_readme_cases(self):
        long = README + "".join(f"line {i}\n" for i in range(README_LIMIT))
        cases = (
            ("agreeing", README, {"ex-0", "ex-1"}, []),
            ("too long", long, {"ex-0", "ex-1"},
             [f"the README has {len(long.splitlines())} lines, more than {README_LIMIT}"]),
            ("no link", README.replace("(docs/examples.md)", ""), {"ex-0", "ex-1"},
             ["the README does not link docs/examples.md"]),
            ("a command gone", README.replace("./kx test\n", ""), {"ex-0", "ex-1"},
             ["the README does not show `./kx test`"]),
            ("a missing example in the table", README, {"ex-0"},
             ["ex-1: named in the README, but there is no examples/ex-1.scr"]),
            ("a missing example in the text", README, {"ex-1"},
             ["ex-0: named in the README, but there is no examples/ex-0.scr"]),
        )
        for label, readme, scripts, expected in cases:
            with self.subTest(label):
                self.assertEqual(readme_problems(readme, scripts), expected)

    def test_the_listing_groups_by_trade_and_keeps_what_the_page_leaves_out(self):
        scripts = {"a": TOP / "examples" / "hello.scr", "b": TOP / "examples" / "hello.scr"}
        lines = examples_page.listing([("Ducts", ["a", "gone"]), ("Pipes", ["gone"])], scripts)
        summary = first_line(scripts["a"])[2:].strip()
        self.assertEqual(lines, ["Ducts:", f"  {'a':<24} {summary}",
                                 "not in docs/examples.md yet:", f"  {'b':<24} {summary}"])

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
        self.groups = examples_page.page_groups(TOP)

    def test_the_page_lists_every_example_once_with_its_picture(self):
        self.assertTrue(self.scripts)
        page = (TOP / examples_page.PAGE).read_text(encoding="utf-8")
        self.assertEqual(page_problems(page, set(self.scripts)), [])
        missing = [name for _, names in self.groups for name in names
                   if not (TOP / "docs" / "examples" / f"{name}.png").is_file()]
        self.assertEqual(missing, [], "run ./kx gallery to write their pictures")

    def test_the_readme_is_short_and_names_only_examples(self):
        readme = (TOP / "README.md").read_text(encoding="utf-8")
        self.assertEqual(readme_problems(readme, set(self.scripts)), [])

    def test_the_gallery_shows_one_example_of_each_trade(self):
        trades = [trade for trade, *_ in gallery.JOBS]
        self.assertEqual(trades, list(TRADES))
        grouped = dict(self.groups)
        for trade, name, *_ in gallery.JOBS:
            self.assertIn(name, grouped.get(trade, []), f"{name} is not an example of {trade}")

    def test_every_example_opens_with_a_summary(self):
        problems = [summary_problem(name, first_line(path)) for name, path in self.scripts.items()]
        self.assertEqual([p for p in problems if p], [])

    def test_run_without_a_script_lists_every_example_by_trade_and_builds_nothing(self):
        for args in ((), ("examples/no-such-job.scr",)):
            with self.subTest(args=args):
                result = kx_run(*args)
                self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
                self.assertIn("usage: ./kx run examples/NAME.scr", result.stdout)
                self.assertNotIn("building", result.stdout + result.stderr)
                lines = [line.strip() for line in result.stdout.splitlines()]
                # Each trade's heading, then its examples with their summaries, in the page's order.
                expected = []
                for trade, names in self.groups:
                    expected.append(f"{trade}:")
                    expected += [f"{name} {first_line(self.scripts[name])[2:].strip()}"
                                 for name in names]
                shown = [re.sub(r"\s+", " ", line) for line in lines if line]
                start = shown.index(expected[0]) if expected[0] in shown else -1
                self.assertEqual(shown[start:start + len(expected)], expected)
                if args:
                    self.assertIn("no script examples/no-such-job.scr", result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
