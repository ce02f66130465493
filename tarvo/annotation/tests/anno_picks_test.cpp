// Picks with a prompt (plain and nested), riser symbol selection and part end points.
#include "tarvo/annotation/part_picks.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

constexpr int kPicked = 5100;
constexpr int kEmptyInput = 5000;
constexpr int kCancelled = -5002;

class AnnotationPicksTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Part(const std::wstring& name, std::optional<int> kind,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes = {},
                        const std::wstring& layer = L"0")
    {
        kxcomn_test::PartSpec spec{.name = name, .at = {m_next += 1000.0, 0, 0}};
        spec.connectMarks = {{0, 0, 0}, {500, 0, 0}};
        spec.linkKind = kind;
        spec.attributes = std::move(attributes);
        spec.layer = layer;
        return builder->Place(spec);
    }
    host::ObjectId Line()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space
            ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, -500, 0},
                                                        host::Point3d{10, -500, 0}))
            .value();
    }
    void LockLayer(const std::wstring& name)
    {
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers);
        auto locked = host::OpenForWrite<host::LayerRecord>(*layers->GetId(name));
        ASSERT_TRUE(locked);
        ASSERT_EQ(locked->SetLocked(true), host::Status::Ok);
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    static host::ObjectId FirstMember(host::ObjectId reference)
    {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        return block->EntityIds().front();
    }
    using Input = std::variant<host::PickByHandle, host::PickAtPoint, host::EnterKey,
                               host::EscapeKey>;
    static void Queue(const std::vector<Input>& inputs)
    {
        host::InputQueue::Get().Clear();
        for (const Input& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    double m_next = 0.0;
};

TEST_F(AnnotationPicksTest, APickAnswersPickedEmptyOrCancelAndAsksAgainOnMissesAndLockedLayers)
{
    const host::ObjectId open = Part(L"RT-OPEN", 1);
    const host::ObjectId locked = Part(L"RT-LOCKED", 1, {}, L"PIPE");
    LockLayer(L"PIPE");
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int result;
        bool picksOpen;
    };
    const Case cases[] = {
        {"a pick of a part", {host::PickByHandle{{Handle(open)}}}, kPicked, true},
        {"Enter", {host::EnterKey{}}, kEmptyInput, false},
        {"Esc", {host::EscapeKey{}}, kCancelled, false},
        {"a pick on empty space asks again",
         {host::PickAtPoint{{-5000, -5000, 0}, 1.0}, host::PickByHandle{{Handle(open)}}},
         kPicked,
         true},
        {"a part on a locked layer asks again",
         {host::PickByHandle{{Handle(locked)}}, host::PickByHandle{{Handle(open)}}},
         kPicked,
         true},
        {"a locked part and then Esc", {host::PickByHandle{{Handle(locked)}}, host::EscapeKey{}},
         kCancelled,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(c.inputs);
        host::ObjectId id;
        host::Point3d point(-1, -1, -1);
        EXPECT_EQ(PickEntityWithPrompt(id, point, nullptr), c.result);
        EXPECT_EQ(id, c.picksOpen ? open : host::ObjectId{});
        if (!c.picksOpen)
            EXPECT_EQ(point.DistanceTo({-1, -1, -1}), 0.0);
    }
}

TEST_F(AnnotationPicksTest, ANestedPickGivesTheSubEntityAndTheOutermostReference)
{
    const host::ObjectId open = Part(L"RT-OPEN", 1);
    const host::ObjectId locked = Part(L"RT-LOCKED", 1, {}, L"PIPE");
    const host::ObjectId loose = Line();
    LockLayer(L"PIPE");
    const host::ObjectId inner = FirstMember(open);
    const host::PickByHandle intoOpen{{Handle(open), Handle(inner)}};
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int result;
        bool picksOpen;
    };
    const Case cases[] = {
        {"a pick inside a part", {intoOpen}, kPicked, true},
        {"Enter", {host::EnterKey{}}, kEmptyInput, false},
        {"Esc", {host::EscapeKey{}}, kCancelled, false},
        {"a pick on empty space asks again",
         {host::PickAtPoint{{-5000, -5000, 0}, 1.0}, intoOpen},
         kPicked,
         true},
        {"an entity in no block asks again", {host::PickByHandle{{Handle(loose)}}, intoOpen},
         kPicked,
         true},
        {"a part on a locked layer asks again",
         {host::PickByHandle{{Handle(locked), Handle(FirstMember(locked))}}, intoOpen},
         kPicked,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(c.inputs);
        host::ObjectId entity = open, outermost = open;  // both start null
        host::Point3d point;
        EXPECT_EQ(PickNestedEntityWithPrompt(entity, point, outermost, nullptr), c.result);
        EXPECT_EQ(entity, c.picksOpen ? inner : host::ObjectId{});
        EXPECT_EQ(outermost, c.picksOpen ? open : host::ObjectId{});
    }
}

TEST_F(AnnotationPicksTest, RiserSymbolsKeepTheFirstSymbolsKindAndShape)
{
    const host::ObjectId pipe = Part(L"RBS-P1", 1);
    const host::ObjectId pipe2 = Part(L"rbs-P2", 1);
    const host::ObjectId duct = Part(L"RBS-D1", 2, {{L"S016", L"KAKU"}});
    const host::ObjectId round = Part(L"RBS-D2", 2, {{L"S016", L"maru"}});
    const host::ObjectId roundByS041 = Part(L"RBS-D3", 2, {{L"S041", L"MARU"}});
    const host::ObjectId shapeless = Part(L"RBS-D4", 2);
    const host::ObjectId wiring = Part(L"RBS-W1", 3);
    const host::ObjectId piece = Part(L"RT-P1", 1);
    const host::ObjectId locked = Part(L"RBS-P3", 1, {}, L"PIPE");
    LockLayer(L"PIPE");
    struct Case {
        const char* name;
        std::vector<host::ObjectId> picked;
        std::vector<host::ObjectId> kept;
        int kind;
    };
    const Case cases[] = {
        {"pipe then duct keeps the pipe", {pipe, duct, pipe2}, {pipe, pipe2}, 1},
        {"round then rectangular keeps round", {round, duct, roundByS041}, {round, roundByS041}, 3},
        {"rectangular then round keeps rectangular", {duct, round}, {duct}, 2},
        {"other parts, kinds, shapes and locked layers are skipped",
         {piece, wiring, shapeless, locked, pipe},
         {pipe},
         1},
        {"nothing accepted leaves the kind", {piece, wiring}, {}, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Input> inputs;
        for (const host::ObjectId id : c.picked)
            inputs.push_back(host::PickByHandle{{Handle(id)}});
        inputs.push_back(host::EnterKey{});
        Queue(inputs);
        std::vector<host::ObjectId> symbols;
        int kind = -7;
        EXPECT_EQ(SelectRiserSymbols(symbols, kind, false), 0);
        EXPECT_EQ(symbols, c.kept);
        EXPECT_EQ(kind, c.kind);
    }
    for (const Input& input : {Input{host::EscapeKey{}}, Input{host::EnterKey{}}}) {
        SCOPED_TRACE(input.index());
        Queue({input});
        std::vector<host::ObjectId> symbols;
        int kind = -7;
        EXPECT_EQ(SelectRiserSymbols(symbols, kind, false), -1);
        EXPECT_TRUE(symbols.empty());
        EXPECT_EQ(kind, -7);
    }
}

TEST_F(AnnotationPicksTest, RiserSelectionStopsAtTenOrAHundredWithTheLargerLimit)
{
    std::vector<host::ObjectId> all;
    for (int i = 0; i < 105; ++i)
        all.push_back(Part(L"RBS-" + std::to_wstring(i), 1));
    for (const auto& [larger, count] : {std::pair{false, 10u}, std::pair{true, 100u}}) {
        SCOPED_TRACE(larger ? "larger limit" : "default limit");
        std::vector<Input> inputs;
        for (const host::ObjectId id : all)
            inputs.push_back(host::PickByHandle{{Handle(id)}});
        inputs.push_back(host::EnterKey{});
        Queue(inputs);
        std::vector<host::ObjectId> symbols;
        int kind = 0;
        EXPECT_EQ(SelectRiserSymbols(symbols, kind, larger), 0);
        EXPECT_EQ(symbols, std::vector<host::ObjectId>(all.begin(), all.begin() + count));
        EXPECT_EQ(kind, 1);
    }
}

TEST_F(AnnotationPicksTest, EndPointsNeedTwoConnectionPointsAndReadNoFurther)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> marks;
        int result;
    };
    const Case cases[] = {
        {"no connection point", {}, -1},
        {"one connection point", {{0, 0, 0}}, -1},
        {"two", {{0, 0, 0}, {500, 0, 0}}, 0},
        {"three give the first two", {{0, 0, 0}, {500, 0, 0}, {250, 250, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxcomn_test::PartSpec spec{.name = L"RT-1", .at = {100, 200, 0}};
        spec.connectMarks = c.marks;
        spec.linkKind = 1;
        const host::ObjectId part = builder->Place(spec);
        host::Point3d first(-1, -1, -1), second(-2, -2, -2);
        EXPECT_EQ(GetPartEndPoints(part, first, second), c.result);
        if (c.result == 0) {
            EXPECT_EQ(first.DistanceTo({100, 200, 0}), 0.0);
            EXPECT_EQ(second.DistanceTo({600, 200, 0}), 0.0);
        } else {
            EXPECT_EQ(first.DistanceTo({-1, -1, -1}), 0.0);
            EXPECT_EQ(second.DistanceTo({-2, -2, -2}), 0.0);
        }
    }
    host::Point3d first, second;
    EXPECT_EQ(GetPartEndPoints(Line(), first, second), -1);
    EXPECT_EQ(GetPartEndPoints(host::ObjectId{}, first, second), -1);
}

}  // namespace
