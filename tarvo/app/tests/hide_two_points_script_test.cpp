// KX_HIDE_TWOPOINTS as a user runs it: hostcad with the plug-in over a pipe piece and a second
// one beside it. Two points on the one piece hide it between their feet; a second point on the
// other piece prints the message and changes nothing. The rectangle commands hide the piece where
// a rectangle drawn over it, by two corners or by three points, covers it.
#include "hide_script_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class HideTwoPointsScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        piece = PipePieceFrom({0, 0, 0}, {1000, 0, 0}, L"2500");
        beside = PipePieceFrom({0, 500, 0}, {1000, 500, 0}, L"2500");
        pieceHandle = host::ToUtf8(piece.GetHandle().ToText());
        besideHandle = host::ToUtf8(beside.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }

    // The numbers of pipe lines of the first and the second piece, as saved.
    std::optional<std::pair<std::size_t, std::size_t>> SavedStretches()
    {
        return SavedPipeLineCounts(pieceHandle, besideHandle);
    }

    host::ObjectId piece, beside;
    std::string pieceHandle, besideHandle;
};

TEST_F(HideTwoPointsScriptTest, TwoPointsOnOnePieceHideItBetweenThem)
{
    const auto run = Run("KX_HIDE_TWOPOINTS\n300,0\n700,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    ASSERT_TRUE(space);
    int checked = 0;
    for (const host::ObjectId id : space->EntityIds())
        if (host::ToUtf8(id.GetHandle().ToText()) == pieceHandle) {
            ExpectRanges(On(Lines(id), L"PIPE"), {{0, 300}, {700, 1000}});
            ++checked;
        }
    EXPECT_EQ(checked, 1);
    const auto stretches = SavedStretches();
    ASSERT_TRUE(stretches);
    EXPECT_EQ(stretches->second, 1u) << "the other piece stays whole";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(HideTwoPointsScriptTest, PointsOnTwoPiecesPrintTheMessageAndChangeNothing)
{
    const auto run = Run("KX_HIDE_TWOPOINTS\n300,0\n700,500\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("同じ経路内で2点指定してください。"), std::string::npos) << run.out;
    const auto stretches = SavedStretches();
    ASSERT_TRUE(stretches);
    EXPECT_EQ(stretches->first, 1u);
    EXPECT_EQ(stretches->second, 1u);
}

TEST_F(HideTwoPointsScriptTest, ARectangleOfTwoCornersOrThreePointsHidesThePieceUnderIt)
{
    for (const char* script : {"KX_HIDE_SQUARE\n700,100\n300,-100\n@esc\n",
                               "KX_HIDE_SQUARE2\n300,-100\n700,-100\n700,100\n@esc\n"}) {
        SCOPED_TRACE(script);
        const auto run = Run(script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        ASSERT_TRUE(read);
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        ASSERT_TRUE(space);
        int checked = 0;
        for (const host::ObjectId id : space->EntityIds()) {
            const std::string handle = host::ToUtf8(id.GetHandle().ToText());
            if (handle == pieceHandle) {
                ExpectRanges(On(Lines(id), L"PIPE"), {{0, 299.9}, {700.1, 1000}});
                ++checked;
            } else if (handle == besideHandle) {
                ExpectRanges(On(Lines(id), L"PIPE"), {{0, 1000}});
                ++checked;
            }
        }
        EXPECT_EQ(checked, 2);
    }
}

}  // namespace
}  // namespace tarvo::testing
