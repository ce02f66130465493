#!/usr/bin/python3
"""Slices the fixed-width record lines of NF files into their fields, by column tables typed from
the record layouts of the NF export (512 characters and CR LF per record, CP932).

Each table lists a record kind's fields in order as (name, width, form): "text" is kept with its
trailing blanks stripped, "blank" must be blanks, "point" is three "%12.3lf" values, "vector"
three values of 9 characters and "number" one value of the width; a form ending in "?" may also be
all blanks (an empty slot). A record whose fields do not add up to
512 characters, whose blank fields hold anything, or whose numbers do not read, is an error
naming the file, the line and the field.

Usage: nf_fields.py FILE...
  prints one line per field: "<line> <record kind> <field>=<value>", points and vectors as
  "x,y,z" with the values as written; exits 1 naming the first record that does not slice.
"""
import sys
from pathlib import Path

RECORD = 512


def _points(name):
    return (name, 36, "point")


def _vector(name):
    return (name, 27, "vector")


# The equipment category (KIKI.csv): identification, placement, named dimensions, nozzles, shape
# primitives and the eight points after a reducer primitive.
EQUIPMENT = {
    "TURI01": [("kind", 8, "text"), ("model", 8, "text"), ("code", 8, "text"),
               ("drawing", 24, "text"), ("revision", 3, "text"), ("sheet", 3, "text"),
               ("kd02", 24, "text"), ("kr02", 3, "text"), ("ks02", 3, "text"),
               ("user_id", 15, "text"), ("spare", 15, "blank"), ("user", 8, "text"),
               ("created", 8, "text"), ("updated", 8, "text"), ("plant", 4, "text"),
               ("building", 4, "text"), ("floor", 4, "text"), ("area", 4, "text"),
               ("submodel", 9, "text"), ("system4", 4, "text"), ("system3", 4, "text"),
               ("kk05", 4, "text"), ("kk06", 24, "text")]
              + [(f"exclusion{n}", 8, "text") for n in range(10)]
              + [("filler", 233, "blank")],
    "TURI02": [("kind", 8, "text"), ("number", 4, "text"), ("sub", 3, "text"),
               ("class", 2, "text"), ("reserved", 4, "text"), ("spare", 4, "text"),
               ("gap", 4, "blank"), ("kind_code", 8, "text"), ("item", 8, "text"),
               ("number2", 4, "text"), ("sub2", 3, "text"), _points("position"),
               _vector("direction1"), _vector("direction2"), ("tolerance", 9, "number"),
               ("filler", 361, "blank")],
    "TURI03": [("kind", 8, "text"), ("number", 4, "text"), ("sequence", 3, "text"),
               ("class", 2, "text"), ("sub", 4, "text"), ("shape", 4, "text"),
               ("member", 4, "text"), ("section", 16, "text"), _points("start"),
               _points("end"), _vector("direction1"), _vector("direction2"),
               ("size1", 12, "number"), ("size2", 12, "number"), ("size3", 12, "number"),
               ("end_a", 63, "text"), ("end_b", 63, "text"), ("tolerance", 9, "text"),
               ("filler", 170, "blank")],
    "KIKI031": [("kind", 8, "text")] + [_points(f"point{n}") for n in range(1, 9)]
               + [("filler", 216, "blank")],
}
for _n in (1, 2, 3, 4):
    EQUIPMENT[f"KIKI02{_n}"] = ([("kind", 8, "text")]
                                + [f for d in range(1, 9) for f in
                                   ((f"name{d}", 2, "text"), (f"mark{d}", 2, "text"),
                                    (f"value{d}", 12, "text"))]
                                + [("filler", 376, "blank")])
for _n in (5, 6, 7):
    EQUIPMENT[f"KIKI02{_n}"] = [("kind", 8, "text"), ("nozz", 4, "text"), ("eqp", 4, "text"),
                                ("nozzle", 8, "text"), ("gap1", 49, "blank"), ("p", 1, "text"),
                                ("e", 1, "text"), ("gap2", 20, "blank"), ("y1", 1, "text"),
                                _points("position"), ("y2", 1, "text"),
                                _vector("direction1"), _vector("direction2"),
                                ("filler", 325, "blank")]


# The pipe category (one file per pipe line): the line header, the element record and the
# connection record of four slots; slot 3 of an element that is not a tee is blank.
PIPE = {
    "PIPE01": [("kind", 8, "text"), ("model", 8, "text"), ("line", 8, "text"),
               ("drawing", 24, "text"), ("revision", 3, "text"), ("user", 8, "text"),
               ("user_id", 15, "text"), ("created", 8, "text"), ("updated", 8, "text"),
               ("sheet", 3, "text"), ("abbreviation", 15, "text"), ("submodel", 9, "text"),
               ("system4", 4, "text"), ("system3", 4, "text"), ("number", 4, "text"),
               ("plant", 4, "text"), ("building", 4, "text"), ("floor", 4, "text"),
               ("kd02", 24, "text"), ("kr02", 3, "text"), ("ks02", 3, "text"),
               ("area", 4, "text"), ("element", 24, "text")]
              + [(f"exclusion{n}", 8, "text") for n in range(1, 11)]
              + [("filler", 233, "blank")],
    "PIPE02": [("kind", 8, "text"), ("model", 8, "text"), ("line", 8, "text"),
               ("sequence", 4, "number"), ("previous", 4, "number"), ("incoming", 3, "text"),
               ("type", 4, "text"), ("ad02", 14, "text"), ("size", 7, "text"),
               ("diameter", 9, "number"), ("valve_angle", 7, "number"), ("radius", 9, "number"),
               ("element", 24, "text"), ("valve_number", 24, "text"), ("valve_code", 4, "text"),
               ("joint", 1, "text"), ("s467", 9, "number"), ("tolerance", 9, "number"),
               ("unit", 1, "text"), ("branch", 8, "text"), ("branch_end", 4, "text"),
               ("end1", 3, "text"), ("end2", 3, "text"), ("spare", 5, "number"),
               ("ad03", 8, "text"), ("ad05", 8, "text"), ("ad06", 4, "text"), ("ad07", 4, "text"),
               ("filler", 308, "blank")],
    "PIPE03": [("kind", 8, "text")]
              + [f for n in range(4) for f in
                 ((f"position{n}", 36, "point?" if n == 3 else "point"),
                  (f"direction{n}", 27, "vector?" if n == 3 else "vector"),
                  (f"reference{n}", 27, "vector?" if n == 3 else "vector"),
                  (f"code{n}", 3, "text"))]
              + [("filler", 132, "blank")],
}

TABLES = dict(EQUIPMENT)
TABLES.update(PIPE)


class SliceError(Exception):
    pass


def _numbers(text, width, count):
    values = []
    for n in range(count):
        part = text[n * width:(n + 1) * width]
        try:
            float(part)
        except ValueError:
            raise SliceError(f"not a number: {part!r}") from None
        values.append(part.strip())
    return ",".join(values)


def slice_record(record):
    """The record's kind and its fields as (name, value) pairs in layout order."""
    if len(record) != RECORD:
        raise SliceError(f"{len(record)} characters, not {RECORD}")
    kind = record[:8].strip()
    table = TABLES.get(kind)
    if table is None:
        raise SliceError(f"no column table for record kind {kind!r}")
    if sum(width for _, width, _ in table) != RECORD:
        raise SliceError(f"the column table of {kind} does not add up to {RECORD}")
    fields, at = [], 0
    for name, width, form in table:
        text = record[at:at + width]
        at += width
        try:
            if form == "blank":
                if text.strip():
                    raise SliceError(f"not blank: {text.strip()!r}")
                continue
            if form.endswith("?") and not text.strip():
                value = ""  # a slot the record leaves empty
            elif form.rstrip("?") == "point":
                value = _numbers(text, 12, 3)
            elif form.rstrip("?") == "vector":
                value = _numbers(text, 9, 3)
            elif form == "number":
                value = _numbers(text, width, 1)
            else:
                value = text.rstrip()
        except SliceError as error:
            raise SliceError(f"field {name}: {error}") from None
        fields.append((name, value))
    return kind, fields


def read_records(path):
    """The records of an NF file: CP932 lines, each ending in CR LF."""
    data = Path(path).read_bytes()
    if data and not data.endswith(b"\r\n"):
        raise SliceError("the last line does not end in CR LF")
    lines = data.split(b"\r\n")[:-1] if data else []
    return [line.decode("cp932") for line in lines]


def main(paths):
    for path in paths:
        try:
            records = read_records(path)
        except (OSError, SliceError, UnicodeDecodeError) as error:
            print(f"nf_fields: {path}: {error}", file=sys.stderr)
            return 1
        for number, record in enumerate(records, start=1):
            try:
                kind, fields = slice_record(record)
            except SliceError as error:
                print(f"nf_fields: {path}:{number}: {error}", file=sys.stderr)
                return 1
            for name, value in fields:
                print(f"{number} {kind} {name}={value}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
