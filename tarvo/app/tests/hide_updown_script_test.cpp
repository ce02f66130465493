// KX_HIDE_UPDOWN as a user runs it: hostcad with the plug-in over two crossing pipe pieces, the
// vertical one drawn hidden under the horizontal one. Picking the vertical piece as upper and the
// horizontal one as lower swaps them: the vertical piece is whole at the crossing and the
// horizontal one is cut there. KX_HIDE_CHANGE swaps every selected pair that crosses where one of
// them is hidden, and leaves pairs without a hidden stretch alone.
#include "hide_script_fixture.h"
#include "tarvo/common/hide/hide_cutting.h"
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

class HideUpDownScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        horizontal = PipePieceFrom({0, 0, 0}, {6000, 0, 0}, L"2500");
        vertical = PipePieceFrom({3000, -3000, 0}, {3000, 3000, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(horizontal, vertical, nullptr, false), 0);
        ASSERT_TRUE(IsCut(vertical));
        horizontalHandle = host::ToUtf8(horizontal.GetHandle().ToText());
        verticalHandle = host::ToUtf8(vertical.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }

    // The x ranges of the horizontal piece and the y ranges of the vertical one, as saved.
    std::optional<std::pair<std::size_t, std::size_t>> SavedStretches()
    {
        return SavedPipeLineCounts(horizontalHandle, verticalHandle);
    }

    host::ObjectId horizontal, vertical;
    std::string horizontalHandle, verticalHandle;
};

TEST_F(HideUpDownScriptTest, PickingTheHiddenPieceAsUpperSwapsThePair)
{
    const auto run = Run("KX_HIDE_UPDOWN\n@pick 3000,2500\n@pick 1000,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto stretches = SavedStretches();
    ASSERT_TRUE(stretches);
    EXPECT_EQ(stretches->first, 2u) << "the horizontal piece is cut at the crossing";
    EXPECT_EQ(stretches->second, 1u) << "the vertical piece is whole again";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(HideUpDownScriptTest, PicksOfEmptySpaceAskAgainAndCancellingTheLowerChangesNothing)
{
    const auto run = Run("KX_HIDE_UPDOWN\n@pick 9000,9000\n@pick 3000,2500\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto stretches = SavedStretches();
    ASSERT_TRUE(stretches);
    EXPECT_EQ(stretches->first, 1u);
    EXPECT_EQ(stretches->second, 2u) << "still hidden under the horizontal piece";
}

// Pieces crossing a horizontal one at 2500: verticals at 2800 at the x given, each drawn hidden
// under the horizontal one when asked.
class HideChangeScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        horizontal = PipePieceFrom({0, 0, 0}, {6000, 0, 0}, L"2500");
        handles.push_back(host::ToUtf8(horizontal.GetHandle().ToText()));
    }
    void Vertical(double x, bool hidden)
    {
        const host::ObjectId vertical = PipePieceFrom({x, -3000, 0}, {x, 3000, 0}, L"2800");
        if (hidden) {
            ASSERT_EQ(KxceComn_HideUnderObject(horizontal, vertical, nullptr, false), 0);
            ASSERT_TRUE(IsCut(vertical));
        }
        handles.push_back(host::ToUtf8(vertical.GetHandle().ToText()));
    }
    void Save()
    {
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }
    // The numbers of pipe lines of the horizontal piece and of each vertical one, as saved.
    std::vector<std::size_t> SavedLineCounts()
    {
        std::vector<std::size_t> counts(handles.size(), 0);
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        if (!read)
            return {};
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            const std::string handle = host::ToUtf8(id.GetHandle().ToText());
            for (std::size_t i = 0; i < handles.size(); ++i)
                if (handles[i] == handle)
                    counts[i] = On(Lines(id), L"PIPE").size();
        }
        return counts;
    }
    static constexpr const char* kChangeAll = "KX_HIDE_CHANGE\n@crossing -100,-4000 7000,4000\n\n";

    host::ObjectId horizontal;
    std::vector<std::string> handles;
};

TEST_F(HideChangeScriptTest, AHiddenCrossingIsSwapped)
{
    ASSERT_NO_FATAL_FAILURE(Vertical(3000, true));
    ASSERT_NO_FATAL_FAILURE(Save());
    const auto run = Run(kChangeAll);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(SavedLineCounts(), (std::vector<std::size_t>{2, 1}))
        << "the horizontal piece is cut, the vertical one whole again";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

TEST_F(HideChangeScriptTest, CrossingPiecesWithoutAHiddenStretchStayAsTheyAre)
{
    ASSERT_NO_FATAL_FAILURE(Vertical(3000, false));
    ASSERT_NO_FATAL_FAILURE(Save());
    const auto run = Run(kChangeAll);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(SavedLineCounts(), (std::vector<std::size_t>{1, 1}));
}

TEST_F(HideChangeScriptTest, EveryPairOfThreeIsExaminedAndOnePieceSwapsInTwoPairs)
{
    // Both verticals hidden under the horizontal piece; they do not cross each other.
    ASSERT_NO_FATAL_FAILURE(Vertical(2000, true));
    ASSERT_NO_FATAL_FAILURE(Vertical(4000, true));
    ASSERT_NO_FATAL_FAILURE(Save());
    const auto run = Run(kChangeAll);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(SavedLineCounts(), (std::vector<std::size_t>{3, 1, 1}))
        << "the horizontal piece is cut at both crossings, both verticals are whole";
}

}  // namespace
}  // namespace tarvo::testing
