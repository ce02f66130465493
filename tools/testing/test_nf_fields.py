#!/usr/bin/python3
"""Tests of nf_fields.py, the NF record slicer: the column tables of every category add up to a
record, the hand-written goldens of every category slice whole, a record kind is read by its own
category's layout, and a record that does not fit its layout is refused naming the field."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import nf_fields  # noqa: E402

GOLDENS = Path(__file__).resolve().parents[2] / "AddIn" / "KXRVMNFFILE" / "tests" / "data"


def placement(position="     100.000     200.000     150.000", filler=" " * 361):
    """A TURI02 record typed field by field."""
    return ("TURI02  " + "0001" + "000" + "01" + "    " + "    " + "    " + "LCUNINRL"
            + "        " + "0001" + "000" + position + "    1.000    0.000    0.000"
            + "    0.000    1.000    0.000" + "    2.500" + filler)


class ColumnTables(unittest.TestCase):
    def test_every_table_adds_up_to_one_record(self):
        for category, tables in nf_fields.CATEGORIES.items():
            for kind, table in tables.items():
                with self.subTest(category=category, kind=kind):
                    width = nf_fields.WIDE_RECORD if kind in ("DUCT02", "DUCT12") else nf_fields.RECORD
                    self.assertEqual(sum(width for _, width, _ in table), width)

    def test_each_category_has_the_record_kinds_of_its_file(self):
        expected = {"KIKI": {"TURI01", "TURI02", "TURI03", "KIKI021", "KIKI022", "KIKI023",
                             "KIKI024", "KIKI025", "KIKI026", "KIKI027", "KIKI031"},
                    "KANN": {"KANN01", "KANN02", "KANN03"},
                    "KEIS": {"TURI01", "KEIS02", "KEIS03"},
                    "TURI": {"TURI01", "TURI02", "TURI03"},
                    "SUPT": {"SUPT01", "SUPT02", "SUPT03"},
                    "GDAI": {"GDAI01", "GDAI02", "GDAI03"},
                    "UMEK": {"UMEK01", "UMEK02", "UMEK03"},
                    "PIPE": {"PIPE01", "PIPE02", "PIPE03"},
                    "DUCT": {"DUCT01", "DUCT02", "DUCT12", "DUCT03"}}
        self.assertEqual({c: set(t) for c, t in nf_fields.CATEGORIES.items()}, expected)

    def test_a_kind_shared_by_two_files_is_read_by_its_own_files_layout(self):
        # The hanger-piece placement: "GGEN", four blanks and "TPIECE" where the equipment
        # placement has its spare text, a gap and its kind code.
        record = ("TURI02  " + "0001" + "000" + "01" + "0000" + "GGEN" + "    " + "TPIECE  "
                  + " " * 8 + "0001" + "000" + "     900.000    1400.000     300.000"
                  + "    0.000   -1.000    0.000" + "    1.000    0.000    0.000" + " " * 370)
        values = dict(nf_fields.slice_record(record, "TURI")[1])
        self.assertEqual(values["text8a"], "TPIECE")
        self.assertEqual(values["axis1"], "0.000,-1.000,0.000")
        with self.assertRaises(nf_fields.SliceError) as raised:
            nf_fields.slice_record(record, "KIKI")
        self.assertIn("field", str(raised.exception))

    def test_optional_fields_read_blanks_as_empty_and_others_as_numbers(self):
        cases = [(" " * 27, "vector?", ""), ("    1.000    0.000   -1.000", "vector?",
                                               "1.000,0.000,-1.000"),
                 (" " * 24, "pair?", ""), ("       5.000      10.000", "pair", "5.000,10.000")]
        for text, form, value in cases:
            with self.subTest(form=form, text=text):
                self.assertEqual(nf_fields._field_value(text, len(text), form), value)
        for text, form in [(" " * 27, "vector"), ("    1.000    x.000   -1.000", "vector?")]:
            with self.subTest(form=form, text=text):
                with self.assertRaises(nf_fields.SliceError):
                    nf_fields._field_value(text, len(text), form)

    def test_the_category_comes_from_the_option_or_the_file_name(self):
        self.assertEqual(nf_fields.category_of("out/nf_misc_UMEK.csv"), "UMEK")
        self.assertEqual(nf_fields.category_of("nf_misc_kann.golden"), "KANN")
        self.assertIsNone(nf_fields.category_of("nf_equipment_KIND42.golden"))
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "plain.csv"
            path.write_bytes((placement() + "\r\n").encode("cp932"))
            self.assertEqual(nf_fields.main([str(path)]), 2)
            self.assertEqual(nf_fields.main(["--category=NONE", str(path)]), 2)
            self.assertEqual(nf_fields.main(["--category=KIKI", str(path)]), 0)

    def test_a_placement_record_slices_into_its_fields(self):
        kind, fields = nf_fields.slice_record(placement())
        values = dict(fields)
        self.assertEqual(kind, "TURI02")
        self.assertEqual(values["kind_code"], "LCUNINRL")
        self.assertEqual(values["position"], "100.000,200.000,150.000")
        self.assertEqual(values["direction2"], "0.000,1.000,0.000")
        self.assertEqual(values["tolerance"], "2.500")

    def test_records_that_do_not_fit_are_refused_naming_the_field(self):
        cases = [(placement()[:-1], "511 characters"),
                 (placement(filler="x" + " " * 360), "field filler"),
                 (placement(position="     100.000     2OO.000     150.000"), "field position"),
                 ("NONE01  " + " " * 504, "no column table")]
        for record, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(nf_fields.SliceError) as raised:
                    nf_fields.slice_record(record)
                self.assertIn(message, str(raised.exception))


class Files(unittest.TestCase):
    def test_the_equipment_goldens_slice_whole(self):
        goldens = sorted(GOLDENS.glob("nf_equipment_*.golden"))
        self.assertTrue(goldens)
        for golden in goldens:
            with self.subTest(golden=golden.name):
                records = nf_fields.read_records(golden)
                self.assertTrue(records)
                kinds = [nf_fields.slice_record(r)[0] for r in records]
                self.assertEqual(kinds[:2], ["TURI01", "TURI02"])

    def test_the_goldens_of_the_other_categories_slice_whole(self):
        first_kinds = {"KANN": ["KANN01", "KANN02", "KANN03"],
                       "KEIS": ["TURI01", "KEIS02", "KEIS03"],
                       "TURI": ["TURI01", "TURI02", "TURI03"],
                       "SUPT": ["SUPT01", "SUPT02", "SUPT03"],
                       "GDAI": ["GDAI01", "GDAI02", "GDAI03"],
                       "UMEK": ["UMEK01", "UMEK02", "UMEK03"]}
        for category, kinds in first_kinds.items():
            with self.subTest(category=category):
                golden = GOLDENS / f"nf_misc_{category}.golden"
                self.assertEqual(nf_fields.category_of(golden), category)
                records = nf_fields.read_records(golden)
                sliced = [nf_fields.slice_record(r, category) for r in records]
                self.assertEqual([kind for kind, _ in sliced][:3], kinds)
                self.assertEqual(dict(sliced[0][1])["kind"], kinds[0])

    def test_the_pipe_line_goldens_slice_whole(self):
        goldens = sorted(GOLDENS.glob("nf_pipe_*.golden"))
        self.assertEqual(len(goldens), 3)
        for golden in goldens:
            with self.subTest(golden=golden.name):
                sliced = [nf_fields.slice_record(r, "PIPE") for r in nf_fields.read_records(golden)]
                kinds = [kind for kind, _ in sliced]
                self.assertEqual(kinds[0], "PIPE01")
                self.assertEqual(kinds[1:], ["PIPE02", "PIPE03"] * ((len(kinds) - 1) // 2))
                # A pipe's slot 3 is empty; its first slot is read as a point.
                connection = dict(sliced[2][1])
                self.assertEqual(connection["position3"], "")
                self.assertEqual(len(connection["position0"].split(",")), 3)

    def test_the_duct_line_goldens_slice_whole(self):
        goldens = sorted(GOLDENS.glob("nf_duct_*.golden"))
        self.assertEqual(len(goldens), 2)
        for golden in goldens:
            with self.subTest(golden=golden.name):
                sliced = [nf_fields.slice_record(r, "DUCT") for r in nf_fields.read_records(golden)]
                kinds = [kind for kind, _ in sliced]
                self.assertEqual(kinds[0], "DUCT01")
                self.assertEqual(set(kinds[1:]), {"DUCT02"})
                first = dict(sliced[1][1])
                self.assertEqual(first["point1"].split(",")[2], "285.000")
                self.assertEqual(first["dimension1"], "W")
                self.assertEqual(first["tail"], "")

    def test_a_duct_element_record_cut_short_is_refused(self):
        records = nf_fields.read_records(GOLDENS / "nf_duct_D-1 -002.golden")
        with self.assertRaises(nf_fields.SliceError) as raised:
            nf_fields.slice_record(records[1][:-1], "DUCT")
        self.assertIn("1023 characters", str(raised.exception))
        with self.assertRaises(nf_fields.SliceError) as raised:
            nf_fields.slice_record(records[1][:8] + records[1][8:512], "DUCT")
        self.assertIn("512 characters, not 1024", str(raised.exception))

    def test_a_pipe_slot_holding_half_a_point_is_refused(self):
        records = nf_fields.read_records(GOLDENS / "nf_pipe_WP2-0008.golden")
        damaged = records[2][:8 + 93 * 3] + "       1.000" + records[2][8 + 93 * 3 + 12:]
        with self.assertRaises(nf_fields.SliceError) as raised:
            nf_fields.slice_record(damaged, "PIPE")
        self.assertIn("field position3", str(raised.exception))

    def test_a_file_without_cr_lf_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "a_KIKI.csv"
            path.write_bytes((placement() + "\n").encode("cp932"))
            with self.assertRaises(nf_fields.SliceError):
                nf_fields.read_records(path)
            self.assertEqual(nf_fields.main([str(path)]), 1)


if __name__ == "__main__":
    unittest.main()
