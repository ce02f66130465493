// What a DXF round trip must keep of a block's entities: kind, layer, line weight and defining
// geometry (handles and ids left out), read the same way from a drawing before it is saved and
// after it is read back.
#pragma once

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

// The cells a sheet drawing gave back; none, and a failure, when it gave an error.
template <typename Cell>
std::vector<Cell> SheetCells(host::Result<std::vector<Cell>> cells)
{
    EXPECT_TRUE(cells) << (cells ? "" : host::ToUtf8(cells.error().message));
    return cells ? std::move(*cells) : std::vector<Cell>{};
}

// Per sheet cell's block (a cell names its block and blockName), its entities' ids in order.
template <typename Cells>
std::map<std::wstring, host::ObjectIdList> IdsByBlock(const Cells& cells)
{
    std::map<std::wstring, host::ObjectIdList> ids;
    for (const auto& cell : cells)
        ids[cell.blockName] = host::OpenForRead<host::BlockRecord>(cell.block)->EntityIds();
    return ids;
}

// An entity as the round trip must keep it.
struct SheetEntity {
    std::wstring kind;
    std::wstring layer;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::vector<double> geometry;
};

inline SheetEntity SheetEntityOf(const host::Entity& entity)
{
    SheetEntity k{L"other", entity.Layer(), entity.GetLineWeight(), {}};
    const auto add = [&](const host::Point3d& p) { k.geometry.insert(k.geometry.end(), {p.x, p.y, p.z}); };
    if (const auto* line = dynamic_cast<const host::Line*>(&entity)) {
        k.kind = L"line";
        add(line->Start());
        add(line->End());
    } else if (const auto* arc = dynamic_cast<const host::Arc*>(&entity)) {
        k.kind = L"arc";
        add(arc->Center());
        k.geometry.insert(k.geometry.end(),
                          {arc->Radius(), arc->StartAngleRad(), arc->EndAngleRad()});
    } else if (const auto* circle = dynamic_cast<const host::Circle*>(&entity)) {
        k.kind = L"circle";
        add(circle->Center());
        k.geometry.push_back(circle->Radius());
    } else if (const auto* ellipse = dynamic_cast<const host::Ellipse*>(&entity)) {
        k.kind = L"ellipse";
        add(ellipse->Center());
        const host::Vector3d axis = ellipse->MajorAxis();
        k.geometry.insert(k.geometry.end(), {axis.x, axis.y, axis.z, ellipse->RadiusRatio(),
                                             ellipse->StartParamRad(), ellipse->EndParamRad()});
    } else if (const auto* point = dynamic_cast<const host::PointEntity*>(&entity)) {
        k.kind = L"point";
        add(point->Position());
    } else if (const auto* reference = dynamic_cast<const host::BlockReference*>(&entity)) {
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        k.kind = L"reference " + (block ? std::wstring(block->Name()) : std::wstring());
        add(reference->Position());
        k.geometry.push_back(reference->RotationRad());
    } else if (const auto* text = dynamic_cast<const host::Text*>(&entity)) {
        k.kind = L"text " + text->TextString();
        add(text->Position());
    }
    return k;
}

inline std::vector<SheetEntity> SheetEntitiesIn(host::ObjectId block)
{
    std::vector<SheetEntity> kept;
    for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds())
        kept.push_back(SheetEntityOf(*host::OpenForRead<host::Entity>(id)));
    return kept;
}

inline void ExpectSameSheetEntities(const std::vector<SheetEntity>& back, const std::vector<SheetEntity>& before)
{
    ASSERT_EQ(back.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].kind, before[i].kind);
        EXPECT_TRUE(host::EqualCaseless(back[i].layer, before[i].layer))
            << host::ToUtf8(back[i].layer) << " / " << host::ToUtf8(before[i].layer);
        EXPECT_EQ(back[i].weight, before[i].weight);
        ASSERT_EQ(back[i].geometry.size(), before[i].geometry.size());
        for (std::size_t g = 0; g < before[i].geometry.size(); ++g)
            EXPECT_NEAR(back[i].geometry[g], before[i].geometry[g], 1e-9) << "value " << g;
    }
}

using SheetEntitiesByBlock = std::map<std::wstring, std::vector<SheetEntity>>;

// Saves db as dxf and reads it back: every block named in before holds the entities it held, and
// the model space those it holds now.
inline void ExpectSheetComesBackFromDxf(host::Database& db, const std::filesystem::path& dxf,
                                        const SheetEntitiesByBlock& before)
{
    const std::vector<SheetEntity> model = SheetEntitiesIn(db.ModelSpaceId());
    ASSERT_TRUE(host::dxf::Write(db, dxf));
    auto read = host::dxf::Read(dxf);
    ASSERT_TRUE(read);
    host::Database& back = read->db;
    auto table = host::OpenForRead<host::BlockTable>(back.BlockTableId());
    ASSERT_TRUE(table);
    for (const auto& [name, entities] : before) {
        SCOPED_TRACE(host::ToUtf8(name));
        auto id = table->GetId(name);
        ASSERT_TRUE(id);
        ExpectSameSheetEntities(SheetEntitiesIn(*id), entities);
    }
    ExpectSameSheetEntities(SheetEntitiesIn(back.ModelSpaceId()), model);
}

}  // namespace tarvo::testing
