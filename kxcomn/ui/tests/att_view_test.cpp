// The single-entity attribute views: titles, choices, the S501 rule, display and input flags,
// the two categories of CAttView_KX, tables and given rows, and SetValue's key.
#include "kxcomn/ui/att_view.h"

#include "attribute_view_fixture.h"

#include <stdexcept>

namespace kxcomn::test {
namespace {

using Rows = std::vector<std::wstring>;

// Header and five items: one the caller names as common, a choice, a read-only one without a
// title, a hidden one and one whose title row is empty.
const host::StringList kRecord = {
    L"5|機器A|1.0|",      L"S120|200|0|1|1|1|", L"SZAI|SUS|9|1|2|2|",
    L"SX01|abc|0|0|3|1|", L"SHID|x|0|1|4|0|",   L"SNON|v|0|1|5|2|",
};

TEST_F(AttributeViewTest, TheKxViewSplitsAnEntityIntoCommonAndGeneralItems)
{
    CAttView_KX view;
    CreateView(view);
    // An item's fourth bar-separated field is its input flag and its sixth its display flag. SHID
    // has display flag 0, so it takes no row and later items close up: the two category rows are 0
    // and 2, S120 is row 1, and SZAI, SX01 and SNON are rows 3 to 5.
    const host::ObjectId entity = AddEntity(kRecord);
    const host::StringList common{L"s120"};  // IDs compare without regard to case
    view.AddListView(entity, &common);

    EXPECT_EQ(RowTexts(view.List()), (Rows{L"共通=", L"口径=200", L"一般=", L"材質=ステンレス",
                                           L"--SX01--=abc", L"--SNON--=v"}));
    for (int row : {1, 3, 4, 5}) {  // the item rows; category rows are not items
        SCOPED_TRACE(row);
        EXPECT_EQ(view.List().ItemAt(row)->GetId(), row);
    }
    // Display flag 1 black, anything else blue; input flag 0 paints red whatever the colour.
    struct Case {
        int row;
        std::uint32_t colour;
        bool editable;
        std::uint32_t paints;
    };
    // Colour and paint are separate: SX01 in row 4 has display flag 1 and input flag 0, so its
    // colour stays black while its value paints in the read-only colour. 0xFF0000 is blue because
    // a COLORREF keeps red in the low byte.
    const Case cases[] = {
        {1, 0x000000, true, 0x000000},
        {3, 0xFF0000, true, 0xFF0000},
        {4, 0x000000, false, kReadOnlyValueColour},
        {5, 0xFF0000, true, 0xFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const CPropertyItem& item = *view.List().ItemAt(c.row);
        EXPECT_EQ(item.GetColour(), c.colour);
        EXPECT_EQ(item.IsEditable(), c.editable);
        EXPECT_EQ(item.ValueColour(), c.paints);
    }
    const auto* choice = dynamic_cast<const CPropertyItemArray*>(view.List().ItemAt(3));
    ASSERT_NE(choice, nullptr);
    // The choices are the table's captions, not its codes; the stored SUS is already translated to
    // its caption here.
    EXPECT_EQ(choice->GetChoices(), (host::StringList{L"白管", L"ステンレス"}));
    EXPECT_EQ(choice->GetName(), L"1 SZAI|材質");

    host::StringList names, values;
    view.GetAttAll(names, values);
    // The leading digit tells a choice (1) from plain text (0), in the form BuildAttributeChanges
    // takes. It decides whether a caption is turned back into its code, so values come back as
    // captions. Category rows and the hidden SHID add no pair, which keeps names and values
    // parallel.
    EXPECT_EQ(names, (host::StringList{L"0 S120|口径", L"1 SZAI|材質", L"0 SX01|--SX01--",
                                       L"0 SNON|--SNON--"}));
    EXPECT_EQ(values, (host::StringList{L"200", L"ステンレス", L"abc", L"v"}));
}

TEST_F(AttributeViewTest, ThePlainViewShowsOnlyTheNamedItemsWithoutCategoryRows)
{
    CAttView view;
    CreateView(view);
    const host::ObjectId entity = AddEntity(kRecord);
    struct Case {
        host::StringList ids;
        Rows rows;
    };
    // One view serves all cases, so each call must also replace the rows of the call before.
    const Case cases[] = {
        {{}, {}},
        {{L"SZAI", L"SHID"}, {L"材質=ステンレス"}},  // the hidden item stays hidden
        {{L"S120", L"SX01"}, {L"口径=200", L"--SX01--=abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        view.AddListView(entity, &c.ids);
        EXPECT_EQ(RowTexts(view.List()), c.rows);
    }
    CAttView_KX kx;
    CreateView(kx);
    // With no common IDs both category rows still appear, next to each other, and the items follow
    // under the second.
    const host::StringList none;
    kx.AddListView(entity, &none);
    EXPECT_EQ(RowTexts(kx.List()).front(), L"共通=");
    EXPECT_EQ(RowTexts(kx.List()).at(1), L"一般=");
}

TEST_F(AttributeViewTest, ChoicesFollowTheParameterTableAndTheS501Rule)
{
    CAttView view;
    CreateView(view);
    struct Case {
        const wchar_t* item;
        const wchar_t* shown;
        host::StringList choices;
    };
    // The stored S501 code selects the group offered: E01 gives only the electrical captions, P01
    // and A01 share water and air, and B01, which fits neither group, gets all four. SZAI has no
    // such grouping, and its codes match without regard to case, so sgp finds SGP.
    const Case cases[] = {
        {L"S501|E01|9|1|1|1|", L"電灯", {L"電灯", L"動力"}},
        {L"S501|P01|9|1|1|1|", L"給水", {L"給水", L"給気"}},
        {L"S501|A01|9|1|1|1|", L"給気", {L"給水", L"給気"}},
        {L"S501|B01|9|1|1|1|", L"", {L"給水", L"給気", L"電灯", L"動力"}},
        {L"SZAI|XXX|9|1|1|1|", L"", {L"白管", L"ステンレス"}},  // a code the table lacks
        {L"SZAI|sgp|9|1|1|1|", L"白管", {L"白管", L"ステンレス"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.item));
        const host::StringList rows{c.item};
        view.AddGrid(L"", &rows);
        ASSERT_EQ(view.List().Count(), 1);
        const auto* item = dynamic_cast<const CPropertyItemArray*>(view.List().ItemAt(0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ValueText(), c.shown);
        EXPECT_EQ(item->GetChoices(), c.choices);
    }
}

TEST_F(AttributeViewTest, LongRecordsKeepEveryIdEqualToItsRow)
{
    CAttView_KX view;
    CreateView(view);
    host::StringList record{L"300|機器B|1.0|"};
    for (int i = 0; i < 300; ++i)
        record.push_back(L"S" + std::to_wstring(1000 + i) + L"|" + std::to_wstring(i) +
                         L"|0|1|1|1|");
    const host::StringList common{L"S1000", L"S1001"};
    view.AddListView(AddEntity(record), &common);
    // 300 items plus two category rows. S1000 and S1001 fill rows 1 and 2, the second category is
    // row 3, and the other 298 items run from row 4 to 301.
    ASSERT_EQ(view.List().Count(), 302);
    // The rows checked lie on both sides of the second category row, at the end of the list, and
    // at 256, the first ID that no longer fits in one byte.
    for (int row : {1, 2, 4, 256, 301}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(view.List().ItemAt(row)->GetId(), row);
    }
}

TEST_F(AttributeViewTest, AGridComesFromATableFileOrFromRows)
{
    const fs::path table = Folder() / "grid.dat";
    // A table row carries two leading fields before the item, so the ID is its third field and the
    // value its fourth. Fields after the item's six are ignored, as the second row's additional
    // caption shows.
    ASSERT_EQ(host::WriteTextFile(table,
                                  L"00000000|0000|S120|250|0|1|1|1|extra\n"
                                  L"00000000|0000|SZAI|SGP|9|1|2|2|extra|caption\n",
                                  host::TextEncoding::Utf8),
              host::Status::Ok);
    CAttView view;
    CreateView(view);
    view.AddGrid(host::PathToText(table));
    EXPECT_EQ(RowTexts(view.List()), (Rows{L"口径=250", L"材質=白管"}));

    const host::StringList rows{L"S401|1200|0|1|1|1|", L"SX01|q|0|1|1|1|"};
    view.AddGrid(L"", &rows);
    EXPECT_EQ(RowTexts(view.List()), (Rows{L"取付高さ=1200", L"--SX01--=q"}));

    // A missing file is not an error, unlike a malformed row: the call returns normally and the
    // previous rows are gone.
    view.AddGrid(host::PathToText(Folder() / "missing.dat"));
    EXPECT_EQ(view.List().Count(), 0);
}

TEST_F(AttributeViewTest, ShortRowsAndItemsAreInvalidAndLeaveTheListEmpty)
{
    const fs::path table = Folder() / "short.dat";
    // This row has all six item fields but ends after eight, one fewer than the shortest row
    // accepted in the grid test above.
    ASSERT_EQ(
        host::WriteTextFile(table, L"00000000|0000|S120|250|0|1|1|1\n", host::TextEncoding::Utf8),
        host::Status::Ok);
    CAttView view;
    CreateView(view);
    const host::StringList good{L"S120|1|0|1|1|1|"};
    // The first item is well formed and the second has five fields, so the empty list afterwards
    // shows that no partial result stays behind.
    const host::StringList shortItem{L"S120|1|0|1|1|1|", L"S401|1|0|1|1"};
    // The list is filled before each failing call; otherwise a count of 0 would not show that the
    // old rows were removed.
    view.AddGrid(L"", &good);
    EXPECT_THROW(view.AddGrid(host::PathToText(table)), std::invalid_argument);
    EXPECT_EQ(view.List().Count(), 0);
    view.AddGrid(L"", &good);
    EXPECT_THROW(view.AddGrid(L"", &shortItem), std::invalid_argument);
    EXPECT_EQ(view.List().Count(), 0);

    CAttView_KX kx;
    CreateView(kx);
    // S401 has only three fields here. The count of 0 below covers the category rows too.
    const host::ObjectId entity = AddEntity({L"2|機器C|1.0|", L"S120|1|0|1|1|1|", L"S401|5|0"});
    EXPECT_THROW(kx.AddListView(entity, &good), std::invalid_argument);
    EXPECT_EQ(kx.List().Count(), 0);
}

TEST_F(AttributeViewTest, SetValueKeysOnTheIdAndItsBar)
{
    CAttView view;
    CreateView(view);
    const host::StringList rows{L"S12|a|0|1|1|1|", L"S120|b|0|1|1|1|", L"SZAI|SGP|9|1|1|1|"};
    view.AddGrid(L"", &rows);
    // The key compared is the ID with its bar, so "S12|" does not match the row of S120, which
    // keeps b. For a choice the value passed is the caption, not the code.
    view.SetValue(L"S12", L"x");
    view.SetValue(L"SZAI", L"ステンレス");
    EXPECT_EQ(RowTexts(view.List()), (Rows{L"--S12--=x", L"口径=b", L"材質=ステンレス"}));
}

TEST_F(AttributeViewTest, TheSelectedItemIsReadBackButACategoryRowIsNot)
{
    CAttView_KX view;
    CreateView(view);
    const host::StringList common{L"S120"};
    view.AddListView(AddEntity(kRecord), &common);
    host::StringList names, values;
    EXPECT_EQ(view.GetAttSel(names, values), -1);  // nothing selected yet
    SelectRow(view.List(), 0);
    EXPECT_EQ(view.GetAttSel(names, values), -1);
    SelectRow(view.List(), 3);
    // 0 reports success and -1 that no item was read. The lists hold exactly one pair although the
    // same two objects went through the failed calls before.
    EXPECT_EQ(view.GetAttSel(names, values), 0);
    EXPECT_EQ(names, (host::StringList{L"1 SZAI|材質"}));
    EXPECT_EQ(values, (host::StringList{L"ステンレス"}));
}

}  // namespace
}  // namespace kxcomn::test
