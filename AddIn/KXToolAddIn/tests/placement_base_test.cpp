// Where a value placement starts and for which object: a route segment at the midpoint of its
// first two connection points, any other block (and a segment without two points) at its
// insertion point, nothing for an entity that is no block reference; a program 3D block stands
// for the 2D object its name carries the handle of.
#include "AddIn/KXToolAddIn/placeatt/placement_base.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class PlacementBaseTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // A model-space entity of the working drawing.
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        host::Database& db = Doc().GetDatabase();
        return *host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId())
                    ->AppendEntity(std::move(entity));
    }
    // A reference at `at` of a new block of that name with connection marks at the points.
    host::ObjectId AddBlock(const std::wstring& name, const host::Point3d& at,
                            const std::vector<host::Point3d>& connections)
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        const host::ObjectId block = *host::OpenForWrite<host::BlockTable>(db.BlockTableId())
                                          ->Add(std::make_unique<host::BlockRecord>(name));
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0)));
            for (const host::Point3d& point : connections) {
                auto mark = std::make_unique<host::PointEntity>(point);
                (void)mark->SetLayer(KXCONECT_LAYER);
                (void)record->AppendEntity(std::move(mark));
            }
        }
        return Add(std::make_unique<host::BlockReference>(at, block));
    }
};

TEST_F(PlacementBaseTest,
       ASegmentStartsBetweenItsFirstTwoConnectionPointsOtherBlocksAtTheirInsertion)
{
    struct Case {
        const wchar_t* name;
        std::vector<host::Point3d> connections;
        host::Point3d base;
    } cases[] = {
        {L"RT-P1", {{0, 0, 0}, {1000, 0, 0}, {1000, 400, 0}}, {600, 600, 0}},
        {L"KK-PUMP", {{0, 0, 0}, {1000, 0, 0}}, {100, 600, 0}},
        {L"RT-P2", {}, {100, 600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + std::wcslen(c.name)));
        const host::ObjectId part = AddBlock(c.name, {100, 600, 0}, c.connections);
        const auto base = kxtool::PlacementBase(part);
        ASSERT_TRUE(base.has_value());
        EXPECT_NEAR(base->x, c.base.x, 1e-9);
        EXPECT_NEAR(base->y, c.base.y, 1e-9);
        EXPECT_EQ(kxtool::PlacementTarget(part), part) << "no 3D block: the part itself";
    }
    host::ObjectId line;
    {
        host::DocumentLock lock(Doc());
        line = Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    }
    EXPECT_FALSE(kxtool::PlacementBase(line).has_value()) << "no block reference";
    EXPECT_FALSE(kxtool::PlacementBase({}).has_value());
}

TEST_F(PlacementBaseTest, AProgram3DBlockStandsForTheObjectItsNameNames)
{
    const host::ObjectId pump = AddBlock(L"KK-PUMP", {100, 600, 0}, {});
    const host::ObjectId shown =
        AddBlock(L"_KX_3D" + KXComn_GetHandleName(pump), {5000, 5000, 0}, {});
    EXPECT_EQ(kxtool::PlacementTarget(shown), pump);
    const auto base = kxtool::PlacementBase(kxtool::PlacementTarget(shown));
    ASSERT_TRUE(base.has_value());
    EXPECT_NEAR(base->x, 100, 1e-9) << "the base is the 2D object's";
}

}  // namespace
