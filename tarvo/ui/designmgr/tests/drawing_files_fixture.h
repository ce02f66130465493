// Small drawing files for the drawing panes, the registration and the composite drawings: lines,
// connection points and parts carrying KX_LINK and KX_ATTR with a level, written as DXF.
#pragma once

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/dxf/dxf_file.h"

#include <memory>
#include <vector>

namespace tarvo::ui::testing {

namespace fs = std::filesystem;
using tarvo::testing::WriteBytes;

struct DrawnLine {
    host::Point3d from;
    host::Point3d to;
    int level = -1;  // >= 0: a part with KX_LINK and KX_ATTR S401 of this level
};

// Appends the lines (parts where they carry a level) and connection points to db's model space.
inline void FillDrawing(host::Database& db, const std::vector<DrawnLine>& lines,
                        const std::vector<host::Point3d>& connects = {})
{
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(&db);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const DrawnLine& line : lines) {
        auto id = space->AppendEntity(std::make_unique<host::Line>(line.from, line.to));
        ASSERT_TRUE(id);
        if (line.level < 0)
            continue;
        ASSERT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", {L"0|"}), hostutil::XDataWrite::Written);
        ASSERT_EQ(hostutil::WriteXDataStrings(
                      *id, L"KX_ATTR",
                      {L"1|PART|1|", L"S401|" + std::to_wstring(line.level) + L"|0|0|0|0|"}),
                  hostutil::XDataWrite::Written);
    }
    for (const host::Point3d& at : connects) {
        auto point = std::make_unique<host::PointEntity>(at);
        ASSERT_EQ(point->SetLayer(KXCONECT_LAYER), host::Status::Ok);
        ASSERT_TRUE(space->AppendEntity(std::move(point)));
    }
    space.Close();
    host::SetWorkingDatabase(working);
}

inline void WriteDrawingFile(const fs::path& path, const std::vector<DrawnLine>& lines,
                             const std::vector<host::Point3d>& connects = {})
{
    host::Database db = host::Database::CreateDefault();
    FillDrawing(db, lines, connects);
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(host::dxf::Write(db, path));
}

}  // namespace tarvo::ui::testing
