// A block definition the riser plan drawers refit: code-built contents (the foreign block of
// 5 lines, 1 arc and 4 connection points; parked and hide-layer entities) and the ids and
// drawing it holds afterwards.
#pragma once

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/plan/plan_symbol_shapes.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

// A segment expected from a shape, from (x1, y1) to (x2, y2).
struct Seg {
    double x1, y1, x2, y2;
};

// The segments in order, each end within 0.001.
inline void ExpectSegments(const std::vector<duct::plan::PlanSegment>& segments,
                           const std::vector<Seg>& expected)
{
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(segments[i].start, expected[i].x1, expected[i].y1, 1e-3));
        EXPECT_TRUE(Near(segments[i].end, expected[i].x2, expected[i].y2, 1e-3));
    }
}

class RiserPlanTest : public SymbolBlockTest {
protected:
    // Adds an entity to the current block on layer.
    void AddLine(const host::Point3d& a, const host::Point3d& b, const std::wstring& layer = L"0")
    {
        auto line = std::make_unique<host::Line>(a, b);
        Add(std::move(line), layer);
    }
    void AddArc(double radius, const std::wstring& layer = L"0")
    {
        auto arc =
            std::make_unique<host::Arc>(host::Point3d(), host::Vector3d(0, 0, 1), radius, 0.0, 1.0);
        Add(std::move(arc), layer);
    }
    void AddCircle(double radius, const std::wstring& layer = L"0")
    {
        auto circle =
            std::make_unique<host::Circle>(host::Point3d(), host::Vector3d(0, 0, 1), radius);
        Add(std::move(circle), layer);
    }
    void AddPoint(const host::Point3d& at, const std::wstring& layer = KXCONECT_LAYER)
    {
        Add(std::make_unique<host::PointEntity>(at), layer);
    }

    // The block of another symbol: 5 lines, 1 arc and 4 connection points.
    void FillForeign()
    {
        for (int i = 0; i < 5; ++i)
            AddLine({double(i), 0, 0}, {double(i), 10, 0});
        AddArc(40.0);
        for (int i = 0; i < 4; ++i)
            AddPoint({double(i) * 7, 3, 0});
    }

    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }

private:
    void Add(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        DrawInto([&](host::BlockRecord& block) {
            if (auto* db = block.GetDatabase())
                (void)host::FindOrAddLayer(*db, layer);
            (void)entity->SetLayer(layer);
            ASSERT_TRUE(block.AppendEntity(std::move(entity)));
        });
    }
};

}  // namespace tarvo::testing
