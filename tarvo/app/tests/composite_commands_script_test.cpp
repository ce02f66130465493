// The composite-drawing commands and the design manager's drawing registration in hostcad with
// Tarvo.arx loaded on a copy of the sample installation: a composite drawing listed under a DWG
// name placed from the palette (read from the DXF beside it), Enter handing back to the palette,
// the selection saved from it under a DWG name (written as the DXF beside it), and drawn objects
// registered from the design manager's 複合図 tab.
#include "tarvo/app/tests/sample_installation_job.h"

#include "host/dxf/dxf_file.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

constexpr char kCompositeJob[] = R"(KX_DWG_DDRAW
@ui "配置" 102 dblclick "点検口"
1000,1000

@ui "配置" 32804 click
@file "data\Parts\複合図\保存.dwg"
@crossing 900,900 2000,1500


KX_DRAW_MANAGER
@ui "機器配置" 40000 select "複合図"
@ui "機器配置" 235 click
@file "data\Parts\複合図\登録.dxf"
@crossing 900,900 2000,1500




)";

class CompositeCommandsScriptTest : public SampleInstallationJobTest {
protected:
    // The lines of the model space of the drawing file, as (start, end).
    static std::vector<std::pair<host::Point3d, host::Point3d>> Lines(const fs::path& path)
    {
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        auto read = host::dxf::Read(path);
        EXPECT_TRUE(read) << path;
        if (!read)
            return lines;
        auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto line = read->db.OpenForRead<host::Line>(id))
                lines.emplace_back(line->Start(), line->End());
        return lines;
    }
};

TEST_F(CompositeCommandsScriptTest, PlacesSavesAndRegistersDrawingsThroughTheLoadedPlugIn)
{
    const fs::path saved = Root() / "out" / "composite.dxf";
    const auto run = Run(kCompositeJob, saved);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    // The access panel's diagonals, placed at (1000,1000) from 点検口.dwg's DXF.
    const auto placed = Lines(saved);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(placed[0].first.IsEqualTo({1000, 1000, 0}));
    EXPECT_TRUE(placed[0].second.IsEqualTo({1450, 1450, 0}));

    // The save: a DWG name writes the DXF beside it, based at the selection's lower-left corner.
    const fs::path composite = sample / "Parts" / fs::u8path("複合図");
    EXPECT_FALSE(fs::exists(composite / fs::u8path("保存.dwg")));
    const auto written = Lines(composite / fs::u8path("保存.dxf"));
    EXPECT_EQ(written.size(), 2u);
    EXPECT_NE(run.out.find("保存.dxf"), std::string::npos) << "the DXF written is said";

    // The registration from the design manager's drawing tab.
    EXPECT_EQ(Lines(composite / fs::u8path("登録.dxf")).size(), 2u) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
