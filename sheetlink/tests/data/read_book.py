#!/usr/bin/python3
"""Reads a saved workbook back with openpyxl, as a reader independent of ours, and prints one line
per fact the SheetLink tests check, sorted:
  value SHEET!A1 TEXT         every non-empty cell (numbers as Python prints them)
  merge SHEET!B2:D3
  border SHEET!B2 left thin   every drawn side of a cell
  format SHEET!C4 0.00        every number format other than General
  align SHEET!A1 vertical center
  width SHEET!C 12.5
  sheets NAME,NAME
Usage: read_book.py BOOK.xlsx"""
import sys

import openpyxl


def main(path):
    book = openpyxl.load_workbook(path)
    lines = ["sheets " + ",".join(book.sheetnames)]
    for sheet in book.worksheets:
        name = sheet.title
        for merged in sheet.merged_cells.ranges:
            lines.append(f"merge {name}!{merged.coord}")
        for letter, dimension in sheet.column_dimensions.items():
            if dimension.customWidth:
                lines.append(f"width {name}!{letter} {dimension.width:g}")
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None and cell.value != "":
                    lines.append(f"value {name}!{cell.coordinate} {cell.value}")
                for side in ("left", "right", "top", "bottom", "diagonal"):
                    edge = getattr(cell.border, side)
                    style = edge.style if edge is not None else None
                    if style:
                        lines.append(f"border {name}!{cell.coordinate} {side} {style}")
                if cell.number_format != "General":
                    lines.append(f"format {name}!{cell.coordinate} {cell.number_format}")
                for axis in ("horizontal", "vertical"):
                    value = getattr(cell.alignment, axis)
                    if value:
                        lines.append(f"align {name}!{cell.coordinate} {axis} {value}")
    print("\n".join(sorted(lines)))


if __name__ == "__main__":
    main(sys.argv[1])
