// STRETCH takes each object's own crossing polygon: the window it was picked with, or the polygon
// a selection filter gave the item it put in its place. Item points are relative to TARGET.
#include "host_commands_fixture.h"

#include "host/editor/selection_filter.h"
#include "host/editor/sysvars.h"

namespace host::testing {
namespace {

// Replaces the item of one entity with a crossing-polygon item of its own.
class PolygonFilter : public SelectionFilter {
public:
    PolygonFilter(ObjectId entity, std::vector<Point3d> polygon)
        : m_entity(entity), m_polygon(std::move(polygon))
    {
    }
    void OnItemsAdded(unsigned, SelectionService& service, SelectionSetName,
                      const ObjectIdList& added) override
    {
        const Point3d target = PointOf(GetVar(L"TARGET")->value).value_or(Point3d::kOrigin);
        for (int i = static_cast<int>(added.size()) - 1; i >= 0; --i) {
            if (added[static_cast<std::size_t>(i)] != m_entity)
                continue;
            ASSERT_EQ(service.RemoveItem(i), Status::Ok);
            CodedList item{{rt::kListBegin, {}},
                           {rt::kShort, std::int16_t{3}},
                           {rt::kEntityName, m_entity},
                           {rt::kLong, std::int32_t{0}},
                           {rt::kShort, std::int16_t{-1}},
                           {rt::kListEnd, {}},
                           {rt::kListBegin, {}},
                           {rt::kShort, std::int16_t{-1}}};
            for (const Point3d& p : m_polygon) {
                item.push_back({rt::kListBegin, {}});
                item.push_back({rt::kShort, std::int16_t{0}});
                item.push_back({rt::kPoint3d, Point3d(p.x - target.x, p.y - target.y,
                                                      p.z - target.z)});
                item.push_back({rt::kListEnd, {}});
            }
            item.push_back({rt::kListEnd, {}});
            ASSERT_EQ(service.AddItem(item), Status::Ok);
            ++replaced;
        }
    }
    int replaced = 0;

private:
    ObjectId m_entity;
    std::vector<Point3d> m_polygon;
};

using StretchItemPolygonTest = HostCommandFixture;

TEST_F(StretchItemPolygonTest, EachObjectFollowsItsOwnPolygon)
{
    struct Case {
        const char* name;
        std::vector<Point3d> polygon;  // for the second line's item
        Segment expectedSecond;
    };
    const Case cases[] = {
        {"a rectangle over the left end, closed by repeating its first vertex",
         {{-1, 4, 0}, {1, 4, 0}, {1, 6, 0}, {-1, 6, 0}, {-1, 4, 0}},
         {{5, 5, 0}, {10, 5, 0}}},
        // A diamond whose corner lies on the horizontal through the left end: the ray from
        // (0,5) passes through the corner (2,5), which must count once.
        {"a diamond with a corner on the ray", {{-2, 5, 0}, {0, 3, 0}, {2, 5, 0}, {0, 7, 0}},
         {{5, 5, 0}, {10, 5, 0}}},
        {"a triangle holding neither end", {{3, 4, 0}, {6, 4, 0}, {4, 6, 0}},
         {{0, 5, 0}, {10, 5, 0}}},
        {"the left end on an edge", {{0, 4, 0}, {2, 4, 0}, {2, 6, 0}, {0, 6, 0}},
         {{5, 5, 0}, {10, 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        AddLine({0, 0, 0}, {10, 0, 0});
        const ObjectId second = AddLine({0, 5, 0}, {10, 5, 0});
        PolygonFilter filter(second, c.polygon);
        ASSERT_EQ(AddSelectionFilter(&filter, &Doc()), Status::Ok);
        Type({L"STRETCH"});
        Crossing({8, -1, 0}, {12, 6, 0});  // the right ends of both lines
        Push(EnterKey{});
        Type({L"0,0", L"5,0"});
        RunQueued();
        ASSERT_EQ(RemoveSelectionFilter(&filter, &Doc()), Status::Ok);
        EXPECT_EQ(filter.replaced, 1);
        EXPECT_TRUE(SameSegments(Lines(), {{{0, 0, 0}, {15, 0, 0}}, c.expectedSecond}));
    }
}

}  // namespace
}  // namespace host::testing
