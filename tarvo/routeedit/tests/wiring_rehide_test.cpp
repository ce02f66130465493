// The wiring broken again at slope symbols: a wiring piece joined to a listed slope symbol is
// broken under the slope symbols and the equipment of its group that it joins.
#include "tarvo/routeedit/edit/wiring_rehide.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

constexpr const wchar_t* kWiringLink = L"3|0|0|0|01|0|";

class WiringRehideTest : public HideDrawingTest {
protected:
    // A wiring part with one connection point at `at` and a cover outline around it when asked.
    host::ObjectId PointPart(const wchar_t* name, const host::Point3d& at, double coverHalf)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.layer = L"EQUIP";
        spec.connects = {at};
        spec.centre = at;
        spec.hideHalf = coverHalf;
        spec.link = kWiringLink;
        spec.attributes = {{L"S401", L"3000"}};
        return Part(spec);
    }
    host::ObjectId GroupOf(const host::ObjectIdList& members)
    {
        auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
        auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"", false));
        EXPECT_TRUE(added);
        groups.Close();
        auto group = host::OpenForWrite<host::Group>(*added);
        for (const host::ObjectId id : members)
            EXPECT_EQ(group->Append(id), host::Status::Ok);
        return *added;
    }
};

TEST_F(WiringRehideTest, TheWiringAtAListedSlopeSymbolIsBrokenUnderTheSlopeSymbolsAndEquipment)
{
    struct Case {
        const char* what;
        const wchar_t* listedName;  // the part at the wire's start handed in
        const wchar_t* farName;     // the covering part at the wire's far end
        int count;
        bool cut;
    };
    const Case cases[] = {
        {"a slope symbol at the far end", L"RBS-1", L"RBS-2", 1, true},
        {"equipment at the far end", L"RBS-1", L"KK-E", 1, true},
        {"a bend at the far end is no slope symbol", L"RBS-1", L"RBL-2", 1, false},
        {"the listed part is no slope symbol", L"RBL-1", L"RBS-2", 1, false},
        {"nothing counted of the list", L"RBS-1", L"RBS-2", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId listed = PointPart(c.listedName, {0, 0, 0}, 0);
        const host::ObjectId wire =
            Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", kWiringLink, L"RT-W");
        const host::ObjectId far = PointPart(c.farName, {1000, 0, 0}, 60);
        const host::ObjectId group = GroupOf({listed, wire, far});
        ASSERT_FALSE(IsCut(wire));

        RehideAtSlopeSymbols(group, c.count, {listed});

        EXPECT_EQ(IsCut(wire), c.cut);
        EXPECT_FALSE(IsCut(far));
        for (const host::ObjectId id : {listed, wire, far})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

}  // namespace
}  // namespace tarvo::testing
