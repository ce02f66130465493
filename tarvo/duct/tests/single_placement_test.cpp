// Single-placed stand symbols: the gap cut toward the leaving duct in the square or the circle,
// the band's reach, the cases that leave the symbol alone, and the 単線空角度 item.
#include "tarvo/duct/fitting/single_placement.h"

#include "kxcomn/data/layer_names.h"
#include "stand_symbol_fixture.h"
#include "stand_symbol_test_values.h"
#include "tarvo/duct/preview/stand_symbol_block.h"
#include "tarvo/duct/piece/stand_symbol_support.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// What Stand builds: by default a square stand that opens, of which each case changes the fields
// it tests. The drawn size is separate from the S12x attributes, which lets a test draw the
// outline larger than the size the attributes give.
struct StandSpec {
    int rectangular = 1;
    double size = 200;    // drawn: width of the square, radius of the circle
    double height = 200;  // drawn: height of the square
    int atDuctSize = 0;   // the circle at its own radius (not 80)
    std::vector<std::pair<std::wstring, std::wstring>> attributes{{L"S121", L"100"},
                                                                  {L"S122", L"100"}};
    double rotationDeg = 0;
    // With this item at 1 and the link kind at 0 the symbol may open; a 0 here or a link kind of 1
    // leaves it alone.
    const wchar_t* singlePlaced = L"単独配置:1";
    const wchar_t* linkKind = L"0";
};

class SinglePlacement : public StandSymbolTest {
protected:
    // A stand symbol in model space carrying the records of a singly placed stand.
    host::ObjectId Stand(const StandSpec& spec)
    {
        // Filled in by the call below. The checks use EXPECT because this function returns a
        // value, and a fatal ASSERT would not compile in it.
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(DuctCore_MakeStandBlock(reference, spec.rectangular, kNoStandPattern, 0,
                                          Point3d(), 0.0, spec.atDuctSize, spec.size, spec.height),
                  0);
        if (reference)
            (void)reference->SetRotationRad(host::DegToRad(spec.rotationDeg));
        // Ownership passes on here, so the rotation has to be set before, and later access goes
        // through the id.
        const host::ObjectId id = tarvo::duct::preview::AddSymbolToModelSpace(std::move(reference));
        EXPECT_FALSE(id.IsNull());
        host::StringList attrs{
            L"3|RBS|",
            std::wstring(L"S016|") + (spec.rectangular != 0 ? L"KAKU" : L"MARU") + L"|1|0|99|1|"};
        for (const auto& [key, value] : spec.attributes)
            attrs.push_back(key + L"|" + value + L"|1|0|99|1|");
        SetRecord(id, kxcomn::kAttributeApp, attrs);
        // linkKind is the last field of the link record; 1 marks a single-line link.
        SetRecord(id, kxcomn::kLinkApp,
                  {std::wstring(L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|") + spec.linkKind +
                   L"|"});
        SetRecord(id, tarvo::duct::kDuctParaRecordApp,
                  {L"角立ﾀﾞｸﾄ", spec.singlePlaced, L"単線角度:0.000000"});
        return id;
    }

    // Reads the block definition, not the placed reference, so coordinates are the block's own.
    // SymbolDefinition is called for its effect on the fixture: OnLayer takes no stand, and a
    // later OnLayer call in a test relies on this one.
    std::vector<DrawnEntity> Outline(host::ObjectId stand)
    {
        (void)SymbolDefinition(stand);
        return OnLayer(L"0");
    }
};

TEST_F(SinglePlacement, SquareOpensTheSideFacingTheDirection)
{
    struct Case {
        const char* what;
        double rotationDeg;
        double directionDeg;
        std::array<double, 4> cutEdge;    // the crossed edge, now ending at the band
        std::array<double, 4> restPiece;  // the rest of it beyond the band
    };
    // The band is 100 wide, so in the first row the crossed side keeps 100 to 50 and a new line
    // covers -100 to -50. The definition does not turn with the reference: direction 0 seen from a
    // reference turned by 90 is 0 - 90, that is 270, the bottom side.
    const Case cases[] = {
        {"direction 0: the right side", 0, 0, {100, 100, 100, 50}, {100, -100, 100, -50}},
        {"direction 0, reference turned by 90: the block's side facing 270",
         90,
         0,
         {100, -100, 50, -100},
         {-100, -100, -50, -100}},
        {"direction 180: the left side", 0, 180, {-100, -100, -100, -50}, {-100, 100, -100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId stand = Stand({.rotationDeg = c.rotationDeg});
        DuctCore_UpdateSinglePlacement(stand, c.directionDeg);
        const auto lines = Outline(stand);
        // Four sides and the added piece, which comes last in the block.
        ASSERT_EQ(lines.size(), 5u);
        const auto& [x1, y1, x2, y2] = c.cutEdge;
        EXPECT_TRUE(HasLine(lines, x1, y1, x2, y2));
        const DrawnEntity& rest = lines.back();
        EXPECT_TRUE(Joins(rest, c.restPiece[0], c.restPiece[1], c.restPiece[2], c.restPiece[3]));
        EXPECT_EQ(rest.props, Props::ByBlock);
        // The hidden copy is not touched.
        EXPECT_EQ(OnLayer(KXHIDE_LAYER).size(), 4u);
    }
}

TEST_F(SinglePlacement, OpeningAgainClosesTheOldGapAndKeepsItsPiece)
{
    const host::ObjectId stand = Stand({});
    DuctCore_UpdateSinglePlacement(stand, 0);
    DuctCore_UpdateSinglePlacement(stand, 180);
    const auto lines = Outline(stand);
    // Each of the two openings adds one line to the four sides. The first piece is not removed: it
    // now lies on top of the right side, which is whole again.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(HasLine(lines, 100, 100, 100, -100));    // the right side whole again
    EXPECT_TRUE(HasLine(lines, 100, -100, 100, -50));    // the first opening's piece
    EXPECT_TRUE(HasLine(lines, -100, -100, -100, -50));  // the new gap on the left
    EXPECT_TRUE(HasLine(lines, -100, 100, -100, 50));
}

TEST_F(SinglePlacement, CircleBecomesAnArcOpenTowardTheDirection)
{
    // The size of 100 does not set the drawn radius here: with atDuctSize 0 the circle is drawn at
    // 80.
    const host::ObjectId stand =
        Stand({.rectangular = 0, .size = 100, .height = 0, .attributes = {{L"S120", L"100"}}});
    DuctCore_UpdateSinglePlacement(stand, 90);
    const auto outline = Outline(stand);
    ASSERT_EQ(outline.size(), 1u);
    ASSERT_EQ(outline[0].kind, DrawnEntity::Kind::Arc);
    EXPECT_NEAR(outline[0].radius, 80.0, 1e-9);
    // The band's edges 40 either side of the 90-degree line meet the circle at 120 and 60.
    EXPECT_NEAR(outline[0].startDeg, 120.0, 1e-3);
    // 80 cos 60 = 40 gives the two angles. Arcs run counter-clockwise, so from 120 round to 60
    // covers 300 degrees and leaves the 60 degrees about the direction open.
    EXPECT_NEAR(outline[0].endDeg, 60.0, 1e-3);
    EXPECT_EQ(outline[0].props, Props::ByBlock);
    EXPECT_EQ(OfKind(OnLayer(KXHIDE_LAYER), DrawnEntity::Kind::Circle).size(), 1u);
}

TEST_F(SinglePlacement, TheBandReachesTwiceTheSizeOrItsFloor)
{
    // Outlines drawn larger than the symbol, so that a short band reaches no side.
    struct Case {
        const char* what;
        StandSpec spec;
        bool opened;
    };
    // Size 40 gives 2 x 40 = 80 and size 100 gives 200, while the smaller 30 and 50 x 80 get 160
    // and 400. The outline stands 100 from the centre for the circles and 500 / 2 = 250 for the
    // squares, so in each pair only the longer band crosses it.
    const Case cases[] = {
        {"round D 30: band 160 reaches the circle of 100",
         {.rectangular = 0, .size = 100, .atDuctSize = 1, .attributes = {{L"S120", L"30"}}},
         true},
        {"round D 40: band 80 stops short of it",
         {.rectangular = 0, .size = 100, .atDuctSize = 1, .attributes = {{L"S120", L"40"}}},
         false},
        {"rectangular 50 x 80: band 400 reaches the side at 250",
         {.size = 500, .height = 500, .attributes = {{L"S121", L"50"}, {L"S122", L"80"}}},
         true},
        {"rectangular 100 x 100: band 200 stops short of it",
         {.size = 500, .height = 500, .attributes = {{L"S121", L"100"}, {L"S122", L"100"}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId stand = Stand(c.spec);
        const auto before = Outline(stand);
        DuctCore_UpdateSinglePlacement(stand, 0);
        const auto after = Outline(stand);
        if (c.opened) {
            // An opened square has one line more; an opened circle is still one entity, now an
            // arc.
            EXPECT_EQ(after.size(), c.spec.rectangular != 0 ? 5u : 1u);
            if (c.spec.rectangular == 0) {
                EXPECT_EQ(after[0].kind, DrawnEntity::Kind::Arc);
            }
        } else {
            // Unchanged, and no line of length 0 at the block origin.
            ExpectSameDrawing(after, before);
        }
    }
}

TEST_F(SinglePlacement, LeftAloneWhenItCannotOpen)
{
    struct Case {
        const char* what;
        StandSpec spec;
        double directionDeg;
    };
    // At 45 degrees the band runs out through a corner of the square, so no single side can take
    // the gap. The other three rows use direction 0, which opens the default stand, so only the
    // changed record item stops them.
    const Case cases[] = {
        {"a direction at a corner", {}, 45},
        {"not placed singly", {.singlePlaced = L"単独配置:0"}, 0},
        {"no single-placement item", {.singlePlaced = L"単線PG:StandDuct"}, 0},
        {"a single-line link", {.linkKind = L"1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId stand = Stand(c.spec);
        const auto before = Outline(stand);
        DuctCore_UpdateSinglePlacement(stand, c.directionDeg);
        ExpectSameDrawing(Outline(stand), before);
    }
    // The corner, asked directly, reports it.
    const host::ObjectId stand = Stand({});
    auto reference = host::OpenForWrite<host::Entity>(stand);
    ASSERT_TRUE(reference);
    // The refusal is asked for first: the next call must still find a whole square that it can
    // open.
    EXPECT_EQ(DuctCore_OpenSinglePlacedSymbol(*reference, 45, 200, 1), -1);
    EXPECT_EQ(DuctCore_OpenSinglePlacedSymbol(*reference, 0, 200, 1), 0);
}

TEST_F(SinglePlacement, OnlyABlockReferenceOpens)
{
    // Only the id leaves the inner scope, which closes model space before the line is opened by
    // itself.
    host::ObjectId lineId;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0)));
        ASSERT_TRUE(added);
        lineId = *added;
    }
    auto line = host::OpenForWrite<host::Entity>(lineId);
    ASSERT_TRUE(line);
    EXPECT_EQ(DuctCore_OpenSinglePlacedSymbol(*line, 0, 200, 1), -1);
}

TEST_F(SinglePlacement, SingleLineOpeningAngleItem)
{
    struct Case {
        const char* what;
        host::StringList before;
        host::StringList after;
    };
    // The angle is written with six decimals. An existing opening item is replaced where it
    // stands; without one, the new item goes directly after a single-line angle of zero, and after
    // an angle of 15 none is added. Comparing whole records also shows that the neighbouring items
    // stay.
    const Case cases[] = {
        {"rewritten in place",
         {L"角立ﾀﾞｸﾄ", L"単線角度:0.000000", L"単線空角度:10.000000", L"ARM1:0"},
         {L"角立ﾀﾞｸﾄ", L"単線角度:0.000000", L"単線空角度:20.000000", L"ARM1:0"}},
        {"inserted after the zero single-line angle",
         {L"角立ﾀﾞｸﾄ", L"単線角度:0.000000", L"ARM1:0"},
         {L"角立ﾀﾞｸﾄ", L"単線角度:0.000000", L"単線空角度:20.000000", L"ARM1:0"}},
        {"a single-line angle of 15 takes nothing",
         {L"角立ﾀﾞｸﾄ", L"単線角度:15.000000", L"ARM1:0"},
         {L"角立ﾀﾞｸﾄ", L"単線角度:15.000000", L"ARM1:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = duct->PartAt(L"RBS-1", {0, 0, 0}, {}, 2);
        SetRecord(part, tarvo::duct::kDuctParaRecordApp, c.before);
        DuctCore_SetSingleLineAngle(part, 20.0);
        EXPECT_EQ(Record(part, tarvo::duct::kDuctParaRecordApp), c.after);
    }
}

}  // namespace
}  // namespace tarvo::testing
