#!/usr/bin/python3
"""The embedded facility database of a job's copy of the sample data: built from the tables kept
in System/Facility/facility.sql into the file the main settings' [DATABASE] SERVER names
(sqlite:Facility/facility.db, relative to the system folder). Example checks that need the
database call build_facility_db from their prepare_data; no database file is kept in data/."""
import os
import sqlite3
from pathlib import Path

SCHEMA = Path("System") / "Facility" / "facility.sql"
DATABASE = Path("System") / "Facility" / "facility.db"


def build_facility_db(root: Path) -> Path:
    """Writes root/System/Facility/facility.db afresh from facility.sql and returns its path.
    The file is written beside the target and renamed over it only when whole; a script that
    fails raises sqlite3.Error naming the statement's fault, and leaves no file behind."""
    script = (root / SCHEMA).read_text(encoding="utf-8")
    target = root / DATABASE
    partial = target.with_name(target.name + ".partial")
    partial.unlink(missing_ok=True)
    try:
        with sqlite3.connect(partial) as connection:
            connection.executescript(script)
        connection.close()
        os.replace(partial, target)
    finally:
        partial.unlink(missing_ok=True)
    return target
