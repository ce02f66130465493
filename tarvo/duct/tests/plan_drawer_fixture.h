// Blocks the plan symbol drawers refit: entities written into the test's block definition by
// code (lines, arcs, ellipses and points on a given layer), the standard foreign block of 5 lines,
// 1 arc and 4 connection points, and the ids of what the block holds.
#pragma once

#include "symbol_block_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <memory>
#include <string>

namespace tarvo::testing {

class PlanDrawerTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        SymbolBlockTest::SetUp();
        DuctCore_SetSymbolLength(200.0);
    }

    static void Add(host::BlockRecord& block, std::unique_ptr<host::Entity> entity,
                    const std::wstring& layer)
    {
        if (!layer.empty())
            (void)entity->SetLayer(layer);
        (void)block.AppendEntity(std::move(entity));
    }
    static void AddLine(host::BlockRecord& block, double x1, double y1, double x2, double y2,
                        const std::wstring& layer = L"0")
    {
        Add(block, std::make_unique<host::Line>(host::Point3d(x1, y1, 0), host::Point3d(x2, y2, 0)),
            layer);
    }
    static void AddArc(host::BlockRecord& block, double radius, const std::wstring& layer = L"0")
    {
        Add(block, std::make_unique<host::Arc>(host::Point3d(), host::Vector3d(0, 0, 1), radius,
                                               0.5, 5.5),
            layer);
    }
    static void AddPoint(host::BlockRecord& block, double x, double y,
                         const std::wstring& layer = KXCONECT_LAYER)
    {
        Add(block, std::make_unique<host::PointEntity>(host::Point3d(x, y, 0)), layer);
    }
    static void AddEllipse(host::BlockRecord& block, const std::wstring& layer = L"0")
    {
        Add(block, std::make_unique<host::Ellipse>(host::Point3d(), host::Vector3d(0, 0, 1),
                                                   host::Vector3d(80, 0, 0), 0.5, 0.0, 3.0),
            layer);
    }

    // Another symbol's entities: 5 lines, 1 arc and 4 connection points.
    void FillForeign()
    {
        DrawInto([](host::BlockRecord& block) {
            for (int i = 0; i < 5; ++i)
                AddLine(block, i * 10.0, 0, i * 10.0, 30);
            AddArc(block, 45.0);
            for (int i = 0; i < 4; ++i)
                AddPoint(block, i * 5.0, 5.0);
        });
    }

    // The id of the drawing's layer name, made when missing.
    host::ObjectId LayerId(const std::wstring& name)
    {
        auto layer = host::FindOrAddLayer(Db(), name);
        EXPECT_TRUE(layer);
        return layer ? *layer : host::ObjectId();
    }

    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }
};

}  // namespace tarvo::testing
