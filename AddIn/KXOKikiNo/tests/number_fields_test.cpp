// The number fields as plain values: the count-up, the split of an equipment's number into the
// three boxes, the composed number and the item code.
#include "AddIn/KXOKikiNo/numbers/number_fields.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace okikino {
namespace {

// A combo box as a plain value: entries, selected position (-1 for none) and text. The text is
// given apart from the selection, so a test has to keep the two in step itself.
ComboField Field(host::StringList entries, std::wstring text, int selection = -1)
{
    return {std::move(entries), selection, std::move(text)};
}

// A sub-number that is not empty decides alone: "1a" stops the count and the number 1 beside it is
// not advanced instead. The number's turn comes only when the sub-number is empty.
TEST(CountUp, AdvancesTheSubNumberOrTheNumberWhenAllDigits)
{
    struct Case {
        const wchar_t* number;
        const wchar_t* subNumber;
        const wchar_t* expectedNumber;
        const wchar_t* expectedSubNumber;
        bool changed;
    };
    // The lists are empty in these cases, so each result is a typed text and only the arithmetic
    // is tested.
    const Case cases[] = {
        {L"1", L"09", L"1", L"10", true},         // the sub-number first
        {L"1", L"007", L"1", L"8", true},         // without leading zeros
        {L"1", L"1a", L"1", L"1a", false},        // a letter stops it
        {L"1", L"１", L"1", L"１", false},        // so does a full-width digit
        {L"12", L"", L"13", L"", true},           // empty sub-number: the number
        {L"", L"", L"", L"", false},              // nothing to count
        {L"2147483647", L"", L"-2147483648", L"", true},  // wraps as a 32-bit integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.number) + L"/" + c.subNumber));
        PanelFields fields;
        fields.number = Field({}, c.number);
        fields.subNumber = Field({}, c.subNumber);
        // The return value says whether a field was advanced; an unchanged case must give false
        // and leave both texts alone.
        EXPECT_EQ(CountUp(fields, true), c.changed);
        EXPECT_EQ(fields.number.text, c.expectedNumber);
        EXPECT_EQ(fields.subNumber.text, c.expectedSubNumber);
    }
}

// Starts at "2" in position 2. The first count finds "3" in the list and selects position 3; the
// second finds no "4", so the selection is dropped and the text alone carries the value.
TEST(CountUp, SelectsTheListEntryOrTypesTheValue)
{
    PanelFields fields;
    fields.number = Field({L"", L"1", L"2", L"3"}, L"2", 2);
    EXPECT_TRUE(CountUp(fields, true));
    EXPECT_EQ(fields.number.selection, 3) << "3 is in the list: selected";
    EXPECT_EQ(fields.number.text, L"3");
    EXPECT_TRUE(CountUp(fields, true));
    EXPECT_EQ(fields.number.selection, -1) << "4 is not: typed";
    EXPECT_EQ(fields.number.text, L"4");
}

// The 5 would count to 6 if the switch were on.
TEST(CountUp, DoesNothingWhenSwitchedOff)
{
    PanelFields fields;
    fields.number = Field({}, L"5");
    EXPECT_FALSE(CountUp(fields, false));
    EXPECT_EQ(fields.number.text, L"5");
}

// The first "-" ends the load name and the second ends the number; what follows stays whole, so
// "A-1-2-3" gives A, 1 and "2-3".
TEST(SetFromEquipment, SplitsTheNumberIntoTheThreeBoxes)
{
    struct Case {
        const wchar_t* number;
        const wchar_t* loadName;
        const wchar_t* numberPart;
        const wchar_t* subNumber;
        int loadSelection;
    };
    const Case cases[] = {
        {L"A-1-2-3", L"A", L"1", L"2-3", -1},  // further "-" stay in the sub-number
        {L"p1-3", L"P1", L"3", L"", 0},        // the list's P1, letter case ignored
        {L"P1", L"P1", L"", L"", 0},           // no "-": the load name only
        {L"", L"", L"", L"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.number));
        PanelFields fields;
        // All three boxes start with a selection, so a value left over from before would show up
        // in the results.
        fields.loadName = Field({L"P1", L"M"}, L"M", 1);
        fields.number = Field({L"", L"1"}, L"1", 1);
        fields.subNumber = Field({L"", L"1"}, L"1", 1);
        SetFromEquipment(fields, L"", c.number);
        EXPECT_EQ(fields.loadName.text, c.loadName);
        EXPECT_EQ(fields.loadName.selection, c.loadSelection);
        EXPECT_EQ(fields.number.text, c.numberPart);
        EXPECT_EQ(fields.subNumber.text, c.subNumber);
        // The list has an empty entry at position 0, yet clearing does not select it: the
        // selection becomes -1.
        if (std::wstring(c.numberPart).empty()) {
            EXPECT_EQ(fields.number.selection, -1) << "cleared";
        }
    }
}

// The codes run parallel to the item names: P02 is at position 1 of the codes, so the item at
// position 1 is selected.
TEST(SetFromEquipment, SelectsTheItemOfTheCodeOrNone)
{
    PanelFields fields;
    fields.item = Field({L"電気設備", L"衛生設備"}, L"電気設備", 0);
    fields.itemCodes = {L"E01", L"P02"};
    SetFromEquipment(fields, L"P02", L"P1-3");
    EXPECT_EQ(fields.item.selection, 1);
    // A marker value: it is replaced on success, and the later failing call must leave it as it
    // was.
    std::wstring code = L"kept";
    EXPECT_TRUE(GetItemCode(fields, code));
    EXPECT_EQ(code, L"P02");
    SetFromEquipment(fields, L"p02", L"P1-3");  // codes compare exactly
    EXPECT_EQ(fields.item.selection, -1);
    code = L"kept";
    EXPECT_FALSE(GetItemCode(fields, code));
    EXPECT_EQ(code, L"kept");
}

// Empty parts bring no separator, so "P1", "" and "2" give "P1-2" and not "P1--2". The trimming
// works on the joined text, which is why a load name "A-" standing alone loses its dash.
TEST(ComposeNumber, LeavesOutEmptyFieldsAndOneDashAtEachEnd)
{
    struct Case {
        const wchar_t* loadName;
        const wchar_t* number;
        const wchar_t* subNumber;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"P1", L"3", L"2", L"P1-3-2"}, {L"P1", L"", L"2", L"P1-2"}, {L"", L"3", L"", L"3"},
        {L"A-", L"", L"", L"A"},        {L"", L"", L"", L""},        {L"-A-", L"", L"", L"A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        EXPECT_EQ(ComposeNumber(c.loadName, c.number, c.subNumber), c.expected);
    }
}

}  // namespace
}  // namespace okikino
