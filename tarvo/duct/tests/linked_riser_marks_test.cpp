// The heights of the riser marks and symbols at a flexible-duct route's end, and a part put in
// front of the route's last riser symbol.
#include "kxcomn/data/attribute_data.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/riser_marks.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A route ending in riser marks and symbols, each at level 1200: a piece, RBS-01 (kind 5),
// RBSL-01 (51), RBST-01 (52), RBSX-01 (53), RBS-02 (5).
class RiserMarksTest : public LinkedDocumentsTest {
protected:
    // No case writes 1200, so an untouched part can be told from a rewritten one. The tests rely
    // on the positions: index 0 is the plain piece, 1 to 5 are the marks and symbols. The build
    // locks end on return, before the caller enters RunIn.
    host::ObjectIdList Route()
    {
        const BuildLocks locks(*this);
        host::ObjectIdList route;
        route.push_back(duct->DuctPiece(L"RT-01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 1200));
        for (const wchar_t* name : {L"RBS-01", L"RBSL-01", L"RBST-01", L"RBSX-01", L"RBS-02"})
            route.push_back(duct->Fitting(name, {1000, 0, 0}, {{1000, 0, 0}},
                                          {L"角立ﾀﾞｸﾄ", L"VsNo:2"}, 400, 300, 1200));
        return route;
    }
    static std::wstring Level(host::ObjectId id)
    {
        return CAttributeData().GetValueAttID(id, L"S401");
    }
};

TEST_F(RiserMarksTest, TheLastThreeMarksOrSymbolsTakeTheirHeights)
{
    struct Case {
        const char* name;
        int flag;
        std::optional<std::wstring> second;
        std::vector<std::wstring> levels;  // RBS-01, RBSL-01, RBST-01, RBSX-01, RBS-02
    };
    // Counted from the end, the three parts reached are RBS-02, RBSX-01 and RBST-01, so RBS-01 and
    // RBSL-01 keep 1200 throughout. With the flag set the 900 is ignored; with it clear, 900 goes
    // to RBST-01 and RBS-02 while RBSX-01 still takes 2800.
    const Case cases[] = {
        {"flag set: the height everywhere",
         1,
         L"900",
         {L"1200", L"1200", L"2800", L"2800", L"2800"}},
        {"flag clear: the second height but on kind 53",
         0,
         L"900",
         {L"1200", L"1200", L"900", L"2800", L"900"}},
        {"flag clear, no second height: only kind 53",
         0,
         std::nullopt,
         {L"1200", L"1200", L"1200", L"2800", L"1200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new route, because the call overwrites the levels and the 2800 left by
        // the first case would spoil the next.
        const host::ObjectIdList route = Route();
        RunIn(*plan, [&] {
            KDuctCore_SetRiserHeights(c.flag, route, L"2800", c.second ? &*c.second : nullptr);
        });
        EXPECT_EQ(Level(route[0]), L"1200") << "a piece is no riser mark";
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(Level(route[i + 1]), c.levels[i]) << i;
    }
}

TEST_F(RiserMarksTest, ARouteWithoutMarksKeepsItsHeights)
{
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        route.push_back(duct->DuctPiece(L"RT-01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 1200));
        route.push_back(
            duct->Fitting(L"RBL-01", {1000, 0, 0}, {{1000, 0, 0}}, {L"角エルボ"}, 400, 300, 1200));
    }
    // Flag 1 gives the height to marks and symbols alike, so unchanged levels show that neither
    // RT-01 nor RBL-01 counts as one.
    RunIn(*plan, [&] { KDuctCore_SetRiserHeights(1, route, L"2800", nullptr); });
    EXPECT_EQ(Level(route[0]), L"1200");
    EXPECT_EQ(Level(route[1]), L"1200");
}

TEST_F(RiserMarksTest, TheNewPartGoesJustBeforeTheLastRiserSymbol)
{
    const host::ObjectIdList route = Route();
    const host::ObjectId added = route[0];
    struct Case {
        const char* name;
        host::ObjectIdList in;
        host::ObjectId id;
        host::ObjectIdList expected;
    };
    // In the first case route[2] and route[3] are both symbols, and the part goes before the later
    // one, at index 2; RBS-02 behind it is a mark and does not count. When the last symbol heads
    // the list, the part lands at the front.
    const Case cases[] = {
        {"before the last of kinds 51 to 53",
         {route[1], route[2], route[3], route[5]},
         added,
         {route[1], route[2], added, route[3], route[5]}},
        {"kind 53 counts", {route[4], route[5]}, added, {added, route[4], route[5]}},
        {"riser marks alone do not", {route[1], route[5]}, added, {route[1], route[5]}},
        {"a null id changes nothing", {route[2], route[5]}, {}, {route[2], route[5]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList list = c.in;
        KDuctCore_InsertAtLastRiserSymbol(list, c.id);
        EXPECT_EQ(list, c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
