#!/usr/bin/python3
"""Writes panels.xlsx beside this script, the control-panel workbook of the load-symbol tests
(openpyxl): the sheet "一覧" first in the book (the one a CSV export takes), a second sheet
"予備"; in "一覧" a title block in rows 1 and 2, then from row 3 one panel row a line: symbol (B),
name (C), capacity (D), wiring grade (E), conduit (F). Row 5 is empty inside the range,
the name of F-1 holds a comma ("送風機,排気"), and the wiring of P-2 carries blanks and tabs.

Usage: make_panels.py
"""
from pathlib import Path

from openpyxl import Workbook

ROWS = [
    ("M-1", "ポンプ", "3.7", "CV5.5-3C", "(E25)"),
    ("M-2", "ポンプ", "2.2", "CV3.5-3C", "(E19)"),
    None,
    ("F-1", "送風機,排気", "1.5", "CV2-3C", "(E19)"),
    ("P-2", "給水ポンプ", "0.75", " \tCV2-3C\t ", "(E19)"),
]


def main() -> None:
    book = Workbook()
    sheet = book.active
    sheet.title = "一覧"
    sheet["B1"] = "制御盤一覧表"
    sheet["B2"], sheet["C2"], sheet["D2"], sheet["E2"], sheet["F2"] = (
        "負荷記号", "負荷名称", "容量(kW)", "配線", "配管")
    for offset, row in enumerate(ROWS):
        if row is None:
            continue
        for column, value in zip("BCDEF", row):
            sheet[f"{column}{3 + offset}"] = value
    book.create_sheet("予備")["A1"] = "予備"
    book.save(Path(__file__).resolve().parent / "panels.xlsx")


if __name__ == "__main__":
    main()
