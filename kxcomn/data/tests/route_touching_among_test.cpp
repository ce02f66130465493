// The parts touching a part, narrowed to a given list: the same parts the full lookup finds in
// that list, for a part without a route group of the kind and for one with a group.
#include "kxcomn/data/route/route_connection_queries.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace kxcomn_test {
namespace {

using IdSet = std::set<host::ObjectId>;

IdSet AsSet(const host::ObjectIdList& ids)
{
    return {ids.begin(), ids.end()};
}

// The full lookup's answer narrowed to among.
IdSet FullLookupAmong(host::ObjectId part, const host::ObjectIdList& among, int kind)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(part, touching, 0, kind);
    IdSet narrowed;
    for (const host::ObjectId id : touching) {
        if (std::find(among.begin(), among.end(), id) != among.end())
            narrowed.insert(id);
    }
    return narrowed;
}

class RouteTouchingAmongTest : public RouteRulesFixture {};

// A duct piece (kind 2) asked for the pipe kind 1, as the hidden-line redo asks: touching parts
// of kind 1 and 0 count, a touching duct part (kind 2), a part off both ends and a touching part
// 500 higher do not; whatever among leaves out is not listed.
TEST_F(RouteTouchingAmongTest, GrouplessPartFindsWhatTheFullLookupFindsInTheList)
{
    sTarvoOptions = L"NotAutoGroup";
    const host::ObjectId piece =
        builder.Piece(L"RT-D", {0, 0, 0}, {1000, 0, 0}, 2, {{kxcomn::kHeightId, L"2500"}});
    const host::ObjectId pipe =
        builder.PartAt(L"RBL-P", {0, 0, 0}, {{0, 0, 0}}, 1, {{kxcomn::kHeightId, L"2500"}});
    const host::ObjectId neutral =
        builder.PartAt(L"KK-N", {1000, 0, 0}, {{1000, 0, 0}}, 0, {{kxcomn::kHeightId, L"2500"}});
    const host::ObjectId duct =
        builder.PartAt(L"RBL-D", {1000, 0, 0}, {{1000, 0, 0}}, 2, {{kxcomn::kHeightId, L"2500"}});
    const host::ObjectId away =
        builder.PartAt(L"RBL-F", {500, 300, 0}, {{500, 300, 0}}, 1, {{kxcomn::kHeightId, L"2500"}});
    const host::ObjectId higher =
        builder.PartAt(L"RBL-H", {0, 0, 0}, {{0, 0, 0}}, 1, {{kxcomn::kHeightId, L"3000"}});
    gblComn_withConnectHeight = true;

    struct Case {
        const char* what;
        host::ObjectIdList among;
        IdSet expected;
    };
    const std::vector<Case> cases{
        {"everything", {pipe, neutral, duct, away, higher, piece}, {pipe, neutral}},
        {"one touching part left out", {neutral, duct, away}, {neutral}},
        {"only parts that do not count", {duct, away, higher}, {}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IdSet found =
            AsSet(kxcomn::route::PartsTouchingAmong(piece, c.among, 0, 1));
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(found, FullLookupAmong(piece, c.among, 1));
    }
    gblComn_withConnectHeight = false;
}

// With a route group of the kind only its members are tried, still narrowed to among: a touching
// part outside the group is not listed even when among holds it.
TEST_F(RouteTouchingAmongTest, GroupedPartLooksAmongItsMembers)
{
    const host::ObjectId piece = builder.Piece(L"RT-A", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId member = builder.PartAt(L"RBL-M", {0, 0, 0}, {{0, 0, 0}}, 1);
    const host::ObjectId other = builder.PartAt(L"RBL-O", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    const host::ObjectId outsider = builder.PartAt(L"RBL-X", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    (void)builder.Group(L"*", {piece, member, other});

    struct Case {
        const char* what;
        host::ObjectIdList among;
        IdSet expected;
    };
    const std::vector<Case> cases{
        {"members and the outsider", {member, other, outsider}, {member, other}},
        {"one member", {other}, {other}},
        {"the outsider alone", {outsider}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IdSet found =
            AsSet(kxcomn::route::PartsTouchingAmong(piece, c.among, 0, 1));
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(found, FullLookupAmong(piece, c.among, 1));
    }
}

}  // namespace
}  // namespace kxcomn_test
