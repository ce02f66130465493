// The customer's pipe members: the list row of a pipe-kind code, the member read from the
// project's list and the member table, and each failure's result.
#include "tarvo/pipe/engine/fittings/custom_pipe_members.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/base/profile.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing::custom_pipe_members_test {
namespace {

// The data of the source tree, which is only read: each test works on a copy and may delete files
// from it.
const fs::path kSystem = fs::path(KX_SOURCE_ROOT) / "data" / "System";

class CustomPipeMembersTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only leaves the base's own function, so it is checked here
        // before anything is built on a half-made drawing.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品");
        fs::copy(kSystem / "Custom", SystemDir() / "Custom", fs::copy_options::recursive);
        fs::copy(kSystem / "経路部品", SystemDir() / "経路部品",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(kSystem / "プロジェクト", SystemDir() / "プロジェクト",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Points the project storage at the folder copied just above, so that the project's list
        // is looked up there.
        ASSERT_TRUE(host::WriteProfileString(L"C:\\kx\\System\\KxConfig.ini", L"ﾌﾟﾛｼﾞｪｸﾄ管理",
                                             L"保管場所", L"C:\\kx\\System\\プロジェクト"));
        builder.emplace(Db());
        // The drawing names its project through this frame: its KX_PROJECT data holds P1, which
        // selects the project whose list is read.
        const host::ObjectId frame = builder->NamedBlock(L"KX_WAKU", {0, 0, 0});
        ASSERT_EQ(hostutil::WriteXDataStrings(frame, L"KX_PROJECT", {L"P1"}),
                  hostutil::XDataWrite::Written);
    }
    void TearDown() override
    {
        builder.reset();
        NewDrawingTest::TearDown();
    }
    // Optional because it needs the database, which exists only once the base is set up.
    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

TEST_F(CustomPipeMembersTest, ThePipeKindCodeSelectsTheRow)
{
    struct Case {
        int code;
        int selection;
        int row;
    };
    // The rows follow three patterns. Codes from 800 give code - 800, so 829 is row 29. Codes from
    // 830 go on at row 18 whatever the selection: 849 gives 19 + 18 = 37. Codes from 850 add 18
    // rows for each selection step: 860 with selection 2 gives 10 + 36 = 46.
    const Case cases[] = {
        {800, 0, 0}, {829, 3, 29}, {830, 0, 18}, {835, 0, 23}, {849, 1, 37},
        {850, 0, 0}, {860, 2, 46}, {851, 1, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(pipe::MemberRowOf(c.code, c.selection), c.row);
    }
}

TEST_F(CustomPipeMembersTest, TheRowGivesTheMemberTheDrawingAndTheSize)
{
    pipe::CustomPipeMember found;
    // Row 23: a first-kind code takes half the 1F storey height 4000 as its size.
    ASSERT_EQ(pipe::ReadCustomPipeMember({835, 0, L"配管部材"}, found), 0);
    EXPECT_EQ(found.member, L"M-23");
    EXPECT_EQ(found.name, L"部材23");
    EXPECT_EQ(found.size, L"2000");
    // The path begins with the parts folder named in the settings text of the set-up.
    EXPECT_EQ(found.drawing, L"C:\\kx\\Parts\\配管部品\\その他部品\\RBS-01.dxf");
    // Row 46 (even): no size of its own; row 47 takes column 4.
    pipe::CustomPipeMember even, odd;
    ASSERT_EQ(pipe::ReadCustomPipeMember({860, 2, L"配管部材"}, even), 0);
    EXPECT_EQ(even.member, L"M-46");
    EXPECT_EQ(even.size, L"");
    // One code further on is 11 + 36 = 47, an odd row.
    ASSERT_EQ(pipe::ReadCustomPipeMember({861, 2, L"配管部材"}, odd), 0);
    EXPECT_EQ(odd.size, L"57");
}

TEST_F(CustomPipeMembersTest, EachMissingPieceHasItsResult)
{
    pipe::CustomPipeMember found;
    // Counted like the other codes from 850, this would be row 60.
    EXPECT_EQ(pipe::ReadCustomPipeMember({910, 0, L"配管部材"}, found), -3) << "beyond the list";
    EXPECT_EQ(pipe::ReadCustomPipeMember({835, 0, L"なし"}, found), -2);
    // Fatal, because taking the last of no messages would be undefined.
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_NE(host::Transcript::Get().MessageBoxes().back().text.find(L"なし.csv見つかりません"),
              std::wstring::npos);
    // Comes last, since the earlier results need this file. The request below is one that succeeds
    // while the file is there.
    fs::remove(SystemDir() / "Custom" / "mv.ini");
    EXPECT_EQ(pipe::ReadCustomPipeMember({835, 0, L"配管部材"}, found), -1);
}

}  // namespace
}  // namespace tarvo::testing::custom_pipe_members_test
