#!/usr/bin/python3
"""Writes pid.xlsx, the equipment workbook of the P&ID tests, with openpyxl (an independent
writer). Run it here after a change: /usr/bin/python3 make_pid_xlsx.py

Sheet 機器表 in the columns of the shipped PIDSW.CSV (A 系統, B number, C 区分, D 形式, F class
code): two heading rows (their number cells not empty, so that they are read), then rows 3 to 10
with the numbers P-101 to P-108, one of them with blanks round it, keys with blanks and a 形式
holding a comma; row 11's number is blanks only, so the reading ends there and row 12 is never
read. Sheet 空 has nothing in it.
"""
import openpyxl

HEADINGS = [["PID機器表", "一覧", "", "", "", ""], ["系統", "機器番号", "区分", "形式", "", "大分類"]]
ROWS = [
    ["冷温水", "P-101", "ポンプ", "横型", "", "P"],
    ["冷温水", "P-102", "ポンプ", "立型", "", "P"],
    ["冷温水", "  P-103 ", " ポンプ ", "SUS, 50A", "", "P"],
    ["冷却水", "P-104", "ポンプ", "横型", "", "P"],
    ["冷却水", "T-105", "タンク", "角型", "", "T"],
    ["給水", "P-106", "ポンプ", "横型", "", "P"],
    ["給水", "T-107", "タンク", "丸型", "", "T"],
    ["給水", "P-108", "ポンプ", "立型", "", "P"],
]


def main():
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "機器表"
    for row in HEADINGS + ROWS:
        sheet.append(row)
    sheet.append(["給水", "   ", "ポンプ", "横型", "", "P"])
    sheet.append(["給水", "P-109", "ポンプ", "横型", "", "P"])
    book.create_sheet("空")
    book.save("pid.xlsx")


if __name__ == "__main__":
    main()
