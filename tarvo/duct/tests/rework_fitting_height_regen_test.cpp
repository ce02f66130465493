// The level regeneration of a fitting on a drawn riser run: the vertical elbow's level, the
// riser's new level and extent, and the turn-over of both elbows when the new level passes the
// riser's far end.
#include "duct_run_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_height_regen.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture of a horizontal piece that meets a riser with an elbow at its foot and its head. Riser
// and elbows share one plan point, so only their levels tell them apart: S401 is the level, and
// S401 + S304 is the riser's far end, here 1000 + 1500 = 2500.
class ReworkFittingHeightRegen : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Levels are compared as text below, and the number of decimals decides how they are
        // written.
        tarvo::duct::DuctOptions().realDecimals = 0;
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        // A riser at (1000,0) from 1000 up 1500 to 2500, a vertical elbow at each end; the piece
        // arrives at the lower elbow from (0,0).
        piece = builder->DuctPiece(L"RT-D", {0, 0, 0}, {1000, 0, 0}, 300, 200, 1000);
        riser =
            Part(L"RBS-R1", {{L"S401", L"1000"}, {L"S304", L"1500"}}, {L"角立ﾀﾞｸﾄ", L"単独配置:0"});
        // The two elbows start as opposites, SUElbow with UODOWN 0 below and SDElbow with 1 above,
        // so a turn-over shows in both.
        lower = Part(L"RB90L-1", {{L"S401", L"1000"}}, ElbowPara(L"SUElbow", L"0"));
        upper = Part(L"RB90L-2", {{L"S401", L"2500"}}, ElbowPara(L"SDElbow", L"1"));
    }
    void TearDown() override
    {
        // The builder works on the fixture's database, so it is released before the base class
        // tears down.
        builder.reset();
        RouteDrawingTest::TearDown();
    }

    // The legs differ in size (300 x 200 and 250 x 150) and Z2 is not zero, so that swapped legs
    // and a changed sign are both visible. Item order matters, because the tests compare whole
    // lists.
    static host::StringList ElbowPara(const wchar_t* line, const wchar_t* upDown)
    {
        return {L"角立ｴﾙﾎﾞｰ",     std::wstring(L"単線PG:") + line,
                L"複線PG:LJD120", std::wstring(L"UODOWN:") + upDown,
                L"VsNo:3",        L"複線角度:0",
                L"W1:300",        L"H1:200",
                L"W2:250",        L"H2:150",
                L"Z2:100"};
    }
    // Places a part at (1000, 0) with its single port on the same point, then gives it its link
    // and parameter record.
    host::ObjectId Part(const std::wstring& name,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes,
                        const host::StringList& para)
    {
        const host::ObjectId id =
            builder->PartAt(name, {1000, 0, 0}, {{1000, 0, 0}}, 2, std::move(attributes));
        builder->SetLink(id, tarvo_test::RectangularDuctLink());
        builder->SetDuctPara(id, para);
        return id;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        return CAttributeData().GetValueAttID(id, attributeId);
    }
    static host::StringList Para(host::ObjectId id)
    {
        host::StringList list;
        EXPECT_TRUE(tarvo::duct::ReadDuctParaRecord(id, list));
        return list;
    }
    // Regenerates the lower elbow, with riser and upper elbow as candidates. The old level is
    // fixed at 1000, so it fits only a drawing that has not been lifted yet.
    void Lift(const wchar_t* newLevel)
    {
        DuctCore_RegenFittingForHeight(piece, lower, {1000, 0, 0}, {piece}, {riser, upper}, L"1000",
                                       newLevel, 0.0, 200.0);
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    host::ObjectId piece, riser, lower, upper;
};

TEST_F(ReworkFittingHeightRegen, LiftWithinTheRiserShortensItAndKeepsTheElbows)
{
    const host::StringList lowerBefore = Para(lower);
    const host::StringList upperBefore = Para(upper);
    Lift(L"2000");
    EXPECT_EQ(Attr(lower, L"S401"), L"2000");
    EXPECT_EQ(Attr(riser, L"S401"), L"2000");
    // The top stays at 2500, so the extent is 2500 - 2000 = 500. It remains positive, which is why
    // neither elbow turns.
    EXPECT_EQ(Attr(riser, L"S304"), L"500");
    EXPECT_EQ(Para(lower), lowerBefore);
    EXPECT_EQ(Para(upper), upperBefore);
}

TEST_F(ReworkFittingHeightRegen, LiftAboveTheRiserTopTurnsRiseToDrop)
{
    Lift(L"3000");
    EXPECT_EQ(Attr(lower, L"S401"), L"3000");
    // The riser now runs from 3000 down to the upper elbow at 2500.
    EXPECT_EQ(Attr(riser, L"S401"), L"3000");
    // The extent is signed: 2500 - 3000 = -500 means the riser runs down from its own level.
    EXPECT_EQ(Attr(riser, L"S304"), L"-500");

    // Turning over swaps the two legs' sizes, exchanges SUElbow for SDElbow, flips UODOWN and
    // negates Z2. The rewritten Z2 has six decimals, and the text comparison depends on that.
    const host::StringList turnedLower{L"角立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"複線PG:LJD120",
                                       L"UODOWN:1",  L"VsNo:3",         L"複線角度:0",
                                       L"W1:250",    L"H1:150",         L"W2:300",
                                       L"H2:200",    L"Z2:-100.000000"};
    EXPECT_EQ(Para(lower), turnedLower);
    const host::StringList turnedUpper{L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"複線PG:LJD120",
                                       L"UODOWN:0",  L"VsNo:3",         L"複線角度:0",
                                       L"W1:250",    L"H1:150",         L"W2:300",
                                       L"H2:200",    L"Z2:-100.000000"};
    EXPECT_EQ(Para(upper), turnedUpper);
}

TEST_F(ReworkFittingHeightRegen, StandTeeMovesTheEndOfEachStandPartThatMeetsIt)
{
    // The tee stands at 1000, where one part begins (1000 to 2500) and another ends (0 to 1000).
    // The third, 5000 to 5100, does not touch it.
    const host::ObjectId tee =
        Part(L"RBSTR-1", {{L"S401", L"1000"}}, {L"角立ﾁｰｽﾞ", L"複線PG:LJD140", L"VsNo:3"});
    const host::ObjectId above =
        Part(L"RBS-1", {{L"S401", L"1000"}, {L"S304", L"1500"}}, {L"角立ﾀﾞｸﾄ"});
    const host::ObjectId below =
        Part(L"RBS-2", {{L"S401", L"0"}, {L"S304", L"1000"}}, {L"角立ﾀﾞｸﾄ"});
    const host::ObjectId apart =
        Part(L"RBS-3", {{L"S401", L"5000"}, {L"S304", L"100"}}, {L"角立ﾀﾞｸﾄ"});
    // The stand parts are in neither list passed below; what ties them to the tee is this group.
    builder->Group(L"RTGR00009", {piece, tee, above, below, apart});

    DuctCore_RegenFittingForHeight(piece, tee, {1000, 0, 0}, {piece}, {}, L"1000", L"1200", 0.0,
                                   200.0);
    EXPECT_EQ(Attr(tee, L"S401"), L"1200");
    // The part above keeps its top at 2500, the part below its bottom at 0.
    EXPECT_EQ(Attr(above, L"S401"), L"1200");
    // The lower end moves up with the tee, so the length falls to 2500 - 1200 = 1300.
    EXPECT_EQ(Attr(above, L"S304"), L"1300");
    EXPECT_EQ(Attr(below, L"S401"), L"0");
    // Here the upper end moves instead: the level stays 0 and the length grows to 1200.
    EXPECT_EQ(Attr(below, L"S304"), L"1200");
    EXPECT_EQ(Attr(apart, L"S401"), L"5000");
    EXPECT_EQ(Attr(apart, L"S304"), L"100");
}

TEST_F(ReworkFittingHeightRegen, ElevationsKeepTheirOffsetAboveTheLevel)
{
    // The SELV elevation is checked with the elRoute option switched on.
    tarvo::duct::DuctOptions().elRoute = true;
    const host::ObjectId withElevation =
        Part(L"RB90L-3", {{L"S401", L"1000"}, {L"SELV", L"1500"}}, ElbowPara(L"SUElbow", L"0"));
    DuctCore_RegenFittingForHeight(piece, withElevation, {1000, 0, 0}, {piece}, {}, L"1000",
                                   L"1800", 0.0, 200.0);
    EXPECT_EQ(Attr(withElevation, L"S401"), L"1800");
    // The elevation moves by the same 800 as the level: 1500 + (1800 - 1000) = 2300, still 500
    // above it.
    EXPECT_EQ(Attr(withElevation, L"SELV"), L"2300");
}

}  // namespace
