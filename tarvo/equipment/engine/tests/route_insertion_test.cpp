// A route part placed on its own route: a valve cuts the duct piece it is placed on into two
// pieces meeting its ports (the piece's size note kept once on one of them), a fitting that only joins its route leaves the piece whole, a part on
// a riser splits the riser at its height (normally at the middle, in 3D mode at the palette
// height; the upper half keeps the riser's part name), a part on an end symbol with part contact on keeps the symbol, and a piece without a
// route group or of a kind without rebuild routine stays as it was.
#include "tarvo/equipment/engine/route_insertion.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/engine/tests/piece_note_texts.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/tests/duct_route_builder.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <optional>
#include <utility>

namespace tarvo::testing {
namespace {

using equipment::InsertPartIntoRoute;
using equipment::RouteInsertionRequest;
using host::Point3d;


// Two builders draw into the same database: the inherited one makes pipe parts and route groups,
// the one added here makes duct pieces and fittings with a size and a level.
class RouteInsertionTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up ends this one too, since the duct builder needs the
        // database that the base prepares.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        ducts = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // The duct builder was made on the base fixture's database, so it is released before the
        // base takes that down.
        ducts.reset();
        RouteDrawingTest::TearDown();
    }
    // The model-space references whose part name begins with the prefix.
    std::vector<host::ObjectId> PartsNamed(const std::wstring& prefix)
    {
        std::vector<host::ObjectId> found;
        // The search covers the whole model space, so it also finds parts the insertion made
        // itself, whose ids a test does not know. Entities that are no block references are passed
        // over before their part name is asked, and case is ignored in the prefix.
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) &&
                host::StartsWithCaseless(duct::PartNameOf(id), prefix))
                found.push_back(id);
        return found;
    }
    // Fills in only what a part placed on a route piece needs; section drawing, part contact and
    // 3D drag stay at the request's defaults.
    RouteInsertionRequest OnPiece(host::ObjectId piece, host::ObjectId part)
    {
        RouteInsertionRequest request;
        request.located = piece;
        request.part = part;
        request.locatedKind = equipment::kLocatedRoutePiece;
        request.partFamily = L"RB";
        return request;
    }
    std::unique_ptr<tarvo_test::DuctRouteBuilder> ducts;
};

TEST_F(RouteInsertionTest, AValveCutsTheDuctPieceIntoTwoPiecesMeetingItsPortsInTheRouteGroup)
{
    const host::ObjectId piece = ducts->DuctPiece(L"RT-D01", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2500);
    const host::ObjectId group = builder->Group(L"*", {piece});
    // The ports lie 100 to either side of the valve's middle, so the piece from 0 to 3000 should
    // become one from 0 to 1400 and one from 1600 to 3000.
    const Point3d left{1400, 0, 0}, right{1600, 0, 0};
    const host::ObjectId valve = ducts->Fitting(L"RBV-V01", {1500, 0, 0}, {left, right},
                                                {L"複線PG:LJD300"}, 400, 300, 2500);

    const auto result = InsertPartIntoRoute(OnPiece(piece, valve));

    // The old piece is not shortened but replaced: it is erased, and the result names the two new
    // ones.
    EXPECT_TRUE(IsErased(piece));
    ASSERT_EQ(result.changed.size(), 2u);
    EXPECT_EQ(result.routeKind, kDuctKind);
    EXPECT_TRUE(EndsAt(result.changed[0], {0, 0, 0}) || EndsAt(result.changed[1], {0, 0, 0}));
    for (const Point3d& port : {left, right}) {
        // Each port must be met by exactly one piece. The sum also catches two pieces ending at
        // the same port, which a plain "either of them" would let through.
        const int meeting = (EndsAt(result.changed[0], port) ? 1 : 0) +
                            (EndsAt(result.changed[1], port) ? 1 : 0);
        EXPECT_EQ(meeting, 1) << port.x;
    }
    for (const host::ObjectId id : result.changed) {
        EXPECT_FALSE(IsErased(id));
        // The new pieces and the valve, which was in no group when it was placed, must all end up
        // in the group of the erased piece, or the route would fall apart at the cut.
        EXPECT_EQ(RuleComn_getGroupID(id, kDuctKind), group);
    }
    EXPECT_EQ(RuleComn_getGroupID(valve, kDuctKind), group);
    // Counts the pieces in the drawing itself, so a piece that was made but not reported would
    // show.
    EXPECT_EQ(PartsNamed(L"RT").size(), 2u);
}

// The size note of a cut duct piece stays once and where it was written: on the new piece it
// stands along, or on the longer one when the valve covers it.
TEST_F(RouteInsertionTest, TheCutDuctPiecesSizeNoteStaysOnceOnThePieceItStoodOn)
{
    // The note's layer has to be there before the note is written.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    struct Case {
        const char* what;
        double noteX;   // where the note's middle stands along the piece (0 to 3000)
        double valveX;  // the valve's middle; its ports 100 to either side
        Point3d keeper; // an end of the piece that keeps the note
    };
    // With the valve at 1500 the pieces are 0 to 1400 and 1600 to 3000, so a note at 600 or 2400
    // stands clearly on one of them. With the valve at 1000 its ports are 900 and 1100 and the
    // note at 1000 falls in the gap: the pieces are 900 and 1900 long, so the one ending at 3000
    // keeps it. The valve at 2000 is the mirror case.
    const Case cases[] = {
        {"before the valve", 600, 1500, {0, 0, 0}},
        {"after the valve", 2400, 1500, {3000, 0, 0}},
        {"under the valve, the longer piece after it", 1000, 1000, {3000, 0, 0}},
        {"under the valve, the longer piece before it", 2000, 2000, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            ducts->DuctPiece(L"RT-D01", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2500);
        (void)builder->Group(L"*", {piece});
        const std::vector<NoteOnPiece> written = WriteSizeNote(piece, c.noteX);
        ASSERT_EQ(written.size(), 3u);
        // The three entries written before the cut are kept, so that what is found afterwards can
        // be compared with them.
        const Point3d left{c.valveX - 100, 0, 0}, right{c.valveX + 100, 0, 0};
        const host::ObjectId valve = ducts->Fitting(L"RBV-V01", {c.valveX, 0, 0}, {left, right},
                                                    {L"複線PG:LJD300"}, 400, 300, 2500);

        const auto result = InsertPartIntoRoute(OnPiece(piece, valve));

        ASSERT_EQ(result.changed.size(), 2u);
        ExpectNoteKeptOnceOn(result.changed, c.keeper, written);
        // The next case draws over the same coordinates, so the pieces and the valve of this one
        // are erased first.
        for (const host::ObjectId id : result.changed)
            (void)RuleComn_eraseAll(id);
        (void)RuleComn_eraseAll(valve);
    }
}

TEST_F(RouteInsertionTest, APieceIsLeftWholeByJoiningFittingsAndWithoutGroupOrRebuildRoutine)
{
    struct Case {
        const char* what;
        const wchar_t* code;
        bool grouped;
        int kind;
        bool joinsGroup;
    };
    // Each case has one reason for leaving the piece whole. The first two turn on the fitting's
    // code, which is matched without regard to case; the last two use the code of a cutting valve
    // and fail on the missing group or on the route kind instead.
    const Case cases[] = {
        {"a fitting that joins its route without cutting it", L"LJD461", true, kDuctKind, true},
        {"the other joining fitting", L"ljd141", true, kDuctKind, true},
        {"a piece in no route group", L"LJD300", false, kDuctKind, false},
        {"a route kind without rebuild routine", L"LJD300", true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            ducts->DuctPiece(L"RT-D01", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2500);
        // The builder makes duct pieces, so another kind is put in as the first field of the link.
        // This has to happen before the piece is grouped and inserted into.
        if (c.kind != kDuctKind)
            ducts->SetLink(piece, host::Format(L"%d|x|x|x|x|01|", c.kind));
        // The id stays null for the ungrouped piece; it is compared only in the cases that expect
        // the fitting to join a group.
        const host::ObjectId group = c.grouped ? builder->Group(L"*", {piece}) : host::ObjectId();
        const host::ObjectId fitting =
            ducts->Fitting(L"RBV-V01", {1500, 0, 0}, {{1400, 0, 0}, {1600, 0, 0}},
                           {host::Format(L"複線PG:%s", c.code)}, 400, 300, 2500);

        const auto result = InsertPartIntoRoute(OnPiece(piece, fitting));

        EXPECT_FALSE(IsErased(piece));
        // Nothing was rebuilt, so nothing is reported as changed, even where the fitting did join
        // the group.
        EXPECT_TRUE(result.changed.empty());
        EXPECT_TRUE(EndsAt(piece, {0, 0, 0}) && EndsAt(piece, {3000, 0, 0}));
        if (c.joinsGroup)
            EXPECT_TRUE(InGroup(fitting, group));
        for (const host::ObjectId id : {piece, fitting})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(RouteInsertionTest, APartOnARiserSplitsItAtTheMiddleOrAtThePaletteHeightIn3D)
{
    struct Case {
        const char* what;
        bool in3D;
        double paletteHeight;
        const wchar_t* length;
        const wchar_t* partLevel;
        const wchar_t* lower;
        const wchar_t* upper;
    };
    // The riser starts at 1000. Half of 3000 puts the part at 1000 + 1500 = 2500. At palette
    // height 2000 the lower half is 2000 - 1000 = 1000 and the upper 3000 - 1000 = 2000. A mark
    // instead of a length cannot be halved: the part stays at 1000 with a lower length of 0, or in
    // 3D goes to 1200 with 200 below, and the upper half carries the mark on.
    const Case cases[] = {
        {"at the middle", false, 0, L"3000", L"2500", L"1500", L"1500"},
        {"in 3D at the palette height", true, 2000, L"3000", L"2000", L"1000", L"2000"},
        {"a rise of no drawn length keeps its mark above", false, 0, L"+", L"1000", L"0", L"+"},
        {"a drop of no drawn length in 3D", true, 1200, L"-", L"1200", L"200", L"-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Point3d at{5000, 5000, 0};
        const host::ObjectId riser = builder->PartAt(L"RBS-S01", at, {at}, kPipeKind,
                                                     {{L"S401", L"1000"}, {L"S304", c.length}});
        const host::ObjectId group = builder->Group(L"*", {riser});
        // The valve starts at level 0, which no case expects, so the level read afterwards must
        // have come from the insertion.
        const host::ObjectId valve =
            builder->PartAt(L"RBV-V01", at, {at}, kPipeKind, {{L"S401", L"0"}});
        RouteInsertionRequest request;
        request.located = riser;
        request.part = valve;
        request.locatedKind = equipment::kLocatedRouteSymbol;
        request.partFamily = L"RB";
        request.dragIn3D = c.in3D;
        request.paletteHeight = c.paletteHeight;

        const auto result = InsertPartIntoRoute(request);

        EXPECT_EQ(Attribute(valve, L"S401"), c.partLevel);
        // The located riser stays in the drawing as the lower half, with its start level unchanged
        // and only its length cut; the upper half is a new reference starting at the part's level.
        EXPECT_EQ(Attribute(riser, L"S401"), L"1000");
        EXPECT_EQ(Attribute(riser, L"S304"), c.lower);
        std::vector<host::ObjectId> risers = PartsNamed(L"RBS");
        ASSERT_EQ(risers.size(), 2u);
        // The order of the parts in the model space is not relied on: the upper half is whichever
        // of the two is not the original.
        const host::ObjectId upper = risers[0] == riser ? risers[1] : risers[0];
        EXPECT_EQ(Attribute(upper, L"S401"), c.partLevel);
        EXPECT_EQ(Attribute(upper, L"S304"), c.upper);
        // The upper half is the same riser: its part name, on a block of its own.
        EXPECT_EQ(duct::PartNameOf(upper), L"RBS-S01");
        // Two references to one block record would share their graphics, so redrawing one half
        // would change the other as well.
        EXPECT_NE(host::OpenForRead<host::BlockReference>(upper)->BlockRecordId(),
                  host::OpenForRead<host::BlockReference>(riser)->BlockRecordId());
        for (const host::ObjectId id : {valve, upper})
            EXPECT_EQ(RuleComn_getGroupID(id, kPipeKind), group);
        // The original riser must be among the changed parts, since it was altered in place and
        // not replaced as a cut piece is.
        EXPECT_NE(std::find(result.changed.begin(), result.changed.end(), riser),
                  result.changed.end());
        for (const host::ObjectId id : {riser, valve, upper})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(RouteInsertionTest, APartOnAnEndSymbolWithPartContactKeepsTheSymbolOtherwiseTakesItsPlace)
{
    for (const bool contact : {true, false}) {
        SCOPED_TRACE(contact ? "part contact on" : "part contact off");
        // The piece runs up to the end symbol at 1000, the elbow marks its other end, and the
        // valve's ports at 950 and 1050 lie on either side of the symbol. The valve therefore
        // covers the last 50 of the piece.
        const host::ObjectId piece =
            builder->Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId end = builder->PartAt(L"RBE-E01", {1000, 0, 0}, {{1000, 0, 0}},
                                                   kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-L01", {0, 0, 0}, {{0, 0, 0}}, kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId group = builder->Group(L"*", {elbow, piece, end});
        // The valve is placed centred on the symbol.
        const host::ObjectId valve = builder->PartAt(L"RBV-V01", {1000, 0, 0},
                                                     {{950, 0, 0}, {1050, 0, 0}}, kPipeKind,
                                                     {{L"S401", L"1000"}});
        RouteInsertionRequest request;
        request.located = end;
        request.part = valve;
        request.locatedKind = equipment::kLocatedRouteSymbol;
        request.partFamily = L"RB";
        request.partContact = contact;

        const auto result = InsertPartIntoRoute(request);

        // With part contact the symbol and the piece stay as they are and the valve only joins the
        // group. Without it the symbol goes and the piece is rebuilt from 0 to 950.
        EXPECT_EQ(IsErased(end), !contact);
        EXPECT_EQ(RuleComn_getGroupID(valve, kPipeKind), group);
        if (contact) {
            EXPECT_TRUE(result.changed.empty());
            EXPECT_FALSE(IsErased(piece));
        } else {
            // The piece now ends at the valve's port nearest to it.
            ASSERT_EQ(result.changed.size(), 1u);
            EXPECT_TRUE(EndsAt(result.changed[0], {950, 0, 0}));
            EXPECT_TRUE(EndsAt(result.changed[0], {0, 0, 0}));
        }
        // All the parts of this test have names beginning with R, so this also clears the rebuilt
        // piece, which was not made here.
        for (const host::ObjectId id : PartsNamed(L"R"))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// In a section drawing a duct symbol replaced by a part gives the part its plane record, and the
// duct pieces rebuilt to the part keep theirs (with the angle of plane "F"), except a piece on
// plane "B" or "D" drawn upright, which passes none on; outside section drawings the part takes
// no plane record.
TEST_F(RouteInsertionTest, InASectionDrawingTheReplacedDuctSymbolsPlanesGoToThePartAndThePieces)
{
    for (const bool section : {true, false}) {
        SCOPED_TRACE(section ? "section drawing" : "plan drawing");
        // Both pieces end at the symbol at (1000,0): this one lies along x, the other comes down
        // from (1000,1000). They therefore differ in direction as well as in plane.
        const host::ObjectId along =
            ducts->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2500);
        const host::ObjectId upright =
            ducts->DuctPiece(L"RT-D02", {1000, 1000, 0}, {1000, 0, 0}, 400, 300, 2500);
        const host::ObjectId symbol = ducts->Fitting(L"RBX-01", {1000, 0, 0}, {{1000, 0, 0}},
                                                     {L"複線PG:LJD120"}, 400, 300, 2500);
        // Three different records, so one that landed on the wrong part would be recognised. Only
        // the record of plane F has a third field, the angle that must come through the rebuild.
        for (const auto& [id, plane] :
             {std::pair{along, host::StringList{L"AA1", L"F", L"30"}},
              std::pair{upright, host::StringList{L"BB2", L"B"}},
              std::pair{symbol, host::StringList{L"CC3", L"A"}}})
            ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_PLANE", plane),
                      hostutil::XDataWrite::Written);
        const host::ObjectId group = builder->Group(L"*", {along, symbol, upright});
        const host::ObjectId valve = ducts->Fitting(L"RBV-V01", {1000, 0, 0},
                                                    {{950, 0, 0}, {1050, 0, 0}},
                                                    {L"複線PG:LJD300"}, 400, 300, 2500);
        RouteInsertionRequest request;
        request.located = symbol;
        request.part = valve;
        request.locatedKind = equipment::kLocatedRouteSymbol;
        request.partFamily = L"RB";
        request.inSectionDrawing = section;

        const auto result = InsertPartIntoRoute(request);

        EXPECT_TRUE(IsErased(symbol));
        EXPECT_EQ(RuleComn_getGroupID(valve, kDuctKind), group);
        // The valve was drawn without a plane record, so the one it has now can only be that of
        // the erased symbol. No value means that the part has no such record.
        EXPECT_EQ(hostutil::XDataStrings(valve, L"KX_PLANE"),
                  section ? std::optional(host::StringList{L"CC3", L"A"}) : std::nullopt);
        if (section) {
            ASSERT_EQ(result.changed.size(), 2u);
            for (const host::ObjectId piece : result.changed) {
                // The rebuilt pieces have new ids and come in no assumed order, so the far end at
                // (0,0) tells the one along x from the upright one.
                if (EndsAt(piece, {0, 0, 0}))
                    EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_PLANE"),
                              std::optional(host::StringList{L"AA1", L"F", L"30"}));
                else
                    EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_PLANE"), std::nullopt)
                        << "an upright piece on plane B";
            }
        }
        for (const host::ObjectId id : PartsNamed(L"R"))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST(RiserSplitHeights, TwoDecimalsAndTheMarkOfARiserWithoutLength)
{
    // Half of 1000.5 is 500.25, so the part stands at 1000 + 500.25 = 1500.25. All three values
    // come back as text, and the two decimals are not rounded away.
    const auto split = equipment::SplitRiserHeights(1000, L"1000.5", false, 0);
    EXPECT_EQ(split.partLevel, L"1500.25");
    EXPECT_EQ(split.lowerLength, L"500.25");
    EXPECT_EQ(split.upperLength, L"500.25");
    EXPECT_TRUE(equipment::JoinsWithoutCutting(L"LJD461"));
    // The code has to match as a whole; the mere beginning of a joining code does not count.
    EXPECT_FALSE(equipment::JoinsWithoutCutting(L"LJD46"));
}

}  // namespace
}  // namespace tarvo::testing
