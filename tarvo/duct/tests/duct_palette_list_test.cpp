// A list of the palette's model: rows kept as the palette's combo box keeps them, the chosen row
// following an insertion, and a rewrite of the rows leaving nothing chosen.
#include "tarvo/duct/state/duct_palette_list.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tarvo::duct::DuctPaletteList;

// Runs DuctPaletteList through single changes and compares the returned row, the rows, the chosen
// row and the text in the field. Those last two are separate state: the field can show a text that
// is no row, and then nothing need be chosen. This helper sets up the start state, and it chooses
// after filling because a rewrite of the rows clears the choice.
DuctPaletteList ListOf(const host::StringList& rows, int chosen)
{
    DuctPaletteList list;
    list.Fill(rows);
    list.Choose(chosen);
    return list;
}

TEST(DuctPaletteList, ChangesAsTheComboBoxOfThePaletteDoes)
{
    struct Case {
        const char* what;
        std::function<int(DuctPaletteList&)> change;
        // What the change returns; for calls tested by their effect, the lambda returns the chosen
        // row instead.
        int result;
        host::StringList rows;
        // -1 stands for no chosen row.
        int chosen;
        std::wstring shown;
    };
    // With 0 decimals a number is cut, not rounded: 2650.7 becomes 2650. That is why
    // FindOrAddNumber adds a row 2700 for 2700.5 and still returns -1: it then looks for the text
    // 2700.5, which no row shows.
    const Case cases[] = {
        {"an insertion before the chosen row moves it down",
         [](DuctPaletteList& l) { return l.Insert(0, L"2000"); },
         0,
         {L"2000", L"2500", L"2800", L"3000"},
         2,
         L"2800"},
        {"a row outside the list is appended",
         [](DuctPaletteList& l) { return l.Insert(9, L"3500"); },
         3,
         {L"2500", L"2800", L"3000", L"3500"},
         1,
         L"2800"},
        {"a number the list shows is found, the choice kept",
         [](DuctPaletteList& l) { return l.AddNumber(L"3000", 0); },
         2,
         {L"2500", L"2800", L"3000"},
         1,
         L"2800"},
        {"a new number rewrites the rows in value order and clears the choice",
         [](DuctPaletteList& l) { return l.AddNumber(L"2650.7", 0); },
         1,
         {L"2500", L"2650", L"2800", L"3000"},
         -1,
         L""},
        {"found or added: the row showing the text itself",
         [](DuctPaletteList& l) { return l.FindOrAddNumber(L"2700", 0); },
         1,
         {L"2500", L"2700", L"2800", L"3000"},
         -1,
         L""},
        {"found or added: none when the format changed the text",
         [](DuctPaletteList& l) { return l.FindOrAddNumber(L"2700.5", 0); },
         -1,
         {L"2500", L"2700", L"2800", L"3000"},
         -1,
         L""},
        {"a text set after the choice stays in the field",
         [](DuctPaletteList& l) {
             // Unlike Type, SetShown does not look for a matching row, so row 1 stays chosen under
             // a different text.
             l.SetShown(L"0");
             return l.Chosen();
         },
         1,
         {L"2500", L"2800", L"3000"},
         1,
         L"0"},
        {"typing chooses the row equal to the text",
         [](DuctPaletteList& l) {
             l.Type(L"3000");
             return l.Chosen();
         },
         2,
         {L"2500", L"2800", L"3000"},
         2,
         L"3000"},
        {"choosing outside the list chooses nothing and empties the field",
         [](DuctPaletteList& l) {
             l.Choose(5);
             return l.Chosen();
         },
         -1,
         {L"2500", L"2800", L"3000"},
         -1,
         L""},
        {"the first row beginning with a text",
         [](DuctPaletteList& l) { return l.FindStarting(L"28"); },
         1,
         {L"2500", L"2800", L"3000"},
         1,
         L"2800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh list for each case, with 2800 chosen, so no change carries over into the next.
        DuctPaletteList list = ListOf({L"2500", L"2800", L"3000"}, 1);
        EXPECT_EQ(c.change(list), c.result);
        EXPECT_EQ(list.Rows(), c.rows);
        EXPECT_EQ(list.Chosen(), c.chosen);
        EXPECT_EQ(list.Shown(), c.shown);
    }
}

TEST(DuctPaletteList, GivesTheChosenRowElseTheTypedText)
{
    DuctPaletteList list = ListOf({L"2500", L"2800"}, 0);
    EXPECT_EQ(list.Value(), L"2500");
    // No row equals 2650, so typing it drops the choice, and Value falls back to the field.
    list.Type(L"2650");
    EXPECT_EQ(list.Chosen(), -1);
    EXPECT_EQ(list.Value(), L"2650");
    // One step outside either end of the two rows gives an empty text.
    EXPECT_EQ(list.Row(-1), L"");
    EXPECT_EQ(list.Row(2), L"");
}

}  // namespace
