// The flexible-duct route preview: the junction and leg sets it builds from, and the kind table
// (pieces, tags, table paths and visibility per kind) over a real drag.
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/core/flex_connect45_state.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/symbols/flex_junction_sets.h"
#include "tarvo/flexduct/symbols/flex_leg_sets.h"
#include "tarvo/flexduct/symbols/flex_rework_wrappers.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// A null piece and an entity without a block name both give an empty string. A builder that leaves
// a slot empty therefore fails the prefix check with a readable message instead of a null
// dereference.
std::wstring NameIn(const host::Entity* piece)
{
    if (piece == nullptr)
        return {};
    return hostutil::BlockNameOf(*piece).value_or(L"");
}

// With a start position of 0, rfind can match only at index 0, so this is a plain prefix test. An
// empty name fails against a non-empty prefix.
bool Begins(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Engine values and drag setup are reached through free functions and outlive a single test. They
// are reset both before and after each one, because many tests write to them directly and a
// leftover flag such as startConnected would change the next preview.
class FlexPreviewTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function. The macro passes
        // it on, so the lines below do not run on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        UseSettingsText("");
        duct::flex::ResetKDuctEngineState();
        duct::flex::ResetKDuctDragSetupState();
        auto& engine = duct::flex::KDuctEngine();
        // Expected coordinates further down rest on these numbers: edges leaving the corner at y
        // 500 start at y 700, which is 500 + 200. Symbol length and bend radius are both 200, so a
        // coordinate check alone does not tell which of the two gave the offset.
        engine.symbolLength = 200.0;
        engine.symbolScale = 1.0;
        engine.bendRadius = 200;
        engine.current = {400, 250, 300};
        engine.shown = {400, 250, 300};
        palette_.m_strSizeD = L"300";
        palette_.m_strFL = L"2500";
        // Palette and engine get different size tables on purpose: a piece's text then shows which
        // of the two its path was read from, size.csv for the palette and start.csv for the
        // engine.
        palette_.m_sizeTablePath = L"C:\\sizes\\size.csv";
        engine.sizeTablePath = L"C:\\sizes\\start.csv";
        // Draw hands over only the drag's data block; this pointer ties that block back to the
        // drag object whose pieces the tests read.
        drag_.Data().drag = &drag_;
    }
    void TearDown() override
    {
        // The pieces go first, while the engine state and the base fixture are still in place. The
        // rebuild test at the end of the preview tests checks that this call also takes the
        // pieces' block definitions away.
        drag_.RemoveAll(1);
        duct::flex::ResetKDuctEngineState();
        duct::flex::ResetKDuctDragSetupState();
        SymbolBlockTest::TearDown();
    }

    // Building a symbol adds block definitions, so this count serves as the leak measure. Compare
    // it only with an earlier count from the same test, since the table may hold other records
    // too.
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->Records().size();
    }

    // The preview of kind at the points.
    void Draw(int kind, std::vector<Point3d> points)
    {
        // The points come in by value, so whatever the call does to the array stays in this copy.
        // A failed assertion here ends only this helper and the calling test runs on, which is why
        // callers assert the drag's length before they index into it.
        ASSERT_EQ(KDuctCore_DrawRoutePreview(kind, &drag_.Data(), points.data(),
                                             static_cast<int>(points.size()), palette_),
                  0);
    }
    // A corner at (1000, 500) from the west turning north; a tee leg east.
    void DrawAtCorner(int kind)
    {
        // Slot order matters: corner, incoming end, next leg, then the third and fourth legs. The
        // last point, to the south, completes the cross, and kinds with fewer legs are handed it
        // as well.
        Draw(kind, {corner_, {0, 500, 0}, {1000, 1500, 0}, {2000, 500, 0}, {1000, -500, 0}});
    }

    // The text is the piece's tag, a blank and its table path, as in "RT C:\sizes\size.csv". The
    // status of At is dropped, so an index for which nothing is written reads as an empty string.
    std::wstring Text(int index) const
    {
        std::wstring text;
        (void)drag_.At(index, nullptr, &text);
        return text;
    }
    // Cuts at the first blank. Without one, find returns npos and substr then keeps the whole
    // text, so a tag that stands alone also comes out right.
    std::wstring Tag(int index) const
    {
        const std::wstring text = Text(index);
        return text.substr(0, text.find(L' '));
    }
    std::vector<std::wstring> Tags() const
    {
        std::vector<std::wstring> tags;
        for (int i = 0; i < drag_.Length(); ++i)
            tags.push_back(Tag(i));
        return tags;
    }
    // The flag starts at 0, so a piece for which At writes no flag counts as hidden.
    bool Enabled(int index) const
    {
        int flag = 0;
        (void)drag_.At(index, &flag);
        return flag != 0;
    }

    // The four leg ends used by DrawAtCorner each lie 1000 away along an axis, so the legs point
    // at exactly 180, 90, 0 and 270 degrees.
    const Point3d corner_{1000, 500, 0};
    CKDuctView palette_;
    CDrag drag_;
};

// --- the junction sets ---

TEST_F(FlexPreviewTest, RectangularUnforkedTeeWithReducerIsADirectTeeWithAHandDrawnEdge)
{
    KDuctPlacedPieces pieces;
    KDuctTeeSetPoints points;
    points.centre = corner_;
    points.leg1 = {0, 500, 0};
    points.leg2 = {2000, 500, 0};
    points.leg3 = {1000, 1500, 0};
    // A non-zero start value, so the 0.0 checked after the call can only have been written by it.
    double real = 5.0;
    std::wstring branch, reducer;
    ASSERT_EQ(KDuctCore_MakeTeeReducerSet(pieces, real, 1, 0, 0, 0, points, 0, 0, {0, 0, 0},
                                          &branch, &reducer),
              0);
    EXPECT_EQ(real, 0.0);
    EXPECT_TRUE(Begins(NameIn(pieces[0].get()), L"RBTH")) << NameIn(pieces[0].get());
    EXPECT_TRUE(Begins(NameIn(pieces[2].get()), L"RBHP")) << NameIn(pieces[2].get());
    ASSERT_TRUE(pieces[1]);
    EXPECT_FALSE(pieces[3]);  // hand-drawn edges are not hatched
    // Leg 3 runs north from y 500, so its cut lies at 500 + 200 = 700. The edge starts from there
    // and ends at 869.282.
    EXPECT_TRUE(Near(points.c3, 1000, 700));
    EXPECT_TRUE(Near(points.edgeEnd, 1000, 700 + 169.282032303, 1e-6));
    // Besides its outputs the builder writes to the shared engine. The tee and cross sets tested
    // here leave 3 in this field, so a change to one of them has to keep that side effect.
    EXPECT_EQ(duct::flex::KDuctEngine().routeAttrKind, 3);
    // The expected name is asked from the look-up with the same leading flag 1 instead of being
    // spelled out. The check holds the two functions together, not a particular file name.
    std::wstring expected;
    (void)KDuctCore_GetReducerTableName(1, &expected);
    EXPECT_EQ(reducer, expected);
    EXPECT_FALSE(branch.empty());
}

TEST_F(FlexPreviewTest, TeeWithTransitionOnARoundRouteBuildsARectangularTeeOfKindOne)
{
    KDuctPlacedPieces pieces;
    KDuctTeeSetPoints points;
    points.centre = corner_;
    points.leg1 = {0, 500, 0};
    points.leg2 = {2000, 500, 0};
    points.leg3 = {1000, 1500, 0};
    // The values are passed as a named variable and read again afterwards: teeKind is checked on
    // the same object that went in.
    KDuctTeeValues tee{0, 1, 0};
    double real = 0.0;
    std::wstring branch;
    ASSERT_EQ(KDuctCore_MakeTeeTransitionSet(pieces, real, 0, 0, 0, 2, points, 0, 0, tee, &branch,
                                             nullptr),
              0);
    EXPECT_EQ(tee.teeKind, 1);
    EXPECT_TRUE(Begins(NameIn(pieces[0].get()), L"RBTD")) << NameIn(pieces[0].get());
    // The last three arguments are the leg directions seen from the centre: west is 180, east 0
    // and north 90. The returned branch name has to equal this look-up although the piece itself
    // is an RBTD block.
    std::wstring round;
    (void)KDuctCore_GetBranchTableName(0, 0, 1, 0, 180, 0, 90, &round);
    EXPECT_EQ(branch, round);
    EXPECT_TRUE(Begins(NameIn(pieces[2].get()), L"RBV"));
    EXPECT_EQ(duct::flex::KDuctEngine().routeAttrKind, 3);
}

// Leg 4 points north here and leg 3 south, the other way round from the tee tests, so an edge
// drawn along the wrong leg would run towards smaller y. From 700 it reaches 869.282 for the
// reducer and 900 for the transition.
TEST_F(FlexPreviewTest, HandDrawnCrossSetsRunTheirEdgeAlongTheFourthLeg)
{
    struct Row {
        const char* name;
        bool transition;
        double length;
    };
    for (const Row row : {Row{"reducer", false, 169.282032303}, Row{"transition", true, 200.0}}) {
        SCOPED_TRACE(row.name);
        KDuctPlacedPieces pieces;
        KDuctCrossSetPoints points;
        points.centre = corner_;
        points.leg1 = {0, 500, 0};
        points.leg2 = {2000, 500, 0};
        points.leg3 = {1000, -500, 0};
        points.leg4 = {1000, 1500, 0};
        // Both name outputs are null in these calls, so the two cross builders have to work for a
        // caller that wants only the pieces.
        const int result =
            row.transition
                ? KDuctCore_MakeCrossTransitionSet(pieces, 0, 0, 0, 0, points, 0, 0, nullptr, nullptr)
                : KDuctCore_MakeCrossReducerSet(pieces, 0, 0, 0, 0, points, 0, 0, nullptr, nullptr);
        ASSERT_EQ(result, 0);
        EXPECT_TRUE(Begins(NameIn(pieces[0].get()), L"RBC"));
        EXPECT_TRUE(Near(points.edgeStart, 1000, 700));
        EXPECT_TRUE(Near(points.edgeEnd, 1000, 700 + row.length, 1e-6));
        ASSERT_TRUE(pieces[2]);
        EXPECT_EQ(duct::flex::KDuctEngine().routeAttrKind, 3);
    }
}

// --- the leg sets ---

TEST_F(FlexPreviewTest, VerticalElbowOfModeZeroFillsOneReferenceByTheDownFlag)
{
    // The sixth argument is the down flag. At 0 only slot 2 is filled, with the RBSLU piece; at 1
    // the RBSLD piece goes into slot 1.
    Point3d c1, c2, c3, c4;
    KDuctPlacedPieces pieces;
    ASSERT_EQ(KDuctCore_MakeVerticalElbowPieces(pieces, 0, 0, 0, 0, 0, corner_, {2000, 500, 0}, c1,
                                                c2, c3, c4, 0, 0, {}),
              0);
    EXPECT_FALSE(pieces[0]);
    EXPECT_FALSE(pieces[1]);
    EXPECT_TRUE(Begins(NameIn(pieces[2].get()), L"RBSLU"));
    // The same array is passed again on purpose. Slot 2 still holds the piece of the first call,
    // so finding it empty afterwards shows that the builder clears slots it does not fill.
    ASSERT_EQ(KDuctCore_MakeVerticalElbowPieces(pieces, 0, 0, 0, 0, 1, corner_, {2000, 500, 0}, c1,
                                                c2, c3, c4, 0, 0, {}),
              0);
    EXPECT_TRUE(Begins(NameIn(pieces[1].get()), L"RBSLD"));
    EXPECT_FALSE(pieces[2]);
}

// One leg points east, at 0 degrees. The other ends 1000 away at 60 degrees, since 1000 * cos 60 =
// 500 and 1000 * sin 60 = 866.025, or at 90 degrees. The corner is reported as moved for 60 and as
// unmoved for 90.
TEST_F(FlexPreviewTest, RectangularTwoLegSetMovesTheCornerOnlyOffTheRightAngles)
{
    struct Row {
        const char* name;
        Point3d next;
        int moved;
    };
    const Row rows[] = {{"0 and 60", {1000 + 500, 500 + 866.025, 0}, 1},
                        {"0 and 90", {1000, 1500, 0}, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KDuctPlacedPieces pieces;
        // Both outputs start at values that the checks below would reject, so the call has to
        // write them even when nothing moves.
        int moved = -1;
        double length = 3.0;
        Point3d c1, c2;
        ASSERT_EQ(KDuctCore_MakeTwoLegPieces(pieces, moved, length, 1, 0, 0, 0, corner_,
                                             {2000, 500, 0}, row.next, c1, c2, 0, 0, {}),
                  0);
        EXPECT_EQ(moved, row.moved);
        EXPECT_EQ(length, 0.0);
        EXPECT_TRUE(Begins(NameIn(pieces[1].get()), L"RBSLU"));
        EXPECT_TRUE(Begins(NameIn(pieces[2].get()), L"RBSLD"));
    }
}

// Runs once for the round and once for the rectangular duct. After each build the block table may
// have grown only by the definitions that the returned pieces refer to; a surplus record would
// belong to a piece that was built and then dropped.
TEST_F(FlexPreviewTest, TwoLegSetLeavesNoDefinitionOfTheCornerPieceItDoesNotKeep)
{
    const std::size_t before = BlockCount();
    for (int rect = 0; rect < 2; ++rect) {
        KDuctPlacedPieces pieces;
        int moved = 0;
        double length = 0.0;
        Point3d c1, c2;
        (void)KDuctCore_MakeTwoLegPieces(pieces, moved, length, rect, 0, 0, 0, corner_,
                                         {0, 500, 0}, {1000, 1500, 0}, c1, c2, 0, 0, {});
        // The ids are collected before the pieces are destroyed, as they can't be asked for
        // afterwards. The cast skips empty slots and plain entities such as lines, which have no
        // definition of their own.
        std::vector<host::ObjectId> definitions;
        for (auto& piece : pieces)
            if (auto* reference = dynamic_cast<host::BlockReference*>(piece.get()))
                definitions.push_back(reference->BlockRecordId());
        EXPECT_EQ(BlockCount(), before + definitions.size());
        // References have to go before their definitions, because the erase call below removes a
        // definition only when nothing refers to it any more.
        for (auto& piece : pieces)
            piece.reset();
        for (const host::ObjectId definition : definitions)
            hostutil::EraseBlockIfUnreferenced(definition);
        EXPECT_EQ(BlockCount(), before);
    }
}

TEST_F(FlexPreviewTest, JoinedRectangularThreeLegSetInASectionDrawingIsARiserTee)
{
    // The riser form needs this join flag as well as a section drawing. It stays set for both
    // builds, so the document's role is the only thing that differs between them.
    duct::flex::KDuctEngine().startConnected = 1;
    const auto build = [this](const wchar_t* expected) {
        KDuctPlacedPieces pieces;
        KDuctThreeLegPoints points;
        points.junction = corner_;
        points.leg1 = {0, 500, 0};
        points.leg2 = {2000, 500, 0};
        points.leg3 = {1000, 1500, 0};
        ASSERT_EQ(KDuctCore_MakeThreeLegPieces(pieces, 1, 1, 0, 1, points, 0, 0, 0, {}), 0);
        EXPECT_TRUE(Begins(NameIn(pieces[0].get()), expected)) << NameIn(pieces[0].get());
    };
    build(L"RBT");  // a plan: the tee, its edge and the incline pair
    auto& manager = host::DocumentManager::Get();
    host::Document* current = manager.Current();
    host::Document* plan = *manager.New();
    // Opening a document may make it the current one. Switching back ensures that the second build
    // runs in the document that is about to be registered as the section drawing of the new plan.
    ASSERT_EQ(manager.SetCurrent(*current), host::Status::Ok);
    CSecCtrl::RegisterPlan({plan, {L"A"}, {current}});
    ASSERT_EQ(CSecCtrl::GetDocumentRole(current), CSecCtrl::kSectionDrawingRole);
    // "RBT" is no prefix of "RBSTU", so the two expectations exclude each other and the first
    // build could not pass with the riser tee.
    build(L"RBSTU");
}

// With the state freshly reset, the offset reader returns 0 yet leaves its output alone, so a
// caller can't tell from the return value whether something was written. Direction 2 in phase 2
// then gives offset -1, side 1 and flag 0.
TEST_F(FlexPreviewTest, ConnectionStateReadersLeaveTheirOutputWhileNoConnectionRuns)
{
    int out = 7, flag = -1;
    EXPECT_EQ(KDuctCore_GetConnect45Offset(out), 0);
    EXPECT_EQ(out, 7);
    auto& engine = duct::flex::KDuctEngine();
    engine.connect45Dir = 2;
    engine.connect45Phase = 2;
    (void)KDuctCore_GetConnect45Offset(out);
    EXPECT_EQ(out, -1);
    (void)KDuctCore_GetConnect45Side(out, flag);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(flag, 0);
    // Only the phase changes here, so the flag's step from 0 to 1 comes from the phase alone.
    engine.connect45Phase = 1;
    (void)KDuctCore_GetConnect45Side(out, flag);
    EXPECT_EQ(flag, 1);
}

// --- the builders under the reworks' names ---

TEST_F(FlexPreviewTest, ReworkCornerAndRiseElbowBuildTheirSetsFromTheShapeProgram)
{
    std::unique_ptr<host::BlockReference> corner, end;
    std::wstring elbowName;
    // The point order differs between the two builders in this test: the corner symbol takes
    // incoming end, corner, next leg, while the rise elbow takes the corner first. Swapped points
    // would still compile.
    ASSERT_EQ(KDuctCore_MakeCornerSymbol(corner, end, 0, 0, 0, {0, 500, 0}, corner_,
                                         {1000, 1500, 0}, 2, 0, &elbowName),
              0);
    EXPECT_TRUE(Begins(NameIn(corner.get()), L"RBL")) << NameIn(corner.get());
    EXPECT_TRUE(end);
    EXPECT_FALSE(elbowName.empty());

    std::unique_ptr<host::Entity> elbow, rise1, rise2;
    ASSERT_EQ(KDuctCore_MakeRiseElbowSymbols(elbow, rise1, rise2, 0, 0, 0, 0, corner_, {0, 500, 0},
                                             {1000, 1500, 0}, 2, 0),
              0);
    EXPECT_TRUE(Begins(NameIn(elbow.get()), L"RBL"));
    EXPECT_TRUE(Begins(NameIn(rise1.get()), L"RBSLU"));
    EXPECT_TRUE(Begins(NameIn(rise2.get()), L"RBSLD"));
}

// Builds the same elbow with the swap off and on, for both values of the lower-first flag. With
// the swap on, the up half has to carry the down half's former rotation and the reverse, while the
// block names stay as they were.
TEST_F(FlexPreviewTest, TheElbowSwapExchangesTheArmAnglesOfARoundRiseElbowsHalves)
{
    struct Turns {
        double up = 0.0;
        double down = 0.0;
    };
    const auto build = [&](int swap, int lowerFirst) {
        // The swap is engine state and not an argument. It is set just before the call and put
        // back to 0 right after it, ahead of the early return, so a failed build can't carry it
        // into the next one.
        KDuctCore_SetElbowSwap(swap);
        std::unique_ptr<host::Entity> elbow, rise1, rise2;
        EXPECT_EQ(KDuctCore_MakeRiseElbowSymbols(elbow, rise1, rise2, 0, 0, 0, lowerFirst, corner_,
                                                 {0, 500, 0}, {1000, 1500, 0}, 2, 0),
                  0);
        KDuctCore_SetElbowSwap(0);
        const auto* up = dynamic_cast<const host::BlockReference*>(rise1.get());
        const auto* down = dynamic_cast<const host::BlockReference*>(rise2.get());
        // Fatal assertions can't be used in a lambda that returns a value, so the null case is
        // reported here and then left through the return below.
        EXPECT_TRUE(up != nullptr && down != nullptr);
        if (up == nullptr || down == nullptr)
            return Turns{};
        EXPECT_TRUE(Begins(NameIn(up), L"RBSLU"));
        EXPECT_TRUE(Begins(NameIn(down), L"RBSLD"));
        return Turns{up->RotationRad(), down->RotationRad()};
    };
    for (const int lowerFirst : {0, 1}) {
        SCOPED_TRACE(lowerFirst);
        const Turns plain = build(0, lowerFirst);
        const Turns swapped = build(1, lowerFirst);
        // If both halves had the same rotation, the two swap checks would hold without a swap.
        // This guard keeps them meaningful.
        EXPECT_GT(std::abs(plain.up - plain.down), 0.1) << "the two arms lie at right angles";
        EXPECT_NEAR(swapped.up, plain.down, 1e-9);
        EXPECT_NEAR(swapped.down, plain.up, 1e-9);
    }
    EXPECT_EQ(duct::flex::KDuctEngine().elbowSwap, 0);
}

// The orientation picks opposite pieces: 1 gives a tee up with a drop piece, 0 a tee down with a
// rise piece. The third output stays empty, yet both table names are filled.
TEST_F(FlexPreviewTest, ReworkRiseTeeOfARoundDuctIsARiserTeeWithItsRisePiece)
{
    struct Row {
        int orientation;
        const wchar_t* tee;
        const wchar_t* rise;
    };
    for (const Row row : {Row{1, L"RBSTU", L"RBSLD"}, Row{0, L"RBSTD", L"RBSLU"}}) {
        SCOPED_TRACE(row.orientation);
        std::unique_ptr<host::Entity> out1, out2, out3;
        std::wstring branch, elbow;
        ASSERT_EQ(KDuctCore_MakeRiseTeeSymbols(out1, out2, out3, 0, 0, 0, 0, row.orientation,
                                               corner_, {0, 500, 0}, {2000, 500, 0},
                                               {1000, 1500, 0}, 0, 0, &branch, &elbow),
                  0);
        EXPECT_TRUE(Begins(NameIn(out1.get()), row.tee)) << NameIn(out1.get());
        EXPECT_TRUE(Begins(NameIn(out2.get()), row.rise)) << NameIn(out2.get());
        EXPECT_FALSE(out3);
        EXPECT_FALSE(branch.empty());
        EXPECT_FALSE(elbow.empty());
    }
}

// The angle is in degrees and the end point is start plus length: from (1000, 500), 300 at 90
// degrees gives (1000, 800) and at 0 degrees (1300, 500). The last argument decides whether the
// extra line is made.
TEST_F(FlexPreviewTest, ReworkStraightPieceRunsItsLengthFromTheStart)
{
    std::unique_ptr<host::Entity> piece, line;
    Point3d end;
    ASSERT_EQ(KDuctCore_MakePieceEntity(piece, line, 0, 2, 300.0, 90.0, corner_, corner_, end, 0),
              0);
    EXPECT_TRUE(Begins(NameIn(piece.get()), L"RT")) << NameIn(piece.get());
    EXPECT_FALSE(line);
    EXPECT_TRUE(Near(end, 1000, 800));
    ASSERT_EQ(KDuctCore_MakePieceEntity(piece, line, 0, 2, 300.0, 0.0, corner_, corner_, end, 1),
              0);
    EXPECT_TRUE(line);
    EXPECT_TRUE(Near(end, 1300, 500));
}

// --- the kind table ---

TEST_F(FlexPreviewTest, OnePieceListPerKind)
{
    // Lists are compared by length and order, so this table also fixes the indexes by which the
    // other tests address pieces. The rows share one drag, so each also shows that the previous
    // kind's pieces are gone. The list of kind 18 holds for the counter value the palette starts
    // with; the alignment counter test shows other first tags.
    struct Row {
        int kind;
        std::vector<std::wstring> tags;
    };
    const Row rows[] = {
        {0, {L"LXX", L"BXX"}},
        {1, {L"TXX"}},
        {2, {L"TXX"}},
        {3, {L"CXX"}},
        {4, {L"SLX", L"SDX", L"SUX"}},
        {5, {L"STD", L"SLU"}},
        {6, {L"HLX", L"RT", L"HXX"}},
        {7, {L"HTX", L"RT", L"HXX"}},
        {8, {L"HCX", L"RT", L"HXX"}},
        {9, {L"VLX", L"RT", L"VXX"}},
        {10, {L"VTX", L"RT", L"VXX"}},
        {11, {L"VCX", L"RT", L"VXX"}},
        {12, {L"4XX"}},
        {13, {L"4XX"}},
        {14, {L"SLX", L"9DX", L"9UX"}},
        {15, {L"SLX", L"9DX", L"9UX"}},
        {16, {L"SUX"}},
        {17, {L"RT", L"SUX", L"SDX"}},
        {18, {L"SUX", L"RT", L"SHX"}},
        {19, {L"HLX", L"RT", L"HXX"}},
        {20, {L"HLS", L"RT", L"HXX"}},
        {21, {L"STD", L"SLU"}},
        {22, {L"STD", L"SLU"}},
        {23, {L"STD", L"SLU"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        DrawAtCorner(row.kind);
        EXPECT_EQ(Tags(), row.tags);
        EXPECT_EQ(duct::flex::KDuctEngine().previewKind, row.kind);
    }
}

// The palette's shape list reaches the tee of a branch through the drag-mode flag: its first
// entry makes a direct branch, any other a forked one; a round tee keeps its table by its arms
// either way. A plan start at a part puts the list back on its first entry.
TEST_F(FlexPreviewTest, TheShapeListTakenByTheDragMakesTheBranchDirectOrForked)
{
    struct Row {
        int selection;
        const wchar_t* form;
    };
    // The last row returns to the first entry after a forked tee, so a value left over from the
    // row before would show.
    const Row rows[] = {{0, L"直付二又:直付"}, {1, L"直付二又:二又"}, {0, L"直付二又:直付"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selection);
        palette_.m_shapeSelection = row.selection;
        // The selection takes two steps: the palette field is copied into the engine here, and the
        // preview is drawn after that. Drawing before this call would use the previous row's
        // choice.
        KDuctCore_TakeShapeSelection(palette_);
        EXPECT_EQ(duct::flex::KDuctEngine().startShapeSel, row.selection);
        DrawAtCorner(1);
        ASSERT_EQ(Tags(), std::vector<std::wstring>{L"TXX"});
        EXPECT_NE(Text(0).find(L"Ｔ字管.csv"), std::wstring::npos) << Text(0);
        const host::StringList& list = duct::flex::KDuctEngine().paraLists[0];
        // The item has to match as a whole, key and value. The message tests for an empty list
        // first, because front() on one is undefined.
        EXPECT_NE(std::find(list.begin(), list.end(), row.form), list.end())
            << (list.empty() ? L"(empty)" : list.front());
    }
    // The palette is set to 1 first so that the reset by EnableShapeList can be seen. The engine
    // still holds 0 from the last row, so the closing check shows that the 1 did not reach it.
    palette_.m_shapeSelection = 1;
    CKDuctView_EnableShapeList(palette_, 0);
    KDuctCore_TakeShapeSelection(palette_);
    EXPECT_EQ(palette_.m_shapeSelection, 0);
    EXPECT_EQ(palette_.m_shapeName, L"Shape1");
    EXPECT_EQ(duct::flex::KDuctEngine().startShapeSel, 0);
}

// Draws the kinds 0 to 23 and looks up each table named under the parts folder in the source
// tree's data directory, so a misspelt or renamed table shows up here.
TEST_F(FlexPreviewTest, EveryPartsFolderPathNamesATableOfTheFlexibleDuctParts)
{
    const std::wstring folder = L"C:\\kx\\Parts\\経路部品\\vez配管\\";
    const std::filesystem::path tables =
        std::filesystem::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "vez配管";
    for (int kind = 0; kind < 24; ++kind) {
        SCOPED_TRACE(kind);
        DrawAtCorner(kind);
        for (int i = 0; i < drag_.Length(); ++i) {
            const std::wstring text = Text(i);
            // For a text without a blank, find gives npos, and npos + 1 wraps to 0, so the whole
            // text is kept. The folder test below then skips it, as it does paths of size tables.
            const std::wstring path = text.substr(text.find(L' ') + 1);
            if (!Begins(path, folder.c_str()))
                continue;
            const std::wstring name = path.substr(folder.size());
            // Needed besides the file check: an empty name would leave just the folder, and that
            // exists.
            EXPECT_FALSE(name.empty()) << host::ToUtf8(text);
            EXPECT_TRUE(std::filesystem::exists(tables / host::ToUtf8(name))) << host::ToUtf8(text);
        }
    }
}

// The straight RT piece takes its size table from the palette for kind 6 but from the engine for
// kind 9; the fixture's two different paths make this visible.
TEST_F(FlexPreviewTest, PiecesNameTheirTablesInThePartsFolderOrTheSizeTables)
{
    DrawAtCorner(6);
    ASSERT_EQ(drag_.Length(), 3);
    std::wstring reducer;
    (void)KDuctCore_GetReducerTableName(0, &reducer);
    EXPECT_EQ(Text(1), L"RT C:\\sizes\\size.csv");
    EXPECT_EQ(Text(2), L"HXX C:\\kx\\Parts\\経路部品\\vez配管\\" + reducer);
    DrawAtCorner(9);
    EXPECT_EQ(Text(1), L"RT C:\\sizes\\start.csv");
    UseSettingsText("");
    DrawAtCorner(0);
    EXPECT_TRUE(Begins(Text(0), L"LXX C:\\kx\\Parts\\経路部品\\vez配管\\エルボ"));
}

TEST_F(FlexPreviewTest, WithoutStandardPartsTheFolderStartsAtItsBackslash)
{
    // This settings file gives a system folder but no entry for the standard parts, so the root in
    // front of the folder is empty and the path begins with the backslash.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
               "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n[ｵﾌﾟｼｮﾝ]\n");
    // Settings files are cached. Without this call the content read before the rewrite could still
    // answer.
    host::ClearFileCache();
    DrawAtCorner(0);
    ASSERT_EQ(drag_.Length(), 2);
    EXPECT_TRUE(Begins(Text(0), L"LXX \\経路部品\\vez配管\\")) << host::ToUtf8(Text(0));
}

TEST_F(FlexPreviewTest, PlainCornerShowsTheElbowOnATurnAndTheJointStraightAhead)
{
    struct Row {
        const char* name;
        Point3d next;
        int joined;
        const char* reducer;
        bool fullLength;
        bool elbow;
        bool joint;
    };
    // As the rows show, a turn gives the elbow alone. Straight ahead the joint appears for an
    // unjoined start if the reducer setting is on or the palette's line toggle is set. A next
    // point equal to the corner has no direction yet and shows neither.
    const Row rows[] = {
        {"turn", {1000, 1500, 0}, 0, "ON", false, true, false},
        {"straight on", {2000, 500, 0}, 0, "ON", false, false, true},
        {"straight on, joined", {2000, 500, 0}, 1, "ON", false, false, false},
        {"straight on, reducer off", {2000, 500, 0}, 0, "OFF", false, false, false},
        {"straight on, reducer off, double line", {2000, 500, 0}, 0, "OFF", true, false, true},
        {"no next leg yet", {1000, 500, 0}, 0, "ON", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseSettingsText("", std::string("REDUCER=") + row.reducer);
        host::ClearFileCache();
        duct::flex::KDuctEngine().startConnected = row.joined;
        palette_.m_lineToggle = row.fullLength;
        Draw(0, {corner_, {0, 500, 0}, row.next});
        // Both pieces are in the drag in each row; only their flags change. Hidden pieces
        // therefore still count towards the length and keep their indexes.
        ASSERT_EQ(drag_.Length(), 2);
        EXPECT_EQ(Enabled(0), row.elbow);
        EXPECT_EQ(Enabled(1), row.joint);
    }
}

TEST_F(FlexPreviewTest, InclinePairOrderFollowsTheDirectionAndTheJoin)
{
    struct Row {
        bool down;
        int joined;
        const wchar_t* second;
    };
    // Descending and joined each reverse the order, and together they cancel out: the second piece
    // is SDX when the two flags agree and SUX when they differ.
    const Row rows[] = {{false, 0, L"SDX"}, {true, 0, L"SUX"}, {false, 1, L"SUX"},
                        {true, 1, L"SDX"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.down << row.joined);
        duct::flex::KDuctDragSetupState().drag.descending = row.down;
        duct::flex::KDuctEngine().startConnected = row.joined;
        DrawAtCorner(4);
        ASSERT_EQ(drag_.Length(), 3);
        EXPECT_EQ(Tag(1), row.second);
        EXPECT_NE(Tag(2), Tag(1));
        EXPECT_TRUE(Enabled(0));
    }
}

// The engine's shapeChange value may exchange which half comes first. The tag has to follow the
// block that the piece really holds, so it is derived here from the block name and not from the
// index.
TEST_F(FlexPreviewTest, RiseAndDropPiecesAreTaggedByWhatTheyHold)
{
    for (const int order : {0, 1}) {
        SCOPED_TRACE(order);
        duct::flex::KDuctEngine().shapeChange = order;
        DrawAtCorner(14);
        ASSERT_EQ(drag_.Length(), 3);
        for (int i = 1; i < 3; ++i) {
            const std::wstring name = NameIn(drag_.At(i));
            EXPECT_EQ(Tag(i), Begins(name, L"RB90LU") ? L"9UX" : L"9DX") << host::ToUtf8(name);
        }
    }
}

// Without a riser the pieces of kinds 16 and 17 are still built and listed; only their flags are
// off.
TEST_F(FlexPreviewTest, EquipmentRiserPiecesShowOnlyWithARiserChosen)
{
    for (const int riser : {0, 1}) {
        SCOPED_TRACE(riser);
        duct::flex::KDuctDragSetupState().drag.riserSelection = riser;
        DrawAtCorner(16);
        ASSERT_EQ(drag_.Length(), 1);
        EXPECT_EQ(Enabled(0), riser != 0);
        DrawAtCorner(17);
        ASSERT_EQ(drag_.Length(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Enabled(i), riser != 0);
    }
}

TEST_F(FlexPreviewTest, RiserJointByTheAlignmentCounter)
{
    struct Row {
        int counter;
        const wchar_t* first;
    };
    // The counter is taken modulo 3: 0 and 3 give SUX, 1 and 4 give STX, 2 and 5 give SDX.
    for (const Row row : {Row{0, L"SUX"}, Row{3, L"SUX"}, Row{2, L"SDX"}, Row{5, L"SDX"},
                          Row{1, L"STX"}, Row{4, L"STX"}}) {
        SCOPED_TRACE(row.counter);
        palette_.m_branchVariantCounter = row.counter;
        DrawAtCorner(18);
        ASSERT_GE(drag_.Length(), 1);
        EXPECT_EQ(Tag(0), row.first);
        EXPECT_TRUE(Enabled(0));
        // The list may be shorter than three for some counters, so the bound keeps the index
        // inside it.
        for (int i = 1; i < std::min(3, drag_.Length()); ++i)
            EXPECT_FALSE(Enabled(i));
    }
}

TEST_F(FlexPreviewTest, TeeWithTransitionReadsTheBranchCounterModuloFour)
{
    struct Row {
        int counter;
        bool tee;
        bool transition;
    };
    // Counter 4 wraps round to 0 and shows the tee, while 3 hides the tee and shows the
    // transition. The straight piece between them stays hidden in these rows.
    for (const Row row : {Row{3, false, true}, Row{4, true, false}, Row{0, true, false}}) {
        SCOPED_TRACE(row.counter);
        palette_.m_sideAlignCounter = row.counter;
        DrawAtCorner(10);
        ASSERT_EQ(drag_.Length(), 3);
        EXPECT_EQ(Enabled(0), row.tee);
        EXPECT_FALSE(Enabled(1));
        EXPECT_EQ(Enabled(2), row.transition);
    }
}

TEST_F(FlexPreviewTest, KindOutsideTheTableLeavesAnEmptyPreview)
{
    DrawAtCorner(0);
    ASSERT_GT(drag_.Length(), 0);
    // The values lie just outside either end of 0 to 23. Such a kind is no error: Draw still
    // expects 0 and the engine records the number. The drag is filled beforehand, so kind 24 also
    // shows that the old pieces are cleared.
    for (const int kind : {24, -1}) {
        DrawAtCorner(kind);
        EXPECT_EQ(drag_.Length(), 0);
        EXPECT_EQ(duct::flex::KDuctEngine().previewKind, kind);
    }
}

TEST_F(FlexPreviewTest, AThousandRebuildsOverAllKindsLeaveTheBlockTableAsItWas)
{
    const std::size_t before = BlockCount();
    // The kind changes with each step, the line toggle after 24 steps and the direction after 48,
    // so the combinations repeat every 96 rebuilds. For i = 30 this gives kind 6 with the toggle
    // on and not descending. The counter keeps growing and so passes through its wrap-arounds as
    // well.
    for (int i = 0; i < 1000; ++i) {
        palette_.m_branchVariantCounter = i;
        palette_.m_lineToggle = (i / 24) % 2 == 1;
        duct::flex::KDuctDragSetupState().drag.descending = (i / 48) % 2 == 1;
        DrawAtCorner(i % 24);
    }
    // The last preview is still in the drag and holds its definitions, so it has to go before the
    // counts are compared.
    drag_.RemoveAll(1);
    EXPECT_EQ(BlockCount(), before);
}

}  // namespace
}  // namespace tarvo::testing
