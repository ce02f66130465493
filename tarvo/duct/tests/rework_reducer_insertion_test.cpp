// The reducer between a kept fitting and a resized round piece: where it goes along the piece,
// its size text, the REDUCER option, the pending colour it takes, and the reducer the rework
// makes or stops before making.
#include "tarvo/duct/rework/reducer_insertion.h"

#include "duct_run_fixture.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvo::duct::PlaceReducer;
using tarvo::duct::PreparedReducer;
using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

// The base is the piece's end nearer the fitting, and the second end when both are equally far.
// The centre lies half the reducer plus a clearance of 100 from the base towards the other end,
// and the piece fits when it is at least reducer plus clearance long.
TEST(ReducerPlacement, CentresTheReducerBeyondItsHalfLengthFromThePieceEndAtTheFitting)
{
    struct Case {
        const char* name;
        host::Point3d start, end, fitting;
        double reducerLength;
        host::Point3d base, centre;
        // Direction from the base to the piece's other end, counted counter-clockwise from the x
        // axis up to 360, so straight down is 270 and not -90.
        double angleDeg;
        bool fits;
    };
    // The two cases off the x axis show the direction at work. In the tie the base is (0, 500) and
    // the centre 100 / 2 + 100 = 150 back from it, at y = 350. The piece down to the left is 1000
    // long, so 200 / 2 + 100 = 200 along it gives (-120, -160), at 180 + 53.13 degrees.
    const Case cases[] = {
        {"piece 1000 long from the fitting: centre 150 / 2 + 100 = 175 along it",
         {0, 0, 0}, {1000, 0, 0}, {-200, 0, 0}, 150, {0, 0, 0}, {175, 0, 0}, 0, true},
        {"the piece drawn towards the fitting: its second end is the base",
         {1000, 0, 0}, {0, 0, 0}, {-200, 0, 0}, 150, {0, 0, 0}, {175, 0, 0}, 0, true},
        {"piece 200 long: 150 + 100 exceeds it", {0, 0, 0}, {200, 0, 0}, {-200, 0, 0}, 150,
         {0, 0, 0}, {175, 0, 0}, 0, false},
        {"exactly reducer plus clearance long still fits", {0, 0, 0}, {250, 0, 0}, {-1, 0, 0},
         150, {0, 0, 0}, {175, 0, 0}, 0, true},
        {"both ends as far from the fitting: the second end", {0, -500, 0}, {0, 500, 0},
         {0, 0, 0}, 100, {0, 500, 0}, {0, 350, 0}, 270, true},
        {"running down to the left", {0, 0, 0}, {-600, -800, 0}, {100, 0, 0}, 200, {0, 0, 0},
         {-120, -160, 0}, 233.13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Base, centre and angle are expected in full even where the piece is too short; only the
        // fits flag tells that case apart.
        const auto placement = PlaceReducer(c.start, c.end, c.fitting, c.reducerLength);
        EXPECT_TRUE(SamePoint(placement.base, c.base));
        EXPECT_TRUE(SamePoint(placement.centre, c.centre, 0.01));
        // The table gives 233.13 for an angle of about 233.1301, so the tolerance has to be wider
        // than that rounding.
        EXPECT_NEAR(placement.angleDeg, c.angleDeg, 0.0005);
        EXPECT_EQ(placement.fits, c.fits);
    }
}

// The order is decided by comparing the sizes as numbers, but the texts go into the result
// unchanged: 300 and 400 swap places, while 150.0 keeps its decimal.
TEST(ReducerSizeText, NamesTheLargerDiameterFirstAndKeepsBothTexts)
{
    struct Case {
        const wchar_t* fitting;
        const wchar_t* piece;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"200", L"150", L"200x150"},
        {L"300", L"400", L"400x300"},
        {L"150", L"150.0", L"150x150.0"},  // equal as numbers: the fitting's first
        {L"250.5", L"250", L"250.5x250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        EXPECT_EQ(tarvo::duct::ReducerSizeText(c.fitting, c.piece), c.expected);
    }
}

// The value is matched from its first character and is not trimmed: OFF_SINGLE counts as off,
// while NO_OFF and a value with a leading blank do not.
TEST(ReducerOffOption, OnlyAValueBeginningWithOffSwitchesReducersOff)
{
    struct Case {
        const wchar_t* value;
        bool off;
    };
    const Case cases[] = {{L"OFF", true}, {L"OFF_SINGLE", true}, {L"NO_OFF", false},
                          {L"ON", false}, {L"", false},          {L" OFF", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        EXPECT_EQ(tarvo::duct::ReducerOffByOption(c.value), c.off);
    }
}

// Builds the fitting and the round piece that PrepareReducer works on, and counts block
// definitions so that a test can tell whether a call left one behind.
class ReducerReworkTest : public DuctRunTest {
protected:
    static std::wstring RoundLink(int displayMode)
    {
        // The last field is the display mode: 0 single-line, 1 double-line.
        return L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|" + std::to_wstring(displayMode) +
               L"|";
    }
    // The diameter goes into S120 and the display mode into the last link field, so a test can
    // vary size and drawing style independently.
    host::ObjectId RoundPiece(host::Point3d a, host::Point3d b, const wchar_t* diameter,
                              int displayMode)
    {
        const host::ObjectId piece =
            duct->Piece(L"RT-R01", a, b, 2,
                        {{L"S016", L"MARU"}, {L"S120", diameter}, {L"S401", L"2500"}});
        duct->SetLink(piece, RoundLink(displayMode));
        return piece;
    }
    // The bend is single-line with size 200 in every test; what varies between the tests is the
    // piece and the size texts passed in.
    host::ObjectId RoundBend(host::Point3d at, host::Point3d port1, host::Point3d port2)
    {
        const host::ObjectId bend = duct->PartAt(L"RBL-R01", at, {port1, port2}, 2,
                                                 {{L"S120", L"200"}, {L"S401", L"2500"}});
        duct->SetLink(bend, RoundLink(0));
        return bend;
    }
    // Returns -1 when the block table cannot be opened, which keeps that case apart from an empty
    // table.
    int BlockCount()
    {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table ? static_cast<int>(table->Records().size()) : -1;
    }
};

TEST_F(ReducerReworkTest, ThePendingColourReplacesTheDefaultOnlyWhenSet)
{
    struct Case {
        const char* name;
        const wchar_t* pending;  // null: no $PCI item
        int expected;
    };
    const Case cases[] = {{"colour 3 pending", L"3", 3},
                          {"an empty item keeps the default", L"", 7},
                          {"no item keeps the default", nullptr, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::wstring, std::wstring>> attributes{{L"S120", L"200"}};
        // Leaving the item out and adding it empty are different inputs, so null skips the
        // attribute altogether while an empty text is still written.
        if (c.pending != nullptr)
            attributes.emplace_back(L"$PCI", c.pending);
        const host::ObjectId piece = duct->Piece(L"RT-P01", {0, 0, 0}, {100, 0, 0}, 2, attributes);
        EXPECT_EQ(DuctCore_GetPendingColorIndex(piece, 7), c.expected);
    }
}

TEST_F(ReducerReworkTest, TheReducerOffSwitchFollowsTheOption)
{
    struct Case {
        const char* option;
        bool off;
    };
    for (const Case& c : {Case{"REDUCER=OFF", true}, Case{"REDUCER=NO_OFF", false},
                          Case{"", false}, Case{"REDUCER=ON", false}}) {
        SCOPED_TRACE(c.option);
        // The switch starts at the opposite of the expected value, so a load that leaves it
        // untouched fails. With no option set, for instance, it starts on and has to be turned
        // off.
        tarvo::duct::DuctPaletteGlobals().reducerOff = !c.off;
        UseSettingsText("", c.option);
        tarvo::duct::LoadReducerOffSwitch();
        EXPECT_EQ(tarvo::duct::DuctPaletteGlobals().reducerOff, c.off);
        // The palette's start-up reads it the same way.
        tarvo::duct::DuctPaletteGlobals().reducerOff = !c.off;
        DuctView_LoadOptions();
        EXPECT_EQ(tarvo::duct::DuctPaletteGlobals().reducerOff, c.off);
    }
}

TEST_F(ReducerReworkTest, ReducersOffStopOnlySingleLinePieces)
{
    const host::ObjectId bend = RoundBend({-200, 0, 0}, {0, 0, 0}, {-200, 200, 0});
    tarvo::duct::DuctPaletteGlobals().reducerOff = true;
    const host::ObjectId single = RoundPiece({0, 0, 0}, {1000, 0, 0}, L"150", 0);
    // Counted once the bend and the piece exist, so any difference afterwards comes from
    // PrepareReducer alone.
    const int blocksBefore = BlockCount();
    PreparedReducer stopped = tarvo::duct::PrepareReducer(bend, single, L"200", L"150");
    EXPECT_EQ(stopped.outcome, PreparedReducer::Outcome::Stopped);
    EXPECT_EQ(stopped.entity, nullptr);
    EXPECT_EQ(BlockCount(), blocksBefore);

    // This piece differs from the first only in its display mode. The bend is still single-line,
    // so it is the piece's mode, not the fitting's, that decides the stop.
    const host::ObjectId doubleLine = RoundPiece({0, 0, 0}, {1000, 0, 0}, L"150", 1);
    PreparedReducer made = tarvo::duct::PrepareReducer(bend, doubleLine, L"200", L"150");
    EXPECT_NE(made.outcome, PreparedReducer::Outcome::Stopped);
    // The prepared entity comes back to the caller; a test that does not carry the insertion on
    // gives it up through DiscardMadeReducer.
    tarvo::duct::DiscardMadeReducer(made.entity);
}

TEST_F(ReducerReworkTest, SizesEqualAsTextsInsertNothingButEqualNumbersWrittenApartDo)
{
    const host::ObjectId bend = RoundBend({-200, 0, 0}, {0, 0, 0}, {-200, 200, 0});
    const host::ObjectId piece = RoundPiece({0, 0, 0}, {1000, 0, 0}, L"150", 0);
    // The size texts passed in decide, not the attributes: the bend carries S120 200, yet two
    // texts of 150 count as equal.
    const PreparedReducer equal = tarvo::duct::PrepareReducer(bend, piece, L"150", L"150");
    EXPECT_EQ(equal.outcome, PreparedReducer::Outcome::SizesEqual);
    EXPECT_EQ(equal.entity, nullptr);

    // The equality check compares texts, so 150.0 against 150 goes on to a reducer. As numbers
    // they tie, which puts the fitting's text first.
    PreparedReducer apart = tarvo::duct::PrepareReducer(bend, piece, L"150.0", L"150");
    EXPECT_NE(apart.outcome, PreparedReducer::Outcome::SizesEqual);
    EXPECT_EQ(apart.sizeText, L"150.0x150");
    tarvo::duct::DiscardMadeReducer(apart.entity);
}

TEST_F(ReducerReworkTest, AKeptBendGetsAReducerCentredPastHalfItsLengthFromThePieceEnd)
{
    const host::ObjectId bend = RoundBend({-200, 0, 0}, {0, 0, 0}, {-200, 200, 0});
    const host::ObjectId piece = RoundPiece({0, 0, 0}, {1000, 0, 0}, L"150", 0);
    PreparedReducer made = tarvo::duct::PrepareReducer(bend, piece, L"200", L"150");
    ASSERT_EQ(made.outcome, PreparedReducer::Outcome::Made);
    ASSERT_NE(made.entity, nullptr);
    EXPECT_GT(made.lengthMm, 0.0);
    EXPECT_EQ(made.sizeText, L"200x150");
    EXPECT_TRUE(SamePoint(made.placement.base, {0, 0, 0}));
    // The expected centre is derived from the length the made reducer reports, so the test does
    // not depend on the fitting tables' figures; a length of 150 would put it at 175.
    EXPECT_TRUE(SamePoint(made.placement.centre, {made.lengthMm / 2 + 100, 0, 0}, 1e-6));
    EXPECT_TRUE(SamePoint(made.entity->Position(), made.placement.centre, 1e-6));
    tarvo::duct::DiscardMadeReducer(made.entity);
}

TEST_F(ReducerReworkTest, AReducerThatDoesNotFitIsDiscardedWithItsBlockDefinition)
{
    const host::ObjectId bend = RoundBend({-200, 0, 0}, {0, 0, 0}, {-200, 200, 0});
    // With 100 taken by the clearance, a piece 200 long has room for a reducer of at most 100.
    const host::ObjectId piece = RoundPiece({0, 0, 0}, {200, 0, 0}, L"150", 0);
    const int blocksBefore = BlockCount();
    // The reducer's length is known only once it has been made, so the fit is judged afterwards
    // and a reducer that fails has to be removed again, along with its definition.
    const PreparedReducer tooShort = tarvo::duct::PrepareReducer(bend, piece, L"200", L"150");
    EXPECT_EQ(tooShort.outcome, PreparedReducer::Outcome::TooShort);
    EXPECT_EQ(tooShort.entity, nullptr);
    EXPECT_FALSE(tooShort.placement.fits);

    // What the maker defined for the discarded reducer is gone again: the block table holds
    // only live records, and no definition named after the hopper is left.
    int liveBlocks = 0;
    bool hopperLeft = false;
    if (auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId())) {
        for (const host::ObjectId id : table->Records()) {
            auto record = Db().OpenForRead<host::BlockRecord>(id);
            // A record that does not open is no longer live and must not count, or the comparison
            // with the earlier count would be off.
            if (!record)
                continue;
            ++liveBlocks;
            hopperLeft = hopperLeft || record->Name().starts_with(L"RBHP");
        }
    }
    EXPECT_EQ(liveBlocks, blocksBefore);
    EXPECT_FALSE(hopperLeft);
}

}  // namespace
