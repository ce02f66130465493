// Route clipping as a user runs it: hostcad with the plug-in over two crossing single-line pipe
// pieces. KX_ROOT_CLIP shows the clipping dialog; 切断 hands over to the picks, Enter cuts the
// gap and the dialog comes back; 回復 makes a picked piece whole again.
#include "hide_script_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteClipScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        horizontal = PipePieceFrom({0, 0, 0}, {6000, 0, 0}, L"2500");
        vertical = PipePieceFrom({3000, -3000, 0}, {3000, 3000, 0}, L"2800");
        horizontalHandle = host::ToUtf8(horizontal.GetHandle().ToText());
        verticalHandle = host::ToUtf8(vertical.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
    }

    // The drawn stretches of the piece with the handle (x for the horizontal piece, y for the
    // vertical one, drawing coordinates), as saved.
    std::vector<std::pair<double, double>> SavedStretches(const std::string& handle, bool alongY)
    {
        std::vector<std::pair<double, double>> stretches;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        if (!read)
            return stretches;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            if (host::ToUtf8(id.GetHandle().ToText()) != handle)
                continue;
            auto reference = host::OpenForRead<host::BlockReference>(id);
            const host::Point3d at = reference->Position();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds()) {
                auto line = host::OpenForRead<host::Line>(member);
                if (!line || line->Layer() != L"PIPE")
                    continue;
                const double a = alongY ? line->Start().y + at.y : line->Start().x + at.x;
                const double b = alongY ? line->End().y + at.y : line->End().x + at.x;
                stretches.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
        std::sort(stretches.begin(), stretches.end());
        return stretches;
    }
    void ExpectAuditClean()
    {
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }

    host::ObjectId horizontal, vertical;
    std::string horizontalHandle, verticalHandle;
};

TEST_F(RouteClipScriptTest, CuttingUnderTheFirstPickedPieceGapsTheSecondAndTheDialogComesBack)
{
    // The first run takes the default width, the second a width of 4 mm: twice the gap.
    std::vector<double> gaps;
    for (const char* width : {"", "@ui #4000 4001 set \"4\"\n"}) {
        SCOPED_TRACE(width);
        const auto run = Run(std::string("KX_ROOT_CLIP\n") + width +
                             "@ui #4000 4004 click\n@pick 1000,0\n@pick 3000,1000\n\n"
                             "@ui #4000 2 click\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(SavedStretches(horizontalHandle, false).size(), 1u) << "the upper piece is whole";
        const auto cut = SavedStretches(verticalHandle, true);
        ASSERT_EQ(cut.size(), 2u);
        EXPECT_DOUBLE_EQ(cut[0].first, -3000.0);
        EXPECT_DOUBLE_EQ(cut[1].second, 3000.0);
        EXPECT_NEAR(cut[0].second, -cut[1].first, 1e-6) << "the gap is centred on the crossing";
        gaps.push_back(cut[1].first - cut[0].second);
        ExpectAuditClean();
    }
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_GT(gaps[0], 0.0);
    EXPECT_NEAR(gaps[1], 2.0 * gaps[0], 1e-6);
}

TEST_F(RouteClipScriptTest, TheOrderBelowGapsTheFirstPickedPieceAndRestoreMakesItWhole)
{
    struct Case {
        const char* script;
        std::size_t horizontalStretches;
    };
    const Case cases[] = {
        {"KX_ROOT_CLIP\n@ui #4000 4003 click\n@ui #4000 4004 click\n@pick 1000,0\n"
         "@pick 3000,1000\n\n@ui #4000 2 click\n",
         2},
        {"KX_ROOT_CLIP\n@ui #4000 4003 click\n@ui #4000 4004 click\n@pick 1000,0\n"
         "@pick 3000,1000\n\n@ui #4000 4005 click\n@pick 1000,0\n\n@ui #4000 2 click\n",
         1},
        // A cancel at the picks ends the cycle with nothing changed.
        {"KX_ROOT_CLIP\n@ui #4000 4004 click\n@pick 1000,0\n@esc\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(SavedStretches(horizontalHandle, false).size(), c.horizontalStretches);
        EXPECT_EQ(SavedStretches(verticalHandle, true).size(), 1u);
        ExpectAuditClean();
    }
}

}  // namespace
}  // namespace tarvo::testing
