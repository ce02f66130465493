// A small drawing of what the exchange writes and reads: a layer, a registered application, a
// block of a line, a circle, an arc, a light-weight polyline with a bulge, a connection point and
// an attribute definition, and a reference to it in model space with its attribute and extended
// data in Japanese; a text and a 2D polyline beside it.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

namespace host::dxf::testing {

// The checks are EXPECT and not ASSERT, because ASSERT leaves by a plain return, which a function
// that returns a Database can't have.
inline Database SmallExchangeDrawing()
{
    Database db = Database::CreateDefault();
    // The application is registered first, since the extended data set at the end names it.
    EXPECT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    {
        // The layer is added, and its table closed again, before the connection points are put on
        // it.
        auto layers = db.OpenForWrite<SymbolTable>(db.LayerTableId());
        EXPECT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"_KX_CONNECT")));
    }
    ObjectId block;
    {
        auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        // A name that starts with *U marks an anonymous block, so the reference below finds the
        // block by the id kept here and not by name.
        auto added = table->Add(std::make_unique<BlockRecord>(L"*U"));
        EXPECT_TRUE(added);
        block = *added;
    }
    {
        auto definition = db.OpenForWrite<BlockRecord>(block);
        EXPECT_TRUE(definition->AppendEntity(
            std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{1000, 0, 0})));
        EXPECT_TRUE(definition->AppendEntity(
            std::make_unique<Circle>(Point3d{500, 0, 0}, Vector3d{0, 0, 1}, 150.5)));
        // The angles are in radians: from 0 to a quarter turn, so the arc runs from (200, 0) to
        // (0, 200).
        EXPECT_TRUE(definition->AppendEntity(
            std::make_unique<Arc>(Point3d{0, 0, 0}, Vector3d{0, 0, 1}, 200.0, 0.0,
                                  1.5707963267948966)));
        auto outline = std::make_unique<Polyline>();
        EXPECT_EQ(outline->AddVertexAt(0, Point2d{0, 100}), Status::Ok);
        // A bulge is the tangent of a quarter of the arc's angle and belongs to the segment that
        // starts at its vertex. Here 0.5 gives about 106 degrees from (1000, 100) to (1000, -100),
        // standing 50 off the chord of 200.
        EXPECT_EQ(outline->AddVertexAt(1, Point2d{1000, 100}, 0.5), Status::Ok);
        EXPECT_EQ(outline->AddVertexAt(2, Point2d{1000, -100}), Status::Ok);
        // Closing adds the segment from the third vertex back to the first.
        EXPECT_EQ(outline->SetClosed(true), Status::Ok);
        EXPECT_TRUE(definition->AppendEntity(std::move(outline)));
        // The points lie on the two ends of the block's line.
        for (double x : {0.0, 1000.0}) {
            auto point = std::make_unique<PointEntity>(Point3d{x, 0, 0});
            EXPECT_EQ(point->SetLayer(L"_KX_CONNECT"), Status::Ok);
            EXPECT_TRUE(definition->AppendEntity(std::move(point)));
        }
        EXPECT_TRUE(definition->AppendEntity(std::make_unique<AttributeDefinition>(
            Point3d{0, -50, 0}, L"", L"SNAM", L"名称", 25.0)));
    }
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto reference =
        space->AppendEntity(std::make_unique<BlockReference>(Point3d{100, 200, 2500}, block));
    EXPECT_TRUE(reference);
    EXPECT_TRUE(space->AppendEntity(
        std::make_unique<Text>(Point3d{0, -500, 0}, L"給気ダクト 400x200", 100.0)));
    EXPECT_TRUE(space->AppendEntity(std::make_unique<Polyline2d>(
        std::vector<Point3d>{{0, -800, 0}, {600, -800, 0}, {600, -1200, 0}},
        std::vector<double>{}, false)));
    // Model space is closed before the reference in it is opened for writing; the id is enough to
    // find it again.
    space.Close();
    auto opened = db.OpenForWrite<BlockReference>(*reference);
    // The position is in model space, not in the block: the insertion point (100, 200, 2500) plus
    // the definition's offset (0, -50, 0). The tag SNAM pairs the attribute with its definition.
    EXPECT_TRUE(opened->AppendAttribute(
        std::make_unique<Attribute>(Point3d{100, 150, 2500}, L"ダクト", L"SNAM", 25.0)));
    // Group 1001 names the application and has to come before the values that belong to it.
    EXPECT_EQ(opened->SetXData({{1001, std::wstring(L"KX_LINK")},
                                {1000, std::wstring(L"2|角ダクト|ダクト|")}}),
              Status::Ok);
    return db;
}

}  // namespace host::dxf::testing
