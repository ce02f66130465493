// The property list control driven by clicks and keys: filling from a manager, expanding and
// collapsing categories, the incremental search by initial, and how rows are painted.
#include "kxcomn/ui/property_list_ctrl.h"

#include "kxcomn/ui/tests/property_list_fixture.h"

#include "host/base/paths.h"
#include "host/ui/paint_scope.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace kxcomn::test {
namespace {

// Each category row is followed by its items, so the row numbers used in these tests are positions
// in this list: 0 and 4 are categories, the rest items.
const std::vector<std::wstring> kAllRows{L"Basic", L"Name", L"Kind",     L"Size",
                                         L"Extra", L"Note", L"Insulated"};

TEST_F(PropertyListTest, FillsEveryShownCategoryExpanded)
{
    MakeList();
    EXPECT_EQ(RowNames(), kAllRows);
    // The manager builds its categories collapsed, so the expanded state seen here comes from
    // filling the list.
    for (const CPropertyItemCategory& category : manager.GetCategories())
        EXPECT_TRUE(category.IsExpanded());
    EXPECT_NE(list->Handle().Style() & kPropertyListAddedStyles, 0u);
    EXPECT_EQ(list->Handle().Id(), 3002);
    // Filling selects nothing, and without a selected row there is no editor.
    EXPECT_EQ(list->CurrentRow(), -1);
    EXPECT_EQ(list->Editor(), nullptr);
}

TEST_F(PropertyListTest, WithCategoriesHiddenTheFirstCategoryRowIsDropped)
{
    MakeList(/*showCategories=*/false);
    // "Extra" keeps its row, so the rows of the second category can still be told from those of
    // the first. All rows move up by one: "Extra" is row 3 here, not 4.
    EXPECT_EQ(RowNames(), (std::vector<std::wstring>{L"Name", L"Kind", L"Size", L"Extra", L"Note",
                                                     L"Insulated"}));
}

TEST_F(PropertyListTest, HiddenItemsAndCategoriesGetNoRows)
{
    // These two are added before MakeList puts in the fixture's own categories, so they come first
    // in the manager. That is why "Nothing shown" is row 0 and "Basic" row 1.
    manager.AddCategory(L"Hidden category").SetShown(false);
    CPropertyItemCategory& empty = manager.AddCategory(L"Nothing shown");
    empty.AddItem(std::make_unique<CPropertyItemString>(L"0 H|Hidden item")).SetShown(false);
    MakeList();
    EXPECT_EQ(RowNames().front(), L"Nothing shown");
    EXPECT_EQ(RowNames()[1], L"Basic");
    EXPECT_TRUE(empty.IsExpanded()) << "expanded, with no rows";
}

// Each step acts on the list as it was left by the one before.
TEST_F(PropertyListTest, CategoriesToggleByBoxDoubleClickEnterAndNumpadKeys)
{
    MakeList();
    const std::vector<std::wstring> basicClosed{L"Basic", L"Extra", L"Note", L"Insulated"};
    struct Step {
        const char* what;
        // Stored as a function because it must run inside the loop, after the earlier steps; the
        // click helpers look up the row's position at that moment.
        std::function<void()> act;
        std::vector<std::wstring> rows;
    };
    // The box column reaches to x = 16 inclusive. The key steps act on row 0, which the clicks
    // before them selected. In the last step "Basic" is collapsed, so row 2 is the item "Note" and
    // not "Kind".
    const Step steps[] = {
        {"a click at x = 16 on a category row toggles it", [&] { ClickRow(0, 16); }, basicClosed},
        {"a click at x = 17 only selects it", [&] { ClickRow(0, 17); }, basicClosed},
        {"a double click toggles it", [&] { ClickRow(0, 60, true); }, kAllRows},
        {"Enter toggles the selected category", [&] { Press(kKeyEnter); }, basicClosed},
        {"numpad minus on a collapsed category changes nothing", [&] { Press(kKeyNumpadMinus); },
         basicClosed},
        {"numpad plus expands", [&] { Press(kKeyNumpadPlus); }, kAllRows},
        {"numpad plus on an expanded category changes nothing", [&] { Press(kKeyNumpadPlus); },
         kAllRows},
        {"numpad minus collapses", [&] { Press(kKeyNumpadMinus); }, basicClosed},
        {"a click at x = 16 on an item row toggles nothing", [&] { ClickRow(2, 16); }, basicClosed},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(RowNames(), step.rows);
    }
    EXPECT_FALSE(manager.GetCategories().GetAt(0).IsExpanded());
}

TEST_F(PropertyListTest, TheExpandBoxOnlyWorksWhileCategoriesShow)
{
    MakeList(/*showCategories=*/false);
    ClickRow(3, 5);  // the "Extra" category row, at the very left
    EXPECT_EQ(RowNames().size(), 6u) << "no expand column: the click only selects";
    // Double-clicking still toggles without the expand column. Collapsing "Extra" removes its two
    // items, which leaves 4 of the 6 rows.
    ClickRow(3, 60, true);
    EXPECT_EQ(RowNames(), (std::vector<std::wstring>{L"Name", L"Kind", L"Size", L"Extra"}));
}

// The search compares the full item name, with its kind digit, and not the display name; otherwise
// "E" or "B" could also meet items. It starts after the selected row and wraps round.
TEST_F(PropertyListTest, ALetterSelectsTheNextRowByInitialAndIsAlwaysEaten)
{
    MakeList();
    SelectRow(0);
    // Item names begin with their kind digit, so only the categories ("Basic", "Extra") match.
    struct Step {
        const char* what;
        int key;
        int selected;
    };
    // From row 0, E skips the items and stops at 4. From 4, B runs past the end and comes back to
    // 0, where Q then leaves it.
    const Step steps[] = {
        {"E finds the second category", 'E', 4},
        {"B wraps round to the first", 'B', 0},
        {"no row starts with Q: the selection stays", 'Q', 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Press(step.key);
        EXPECT_EQ(list->Selection(), step.selected);
        EXPECT_EQ(list->CurrentRow(), step.selected);
    }
    // Built by hand and given straight to PreTranslate, because a posted key press would not show
    // the return value.
    host::Message letter{list->Handle(), host::msg::kKeyDown, 'Q', 1, 0, {}};
    EXPECT_TRUE(list->PreTranslate(letter)) << "eaten though no row matches";
    EXPECT_EQ(list->FindRowByInitial('e'), 4) << "caseless";
    EXPECT_EQ(list->FindRowByInitial('E'), 4) << "from after the selection round to it";

    SelectRow(1);
    ASSERT_NE(list->Editor(), nullptr);
    list->Editor()->Handle().TakeFocus();
    // The same message as before except for its target window, so the target alone makes the
    // difference between eaten and passed on.
    letter.window = list->Editor()->Handle();
    EXPECT_FALSE(list->PreTranslate(letter)) << "a letter typed into the editor is the editor's";
}

TEST_F(PropertyListTest, RowsPaintGreyLinesBoldCategoriesAndValueColours)
{
    MakeList();
    host::Canvas canvas(300, 150);
    // The paint message carries a canvas of the test's own, so the recording holds this one paint
    // and nothing from the window's earlier drawing.
    host::Send(list->Handle(), host::msg::kPaint, host::WParamFromPointer(&canvas));

    int greyLines = 0;
    std::vector<std::pair<std::wstring, int>> names;  // text, weight
    std::vector<std::pair<std::wstring, host::Rgb>> values;
    // The left edge of the value column tells names from values, as the recording itself does not
    // say which cell a text belongs to.
    const int valueLeft = list->ValueRect(RowRect(0)).left;
    for (const host::DrawOp& op : canvas.Recording()) {
        if (op.kind == host::DrawOpKind::Line && op.pen.color == kGridLineRgb)
            ++greyLines;
        if (op.kind != host::DrawOpKind::Text)
            continue;
        if (op.rect.left >= valueLeft)
            values.emplace_back(op.text, op.textRgb);
        else
            names.emplace_back(op.text, op.font.spec.weight);
    }
    // Category rows get the same three lines as item rows, so 7 rows give 21.
    EXPECT_EQ(greyLines, 3 * 7) << "column line, row line and middle line per row";
    EXPECT_EQ(names, (std::vector<std::pair<std::wstring, int>>{{L"Basic", 700},
                                                                {L"Name", 0},
                                                                {L"Kind", 0},
                                                                {L"Size", 0},
                                                                {L"Extra", 700},
                                                                {L"Note", 0},
                                                                {L"Insulated", 0}}));
    // Category rows paint no value, which leaves five. "100A" and "memo" have blue as their item
    // colour, but read-only turns the first red and the modified flag turns the second magenta.
    // Dark green 0x008000 becomes {0, 128, 0}.
    EXPECT_EQ(values, (std::vector<std::pair<std::wstring, host::Rgb>>{{L"Main", {0, 0, 255}},
                                                                       {L"Return", {0, 0, 255}},
                                                                       {L"100A", {255, 0, 0}},
                                                                       {L"memo", {255, 0, 255}},
                                                                       {L"Yes", {0, 128, 0}}}));
}

TEST_F(PropertyListTest, RedrawValuesRepaintsTheValueCellsOnTheWindowsCanvas)
{
    MakeList();
    SelectRow(1);
    // Changes the item behind the list's back; the new text reaches the screen only through
    // RedrawValues.
    static_cast<CPropertyItemString&>(Item(3)).SetValue(L"150A");
    list->RedrawValues();
    const host::Canvas* canvas = host::BackingCanvas(list->Handle());
    ASSERT_NE(canvas, nullptr);
    std::vector<std::wstring> painted;
    for (const host::DrawOp& op : canvas->Recording())
        if (op.kind == host::DrawOpKind::Text)
            painted.push_back(op.text);
    // No names appear among the texts, so only the value cells were redrawn and not whole rows.
    EXPECT_EQ(painted, (std::vector<std::wstring>{L"Main", L"Return", L"150A", L"memo", L"Yes"}))
        << "every value, the selected row's too";
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_TRUE(list->Editor()->Handle().IsVisible()) << "the editor is shown again";
    EXPECT_EQ(list->Editor()->Handle().Text(), L"Main");
}

TEST_F(PropertyListTest, AFilledListWithAnOpenEditorMatchesItsPicture)
{
    MakeList();
    SelectRow(1);
    // The picture includes an open text editor on row 1; this stops the test early with a clear
    // cause if a different editor or none is open.
    ASSERT_NE(EditorAs<CInPlaceEditPropItemString>(), nullptr);
    // Renders the parent view, so that the list is drawn together with its editor.
    const auto picture = host::RenderWindow(view.Handle());
    ASSERT_TRUE(picture);
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "picture";
    // Emptied before each run so that files found there afterwards belong to this comparison.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    // The tolerances absorb small differences in text rendering: a channel may be off by up to 48,
    // and up to 60 pixels may differ by more than that.
    const host::PngCompareResult result = host::ComparePng(
        picture->RenderToBitmap(),
        host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "property_list.png"),
        /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
    EXPECT_TRUE(result.matches) << std::string(result.message.begin(), result.message.end());
}

}  // namespace
}  // namespace kxcomn::test
