// The wrapper of the rack route entry in a linked plan/section pair: 3D updates held while a
// route started from a handle is built, the collected plan pieces joined in one route group with
// their slopes, the current document and locks given back also when the entry throws, and the
// route end recorded in the plan record.
#include "tarvo/rack/rack_route_entry.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "rack_linked_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/base/numbers.h"

#include <stdexcept>

namespace tarvo::rack {
namespace {

// What the test's route entry saw and hands out.
struct EntryProbe {
    int calls = 0;
    int suspendedDuring = -1;
    host::Document* currentDuring = nullptr;
    host::ObjectIdList toCollect;
    bool throws = false;
};

EntryProbe& Probe()
{
    static EntryProbe probe;
    return probe;
}

int ProbeEntry(dragdata&, host::ObjectIdList&, CCRackView&, const std::wstring*, int, int,
               host::ObjectIdList* made)
{
    EntryProbe& probe = Probe();
    ++probe.calls;
    probe.suspendedDuring = Queue3D().gbl3DSuspend;
    probe.currentDuring = host::DocumentManager::Get().Current();
    if (probe.throws)
        throw std::runtime_error("the route entry failed");
    if (made != nullptr)
        *made = probe.toCollect;
    return 0;
}

class RackRouteEntryTest : public testing::RackLinkedTest {
protected:
    void SetUp() override
    {
        RackLinkedTest::SetUp();
        Probe() = {};
        RackRouteEntry = &ProbeEntry;
    }

    // Two plan pieces in route groups of their own: a rising slope of 45 degrees and a level one.
    void BuildPlanPieces()
    {
        Build(*planBuilder, [&] {
            rising = planBuilder->PartAt(L"RT-001", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, {},
                                         {{L"S401", L"2500"}});
            level = planBuilder->PartAt(L"RT-002", {1000, 0, 0}, {{1000, 0, 0}, {2000, 0, 0}}, {},
                                        {{L"S401", L"3500"}, {L"S402", L"9"}});
            for (const auto& [id, link] : {std::pair{rising, L"4|0|01|LJDF20||1|45|1|"},
                                           std::pair{level, L"4|0|01|LJDF20||1|0|2|"}})
                ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {link}),
                          hostutil::XDataWrite::Written);
            risingGroup = planBuilder->Group(L"*", {rising});
            levelGroup = planBuilder->Group(L"*", {level});
        });
    }
    // Runs the entry as the section drawing's drag does: the section current and locked.
    int RunInSection(const std::wstring* startHandle, host::ObjectIdList* made)
    {
        Use(*section);
        const host::DocumentLock command(*section);
        dragdata drag;
        host::ObjectIdList sectionList;
        return RunRackRouteEntry(drag, sectionList, palette, startHandle, 0, 0, made);
    }
    static double Attr(host::ObjectId id, const wchar_t* name)
    {
        CAttributeData attributes;
        return host::WtoF(attributes.GetValueAttID(id, name));
    }

    CCRackView palette;
    host::ObjectId rising, level, risingGroup, levelGroup;
};

TEST_F(RackRouteEntryTest, CollectedPlanPiecesJoinOneGroupWithTheirSlopes)
{
    BuildPlanPieces();
    Probe().toCollect = {rising, level};
    palette.routeEnd = {level, {2000, 0, 0}};
    const std::wstring start = L"1F";
    EXPECT_EQ(RunInSection(&start, nullptr), 0);
    EXPECT_EQ(Probe().calls, 1);
    EXPECT_EQ(Probe().suspendedDuring, 1) << "3D updates held during the entry";
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0) << "and resumed after it";
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked) << "the plan's lock is released";

    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(risingGroup, members), 0);
    EXPECT_EQ(members.size(), 2u);
    EXPECT_EQ(RuleComn_getGroupID(level, 4), risingGroup);
    EXPECT_NEAR(Attr(rising, L"S402"), 1.0, 1e-12) << "tan 45, rising";
    EXPECT_EQ(Attr(level, L"S402"), -0.0) << "0 degrees, falling";

    SecPlanRecord record;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, section), 2);
    EXPECT_EQ(record.lastObjectId, level) << "the palette's last plan piece";
    EXPECT_EQ(record.lastPoint.x, 2000.0);
}

TEST_F(RackRouteEntryTest, AThrowingEntryStillResumesAndGivesTheDocumentBack)
{
    BuildPlanPieces();
    Probe().throws = true;
    const std::wstring start = L"1F";
    Use(*section);
    const host::LockMode sectionLock = section->CurrentLock();
    EXPECT_THROW(RunInSection(&start, nullptr), std::runtime_error);
    EXPECT_EQ(Probe().suspendedDuring, 1);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    EXPECT_EQ(section->CurrentLock(), sectionLock);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(RackRouteEntryTest, WithoutAStartHandleNothingIsHeldOrMerged)
{
    BuildPlanPieces();
    Probe().toCollect = {rising, level};
    host::ObjectIdList made;
    EXPECT_EQ(RunInSection(nullptr, &made), 0);
    EXPECT_EQ(Probe().suspendedDuring, 0);
    EXPECT_EQ(made, (host::ObjectIdList{rising, level}));
    EXPECT_EQ(RuleComn_getGroupID(level, 4), levelGroup) << "the caller's list is not merged";
}

TEST_F(RackRouteEntryTest, InThePlanTheRouteEndsAtTheFarEndOfTheLastPiece)
{
    BuildPlanPieces();
    Probe().toCollect = {rising, level};
    host::ObjectIdList made;
    Use(*plan);
    dragdata drag;
    host::ObjectIdList sectionList;
    {
        const host::DocumentLock command(*plan);
        EXPECT_EQ(RunRackRouteEntry(drag, sectionList, palette, nullptr, 0, 0, &made), 0);
    }
    SecPlanRecord record;
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, plan), 1);
    EXPECT_EQ(record.lastObjectId, level);
    EXPECT_EQ(record.lastPoint.x, 2000.0);
}

TEST_F(RackRouteEntryTest, OutsideALinkedPairTheEntryIsNotRun)
{
    CSecCtrl::Clear();
    dragdata drag;
    host::ObjectIdList sectionList;
    const std::wstring start = L"1F";
    EXPECT_EQ(RunRackRouteEntry(drag, sectionList, palette, &start, 0, 0, nullptr), -1);
    EXPECT_EQ(Probe().calls, 0);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

TEST_F(RackRouteEntryTest, WithoutARegisteredEntryNothingIsBuilt)
{
    RackRouteEntry = nullptr;
    const std::wstring start = L"1F";
    EXPECT_EQ(RunInSection(&start, nullptr), -1);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

}  // namespace
}  // namespace tarvo::rack
