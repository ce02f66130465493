// Riser plan blocks with parked entities saved as DXF and read back: every entity keeps its
// kind, layer, weight and exact geometry, parked forms included.
#include "plan_drawer_fixture.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/ids.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Draws three riser symbols into prepared blocks, saves the drawing as DXF, loads it again and
// compares each entity with what it was before. Kept is the snapshot used for the comparison, and
// Read takes one per id in the order given, so the lists before and after match by index. Handles
// link the two databases, because they are stored in the file, while an object id belongs to one
// open database.
struct Kept {
    host::Handle handle;
    std::wstring layer;
    host::LineWeight weight;
    Point3d a, b;
    double radius = 0.0;
};

std::vector<Kept> Read(host::Database& db, const host::ObjectIdList& ids)
{
    std::vector<Kept> kept;
    for (const host::ObjectId id : ids) {
        auto entity = db.OpenForRead<host::Entity>(id);
        Kept k{entity->GetHandle(), entity->Layer(), entity->GetLineWeight(), {}, {}, 0.0};
        // A line keeps both ends and a radius of 0. An arc or circle keeps its centre in a and
        // leaves b at the origin. Other entities keep just their handle, layer and weight.
        if (const auto* line = dynamic_cast<const host::Line*>(&*entity))
            k.a = line->Start(), k.b = line->End();
        else if (const auto* arc = dynamic_cast<const host::Arc*>(&*entity))
            k.a = arc->Center(), k.radius = arc->Radius();
        else if (const auto* circle = dynamic_cast<const host::Circle*>(&*entity))
            k.a = circle->Center(), k.radius = circle->Radius();
        kept.push_back(k);
    }
    return kept;
}

using RiserPlanDxf = PlanDrawerTest;

TEST_F(RiserPlanDxf, ParkedAndDrawnEntitiesComeBackExactly)
{
    UseSettingsText("", "SDUCT_SYMBOL=OFF");
    duct::DuctEngine().sizeTexts = {L"600", L"400", L"300"};
    Point3d a, b, c;
    // The block is filled beforehand because the drawer refits entities it finds there. The 16
    // lines have lengths 1 to 16, so no two start out alike.
    for (int i = 0; i < 16; ++i)
        AddLine({0, 0, 0}, {double(i + 1), 0, 0});
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(DuctCore_FitStandDuctSymbol(block, 1, 0.0, a, b, 0, L"DUCT"), 0);
    });
    // The ids are those of the current block, so they must be collected before NewBlock starts the
    // next one.
    host::ObjectIdList ids = Ids();
    NewBlock();
    for (int i = 0; i < 3; ++i)
        AddCircle(50.0);
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(DuctCore_ReshapeStandDuctSymbol(block, 0, 0, 0.0, a, b, 1, 0, L"DUCT"), 0);
    });
    for (const host::ObjectId id : Ids())
        ids.push_back(id);
    NewBlock();
    for (int i = 0; i < 8; ++i)
        AddLine({0, 0, 0}, {1, double(i), 0});
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(DuctCore_RefitRiserTeeSymbol(block, 1, 0, 1, 0, 0.0, a, b, c), 0);
    });
    for (const host::ObjectId id : Ids())
        ids.push_back(id);

    const std::vector<Kept> before = Read(Db(), ids);
    // The count makes sure that the drawing really holds parked entities; without them the
    // comparison below could pass without testing those forms.
    std::size_t parked = 0;
    for (const Kept& k : before)
        parked += k.layer == KXSHELTER_LAYER ? 1 : 0;
    EXPECT_EQ(parked, 2u + 1u + 2u);  // two collapsed lines, a 0.1 circle, the tee's two

    const std::filesystem::path file = Root() / "riser_plan.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), file));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read);
    host::ObjectIdList reloaded;
    for (const Kept& k : before) {
        // Each handle must be found again. This keeps the reloaded list as long as the first one,
        // so the indexed comparison stays within bounds.
        const auto id = read->db.IdFromHandle(k.handle);
        ASSERT_TRUE(id);
        reloaded.push_back(*id);
    }
    const std::vector<Kept> after = Read(read->db, reloaded);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].layer, before[i].layer);
        EXPECT_EQ(after[i].weight, before[i].weight);
        EXPECT_TRUE(Near(after[i].a, before[i].a, 1e-9));
        EXPECT_TRUE(Near(after[i].b, before[i].b, 1e-9));
        // The radius has the tightest tolerance, small even beside the parked circle of 0.1.
        EXPECT_NEAR(after[i].radius, before[i].radius, 1e-12);
    }
}

}  // namespace
}  // namespace tarvo::testing
