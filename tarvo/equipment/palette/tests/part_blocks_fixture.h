// Part blocks for the palette's tests: a block of given entities in the test's drawing and a
// reference to it in model space.
#pragma once

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class PartBlocksTest : public RouteDrawingTest {
protected:
    // An entity on a layer.
    template <class Kind, class... Args>
    std::unique_ptr<host::Entity> On(const wchar_t* layer, Args&&... args)
    {
        auto entity = std::make_unique<Kind>(std::forward<Args>(args)...);
        EnsureLayer(layer);
        EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok) << host::ToUtf8(layer);
        return entity;
    }
    void EnsureLayer(const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        if (!table->Has(name))
            ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(name)));
    }
    // A block of the entities (ids in block order into *members when given).
    host::ObjectId MakeBlock(const std::wstring& name,
                             std::vector<std::unique_ptr<host::Entity>> entities,
                             host::ObjectIdList* members = nullptr)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            block = *added;
        }
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        for (auto& entity : entities) {
            auto id = record->AppendEntity(std::move(entity));
            EXPECT_TRUE(id);
            if (members != nullptr && id)
                members->push_back(*id);
        }
        return block;
    }
    // A reference to the block in model space.
    host::ObjectId Insert(host::ObjectId block, const host::Point3d& at = {0, 0, 0},
                          const wchar_t* layer = L"0", double rotationRad = 0.0)
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        EnsureLayer(layer);
        (void)reference->SetLayer(layer);
        (void)reference->SetRotationRad(rotationRad);
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = model->AppendEntity(std::move(reference));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
    template <class... Entities>
    static std::vector<std::unique_ptr<host::Entity>> List(Entities... entities)
    {
        std::vector<std::unique_ptr<host::Entity>> list;
        (list.push_back(std::move(entities)), ...);
        return list;
    }
    // The supply arrow drawing of the system folder, read where a drawing is named.
    void WriteSupplyArrowDrawing()
    {
        host::Database arrow = host::Database::CreateDefault();
        auto model = host::OpenForWrite<host::BlockRecord>(arrow.ModelSpaceId());
        ASSERT_TRUE(model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{0, 50, 0})));
        model = {};
        ASSERT_TRUE(host::dxf::Write(arrow, Installation() / "System" / "制気口吹出し矢印.dxf"));
    }
};

// An air terminal of the tests: the palette's part as body and four arrows of the supply block.
inline int TestOutletPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                          std::vector<std::unique_ptr<host::Entity>>& arrows)
{
    if (KikiDlg_MakePartEntity(palette, body, 0) != 0)
        return -1;
    host::ObjectId arrow;
    if (equipment::LoadOutletArrowBlock(0, arrow) != 0 || arrow.IsNull())
        return -1;
    for (int i = 0; i < 4; ++i)
        arrows.push_back(std::make_unique<host::BlockReference>(host::Point3d{}, arrow));
    return 0;
}

}  // namespace tarvo::testing
