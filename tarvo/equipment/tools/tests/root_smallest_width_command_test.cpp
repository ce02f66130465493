// A pipe moved next to another at the smallest spacing of the minimum-pitch table with
// KX_ROOT_SMALLEST_WIDTH as a user does it: the base pipe (or a line) picked, then the pipe to
// move; the move is queued for the equal-spacing chain and the command comes back after it.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/root_smallest_width_command.h"
#include "tarvo/rack/course/course_table.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

// Runs the command on pipes, a duct and a line against a small pitch table written to the system
// folder, and checks the queued move, the messages and the command sent on. A test that needs
// spacings calls WritePitchTable before Run; the last one leaves it out to reach the missing-table
// message. Results are read from the shared EqualSpacing() state and the host's transcript.
class RootSmallestWidthTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("");
    }
    void WritePitchTable()
    {
        const fs::path folder = SystemDir() / "経路編集" / "最小ピッチ";
        fs::create_directories(folder);
        // The name listed here is that of the CSV beside it, without its extension.
        WriteBytes(folder / "最小ピッチ.odr", "PITCH\r\n");
        // The first line heads the columns with the moved pipe's size, and the rows start with the
        // base's size, or D for a line. The values differ across the diagonal (50 to 100 is 150,
        // 100 to 50 is 140), so a swapped lookup shows up in the result.
        WriteBytes(folder / "PITCH.csv",
                   "||50|100\r\nunused\r\n50||120|150\r\n100||140|160\r\nD||80|90\r\n");
    }
    // Size and insulation are passed as attribute texts, S120 and S475; both enter the expected
    // spacing.
    host::ObjectId Pipe(host::Point3d a, host::Point3d b, const wchar_t* size,
                        const wchar_t* insulation)
    {
        return builder->Piece(L"RT-001", a, b, 1, {{L"S120", size}, {L"S475", insulation}});
    }
    bool Said(const wchar_t* text) const
    {
        // Searches the whole transcript, so it shows that a message came, not when or how often.
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }
};

TEST_F(RootSmallestWidthTest, TheSecondPipeGoesNextToTheFirstAtTheTablesSpacing)
{
    WritePitchTable();
    const host::ObjectId base = Pipe({0, 0, 0}, {2000, 0, 0}, L"50", L"20");
    const host::ObjectId moved = Pipe({0, 1000, 0}, {2000, 1000, 0}, L"100", L"25");
    Queue({Pick(base), Pick(moved)});
    Run(&RunRootSmallestWidthCommand);
    const EqualSpacingState& state = EqualSpacing();
    // On failure the transcript is printed, as it holds what the command said instead of queueing.
    ASSERT_EQ(state.queue.size(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    ASSERT_EQ(state.queue.front().pieces, host::ObjectIdList{moved});
    // max(150 + 20 + 25, 25 + 20 + 50 + 25 + 25) = 195 from the base's middle.
    ExpectPointsNear(state.queue.front().targets, {{1000, 195, 0}});
    // The follow-up is what brings the command back once the chain has run; the sent command only
    // starts the chain.
    EXPECT_EQ(state.followUp, L"KX_ROOT_SMALLEST_WIDTH");
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_STEP_EQUALITY "});
}

TEST_F(RootSmallestWidthTest, WrongAndRepeatedPicksAreToldAndNonParallelPipesStartTheEqualSpacing)
{
    WritePitchTable();
    const host::ObjectId base = Pipe({0, 0, 0}, {2000, 0, 0}, L"50", L"20");
    const host::ObjectId duct = builder->Piece(L"RT-002", {0, 500, 0}, {2000, 500, 0}, 2);
    const host::ObjectId across = Pipe({3000, -1000, 0}, {3000, 1000, 0}, L"100", L"25");
    // One run takes all five picks: the duct is refused as a base, the pipe accepted, then the
    // duct and the base itself are refused as the second pipe, each time with a new prompt. The
    // last pipe stands at right angles to the base and ends the command.
    Queue({Pick(duct), Pick(base), Pick(duct), Pick(base), Pick(across)});
    Run(&RunRootSmallestWidthCommand);
    EXPECT_TRUE(Said(L"配管または線分をロケートしてください。"));
    EXPECT_TRUE(Said(L"配管をロケートしてください。"));
    EXPECT_TRUE(Said(L"1本目と同じ配管が選択されました。"));
    EXPECT_TRUE(Said(L"平行な配管を選択してください。"));
    // No move and no follow-up may remain when the command hands over to KX_ROOT_EQUALITY.
    EXPECT_TRUE(EqualSpacing().queue.empty());
    EXPECT_TRUE(EqualSpacing().followUp.empty());
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_ROOT_EQUALITY "});
}

TEST_F(RootSmallestWidthTest, ALineAsTheBaseTakesTheTablesLineRow)
{
    WritePitchTable();
    host::ObjectId line;
    {
        // The inner block ends the write access to model space before the command runs and needs
        // the drawing itself.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{2000, 0, 0}));
    }
    // Lies below the line, so the target must be at -90: the pipe keeps its side. With no
    // insulation the table's 90 stands as it is.
    const host::ObjectId moved = Pipe({0, -800, 0}, {2000, -800, 0}, L"100", L"0");
    Queue({Pick(line), Pick(moved)});
    Run(&RunRootSmallestWidthCommand);
    ASSERT_EQ(EqualSpacing().queue.size(), 1u);
    // The "D" row at column 100: 90, more than 50 + 25 from the diameter alone.
    ExpectPointsNear(EqualSpacing().queue.front().targets, {{1000, -90, 0}});
}

TEST_F(RootSmallestWidthTest, WithoutPitchTablesTheCommandSaysSoAndEnds)
{
    // No input is queued: the command has to stop at the message before it asks for a pick.
    Run(&RunRootSmallestWidthCommand);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"配列間隔テーブルが存在しません。");
    EXPECT_EQ(boxes.front().icon, host::MessageBoxIcon::Information);
    EXPECT_TRUE(TakeSentCommands().empty());
}

}  // namespace
}  // namespace tarvo::testing
