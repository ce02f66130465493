// The route continued from a picked part: the height of a sloped piece at its nearer end, the
// port data of a nozzle with its height rule, the port record a fitting of group "03" is given,
// and parts that pass nothing.
#include "tarvo/pipe/engine/continue_from_picked.h"

#include "fitting_library_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "pipe_route_builder.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include <optional>

namespace tarvo::testing {
namespace {

class ContinueFromPickedTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        ResetPipeDragState();
        palette->m_strHeight = L"2800";
    }
    void TearDown() override
    {
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    // Equipment (link kind 0) with its ports at the points and the attributes.
    host::ObjectId Equipment(const std::vector<host::Point3d>& ports, pipe::testing::Attributes rows)
    {
        const host::ObjectId part = builder->Fitting(L"KK-001", ports.front(), ports, nullptr, rows);
        EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {L"0|機器|"}),
                  hostutil::XDataWrite::Written);
        return part;
    }

    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

TEST_F(ContinueFromPickedTest, ASlopedPieceContinuesAtTheHeightOfItsNearerEnd)
{
    // 1000 at its middle, rising 0.01 per unit from (0,0) to (2000,0): 990 and 1010 at its ends.
    const host::ObjectId piece = builder->Pipe({0, 0, 0}, {2000, 0, 0}, L"1000", L"0.01");
    for (const auto& [point, height] :
         {std::pair{host::Point3d(1900, 0, 0), 1010.0}, std::pair{host::Point3d(100, 0, 0), 990.0}}) {
        ASSERT_EQ(PipeComn_ContinueFromPickedAtPoint(piece, point, palette.get()), 0);
        EXPECT_DOUBLE_EQ(PipeDrag().m_height, height);
        EXPECT_EQ(PipeDrag().m_sizeText, L"50");
    }
}

TEST_F(ContinueFromPickedTest, ALevelPieceHandsOverItsSizeHeightAndReference)
{
    const host::ObjectId piece = builder->PieceWith({0, 0, 0}, {6000, 0, 0}, L"RT-001",
                                                    {{L"S401", L"2500"}, {L"S120", L"40"},
                                                     {L"$TCB", L"COP"}, {L"$P04", L"0"}});
    ASSERT_EQ(PipeComn_ContinueFromPicked(piece, {3000, 0, 0}, palette.get()), 0);
    EXPECT_DOUBLE_EQ(PipeDrag().m_height, 2500.0);
    EXPECT_EQ(PipeDrag().m_sizeText, L"40");
    EXPECT_EQ(PipeDrag().m_sizeNo, 40);
    EXPECT_EQ(PipeDrag().m_heightRefText, L"COP");
}

TEST_F(ContinueFromPickedTest, ANozzlePortGivesItsSizeAndTheHeightOfItsRule)
{
    // S401 1000, the rule S401/2 adds 500, a riser end with a fitting type adds 3 x 50.
    const host::ObjectId unit =
        Equipment({{0, 0, 0}, {500, 0, 0}}, {{L"S401", L"1000"}, {L"FGTP", L"1"},
                                             {L"SPP1", L"P,給水,鋼管,SGP,50,S401/2,E"},
                                             {L"SPP2", L"Q,給水,鋼管,SGP,80,0,E"}});
    ASSERT_EQ(PipeComn_ContinueFromPicked(unit, {10, 0, 0}, palette.get()), 0);
    EXPECT_DOUBLE_EQ(PipeDrag().m_height, 1650.0);
    EXPECT_EQ(PipeDrag().m_sizeText, L"50");
    // The port of another type passes nothing: the palette's values stay.
    ResetPipeDragState();
    ASSERT_EQ(PipeComn_ContinueFromPicked(unit, {490, 0, 0}, palette.get()), 0);
    EXPECT_DOUBLE_EQ(PipeDrag().m_height, 0.0);
    EXPECT_TRUE(PipeDrag().m_sizeText.empty());
}

TEST_F(ContinueFromPickedTest, AFittingOfGroup03WithoutAPortRecordIsGivenOne)
{
    const host::ObjectId riser =
        builder->Fitting(L"RBL9-R", {0, 0, 0}, {{0, 0, 0}, {0, 50, 0}}, L"03",
                         {{L"S401", L"1200"}, {L"SSP1", L"50x50"}, {L"FGTP", L"1"},
                          {L"SPP1", L"-"}});
    ASSERT_EQ(PipeComn_ContinueFromPicked(riser, {0, 0, 0}, palette.get()), 0);
    EXPECT_EQ(pipe::PartAttribute(riser, L"SPP1"), L"P,,,,50,0,E");
    EXPECT_EQ(PipeDrag().m_sizeText, L"50");
    // A riser end with a fitting type sits 3 x 50 above the part.
    EXPECT_DOUBLE_EQ(PipeDrag().m_height, 1350.0);
}

TEST_F(ContinueFromPickedTest, APartWithoutALinkRecordOrOfAnotherKindIsRefused)
{
    const host::ObjectId plain = builder->NamedBlock(L"RBXX", {0, 0, 0});
    EXPECT_EQ(PipeComn_ContinueFromPicked(plain, {0, 0, 0}, palette.get()), -1);
    ASSERT_EQ(hostutil::WriteXDataStrings(plain, kxcomn::kLinkApp, {L"3|x|"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(PipeComn_ContinueFromPicked(plain, {0, 0, 0}, palette.get()), -1);
}

}  // namespace
}  // namespace tarvo::testing
