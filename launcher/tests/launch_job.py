#!/usr/bin/python3
"""A user's start of the suite: `kxce MEAEEEE2017` on a copy of the sample host root.

Usage: launch_job.py KXCE HOSTCAD DATA_ROOT BUILD_DIR OUT_DIR
The copy's key store names the host release 2017 installed in C:\\hostcad (the root's
drive-c/hostcad, where the built hostcad is linked in) and has the start-up log switched on, and
its settings have the option STARTUP OFF (the start-up script's start); the
launcher lies in a folder of its own beside the root, so its Startup.log is the job's. The
launcher must end by itself after its splash, with no message box, having started hostcad with
the suite's module folders in its environment (KX_MODULE_PATH, handed on as a desktop start hands
its environment on). hostcad, which the launcher does not wait for, is waited for here by the
process id the log gives. Then:
- hostcad loaded Tarvo.arx through the loader list acad.rx of the program folder, which took the
  hand-over file and deleted it, and ran the start-up script KXce.scr on the template KXce.dwt:
  OUT_DIR/start.dxf is there, read with ezdxf and audited clean, and holds the template's layers;
- the start history holds the edition entry and step...2 to step...9 in order, step...6 with the
  release, the host's process id in hexadecimal, the program, the parameters byte for byte and
  the working folder; the log holds the host version, the start's bracket lines, the host path and
  the process id;
- OUT_DIR/splash.png, the splash window's picture, is Menu/ME.bmp whole, pixel for pixel;
- a start with STARTUP ON, as the sample has it, writes acad.rx naming Tarvo.arx, gives hostcad
  the folder list and that loader list but no script or template, and its hostcad, too, takes the
  hand-over file;
- a start with the host missing leaves the launcher's hand-over file in place, and that file is
  the bytes and mode tools/testing/edition_file.py writes for the jobs.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path[:0] = [str(TOOLS), str(TOOLS / "testing")]

import audit_dxf  # noqa: E402
import edition_file  # noqa: E402
from run_example import module_path  # noqa: E402

try:
    import ezdxf
    from PIL import Image
except ImportError as missing:
    print(f"launch_job: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

EDITION = "MEAEEEE2017"
HOST_WAIT_S = 240
FOLDERS = '"C:\\hostcad\\Support";"data\\Template";"data\\System"'
PARAMETERS = f"/nologo /b KXce.scr /s {FOLDERS} /t KXce.dwt"
STARTUP_ON, STARTUP_OFF = b"\r\nSTARTUP=ON\r\n", b"\r\nSTARTUP=OFF\r\n"


def prepare(work: Path, data: Path, kxce: str, hostcad: str) -> Path:
    """The copy of the root with the host linked in and the log on; the launcher's own folder."""
    root = work / "data"
    shutil.copytree(data, root, symlinks=True)
    (root / "drive-c" / "hostcad" / "hostcad").symlink_to(os.path.abspath(hostcad))
    machine = root / "Registry" / "LocalMachine.txt"
    text = machine.read_text(encoding="utf-8")
    switched = text.replace('"StartLog" = string "0"', '"StartLog" = string "1"')
    assert switched != text, f"{machine}: no StartLog 0 to switch on"
    machine.write_text(switched, encoding="utf-8")
    set_startup(root, STARTUP_ON, STARTUP_OFF)
    program = work / "Program"
    program.mkdir()
    shutil.copy2(kxce, program / "kxce")
    return program / "kxce"


def set_startup(root: Path, was: bytes, now: bytes) -> None:
    settings = root / "Windows" / "QZMEAEEEE2017.ini"
    data = settings.read_bytes()
    assert data.count(was) == 1, f"{settings}: not one {was!r}"
    settings.write_bytes(data.replace(was, now))


def launch(launcher: Path, work: Path, out: Path, env: dict) -> tuple[int, str]:
    """Runs the launcher to its end; its output and hostcad's (which inherits it) go to a file,
    since hostcad outlives the launcher."""
    log = out / "launch_output.txt"
    with open(log, "ab") as sink:
        code = subprocess.run([str(launcher), EDITION], cwd=work, env=env, stdout=sink,
                              stderr=subprocess.STDOUT, timeout=HOST_WAIT_S).returncode
    return code, log.read_text(encoding="utf-8", errors="replace")


def wait_for(pid: int) -> bool:
    """Until the process has ended (gone, or a zombie nobody reaps); False when it outlives the
    wait."""
    stat = Path(f"/proc/{pid}/stat")
    deadline = time.monotonic() + HOST_WAIT_S
    while time.monotonic() < deadline:
        try:
            if stat.read_text().rsplit(")", 1)[1].split()[0] == "Z":
                return True
        except (FileNotFoundError, ProcessLookupError, IndexError):
            return True
        time.sleep(0.2)
    return False


def cp932_lines(path: Path) -> list[str]:
    return path.read_bytes().decode("cp932").split("\r\n")[:-1] if path.exists() else []


def start_and_wait(launcher: Path, work: Path, out: Path, env: dict) -> tuple[int, list[str]]:
    """One start to its end and its hostcad's; the host's process id, 0 when it did not start."""
    code, output = launch(launcher, work, out, env)
    log = launcher.parent / "Startup.log"
    pids = re.findall(r"ShellExecute\(\)の返り値 = (\d+)",
                      log.read_bytes().decode("cp932", "replace") if log.exists() else "")
    if code != 0 or not pids or pids[0] == "0":
        return 0, [f"the launcher ended {code} without starting the host:\n{output}"]
    if not wait_for(int(pids[0])):
        return 0, [f"hostcad (process {pids[0]}) still runs after {HOST_WAIT_S} s"]
    return int(pids[0]), []


def check_records(root: Path, launcher: Path, pid: int, parameters: str = PARAMETERS) -> list[str]:
    problems = []
    history = cp932_lines(root / "System" / "StartHistory.txt")
    expected = [f"edition {EDITION}", "step...2", "step...3 edition 作成", "step...4 <2017>",
                "step...5 <AutoCAD起動>", "step...A", "step...B", "step...C", "step...D",
                "step...E", "step...F",
                f"step...6 <2017><{pid:x}><C:\\hostcad\\hostcad {parameters}><\"data\\System\\\">",
                "step...7", "step...8", "step...9"]
    if history != expected:
        problems.append(f"start history: {history}, expected {expected}")
    log = [re.sub(r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d<EXE> ", "", line)
           for line in cp932_lines(launcher.parent / "Startup.log")]
    expected = ["AutoCADﾊﾞｰｼﾞｮﾝ = AC2017", "[AutoCAD起動処理開始]",
                " AutoCAD起動ﾊﾟｽ = C:\\hostcad\\hostcad", f" ShellExecute()の返り値 = {pid}",
                "[AutoCAD起動処理終了]"]
    if log != expected:
        problems.append(f"Startup.log: {log}, expected {expected}")
    return problems


def check_drawing(out: Path) -> list[str]:
    drawing = out / "start.dxf"
    if not drawing.exists():
        return [f"{drawing}: not saved (the start-up script did not run)"]
    problems = [f"{drawing}: {p}" for p in audit_dxf.audit(drawing)]
    layers = {layer.dxf.name for layer in ezdxf.readfile(drawing).layers}
    if "_KX_引出線" not in layers:
        problems.append(f"{drawing}: not the template KXce.dwt (no layer _KX_引出線): {layers}")
    return problems


def check_splash(out: Path, data: Path) -> list[str]:
    shot = out / "splash.png"
    if not shot.exists():
        return [f"{shot}: the splash window was not pictured"]
    picture = Image.open(data / "Menu" / "ME.bmp").convert("RGB")
    shown = Image.open(shot).convert("RGB")
    if shown.size != picture.size:
        return [f"{shot}: {shown.size}, the picture is {picture.size}"]
    differing = sum(1 for a, b in zip(shown.getdata(), picture.getdata()) if a != b)
    return [f"{shot}: {differing} pixels differ from ME.bmp"] if differing else []


def check_output(output: str) -> list[str]:
    """No message box of the launcher, no complaint of hostcad, no sanitizer report."""
    return [f"output: {line}" for line in output.splitlines()
            if line.startswith(("hostcad:", "message box", "[")) or "Sanitizer" in line]


def main(kxce: str, hostcad: str, data: str, build_dir: str, out_dir: str) -> int:
    out = Path(out_dir).resolve()
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    problems = []
    with tempfile.TemporaryDirectory(prefix="kx-launch-") as folder:
        work = Path(folder)
        launcher = prepare(work, Path(data), kxce, hostcad)
        root = work / "data"
        env = dict(os.environ, KX_HOST_ROOT=str(root), KX_OUT_DIR=str(out),
                   KX_MODULE_PATH=module_path(build_dir), KX_UI_LANGUAGE="1041")
        pid, trouble = start_and_wait(launcher, work, out, env)
        problems += trouble
        if pid:
            problems += check_output((out / "launch_output.txt").read_text(encoding="utf-8",
                                                                           errors="replace"))
            if edition_file.path(root).exists():
                problems.append("the hand-over file is still there: Tarvo.arx did not take it")
            problems += check_records(root, launcher, pid)
            problems += check_drawing(out)
            problems += check_splash(out, Path(data))
            loader_list = root / "System" / "acad.rx"
            if not loader_list.exists() or loader_list.read_bytes() != b"Tarvo.arx":
                problems.append(f"{loader_list}: not the sample's loader list naming Tarvo.arx")

        # STARTUP ON: the loader list written and passed, no script, no template.
        set_startup(root, STARTUP_OFF, STARTUP_ON)
        (root / "System" / "acad.rx").unlink()
        (out / "start.dxf").unlink(missing_ok=True)
        pid, trouble = start_and_wait(launcher, work, out, env)
        problems += [f"STARTUP ON: {p}" for p in trouble]
        if pid:
            problems += [f"STARTUP ON: {p}" for p in
                         check_records(root, launcher, pid, f"/nologo /s {FOLDERS}")]
            loader_list = root / "System" / "acad.rx"
            if not loader_list.exists() or loader_list.read_bytes() != b"Tarvo.arx":
                problems.append(f"STARTUP ON: {loader_list} not written naming Tarvo.arx")
            if edition_file.path(root).exists():
                problems.append("STARTUP ON: the hand-over file is still there")
            if (out / "start.dxf").exists():
                problems.append("STARTUP ON: the start-up script ran")

        # The host gone: the launcher's hand-over file stays, as the jobs' own is written.
        (root / "drive-c" / "hostcad" / "hostcad").unlink()
        launch(launcher, work, out, env)
        left = edition_file.path(root)
        if not left.exists():
            problems.append(f"{left}: not left by a start whose host is missing")
        elif left.read_bytes() != edition_file.content() or (left.stat().st_mode & 0o777) != edition_file.MODE:
            problems.append(f"{left}: {left.read_bytes()!r} mode {left.stat().st_mode & 0o777:o}, "
                            f"the jobs' file is {edition_file.content()!r} mode {edition_file.MODE:o}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        print(__doc__.split("\n\n")[1].strip())
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
