// Writes data/Drawings/floor-1F.dxf, the floor drawing the tower placement is tried on: the
// frame KX_WAKU (1:50, A3) with its floor record KX_FLOOR "1F", "4000" and the sample project
// P1 in KX_PROJECT "P1|0|0"; beside the place left free for towers (x 3000 to 14000, y 3000 to
// 9000) the objects a height is picked from: a block reference inserted at z 2500.4, a solid
// from z 0 to 3000, a structural member whose axis ends at z 2700 and a frame member (DXF 2018).
// Given the sample plant drawing, the floor also holds the plant's water pipe and riser (the
// parts the stacked-floor model converts, floor_parts.h), outside the place left for towers.
//   make_floor_1f_drawing OUT.dxf [PLANT.dxf]
#include "tools/testing/floor_parts.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<host::Polyline> FloorSquare(double x, double y, double size)
{
    auto square = std::make_unique<host::Polyline>();
    const double corners[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    for (int i = 0; i < 4; ++i)
        (void)square->AddVertexAt(i, {corners[i][0], corners[i][1]});
    (void)square->SetClosed(true);
    return square;
}

bool FloorAppend(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space && space->AppendEntity(std::move(entity));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_floor_1f_drawing OUT.dxf [PLANT.dxf]\n");
        return 2;
    }
    host::Database db = host::Database::CreateDefault();

    // The frame: an empty block, as the set-up leaves it, with its three records.
    bool made = floor_parts::AddFrame(db, L"1F", L"4000");

    // A pedestal block inserted at z 2500.4.
    const host::ObjectId pedestal = floor_parts::NamedBlock(db, L"PEDESTAL");
    if (!pedestal.IsNull()) {
        auto block = db.OpenForWrite<host::BlockRecord>(pedestal);
        made = made && block && block->AppendEntity(FloorSquare(-200, -200, 400));
    }
    made = made && FloorAppend(db, std::make_unique<host::BlockReference>(
                                       host::Point3d(16000, 4000, 2500.4), pedestal));

    // A solid 600 x 600 from z 0 to 3000.
    auto box = host::SolidModel::Box(600, 600, 3000);
    auto placed = box ? box->Transformed(host::Matrix3d::Translation({16000, 8000, 1500}))
                      : host::Result<host::SolidModel>(host::Status::InvalidInput);
    made = made && placed && FloorAppend(db, std::make_unique<host::Solid3d>(std::move(*placed)));

    // A beam rising to z 2700, and a brace of a frame.
    auto beam = std::make_unique<host::AecStructuralMember>();
    made = made && beam->SetAxis({15000, 11000, 2000}, {18000, 11000, 2700}) == host::Status::Ok &&
           beam->SetSection(100, 200) == host::Status::Ok && FloorAppend(db, std::move(beam));
    auto brace = std::make_unique<host::AecFrameMember>();
    made = made && brace->SetAxis({15000, 12500, 500}, {18000, 12500, 1500}) == host::Status::Ok &&
           brace->SetSection(50, 50) == host::Status::Ok && FloorAppend(db, std::move(brace));
    // Last, so the objects above keep their handles.
    made = made && (argc == 2 || floor_parts::AddPlantPipeAndRiser(db, argv[2]));
    if (!made) {
        std::fprintf(stderr, "make_floor_1f_drawing: the drawing could not be made\n");
        return 1;
    }
    auto written = host::dxf::Write(db, argv[1]);
    if (!written) {
        std::fprintf(stderr, "%s\n", host::ToUtf8(written.error().message).c_str());
        return 1;
    }
    return 0;
}
