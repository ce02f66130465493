// A fitting block reference in the test drawing for the in-place redraws: the block the drawers
// refit (holding another symbol's entities first), its reference in model space at (10, 20)
// turned by 30 degrees, a twin block that a drawer called directly draws into for comparison,
// generators that hand back two connection points for every fitting, and the reducer symbol's
// sizes.
#pragma once

#include "fake_fitting_generators.h"
#include "plan_drawer_fixture.h"
#include "shape_group_ports.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {

// The ports every generator hands back: (-150, 0) and (0, 200).
inline KXGroup* TwoPortOutline()
{
    return OutlineWithPorts({host::Point3d(-150, 0, 0), host::Point3d(0, 200, 0)});
}

// The out points of a redraw (two or three used).
using RedrawOuts = std::array<host::Point3d, 3>;
// A redraw's call on the entity it is handed; fromFlag the representation or path flag.
using FlaggedRedraw = std::function<int(host::Entity*, int fromFlag, RedrawOuts&)>;
using PointRedraw = std::function<void(host::Entity*, RedrawOuts&)>;

// Where the redraws under test put the reference.
inline const host::Point3d kRedrawPosition(1000, 500, 0);

// One redraw under test: its call with the representation or path flag, the symbol drawer and
// the parameter writer as its symbol form calls them, and what the reference does.
struct RedrawRow {
    const char* name;
    std::size_t outCount;
    bool setsPosition;  // false: the reference stays where it stood
    double symbolRotationDeg;
    const wchar_t* program;  // the list's single-line program, where the row names one
    FlaggedRedraw redraw;
    std::function<void(host::BlockRecord&, RedrawOuts&)> symbol;
    std::function<void()> write;
};

class InPlaceRedrawTest : public PlanDrawerTest {
protected:
    static constexpr double kReferenceX = 10.0;
    static constexpr double kReferenceY = 20.0;
    static constexpr double kReferenceDeg = 30.0;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        fake = tarvo_test::FakeFittingGenerators::Install();
        fake->fallback.groups = TwoPortOutline;
        DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
        DuctCore_SetSizeSetB(250.0, 200.0, 200.0);
        UseDisplayFactor(1.0);
        // The reducer symbol's base width, bar and length in symbol units.
        duct::DuctSymbols().first[0] = 160.0;
        duct::DuctSymbols().first[1] = 120.0;
        duct::DuctSymbols().first[3] = 140.0;
    }

    // A fresh block holding another symbol's entities, with its reference placed.
    void PlaceFitting()
    {
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        FillForeign();
        auto reference = std::make_unique<host::BlockReference>(
            host::Point3d(kReferenceX, kReferenceY, 0), m_block);
        (void)reference->SetRotationRad(kReferenceDeg * std::numbers::pi / 180.0);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        ASSERT_TRUE(id);
        m_reference = *id;
    }

    // A fresh block holding the same foreign entities, drawn into by draw; m_block stays the
    // fitting's. What the twin holds afterwards.
    std::vector<DrawnEntity> DrawTwin(const std::function<void(host::BlockRecord&)>& draw)
    {
        const host::ObjectId fitting = m_block;
        NewBlock();
        FillForeign();
        DrawInto(draw);
        std::vector<DrawnEntity> drawn = Drawn();
        m_block = fitting;
        return drawn;
    }

    // Runs redraw on the reference, open for write.
    int Redraw(const std::function<int(host::Entity*)>& redraw)
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_TRUE(reference);
        return reference ? redraw(&*reference) : 99;
    }

    // A line in model space: an entity that is no block reference.
    host::ObjectId AddModelLine()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::make_unique<host::Line>(host::Point3d(1, 2, 0),
                                                                   host::Point3d(3, 4, 0)));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    // The symbol form at the display factor: the block drawn as by the drawer alone, the list as
    // by the writer alone, the reference placed and turned, the drawer's points scaled and moved;
    // a second redraw keeps the block's entities and ids.
    void ExpectSymbolFormRedraw(const RedrawRow& row, double factor)
    {
        UseDisplayFactor(factor);
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        RedrawOuts local{};
        const auto expected = DrawTwin([&](host::BlockRecord& b) { row.symbol(b, local); });
        DuctCore_ClearParaLists();
        row.write();
        const host::StringList expectedList = ParaList();
        DuctCore_ClearParaLists();

        RedrawOuts outs{};
        EXPECT_EQ(Redraw([&](host::Entity* e) { return row.redraw(e, 0, outs); }), 0);
        ExpectSameDrawing(Drawn(), expected);
        EXPECT_EQ(ParaList(), expectedList);
        if (row.program != nullptr) {
            EXPECT_NE(std::find(ParaList().begin(), ParaList().end(), row.program),
                      ParaList().end());
        }
        const host::Point3d origin =
            row.setsPosition ? kRedrawPosition : host::Point3d(kReferenceX, kReferenceY, 0);
        EXPECT_TRUE(Near(ReferencePosition(), origin));
        EXPECT_NEAR(ReferenceRotationDeg(), row.symbolRotationDeg, 1e-9);
        for (std::size_t i = 0; i < row.outCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(outs[i], host::Point3d(local[i].x * factor + origin.x,
                                                    local[i].y * factor + origin.y, local[i].z)));
        }

        const host::ObjectIdList ids = Ids();
        DuctCore_ClearParaLists();
        RedrawOuts again{};
        EXPECT_EQ(Redraw([&](host::Entity* e) { return row.redraw(e, 0, again); }), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Drawn(), expected);
        for (std::size_t i = 0; i < row.outCount; ++i)
            EXPECT_TRUE(Near(again[i], outs[i]));
    }

    // A point entry redraws as the routine it calls with the directions from the centre does:
    // the same drawing and list, the reference at the centre, the same out points.
    void ExpectPointEntryAsAngles(const PointRedraw& byAngles, const PointRedraw& fromPoints,
                                  const host::Point3d& centre)
    {
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        DuctCore_ClearParaLists();
        RedrawOuts angleOuts{};
        (void)Redraw([&](host::Entity* e) { return byAngles(e, angleOuts), 0; });
        const auto expected = Drawn();
        const host::StringList expectedList = ParaList();
        ASSERT_NO_FATAL_FAILURE(PlaceFitting());
        DuctCore_ClearParaLists();
        RedrawOuts pointOuts{};
        (void)Redraw([&](host::Entity* e) { return fromPoints(e, pointOuts), 0; });
        ExpectSameDrawing(Drawn(), expected);
        EXPECT_EQ(ParaList(), expectedList);
        EXPECT_TRUE(Near(ReferencePosition(), centre));
        for (std::size_t i = 0; i < pointOuts.size(); ++i)
            EXPECT_TRUE(Near(pointOuts[i], angleOuts[i]));
    }

    // A model-space line and no entity at all, with either flag: -1, the out points, the list and
    // the line untouched.
    void ExpectRefusedWithoutReference(const FlaggedRedraw& redraw, host::ObjectId line)
    {
        const host::Point3d untouched(7, 8, 9);
        for (const int flag : {0, 1}) {
            DuctCore_ClearParaLists();
            RedrawOuts outs{untouched, untouched, untouched};
            auto entity = host::OpenForWrite<host::Entity>(line);
            ASSERT_TRUE(entity);
            EXPECT_EQ(redraw(&*entity, flag, outs), -1);
            EXPECT_EQ(redraw(nullptr, flag, outs), -1);
            for (const host::Point3d& p : outs)
                EXPECT_TRUE(Near(p, untouched));
            EXPECT_TRUE(ParaList().empty());
            const auto* drawnLine = dynamic_cast<const host::Line*>(&*entity);
            ASSERT_NE(drawnLine, nullptr);
            EXPECT_TRUE(Near(drawnLine->Start(), host::Point3d(1, 2, 0)));
        }
    }

    host::Point3d ReferencePosition() const
    {
        return host::OpenForRead<host::BlockReference>(m_reference)->Position();
    }
    double ReferenceRotationDeg() const
    {
        return host::OpenForRead<host::BlockReference>(m_reference)->RotationRad() * 180.0 /
               std::numbers::pi;
    }

    static host::StringList ParaList() { return DuctCore_GetRouteAttrArray(); }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> fake;
    host::ObjectId m_reference;
};

}  // namespace tarvo::testing
