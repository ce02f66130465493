// Writes data/Drawings/solids_iso.dxf, the drawing of modelled solids the 3D view pictures are
// tried on: a 1000 x 600 x 400 box, a cylinder of radius 250 and height 800 beside it, and a
// 200 x 200 square swept along a bent path beyond them, all from (8000, 5000, 0) on, inside the
// sheet the main plug-in frames the drawing with (DXF 2018).
//   make_solids_drawing OUT.dxf
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cstdio>

namespace {

bool Append(host::Database& db, host::Result<host::SolidModel> model, const host::Vector3d& at)
{
    if (!model)
        return false;
    const host::Vector3d sheetMiddle(8000, 5000, 0);
    auto placed = model->Transformed(host::Matrix3d::Translation(at + sheetMiddle));
    if (!placed)
        return false;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space && space->AppendEntity(std::make_unique<host::Solid3d>(std::move(*placed)));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_solids_drawing OUT.dxf\n");
        return 2;
    }
    host::Database db = host::Database::CreateDefault();
    auto square = host::SolidRegion::FromClosedChain(
        {{-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}});
    const bool made =
        square && Append(db, host::SolidModel::Box(1000, 600, 400), {500, 300, 200}) &&
        Append(db, host::SolidModel::Frustum(800, 250, 250), {1700, 300, 400}) &&
        Append(db,
               host::SolidModel::Sweep(*square, {{0, 1500, 200}, {1500, 1500, 200},
                                                 {2200, 1500, 900}}),
               {});
    if (!made) {
        std::fprintf(stderr, "make_solids_drawing: a solid could not be modelled\n");
        return 1;
    }
    auto written = host::dxf::Write(db, argv[1]);
    if (!written) {
        std::fprintf(stderr, "%s\n", host::ToUtf8(written.error().message).c_str());
        return 1;
    }
    return 0;
}
