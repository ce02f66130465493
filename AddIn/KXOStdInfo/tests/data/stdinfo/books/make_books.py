#!/usr/bin/python3
"""Writes the size-workbook fixtures of the standard-drawing tests with an independent writer
(openpyxl): one book per layout case. Run it here after a change: /usr/bin/python3 make_books.py

Every book has a data block headed by "番号" in A1 (two header rows, its first value in B3) and
an input header row at row 30, the default header row, with the input cells two rows below,
each with a right border, unless the case says otherwise."""
import openpyxl
import xlwt
from openpyxl.styles import Border, Side

RIGHT = Border(right=Side(style="thin"))


def book(name, block, headers, header_row=30, bordered=True, extra=()):
    """block: rows from row 3 on (columns B, C, ...); headers: texts from column A of the header
    row; extra: (cell, text) pairs."""
    wb = openpyxl.Workbook()
    sheet = wb.active
    sheet["A1"] = "番号"
    sheet["B1"] = "名称"
    sheet["B2"] = "単位"
    for i, row in enumerate(block):
        for j, value in enumerate(row):
            if value is not None:
                sheet.cell(row=3 + i, column=2 + j, value=value)
    for j, text in enumerate(headers):
        sheet.cell(row=header_row, column=1 + j, value=text)
        if bordered:
            sheet.cell(row=header_row + 2, column=1 + j).border = RIGHT
    for cell, text in extra:
        sheet[cell] = text
    wb.save(name)


PLAIN = [["ポンプ", 1], ["配管", 2], ["弁", 3]]
HEADERS = ["記号", "①", "②", "台数"]

def register_book():
    """A block from row 3 (not row 1) whose cells are formulas over the input cells A32 to D32,
    with the quantities in column G (the tests set 数量計算セル to G): rows 6 and 7 show theirs
    in column D, and E and F hold a half, a tenth, a minus sign and a thousands comma."""
    wb = openpyxl.Workbook()
    sheet = wb.active
    rows = {
        3: ["番号", "名称", "寸法", "数量"],
        4: [None, None, "mm"],
        5: [1, "=A32", "=B32*2", "=D32"],
        6: [2, "配管", "=C32", "=G6", 1.5, "-3", 4],
        7: [3, "弁", "=C32+0.5", "=G7", 2.4, "1,000", 2],
    }
    for r, values in rows.items():
        for c, value in enumerate(values):
            if value is not None:
                sheet.cell(row=r, column=1 + c, value=value)
    for c, text in enumerate(HEADERS):
        sheet.cell(row=30, column=1 + c, value=text)
        sheet.cell(row=32, column=1 + c).border = RIGHT
    wb.save("register.xlsx")


def legacy_book():
    """A legacy .xls book (xlwt): a "番号" block whose C3 doubles the input B32."""
    wb = xlwt.Workbook()
    sheet = wb.add_sheet("Sheet1")
    sheet.write(0, 0, "番号")
    sheet.write(0, 1, "名称")
    sheet.write(1, 2, "mm")
    sheet.write(2, 0, 1)
    sheet.write(2, 1, "ポンプ")
    sheet.write(2, 2, xlwt.Formula("B32*2"))
    wb.save("legacy.xls")


def layout_books():
    """One book per case of the layout analysis."""
    book("A-1 basic.xlsx", PLAIN, HEADERS)
    book("no_number.xlsx", PLAIN, HEADERS, extra=[("A1", "No")])
    book("no_borders.xlsx", PLAIN, HEADERS, bordered=False)
    book("repeated_first.xlsx", [["ポンプ"], ["配管"], ["ポンプ"], ["弁"]], HEADERS)
    book("second_empty.xlsx", [[None, "a"], [None, "b"], ["弁", "c"], [None, "d"]], HEADERS)
    book("blank_row.xlsx", [["ポンプ"], ["配管"], [], ["弁"]], HEADERS)
    book("count_above.xlsx", PLAIN, HEADERS, extra=[("F4", "台数")])  # inside the block
    book("symbol_after_count.xlsx", PLAIN, ["台数"], extra=[("B31", "記号")])
    book("letters.xlsx", PLAIN, ["記号", "Ａ", "a", "⑯", "AB", "台数"])
    book("A-12 説明.xlsx", PLAIN, HEADERS)
    book("no_symbol.xlsx", PLAIN, ["符号", "①", "②", "台数"])  # no input cell for the symbol


if __name__ == "__main__":
    layout_books()
    register_book()
    legacy_book()
