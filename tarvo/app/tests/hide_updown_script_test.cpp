// KX_HIDE_UPDOWN as a user runs it: hostcad with the plug-in over two crossing pipe pieces, the
// vertical one drawn hidden under the horizontal one. Picking the vertical piece as upper and the
// horizontal one as lower swaps them: the vertical piece is whole at the crossing and the
// horizontal one is cut there.
#include "hide_script_fixture.h"
#include "tarvo/app/hide/hide_cutting.h"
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

}  // namespace
}  // namespace tarvo::testing
