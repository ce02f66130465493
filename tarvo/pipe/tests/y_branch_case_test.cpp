// The Y-branch refusal of the automatic bends: a branch meeting the run at about 45 degrees
// counts only when the material's Y-branch table names a drawing of the sizes that exists, or,
// for a reducing branch, one of the run's size three times.
#include "tarvo/pipe/commands/connect_to_part.h"

#include "connect_library_fixture.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"

#include "host/base/paths.h"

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

}  // namespace
}  // namespace tarvo::testing::y_branch_case_test
