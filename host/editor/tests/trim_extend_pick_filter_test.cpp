// TRIM and EXTEND hand an object picked at a point to the document's selection filters, as they
// do a fence: what a filter puts in the pick's place is what gets edited, at the pick.
#include "host_commands_fixture.h"

#include "host/editor/selection_filter.h"

namespace host::testing {
namespace {

// Puts 'to' in the place of 'from' when a selection ends, keeping the item's pick data, and
// counts the picks it was told of.
class SwapPickedObject : public SelectionFilter {
public:
    SwapPickedObject(ObjectId from, ObjectId to) : m_from(from), m_to(to) {}

    void OnSelectionEnd(Status, unsigned, SelectionService& service, SelectionSetName) override
    {
        for (int i = 0; i < service.ItemCount(); ++i) {
            CodedList item = service.Item(i).ValueOr(CodedList{});
            bool swapped = false;
            for (CodedValue& v : item)
                if (v.code == rt::kEntityName && IdOf(v.value) == m_from) {
                    v.value = m_to;
                    swapped = true;
                }
            if (!swapped)
                continue;
            ++picksSeen;
            ASSERT_EQ(service.RemoveItem(i), Status::Ok);
            ASSERT_EQ(service.AddItem(item), Status::Ok);
            return;
        }
    }

    int picksSeen = 0;

private:
    ObjectId m_from;
    ObjectId m_to;
};

using TrimExtendPickFilterTest = HostCommandFixture;

TEST_F(TrimExtendPickFilterTest, APickedObjectGoesThroughTheSelectionFilters)
{
    struct Case {
        const char* command;
        Segment edge;
        Point3d pick;  // on the picked line, which the filter swaps for the other
        std::vector<Segment> expectedLines;  // picked, other, edge
    };
    // The picked line runs along y = 0, the other along y = 2, both from x = 0 to x = 6.
    const Case cases[] = {
        {"TRIM",
         {{4, -10, 0}, {4, 10, 0}},
         {5, 0, 0},
         {{{0, 0, 0}, {6, 0, 0}}, {{0, 2, 0}, {4, 2, 0}}, {{4, -10, 0}, {4, 10, 0}}}},
        {"EXTEND",
         {{10, -10, 0}, {10, 10, 0}},
         {5, 0, 0},
         {{{0, 0, 0}, {6, 0, 0}}, {{0, 2, 0}, {10, 2, 0}}, {{10, -10, 0}, {10, 10, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        {
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        const ObjectId picked = AddLine({0, 0, 0}, {6, 0, 0});
        const ObjectId other = AddLine({0, 2, 0}, {6, 2, 0});
        const ObjectId edge = AddLine(c.edge.start, c.edge.end);
        SwapPickedObject filter(picked, other);
        ASSERT_EQ(AddSelectionFilter(&filter), Status::Ok);
        Type({FromUtf8(c.command).c_str()});
        PickHandle(edge);
        Push(EnterKey{});
        Push(PickAtPoint{c.pick, 0.1});
        Push(EnterKey{});
        RunQueued();
        EXPECT_EQ(RemoveSelectionFilter(&filter), Status::Ok);
        EXPECT_EQ(filter.picksSeen, 1);
        EXPECT_TRUE(SameSegments(Lines(), c.expectedLines)) << Describe(Lines());
        EXPECT_TRUE(Heard(L"end:" + FromUtf8(c.command)));
    }
}

}  // namespace
}  // namespace host::testing
