#!/usr/bin/python3
"""Writes the sample size workbooks of the standard drawings with independent writers: openpyxl
for "A-1 ポンプ架台.xlsx", xlwt for the legacy "A-2.xls". Run it here after a change:
/usr/bin/python3 make_books.py

Each book's first sheet has a data block headed by "番号" in A1: two header rows in the
information records' form, then the item rows, whose cells are formulas over the input cells of
row 32 below the input headers of row 30 (the settings' サイズヘッダ行): 記号 in A, ① in C and
台数 in D. The input cells of B, C and D have right borders, so that the symbol goes to the size
table's first cell, the size to its third and the count to its fourth (the second holds the
name). The quantities the registration multiplies by the count lie in column AZ (数量計算セル)."""
import openpyxl
import xlwt
from openpyxl.styles import Border, Side

HEADERS = [
    ["番号", "機器名称", "工事項目", "A材/別途", "図記号", "部材", "寸法1", " ", "寸法2", "",
     "寸法3", "", "材質", "仕様", "数量", "呼称", "", "備考"],
    ["", "", "", "", "", "", "mm", "", "mm", "", "mm", "", "", "", "", "", "", ""],
]
ITEMS = [
    ['=A32&"/"&D32', "給水ポンプ", "機器据付", "A", "P", "ポンプ", "", "", "", "", "", "", "",
     "", "=D32", "台"],
    ["1", "", "架台", "", "", "形鋼", "=C32", "A", "", "", "", "", "SS400", "", "=AZ4", "kg"],
]
QUANTITIES = {4: 12}  # row: quantity per unit


def pump_stand():
    book = openpyxl.Workbook()
    sheet = book.active
    for r, values in enumerate(HEADERS + ITEMS, start=1):
        for c, value in enumerate(values, start=1):
            if value != "":
                sheet.cell(row=r, column=c, value=value)
    for r, quantity in QUANTITIES.items():
        sheet.cell(row=r, column=52, value=quantity)
    for c, text in ((1, "記号"), (3, "①"), (4, "台数")):
        sheet.cell(row=30, column=c, value=text)
    right = Border(right=Side(style="thin"))
    for c in (2, 3, 4):
        sheet.cell(row=32, column=c).border = right
    book.save("A-1 ポンプ架台.xlsx")


def legacy():
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    for r, values in enumerate(HEADERS, start=0):
        for c, value in enumerate(values):
            if value != "":
                sheet.write(r, c, value)
    sheet.write(2, 0, xlwt.Formula('A32&"/"&D32'))
    sheet.write(2, 1, "排水ポンプ")
    sheet.write(2, 6, xlwt.Formula("C32"))
    for c, text in ((0, "記号"), (2, "①"), (3, "台数")):
        sheet.write(29, c, text)
    style = xlwt.easyxf("borders: right thin")
    for c in (1, 2, 3):
        sheet.write(31, c, "", style)
    book.save("A-2.xls")


if __name__ == "__main__":
    pump_stand()
    legacy()
