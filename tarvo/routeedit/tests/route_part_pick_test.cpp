// The route-part pick (preset pick, 3D option, extra selection, empty answers, locked layers) and
// the pick-until-Enter loop, answered by queued input.
#include "tarvo/duct/core/route_part_pick.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using Input = std::variant<host::PickByHandle, host::PickAtPoint, host::EnterKey,
                           host::EscapeKey, host::TypedText>;

class RoutePartPickTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        tarvo::routeedit::ResetRouteEditPreset();
        tarvo::routeedit::RouteEditStateValue().extraSelection.clear();
        part = builder->Place({.name = L"RT-001", .connectMarks = {{0, 0, 0}, {500, 0, 0}},
                               .at = {1000, 0, 0}, .linkKind = 1});
        locked = builder->Place({.name = L"RT-001", .connectMarks = {{0, 0, 0}, {500, 0, 0}},
                                 .at = {3000, 0, 0}, .linkKind = 1, .layer = L"SHUT"});
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = space
                   ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, -500, 0},
                                                               host::Point3d{10, -500, 0}))
                   .value();
        space.Close();
        auto layer = host::OpenForWrite<host::LayerRecord>(*host::FindOrAddLayer(Db(), L"SHUT"));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        RouteDrawingTest::TearDown();
    }
    static void Queue(const std::vector<Input>& inputs)
    {
        host::InputQueue::Get().Clear();
        for (const Input& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    static host::ObjectId FirstMember(host::ObjectId reference)
    {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        return block->EntityIds().front();
    }
    host::PickByHandle Into(host::ObjectId reference)
    {
        return {{Handle(reference), Handle(FirstMember(reference))}};
    }
    int Pick()
    {
        picked = holder = {};
        return PickRoutePart(picked, holder, point, L"\n経路部品を選択: ");
    }

    host::ObjectId part, locked, line, picked, holder;
    host::Point3d point;
};

TEST_F(RoutePartPickTest, APresetPickIsTakenOnceWithoutAsking)
{
    tarvo::routeedit::RouteEditPreset() = {1, part, {7, 8, 0}, 0, 0, false};
    Queue({host::EscapeKey{}});
    EXPECT_EQ(Pick(), kPickNormal);
    EXPECT_EQ(holder, part);
    EXPECT_TRUE(picked.IsNull());
    EXPECT_TRUE(point.IsEqualTo({7, 8, 0}));
    EXPECT_EQ(tarvo::routeedit::RouteEditPreset().mode, 0);
    EXPECT_EQ(Pick(), kPickCancel) << "the second pick asks the user";
}

TEST_F(RoutePartPickTest, TheThreeDOptionDecidesBetweenThePickedEntityAndItsHolder)
{
    struct Case {
        const char* option;
        bool on;
    };
    const Case cases[] = {{"ROUTE3D=ON\n", true}, {"ROUTE3D=ONX\n", true},
                          {"ROUTE3D=XON\n", false}, {"ROUTE3D=OFF\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UseSettingsText("", c.option);
        if (c.on) {
            Queue({host::PickByHandle{{Handle(part)}}});
            EXPECT_EQ(Pick(), kPickNormal);
            EXPECT_EQ(picked, part);
            EXPECT_EQ(holder, part);
        } else {
            Queue({host::PickByHandle{{Handle(line)}}, Into(part)});
            EXPECT_EQ(Pick(), kPickNormal) << "the plain line is passed over";
            EXPECT_EQ(picked, FirstMember(part));
            EXPECT_EQ(holder, part);
        }
    }
}

TEST_F(RoutePartPickTest, EmptyAnswersMissesLockedLayersAndCancel)
{
    UseSettingsText("", "ROUTE3D=OFF\n");
    struct Case {
        const char* what;
        std::vector<Input> inputs;
        int result;
        host::ObjectId holder;
    };
    const Case cases[] = {
        {"Enter", {host::EnterKey{}}, kPickNone, {}},
        {"a miss asks again", {host::PickAtPoint{{-9000, -9000, 0}, 1.0}, host::EnterKey{}},
         kPickNone, {}},
        {"a locked part asks again", {Into(locked), Into(part)}, kPickNormal, part},
        {"Esc", {host::EscapeKey{}}, kPickCancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue(c.inputs);
        EXPECT_EQ(Pick(), c.result);
        EXPECT_EQ(holder, c.holder);
    }
}

TEST_F(RoutePartPickTest, TheKeywordSelectsTheExtraObjectsAndAsksAgain)
{
    UseSettingsText("", "ROUTE3D=OFF\n");
    tarvo::routeedit::RouteEditStateValue().extraSelection = {part};
    Queue({host::TypedText{L"s"}, host::PickByHandle{{Handle(line)}}, host::EnterKey{},
           Into(part)});
    EXPECT_EQ(Pick(), kPickNormal);
    EXPECT_EQ(holder, part);
    EXPECT_EQ(tarvo::routeedit::RouteEditStateValue().extraSelection, host::ObjectIdList{line});

    Queue({host::EscapeKey{}});
    EXPECT_EQ(Pick(), kPickCancel);
    EXPECT_TRUE(tarvo::routeedit::RouteEditStateValue().extraSelection.empty())
        << "every asking pick starts with an empty extra selection";
}

TEST_F(RoutePartPickTest, PickUntilEnterKeepsTheLastPickAndLeavesNoHighlight)
{
    struct Case {
        const char* what;
        std::vector<Input> inputs;
        int result;
        host::ObjectId kept;
    };
    const Case cases[] = {
        {"A, B, Enter", {host::PickByHandle{{Handle(part)}}, host::PickByHandle{{Handle(line)}},
                         host::EnterKey{}}, kPickNormal, line},
        {"A, Esc", {host::PickByHandle{{Handle(part)}}, host::EscapeKey{}}, kPickCancel, part},
        {"Enter alone", {host::EnterKey{}}, kPickNone, {}},
        {"a miss, then Enter", {host::PickAtPoint{{-9000, -9000, 0}, 1.0}, host::EnterKey{}},
         kPickNone, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Queue(c.inputs);
        host::ObjectId kept;
        host::Point3d at;
        EXPECT_EQ(PickEntityUntilEnter(kept, at, L"\n選択: "), c.result);
        EXPECT_EQ(kept, c.kept);
        EXPECT_TRUE(host::HighlightedEntities().empty());
    }
}

}  // namespace
