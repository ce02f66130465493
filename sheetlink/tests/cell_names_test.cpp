// Column letters, references, separated lists and value texts of the workbook adapter.
#include "sheetlink/book/cell_value.h"
#include "sheetlink/cell_names.h"
#include "sheetlink/cell_text.h"
#include "sheetlink/sheet_link.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::book::CellValue;

// The cases sit on both sides of each change: 26 and 27, 52 and 53, 702 and 703. Numbers below 1
// fall back to A, while those above 702 give no name at all.
TEST(MakeCell, NamesColumnsAToZZAndNothingBeyond)
{
    struct Case { int column; const wchar_t* letters; };
    const Case cases[] = {
        {0, L"A"},  {1, L"A"},   {-5, L"A"},  {2, L"B"},   {26, L"Z"},  // up to 1: A
        {27, L"AA"}, {52, L"AZ"}, {53, L"BA"}, {702, L"ZZ"}, {703, L""}, {100000, L""},
    };
    // The object is used without Init, so this also shows that the name helpers need no engine and
    // no book.
    CSheetLink link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(link.MakeCell(c.column), c.letters);
    }
}

// In "ABC" only "AB" counts: it steps to "AC" and the third letter is lost. "ZZ" gives "[A"
// because "[" is the character that follows "Z". The row readers and writers depend on that result
// being no column name.
TEST(MakeNextCell, StepsOnOneColumnCountingOnlyTheFirstTwoLetters)
{
    struct Case { const wchar_t* letters; const wchar_t* next; };
    const Case cases[] = {
        {L"A", L"B"}, {L"Z", L"AA"}, {L"AZ", L"BA"}, {L"ABC", L"AC"},
        {L"ZZ", L"[A"},  // past ZZ: no column name, which the engine refuses
        {L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letters));
        std::wstring letters = c.letters;
        sheetlink::MakeNextCell(letters);
        EXPECT_EQ(letters, c.next);
    }
}

// Two letters count as 26 times the first plus the second: AZ is 26 + 26 = 52 and ZZ is 676 + 26 =
// 702. The answer for anything else, 703, is one past the last real column, so it cannot be
// mistaken for one.
TEST(GetColumnIndex, CountsOneOrTwoUpperCaseLettersAndGives703ForAnythingElse)
{
    struct Case { const wchar_t* letters; int column; };
    const Case cases[] = {
        {L"A", 1}, {L"Z", 26}, {L"AA", 27}, {L"AZ", 52}, {L"ZZ", 702},
        {L"", 703}, {L"abc", 703}, {L"a", 703}, {L"ABC", 703}, {L"A1", 703}, {L"$A", 703},
    };
    CSheetLink link;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letters));
        EXPECT_EQ(link.GetColumnIndex(c.letters), c.column);
    }
}

TEST(SplitCell, SplitsAtTheDigitsThatEndTheReference)
{
    struct Case { const wchar_t* reference; const wchar_t* letters; int row; };
    const Case cases[] = {
        {L"AA100", L"AA", 100}, {L"B12", L"B", 12}, {L"AB", L"AB", 0},
        {L"12", L"", 12},       {L"$C$5", L"$C$", 5}, {L"", L"", 0},
    };
    CSheetLink link;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.reference));
        // The outputs start with values that no case expects, so a SplitCell that left one of them
        // unwritten, as for "AB" without a row or "12" without letters, would be noticed.
        std::wstring letters = L"old";
        int row = -7;
        link.SplitCell(c.reference, letters, row);
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(row, c.row);
    }
}

// A text with n separators gives n + 1 fields, so "," gives two empty ones and even the empty text
// gives one.
TEST(SplitData, AppendsEveryFieldWithoutEmptyingTheList)
{
    struct Case { const wchar_t* text; std::vector<std::wstring> fields; };
    const Case cases[] = {
        {L"X", {L"X"}},
        {L",", {L"", L""}},
        {L"", {L""}},
        {L"A,B,,D", {L"A", L"B", L"", L"D"}},
        {L"A,", {L"A", L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // The list starts with an entry that must survive in front. Callers who want only the new
        // fields have to pass an empty list, as ReadList does.
        std::vector<std::wstring> fields{L"kept"};
        sheetlink::SplitData(c.text, L',', fields);
        std::vector<std::wstring> expected{L"kept"};
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        EXPECT_EQ(fields, expected);
    }
}

// The text need not be a number: "ver1.10" is shortened as well. "1.50%" stays because it does not
// end in a zero, "100" because it has no point, and ".5" gains a leading zero.
TEST(ZeroSupress, DropsTrailingZerosAfterThePointKeepingOneDigit)
{
    struct Case { const wchar_t* text; const wchar_t* shortened; };
    const Case cases[] = {
        {L"1.500000", L"1.5"}, {L"2.000000", L"2.0"}, {L"10.0", L"10.0"}, {L"0.000", L"0.0"},
        {L"1.230", L"1.23"},   {L"100", L"100"},      {L"1,000.00", L"1,000.0"},
        {L".5", L"0.5"},       {L".", L"0."},         {L"ver1.10", L"ver1.1"}, {L"1.50%", L"1.50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        sheetlink::ZeroSupress(text);
        EXPECT_EQ(text, c.shortened);
    }
}

// A 3 is printed as "3.000000" and then shortened to "3.0". Texts go through the same shortening,
// so "1.50" becomes "1.5", while booleans, errors and empty values all give the empty text.
TEST(CellValueText, PrintsNumbersWithSixDecimalsShortenedAndDropsBooleansAndErrors)
{
    struct Case { CellValue value; const wchar_t* text; };
    const Case cases[] = {
        {CellValue::OfNumber(3), L"3.0"},
        {CellValue::OfNumber(2.5), L"2.5"},
        {CellValue::OfNumber(-0.125), L"-0.125"},
        {CellValue::OfNumber(1234567), L"1234567.0"},
        {CellValue::OfText(L"1.50"), L"1.5"},
        {CellValue::OfText(L"abc"), L"abc"},
        {CellValue::OfBoolean(true), L""},
        {CellValue::OfError(L"#N/A"), L""},
        {CellValue{}, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(sheetlink::CellValueText(c.value), c.text);
    }
}

}  // namespace
