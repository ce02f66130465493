// The current layer around the commands that draw on layers of their own, in hostcad with the
// plug-in on a copy of the sample installation: each leaves the layer current that was current
// before it, so the next block the user inserts lands where the user put it.
#include "tarvo/app/tests/sample_installation_job.h"
#include "tarvo/app/tests/section_from_points_job.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using CurrentLayerScriptTest = SampleInstallationJobTest;

// The current layer of the saved drawing; empty when it cannot be read.
std::wstring CurrentLayer(const fs::path& drawing)
{
    auto read = host::dxf::Read(drawing);
    if (!read)
        return {};
    auto layer = host::OpenForRead<host::LayerRecord>(read->db.CurrentLayer());
    return layer ? layer->Name() : std::wstring();
}

constexpr wchar_t kUsersLayer[] = L"USER_NOTES";

// The installation's drawing given a layer of the user's own, made current; false when it cannot
// be read or written.
bool GiveUsersLayer(const fs::path& drawing)
{
    auto read = host::dxf::Read(drawing);
    if (!read)
        return false;
    host::Database& db = read->db;
    host::ObjectId layer;
    {
        auto table = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
        if (!table)
            return false;
        auto added = table->Add(std::make_unique<host::LayerRecord>(kUsersLayer));
        if (!added)
            return false;
        layer = *added;
    }
    return db.SetCurrentLayer(layer) == host::Status::Ok &&
           static_cast<bool>(host::dxf::Write(db, drawing));
}

TEST_F(CurrentLayerScriptTest, ACommandDrawingOnItsOwnLayersLeavesTheUsersLayerCurrent)
{
    struct Case {
        const char* what;
        const char* drawing;
        std::string command;
    };
    const Case cases[] = {
        {"the section from points (KX_SECTION_WITH)", "sections_plan.dxf",
         kSectionFromPointsJob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path drawing = sample / "Drawings" / c.drawing;
        ASSERT_TRUE(GiveUsersLayer(drawing));
        const fs::path after = Root() / "out" / "after.dxf";
        fs::remove(after);
        const auto run = Run(std::string("@open \"data/Drawings/") + c.drawing + "\"\n" + c.command,
                             after);
        EXPECT_EQ(CurrentLayer(after), kUsersLayer) << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
