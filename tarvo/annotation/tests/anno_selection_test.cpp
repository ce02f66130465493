// The nested annotation selection at the host's prompt, with scripted picks and windows: which
// nested entities come back and with which holder, the window turned into a crossing, whole route
// pieces ordered by direction, and no temporary copy left behind on any way out.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/annotation_selection.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

namespace tarvo::testing {
namespace {

using SelectInput = std::variant<host::PickAtPoint, host::AreaSelection, host::EnterKey,
                                 host::EscapeKey, host::PickByHandle>;

// Drives the selection calls without a user: events go into the host's input queue first, and the
// call then consumes them as if they came from its prompt. The helpers build pieces whose texts
// lie inside block references, so a picked text is never an entity of model space itself. The
// results are therefore a pair of lists, the nested entity and the reference that holds it.
class AnnoSelectionTest : public AnnoPlacementTest {
protected:
    // A piece from (0,y) to (6000,y) with its line and, in its block, a size text at x = 1000
    // and a use text at x = 4000 (both 250 high, 2.5 at 1:100), and a sign on the sign layer.
    host::ObjectId Piece(double y, const std::wstring& name = L"RT-PIPE")
    {
        // Marks and texts are in block coordinates and spec.at moves the whole block, so the size
        // text of Piece(1000) appears at (1000, 1060) in the drawing. The picks below depend on
        // these numbers: (1002, 61) and (1002, 1061) fall just inside the first character of a
        // size text.
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {6000, 0, 0}};
        spec.codeLayerLines.emplace_back(L"0", host::Point3d{6000, 0, 0});
        spec.at = {0, y, 0};
        spec.linkKind = 1;
        spec.attributes = {{L"S120", L"100"}};
        spec.texts = {{L"_KX_経路サイズ", {1000, 60, 0}, L"100A"},
                      {L"_KX_用途", {4000, 60, 0}, L"給水"},
                      {L"_KX_経路記号", {2500, 60, 0}, L"S"}};
        return builder->Place(spec);
    }
    host::ObjectId Crossing(double x)
    {
        // The piece runs 6000 upward from (x, -3000), so Crossing(5800) cuts pieces at y = 0, 1000
        // and 2000 near their right ends and stays clear of picks at x = 500. It has no nested
        // texts, as it is meant for picking whole pieces.
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-PIPE";
        spec.connectMarks = {{0, 0, 0}, {0, 6000, 0}};
        spec.codeLayerLines.emplace_back(L"0", host::Point3d{0, 6000, 0});
        spec.at = {x, -3000, 0};
        spec.linkKind = 1;
        spec.attributes = {{L"S120", L"100"}};
        return builder->Place(spec);
    }
    std::wstring TextOf(host::ObjectId id)
    {
        // An entity that is no text gives an empty string instead of stopping the test, so a
        // wrongly selected line shows up as an empty entry in the compared list.
        auto text = host::OpenForRead<host::Text>(id);
        return text ? text->TextString() : L"";
    }
    // Whether any entity of model space carries the copies' record.
    bool CopiesLeft()
    {
        // The selection works with temporary copies in model space, marked by the KX_SSGET record.
        // Searching the live entities for that record finds a leftover copy even when the returned
        // lists look right.
        for (const host::ObjectId id : LiveIds(Db().ModelSpaceId()))
            if (hostutil::HasXData(id, L"KX_SSGET"))
                return true;
        return false;
    }
    static void Queue(const std::vector<SelectInput>& inputs)
    {
        // Emptying the queue first keeps events that an earlier selection did not consume from
        // answering the next prompt.
        host::InputQueue::Get().Clear();
        for (const SelectInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static host::PickAtPoint At(double x, double y)
    {
        return host::PickAtPoint{{x, y, 0}, std::nullopt};
    }
    static host::AreaSelection Window(host::Point3d first, host::Point3d second)
    {
        // The corners keep the order in which they were given, because the sign of the x step
        // decides whether the selection converts the window.
        return host::AreaSelection{host::AreaKind::Window, {first, second}};
    }
};

TEST_F(AnnoSelectionTest, PicksAndWindowsGiveTheNestedAnnotationTextsByHolder)
{
    // The two pieces are 1000 apart with identical texts, so the strings alone cannot tell which
    // piece a text came from. The holders list has to.
    const host::ObjectId lower = Piece(0);
    const host::ObjectId upper = Piece(1000);
    {
        // The inner braces end the write access to model space before any selection runs. The
        // added line at y = 3000 belongs to no block, and picking it must therefore give nothing.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        (void)space->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 3000, 0},
                                                               host::Point3d{6000, 3000, 0}));
    }
    struct Case {
        const char* name;
        std::vector<SelectInput> inputs;
        std::vector<std::wstring> texts;  // in result order
        std::vector<host::ObjectId> holders;
        int status = 5100;  // -5001: nothing selected, no set
    };
    // The window cases share one geometry. The upper size text starts at y = 1060 and is 250 high,
    // so it reaches about 1310, past the window's top at 1200. A true window would not enclose it,
    // and finding it shows that the window was treated as a crossing. The grouping case picks
    // lower, upper, lower and expects lower, lower, upper.
    const Case cases[] = {
        {"a pick at a size text takes that text only", {At(1002, 61), host::EnterKey{}},
         {L"100A"}, {lower}},
        {"a pick on the bare line takes nothing", {At(5500, 0), host::EnterKey{}}, {}, {}, -5001},
        {"a model-space line never enters", {At(3000, 3000), host::EnterKey{}}, {}, {}, -5001},
        {"texts come grouped by holder",
         {At(1002, 61), At(1002, 1061), At(4002, 61), host::EnterKey{}},
         {L"100A", L"給水", L"100A"}, {lower, lower, upper}},
        {"a left-to-right window becomes a crossing",
         {Window({900, 50, 0}, {1200, 1200, 0}), host::EnterKey{}},
         {L"100A", L"100A"}, {lower, upper}},
        {"a right-to-left window stays the host's",
         {Window({1200, 1200, 0}, {900, 50, 0}), host::EnterKey{}}, {}, {}, -5001},
        {"a window of no width is not converted",
         {Window({1000, 50, 0}, {1000, 1200, 0}), host::EnterKey{}}, {}, {}, -5001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(c.inputs);
        // Fresh lists for each case, so that the cases expecting -5001 can also require both lists
        // to be empty.
        host::ObjectIdList entities, holders;
        EXPECT_EQ(SelectAnnotations(nullptr, entities, holders), c.status);
        std::vector<std::wstring> texts;
        for (const host::ObjectId id : entities)
            texts.push_back(TextOf(id));
        EXPECT_EQ(texts, c.texts);
        // Holders run parallel to the entities: a piece with two selected texts appears twice, at
        // the same indexes as its texts.
        EXPECT_EQ(holders, c.holders);
        // Checked after every case, including those that select nothing, since copies may have
        // been made before the selection found no match.
        EXPECT_FALSE(CopiesLeft());
    }
}

// The acceptance function decides which nested entities are kept, and this test follows three
// endings with it: a normal one, a cancel and an exception. The last two leave the normal path
// early, which is where the removal of the copies is easiest to lose.
TEST_F(AnnoSelectionTest, TheRouteSymbolTestTakesSignsAndNoCopyOutlivesAnyEnding)
{
    const host::ObjectId piece = Piece(0);
    host::ObjectIdList entities, holders;
    Queue({At(2501, 61), At(1002, 61), host::EnterKey{}});
    EXPECT_EQ(SelectNestedEntities(nullptr, entities, holders, &AcceptRouteSymbolEntity), 5100);
    ASSERT_EQ(entities.size(), 1u) << "the sign only, not the size text";
    EXPECT_EQ(TextOf(entities[0]), L"S");
    EXPECT_EQ(holders, host::ObjectIdList{piece});

    // The lists still hold the sign from the first call. Without clearing them, the empty check
    // after the cancel would not tell old results from new ones.
    entities.clear();
    holders.clear();
    // Esc comes after a valid pick, so the cancel has to discard something already chosen. Its
    // status -5002 differs from -5001, which stands for an ending with nothing selected.
    Queue({At(1002, 61), host::EscapeKey{}});
    EXPECT_EQ(SelectNestedEntities(nullptr, entities, holders), -5002);
    EXPECT_TRUE(entities.empty());
    EXPECT_FALSE(CopiesLeft()) << "after a cancel";

    Queue({At(1002, 61), host::EnterKey{}});
    // The exception must reach the caller unchanged and the copies must still go, so their removal
    // has to happen while the stack unwinds, not in a statement after the callback.
    EXPECT_THROW((void)SelectNestedEntities(
                     nullptr, entities, holders,
                     [](host::ObjectId, const host::Point3d&, void*) -> int {
                         throw std::runtime_error("callback failed");
                     }),
                 std::runtime_error);
    EXPECT_FALSE(CopiesLeft()) << "after an exception in the callback";
    // An exception can leave events unread in the queue, and these must not reach a later prompt.
    host::InputQueue::Get().Clear();
}

TEST_F(AnnoSelectionTest, RoutePartsComeParallelOnesTogether)
{
    const host::ObjectId first = Piece(0);
    const host::ObjectId across = Crossing(5800);
    const host::ObjectId second = Piece(1000);
    const host::ObjectId third = Piece(2000);
    // The crossing piece is picked second, between the parallel ones, so returning the parts in
    // pick order would fail. Its pick at y = -2000 is far from the horizontal pieces.
    Queue({At(500, 0), At(5800, -2000), At(500, 1000), At(500, 2000), host::EnterKey{}});
    host::ObjectIdList parts;
    std::vector<host::Point3d> points;
    EXPECT_EQ(SelectRoutePartsForAnnotation(nullptr, parts, &points), 5100);
    // Pieces parallel to the first one move ahead of the crossing piece. Among them the order is
    // not the pick order either: the piece picked last comes directly after the first.
    EXPECT_EQ(parts, (host::ObjectIdList{first, third, second, across}));
    ASSERT_EQ(points.size(), 4u);
    // Reordering the parts must move their points with them. Index 1 now holds the piece at y =
    // 2000, which was picked fourth.
    EXPECT_TRUE(points[1].IsEqualTo({500, 2000, 0})) << "each part keeps its pick point";
}

}  // namespace
}  // namespace tarvo::testing
