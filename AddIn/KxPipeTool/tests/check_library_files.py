"""Re-reads the pipe-use files the add-in writes, as the other readers of the library do: CP932
with CR LF, cut at "|" by the csv module. The goldens are the bytes the C++ tests compare the
written files with; the templates are what every new use starts from."""

import codecs
import csv
import pathlib
import sys
import unittest

ROOT = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[3]
GOLDENS = ROOT / "AddIn" / "KxPipeTool" / "tests" / "data"
TEMPLATES = ROOT / "data" / "System" / "Custom" / "配管"


def rows(path):
    raw = path.read_bytes()
    text = codecs.decode(raw, "cp932")
    return raw, list(csv.reader(text.splitlines(), delimiter="|", quoting=csv.QUOTE_NONE))


class LibraryFiles(unittest.TestCase):
    def test_every_file_is_cp932_with_crlf_and_ends_its_last_line(self):
        files = sorted(GOLDENS.glob("*.pro")) + sorted(TEMPLATES.iterdir())
        self.assertGreaterEqual(len(files), 6)
        for path in files:
            with self.subTest(path.name):
                raw, table = rows(path)
                self.assertTrue(raw.endswith(b"\r\n"))
                self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
                self.assertTrue(table)

    def test_a_written_pro_keeps_the_template_widths(self):
        _, template = rows(GOLDENS / "template.pro")
        _, written = rows(GOLDENS / "use.pro")
        self.assertEqual(template[1:3], written[0:2])
        self.assertEqual([len(f) for f in template[-1][:3]], [len(f) for f in written[-1][:3]])
        self.assertEqual([f.strip() for f in written[-1][:3]], ["SW", "30", "HIDDEN"])

    def test_the_attribute_template_has_the_codes_a_use_fills(self):
        _, table = rows(TEMPLATES / "KX.csv")
        codes = {row[2]: row[3] for row in table if len(row) >= 4}
        self.assertEqual(codes["SBNM"], " " * 8)
        self.assertIn("S011", codes)


if __name__ == "__main__":
    unittest.main()
