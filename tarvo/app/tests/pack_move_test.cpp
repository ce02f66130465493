// KX_PACK_MOVE and KX_PACK_ROTATION on two pumps and a valve, answered through the input queue:
// the pumps alone move and turn, by typed angle, by a picked line and by OKs with SHIFT held;
// a cancel leaves them where they were.
#include "tarvo/app/pack_move.h"

#include "hostutil/xdata_core.h"
#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

class PackMoveTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        m_pumps = {Part(L"KK_PUMP", {0, 0, 0}), Part(L"KK_PUMP", {20, 0, 0})};
        m_valve = Part(L"RBV_GATE", {40, 0, 0});
        m_line = AddEntity(
            std::make_unique<host::Line>(host::Point3d(0, 50, 0), host::Point3d(10, 60, 0)));
    }

public:
    host::ObjectId AddEntity(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // A program object on a block of that name.
    host::ObjectId Part(const wchar_t* blockName, const host::Point3d& at)
    {
        host::Database& db = m_doc->GetDatabase();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(blockName));
            block = added ? *added : table->GetId(blockName).ValueOr(host::ObjectId{});
        }
        const host::ObjectId id = AddEntity(std::make_unique<host::BlockReference>(at, block));
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"0|1|2|3|01|0"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"PART"}),
                  hostutil::XDataWrite::Written);
        return id;
    }

    struct Placement {
        host::Point3d position;
        double rotationDeg = 0.0;
        bool visible = false;
    };
    static Placement PlacementOf(host::ObjectId id)
    {
        auto part = host::OpenForRead<host::BlockReference>(id);
        if (!part)
            return {};
        return {part->Position(), part->RotationRad() * 180.0 / std::numbers::pi,
                part->IsVisible()};
    }

    host::ObjectIdList m_pumps;
    host::ObjectId m_valve;
    host::ObjectId m_line;
};

void Push(host::InputEvent e)
{
    host::InputQueue::Get().Push(std::move(e));
}
void Move(double x, double y)
{
    Push(host::CursorMove{{x, y, 0}});
}
void Click(double x, double y, bool shift = false)
{
    Push(host::MouseAction{.point = {x, y, 0}, .modifiers = {.shift = shift}});
}
void Type(const std::wstring& text)
{
    Push(host::TypedText{text});
}

TEST_F(PackMoveTest, ThePumpsMoveAndTurnAndTheValveStays)
{
    struct Case {
        const char* name;
        void (*command)();
        std::function<void(PackMoveTest&)> script;
        host::Vector3d offset;  // of both pumps
        double rotationDeg;     // of both pumps
    };
    const Case cases[] = {
        {"move: the offset of the cursor from the base point",
         &PackMove,
         [](PackMoveTest&) {
             Click(5, 5);  // base point
             Move(12, 9);
             Click(15, 10);
         },
         {10, 5, 0},
         0.0},
        {"move with a typed angle",
         &PackMove,
         [](PackMoveTest&) {
             Click(0, 0);
             Type(L"IR");
             Type(L"30");
             Move(0, 7);
             Click(0, 7);
         },
         {0, 7, 0},
         30.0},
        {"rotation: each OK with SHIFT held turns by 90 and goes on",
         &PackRotation,
         [](PackMoveTest&) {
             Click(3, 3, true);
             Click(3, 3, true);
             Click(3, 3);
         },
         {0, 0, 0},
         180.0},
        {"rotation by a picked line: from its end to its start",
         &PackRotation,
         [](PackMoveTest& t) {
             Type(L"LR");
             Push(host::PickByHandle{{t.m_valve.GetHandle().ToText()}});  // no line: asked again
             Push(host::PickByHandle{{t.m_line.GetHandle().ToText()}});
             Click(3, 3);
         },
         {0, 0, 0},
         -135.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::InputQueue::Get().Clear();
        const Placement pumps[] = {PlacementOf(m_pumps[0]), PlacementOf(m_pumps[1])};
        const Placement valve = PlacementOf(m_valve);
        m_doc->SetPickFirst({m_pumps[0], m_valve, m_pumps[1]});
        c.script(*this);
        c.command();
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        for (int i = 0; i < 2; ++i) {
            const Placement now = PlacementOf(m_pumps[i]);
            EXPECT_TRUE(now.position.IsEqualTo(pumps[i].position + c.offset))
                << now.position.x << "," << now.position.y;
            EXPECT_NEAR(std::remainder(now.rotationDeg - c.rotationDeg, 360.0), 0.0, 1e-9)
                << now.rotationDeg;
            EXPECT_TRUE(now.visible);
        }
        const Placement valveNow = PlacementOf(m_valve);
        EXPECT_TRUE(valveNow.position.IsEqualTo(valve.position));
        EXPECT_EQ(valveNow.rotationDeg, valve.rotationDeg);
        // Back to the start for the next row.
        for (const host::ObjectId id : m_pumps) {
            auto part = host::OpenForWrite<host::BlockReference>(id);
            (void)part->SetRotationRad(0.0);
        }
        (void)host::OpenForWrite<host::BlockReference>(m_pumps[0])->SetPosition({0, 0, 0});
        (void)host::OpenForWrite<host::BlockReference>(m_pumps[1])->SetPosition({20, 0, 0});
    }
}

TEST_F(PackMoveTest, ACancelOrNoEquipmentLeavesEverythingAsItWas)
{
    struct Case {
        const char* name;
        void (*command)();
        bool valveOnly;  // else the two pumps are picked
        std::function<void()> script;
    };
    const Case cases[] = {
        {"Esc in the move", &PackMove, false,
         [] {
             Click(0, 0);
             Type(L"IR");
             Type(L"45");
             Move(30, 30);
             Push(host::EscapeKey{});
         }},
        {"Esc in the rotation after a turn", &PackRotation, false,
         [] {
             Click(1, 1, true);
             Push(host::EscapeKey{});
         }},
        {"only a valve picked: no base point is asked", &PackMove, true, [] { Click(0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::InputQueue::Get().Clear();
        m_doc->SetPickFirst(c.valveOnly ? host::ObjectIdList{m_valve}
                                        : host::ObjectIdList{m_pumps[0], m_pumps[1]});
        c.script();
        c.command();
        EXPECT_EQ(host::InputQueue::Get().IsEmpty(), !c.valveOnly);
        const host::Point3d starts[] = {{0, 0, 0}, {20, 0, 0}};
        for (int i = 0; i < 2; ++i) {
            const Placement now = PlacementOf(m_pumps[i]);
            EXPECT_TRUE(now.position.IsEqualTo(starts[i]));
            EXPECT_EQ(now.rotationDeg, 0.0);
            EXPECT_TRUE(now.visible);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
