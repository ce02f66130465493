// The collectors of the route search step: RBRD chains, the pieces at a group's height and the
// route beyond an RBRD symbol.
#include "tarvo/routeedit/rework/search_step_collectors.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lays short routes along the axes and checks what the search-step collectors return for them. Add
// puts each id into the list "all" in creation order, and the tests hand that list over as the
// objects to search. Parts are fixed at height 1000 while pieces take their height as text, so a
// height difference is set through the pieces. One serial number runs through both makers, which
// keeps names apart within a test.
class SearchStepCollectorsTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Add(host::ObjectId id)
    {
        all.push_back(id);
        return id;
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const wchar_t* height)
    {
        return Add(
            builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2, {{L"S401", height}}));
    }
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        return Add(builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks, 2,
                                   {{L"S401", L"1000"}}));
    }
    host::ObjectIdList all;

private:
    int m_serial = 0;
};

TEST_F(SearchStepCollectorsTest, RbrdChainsAreFollowedToTheirEnd)
{
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0}, L"1000");
    const host::ObjectId first = Part(L"RBRD-", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId second = Part(L"RBRD-", {150, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    (void)Part(L"RBL-", {200, 0, 0}, {{200, 0, 0}, {200, 100, 0}});
    const host::ObjectId lone = Piece({0, 500, 0}, {200, 500, 0}, L"1000");
    // The result list starts with an unrelated id, so a collector that only appended would fail
    // the comparison below.
    host::ObjectIdList out{lone};
    // "from" ends at x = 0 where the first part begins, and that one ends at 100 where the second
    // begins. The RBL part at 200 ends the chain and is not listed.
    EXPECT_EQ(RouteEdit_CollectRbrdChains(0, all, {from, lone}, out), 2);
    EXPECT_EQ(out, (host::ObjectIdList{first, second}));
    EXPECT_EQ(RouteEdit_CollectRbrdChains(0, all, {lone}, out), 0);
}

TEST_F(SearchStepCollectorsTest, PiecesWithinOneOfThePartsHeight)
{
    const host::ObjectId tee = Part(L"RBT-", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}});
    const host::ObjectId left = Piece({-300, 0, 0}, {-100, 0, 0}, L"1001");
    (void)Piece({100, 0, 0}, {300, 0, 0}, L"1001.5");
    // With the tee at 1000, 1001 and 999 are exactly 1 away and stay, while 1001.5 is dropped.
    const host::ObjectId up = Piece({0, 100, 0}, {0, 300, 0}, L"999");
    host::ObjectIdList out{tee};
    // The tee is passed twice, yet its pieces come back once each.
    EXPECT_EQ(RouteEdit_CollectSameHeightPieces(0, all, {tee, tee}, out), 2);
    EXPECT_EQ(out, (host::ObjectIdList{left, up}));
}

TEST_F(SearchStepCollectorsTest, TheRouteBeyondAnRbrdOverACopy)
{
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0}, L"1000");
    const host::ObjectId rbrd = Part(L"RBRD-", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId beyond = Piece({100, 0, 0}, {300, 0, 0}, L"1000");
    host::ObjectId found, piece;
    host::Point3d farEnd;
    // The given point is the outer end of "from", so the search leaves at x = 0, crosses the RBRD
    // part to 100 and reports the next piece's other end, 300.
    EXPECT_TRUE(RouteEdit_FindRouteBeyondRbrdCopy(all, from, {-200, 0, 0}, found, piece, farEnd));
    EXPECT_EQ(found, rbrd);
    EXPECT_EQ(piece, beyond);
    EXPECT_TRUE(farEnd.IsEqualTo({300, 0, 0}));
    EXPECT_FALSE(
        RouteEdit_FindRouteBeyondRbrdCopy({from}, from, {-200, 0, 0}, found, piece, farEnd));
}

}  // namespace
