#!/usr/bin/python3
"""Writes the equipment-list workbooks of the import tests with independent writers: openpyxl for
kikino.xlsx, xlwt (Debian's python3-xlwt) for the legacy kikino.xls. Both hold the sheet 機器表
with a title row, an empty row, the list from row 3 (one all-empty row, one cell with a comma)
and a second sheet. Run it here after a change: /usr/bin/python3 make_books.py"""
import openpyxl

SHEET = "機器表"
# Columns A to F: number, symbol, name, remark, spec, work category.
ROWS = [
    ["No", "記号", "名称", "備考", "仕様", "工事区分"],
    [],
    [1, "PAC", "空調機", "", "10kW", "空調"],
    [2, "P", "ポンプ", "", "100L/min", "衛生"],
    [],
    [3, "FAN", "送風機", "", "φ300,300Pa", "空調"],
]


def xlsx_book():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = SHEET
    for number, row in enumerate(ROWS, start=1):
        for column, value in enumerate(row, start=1):
            if value != "":
                sheet.cell(row=number, column=column, value=value)
    book.create_sheet("Other")["A1"] = "other"
    book.save("kikino.xlsx")


def xls_book():
    import xlwt

    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet(SHEET)
    for number, row in enumerate(ROWS):
        for column, value in enumerate(row):
            if value != "":
                sheet.write(number, column, value)
    book.add_sheet("Other").write(0, 0, "other")
    book.save("kikino.xls")


if __name__ == "__main__":
    xlsx_book()
    try:
        xls_book()
    except ImportError:
        print("xlwt is missing: kikino.xls is left as it is")
