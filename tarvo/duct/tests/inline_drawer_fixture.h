// The blocks the simple plan drawers are refitted on: an empty one, one holding 5 lines, 1 arc
// and 4 connection points, one with parked entities and hide-layer lines, one holding another
// symbol's entities; and the checks every drawer's table shares.
#pragma once

#include "symbol_block_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/palette/duct_palette_state.h"
#include "tarvo/duct/palette/duct_view_options.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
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

class InlineDrawerTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::DuctPaletteGlobals().ormundVariant = false;
        DuctView_SetSymbolSizes();
    }

    void Add(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        DrawInto([&](host::BlockRecord& block) {
            (void)host::FindOrAddLayer(Db(), layer);
            (void)entity->SetLayer(layer);
            ASSERT_TRUE(block.AppendEntity(std::move(entity)));
        });
    }
    void AddLine(const std::wstring& layer, const host::Point3d& a, const host::Point3d& b)
    {
        Add(std::make_unique<host::Line>(a, b), layer);
    }
    void AddPoint(const std::wstring& layer, const host::Point3d& at)
    {
        Add(std::make_unique<host::PointEntity>(at), layer);
    }

    // Fills the current block with the fixture's entities.
    void Fill(PlanFixture fixture)
    {
        switch (fixture) {
            case PlanFixture::Empty:
                return;
            case PlanFixture::LinesArcPoints:
                for (int i = 0; i < 5; ++i)
                    AddLine(L"0", {0, 10.0 * i, 0}, {100, 10.0 * i, 0});
                Add(std::make_unique<host::Arc>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1),
                                                50.0, 0.0, 1.0),
                    L"0");
                for (int i = 0; i < 4; ++i)
                    AddPoint(KXCONECT_LAYER, {7.0 * i, 3, 0});
                return;
            case PlanFixture::ParkedAndHidden:
                AddLine(KXSHELTER_LAYER, {0, 0, 0}, {0, 0, 0});
                AddLine(KXHIDE_LAYER, {1, 2, 0}, {3, 4, 0});
                AddPoint(KXSHELTER_LAYER, {0, 0, 0});
                AddLine(KXSHELTER_LAYER, {5, 5, 0}, {5, 5, 0});
                return;
            case PlanFixture::ForeignSymbol:
                Add(std::make_unique<host::Circle>(host::Point3d(0, 0, 0),
                                                   host::Vector3d(0, 0, 1), 80.0),
                    L"0");
                AddLine(L"DUCT", {-100, -100, 0}, {100, 100, 0});
                AddPoint(KXCONECT_LAYER, {-100, 0, 0});
                return;
        }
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
