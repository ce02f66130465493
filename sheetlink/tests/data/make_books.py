#!/usr/bin/python3
"""Writes the workbook fixtures of the SheetLink tests with independent writers: openpyxl for the
.xlsx books, xlwt (Debian's python3-xlwt) for the legacy .xls book. Run it here after a change:
/usr/bin/python3 make_books.py"""
import io
import zipfile

import openpyxl
import xlwt
from openpyxl.styles import Border, Side

LIST_ROWS = [
    ["Code", "Name", "Qty"],
    ["P1", "Pipe", 3],
    ["P2", "Elbow", 2.5],
    ["P3", "Tee", -0.125],
    ["P4", "Cap", 10],
]


def list_book():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "List"
    for row in LIST_ROWS:
        sheet.append(row)
    extra = book.create_sheet("Extra")
    extra["A1"] = True
    extra["B1"] = "#N/A"  # an error value
    extra["C1"] = "ver1.10"
    book.create_sheet("Data")["A1"] = "data"
    book.save("list.xlsx")


def thin():
    return Side(style="thin")


def sizes_book():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Sizes"
    for column, title in zip("ABCD", ["Size", "Width", "Weight", "Note"]):
        sheet[column + "1"] = title
    sheet["A2"], sheet["A3"] = "S1", "S2"
    sheet["B2"] = "merged"
    sheet.merge_cells("B2:D3")
    for cell in ("D2", "D3"):  # the merged area's right edge
        sheet[cell].border = Border(right=thin())
    for row in range(4, 10):
        sheet[f"A{row}"] = f"S{row - 1}"
        sheet[f"B{row}"] = 100 * row
        sheet[f"C{row}"] = [1.5, 2.25, 3, 0.5, 12, 7.125][row - 4]
        sheet[f"C{row}"].number_format = "0.00"
        sheet[f"D{row}"] = f"note {row}"
    # A5:B6 carries its left edge only, C5:D6 its right edge only, A8:D9 its four outer edges.
    for cell in ("A5", "A6"):
        sheet[cell].border = Border(left=thin())
    for cell in ("D5", "D6"):
        sheet[cell].border = Border(right=thin())
    for row in (8, 9):
        for column in "ABCD":
            sides = {}
            if column == "A":
                sides["left"] = thin()
            if column == "D":
                sides["right"] = thin()
            sides["top" if row == 8 else "bottom"] = thin()
            sheet[f"{column}{row}"].border = Border(**sides)
    book.save("sizes.xlsx")


def legacy_book():
    book = xlwt.Workbook()
    sheet = book.add_sheet("List")
    for r, row in enumerate(LIST_ROWS):
        for c, value in enumerate(row):
            sheet.write(r, c, value)
    book.save("list.xls")


def formulas_book():
    """Formulas without cached values (openpyxl writes none), over inputs in column B."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Calc"
    sheet["B1"] = 2
    sheet["B2"] = 3
    sheet["C1"] = "=B1*2"
    sheet["C2"] = "=SUM(B1:B2)+C1"
    sheet["C3"] = '=IF(B1>10,"big","small")'
    sheet["C4"] = "=B1/B3"
    book.save("formulas.xlsx")


def damaged_books():
    with open("list.xlsx", "rb") as f:
        whole = f.read()
    with open("truncated.xlsx", "wb") as f:
        f.write(whole[: len(whole) // 2])
    source = zipfile.ZipFile(io.BytesIO(whole))
    with zipfile.ZipFile("notxml.xlsx", "w", zipfile.ZIP_DEFLATED) as out:
        for item in source.infolist():
            data = source.read(item.filename)
            if item.filename == "xl/worksheets/sheet1.xml":
                data = b"this is <not XML"
            out.writestr(item, data)


if __name__ == "__main__":
    list_book()
    sizes_book()
    legacy_book()
    formulas_book()
    damaged_books()
