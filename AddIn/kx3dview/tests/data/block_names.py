"""Reads a DXF file with ezdxf and prints "block NAME" for every block definition of the file
that is no layout; exits 2 when the file does not audit clean."""
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("audit:", error.message)
        return 2
    for block in doc.blocks:
        if not block.is_any_layout:
            print("block", block.name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
