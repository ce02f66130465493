// Wiring runs that hang on a part, on small hand-laid wiring drawings (kind 3).
#include "kxcomn/data/route/wire_routes.h"
#include "kxcomn/data/tests/named_parts_fixture.h"

#include "host/db/entity.h"

namespace kxcomn_test {
namespace {

class WireRouteTest : public NamedPartsFixture {
protected:
    host::ObjectId Part(const std::wstring& name, host::Point3d at,
                        std::vector<host::Point3d> marks, int kind = 3)
    {
        return ids[name] = builder.PartAt(name, at, marks, kind);
    }
    host::ObjectId Wire(const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        return ids[name] = builder.Piece(name, a, b, 3);
    }

    // Panel KK-P01 -RT-W1- junction RB-J1 -RT-W2- elbow RBL-E1 -RT-W3- light KK-L01, and in a
    // second group a tee RBT-T1 at the end of RT-T1 with a pipe-route part beside the other end.
    void LayOut()
    {
        Part(L"KK-P01", {0, 0, 0}, {{0, 0, 0}}, 0);
        Wire(L"RT-W1", {0, 0, 0}, {50, 0, 0});
        Part(L"RB-J1", {50, 0, 0}, {{50, 0, 0}, {60, 0, 0}});
        Wire(L"RT-W2", {60, 0, 0}, {120, 0, 0});
        Part(L"RBL-E1", {120, 0, 0}, {{120, 0, 0}, {120, 10, 0}});
        Wire(L"RT-W3", {120, 10, 0}, {120, 60, 0});
        Part(L"KK-L01", {120, 60, 0}, {{120, 60, 0}});
        GroupInOrder({L"KK-P01", L"RT-W1", L"RB-J1", L"RT-W2", L"RBL-E1", L"RT-W3", L"KK-L01"});

        Part(L"KK-Z1", {0, 200, 0}, {{0, 200, 0}}, 1);  // a pipe part: never a run's end
        Wire(L"RT-T1", {0, 200, 0}, {50, 200, 0});
        Part(L"RBT-T1", {50, 200, 0}, {{50, 200, 0}, {60, 200, 0}, {55, 205, 0}});
        Wire(L"RT-T2", {60, 200, 0}, {100, 200, 0});
        GroupInOrder({L"KK-Z1", L"RT-T1", L"RBT-T1", L"RT-T2"});
    }
};

TEST_F(WireRouteTest, FollowsEachRunAndPutsEquipmentAtTheEnd)
{
    LayOut();
    const struct {
        const wchar_t* part;
        int teeFlag;
        Names expected;
    } cases[] = {
        // Runs from (60,0) back to the panel and from (120,0) on to the light; both end
        // at "KK-" equipment, which comes last.
        {L"RT-W2", 0, {L"RT-W2", L"RB-J1", L"RT-W1", L"RBL-E1", L"RT-W3", L"KK-P01", L"KK-L01"}},
        // From the panel: pieces first, then symbols, alternating.
        {L"KK-P01", 0, {L"KK-P01", L"RT-W1", L"RB-J1", L"RT-W2", L"RBL-E1", L"RT-W3", L"KK-L01"}},
        // From a symbol: pieces from both its points.
        {L"RB-J1", 0, {L"RB-J1", L"RT-W1", L"RT-W2", L"RBL-E1", L"RT-W3", L"KK-P01", L"KK-L01"}},
        // A tee ends its run as the last element with flag 0; flag 1 stops before it. The pipe
        // part at the other end is not taken.
        {L"RT-T1", 0, {L"RT-T1", L"RBT-T1"}},
        {L"RT-T1", 1, {L"RT-T1"}},
        {L"RT-T2", 0, {L"RT-T2", L"RBT-T1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.part) + " flag " + std::to_string(c.teeFlag));
        host::ObjectIdList found;
        EXPECT_EQ(KxComn_GetWireRoots(ids.at(c.part), found, c.teeFlag),
                  static_cast<int>(c.expected.size()));
        EXPECT_EQ(NamesOf(found), c.expected);
    }
}

TEST_F(WireRouteTest, EquipmentWithoutTheDashStaysInItsRunsPlace)
{
    Part(L"KK-Q1", {0, 300, 0}, {{0, 300, 0}}, 0);
    Wire(L"RT-K1", {0, 300, 0}, {50, 300, 0});
    Part(L"KKX01", {50, 300, 0}, {{50, 300, 0}});
    GroupInOrder({L"KK-Q1", L"RT-K1", L"KKX01"});
    host::ObjectIdList found;
    EXPECT_EQ(KxComn_GetWireRoots(ids.at(L"RT-K1"), found, 0), 3);
    EXPECT_EQ(NamesOf(found), (Names{L"RT-K1", L"KKX01", L"KK-Q1"}));
}

TEST_F(WireRouteTest, OnlyTheFirstFourConnectionPointsStartRuns)
{
    Part(L"KK-M1", {0, 500, 0},
         {{0, 500, 0}, {10, 500, 0}, {20, 500, 0}, {30, 500, 0}, {40, 500, 0}});
    Wire(L"RT-M1", {0, 500, 0}, {0, 550, 0});
    Wire(L"RT-M5", {40, 500, 0}, {40, 550, 0});
    GroupInOrder({L"KK-M1", L"RT-M1", L"RT-M5"});
    host::ObjectIdList found;
    EXPECT_EQ(KxComn_GetWireRoots(ids.at(L"KK-M1"), found, 0), 2);
    EXPECT_EQ(NamesOf(found), (Names{L"KK-M1", L"RT-M1"}));
}

TEST_F(WireRouteTest, AppendsToTheCallersListWithoutDuplicates)
{
    LayOut();
    host::ObjectIdList found{s.pump, ids.at(L"RT-W3")};
    EXPECT_EQ(KxComn_GetWireRoots(ids.at(L"RT-W2"), found, 0), 8);
    const Names first = NamesOf(found);
    EXPECT_EQ(first, (Names{L"?", L"RT-W3", L"RT-W2", L"RB-J1", L"RT-W1", L"RBL-E1", L"KK-P01",
                            L"KK-L01"}));
    EXPECT_EQ(KxComn_GetWireRoots(ids.at(L"RT-W2"), found, 0), 8) << "nothing new";
    EXPECT_EQ(NamesOf(found), first);
}

TEST_F(WireRouteTest, APartInNoWiringGroupHoldsItselfAlone)
{
    host::ObjectIdList found;
    EXPECT_EQ(KxComn_GetWireRoots(s.wire2, found, 0), 1);
    EXPECT_EQ(found, host::ObjectIdList{s.wire2});
}

TEST_F(WireRouteTest, UnreadableConnectionPointsGiveMinusOne)
{
    for (host::ObjectId part : {s.pieceWithoutMarks, s.pipeGroup, host::ObjectId{}}) {
        host::ObjectIdList found{s.pump};
        EXPECT_EQ(KxComn_GetWireRoots(part, found, 0), -1);
        EXPECT_EQ(found, host::ObjectIdList{s.pump});
    }
}

// A part being erased is still read (the command-end reactor asks for parts the command erased);
// the open-erased setting gets its earlier value back.
TEST_F(WireRouteTest, AnErasedPartIsReadAndTheOpenErasedSettingIsRestored)
{
    LayOut();
    const host::ObjectId erased = ids.at(L"RT-W2");
    {
        auto w2 = host::OpenForWrite<host::Entity>(erased);
        ASSERT_TRUE(w2);
        ASSERT_EQ(w2->Erase(), host::Status::Ok);
    }
    wchar_t name[260] = {};
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "on before" : "off before");
        KxComn_openErased(before);
        host::ObjectIdList found;
        EXPECT_EQ(KxComn_GetWireRoots(erased, found, 0), 7);
        EXPECT_EQ(NamesOf(found),
                  (Names{L"RT-W2", L"RB-J1", L"RT-W1", L"RBL-E1", L"RT-W3", L"KK-P01", L"KK-L01"}));
        EXPECT_EQ(KxComn_GetIDByBlockName(erased, name), before ? 0 : 1);
    }
}

}  // namespace
}  // namespace kxcomn_test
