// The section drawing's part of a join to a straight piece off the route's line: the route's
// last riser symbol put back behind its riser symbols, and the plan counterparts of the run the
// join carried made one route group.
#include "tarvo/duct/route/route_join_section_piece.h"

#include "tarvo/app/tests/linked_drawings_fixture.h"

#include "kxcomn/data/route/route_connection_queries.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteJoinMergeSectionTest : public LinkedDrawingsTest {};

TEST_F(RouteJoinMergeSectionTest, TheRisersSymbolGoesBehindTheLastRiserSymbol)
{
    std::map<std::string, host::ObjectId> parts;
    {
        const EditLocks locks(*this);
        double x = 0.0;
        for (const char* name : {"RT-1", "RT-2", "RBSL-1", "RBST-1", "RBSX-1", "RBS-1", "NEW"}) {
            const std::wstring wide(name, name + std::char_traits<char>::length(name));
            // NEW is only the key in the map; the part itself is named RBSL-9, so the part to
            // insert carries a riser symbol's name too.
            parts[name] = partsA->PartAt(wide == L"NEW" ? L"RBSL-9" : wide, {x, 0, 0},
                                         {{x, 0, 0}}, 2);
            x += 1000.0;
        }
    }
    // A name that is not in the map would be added with a default id by operator[], so the cases
    // may use only the names created above.
    auto list = [&](const std::vector<std::string>& names) {
        host::ObjectIdList ids;
        for (const std::string& name : names)
            ids.push_back(parts[name]);
        return ids;
    };
    struct Case {
        const char* what;
        std::vector<std::string> before;
        bool nullId;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"behind an RBSL", {"RT-1", "RBSL-1", "RT-2"}, false, {"RT-1", "RBSL-1", "NEW", "RT-2"}},
        {"behind the last of several", {"RBST-1", "RT-1", "RBSX-1", "RT-2"}, false,
         {"RBST-1", "RT-1", "RBSX-1", "NEW", "RT-2"}},
        {"at the end", {"RT-1", "RBST-1"}, false, {"RT-1", "RBST-1", "NEW"}},
        // A plain level symbol ends no riser.
        {"no riser symbol: nothing", {"RT-1", "RBS-1", "RT-2"}, false, {"RT-1", "RBS-1", "RT-2"}},
        {"the null id: nothing", {"RT-1", "RBSL-1"}, true, {"RT-1", "RBSL-1"}},
    };
    MakeCurrent(*sectionA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList pieces = list(c.before);
        // In the second case RBSX-1 at index 2 is the last riser symbol, so the new part lands at
        // index 3 and RT-2 moves to 4. The earlier RBST-1 is passed over.
        DuctCore_InsertAfterRiserSymbol(pieces, c.nullId ? host::ObjectId() : parts["NEW"]);
        EXPECT_EQ(pieces, list(c.after));
    }
    MakeCurrent(*plan);
}

TEST_F(RouteJoinMergeSectionTest, ThePlanCounterpartsOfTheCarriedRunShareOneRouteGroup)
{
    struct Case {
        const char* what;
        // With {0, 0, 1} the first two pieces go into one group and the third into another.
        std::vector<int> groupOf;  // the group (0 or 1) each of three plan pieces starts in
        int found;
    };
    const Case cases[] = {
        {"two groups become one", {0, 0, 1}, 2},
        {"one group stays as it is", {0, 0, 0}, 1},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList planPieces;
        {
            const EditLocks locks(*this);
            const double y = 5000.0 * row++;
            std::vector<host::ObjectIdList> members(2);
            for (int i = 0; i < 3; ++i) {
                // The pieces lie end to end, 2000 long each; in the first case they are named
                // RT-G10, RT-G11 and RT-G12.
                const host::ObjectId piece =
                    planParts->Piece(L"RT-G" + std::to_wstring(row) + std::to_wstring(i),
                                     {2000.0 * i, y, 0}, {2000.0 * i + 2000, y, 0}, 2);
                planPieces.push_back(piece);
                members[static_cast<std::size_t>(c.groupOf[static_cast<std::size_t>(i)])]
                    .push_back(piece);
            }
            // The second case puts all three pieces into group 0 and leaves the other list empty,
            // which must not become a group.
            for (const host::ObjectIdList& group : members)
                if (!group.empty())
                    (void)planParts->Group(L"*", group);
        }
        // The join runs with the section drawing current although its pieces belong to the plan;
        // the group ids are then read with the plan current.
        MakeCurrent(*sectionA);
        // The result counts the different groups met before joining, so it is 1, not 0, when there
        // was nothing to join.
        EXPECT_EQ(duct::JoinPlanRouteGroups(planPieces), c.found);
        MakeCurrent(*plan);
        const host::ObjectId first = RuleComn_getGroupID(planPieces[0], 2);
        // Without this check three pieces in no group at all would compare equal below and the
        // test would pass.
        EXPECT_FALSE(first.IsNull());
        for (const host::ObjectId piece : planPieces) {
            EXPECT_EQ(RuleComn_getGroupID(piece, 2), first);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
