// The flexible-duct drag's fitting prompts and preview texts, its geometric probes, and the part
// tests on plan links, block outlines, alignment and group names.
#include "tarvo/flexduct/core/flex_drag_probes.h"
#include "tarvo/flexduct/core/flex_drag_prompts.h"
#include "tarvo/flexduct/core/flex_part_tests.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "duct_run_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/section/plan_links.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctEngine;

class FlexDragProbes : public DuctRunTest {
protected:
    void TearDown() override
    {
        duct::flex::ResetKDuctEngineState();
        DuctRunTest::TearDown();
    }
    std::wstring Printed(int index, int first, int second)
    {
        host::Transcript::Get().Clear();
        KDuctCore_PrintFittingPrompt(palette, index, first, second);
        return host::Transcript::Get().Text();
    }
    CKDuctView palette;
};

const std::wstring kPlace = L"ダクト経路配置 または [角度(A)/補正角度(C)/補正角度入力(I)]:";

TEST_F(FlexDragProbes, WhileJoinedTheIndexChoosesThePromptOfTheCycle)
{
    KDuctEngine().startConnected = 1;
    struct Case {
        int index, first, second;
        const wchar_t* prompt;  // null: nothing printed
    };
    const Case cases[] = {
        {1, 0, 0, L"チーズ:"},          {2, 0, 1, L"上向きエルボー:"},
        {3, 0, 0, nullptr},             {2, 1, 0, L"ひょっとこ中心合わせ:"},
        {4, 1, 0, L"上向きエルボー:"},  {5, 1, 0, nullptr},
        {1, 1, 1, L"片分岐立下がり:"},  {3, 1, 1, L"上向きエルボー:"},
        {-1, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << " " << c.first << c.second);
        const std::wstring text = Printed(c.index, c.first, c.second);
        if (c.prompt == nullptr)
            EXPECT_TRUE(text.empty()) << host::ToUtf8(text);
        else
            EXPECT_NE(text.find(c.prompt), std::wstring::npos) << host::ToUtf8(text);
        EXPECT_EQ(text.find(kPlace), std::wstring::npos);
    }
}

TEST_F(FlexDragProbes, OtherwiseAChangedCounterPrintsThePlacementPromptOnce)
{
    EXPECT_TRUE(Printed(0, 1, 0).empty()) << "the counter has not changed";
    palette.m_fittingChoiceCounter = 7;
    const std::wstring text = Printed(0, 1, 0);
    const std::size_t place = text.find(kPlace);
    const std::size_t centre = text.find(L"ひょっとこ中心合わせ:");
    ASSERT_NE(place, std::wstring::npos);
    ASSERT_NE(centre, std::wstring::npos) << "7 modulo 5 is 2";
    EXPECT_LT(place, centre);
    EXPECT_EQ(palette.m_fittingChoicePrinted, 7);
    EXPECT_TRUE(Printed(0, 1, 0).empty()) << "printed once";
}

TEST_F(FlexDragProbes, PreviewTextsTakeTheTablesNewFileName)
{
    CDrag drag;
    (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)),
                      L"RT C:\\kx\\Parts\\A.csv");
    EXPECT_EQ(KDuctCore_SetDragAttribute(&drag, 0, L"B.csv"), 0);
    std::wstring text;
    (void)drag.At(0, nullptr, &text);
    EXPECT_EQ(text, L"RT C:\\kx\\Parts\\B.csv");
    EXPECT_EQ(KDuctCore_SetDragEntityText(&drag, 0, L"RB", L"x"), 0);
    (void)drag.At(0, nullptr, &text);
    EXPECT_EQ(text, L"RB x");
}

TEST(KDuctDirections, ParallelOrCrossing)
{
    EXPECT_EQ(KDuctCore_DirectionsIntersect(0, 90), 0);
    EXPECT_EQ(KDuctCore_DirectionsIntersect(0, 180), 1);
    EXPECT_EQ(KDuctCore_DirectionsIntersect(45, 45), 1);
}

TEST(KDuctRayHit, TheFifteenDegreeHitNearestTheReference)
{
    // Rays from the origin meet the line y = 100; the one nearest (30, 100) is at 75 degrees
    // (x = 100 / tan 75 = 26.79...).
    host::Point3d out;
    KDuctCore_FindNearestRayHit(out, {30, 100, 0}, {-1000, 100, 0}, {1000, 100, 0}, {0, 0, 0});
    EXPECT_NEAR(out.x, 100.0 / std::tan(75.0 * std::numbers::pi / 180.0), 1e-9);
    EXPECT_NEAR(out.y, 100.0, 1e-9);
    KDuctCore_FindNearestRayHit(out, {5, 5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(SamePoint(out, {5, 5, 0})) << "a degenerate line: no hit, the reference";
}

TEST(KDuctParaValue, ByTheKeyIgnoringCaseFirstMatch)
{
    const host::StringList list = {L"VsNo:1", L"arm1:45", L"ARM1:90"};
    std::wstring value = L"stale";
    EXPECT_EQ(KDuctCore_GetParaValue(list, L"ARM1:", value), 0);
    EXPECT_EQ(value, L"45");
    EXPECT_EQ(KDuctCore_GetParaValue(list, L"ARM1:LONGER-THAN-ANY", value), -1);
}

TEST_F(FlexDragProbes, NearConnectPointAgainstTheOutline)
{
    const host::ObjectId part = duct->Fitting(L"RB-X05", {3000, 5000, 0},
                                              {{3050, 5000, 0}, {3300, 5000, 0}}, {}, 400, 300, 0);
    duct->AddOutline(part, {{{-200, -200, 0}, {200, -200, 0}},
                            {{200, -200, 0}, {200, 200, 0}},
                            {{200, 200, 0}, {-200, 200, 0}},
                            {{-200, 200, 0}, {-200, -200, 0}}});
    EXPECT_EQ(KDuctCore_CheckNearConnectPoint(part, {3290, 5000, 0}), 1);
    EXPECT_EQ(KDuctCore_CheckNearConnectPoint(part, {3040, 5000, 0}), 0);
    EXPECT_EQ(KDuctCore_IsNearConnectPointOutside(part, {3290, 5000, 0}), 1);
    EXPECT_EQ(KDuctCore_IsNearConnectPointOutside(part, {3040, 5000, 0}), 0);
    const host::ObjectId bare = duct->Fitting(L"RB-X06", {0, 0, 0}, {}, {}, 400, 300, 0);
    EXPECT_EQ(KDuctCore_CheckNearConnectPoint(bare, {0, 0, 0}), -1);
    EXPECT_EQ(KDuctCore_IsNearConnectPointOutside(bare, {0, 0, 0}), -1);
}

TEST_F(FlexDragProbes, APointOutsideTheBlocksLines)
{
    const host::ObjectId part = duct->Fitting(L"RB-X07", {0, 0, 0}, {{-50, 0, 0}}, {}, 400, 300, 0);
    for (const auto& [from, to] : std::vector<std::pair<host::Point3d, host::Point3d>>{
             {{-100, -100, 0}, {100, -100, 0}},
             {{100, -100, 0}, {100, 100, 0}},
             {{100, 100, 0}, {-100, 100, 0}},
             {{-100, 100, 0}, {-100, -100, 0}}})
        duct->AddBlockLine(part, from, to);
    EXPECT_EQ(KDuctCore_IsPointOutsideBlock(part, {0, 0, 0}), 0) << "every ray meets the square";
    EXPECT_EQ(KDuctCore_IsPointOutsideBlock(part, {500, 0, 0}), 1);
    EXPECT_EQ(KDuctCore_IsPointOutsideBlock(part, {100, 0, 0}), 1)
        << "on the edge: the rays outward meet only the point itself";
    EXPECT_EQ(KDuctCore_IsPointOutsideBlock(host::ObjectId(), {0, 0, 0}), -1);
    host::ObjectId line;
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    EXPECT_EQ(KDuctCore_IsPointOutsideBlock(line, {0, 0, 0}), 0) << "no block reference";
}

TEST_F(FlexDragProbes, AlignedWhenTheDoubleLineAngleRunsAlongTheFirstPart)
{
    // The first part's ports at (0,0) and (1000,0); the second part sits beyond the first port.
    const host::ObjectId first =
        duct->Fitting(L"RBL-A1", {500, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, {}, 400, 300, 0);
    struct Case {
        const char* what;
        host::StringList para;
        host::Point3d at;
        int result;
    };
    const Case cases[] = {
        {"VsNo 1 at 0 from the near port", {L"x", L"VsNo:1", L"複線角度:0"}, {-100, 0, 0}, 0},
        {"VsNo 2 at 360 is 0", {L"x", L"VsNo:2", L"複線角度:360"}, {-100, 0, 0}, 0},
        {"nearer the second port the direction is 180", {L"x", L"VsNo:1", L"複線角度:180"},
         {1100, 0, 0}, 0},
        {"another angle", {L"x", L"VsNo:1", L"複線角度:90"}, {-100, 0, 0}, -1},
        {"VsNo 3", {L"x", L"VsNo:3", L"複線角度:0"}, {-100, 0, 0}, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId second =
            duct->Fitting(L"RBT-A" + std::to_wstring(++n), c.at, {}, c.para, 400, 300, 0);
        EXPECT_EQ(KDuctCore_IsAlignedWithPart(first, second), c.result);
    }
    const host::ObjectId bare = duct->Fitting(L"RBL-A9", {0, 0, 0}, {{0, 0, 0}}, {}, 400, 300, 0);
    EXPECT_EQ(KDuctCore_IsAlignedWithPart(bare, first), -1) << "fewer than two points";
}

TEST_F(FlexDragProbes, AGroupsName)
{
    const host::ObjectId group = duct->Group(L"RTGR00042", {run.elbow});
    std::wstring name;
    EXPECT_EQ(KDuctCore_GetGroupName(group, name), 0);
    EXPECT_EQ(name, L"RTGR00042");
    EXPECT_EQ(KDuctCore_GetGroupName(run.elbow, name), -1);
    EXPECT_EQ(name, L"RTGR00042") << "left";
}

TEST_F(FlexDragProbes, APlanLinkPointOfARectangularPieceIsLoweredByHalfItsHeight)
{
    const host::ObjectId rectangular =
        duct->DuctPiece(L"RT-P1", {0, 1000, 0}, {2000, 1000, 0}, 400, 400, 2500);
    const host::ObjectId round = duct->Piece(L"RT-P2", {0, 3000, 0}, {2000, 3000, 0}, 2,
                                             {{L"S016", L"MARU"}, {L"S122", L"400"}});
    struct Case {
        const char* what;
        host::ObjectId target;
        int mode;
        double lowered;
    };
    const Case cases[] = {{"rectangular, mode 1", rectangular, 1, 200},
                          {"rectangular, mode 0", rectangular, 0, 0},
                          {"round, mode 1", round, 1, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId source = duct->Fitting(L"RBL-L" + std::to_wstring(++n), {0, 0, 0},
                                                    {}, {}, 400, 300, 0);
        ASSERT_EQ(hostutil::WriteXDataStrings(source, L"KX_PLANE", {c.target.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
        host::Point3d plain;
        host::ObjectId found;
        ASSERT_EQ(KxceComn_GetPlaneLink(source, *doc, &plain, &found), 0);
        host::Point3d point;
        host::ObjectId linked;
        EXPECT_EQ(KDuctCore_GetPlaneLinkPoint(source, *doc, &point, &linked, c.mode), 0);
        EXPECT_EQ(linked, c.target);
        EXPECT_NEAR(point.y, plain.y - c.lowered, 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
