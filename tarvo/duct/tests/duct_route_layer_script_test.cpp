// The layer of a duct route's parts as a user draws and edits them in hostcad with the plug-in on
// a copy of the sample data: a supply duct from (0,0) along x to an elbow at (6000,0) and down,
// a branch drawn from a pick on its first leg with Shift held (the tee splits the leg and
// re-makes its two pieces), then the first piece made 500 x 250 from the route-edit menu (the
// size change re-makes the piece and rebuilds its neighbours). Every part keeps the route's
// layer, its reference and the members of its block alike: none lies on layer "0".
#include "tarvo/app/tests/sample_installation_job.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

constexpr char kRouteAndBranch[] = R"(@new "Template/kx.dxf"
@key ESC
_ERASE
ALL

KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 409 select "400"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 412 check 1
@ui "ﾀﾞｸﾄ" 404 select "Shape3"
@ui "ﾀﾞｸﾄ" 413 click
0,0
@move 3000,0
@move 6000,0
6000,0
@move 6000,-1500
@move 6000,-3000
6000,-3000

@ui "ﾀﾞｸﾄ" 413 click
@click 3000,0 shift
@move 3000,-1000
@move 3000,-2000
3000,-2000

)";

constexpr char kSizeChange[] = R"(KX_ROOT_EDIT
@ui #10000 10004 click
@pick 1500,0
@ui #10020 10029 set "500"
@ui #10020 10030 set "250"
@ui #10020 10021 click
)";

constexpr wchar_t kRouteLayer[] = L"_KX_ダクト_角給気";

class DuctRouteLayerScriptTest : public SampleInstallationJobTest {};

TEST_F(DuctRouteLayerScriptTest, EveryPartKeepsTheRoutesLayerThroughTheTeeSplitAndTheSizeChange)
{
    struct Stage {
        const char* name;
        std::string script;
        std::size_t parts;  // duct parts at least: four pieces, the elbow and the tee
        bool resized;
    };
    const Stage stages[] = {
        {"tee split", kRouteAndBranch, 6, false},
        {"size change and rebuild", std::string(kRouteAndBranch) + kSizeChange, 6, true},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        const fs::path saved = Root() / "out" / "after.dxf";
        const host::test::HostcadRun run = Run(stage.script, saved);
        ASSERT_EQ(run.exitCode, 0) << run.out << ReadBytes(Root() / "stderr.txt");
        auto read = host::dxf::Read(saved);
        ASSERT_TRUE(read);
        host::Database& db = read->db;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        std::size_t parts = 0;
        bool resized = false;
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || !hostutil::HasXData(*reference, L"KX_LINK"))
                continue;
            ++parts;
            if (const auto attributes = hostutil::XDataStrings(*reference, L"KX_ATTR"))
                for (const std::wstring& item : *attributes)
                    resized = resized || item.starts_with(L"S121|500|");
            const std::wstring handle = id.GetHandle().ToText();
            EXPECT_EQ(reference->Layer(), kRouteLayer) << "part " << host::ToUtf8(handle);
            auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
            ASSERT_TRUE(block);
            std::size_t onZero = 0;
            for (const host::ObjectId member : block->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(member);
                    entity && entity->Layer() == L"0")
                    ++onZero;
            EXPECT_EQ(onZero, 0u) << "members of part " << host::ToUtf8(handle) << " on layer 0";
        }
        EXPECT_GE(parts, stage.parts);
        EXPECT_EQ(resized, stage.resized) << "a part 500 wide";
    }
}

}  // namespace
}  // namespace tarvo::testing
