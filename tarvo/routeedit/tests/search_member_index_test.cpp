// The search's member index: the members around a part, by rounds of touching through symbols
// without limit and through a bounded number of route pieces, in member order.
#include "tarvo/routeedit/rework/search_member_index.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SearchMemberIndexTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        return Keep(builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2,
                                   {{L"S401", L"1000"}}));
    }
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        return Keep(builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks, 2,
                                    {{L"S401", L"1000"}}));
    }
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    host::ObjectIdList members;

private:
    int m_serial = 0;
};

TEST_F(SearchMemberIndexTest, ReachesPiecesUpToTheHopsAndKeepsMemberOrder)
{
    // Drawn out of run order: the index answers in member order, not in the order it reached.
    const host::ObjectId c = Piece({600, 0, 0}, {900, 0, 0});
    const host::ObjectId e2 = Part(L"RBL-", {600, 0, 0}, {{550, 0, 0}, {600, 0, 0}});
    const host::ObjectId b = Piece({300, 0, 0}, {550, 0, 0});
    const host::ObjectId e1 = Part(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 0, 0}});
    const host::ObjectId a = Piece({0, 0, 0}, {250, 0, 0});
    const host::ObjectId far = Piece({5000, 0, 0}, {5300, 0, 0});
    const SearchMemberIndex index(members);

    // A piece reached beyond the hops is listed (the queries at the symbol before it see it) but
    // not looked beyond.
    EXPECT_EQ(index.Around(a, 0), (host::ObjectIdList{b, e1, a}));
    EXPECT_EQ(index.Around(a, 1), (host::ObjectIdList{c, e2, b, e1, a}));
    EXPECT_EQ(index.Around(c, 0), (host::ObjectIdList{c, e2, b}));
    EXPECT_EQ(index.Around(b, 0), (host::ObjectIdList{c, e2, b, e1, a}));
    EXPECT_EQ(index.Around(far, 3), (host::ObjectIdList{far}));
}

TEST_F(SearchMemberIndexTest, GoesOnThroughAChainOfSymbolsWithoutUsingAHop)
{
    const host::ObjectId a = Piece({0, 0, 0}, {100, 0, 0});
    host::ObjectIdList chain;
    for (int i = 0; i < 6; ++i)
        chain.push_back(
            Part(L"RBRD-", {100.0 + 50 * i, 0, 0}, {{100.0 + 50 * i, 0, 0}, {150.0 + 50 * i, 0, 0}}));
    const host::ObjectId b = Piece({400, 0, 0}, {700, 0, 0});
    const host::ObjectId beyond = Part(L"RBL-", {700, 0, 0}, {{700, 0, 0}, {700, 50, 0}});
    const SearchMemberIndex index(members);

    host::ObjectIdList expected{a};
    expected.insert(expected.end(), chain.begin(), chain.end());
    expected.push_back(b);
    EXPECT_EQ(index.Around(a, 0), expected) << "the piece after the chain, not beyond it";
    expected.push_back(beyond);
    EXPECT_EQ(index.Around(a, 1), expected);
}

TEST_F(SearchMemberIndexTest, FindsTheMembersAtAPartOutsideTheGroupAndAtAnOrigin)
{
    const host::ObjectId a = Piece({0, 0, 0}, {250, 0, 0});
    // A tee whose origin sits away from its connection points, with a stand symbol at the origin.
    const host::ObjectId tee =
        Part(L"RBT-", {300, 100, 0}, {{250, 0, 0}, {350, 0, 0}, {300, 50, 0}});
    const host::ObjectId stand = Part(L"RBS-", {300, 100, 0}, {{300, 100, 0}});
    const host::ObjectIdList group = members;
    const host::ObjectId outside = Piece({-300, 0, 0}, {0, 0, 0});
    const SearchMemberIndex index(group);

    EXPECT_EQ(index.Around(outside, 0), (host::ObjectIdList{a}));
    EXPECT_EQ(index.Around(outside, 1), (host::ObjectIdList{a, tee, stand}));
}

}  // namespace
