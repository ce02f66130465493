#!/usr/bin/python3
"""Slices the fixed-width record lines of NF files into their fields, by column tables typed from
the record layouts of the NF export (512 characters and CR LF per record, 1024 for the duct element records, CP932).

Each category file has its own tables (a record kind such as TURI02 is laid out differently in
the equipment and the hanger-piece files). Each table lists a record kind's fields in order as
(name, width, form): "text" is kept with its trailing blanks stripped, "blank" must be blanks,
"point" is three "%12.3lf" values, "vector" three "%9.3lf" values, "pair" two and "triple" three
"%12.3lf" values, "number" one value of the width, "dimension" a duct value text read without
its leading blanks ("D" and "DD" forms included); a form ending in "?" may also be all blanks
(read as an empty value). A record whose fields do not add up to 512 characters, whose blank
fields hold anything, or whose numbers do not read, is an error naming the file, the line and the
field.

Usage: nf_fields.py [--category=KIKI|KANN|KEIS|TURI|SUPT|GDAI|UMEK|PIPE|DUCT] FILE...
  prints one line per field: "<line> <record kind> <field>=<value>", points and vectors as
  "x,y,z" with the values as written; exits 1 naming the first record that does not slice. The
  category is taken from a file name ending in "_<category>" plus its extension when not given.
"""
import sys
from pathlib import Path

RECORD = 512
# The duct element records are twice as wide.
WIDE_RECORD = 1024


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

def _slots(prefix, count=10):
    return [(f"{prefix}{n}", 8, "text") for n in range(count)]


def _groups(prefix, count):
    """Groups of 16 characters (a two-character name, a mark and a "%12.3lf" value, or blanks)."""
    return [(f"{prefix}{n}", 16, "text") for n in range(1, count + 1)]


# The penetration category (KANN.csv).
PENETRATION = {
    "KANN01": [("kind", 8, "text"), ("model", 8, "text"), ("name", 8, "text"),
               ("drawing", 24, "text"), ("revision", 3, "text"), ("user", 8, "text"),
               ("user_id", 15, "text"), ("created", 8, "text"), ("updated", 8, "text"),
               ("sheet", 3, "text"), ("plant", 4, "text"), ("building", 4, "text"),
               ("floor", 4, "text"), ("area", 4, "text"), ("system_a", 4, "text"),
               ("system_b", 4, "text"), ("number", 4, "text"), ("s011", 24, "text"),
               ("submodel", 9, "text"), ("zeros", 11, "text")]
              + _slots("name_slot") + [("filler", 267, "blank")],
    "KANN02": [("kind", 8, "text"), ("sleeve", 8, "text"), ("macro", 8, "text"),
               ("counter1", 4, "text"), ("counter2", 3, "text"), ("counter3", 4, "text"),
               ("gap", 4, "blank"), _points("position"), _vector("axis1"), _vector("axis2"),
               ("class", 2, "text"), ("word", 4, "text"), ("p", 1, "text"),
               ("nkca", 4, "text"), ("nktp", 14, "text"), ("nksz", 13, "text"),
               ("filler", 345, "blank")],
    # A pipe penetration leaves its shape axes and its second length blank.
    "KANN03": [("kind", 8, "text"), ("counter1", 4, "text"), ("counter2", 3, "text"),
               ("counter3", 4, "text"), _points("point1"), _points("point2"),
               ("axis1", 27, "vector?"), ("axis2", 27, "vector?"), ("length1", 12, "number"),
               ("length2", 12, "number?"), ("class", 2, "text"), ("p", 1, "text")]
              + _groups("dimension", 5)
              + [("shape", 4, "text"), ("nksz", 13, "text"), ("filler", 243, "blank")],
}

# The identification record of instruments and hanger pieces (16 header items).
_ATTACHED_TURI01 = ([("kind", 8, "text"), ("model", 8, "text"), ("name", 8, "text"),
                     ("drawing", 24, "text"), ("revision", 3, "text"), ("sheet", 3, "text"),
                     ("drawing2", 24, "text"), ("revision2", 3, "text"), ("sheet2", 3, "text"),
                     ("user_id", 15, "text"), ("spare", 15, "blank"), ("user", 8, "text"),
                     ("created", 8, "text"), ("updated", 8, "text"), ("plant", 4, "text"),
                     ("building", 4, "text"), ("floor", 4, "text"), ("area", 4, "text"),
                     ("submodel", 9, "text"), ("system_a", 4, "text"), ("system_b", 4, "text"),
                     ("kind_code", 4, "text"), ("long_name", 24, "text")]
                    + _slots("name_slot") + [("filler", 233, "blank")])
_ATTACHED_COUNTERS = [("kind", 8, "text"), ("counter1", 4, "text"), ("counter2", 3, "text"),
                      ("class", 2, "text"), ("counter3", 4, "text")]

# The instrument category (KEIS.csv).
INSTRUMENT = {
    "TURI01": _ATTACHED_TURI01,
    "KEIS02": _ATTACHED_COUNTERS + [("text4", 4, "text"), ("gap", 20, "blank"),
                                    ("counter1b", 4, "text"), ("counter2b", 3, "text"),
                                    ("filler", 460, "blank")],
    "KEIS03": _ATTACHED_COUNTERS + [("shape", 4, "text"), ("gap", 20, "blank"),
                                    _points("point1"), _points("point2"), _vector("axis1"),
                                    _vector("axis2"), ("length1", 12, "number"),
                                    ("length2", 12, "number"), ("filler", 317, "blank")],
}

# The hanger-piece category (TURI.csv): pieces placed as parts and pieces of steel members.
HANGER = {
    "TURI01": _ATTACHED_TURI01,
    "TURI02": _ATTACHED_COUNTERS + [("text4", 4, "text"), ("gap", 4, "blank"),
                                    ("text8a", 8, "text"), ("text8b", 8, "text"),
                                    ("counter1b", 4, "text"), ("counter2b", 3, "text"),
                                    _points("position"), _vector("axis1"), _vector("axis2"),
                                    ("filler", 370, "blank")],
    "TURI03": _ATTACHED_COUNTERS + [("shape", 4, "text"), ("member", 4, "text"),
                                    ("section", 16, "text"), _points("point1"),
                                    _points("point2"), _vector("axis1"), _vector("axis2"),
                                    ("length1", 12, "number"), ("length2", 12, "number"),
                                    ("length4", 12, "number"), ("end_a", 36, "point?"),
                                    ("end_a_vector", 27, "vector?"), ("end_b", 36, "point?"),
                                    ("end_b_vector", 27, "vector?"), ("filler", 179, "blank")],
}


def _support_tables(prefix):
    """The support (SUPT) or frame (GDAI) records: header, placement and members."""
    return {
        f"{prefix}01": [("kind", 8, "text"), ("model", 8, "text"), ("name", 8, "text")]
                       + [f for n in range(1, 5) for f in
                          ((f"kd{n}", 24, "text"), (f"kr{n}", 3, "text"), (f"ks{n}", 3, "text"))]
                       + [("user_id", 15, "text"), ("user", 15, "text"), ("initials", 8, "text"),
                          ("created", 8, "text"), ("updated", 8, "text"), ("plant", 4, "text"),
                          ("building", 4, "text"), ("floor", 4, "text"), ("area", 4, "text"),
                          ("submodel", 9, "text"), ("system4", 4, "text"),
                          ("system3", 4, "text"), ("tail", 24, "text")]
                       + _slots("exclusion") + [("word", 4, "text"), ("filler", 173, "blank")],
        # Frames and gratings leave the placement point and vectors blank.
        f"{prefix}02": [("kind", 8, "text"), ("type", 8, "text"), ("macro", 8, "text"),
                        ("class_word", 4, "text"), ("type_copy", 4, "text"),
                        ("pattern", 4, "text"), ("position", 36, "point?"),
                        ("direction1", 27, "vector?"), ("direction2", 27, "vector?")]
                       + _groups("key", 8)
                       + [("kind_text", 13, "text"), ("filler", 245, "blank")],
        f"{prefix}03": [("kind", 8, "text"), ("number", 4, "text"), ("sub", 3, "text"),
                        ("shape", 4, "text"), ("size", 16, "text"), _points("point1"),
                        _points("point2"), ("vector1", 27, "vector?"),
                        ("vector2", 27, "vector?"), ("length", 12, "number?"),
                        ("point3", 36, "point?"), ("vector3", 27, "vector?"),
                        ("point4", 36, "point?"), ("vector4", 27, "vector?"),
                        ("sections", 24, "pair?"), ("face", 2, "text"),
                        ("point5", 36, "point?"), ("filler", 151, "blank")],
    }


# The embedded-hardware category (UMEK.csv): header, plate placement, plate and anchor parts.
EMBEDDED = {
    "UMEK01": [("kind", 8, "text"), ("model", 8, "text"), ("name", 8, "text"),
               ("drawing", 24, "text"), ("revision", 3, "text"), ("sheet", 3, "text"),
               ("user_id", 15, "text"), ("spare", 15, "blank"), ("user", 8, "text"),
               ("created", 8, "text"), ("updated", 8, "text"), ("plant", 4, "text"),
               ("building", 4, "text"), ("floor", 4, "text"), ("area", 4, "text"),
               ("submodel", 9, "text"), ("system4", 4, "text"), ("system3", 4, "text"),
               ("plat", 4, "text"), ("digits", 24, "text")]
              + _slots("name_slot") + [("filler", 263, "blank")],
    # With the C flag the plate's seven labelled values, else blanks.
    "UMEK02": [("kind", 8, "text"), ("group", 4, "text"), ("index", 3, "text"),
               ("class", 2, "text"), ("sequence", 4, "text"), ("plat", 4, "text"),
               ("table", 8, "text"), ("macro", 8, "text"), ("size", 13, "text"),
               ("code", 4, "text"), ("type", 14, "text"), _points("position"),
               _vector("direction1"), _vector("direction2")]
              + _groups("value", 7) + [("filler", 238, "blank")],
    "UMEK03": [("kind", 8, "text"), ("group", 4, "text"), ("index", 3, "text"),
               ("spare", 4, "text"), ("shape", 4, "text"), ("code", 4, "text"),
               ("size", 13, "text"), _points("point_a"), _points("point_b"),
               _vector("direction1"), _vector("direction2"), ("dimensions", 36, "triple"),
               ("point_c", 36, "point?"), ("vector_c", 27, "vector?"),
               ("point_d", 36, "point?"), ("vector_d", 27, "vector?"), ("filler", 184, "blank")],
}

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

# The tables of each category file, by the category suffix of its file name (pipe line files
# are named after their lines: their category is given).
# The duct category (one file per duct line): the line record, the element records of elements
# in the run (DUCT02) and of attached ones (DUCT12), 1024 characters wide, and the branch point.
_DUCT_ELEMENT = ([("kind", 8, "text"), ("type", 4, "text"), ("name", 14, "text"),
                  ("number", 4, "number"), ("previous", 4, "number"), _points("point1"),
                  _points("point2"), _points("point3")]
                 + [_vector(f"axis{n}") for n in range(1, 7)]
                 + [("end_text", 2, "text"), ("end_mark", 1, "text"), ("end1", 9, "number"),
                    ("end2", 9, "number")]
                 + [f for n in range(1, 11) for f in
                    ((f"dimension{n}", 2, "text"), (f"mark{n}", 1, "text"),
                     (f"value{n}", 14, "dimension"))]
                 + [("side", 1, "text"), ("tail", 528, "text")])
DUCT = {
    "DUCT01": [("kind", 8, "text"), ("model", 8, "text"), ("line", 8, "text"),
               ("drawing", 24, "text"), ("revision", 3, "text"), ("user", 8, "text"),
               ("created", 8, "text"), ("updated", 8, "text"), ("sheet", 3, "text"),
               ("abbreviation", 15, "text"), ("submodel", 9, "text"), ("system_a", 4, "text"),
               ("system_b", 4, "text"), ("number", 4, "text"), ("plant", 4, "text"),
               ("building", 4, "text"), ("floor", 4, "text"), ("filler", 386, "blank")],
    "DUCT02": _DUCT_ELEMENT,
    "DUCT12": _DUCT_ELEMENT,
    "DUCT03": [("kind", 8, "text"), ("mark", 4, "text"), ("gap1", 4, "blank"),
               ("parent", 4, "number"), ("sub", 4, "number"), _points("point"),
               ("gap2", 72, "blank"), _vector("axis"), ("filler", 353, "blank")],
}

CATEGORIES = {"KIKI": EQUIPMENT, "KANN": PENETRATION, "KEIS": INSTRUMENT, "TURI": HANGER,
              "SUPT": _support_tables("SUPT"), "GDAI": _support_tables("GDAI"),
              "UMEK": EMBEDDED, "PIPE": PIPE, "DUCT": DUCT}
# The equipment tables, kept under their old name for the callers that slice equipment lines.
TABLES = EQUIPMENT

# How many values of which width each numeric form holds.
_NUMBER_FORMS = {"point": (12, 3), "vector": (9, 3), "pair": (12, 2), "triple": (12, 3)}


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


def _field_value(text, width, form):
    optional = form.endswith("?")
    form = form.rstrip("?")
    if optional and not text.strip():
        return ""
    if form in _NUMBER_FORMS:
        part, count = _NUMBER_FORMS[form]
        return _numbers(text, part, count)
    if form == "number":
        return _numbers(text, width, 1)
    if form == "dimension":
        return text.strip()
    return text.rstrip()


def slice_record(record, category="KIKI"):
    """The record's kind and its fields as (name, value) pairs in layout order, by the tables of
    the category."""
    if len(record) not in (RECORD, WIDE_RECORD):
        raise SliceError(f"{len(record)} characters, not {RECORD}")
    tables = CATEGORIES.get(category)
    if tables is None:
        raise SliceError(f"no category {category!r}")
    kind = record[:8].strip()
    table = tables.get(kind)
    if table is None:
        raise SliceError(f"no column table for record kind {kind!r} in category {category}")
    width = sum(width for _, width, _ in table)
    if width not in (RECORD, WIDE_RECORD):
        raise SliceError(f"the column table of {kind} does not add up to {RECORD}")
    if len(record) != width:
        raise SliceError(f"{len(record)} characters, not {width}")
    fields, at = [], 0
    for name, width, form in table:
        text = record[at:at + width]
        at += width
        try:
            if form == "blank":
                if text.strip():
                    raise SliceError(f"not blank: {text.strip()!r}")
                continue
            value = _field_value(text, width, form)
        except SliceError as error:
            raise SliceError(f"field {name}: {error}") from None
        fields.append((name, value))
    return kind, fields


def category_of(path):
    """The category named by a file name ending in "_<category>" and its extension, or None."""
    suffix = Path(path).stem.rsplit("_", 1)[-1].upper()
    return suffix if suffix in CATEGORIES else None


def read_records(path):
    """The records of an NF file: CP932 lines, each ending in CR LF."""
    data = Path(path).read_bytes()
    if data and not data.endswith(b"\r\n"):
        raise SliceError("the last line does not end in CR LF")
    lines = data.split(b"\r\n")[:-1] if data else []
    return [line.decode("cp932") for line in lines]


def main(arguments):
    category = None
    paths = []
    for argument in arguments:
        if argument.startswith("--category="):
            category = argument.split("=", 1)[1]
            if category not in CATEGORIES:
                print(f"nf_fields: no category {category!r}", file=sys.stderr)
                return 2
        else:
            paths.append(argument)
    for path in paths:
        file_category = category or category_of(path)
        if file_category is None:
            print(f"nf_fields: {path}: no category: name it with --category", file=sys.stderr)
            return 2
        try:
            records = read_records(path)
        except (OSError, SliceError, UnicodeDecodeError) as error:
            print(f"nf_fields: {path}: {error}", file=sys.stderr)
            return 1
        for number, record in enumerate(records, start=1):
            try:
                kind, fields = slice_record(record, file_category)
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
