// Stand symbols at route ends: the level items, the arm angle, the stand duct's parameter list,
// the sized stand block, and nothing written when no symbol could be made.
#include "tarvo/duct/preview/route_end_stands.h"

#include "stand_symbol_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The size texts set here are the 400, 300 and 0 that the parameter list test expects as W1, H1
// and D1; that function takes no sizes as arguments.
class RouteEndStands : public StandSymbolTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StandSymbolTest::SetUp());
        auto& sizes = tarvo::duct::DuctEngine().sizeTexts;
        sizes = {L"400", L"300", L"0"};
    }

    // A rectangular duct piece 400 x 300 at level 2500, 1000 long, with material 3 in its list.
    host::ObjectId RectangularPiece(const host::StringList& para = {L"角ダクト", L"材質:3"})
    {
        const host::ObjectId piece =
            duct->PartAt(L"RT-S01", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
                         {{L"S016", L"KAKU"},
                          {L"S121", L"400"},
                          {L"S122", L"300"},
                          {L"S401", L"2500"},
                          {L"S304", L"1000"}});
        // The list is written separately from the attributes, and a stand takes its material from
        // it: 材質:3 here comes back as 3 on the stand.
        duct->SetDuctPara(piece, para);
        return piece;
    }
    // A round duct piece of D 400 at level 500.
    host::ObjectId RoundPiece()
    {
        // A round piece carries its diameter in S120 in place of the S121 and S122 of a
        // rectangular one, and no parameter list is set on it here.
        return duct->PartAt(
            L"RT-M01", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
            {{L"S016", L"MARU"}, {L"S120", L"400"}, {L"S401", L"500"}, {L"S304", L"1000"}});
    }
};

TEST_F(RouteEndStands, LevelsLengthAndArmAngleOfRisesAndDrops)
{
    struct Case {
        const char* what;
        double level, otherLevel, angleDeg;
        const wchar_t* s401;
        const wchar_t* s304;
        const wchar_t* arm1;
    };
    // S304 is the other level minus the stand's own, so a drop is negative: 500 - 3000 = -2500.
    // The difference is taken before the cut: 3000.2 - 500.9 = 2499.3 gives 2499, whereas cutting
    // both levels first would give 2500. For a rise the arm turns by 180 and wraps, 270 + 180 =
    // 450 to 90.
    const Case cases[] = {
        {"a drop keeps the arm along the angle", 3000, 500, 30, L"3000", L"-2500", L"30.000000"},
        {"a rise turns the arm by 180", 500, 3000, 270, L"500", L"2500", L"90.000000"},
        {"whole parts are cut, not rounded", 500.9, 3000.2, 0, L"500", L"2499", L"180.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = RectangularPiece();
        host::ObjectId stand;
        ASSERT_EQ(DuctCore_InsertStandSymbol(c.angleDeg, Point3d(1000, 0, 0), piece, c.level,
                                             c.otherLevel, L"01", stand),
                  0);
        ASSERT_FALSE(stand.IsNull());
        EXPECT_EQ(Attr(stand, L"S401"), c.s401);
        EXPECT_EQ(Attr(stand, L"S304"), c.s304);
        EXPECT_EQ(Para(stand, L"ARM1:"), c.arm1);
        // The stand carries the same link record as the piece it was made from.
        EXPECT_EQ(Record(stand, kxcomn::kLinkApp), Record(piece, kxcomn::kLinkApp));
        EXPECT_EQ(Para(stand, L"材質:"), L"3");
        // This item keeps the angle as passed even for a rise: it stays 270 while ARM1 becomes 90.
        EXPECT_EQ(Para(stand, L"複線角度:"), host::Format(L"%f", c.angleDeg));
    }
}

TEST_F(RouteEndStands, LevelTextsFollowTheRealPrecision)
{
    // With two decimals the texts are rounded: 1500.256 becomes 1500.26, and 3000 - 1500.256 =
    // 1499.744 becomes 1499.74.
    tarvo::duct::DuctOptions().realDecimals = 2;
    host::ObjectId stand;
    ASSERT_EQ(
        DuctCore_InsertStandSymbol(0, Point3d(), RectangularPiece(), 1500.256, 3000, L"01", stand),
        0);
    EXPECT_EQ(Attr(stand, L"S401"), L"1500.26");
    EXPECT_EQ(Attr(stand, L"S304"), L"1499.74");
}

TEST_F(RouteEndStands, StandListInOrderWithTheSinglePlacementKeptOnlyWhenSet)
{
    // The symbol length and the display factor are read from shared state and appear in the list
    // as ARML 250 and 単線倍率 2; 複線倍率 stays at 1.0.
    DuctCore_SetSymbolLength(250);
    UseDisplayFactor(2.0);
    const std::vector<std::wstring> tail = {
        L"単線PG:StandDuct",    L"単線角度:0.000000", L"単線倍率:2.000000", L"直付二又:直付",
        L"ARM1:90.000000",      L"ARML:250.000000",   L"複線PG:立ﾀﾞｸﾄ",     L"材質:4",
        L"複線角度:270.000000", L"複線倍率:1.0",      L"W1:400.000000",     L"H1:300.000000",
        L"D1:0.000000"};
    struct Case {
        const char* what;
        host::StringList before;
        int rectangular;
        std::vector<std::wstring> head;
    };
    // The first item is replaced by the stand's name, which follows the rectangular argument, so
    // even an empty list gets one. The tail is the same in all cases.
    const Case cases[] = {
        {"single placement 2 kept as the second item",
         {L"角ダクト", L"単独配置:2"},
         1,
         {L"角立ﾀﾞｸﾄ", L"単独配置:2"}},
        {"single placement 0 dropped", {L"丸ダクト", L"単独配置:0"}, 0, {L"丸立ﾀﾞｸﾄ"}},
        {"an empty list", {}, 1, {L"角立ﾀﾞｸﾄ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the function rewrites the list it is given.
        host::StringList list = c.before;
        DuctCore_MakeStandParaList(list, c.rectangular, 0, 4, 90.0, 0.0, 270.0);
        std::vector<std::wstring> expected = c.head;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(list, expected);
    }
    host::StringList forked;
    DuctCore_MakeStandParaList(forked, 1, 1, 0, 0.0, 0.0, 0.0);
    // Index 4 holds only because no single placement was kept; with that item in second place
    // everything after it moves up by one.
    EXPECT_EQ(forked[4], L"直付二又:二又");
}

TEST_F(RouteEndStands, StandBlockTakesTheSizesOfThePartTurnedByTheAngle)
{
    // A round duct of D 400: the circle of radius 200.
    const host::ObjectId round = RoundPiece();
    host::ObjectId stand;
    // The levels rise from 500 to 3000, so ARM1 is 90 + 180 = 270, while the block reference
    // itself is turned by the 90 passed in.
    ASSERT_EQ(DuctCore_InsertStandBlock(90, Point3d(300, 400, 0), round, 500, 3000, L"01", stand),
              0);
    {
        auto reference = host::OpenForRead<host::BlockReference>(stand);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->RotationRad(), host::DegToRad(90.0), 1e-12);
        EXPECT_TRUE(Near(reference->Position(), 300, 400));
    }
    const auto circles = OfKind(SymbolDefinition(stand), DrawnEntity::Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].radius, 200.0, 1e-9);
    EXPECT_EQ(Para(stand, L"ARM1:"), L"270.000000");
    EXPECT_EQ(Record(stand, tarvo::duct::kDuctParaRecordApp).front(), L"丸立ﾀﾞｸﾄ");

    // A rectangular one: W along x, H along y, at duct size.
    ASSERT_EQ(DuctCore_InsertStandBlock(0, Point3d(), RectangularPiece(), 2500, 0, L"01", stand),
              0);
    (void)SymbolDefinition(stand);
    const auto visible = OnLayer(L"0");
    // W 400 gives x from -200 to 200 and H 300 gives y from -150 to 150, centred on the insertion
    // point.
    EXPECT_TRUE(HasLine(visible, -200, 150, 200, 150));
    EXPECT_TRUE(HasLine(visible, -200, -150, -200, 150));
    EXPECT_EQ(Attr(stand, L"S304"), L"-2500");
}

TEST_F(RouteEndStands, NothingIsWrittenWhenNoSymbolCanBeMade)
{
    const host::ObjectId piece = RectangularPiece();
    const std::size_t entities = ModelSpaceCount();
    const std::size_t definitions = Definitions();
    // Without a working database neither function can make its symbol. The calls must then return
    // -1, clear the output id and leave model space and the definitions as they were.
    host::SetWorkingDatabase(nullptr);
    host::ObjectId stand = piece;  // must come back null
    host::ObjectId block = piece;
    EXPECT_EQ(DuctCore_InsertStandSymbol(0, Point3d(), piece, 0, 100, L"01", stand), -1);
    EXPECT_EQ(DuctCore_InsertStandBlock(0, Point3d(), piece, 0, 100, L"01", block), -1);
    // Only non-fatal checks stand between the two switches, so the database is set back even when
    // one of them fails.
    host::SetWorkingDatabase(&Db());
    EXPECT_TRUE(stand.IsNull());
    EXPECT_TRUE(block.IsNull());
    EXPECT_EQ(ModelSpaceCount(), entities);
    EXPECT_EQ(Definitions(), definitions);
}

}  // namespace
}  // namespace tarvo::testing
