#!/usr/bin/python3
"""Runs jobs on damaged copies of the product data and tells how each damage was met.

usage: data_corruption_sweep.py HOSTCAD DATA_ROOT BUILD_DIR LOADER_LIST OUT_DIR
                                [--fast] [--jobs N] [--timeout SECONDS] [--only TEXT]
                                [--damage NAME] [--leave-out DAMAGE:TEXT ...] [SCRIPT ...]

For each job (default: the main job of every trade, DEFAULT_JOBS) a clean run
on a copy of DATA_ROOT finds the files under the root that the job opens (strace) and gives the
drawing, exit code and output lines a damaged run is measured against. Then each such file is
damaged one way at a time in a copy of its own (under /tmp, deleted after the run) and the job
runs on it with --root on the copy:

  silent   exit 0, a drawing different from the clean run's, and no new output line
  unclear  the run failed or its drawing differs, and no new output line names the file
  hang     the job ran longer than the timeout (60 s), traced and again untraced: strace stops
           the job at every file lookup, and a job that checks its cached tables' files at
           each of the pieces of a large, sound file (a 50 MB CEQ makes millions of lookups)
           takes minutes traced and seconds untraced; the untraced run is then the one
           classified, without the lookup check (its note says so)
  outside  a path was looked up outside the root (a lookup the clean run did not make below
           the scratch folder, or the damage's marker folder resolved outside the root)
  crash    killed by a signal
  named    a new output line names the file (the run may have stopped or gone on)
  same     exit 0, the same drawing, no new line: the damage changed nothing
  fewer    a batch's input gone or a folder in its place: the batch takes the files of its
           folder, so it converts one fewer and its count says so (BATCH_INPUTS)
  read     50 MB only: exit 0 and no new line but the meters' counts; the file is sound, only
           larger, so a drawing holding its repeated content is the right one

The damages: truncated, empty, invalid bytes, too few and too many fields, "abc" and "1e999" in
number fields, "..\\..\\" and absolute paths in path fields, missing, a folder in its place,
unreadable (a link that loops: the sweep runs as any user, root included, and root reads every
mode), and 50 MB (its data lines repeated). --fast runs a small fixed set of files and damages
for the test suite. --leave-out DAMAGE:TEXT (repeatable) leaves out one damage of the files whose
path holds TEXT (every file without ":TEXT"), a damage whose reading is measured elsewhere. OUT_DIR gets sweep.tsv (one line per run) and each counted run's output.
Exit 0 when no run is silent, unclear, a hang, outside or a crash; 1 otherwise.
"""
import argparse
import codecs
import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_example  # noqa: E402

TOP = Path(__file__).resolve().parent.parent.parent
# The main job of every trade, and the jobs that read the files handed over (IFC, CEQ, figure
# files) and the product data of the newer trades (spec, 3D, NF, interference, take-off).
DEFAULT_JOBS = [f"examples/{name}.scr" for name in (
    "duct-route", "dialog_bar", "pipe_route", "rack-route", "conduit-route", "wiring_room",
    "equipment_place", "flexible_pipe", "box-route", "annotate_route", "route_rework",
    "section_with", "prog_parts", "ifc_import", "ceq_import", "ceq_batch", "kxf_batch", "spec",
    "model3d", "nf_duct", "nf_pipe", "interference", "pickup", "takeoff")]
MARKER = "kxsweep-outside"
BIG_SIZE = 50 * 1024 * 1024
FAULTS = ("silent", "unclear", "hang", "outside", "crash")
# The jobs that convert every file of a folder: (folder below the root, extension).
BATCH_INPUTS = {
    "ceq_batch": ("Drawings/ceq/batch/", ".ceq"),
    "kxf_batch": ("Figures/", ".kxf"),
}
# Files the host itself writes or hands over: not product data.
NOT_PRODUCT_DATA = ("Temp/",)

# The fast set: (file below the root, damage, job) runs that each reader must name, a sample of
# every trade's main job and of the damage kinds, for the test suite.
FAST_SET = [
    ("System/KxConfig.ini", "huge-number", "duct-route"),
    ("Menu/kxce.ico", "folder", "duct-route"),
    ("Parts/経路/ダクト/ダクト.odr", "abc-number", "duct-route"),
    ("Parts/経路/ダクト/角ダクト/給気/低圧/GI/GI.pro", "abc-number", "duct-route"),
    ("Parts/経路/ダクト/角ダクト/給気/給気.csv", "folder", "duct-route"),
    ("Parts/経路/ダクト/角ダクト/給気/給気.csv", "missing", "duct-route"),
    ("Parts/経路/ダクト/角ダクト/給気/給気.csv", "truncated", "duct-route"),
    ("Parts/経路部品/ダクト継手/角ダクト継手/片側分岐.csv", "missing", "duct-route"),
    ("System/kx.pat", "truncated", "duct-route"),
    ("Windows/QZMEAEEEE2017.ini", "truncated", "duct-route"),
    ("System/DrawManager.csv", "missing", "duct-route"),
    ("System/ダクト形状/Shape1.dxf", "missing", "duct-route"),
    ("System/KxHide.lin", "empty", "duct-route"),
    ("Parts/経路/ダクト/HatchingPattern.txt", "few-fields", "duct-route"),
    ("System/QZMEAEEEE2017.ain", "many-fields", "dialog_bar"),
    ("System/経路画層.lay", "huge-number", "pipe_route"),
    ("System/KxConfig.ini", "truncated", "annotate_route"),
    ("System/KxConfig.ini", "dotdot-path", "equipment_place"),
    ("Parts/経路部品/配管部材/部品ソート順.csv", "dotdot-path", "equipment_place"),
    ("drive-c/hostcad/Support/acad.lin", "empty", "wiring_room"),
]

# ---------------------------------------------------------------------------------------------
# Text of the product files: CP932 or UTF-8, kept in the encoding they came in.


def decode(data: bytes):
    for encoding in ("utf-8-sig", "cp932"):
        try:
            return data.decode(encoding), encoding
        except UnicodeDecodeError:
            pass
    return None, None


def encode(text: str, encoding: str) -> bytes:
    return text.encode(encoding if encoding != "utf-8-sig" else "utf-8", errors="replace")


def is_dxf(rel: str) -> bool:
    return rel.lower().endswith(".dxf")


def is_ini(rel: str) -> bool:
    return rel.lower().endswith(".ini")


NUMBER = re.compile(r"^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$")
EXTENSION = re.compile(r"\.[A-Za-z]{2,4}$")


def is_path_value(value: str) -> bool:
    """Whether a field's value names a file or folder: a name with an extension, a path through
    a named folder ("複線/L", "Parts\\x") or a name below the root ("\\経路"). A class code such
    as "/2" or a ratio "1/2" holds a separator but no folder: damaged as a path, it would change
    a value the job copies into its records, and a right result would count as silent."""
    value = value.strip()
    if not value or NUMBER.match(value):
        return False
    if EXTENSION.search(value):
        return True
    names = [name.strip() for name in re.split(r"[\\/]", value)]
    # the folders a path goes through, or the one name below the root ("\\経路")
    folders = names[:-1] if names[0] else names[1:]
    return any(name and not name.isdigit() for name in folders)


def split_line(line: str, rel: str):
    """The line's fields and how to join them again: "key=value" for INI files, "|" or ","
    cuts for tables; None for a line with no fields (comments, section heads, DXF)."""
    stripped = line.strip()
    if not stripped or stripped.startswith((";", "#")) or is_dxf(rel):
        return None
    if is_ini(rel) or (stripped.startswith("[") and stripped.endswith("]")):
        if "=" not in line:
            return None
        key, value = line.split("=", 1)
        return [key, value], "="
    for separator in ("|", ",", "\t"):
        if separator in line:
            return line.split(separator), separator
    return [line], "|"


def map_lines(text: str, rel: str, change):
    """text with change(fields, separator) applied to each line with fields; None when no line
    changed (the damage does not apply to this file)."""
    out, changed = [], False
    for line in text.splitlines(keepends=True):
        body = line.rstrip("\r\n")
        ending = line[len(body):]
        parts = split_line(body, rel)
        if parts is not None:
            fields, separator = parts
            new = change(fields, separator)
            if new is not None and new != fields:
                changed = True
                body = separator.join(new)
        out.append(body + ending)
    return "".join(out) if changed else None


def value_fields(fields, separator):
    """The indexes of the fields that hold values (an INI line's value, every table field)."""
    return [1] if separator == "=" else list(range(len(fields)))


def replace_numbers(word: str):
    def change(fields, separator):
        new = list(fields)
        for i in value_fields(fields, separator):
            if NUMBER.match(new[i]):
                new[i] = word
        return new
    return change


def damage_paths(prefix: str):
    def change(fields, separator):
        new = list(fields)
        for i in value_fields(fields, separator):
            value = new[i].strip()
            if is_path_value(value):
                new[i] = prefix + value.lstrip("\\/")
        return new
    return change


def fewer_fields(fields, separator):
    if separator == "=":
        return [fields[0], ""] if fields[1].strip() else None
    return fields[:-1] if len(fields) > 1 else None


def more_fields(fields, separator):
    if separator == "=":
        return [fields[0], fields[1] + "|x|x"]
    return fields + ["x", "x"]


def text_damage(change):
    def damage(path: Path, rel: str):
        text, encoding = decode(path.read_bytes())
        if text is None:
            return False
        new = map_lines(text, rel, change)
        if new is None:
            return False
        path.write_bytes(encode(new, encoding))
        return True
    return damage


def is_key_row(data: bytes, start: int) -> bool:
    """Whether the settings row beginning at start is a key row ("key=value")."""
    end = data.find(b"\n", start)
    row = data[start:end if end >= 0 else len(data)].strip()
    return b"=" in row and not row.startswith((b";", b"#", b"["))


def truncated(path: Path, rel: str):
    """The file cut near its middle, inside a row: a cut that lands on a line end would leave a
    whole, shorter table that no reader can tell from a sound one, so it moves back into the row
    before (as a copy broken off mid-write leaves it). For the same reason a settings file is cut
    inside the key of its row: a row cut after its "=" reads as a sound key with a shorter value."""
    data = path.read_bytes()
    if len(data) < 2:
        return False
    cut = len(data) // 2
    while cut > 1 and data[cut - 1:cut] in (b"\n", b"\r"):
        cut -= 1
    if rel.lower().endswith(".ini"):
        start = data.rfind(b"\n", 0, cut) + 1
        # A comment or section row cut anywhere leaves a sound, shorter file as well: the cut
        # moves back to the last key row before it.
        while start > 0 and not is_key_row(data, start):
            start = data.rfind(b"\n", 0, start - 1) + 1
        row_end = data.find(b"\n", start)
        if row_end < 0 or row_end >= cut:
            equals = data.find(b"=", start, cut)
        else:
            equals = data.find(b"=", start, row_end)
            cut = row_end
        if equals > start + 1:
            cut = start + (equals - start) // 2
    path.write_bytes(data[:cut])
    return True


def empty(path: Path, rel: str):
    path.write_bytes(b"")
    return True


def invalid_bytes(path: Path, rel: str):
    """Bytes that are neither CP932 nor UTF-8 in the middle of a line near the file's middle."""
    data = path.read_bytes()
    lines = data.split(b"\n")
    middle = len(lines) // 2
    for index in list(range(middle, len(lines))) + list(range(0, middle)):
        if len(lines[index].strip()) > 1:
            line = lines[index]
            cut = len(line) // 2
            # keep a CP932 pair whole: cut after an ASCII byte
            while cut > 0 and line[cut - 1] >= 0x80:
                cut -= 1
            lines[index] = line[:cut] + b"\x80\xa0\xfd\xff" + line[cut:]
            path.write_bytes(b"\n".join(lines))
            return True
    return False


def missing(path: Path, rel: str):
    path.unlink()
    return True


def folder(path: Path, rel: str):
    path.unlink()
    path.mkdir()
    return True


def unreadable(path: Path, rel: str):
    """A link to itself: opening it fails (too many levels of links) for every user."""
    path.unlink()
    os.symlink(path.name, path)
    return True


def fifty_mb(path: Path, rel: str):
    """The file grown to 50 MB by repeating its data: a DXF's entities (or its whole text), a
    table's or INI file's data lines, keeping the first line and what follows the data."""
    data = path.read_bytes()
    if not data:
        return False
    lines = data.split(b"\n")
    if is_dxf(rel):
        text = [line.strip() for line in lines]
        try:
            start = next(i for i in range(len(text) - 1)
                         if text[i] == b"ENTITIES" and text[i - 1] == b"2") + 1
            end = next(i for i in range(start, len(text) - 1)
                       if text[i] == b"ENDSEC") - 1
        except StopIteration:
            return False
        head, body, tail = lines[:start], lines[start:end], lines[end:]
    else:
        stop = next((i for i, line in enumerate(lines) if line.strip().upper() == b"END"),
                    len(lines))
        head, body, tail = lines[:1], [l for l in lines[1:stop] if l.strip()], lines[stop:]
    if not body:
        return False
    chunk = b"\n".join(body) + b"\n"
    repeats = max(1, BIG_SIZE // len(chunk))
    with open(path, "wb") as f:
        f.write(b"\n".join(head) + b"\n")
        f.write(chunk * repeats)
        f.write(b"\n".join(tail))
    return True


DAMAGES = {
    "truncated": truncated,
    "empty": empty,
    "invalid-bytes": invalid_bytes,
    "few-fields": text_damage(fewer_fields),
    "many-fields": text_damage(more_fields),
    "abc-number": text_damage(replace_numbers("abc")),
    "huge-number": text_damage(replace_numbers("1e999")),
    "dotdot-path": text_damage(damage_paths("..\\..\\")),
    "absolute-path": text_damage(damage_paths(f"/{MARKER}/")),
    "missing": missing,
    "folder": folder,
    "unreadable": unreadable,
    "50mb": fifty_mb,
}

# ---------------------------------------------------------------------------------------------
# One run of a job under strace.

# The file calls of the job and of every process it starts. The kernel's filter stops the job at
# those calls only, not at each of the many memory and read calls of a sanitized start (a quarter
# less CPU a traced run); the log is the same.
STRACE = ["strace", "-f", "--seccomp-bpf", "-qq", "-y", "-s", "4096", "-e", "trace=%file"]


class Run:
    def __init__(self, job, rel="", damage="clean"):
        self.job, self.rel, self.damage = job, rel, damage
        self.returncode = None
        self.seconds = 0.0
        self.lines = []
        self.drawing = None
        self.looked_up = set()
        self.verdict = ""
        self.note = ""


def strace_paths(log: Path, cwd: Path) -> set:
    """Every path of a file call in the strace log, made absolute against cwd and normalized."""
    found = set()
    if not log.is_file():
        return found
    # With -y a descriptor argument shows its path: 3</folder>. A name relative to it (the
    # *at calls) is taken relative to that folder, any other relative name to cwd.
    quoted = re.compile(r'(?:(\d+)<((?:[^>\\]|\\.)*)>, )?"((?:[^"\\]|\\.)*)"')
    # Only lookups below the scratch folder, relative ones and the marker's can be outside:
    # the other lines (the system's libraries, fonts) are passed over unparsed.
    keep = re.compile(r'"(?!/)|' + re.escape(str(cwd.parent.parent)) + "|" + MARKER)
    for line in log.read_text(encoding="latin-1", errors="replace").splitlines():
        if not keep.search(line):
            continue
        call = re.match(r"^(?:\d+\s+)?(\w+)\((.*)", line)
        if not call or call.group(1) in ("execve", "write", "read"):
            continue
        matches = list(quoted.finditer(call.group(2)))
        if call.group(1).startswith("readlink"):
            matches = matches[:1]  # the second string is the link's text, not a lookup
        for match in matches:
            text = unescape(match.group(3))
            if not text:
                continue
            base = unescape(match.group(2)) if match.group(1) else str(cwd)
            full = text if text.startswith("/") else os.path.join(base, text)
            found.add(os.path.normpath(full))
    return found


def unescape(text: str) -> str:
    """A string as strace prints it (C escapes, octal for bytes past ASCII) as UTF-8 text."""
    raw = codecs.escape_decode(text.encode("latin-1"))[0]
    return raw.decode("utf-8", errors="replace")


# Header variables that change from save to save of the same drawing.
VOLATILE = {"$TDCREATE", "$TDUCREATE", "$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER",
            "$FINGERPRINTGUID", "$VERSIONGUID"}


def drawing_text(path: Path):
    """The saved drawing's group pairs with the volatile header values left out."""
    if not path.is_file():
        return None
    lines = [line.strip() for line in path.read_text(encoding="utf-8", errors="replace")
             .splitlines()]
    pairs, skip = [], False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code == "9":
            skip = value in VOLATILE
        elif code == "0":
            skip = False
        if not skip:
            pairs.append((code, value))
    return pairs


def run_job(args, run: Run, use_strace=True) -> Run:
    with tempfile.TemporaryDirectory(prefix="kx-sweep-") as scratch:
        scratch = Path(scratch)
        # The root lies two folders down, so that "..\..\" from it still lands in the scratch.
        base = scratch / "a" / "b"
        root = base / "data"
        out = scratch / "out"
        out.mkdir()
        shutil.copytree(args.data_root, root, symlinks=True)
        prepare_job_data(run.job, root)
        if run.rel:
            target = root / run.rel
            if not DAMAGES[run.damage](target, run.rel):
                run.verdict = "n/a"
                return run
        run_example.write_handover(root)
        script = os.path.abspath(TOP / "examples" / f"{run.job}.scr")
        drawing = out / f"{run.job}.dxf"
        command = [os.path.abspath(args.hostcad), "--root", str(root),
                   "--loader-list", os.path.abspath(args.loader_list), "--script", script,
                   "--save-as", str(drawing), "--render", str(out / f"{run.job}.png")]
        log = scratch / "strace.log"
        if use_strace:
            command = STRACE + ["-o", str(log)] + command
        env = traced_env(args, out)
        started = time.monotonic()
        process = subprocess.Popen(command, env=env, cwd=base, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        try:
            output, _ = process.communicate(timeout=args.timeout)
            run.returncode = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            output, _ = process.communicate()
            run.returncode = None
        run.seconds = time.monotonic() - started
        # the scratch folder's name left out, so that the lines of two runs compare
        run.lines = output.decode("utf-8", errors="replace").replace(str(scratch), "<scratch>") \
            .splitlines()
        run.drawing = drawing_text(drawing)
        # a hang is a hang wherever it looked; its log can be millions of lines long
        paths = strace_paths(log, base) if run.returncode is not None else set()
        # below the scratch folder relative to it, so that runs compare
        run.looked_up = {os.path.relpath(p, scratch) if under(p, scratch) else p for p in paths
                         if outside(p, scratch, root, out) or MARKER in p and not under(p, root)}
    return run


def prepare_job_data(job: str, root: Path) -> None:
    """What the job's example check sets up in its copy of the data before a run (the NF jobs'
    converter stand-in), as run_example does, before any damage."""
    hooks = run_example.job_data_hooks(job)
    if hooks is not None:
        hooks.prepare_data(root)


def traced_env(args, out: Path) -> dict:
    """hostcad's environment: the modules, the output folder, and, for a sanitizer build, no leak
    check, which cannot run under strace."""
    env = dict(os.environ, KX_OUT_DIR=str(out), KX_MODULE_PATH=args.module_path)
    asan = env.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    return env


def under(path: str, folder: Path) -> bool:
    return path == str(folder) or path.startswith(str(folder) + os.sep)


def outside(path: str, scratch: Path, root: Path, out: Path) -> bool:
    """A path below the scratch folder that is neither in the root nor in the output folder."""
    if not under(path, scratch) or under(path, root) or under(path, out):
        return False
    rest = os.path.relpath(path, scratch)
    # the folders that hold the root, and the strace log, are the sweep's own
    return rest not in (".", "a", "a/b", "strace.log")


def names_file(line: str, rel: str) -> bool:
    name = Path(rel).name.lower()
    return name in line.lower().replace("/", "\\") or name in line.lower()


def is_batch_input(run: Run) -> bool:
    folder, extension = BATCH_INPUTS.get(Path(run.job).stem, ("", ""))
    return bool(folder) and run.rel.startswith(folder) and run.rel.lower().endswith(extension)


def classify(run: Run, clean: Run):
    if run.verdict == "n/a":
        return run
    clean_lines = set(clean.lines)
    new_lines = [line for line in run.lines if line not in clean_lines and line.strip()]
    named = [line for line in new_lines if names_file(line, run.rel)]
    differs = run.drawing != clean.drawing
    extra_paths = run.looked_up - clean.looked_up
    if run.returncode is None:
        run.verdict = "hang"
    elif run.returncode < 0:
        run.verdict = "crash"
        run.note = f"signal {-run.returncode}"
    elif extra_paths:
        run.verdict = "outside"
        run.note = sorted(extra_paths)[0]
    elif named:
        run.verdict = "named"
        run.note = named[0]
    elif is_batch_input(run) and run.damage in ("missing", "folder") and new_lines:
        run.verdict = "fewer"
        run.note = new_lines[0]
    elif run.returncode == 0 and not differs and not new_lines:
        run.verdict = "same"
    elif (run.damage == "50mb" and run.returncode == 0 and
          all(line.startswith('progress "') for line in new_lines)):
        run.verdict = "read"
    elif run.returncode == 0 and differs and not new_lines:
        run.verdict = "silent"
    else:
        run.verdict = "unclear"
        run.note = new_lines[0] if new_lines else f"exit {run.returncode}"
    return run


def clean_run(args, job: str) -> Run:
    return run_job(args, Run(job))


def damaged_run(args, run: Run, clean: Run) -> Run:
    """The run classified, with only what the report needs sent back: thousands of drawings
    held at once would not fit in memory."""
    run = classify(run_job(args, run), clean)
    if run.verdict == "hang":
        traced = run.seconds
        run = classify(run_job(args, Run(run.job, run.rel, run.damage), use_strace=False), clean)
        if run.verdict != "hang":
            run.note = f"untraced (traced: over {traced:.0f} s)" + (f"; {run.note}" if run.note
                                                                    else "")
    run.drawing, run.looked_up = None, set()
    if run.verdict not in FAULTS:
        run.lines = []
    return run


def product_files(clean: Run, root_paths: set, root: Path) -> list:
    return sorted(rel for rel in root_paths if not rel.startswith(NOT_PRODUCT_DATA))


def reads_of(args, job: str) -> list:
    """The files under the root that a clean run of the job looks up and that exist in the
    data: a clean run under strace on a copy of the data, its lookups taken relative to it."""
    with tempfile.TemporaryDirectory(prefix="kx-sweep-reads-") as scratch:
        base = Path(scratch) / "a" / "b"
        root = base / "data"
        shutil.copytree(args.data_root, root, symlinks=True)
        prepare_job_data(job, root)
        run_example.write_handover(root)
        out = Path(scratch) / "out"
        out.mkdir()
        log = Path(scratch) / "strace.log"
        command = STRACE + ["-o", str(log), os.path.abspath(args.hostcad), "--root", str(root),
                            "--loader-list", os.path.abspath(args.loader_list), "--script",
                            os.path.abspath(TOP / "examples" / f"{job}.scr"),
                            "--save-as", str(out / f"{job}.dxf")]
        env = traced_env(args, out)
        subprocess.run(command, env=env, cwd=base, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=600)
        rels = set()
        for path in strace_paths(log, base):
            if under(path, root) and path != str(root):
                rel = os.path.relpath(path, root)
                source = Path(args.data_root) / rel
                if source.is_file() and not rel.startswith(NOT_PRODUCT_DATA):
                    rels.add(rel)
        return sorted(rels)


def parse_leave_out(text: str):
    """A --leave-out value "DAMAGE:TEXT" (or "DAMAGE") as (damage, text); ValueError naming the
    value when the damage is not one of DAMAGES."""
    damage, _, rel_text = text.partition(":")
    if damage not in DAMAGES:
        raise ValueError(f"--leave-out {text}: no damage named {damage!r} "
                         f"(one of {', '.join(DAMAGES)})")
    return damage, rel_text


def is_left_out(rel: str, damage: str, leave_outs) -> bool:
    """Whether the damage of the file below the root is one of the left-out pairs."""
    return any(damage == left and text in rel for left, text in leave_outs)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("hostcad")
    parser.add_argument("data_root")
    parser.add_argument("build_dir")
    parser.add_argument("loader_list")
    parser.add_argument("out_dir")
    parser.add_argument("scripts", nargs="*")
    parser.add_argument("--fast", action="store_true")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("KX_JOBS", "4")))
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--only", default="", help="only files whose path holds this text")
    parser.add_argument("--damage", default="", help="only this damage (truncated, 50mb, ...)")
    parser.add_argument("--leave-out", action="append", default=[], metavar="DAMAGE:TEXT",
                        help="leave out this damage of the files whose path holds TEXT")
    # scripts may follow the options ./kx puts first
    args = parser.parse_intermixed_args()
    try:
        leave_outs = [parse_leave_out(text) for text in args.leave_out]
    except ValueError as error:
        parser.error(str(error))
    args.module_path = run_example.module_path(os.path.abspath(args.build_dir))
    if args.scripts:
        jobs = [Path(s).stem for s in args.scripts]
    elif args.fast:
        jobs = sorted({job for _, _, job in FAST_SET})
    else:
        jobs = [Path(s).stem for s in DEFAULT_JOBS]
    out_dir = Path(args.out_dir)
    shutil.rmtree(out_dir, ignore_errors=True)
    out_dir.mkdir(parents=True)

    # processes, not threads: reading the strace logs is Python's own work
    pool = concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs))
    cleans = dict(zip(jobs, pool.map(clean_run, [args] * len(jobs), jobs)))
    for job, clean in cleans.items():
        if clean.returncode != 0 or clean.drawing is None:
            print(f"sweep: the clean run of {job} failed (exit {clean.returncode})")
            print("\n".join(clean.lines[-20:]))
            return 1
    if args.fast:
        planned = [Run(job, rel, damage) for rel, damage, job in FAST_SET if job in jobs]
    else:
        reads = dict(zip(jobs, pool.map(reads_of, [args] * len(jobs), jobs)))
        planned = [Run(job, rel, damage) for job in jobs for rel in reads[job]
                   for damage in DAMAGES
                   if args.only in rel and args.damage in ("", damage)
                   and not is_left_out(rel, damage, leave_outs)]
        print(f"sweep: {sum(len(r) for r in reads.values())} file reads in "
              f"{len(jobs)} jobs, {len(planned)} runs planned", flush=True)
    done = []
    futures = [pool.submit(damaged_run, args, run, cleans[run.job]) for run in planned]
    for future in concurrent.futures.as_completed(futures):
        run = future.result()
        if run.verdict == "n/a":
            continue
        done.append(run)
        if len(done) % 100 == 0:
            print(f"sweep: {len(done)} runs done", flush=True)
        if run.verdict in FAULTS:
            print(f"{run.verdict}\t{run.job}\t{run.rel}\t{run.damage}\t{run.note}", flush=True)
            folder_name = f"{len(done):04d}-{run.job}-{run.damage}-{Path(run.rel).name}"
            (out_dir / folder_name).mkdir()
            (out_dir / folder_name / "output.txt").write_text("\n".join(run.lines) + "\n")
    done.sort(key=lambda r: (r.job, r.rel, r.damage))
    with open(out_dir / "sweep.tsv", "w", encoding="utf-8") as f:
        f.write("verdict\tjob\tfile\tdamage\texit\tseconds\tnote\n")
        for run in done:
            f.write(f"{run.verdict}\t{run.job}\t{run.rel}\t{run.damage}\t{run.returncode}\t"
                    f"{run.seconds:.1f}\t{run.note}\n")
    counts = {verdict: sum(1 for r in done if r.verdict == verdict)
              for verdict in FAULTS + ("named", "same", "read", "fewer")}
    print("sweep: " + ", ".join(f"{n} {verdict}" for verdict, n in counts.items())
          + f" of {len(done)} runs (sweep.tsv in {out_dir})")
    pool.shutdown()
    failed = sum(counts[v] for v in FAULTS)
    print(f"{len(done) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
