"""The command line the drawing writers of the timed jobs share: OUT.dxf [COUNT]."""
import sys


def output_and_count(doc: str, default: int = 200_000):
    """The drawing's path and how many entities it holds; None (with the usage, the last line of
    the writer's doc, on stderr) when no path is given."""
    if len(sys.argv) < 2:
        print(doc.strip().splitlines()[-1].strip(), file=sys.stderr)
        return None
    return sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else default
