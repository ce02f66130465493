// The blocks the plan symbol drawers refit, written by test code: lines, arcs, circles,
// ellipses and points on a given layer; the standard blocks (empty, 5 lines with 1 arc and 4
// connection points, parked entities with hide-layer lines, another symbol's entities); the rows
// every drawer's table runs, and the checks of what a block holds afterwards.
#pragma once

#include "symbol_block_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/plan/plan_symbol_shapes.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

enum class PlanFixture { Empty, LinesArcPoints, ParkedAndHidden, ForeignSymbol };

inline const char* FixtureName(PlanFixture fixture)
{
    switch (fixture) {
        case PlanFixture::Empty: return "empty block";
        case PlanFixture::LinesArcPoints: return "5 lines, 1 arc, 4 connection points";
        case PlanFixture::ParkedAndHidden: return "parked entities and hide-layer lines";
        case PlanFixture::ForeignSymbol: return "another symbol's entities";
    }
    return "";
}

// One row of a drawer's table: the block it starts from, how many entities it holds after the
// drawing, and what they must be.
struct FixtureRow {
    PlanFixture fixture;
    std::size_t count;
    std::function<void(const std::vector<DrawnEntity>&)> check;
};

// A segment expected from a shape, from (x1, y1) to (x2, y2).
struct Seg {
    double x1, y1, x2, y2;
};

class PlanDrawerTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        DuctCore_SetSymbolLength(200.0);
        duct::DuctPaletteGlobals().ormundVariant = false;
        DuctView_SetSymbolSizes();
    }

    // Appends the entity to block on layer (added to the drawing when missing).
    static void Add(host::BlockRecord& block, std::unique_ptr<host::Entity> entity,
                    const std::wstring& layer)
    {
        if (auto* db = block.GetDatabase())
            (void)host::FindOrAddLayer(*db, layer);
        (void)entity->SetLayer(layer);
        ASSERT_TRUE(block.AppendEntity(std::move(entity)));
    }
    static void AddLine(host::BlockRecord& block, const host::Point3d& a, const host::Point3d& b,
                        const std::wstring& layer = L"0")
    {
        Add(block, std::make_unique<host::Line>(a, b), layer);
    }
    static void AddLine(host::BlockRecord& block, double x1, double y1, double x2, double y2,
                        const std::wstring& layer = L"0")
    {
        AddLine(block, host::Point3d(x1, y1, 0), host::Point3d(x2, y2, 0), layer);
    }
    // An arc about the origin, counter-clockwise from startRad to endRad.
    static void AddArc(host::BlockRecord& block, double radius, const std::wstring& layer = L"0",
                       double startRad = 0.5, double endRad = 5.5)
    {
        Add(block, std::make_unique<host::Arc>(host::Point3d(), host::Vector3d(0, 0, 1), radius,
                                               startRad, endRad),
            layer);
    }
    static void AddCircle(host::BlockRecord& block, double radius, const std::wstring& layer)
    {
        Add(block, std::make_unique<host::Circle>(host::Point3d(), host::Vector3d(0, 0, 1), radius),
            layer);
    }
    static void AddPoint(host::BlockRecord& block, const host::Point3d& at,
                         const std::wstring& layer = KXCONECT_LAYER)
    {
        Add(block, std::make_unique<host::PointEntity>(at), layer);
    }
    static void AddPoint(host::BlockRecord& block, double x, double y,
                         const std::wstring& layer = KXCONECT_LAYER)
    {
        AddPoint(block, host::Point3d(x, y, 0), layer);
    }
    static void AddEllipse(host::BlockRecord& block, const std::wstring& layer = L"0")
    {
        Add(block, std::make_unique<host::Ellipse>(host::Point3d(), host::Vector3d(0, 0, 1),
                                                   host::Vector3d(80, 0, 0), 0.5, 0.0, 3.0),
            layer);
    }

    // The same on the current block; an arc here runs from 0 to 1 radian.
    void AddLine(const host::Point3d& a, const host::Point3d& b, const std::wstring& layer = L"0")
    {
        DrawInto([&](host::BlockRecord& block) { AddLine(block, a, b, layer); });
    }
    void AddArc(double radius, const std::wstring& layer = L"0")
    {
        DrawInto([&](host::BlockRecord& block) { AddArc(block, radius, layer, 0.0, 1.0); });
    }
    void AddCircle(double radius, const std::wstring& layer = L"0")
    {
        DrawInto([&](host::BlockRecord& block) { AddCircle(block, radius, layer); });
    }
    void AddPoint(const host::Point3d& at, const std::wstring& layer = KXCONECT_LAYER)
    {
        DrawInto([&](host::BlockRecord& block) { AddPoint(block, at, layer); });
    }

    // Another symbol's block: 5 lines, 1 arc of arcRadius and 4 connection points.
    void FillForeign(double arcRadius = 40.0)
    {
        for (int i = 0; i < 5; ++i)
            AddLine({double(i), 0, 0}, {double(i), 10, 0});
        AddArc(arcRadius);
        for (int i = 0; i < 4; ++i)
            AddPoint({double(i) * 7, 3, 0});
    }

    // Fills the current block with the fixture's entities.
    void Fill(PlanFixture fixture)
    {
        switch (fixture) {
            case PlanFixture::Empty:
                return;
            case PlanFixture::LinesArcPoints:
                FillForeign(50.0);
                return;
            case PlanFixture::ParkedAndHidden:
                AddLine({0, 0, 0}, {0, 0, 0}, KXSHELTER_LAYER);
                AddLine({1, 2, 0}, {3, 4, 0}, KXHIDE_LAYER);
                AddPoint({0, 0, 0}, KXSHELTER_LAYER);
                AddLine({5, 5, 0}, {5, 5, 0}, KXSHELTER_LAYER);
                return;
            case PlanFixture::ForeignSymbol:
                AddCircle(80.0);
                AddLine({-100, -100, 0}, {100, 100, 0}, L"DUCT");
                AddPoint({-100, 0, 0});
                return;
        }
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

    // Each row on a fresh block: draw (0 expected), the row's check, outs (the drawer's out
    // points); then drawn again, with the same ids and, unless the row starts from parked lines
    // (which the first drawing's parked lines join), the same drawing; a third drawing changes
    // nothing.
    void RunRows(const std::vector<FixtureRow>& rows, const std::function<int()>& draw,
                 const std::function<void()>& outs)
    {
        for (const FixtureRow& row : rows) {
            SCOPED_TRACE(FixtureName(row.fixture));
            NewBlock();
            Fill(row.fixture);
            ASSERT_EQ(draw(), 0);
            const auto drawn = Drawn();
            ASSERT_EQ(drawn.size(), row.count);
            row.check(drawn);
            outs();
            const host::ObjectIdList ids = Ids();
            ASSERT_EQ(draw(), 0);
            EXPECT_EQ(Ids(), ids);
            const auto again = Drawn();
            if (!drawn.empty() && row.fixture != PlanFixture::ParkedAndHidden)
                ExpectSameDrawing(again, drawn);
            ASSERT_EQ(draw(), 0);
            EXPECT_EQ(Ids(), ids);
            if (!again.empty())
                ExpectSameDrawing(Drawn(), again);
        }
    }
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

// Entity i of drawn is a line from a to b (either way round) on layer.
inline void ExpectLine(const std::vector<DrawnEntity>& drawn, std::size_t i,
                       const host::Point3d& a, const host::Point3d& b, const std::wstring& layer)
{
    SCOPED_TRACE(i);
    ASSERT_LT(i, drawn.size());
    EXPECT_TRUE(Joins(drawn[i], a.x, a.y, b.x, b.y))
        << drawn[i].a.x << "," << drawn[i].a.y << " - " << drawn[i].b.x << "," << drawn[i].b.y;
    EXPECT_TRUE(host::EqualCaseless(drawn[i].layer, layer));
}

// Entity i is a connection point at at.
inline void ExpectPoint(const std::vector<DrawnEntity>& drawn, std::size_t i,
                        const host::Point3d& at, const std::wstring& layer = KXCONECT_LAYER)
{
    SCOPED_TRACE(i);
    ASSERT_LT(i, drawn.size());
    EXPECT_EQ(drawn[i].kind, DrawnEntity::Kind::Point);
    EXPECT_TRUE(Near(drawn[i].a, at)) << drawn[i].a.x << "," << drawn[i].a.y;
    EXPECT_TRUE(host::EqualCaseless(drawn[i].layer, layer));
}

// Entity i is a line parked at the origin on the temporary layer, 0.00 mm when zeroWeight.
inline void ExpectParkedLine(const std::vector<DrawnEntity>& drawn, std::size_t i,
                             bool zeroWeight = true)
{
    ExpectLine(drawn, i, {0, 0, 0}, {0, 0, 0}, KXSHELTER_LAYER);
    if (zeroWeight && i < drawn.size()) {
        EXPECT_EQ(drawn[i].lineWeight, host::LineWeight::W000);
    }
}

}  // namespace tarvo::testing
