// The frame of a size change keeps the connection marks of the block definitions it reads, and
// a definition redrawn or rebuilt in the middle of the change is read afresh.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/rework_session.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_mark_memo.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using host::Point3d;
using kxcomn::route::ConnectMarkMemo;
using Points = std::vector<Point3d>;

host::ObjectId BlockOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->BlockRecordId() : host::ObjectId();
}

// Calls edit with every connection mark of the part's definition open for write.
void EditMarks(host::ObjectId part, const std::function<void(host::PointEntity&)>& edit)
{
    auto block = host::OpenForRead<host::BlockRecord>(BlockOf(part));
    ASSERT_TRUE(block);
    for (const host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForWrite<host::PointEntity>(id);
        if (mark && host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
            edit(*mark);
    }
}

// Stands in for a fitting generator that redraws the block in place: every mark moves 100 along x.
int ShiftMarks(host::ObjectId fitting, double, const host::StringList&)
{
    EditMarks(fitting, [](host::PointEntity& mark) {
        const Point3d at = mark.Position();
        (void)mark.SetPosition({at.x + 100, at.y, at.z});
    });
    return 0;
}

class ReworkSizeChangeSession : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        part = builder->PartAt(L"RBL-001", {0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}}, 2, {});
    }
    static Points Ports(host::ObjectId id)
    {
        Points points;
        (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
        return points;
    }

    host::ObjectId part;
};

TEST_F(ReworkSizeChangeSession, MarksAreKeptForTheChangeAndForgottenAtItsEnd)
{
    EXPECT_EQ(ConnectMarkMemo::Active(), nullptr);
    {
        const tarvo::duct::ReworkSession session({part});
        ASSERT_NE(ConnectMarkMemo::Active(), nullptr);
        EXPECT_EQ(ConnectMarkMemo::Active()->Size(), 0u);
        const Points first = Ports(part);
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(ConnectMarkMemo::Active()->Size(), 1u) << "the definition's marks are kept";
        EXPECT_NE(ConnectMarkMemo::Active()->Find(BlockOf(part), KXCONECT_LAYER), nullptr);
        // A second reference to the same definition is read from what was kept, at its own place.
        host::ObjectId copy;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            ASSERT_TRUE(space);
            auto added = space->AppendEntity(
                std::make_unique<host::BlockReference>(Point3d(1000, 0, 0), BlockOf(part)));
            ASSERT_TRUE(added.HasValue());
            copy = added.value();
        }
        // The copy's append touched model space only, not the part's definition.
        const Points moved = Ports(copy);
        ASSERT_EQ(moved.size(), 2u);
        EXPECT_TRUE(moved[0].IsEqualTo({800, 0, 0}));
        EXPECT_TRUE(moved[1].IsEqualTo({1000, 200, 0}));
        EXPECT_EQ(ConnectMarkMemo::Active()->Size(), 1u);
    }
    EXPECT_EQ(ConnectMarkMemo::Active(), nullptr);
}

TEST_F(ReworkSizeChangeSession, ARedrawOrRebuildInTheMiddleOfTheChangeIsSeen)
{
    struct Case {
        const char* name;
        std::function<void(host::ObjectId)> edit;
        Points expected;
    };
    const Case cases[] = {
        {"redrawn in place by the fitting generator",
         [](host::ObjectId id) {
             ASSERT_EQ(DuctParts_RebuildFittingByKind(id, 1.0, {}), 0);
         },
         {{-100, 0, 0}, {100, 200, 0}}},
        {"a mark erased",
         [](host::ObjectId id) {
             bool first = true;
             EditMarks(id, [&](host::PointEntity& mark) {
                 if (std::exchange(first, false))
                     (void)mark.Erase();
             });
         },
         {{0, 200, 0}}},
        {"a mark added",
         [](host::ObjectId id) {
             auto block = host::OpenForWrite<host::BlockRecord>(BlockOf(id));
             ASSERT_TRUE(block);
             auto mark = std::make_unique<host::PointEntity>(Point3d(0, -200, 0));
             (void)mark->SetLayer(KXCONECT_LAYER);
             ASSERT_TRUE(block->AppendEntity(std::move(mark)).HasValue());
         },
         {{-200, 0, 0}, {0, 200, 0}, {0, -200, 0}}},
    };
    tarvo::duct::RegisterFittingRebuilders(tarvo::duct::FittingFamily::Duct,
                                           {&ShiftMarks, &ShiftMarks, nullptr, nullptr});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId fitting =
            builder->PartAt(L"RBL-002", {0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}}, 2, {});
        const tarvo::duct::ReworkSession session({fitting});
        ASSERT_EQ(Ports(fitting).size(), 2u);
        c.edit(fitting);
        const Points after = Ports(fitting);
        ASSERT_EQ(after.size(), c.expected.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(after[i].IsEqualTo(c.expected[i])) << i;
    }
    tarvo::duct::RegisterFittingRebuilders(tarvo::duct::FittingFamily::Duct, {});
}

}  // namespace
