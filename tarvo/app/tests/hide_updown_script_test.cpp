// KX_HIDE_UPDOWN as a user runs it: hostcad with the plug-in over two crossing pipe pieces, the
// vertical one drawn hidden under the horizontal one. Picking the vertical piece as upper and the
// horizontal one as lower swaps them: the vertical piece is whole at the crossing and the
// horizontal one is cut there.
#include "hide_fixture.h"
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

class HideUpDownScriptTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        horizontal = PieceFrom({0, 0, 0}, {6000, 0, 0}, L"2500");
        vertical = PieceFrom({3000, -3000, 0}, {3000, 3000, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(horizontal, vertical, nullptr, false), 0);
        ASSERT_TRUE(IsCut(vertical));
        horizontalHandle = host::ToUtf8(horizontal.GetHandle().ToText());
        verticalHandle = host::ToUtf8(vertical.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }

    // A single-line pipe piece inserted at its start, as drawn pieces are.
    host::ObjectId PieceFrom(const host::Point3d& a, const host::Point3d& b, const wchar_t* level)
    {
        HidePartSpec spec;
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = spec.lengths = {a, b};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", level}, {L"PMSK", L"1"}};
        return Part(spec);
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", script);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out" / "after.dxf").string()},
            Root() / "stderr.txt");
    }

    // The x ranges of the horizontal piece and the y ranges of the vertical one, as saved.
    std::optional<std::pair<std::size_t, std::size_t>> SavedStretches()
    {
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        if (!read)
            return std::nullopt;
        std::pair<std::size_t, std::size_t> stretches;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            const std::string handle = host::ToUtf8(id.GetHandle().ToText());
            if (handle == horizontalHandle)
                stretches.first = On(Lines(id), L"PIPE").size();
            else if (handle == verticalHandle)
                stretches.second = On(Lines(id), L"PIPE").size();
        }
        return stretches;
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
