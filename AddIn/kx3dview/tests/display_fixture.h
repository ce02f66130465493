// Fixture drawings of the 3D display tests, built in code: 3D blocks of boxes, a cylinder and a
// mesh referenced on 3D layers, a plan reference on "DUCT", and external references to drawings
// written beside the plan.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kx3d::display_fixture {

inline host::ObjectId AddBlock(host::Database& db, const std::wstring& name)
{
    auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (auto found = table->GetId(name))
        return *found;
    auto id = table->Add(std::make_unique<host::BlockRecord>(name));
    EXPECT_TRUE(id);
    return id ? *id : host::ObjectId{};
}

inline void AddToBlock(host::ObjectId block, std::unique_ptr<host::Entity> entity,
                       const std::wstring& layer = L"0", int colour = 0)
{
    if (colour != 0)
        (void)entity->SetColorIndex(colour);
    (void)entity->SetLayer(layer);
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->AppendEntity(std::move(entity)));
}

inline std::unique_ptr<host::Entity> BoxAt(double x, double y, double z, double dx, double dy,
                                           double dz)
{
    auto model = host::SolidModel::Box(dx, dy, dz);
    EXPECT_TRUE(model);
    auto solid = std::make_unique<host::Solid3d>(std::move(*model));
    // The box is made about its centre: moved so its low corner is at (x, y, z).
    (void)solid->TransformBy(host::Matrix3d::Translation({x + dx / 2, y + dy / 2, z + dz / 2}));
    return solid;
}

inline std::unique_ptr<host::Entity> CylinderAt(double x, double y, double z, double radius,
                                                double height)
{
    auto model = host::SolidModel::Frustum(height, radius, radius);
    EXPECT_TRUE(model);
    auto solid = std::make_unique<host::Solid3d>(std::move(*model));
    // Made about its centre: moved so its base is at (x, y, z).
    (void)solid->TransformBy(host::Matrix3d::Translation({x, y, z + height / 2}));
    return solid;
}

// A bent sheet: a grid of 3 x 4 points rising along x and y, so that every fixed view sees it.
inline std::unique_ptr<host::Entity> MeshAt(double x, double y, double z)
{
    std::vector<host::Point3d> points;
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n)
            points.push_back({x + m * 100.0, y + n * 100.0, z + (m + n) * 100.0 + m * m * 20.0});
    auto mesh = std::make_unique<host::PolygonMesh>();
    EXPECT_EQ(mesh->Set(3, 4, points), host::Status::Ok);
    return mesh;
}

inline host::ObjectId Reference(host::Database& db, host::ObjectId block, const std::wstring& layer,
                                const host::Point3d& at = {})
{
    EXPECT_TRUE(host::FindOrAddLayer(db, layer));
    auto reference = std::make_unique<host::BlockReference>(at, block);
    EXPECT_EQ(reference->SetLayer(layer), host::Status::Ok);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::move(reference));
    EXPECT_TRUE(id);
    return id ? *id : host::ObjectId{};
}

// An external reference named name to the file path (as the block stores it).
inline host::ObjectId XrefReference(host::Database& db, const std::wstring& name,
                                    const std::wstring& path)
{
    const host::ObjectId block = AddBlock(db, name);
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        EXPECT_EQ(record->SetPathName(path), host::Status::Ok);
    }
    return Reference(db, block, L"0");
}

// A drawing with a box on "_KX_3D_PIPE" and a smaller one inside it on "PLAN", written as file.
inline void WriteExternalDrawing(const std::filesystem::path& file)
{
    host::Database db = host::Database::CreateDefault();
    ASSERT_TRUE(host::FindOrAddLayer(db, L"_KX_3D_PIPE"));
    ASSERT_TRUE(host::FindOrAddLayer(db, L"PLAN"));
    auto box = BoxAt(0, 0, 0, 300, 300, 300);
    (void)box->SetLayer(L"_KX_3D_PIPE");
    auto plan = BoxAt(100, 100, 100, 100, 100, 100);
    (void)plan->SetLayer(L"PLAN");
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(box)));
        ASSERT_TRUE(space->AppendEntity(std::move(plan)));
    }
    ASSERT_TRUE(host::dxf::Write(db, file));
}

}  // namespace kx3d::display_fixture

namespace kx3d::display_fixture {

// The model of the display window tests: a red and a blue box on "_KX_3D_DUCT", a green cylinder
// on "_KX_3D_PIPE" and a yellow bent mesh on "_KX_3D_DUCT", each in a 3D block of its own and
// placed so that every fixed view sees each of them.
inline void BuildDisplayModel(host::Database& db)
{
    const host::ObjectId boxes = AddBlock(db, L"_KX_3D1A");
    AddToBlock(boxes, BoxAt(0, -200, 0, 1000, 600, 300), L"0", 1);
    AddToBlock(boxes, BoxAt(1200, 0, 0, 500, 400, 600), L"0", 5);
    const host::ObjectId pipe = AddBlock(db, L"_KX_3D2B");
    AddToBlock(pipe, CylinderAt(0, 0, 0, 150, 1200), L"0", 3);
    const host::ObjectId sheet = AddBlock(db, L"_KX_3D3C");
    AddToBlock(sheet, MeshAt(0, 0, 0), L"0", 2);
    Reference(db, boxes, L"_KX_3D_DUCT");
    Reference(db, pipe, L"_KX_3D_PIPE", {2200, 200, 0});
    Reference(db, sheet, L"_KX_3D_DUCT", {2500, 800, 0});
}

}  // namespace kx3d::display_fixture
