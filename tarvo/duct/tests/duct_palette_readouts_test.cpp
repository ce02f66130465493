// The duct palette read-outs of the duct drag: sizes, shape and type number, the drag mode, the
// preview texts and symbol counts, the route end's base points and the shape-change refresh.
#include "tarvo/duct/core/duct_palette_readouts.h"

#include "duct_palette_drawing_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvo::testing {
namespace {

// Tests the DuctCore functions through which the duct drag reads the palette, the drag's preview
// entities and the engine's route state. Most take their input from the palette's lists and fields
// or from the shared DuctOptions and DuctEngine, so a test sets those first and then calls.
// Results come back through reference or pointer arguments, which start at values no correct
// result has, so an argument left unwritten shows up. The fixture adds a reader for the palette
// sizes and a maker of preview copies.
class DuctPaletteReadoutsTest : public DuctPaletteDrawingTest {
protected:
    struct Sizes {
        int rectangular = -1;
        double width = -1, height = -1, diameter = -1, routeHeight = -1;
        int typeNumber = -1;
    };
    Sizes Read()
    {
        Sizes s;
        // A plain EXPECT, since a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_EQ(DuctCore_GetPaletteSizes(&Palette(), s.rectangular, s.width, s.height, s.diameter,
                                           s.routeHeight, s.typeNumber),
                  0);
        return s;
    }
    // A preview copy of a part block named name (not in the drawing; the drag owns it).
    host::Entity* PreviewOf(const std::wstring& name)
    {
        // The part itself stays in the drawing; only its clone goes into the drag.
        const host::ObjectId part = duct->Fitting(name, {0, 0, 0}, {{0, 0, 0}}, {}, 400, 300, 0);
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // Ownership leaves the smart pointer here, so the caller must hand the result to a drag at
        // once.
        return static_cast<host::Entity*>(reference->Clone().release());
    }
};

TEST_F(DuctPaletteReadoutsTest, TheShapeNameTellsRoundFromRectangular)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> divisions;
        int row;
        // 1 for rectangular, 0 for round; only the round duct's own name gives 0.
        int expected;
    };
    const Case cases[] = {
        {"丸ダクト is round", {L"角ダクト", L"丸ダクト"}, 1, 0},
        {"角ダクト is rectangular", {L"角ダクト", L"丸ダクト"}, 0, 1},
        {"no shape chosen reads rectangular", {L"角ダクト", L"丸ダクト"}, -1, 1},
        {"another division reads rectangular", {L"バスダクト"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filling comes before choosing, as the row number refers to the new rows.
        Fill(ids::kDivisionList, c.divisions);
        Choose(ids::kDivisionList, c.row);
        EXPECT_EQ(Read().rectangular, c.expected);
    }
}

TEST_F(DuctPaletteReadoutsTest, SizesHeightAndTypeNumberComeFromThePalette)
{
    // The type number is read from a table in the parts library, so the library has to be in place
    // before the first read.
    CopySampleLibrary();
    Show(0, 0, L"2800", L"300");
    Palette().m_strSizeW = L"400";
    Palette().m_strSizeD = L"abc";
    Fill(ids::kTypeList, {L"低圧"});
    Fill(ids::kMaterialList, {L"亜鉛鉄板"});
    Choose(ids::kTypeList, 0);
    Choose(ids::kMaterialList, 0);
    Sizes s = Read();
    EXPECT_EQ(s.rectangular, 1);
    EXPECT_DOUBLE_EQ(s.width, 400);
    EXPECT_DOUBLE_EQ(s.height, 300);
    EXPECT_DOUBLE_EQ(s.diameter, 0) << "a text that is no number reads 0";
    // The rectangular route height is the underside: 2800 - 300 = 2500.
    EXPECT_DOUBLE_EQ(s.routeHeight, 2500) << "FL 2800 at the top of a 300 duct";
    EXPECT_EQ(s.typeNumber, 0) << "角ダクト 一般 低圧 亜鉛鉄板 has type 0";

    // The flexible round duct's table gives 1.
    Choose(ids::kDivisionList, 1);
    Fill(ids::kUseList, {L"一般", L"フレキ"});
    Choose(ids::kUseList, 1);
    Fill(ids::kTypeList, {L"フレキ"});
    Fill(ids::kMaterialList, {L"アルミ"});
    Choose(ids::kTypeList, 0);
    Choose(ids::kMaterialList, 0);
    s = Read();
    EXPECT_EQ(s.rectangular, 0);
    EXPECT_DOUBLE_EQ(s.routeHeight, 2800) << "round: the FL is the centre";
    EXPECT_EQ(s.typeNumber, 1);

    // Without a type chosen there is no table: 0.
    Choose(ids::kTypeList, -1);
    EXPECT_EQ(Read().typeNumber, 0);
    // A palette text that would lead out of the library reads no table.
    Fill(ids::kTypeList, {L"..\\フレキ\\フレキ"});
    Choose(ids::kTypeList, 0);
    EXPECT_EQ(Read().typeNumber, 0);
}

TEST_F(DuctPaletteReadoutsTest, ComboSelectionText)
{
    Fill(ids::kTypeList, {L"低圧", L"高圧"});
    // The second row, so that an answer taken blindly from the first would fail.
    Choose(ids::kTypeList, 1);
    EXPECT_EQ(DuctCore_GetComboSel(Palette().Handle(), ids::kTypeList), L"高圧");
    Choose(ids::kTypeList, -1);
    EXPECT_EQ(DuctCore_GetComboSel(Palette().Handle(), ids::kTypeList), L"");
    EXPECT_EQ(DuctCore_GetComboSel(Palette().Handle(), 9999), L"") << "no such combo";
}

TEST_F(DuctPaletteReadoutsTest, DragModeFollowsTheStartShapeAndTheTeeOption)
{
    struct Case {
        bool teeInterrupt;
        int startShape, expected;
    };
    // The start shape passes through unchanged except for 2, which counts as 1 unless the tee
    // option is on.
    const Case cases[] = {{false, 0, 0}, {false, 1, 1}, {false, 2, 1},
                          {true, 0, 0},  {true, 1, 1},  {true, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.teeInterrupt << " " << c.startShape);
        duct::DuctOptions().teeInterrupt = c.teeInterrupt;
        duct::DuctEngine().route.DragMode = c.startShape;
        int mode = -1;
        int second = -1;
        // The palette may be null here: the mode comes from the options and the engine's route
        // state.
        EXPECT_EQ(DuctCore_GetDragMode(nullptr, mode, second), 0);
        EXPECT_EQ(mode, c.expected);
        EXPECT_EQ(second, 0);
    }
}

TEST_F(DuctPaletteReadoutsTest, PreviewTextsShowAnotherBlock)
{
    struct Case {
        const wchar_t* text;  // null: the entity has no text
        const wchar_t* expected;
    };
    // Only the file name after the last backslash changes, or the whole rest after the space if
    // there is no path. A text without a space gets one added but no file name, which is why a
    // missing text ends as a single space.
    const Case cases[] = {
        {L"LXX C:\\parts\\A-01.dxf", L"LXX C:\\parts\\B-01.dxf"},
        {L"LXX A", L"LXX B-01.dxf"},
        {L"LXX", L"LXX "},
        {nullptr, L" "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "no text" : host::ToUtf8(c.text));
        CDrag drag;
        // The drag takes over the new line, so nothing here deletes it.
        drag.Append(new host::Line({0, 0, 0}, {1, 0, 0}), c.text);
        EXPECT_EQ(DuctCore_SetDragAttribute(&drag, 0, L"B-01.dxf"), 0);
        std::wstring text;
        ASSERT_NE(drag.At(0, nullptr, &text), nullptr);
        EXPECT_EQ(text, c.expected);
    }
    std::wstring empty;
    // The text helper reports an empty text with -1 and leaves it empty, whereas
    // DuctCore_SetDragAttribute returns 0 even for the entity without text.
    EXPECT_EQ(DuctCore_ReplaceFileName(L"B-01.dxf", empty), -1);
    EXPECT_TRUE(empty.empty());
}

TEST_F(DuctPaletteReadoutsTest, SymbolBlocksAreCountedByTheirLetters)
{
    CDrag drag;
    const wchar_t* names[] = {L"RBL-1", L"RBT-1",   L"RBC-1",    L"RBSL-1",   L"RBST-1",
                              L"RBS-1", L"RBHP-5",  L"RBHPHI-2", L"RBHPRR-3", L"RBHPW-1",
                              L"RBV-1", L"RB45L-1", L"RB90L-1",  L"RBMS-1",   L"RBM-1",
                              L"rbl-1", L"RBL-2",   L"RT-1"};
    // The previews share one text, so only the block name can tell them apart.
    for (const wchar_t* name : names)
        drag.Append(PreviewOf(name), L"LXX x");
    drag.Append(new host::Line({0, 0, 0}, {1, 0, 0}), L"RT x");
    std::array<int, 11> expected = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int counters[11];
    // Start values of -1 would shift the counts if the function added to them without clearing
    // them first.
    std::fill(std::begin(counters), std::end(counters), -1);
    // The result is the number of entries in the drag, 18 previews and 1 line, not the sum of the
    // counters, which is 12.
    EXPECT_EQ(DuctCore_CountDragSymbols(&drag.Data(), counters), 19);
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(::testing::Message() << "counter " << n);
        EXPECT_EQ(counters[n - 1], expected[static_cast<std::size_t>(n - 1)]);
    }

    CDrag none;
    // Even with nothing to count, the old values must be cleared.
    std::fill(std::begin(counters), std::end(counters), 5);
    EXPECT_EQ(DuctCore_CountDragSymbols(&none.Data(), counters), 0);
    EXPECT_EQ(counters[0] + counters[10], 0) << "every counter starts at 0";
}

TEST_F(DuctPaletteReadoutsTest, OffsetPointsAreTheRouteEndsBasePoints)
{
    duct::DuctDragState& state = duct::DuctEngine().dragState;
    state.leftPoint = {1, 2, 0};
    state.centrePoint = {3, 4, 0};
    state.rightPoint = {5, 6, 0};
    // Nines in all three coordinates keep the given point distinct from the three base points.
    const host::Point3d given{9, 9, 9};
    // Kinds 1 to 3 pick left, centre and right; 0 and 4, just outside that range, hand back the
    // given point.
    const std::pair<int, host::Point3d> cases[] = {{1, state.leftPoint},
                                                   {2, state.centrePoint},
                                                   {3, state.rightPoint},
                                                   {0, given},
                                                   {4, given}};
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        const host::Point3d p = DuctCore_GetOffsetPoint(kind, given);
        EXPECT_DOUBLE_EQ(p.x, expected.x);
        EXPECT_DOUBLE_EQ(p.y, expected.y);
        EXPECT_DOUBLE_EQ(p.z, expected.z);
    }
}

TEST_F(DuctPaletteReadoutsTest, AShapeChangeBringsTheHeightBackFromTheLastPart)
{
    // The list starts without 2800, so the last check also shows that the refresh adds the missing
    // row and chooses it.
    Fill(ids::kFLList, {L"1000"});
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
    const host::ObjectId stand =
        duct->Fitting(L"RBS-01", {0, 0, 0}, {{0, 0, 0}}, {}, 400, 300, 1800);
    // The route is round while the palette shows rectangular, so the shapes differ and the next
    // two calls are held back by their parts alone.
    duct::DuctEngine().route.RectangularShape = 0;
    Show(0, 0, L"1000", L"200");

    DuctCore_RefreshPaletteOnShapeChange({stand}, &Palette());
    EXPECT_EQ(Palette().m_strFL, L"1000") << "a stand symbol alone is left alone";

    DuctCore_RefreshPaletteOnShapeChange({}, &Palette());
    EXPECT_EQ(Palette().m_strFL, L"1000") << "no parts yet";

    duct::DuctEngine().route.RectangularShape = 1;
    DuctCore_RefreshPaletteOnShapeChange({piece}, &Palette());
    EXPECT_EQ(Palette().m_strFL, L"1000") << "the shapes agree";

    duct::DuctEngine().route.RectangularShape = 0;
    // The height comes from the piece: 2500 + its own 300 = 2800. The palette's H of 200 would
    // give 2700, and the stand's 1800 plays no part.
    DuctCore_RefreshPaletteOnShapeChange({stand, piece}, &Palette());
    EXPECT_EQ(Palette().m_strFL, L"2800") << "S401 2500 shown at the top of the 300 piece";
    EXPECT_EQ(SelectedText(ids::kFLList), L"2800");
}

// Needs no fixture, since a null palette is answered without a window, drawing or library.
TEST(DuctPaletteReadoutsWithoutPalette, GiveRectangularAndZeros)
{
    int rectangular = -1;
    int typeNumber = -1;
    double width = -1, height = -1, diameter = -1, routeHeight = -1;
    EXPECT_EQ(DuctCore_GetPaletteSizes(nullptr, rectangular, width, height, diameter, routeHeight,
                                       typeNumber),
              0);
    EXPECT_EQ(rectangular, 1);
    // The four start at -1 each, so any left unwritten would pull the sum below 0.
    EXPECT_EQ(width + height + diameter + routeHeight, 0.0);
    EXPECT_EQ(typeNumber, 0);
    DuctCore_RefreshPaletteOnShapeChange({}, nullptr);  // nothing to refresh, nothing happens
}

}  // namespace
}  // namespace tarvo::testing
