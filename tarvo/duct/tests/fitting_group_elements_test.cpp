// The k-th element of a kind of a generated fitting: the walk, record nodes, updating an existing
// entity, and creating one with the group's or the caller's layer rules.
#include "tarvo/duct/symbols/fitting_group_elements.h"
#include "tarvo/flexduct/core/flex_group_elements.h"

#include "group_list_builder.h"
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Each test builds a chain of groups, hands it to a drawer in a FittingElementCall and reads back
// what landed in the block. A drawer keeps its progress in storage the caller points to, so the
// counter, the cursor and the finds are members here. Call starts a walk over, whereas using the
// same call record again carries on with the state it has.
class FittingGroupElements : public SymbolBlockTest {
protected:
    // A call that walks list from its head for the k-th element, with the walk's state kept here.
    FittingElementCall Call(const KXGroup* list, int k, int count = 100)
    {
        // Counter, cursor and finds are reset, so nothing of an earlier walk leaks into the next.
        // m_created is not reset.
        m_counter = 0;
        m_cursor = list;
        m_found = nullptr;
        m_element = nullptr;
        FittingElementCall call;
        call.count = count;
        call.counter = &m_counter;
        call.cursor = &m_cursor;
        call.created = &m_created;
        call.found = &m_found;
        call.element = &m_element;
        call.k = k;
        // The record holds pointers to the fixture's members, so one walk can be under way at a
        // time: another Call resets the state that an earlier record still points to.
        return call;
    }

    // Creates the k-th element of the kind with drawer in mode 1 (or mode 2) into the block.
    template <typename Drawer>
    int Create(Drawer drawer, const KXGroup* list, int k, int mode = 1,
               const wchar_t* layer = nullptr, const int* colour = nullptr)
    {
        // Stays -1 if the lambda is never run, which no test takes for an answer.
        int result = -1;
        DrawInto([&](host::BlockRecord& block) {
            // The record stores the address of the block, so it is made and used inside the lambda
            // that receives the block.
            FittingElementCall call = Call(list, k);
            call.mode = mode;
            call.block = &block;
            call.layer = layer;
            call.colour = colour;
            result = drawer(call);
        });
        return result;
    }

    int m_counter = 0;
    const KXGroup* m_cursor = nullptr;
    // m_found is the node of the chain and m_element the item which that node holds.
    const KXGroup* m_found = nullptr;
    const KXEntity* m_element = nullptr;
    host::ObjectId m_created;
};

TEST_F(FittingGroupElements, TheKthElementOfTheKindIsFoundPastOtherKindsAndRecordNodes)
{
    GroupList list;
    list.Line(0, 0, 1, 0);
    list.Point(5, 5);
    list.Line(0, 2, 1, 2).hatchRole = 1;  // carries a record: not an element
    list.Line(0, 3, 1, 3);
    list.Line(0, 4, 1, 4);
    // k counts from 0 over the lines without a record: the line at y = 0 is number 0 and the one
    // at y = 3 is number 1, as the point and the record line are passed over. Success gives k + 1,
    // here 2, which is also the k of the next element.
    EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 1), 2);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(Joins(drawn[0], 0, 3, 1, 3));
    // No fourth line: k comes back and nothing is drawn.
    EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 3), 3);
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(FittingGroupElements, TheWalkStopsAfterCountNodesAndLeavesTheCursorOnTheFind)
{
    GroupList list;
    list.Point(1, 1);
    list.Line(0, 0, 1, 0);
    KXGroup& second = list.Line(0, 1, 1, 1);
    DrawInto([&](host::BlockRecord& block) {
        // Two nodes cover the point and the first line, so line number 1 is out of reach and k
        // comes back unchanged.
        FittingElementCall call = Call(list.Head(), 1, 2);
        call.block = &block;
        EXPECT_EQ(DuctCore_DrawFittingLines(call), 1);  // the second line is past two nodes
        EXPECT_EQ(m_counter, 1);
        // The same record goes in again without a fresh Call, so the counter is still 1 from the
        // first line. The higher limit now lets the walk get to the second line, and the result
        // becomes k + 1 = 2.
        call.count = 10;
        EXPECT_EQ(DuctCore_DrawFittingLines(call), 2);
    });
    EXPECT_EQ(m_found, &second);
    // The cursor rests on the node that was found, not on the one after it.
    EXPECT_EQ(m_cursor, &second);
    EXPECT_EQ(m_element, second.item);
}

TEST_F(FittingGroupElements, AListWhoseOnlyLineIsARecordNodeDrawsNoLine)
{
    GroupList list;
    list.Line(0, 0, 1, 0).hatchRole = 1;
    // With k = 0 a result of 0 means that nothing was found; a drawn first line would give 1.
    EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 0), 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(FittingGroupElements, ArcsRunFromTheSmallerEndToTheLarger)
{
    for (const GroupArcCase& c : kGroupArcCases) {
        SCOPED_TRACE(c.name);
        GroupList list;
        list.Arc(c.startDeg, c.sweepDeg);
        // Without a new block the arcs of earlier cases would still be there and the count of one
        // would fail.
        NewBlock();
        EXPECT_EQ(Create(DuctCore_DrawFittingArcs, list.Head(), 0), 1);
        const auto arcs = OfKind(Drawn(), DrawnEntity::Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].startDeg, c.drawnStartDeg, 1e-9);
        EXPECT_NEAR(arcs[0].endDeg, c.drawnEndDeg, 1e-9);
    }
}

TEST_F(FittingGroupElements, TheFlexibleDuctEntryPointsDrawTheSameArcs)
{
    // Both rows describe the same arc. From 350 a sweep of 20 ends at 370, held as 10. From 10 a
    // sweep of -20 ends at -10, which is the smaller end and so becomes the start, held as 350.
    struct Case {
        double startDeg;
        double sweepDeg;
        double drawnStartDeg;
        double drawnEndDeg;  // an arc end of 370 degrees is held as 10
    };
    const Case cases[] = {{350, 20, 350, 10}, {10, -20, 350, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDeg);
        GroupList list;
        list.Arc(c.startDeg, c.sweepDeg);
        NewBlock();
        EXPECT_EQ(Create(KDuctCore_DrawFittingArcs, list.Head(), 0), 1);
        // The first call gave 1 as k + 1 for k = 0. Here 1 is k itself, so no arc was drawn, as
        // the count of one below confirms.
        EXPECT_EQ(Create(KDuctCore_DrawFittingArcs, list.Head(), 1), 1) << "past the arcs";
        const auto arcs = OfKind(Drawn(), DrawnEntity::Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].startDeg, c.drawnStartDeg, 1e-9);
        EXPECT_NEAR(arcs[0].endDeg, c.drawnEndDeg, 1e-9);
    }
}

TEST_F(FittingGroupElements, OnlyAPointOnTheEquipmentOriginLayerSetsTheOriginFlag)
{
    struct Case {
        const char* name;
        int meaning;
        int flag;
        std::wstring layer;
    };
    const Case cases[] = {
        {"equipment origin", ductform::kMeanOrigin, 1, KXARRANGE_LAYER},
        {"connection point", ductform::kMeanConnection, 0, KXCONECT_LAYER},
        {"outline point", ductform::kMeanOutline, 0, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupList list;
        list.Point(4, 5, c.meaning);
        NewBlock();
        int flag = 0;
        // The point drawer takes the flag as a second argument, so the lambda fits it to the
        // one-argument form that Create calls.
        EXPECT_EQ(Create(
                      [&](const FittingElementCall& call) {
                          return DuctCore_DrawFittingPoints(call, &flag);
                      },
                      list.Head(), 0),
                  1);
        EXPECT_EQ(flag, c.flag);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].layer, c.layer);
        EXPECT_TRUE(Near(drawn[0].a, 4, 5));
    }
}

TEST_F(FittingGroupElements, ModeTwoGivesCurrentLayerGroupsTheCallersLayerAndColour)
{
    GroupList list;
    list.Line(0, 0, 1, 0);
    list.Line(0, 1, 1, 1, ductform::kMeanHiding);
    // The colour is passed by address, with null for none, so it must outlive the calls.
    const int colour = 4;
    // The plain line belongs on the current layer and therefore takes DUCT and colour 4. The
    // hiding line has a layer of its own, and the caller's values must not replace it.
    EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 0, 2, L"DUCT", &colour), 1);
    EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 1, 2, L"DUCT", &colour), 2);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].layer, L"DUCT");
    EXPECT_EQ(drawn[0].colour, 4);
    EXPECT_EQ(drawn[1].layer, KXHIDE_LAYER);  // the engine's own layer keeps its rules
    EXPECT_EQ(drawn[1].colour, 256);

    // Without layer and colour the entity keeps what it was made with.
    NewBlock();
    EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 0, 2), 1);
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].layer, L"0");
    EXPECT_EQ(drawn[0].colour, 256);  // the new drawing's current colour, ByLayer
}

TEST_F(FittingGroupElements, WithTheFineLineOptionOffAnInLineIsColouredByTheGroupRule)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        UseSettingsText("", on ? "DUCT_SAISEN=ON\nHIGE_LAYER=6" : "DUCT_SAISEN=OFF\nHIGE_LAYER=6");
        // Emptied so that a round does not start with the fine-line state left by the round
        // before.
        duct::DuctEngine().fineLine = {};
        GroupList list;
        list.Line(0, 0, 1, 0).widthClass = 3;
        NewBlock();
        EXPECT_EQ(Create(DuctCore_DrawFittingLines, list.Head(), 0), 1);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].layer, on ? KXSLENDER_LAYER : L"0");
        // HIGE_LAYER is 6 in both rounds. Colour 0 in the second one shows that this value counts
        // only while DUCT_SAISEN is on.
        EXPECT_EQ(drawn[0].colour, on ? 6 : 0);
    }
}

TEST_F(FittingGroupElements, ModeZeroReshapesAnEntityOfItsOwnKindOnly)
{
    GroupList list;
    list.Line(0, 0, 50, 0, ductform::kMeanHiding);
    host::ObjectId lineId, arcId;
    DrawInto([&](host::BlockRecord& block) {
        // Neither entity resembles the line in the list, so any reshaping shows in the coordinates
        // or the radius.
        lineId =
            *block.AppendEntity(std::make_unique<host::Line>(Point3d(9, 9, 0), Point3d(8, 8, 0)));
        arcId = *block.AppendEntity(
            std::make_unique<host::Arc>(Point3d(), host::Vector3d(0, 0, 1), 5.0, 0.0, 1.0));
    });
    for (const host::ObjectId id : {lineId, arcId}) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        // Made anew for each entity, because the first walk leaves its cursor on the line it
        // found.
        FittingElementCall call = Call(list.Head(), 0, 10);
        call.mode = 0;
        call.existing = &*entity;
        // The line gives k + 1 = 1. The arc gives k = 0, because the element is a line and the
        // entity offered is not.
        EXPECT_EQ(DuctCore_DrawFittingLines(call), id == lineId ? 1 : 0);
    }
    const auto drawn = Drawn();
    // Still two entities: mode 0 adds nothing to the block. The layer rules do apply in this mode,
    // so the reshaped line moves to the hide layer.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 50, 0));
    EXPECT_EQ(drawn[0].layer, KXHIDE_LAYER);
    EXPECT_EQ(drawn[0].colour, 256);
    EXPECT_EQ(drawn[1].kind, DrawnEntity::Kind::Arc);  // the arc was left as it was
    EXPECT_NEAR(drawn[1].radius, 5.0, 1e-12);
    EXPECT_EQ(drawn[1].layer, L"0");
}

}  // namespace
}  // namespace tarvo::testing
