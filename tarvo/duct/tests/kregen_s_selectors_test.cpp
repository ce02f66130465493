// The redraw functions of the branch, the elbow, the hopper, the incline elbow at a riser, the
// riser tees and the 45-degree fittings run on a real block reference: one table over every one
// of them for what the regeneration frame promises (a non-block entity refused, the definition
// closed once, the writer's items written over the current list, position, rotation and the arm
// ends with the display factor), then the arm directions of the point entries and repeated
// regeneration on a filled block.
#include "fake_fitting_generators.h"
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"
#include "tarvo/flexduct/kduct/kregen_hopper.h"
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"
#include "tarvo/flexduct/kduct/kregen_route_tee.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;
namespace flex = duct::flex;

class DefinitionCloses : public host::ObjectReactor {
public:
    void OnClosed(host::ObjectId) override { ++closes; }
    int closes = 0;
};

const Point3d kSelectorCentre(300, 400, 0);
constexpr double kSelectorFactor = 2.0;
const std::wstring kKeptItem = L"KEPT:1";  // an item past the fitting's own ones

// One selector: how to call it, whether it writes, what it must list, and its local arm ends.
struct Selector {
    const char* name;
    std::function<int(host::Entity*, std::array<Point3d, 3>&)> run;
    const wchar_t* programme;  // null: no writer
    std::array<Point3d, 3> local;
    std::size_t outputs;
    bool movesToCentre = true;  // else it stays and its own position is the base
    bool freshList = false;     // the writer empties the list first
};

std::vector<Selector> Selectors()
{
    return {
        {"rectangular riser tee down, nothing computed: the passed (0,0,0) comes back as the "
         "centre",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawRiserDownTeeBlock(e, 1, 0, 1, 1, kSelectorCentre, 0, 90, 180,
                                                      o[0], o[1], o[2], 0, 0, 0, 0, 0);
         },
         L"単線PG:SDCheese",
         {Point3d(), Point3d(), Point3d()},
         3},
        {"riser tee up, rectangular: one arm along arm 3, the third point at the centre",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawRiserUpTeeBlock(e, 1, 0, 1, 1, kSelectorCentre, 0, 90, 180,
                                                    o[0], o[1], o[2], 0, 0, 0, 0, 0);
         },
         L"単線PG:SUCheese",
         {Point3d(), Point3d(-200, 0, 0), Point3d()},
         3},
        {"45-degree elbow, rectangular without up/down or swing",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_Redraw45ElbowBlock(e, 1, 0, 1, 0, 0, kSelectorCentre, 0, 90, o[0],
                                                 o[1], 0, 0, 0);
         },
         L"単線PG:S4Elbow",
         {Point3d(200, 0, 0), Point3d(), Point3d()},
         2},
        {"45-degree tee, no writer",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_Redraw45TeeBlock(e, 1, 0, 0, 0, 0, 0, 90, 180, kSelectorCentre, o[0],
                                               o[1], o[2], 0, 0, 0);
         },
         nullptr,
         {Point3d(200, 0, 0), Point3d(0, 200, 0), Point3d(-200, 0, 0)},
         3},
        {"route tee, rectangular, at the reference's own position",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawTeeBlock(e, 0, 1, 0, 1, 1, 1, Point3d(), 90, o[0], o[1], o[2],
                                             0, 0, 0.0, 0);
         },
         L"単線PG:SDCheese",
         {Point3d(), Point3d(0, 200, 0), Point3d()},
         3,
         false},
        {"incline elbow down, rectangular: the arm from the box edge",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawInclineDownElbowBlock(e, 0, 1, 0, 1, kSelectorCentre, 0, o[0],
                                                          o[1], 0, 0, 1, 0, 0);
         },
         L"単線PG:SDElbow",
         {Point3d(100, 0, 0), Point3d(200, 0, 0), Point3d()},
         2,
         true,
         true},
        {"incline elbow up, round: the arm from the corner to the bend leg",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawInclineUpElbowBlock(e, 0, 0, 0, 1, kSelectorCentre, 90, o[0],
                                                        o[1], 0, 0, 1, 0, 0);
         },
         L"単線PG:SUElbow",
         {Point3d(), Point3d(0, 150, 0), Point3d()},
         2,
         true,
         true},
        {"branch, rectangular direct",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             const double arms[3] = {0, 90, 180};
             const double offsets[3] = {0, 0, 0};
             Point3d outs[3] = {o[0], o[1], o[2]};
             const int result = KDuctCore_RedrawCheeseBlock(e, 1, 0, 1, kSelectorCentre, arms,
                                                            outs, 0, offsets, 0, 0, 0, 0);
             o = {outs[0], outs[1], outs[2]};
             return result;
         },
         L"単線PG:Cheese",
         {Point3d(200, 0, 0), Point3d(0, 200, 0), Point3d(-200, 0, 0)},
         3},
        {"incline elbow at a riser, rectangular downward, at the reference's own position",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawInclineElbowBlock(e, 0, 1, 0, 1, 1, 1, kSelectorCentre, 0,
                                                      o[0], o[1], 0, 0);
         },
         L"単線PG:SDElbow",
         {Point3d(), Point3d(200, 0, 0), Point3d()},
         2,
         false,
         true},
        {"hopper, form 0: the triangle centred on the position",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawHopperBlock(e, 1, 0, 1, 0, kSelectorCentre, 0, o[0], o[1], 0,
                                                0, 0, 0, 300, 0, 0, 0, nullptr, nullptr);
         },
         L"単線PG:Hopper",
         {Point3d(-69.282032303, 0, 0), Point3d(69.282032303, 0, 0), Point3d()},
         2},
        {"elbow, at the reference's own position: arms the bend leg long",
         [](host::Entity* e, std::array<Point3d, 3>& o) {
             return KDuctCore_RedrawElbowBlock(e, 1, 0, 1, 0, 90, o[0], o[1], 0, 0);
         },
         L"単線PG:Elbow",
         {Point3d(150, 0, 0), Point3d(0, 150, 0), Point3d()},
         2,
         false},
    };
}

class KRegenSelectors : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        m_fake = tarvo_test::FakeFittingGenerators::Install();
        auto& engine = flex::KDuctEngine();
        engine.symbolLength = 200.0;
        engine.bendRadius = 150;
        engine.shown = {200, 200, 200};
        engine.current = {200, 200, 200};
        PlaceReference();
    }
    void TearDown() override
    {
        if (auto record = host::OpenForWrite<host::BlockRecord>(m_block))
            record->RemoveReactor(&m_closes);
        SymbolBlockTest::TearDown();
    }

    // A reference of a fresh definition at (10, 20) turned by 30 degrees; closes counted.
    void PlaceReference()
    {
        NewBlock();
        auto reference = std::make_unique<host::BlockReference>(Point3d(10, 20, 0), m_block);
        (void)reference->SetRotationRad(30.0 * std::numbers::pi / 180.0);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        ASSERT_TRUE(id);
        m_reference = *id;
        space.Close();
        host::OpenForWrite<host::BlockRecord>(m_block)->AddReactor(&m_closes);
        m_closes.closes = 0;
    }

    int Run(const Selector& selector, std::array<Point3d, 3>& outs)
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_TRUE(reference);
        return reference ? selector.run(&*reference, outs) : 99;
    }

    host::ObjectIdList Ids() { return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds(); }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> m_fake;
    host::ObjectId m_reference;
    DefinitionCloses m_closes;
};

TEST_F(KRegenSelectors, SharedFrameOverEverySelector)
{
    for (const Selector& selector : Selectors()) {
        SCOPED_TRACE(selector.name);
        ASSERT_NO_FATAL_FAILURE(PlaceReference());
        flex::KDuctEngine().displayFactor = kSelectorFactor;
        host::StringList& list = flex::CurrentParaList();
        list.assign(40, L"OLD:0");
        list.push_back(kKeptItem);
        const std::size_t before = list.size();
        std::array<Point3d, 3> outs{};
        for (Point3d& out : outs)
            out.z = 9.0;

        ASSERT_EQ(Run(selector, outs), 0);

        EXPECT_EQ(m_closes.closes, 1);
        auto reference = host::OpenForRead<host::BlockReference>(m_reference);
        const Point3d base = selector.movesToCentre ? kSelectorCentre : Point3d(10, 20, 0);
        EXPECT_TRUE(Near(reference->Position(), base));
        EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
        reference.Close();
        for (std::size_t i = 0; i < selector.outputs; ++i) {
            SCOPED_TRACE(i);
            const Point3d& l = selector.local[i];
            EXPECT_TRUE(Near(outs[i], Point3d(base.x + l.x * kSelectorFactor,
                                              base.y + l.y * kSelectorFactor, 9.0)));
        }
        if (selector.programme != nullptr && selector.freshList) {
            EXPECT_LT(list.size(), before);
            EXPECT_EQ(std::find(list.begin(), list.end(), kKeptItem), list.end());
            EXPECT_NE(std::find(list.begin(), list.end(), selector.programme), list.end());
        } else if (selector.programme != nullptr) {
            // Items written over the list at their places: the tail past them survives.
            EXPECT_EQ(list.size(), before);
            EXPECT_EQ(list.back(), kKeptItem);
            EXPECT_NE(std::find(list.begin(), list.end(), selector.programme), list.end());
        } else {
            host::StringList unchanged(before - 1, L"OLD:0");
            unchanged.push_back(kKeptItem);
            EXPECT_EQ(list, unchanged);
        }
    }
}

TEST_F(KRegenSelectors, EverySelectorRefusesAnEntityThatIsNoBlockReference)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto lineId = space->AppendEntity(std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0)));
    ASSERT_TRUE(lineId);
    space.Close();
    for (const Selector& selector : Selectors()) {
        SCOPED_TRACE(selector.name);
        const Point3d untouched(7, 8, 9);
        std::array<Point3d, 3> outs{untouched, untouched, untouched};
        auto line = host::OpenForWrite<host::Entity>(*lineId);
        ASSERT_TRUE(line);
        EXPECT_EQ(selector.run(&*line, outs), -1);
        EXPECT_EQ(selector.run(nullptr, outs), -1);
        for (const Point3d& out : outs)
            EXPECT_TRUE(Near(out, untouched));
    }
    EXPECT_EQ(m_closes.closes, 0);
}

TEST_F(KRegenSelectors, FiftyRegenerationsKeepHandlesAndCount)
{
    for (const Selector& selector : Selectors()) {
        SCOPED_TRACE(selector.name);
        ASSERT_NO_FATAL_FAILURE(PlaceReference());
        DrawInto([](host::BlockRecord& block) {
            for (int i = 0; i < 9; ++i)
                (void)block.AppendEntity(
                    std::make_unique<host::Line>(Point3d(i, 0, 0), Point3d(i, 5, 0)));
            for (int i = 0; i < 3; ++i) {
                auto point = std::make_unique<host::PointEntity>(Point3d(i, i, 0));
                (void)point->SetLayer(KXCONECT_LAYER);
                (void)block.AppendEntity(std::move(point));
            }
        });
        std::array<Point3d, 3> outs{};
        ASSERT_EQ(Run(selector, outs), 0);
        const host::ObjectIdList first = Ids();
        EXPECT_FALSE(first.empty());
        for (int i = 0; i < 50; ++i) {
            outs = {};
            ASSERT_EQ(Run(selector, outs), 0);
        }
        EXPECT_EQ(Ids(), first);
    }
}

TEST_F(KRegenSelectors, PointEntriesTurnArmPointsIntoDirections)
{
    flex::KDuctEngine().displayFactor = 1.0;
    std::array<Point3d, 3> byPoints{}, byAngles{};
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        KDuctCore_RedrawRiserUpTeeAtPoints(
            &*reference, 0, 0, 0, 1, Point3d(400, 400, 0), kSelectorCentre, Point3d(300, 500, 0),
            Point3d(200, 400, 0), byPoints[0], byPoints[1], byPoints[2], 0, 0, 0, 0, 0);
    }
    ASSERT_NO_FATAL_FAILURE(PlaceReference());
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        ASSERT_EQ(KDuctCore_RedrawRiserUpTeeBlock(&*reference, 0, 0, KDuctCore_WhiskerFlag(), 1,
                                                  kSelectorCentre, 0, 90, 180, byAngles[0],
                                                  byAngles[1], byAngles[2], 0, 0, 0, 0, 0),
                  0);
    }
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(byPoints[i], byAngles[i]));
    EXPECT_TRUE(Near(byPoints[1], 500, 400));
    EXPECT_TRUE(Near(byPoints[2], 300, 600));
}

}  // namespace
}  // namespace tarvo::testing
