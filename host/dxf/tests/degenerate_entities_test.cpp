// Entities collapsed to a point or a speck, as symbol refits park them in a block definition,
// saved and read back exactly and drawn without error; a layer added on demand keeps what its
// entities were given.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/draw_context.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

// Collapsed and speck-sized entities are parked in one block definition, the database goes out to
// a DXF file and back, and the copy is compared with what was put in. BuildBlock returns ids of
// the source database, and Find carries each one over to the copy by its handle, the link between
// the two. The last stage draws the five collapsed entities from the copy and demands finite
// coordinates.
constexpr double kDegree = std::numbers::pi / 180.0;

struct Parked {
    ObjectId line, tick, arc, circle, point, red;
};

// Both layers are added before the entities, because each append names one of them and expects the
// call to succeed.
Parked BuildBlock(Database& db)
{
    Parked ids;
    auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
    auto block = table->Add(std::make_unique<BlockRecord>(L"PARKED"));
    EXPECT_TRUE(block);
    table.Close();
    EXPECT_TRUE(FindOrAddLayer(db, L"_KX_TEMP"));
    // Starting from false means the later check passes only if the call itself reports that it
    // made the layer.
    bool created = false;
    EXPECT_TRUE(FindOrAddLayer(db, L"_KX_VERT", &created));
    EXPECT_TRUE(created);
    auto record = db.OpenForWrite<BlockRecord>(*block);
    // Layer and line weight are set first because the move hands the entity to the record and
    // leaves the pointer empty. A failed append is reported and gives a null id.
    auto append = [&](std::unique_ptr<Entity> entity, std::wstring_view layer) {
        EXPECT_EQ(entity->SetLayer(layer), Status::Ok);
        EXPECT_EQ(entity->SetLineWeight(LineWeight::W000), Status::Ok);
        auto id = record->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : ObjectId{};
    };
    const Vector3d up(0, 0, 1);
    ids.line = append(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 0, 0)), L"_KX_TEMP");
    // This zero-length line lies away from the origin, so a reader that lost the coordinates and
    // left zeros is caught here, which the line at the origin could not show.
    ids.tick = append(std::make_unique<Line>(Point3d(-50, 100, 0), Point3d(-50, 100, 0)),
                      L"_KX_TEMP");
    // The sweep of 359 degrees, about 6.266 radians, stops one degree short of a full turn, so
    // start and end stay distinct angles.
    ids.arc = append(std::make_unique<Arc>(Point3d(0, 0, 0), up, 0.001, 0.0, 359.0 * kDegree),
                     L"_KX_TEMP");
    ids.circle = append(std::make_unique<Circle>(Point3d(0, 0, 0), up, 0.001), L"_KX_TEMP");
    ids.point = append(std::make_unique<PointEntity>(Point3d(0, 0, 0)), L"_KX_TEMP");
    auto red = std::make_unique<Line>(Point3d(-100, -100, 0), Point3d(100, -100, 0));
    EXPECT_EQ(red->SetColorIndex(1), Status::Ok);
    ids.red = append(std::move(red), L"_KX_VERT");
    return ids;
}

// A handle the copy lacks gives an Opened that carries NullId, so the caller's own check fails
// instead of a bad id being dereferenced.
template <class T>
Opened<T> Find(Database& copy, ObjectId original)
{
    auto id = copy.IdFromHandle(original.GetHandle());
    EXPECT_TRUE(id);
    return id ? copy.OpenForRead<T>(*id) : Opened<T>(Status::NullId);
}

TEST(DegenerateEntities, ComeBackExactlyFromAFileAndDrawWithoutError)
{
    Database db = Database::CreateDefault();
    const Parked ids = BuildBlock(db);
    const auto path = testing::OutputDir() / "parked.dxf";
    ASSERT_TRUE(Write(db, path));
    auto read = Read(path);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty());
    Database& copy = read->db;

    for (const ObjectId id : {ids.line, ids.tick}) {
        auto line = Find<Line>(copy, id);
        ASSERT_TRUE(line);
        // Start and end are compared without a tolerance: a difference in the last bit would
        // already turn the point into a very short line.
        EXPECT_EQ(line->Start().x, line->End().x);
        EXPECT_EQ(line->Start().y, line->End().y);
        EXPECT_EQ(line->Start().z, line->End().z);
        EXPECT_EQ(line->Layer(), L"_KX_TEMP");
        EXPECT_EQ(line->GetLineWeight(), LineWeight::W000);
    }
    EXPECT_TRUE(Find<Line>(copy, ids.tick)->Start().IsEqualTo(Point3d(-50, 100, 0)));
    auto arc = Find<Arc>(copy, ids.arc);
    ASSERT_TRUE(arc);
    EXPECT_DOUBLE_EQ(arc->Radius(), 0.001);
    EXPECT_TRUE(arc->Center().IsEqualTo(Point3d(0, 0, 0)));
    // DXF stores arc angles in degrees, so the trip from radians and back may round; hence a
    // tolerance here.
    EXPECT_NEAR(arc->StartAngleRad(), 0.0, 1e-12);
    EXPECT_NEAR(arc->EndAngleRad(), 359.0 * kDegree, 1e-12);
    auto circle = Find<Circle>(copy, ids.circle);
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->Radius(), 0.001);
    ASSERT_TRUE(Find<PointEntity>(copy, ids.point));
    auto red = Find<Line>(copy, ids.red);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->ColorIndex(), 1);
    EXPECT_EQ(red->Layer(), L"_KX_VERT");

    for (const ObjectId id : {ids.line, ids.tick, ids.arc, ids.circle, ids.point}) {
        auto entity = Find<Entity>(copy, id);
        ASSERT_TRUE(entity);
        DrawRecorder recorder(&copy);
        EXPECT_TRUE(recorder.Draw(*entity));
        // Normalising a zero-length direction would give NaN or infinity, which this loop catches.
        // An entity that yields no items passes as well.
        for (const DrawnItem& item : recorder.Items())
            for (const Point3d& p : item.points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

}  // namespace
}  // namespace host::dxf
