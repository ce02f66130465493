// Placed parts for the hatching tests: a named block of given entities (hidden outlines on
// KXHIDE_LAYER) inserted at the origin, turned as asked, and a reading of the marker records of
// the duct hatch lines in a block.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {

struct PlacedPart {
    host::ObjectId reference;
    host::ObjectId block;
};

inline std::unique_ptr<host::Entity> OnHiddenLayer(std::unique_ptr<host::Entity> entity)
{
    (void)entity->SetLayer(KXHIDE_LAYER);
    return entity;
}

// Four hidden lines of a 1000 x 400 rectangle, drawn in no particular direction or order.
inline std::vector<std::unique_ptr<host::Entity>> HiddenRectangle()
{
    using host::Point3d;
    std::vector<std::unique_ptr<host::Entity>> lines;
    lines.push_back(
        OnHiddenLayer(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1000, 0, 0))));
    lines.push_back(
        OnHiddenLayer(std::make_unique<host::Line>(Point3d(0, 400, 0), Point3d(1000, 400, 0))));
    lines.push_back(
        OnHiddenLayer(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(0, 400, 0))));
    lines.push_back(
        OnHiddenLayer(std::make_unique<host::Line>(Point3d(1000, 400, 0), Point3d(1000, 0, 0))));
    return lines;
}

inline PlacedPart PlacePart(host::Database& db, const std::wstring& name, double rotationDeg,
                            std::vector<std::unique_ptr<host::Entity>> entities)
{
    PlacedPart part;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        if (!added)
            return part;
        part.block = *added;
    }
    (void)host::FindOrAddLayer(db, KXHIDE_LAYER);
    {
        auto block = host::OpenForWrite<host::BlockRecord>(part.block);
        for (auto& entity : entities)
            (void)block->AppendEntity(std::move(entity));
    }
    auto reference = std::make_unique<host::BlockReference>(host::Point3d(), part.block);
    (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::move(reference));
    EXPECT_TRUE(id);
    if (id)
        part.reference = *id;
    return part;
}

// The marker records of the block's duct hatch lines, in record order.
inline std::vector<host::StringList> HatchMarkers(host::ObjectId block)
{
    std::vector<host::StringList> markers;
    for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds()) {
        host::StringList strings;
        if (hostutil::ReadXDataStrings(id, duct::kDuctHatchingApp, strings) ==
            hostutil::XDataRead::Found)
            markers.push_back(strings);
    }
    return markers;
}

}  // namespace tarvo::testing
