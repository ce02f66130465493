// The Y-branch refusal of the automatic bends: a branch meeting the run at about 45 degrees
// counts only when the material's Y-branch table names a drawing of the sizes that exists, or,
// for a reducing branch, one of the run's size three times; an automatic bend to a pipe piece
// with Tab held that would make such a branch is refused.
#include "tarvo/pipe/commands/connect_to_part.h"

#include "connect_library_fixture.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"

#include "hostutil/drag/drag.h"

#include "host/base/paths.h"
#include "host/db/entities/line.h"
#include "host/ui/key_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tarvo::testing::y_branch_case_test {
namespace {

class YBranchCaseTest : public ConnectLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectLibraryTest::SetUp());
        palette->m_strSize = L"50";
        palette->m_strJointBoundary = L"65";
        palette->m_strJointBelow = L"ねじ込み";
        palette->m_strJointAbove = L"溶接";
    }
    // The Y-branch drawing of the sizes made where the table names it.
    void MakeDrawing(const std::wstring& sizes)
    {
        std::wstring stem;
        (void)PipeComn_FindPartDrawing(palette.get(), L"C:\\kx\\Parts\\配管部品\\ねじ込み\\Y.csv",
                                       false, nullptr, 0, stem, nullptr, {}, nullptr);
        ASSERT_FALSE(stem.empty());
        const fs::path file = host::PathArg(stem + sizes + L"-01.dxf").Resolve();
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "0\nEOF\n";
    }
};

TEST_F(YBranchCaseTest, AboutFortyFiveDegreesWithAYDrawingIsTheYBranchCase)
{
    EXPECT_FALSE(CPipeView_TeePartExists(*palette, L"50x50x50"));
    EXPECT_FALSE(CPipeView_IsYBranchCase(*palette, L"50x50x50", {0, 0, 0}, {1000, 0, 0}, 45));
    ASSERT_NO_FATAL_FAILURE(MakeDrawing(L"50x50x50"));
    EXPECT_TRUE(CPipeView_TeePartExists(*palette, L"50x50x50"));
    struct Case {
        double reference;
        bool y;
    };
    for (const Case c : {Case{45, true}, Case{30, true}, Case{22, false}, Case{0, false},
                         Case{135, true}, Case{70, false}}) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(CPipeView_IsYBranchCase(*palette, L"50x50x50", {0, 0, 0}, {1000, 0, 0},
                                          c.reference),
                  c.y);
    }
    // A reducing branch counts by the run's size three times.
    EXPECT_TRUE(CPipeView_IsYBranchCase(*palette, L"50x40x50", {0, 0, 0}, {1000, 0, 0}, 45));
    EXPECT_FALSE(CPipeView_IsYBranchCase(*palette, L"40x50x40", {0, 0, 0}, {1000, 0, 0}, 45));
}

// The automatic bends from equipment to a pipe piece with Tab held test the branch the route
// would make: about 45 degrees off the piece with a Y-branch drawing of the sizes, the route is
// refused; without the drawing, or without Tab (the piece joined to nothing), it is drawn.
TEST_F(YBranchCaseTest, AnAutomaticBendThatWouldMakeAYBranchIsRefused)
{
    const host::ObjectId equipment = builder->Fitting(
        L"KK-001", {0, 0, 0}, {{100, 0, 0}}, L"01",
        {{L"S401", L"2500"}, {L"SSP1", L"50x50"}, {L"SPP1", L"P,,,,50,0,D"}, {L"FGTP", L"RF"}});
    const host::ObjectId piece = builder->PieceWith(
        {1000, -1000, 0}, {1000, 1000, 0}, L"RT-001",
        {{L"S401", L"2500"}, {L"S120", L"50"}, {L"S330", L"SGP"}});
    const host::Line band({100, 0, 0}, {110, 0, 0});
    const auto connect = [&](bool tab) {
        host::KeyModifiers held;
        held.tab = tab;
        host::SetHeldModifiers(held);
        CDrag::ClearAuto();
        // The second part picked 45 degrees off the piece as seen from the port.
        const int answer = CPipeView_ConnectToPart(*palette, equipment, piece, {100, 0, 0},
                                                   {1000, 900, 0}, band, 1);
        host::SetHeldModifiers({});
        return answer;
    };
    EXPECT_EQ(connect(true), 0) << "no Y-branch drawing";
    ASSERT_NO_FATAL_FAILURE(MakeDrawing(L"50x50x50"));
    EXPECT_EQ(connect(true), kConnectToPartRefused);
    EXPECT_TRUE(CDrag::GetAutoPoints().empty());
    EXPECT_EQ(connect(false), 0) << "without Tab the branch is not tested";
    CDrag::ClearAuto();
}

}  // namespace
}  // namespace tarvo::testing::y_branch_case_test
