#!/usr/bin/python3
"""Tests of facility_db.py: the sample data's facility tables build a database with their
catalogues, a rebuild starts from nothing, and a broken script leaves no database file."""
import shutil
import sqlite3
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import facility_db  # noqa: E402

SAMPLE_DATA = Path(__file__).resolve().parents[2] / "data"


class BuildFacilityDb(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="facility_db_"))
        (self.root / "System" / "Facility").mkdir(parents=True)
        shutil.copy(SAMPLE_DATA / facility_db.SCHEMA, self.root / facility_db.SCHEMA)

    def tearDown(self):
        shutil.rmtree(self.root)

    def rows(self, path, sql):
        with sqlite3.connect(path) as connection:
            return connection.execute(sql).fetchall()

    def test_builds_the_catalogues_and_empty_registers(self):
        path = facility_db.build_facility_db(self.root)
        self.assertEqual(path, self.root / "System" / "Facility" / "facility.db")
        self.assertEqual(self.rows(path, 'SELECT "id", "table_name" FROM "T_TABLE_LIST" ORDER BY 1'),
                         [(12, "T_KSH_PUMP"), (30, "T_CODE_SHISETU"), (31, "T_CODE_ZUMEN")])
        self.assertEqual(len(self.rows(path, 'SELECT * FROM "T_CODE_SHISETU"')), 3)
        self.assertEqual(self.rows(path, 'SELECT * FROM "T_AUTO_NUMBER"'), [])

    def test_a_rebuild_starts_from_nothing(self):
        path = facility_db.build_facility_db(self.root)
        with sqlite3.connect(path) as connection:
            connection.execute('INSERT INTO "T_AUTO_NUMBER" VALUES (1, 5)')
        connection.close()
        facility_db.build_facility_db(self.root)
        self.assertEqual(self.rows(path, 'SELECT * FROM "T_AUTO_NUMBER"'), [])

    def test_a_broken_script_leaves_no_database(self):
        (self.root / facility_db.SCHEMA).write_text("CREATE TABLE broken (", encoding="utf-8")
        with self.assertRaises(sqlite3.Error):
            facility_db.build_facility_db(self.root)
        self.assertEqual(sorted(p.name for p in (self.root / "System" / "Facility").iterdir()),
                         ["facility.sql"])


if __name__ == "__main__":
    unittest.main()
