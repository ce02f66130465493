"""The main settings file of a job's copy of the sample data, changed before the job runs."""
from pathlib import Path

SETTINGS = Path("Windows") / "QZMEAEEEE2017.ini"
OPTIONS = "[ｵﾌﾟｼｮﾝ]"


def set_option(root: Path, key: str, value: str) -> None:
    """Puts KEY=VALUE first in the [ｵﾌﾟｼｮﾝ] section of the copy under ROOT (a key met first
    wins), keeping the file's CP932 text and CRLF line ends."""
    set_value(root, OPTIONS, key, value)


def set_value(root: Path, section: str, key: str, value: str) -> None:
    """Puts KEY=VALUE first in SECTION ("[環境設定]") of the copy under ROOT, as set_option does."""
    settings = root / SETTINGS
    lines = settings.read_bytes().decode("cp932").splitlines()
    at = lines.index(section) + 1
    lines[at:at] = [f"{key}={value}"]
    settings.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))
