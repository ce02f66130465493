// The rectangular-duct continuation of the route network search's mode 0: branch tees along the
// picked duct stretch join it, and the parts beside them and beyond its riser tees are listed.
#include "tarvo/routeedit/rework/route_network_search.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RectangularDuctContinuationTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Duct(host::Point3d a, host::Point3d b, const wchar_t* height = L"1000")
    {
        return Keep(builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2,
                                   {{L"S401", height}}));
    }
    host::ObjectId Fitting(const std::wstring& prefix, host::Point3d at,
                           const std::vector<host::Point3d>& marks,
                           const wchar_t* program = nullptr)
    {
        const host::ObjectId part = Keep(builder->PartAt(prefix + std::to_wstring(++m_serial), at,
                                                         marks, 2, {{L"S401", L"1000"}}));
        if (program != nullptr)
            EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA",
                                                  {std::wstring(L"複線PG:") + program}),
                      hostutil::XDataWrite::Written);
        return part;
    }
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    void Group() { (void)builder->Group(L"RTGR00001", members); }
    static int Count(const host::ObjectIdList& list, host::ObjectId id)
    {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    void UseContinuation(bool on) { UseSettingsText("", on ? "DUCT_KAKU_HT_CONTINUE=ON" : ""); }
    host::ObjectIdList members;
    host::ObjectIdList main{host::ObjectId{}}, sub{host::ObjectId{}};

private:
    int m_serial = 0;
};

// A duct A, elbow, B, elbow, C; on B a branch tee (LJD141) with its branch D and another tee
// (not a branch tee's program) with its branch E.
TEST_F(RectangularDuctContinuationTest, BranchTeesAlongThePickedStretchJoinItWithTheirBranches)
{
    const host::ObjectId a = Duct({0, 0, 0}, {250, 0, 0});
    const host::ObjectId l1 = Fitting(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
    const host::ObjectId b = Duct({300, 50, 0}, {300, 600, 0});
    const host::ObjectId l2 = Fitting(L"RBL-", {300, 650, 0}, {{300, 600, 0}, {350, 650, 0}});
    const host::ObjectId c = Duct({350, 650, 0}, {700, 650, 0});
    const host::ObjectId branchTee =
        Fitting(L"RBTH-", {300, 300, 0}, {{300, 300, 0}, {350, 300, 0}}, L"LJD141");
    const host::ObjectId d = Duct({350, 300, 0}, {700, 300, 0});
    const host::ObjectId otherTee =
        Fitting(L"RBTD-", {300, 450, 0}, {{300, 450, 0}, {250, 450, 0}}, L"LJD110");
    const host::ObjectId e = Duct({250, 450, 0}, {0, 450, 0});
    Group();

    UseContinuation(true);
    ASSERT_EQ(RouteEdit_SearchRoute(0, 0, 2, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), 0);
    ASSERT_EQ(main.size(), 4u);
    const host::ObjectIdList stretch(main.begin(), main.begin() + 3);
    EXPECT_TRUE(stretch == (host::ObjectIdList{l1, b, l2}) ||
                stretch == (host::ObjectIdList{l2, b, l1}));
    EXPECT_EQ(main.back(), branchTee);
    EXPECT_EQ(sub.size(), 3u);
    for (host::ObjectId beside : {a, c, d})
        EXPECT_EQ(Count(sub, beside), 1);
    EXPECT_EQ(Count(sub, otherTee) + Count(sub, e) + Count(main, otherTee), 0);

    UseContinuation(false);
    ASSERT_EQ(RouteEdit_SearchRoute(0, 0, 2, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main.size(), 3u);
    EXPECT_EQ(Count(main, branchTee), 0);
    EXPECT_EQ(sub.size(), 2u);
    EXPECT_EQ(Count(sub, d), 0);

    // Only mode 0 continues.
    UseContinuation(true);
    ASSERT_EQ(RouteEdit_SearchRoute(1, 0, 2, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main.size(), 5u);
    EXPECT_EQ(Count(main, branchTee), 0);
    EXPECT_TRUE(sub.empty());
}

// A duct ending at a riser tee, with the duct of the other level at the tee.
TEST_F(RectangularDuctContinuationTest, TheDuctAtARiserTeeAtTheEndOfTheStretchIsBesideIt)
{
    const host::ObjectId a = Duct({0, 0, 0}, {250, 0, 0});
    const host::ObjectId riser = Fitting(L"RBSTU-", {300, 0, 0}, {{250, 0, 0}, {300, 0, 0}});
    const host::ObjectId upper = Duct({300, 0, 0}, {300, 500, 0}, L"3000");
    Group();
    UseContinuation(false);
    ASSERT_EQ(RouteEdit_SearchRoute(0, 0, 2, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, riser}));
    EXPECT_TRUE(sub.empty());
    UseContinuation(true);
    ASSERT_EQ(RouteEdit_SearchRoute(0, 0, 2, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, riser}));
    EXPECT_EQ(sub, (host::ObjectIdList{upper}));
}

// A stretch through a tee symbol whose branch duct lies at another level: the walk leaves the
// branch out (its pieces are taken at the tee's height); the continuation puts it beside.
TEST_F(RectangularDuctContinuationTest, TheDuctAtATeeSymbolAtAnotherLevelIsBesideTheStretch)
{
    const host::ObjectId a = Duct({0, 0, 0}, {250, 0, 0});
    const host::ObjectId tee =
        Fitting(L"RBTH-", {300, 0, 0}, {{250, 0, 0}, {350, 0, 0}, {300, 50, 0}});
    const host::ObjectId c = Duct({350, 0, 0}, {700, 0, 0});
    const host::ObjectId other = Duct({300, 50, 0}, {300, 400, 0}, L"3000");
    Group();
    UseContinuation(false);
    ASSERT_EQ(RouteEdit_SearchRoute(0, 0, 2, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, tee, c}));
    EXPECT_TRUE(sub.empty());
    UseContinuation(true);
    ASSERT_EQ(RouteEdit_SearchRoute(0, 0, 2, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, tee, c}));
    EXPECT_EQ(sub, (host::ObjectIdList{other}));
}

}  // namespace
