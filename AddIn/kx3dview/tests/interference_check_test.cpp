// The interference check on member references and solids built in code: connected plan parts,
// members of several solids, free solids, the joint flag, the insulation pass, the marks and
// their erasing, and the box sweep against the all-pairs loop.
#include "AddIn/kx3dview/interfere/interference_check.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/opaque_entity.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"
#include "host/ui/status_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::SpecOf;

// A box of the given size centred on the point.
host::SolidModel BoxAt(double x, double y, double z, double lx, double ly, double lz)
{
    auto box = host::SolidModel::Box(lx, ly, lz);
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The same holds for the helpers below.
    EXPECT_TRUE(box);
    auto moved = box->Transformed(host::Matrix3d::Translation({x, y, z}));
    EXPECT_TRUE(moved);
    return *moved;
}

// Builds the two kinds of candidate: member references, tied to a plan part by the handle in their
// block name, and free solids without a plan part. Check runs the comparison and leaves its
// results in marks and handles for the test to read.
class InterferenceCheck : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        // The layers must exist before Member puts references on them by name.
        ASSERT_TRUE(host::FindOrAddLayer(Db(), kInterferenceMemberLayer));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), kInterferenceInsulatedLayer));
    }

    // A plan part of the route kind with connection points on the common connection layer.
    std::wstring PlanPart(const std::wstring& partName, int kind,
                          std::vector<host::Point3d> connections)
    {
        // The first link field carries the kind, which decides together with the part name whether
        // the part is a route fitting.
        auto spec = SpecOf({std::to_wstring(kind), L"0", L"0"}, {}, {}, {}, std::move(connections));
        spec.pointLayer = KXCONECT_LAYER;
        spec.partName = partName;
        return AddPart(spec);
    }
    // The member reference of the plan part: block "_KX_3D" + handle + suffix of the solids.
    host::ObjectId Member(const std::wstring& handle, const std::vector<host::SolidModel>& solids,
                          const std::wstring& suffix = L"_IO",
                          const std::wstring& layer = kInterferenceMemberLayer)
    {
        // The name is the only tie between the solids and their plan part, so the handle must be
        // the one PlanPart returned. Suffix and layer belong together: "_IO" with the member
        // layer, "_IH" with the insulated layer.
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto id = table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handle + suffix));
            EXPECT_TRUE(id);
            block = *id;
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (const host::SolidModel& solid : solids)
                EXPECT_TRUE(record->AppendEntity(std::make_unique<host::Solid3d>(solid)));
        }
        // The reference sits at the origin, so the solids' coordinates in the block are also their
        // coordinates in the drawing.
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
        EXPECT_EQ(reference->SetLayer(layer), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(reference));
        EXPECT_TRUE(id);
        // This is the reference, not the block or the plan part; the check reports members by the
        // handle of their reference.
        return *id;
    }
    host::ObjectId FreeSolid(const host::SolidModel& solid)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::make_unique<host::Solid3d>(solid));
        EXPECT_TRUE(id);
        return *id;
    }
    std::wstring Handle(host::ObjectId id) { return HandleTextOf(id); }
    // Returns the number of marks, 0 when candidates exist but none meet, and -1 when there is no
    // candidate. The old contents of marks and handles are passed in, and the check has to replace
    // them.
    int Check(interfere::PairScan scan = interfere::PairScan::BoxSweep)
    {
        // The marks of the check before go first (a run erases them with its members, which
        // its builder then makes again).
        for (const host::ObjectId& id : marks)
            if (auto mark = host::OpenForWrite<host::Entity>(id))
                (void)mark->Erase();
        C3dPartContext context(&Db());
        return interfere::CheckInterferenceWith(context, marks, handles, scan);
    }

    host::ObjectIdList marks;
    // Two entries for each mark: the pair of mark k is at 2k and 2k + 1.
    host::StringList handles;
};

TEST_F(InterferenceCheck, ConnectedPartsAreNotMarkedWhateverTheirHeights)
{
    struct Case {
        const char* what;
        double secondHeight;  // of the second part's shared connection point
        double gap;           // between the two parts' points in plan
        int expected;
    };
    // A difference of 0.2 in plan still counts as connected and 0.5 does not, while a height
    // difference of 800 is ignored.
    const Case cases[] = {
        {"shared point", 0.0, 0.2, 0},
        {"same plan point, other height", 800.0, 0.0, 0},
        {"points 0.5 apart in plan", 0.0, 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework prepares the fixture once per test, so each case renews it by hand;
        // otherwise the parts of the case before would be candidates too.
        TearDown();
        SetUp();
        const std::wstring a = PlanPart(L"DUCT", 2, {{0, 0, 0}, {1000, 0, 0}});
        const std::wstring b =
            PlanPart(L"DUCT", 2, {{1000 + c.gap, 0, c.secondHeight}, {2000, 0, c.secondHeight}});
        // The boxes span x 0 to 1010 and 990 to 2000 in every case, so they always overlap by 20.
        // A count of 0 can therefore come only from the connection, not from the geometry.
        Member(a, {BoxAt(505, 0, 0, 1010, 200, 200)});
        Member(b, {BoxAt(1495, 0, 0, 1010, 200, 200)});
        EXPECT_EQ(Check(), c.expected);
        EXPECT_EQ(marks.size(), static_cast<std::size_t>(c.expected));
    }
}

TEST_F(InterferenceCheck, AMemberOfThreeSolidsCrossingAnotherInTwoIsMarkedOnce)
{
    const std::wstring a = PlanPart(L"PIPE", 1, {{0, 0, 0}});
    const std::wstring b = PlanPart(L"PIPE", 1, {{5000, 5000, 0}});
    const host::ObjectId three = Member(a, {BoxAt(0, 0, 0, 100, 100, 100),
                                            BoxAt(300, 0, 0, 100, 100, 100),
                                            BoxAt(600, 0, 0, 100, 100, 100)});
    // The long box spans x -50 to 350 and cuts the first two boxes (-50 to 50 and 250 to 350) but
    // not the third (550 to 650). Two solid pairs meet, yet the pair of members gives a single
    // mark.
    const host::ObjectId crossing = Member(b, {BoxAt(150, 0, 0, 400, 50, 50),
                                               BoxAt(5000, 5000, 0, 10, 10, 10)});
    EXPECT_EQ(Check(), 1);
    ASSERT_EQ(handles.size(), 2u);
    // The member created first is named first.
    EXPECT_EQ(handles[0], Handle(three));
    EXPECT_EQ(handles[1], Handle(crossing));
}

TEST_F(InterferenceCheck, FreeSolidsMeetEachOtherAndEveryMember)
{
    const std::wstring a = PlanPart(L"PIPE", 1, {{0, 0, 0}});
    const std::wstring b = PlanPart(L"PIPE", 1, {{9000, 0, 0}});
    const host::ObjectId memberA = Member(a, {BoxAt(0, 0, 0, 100, 100, 100)});
    const host::ObjectId memberB = Member(b, {BoxAt(1000, 0, 0, 100, 100, 100)});
    const host::ObjectId free1 = FreeSolid(BoxAt(50, 0, 0, 100, 100, 100));
    const host::ObjectId free2 = FreeSolid(BoxAt(1000, 60, 0, 100, 100, 100));
    // Spans x 10 to 70 and lies wholly inside free1, so containment counts as meeting, not just
    // crossing faces.
    const host::ObjectId free3 = FreeSolid(BoxAt(40, 0, 0, 60, 60, 60));
    // memberA-free1, memberA-free3, memberB-free2, free1-free3; the two members lie apart.
    EXPECT_EQ(Check(), 4);
    std::set<std::pair<std::wstring, std::wstring>> pairs;
    // The set makes the order of the pairs irrelevant, but not the order within a pair: a member
    // comes before a free solid, and free1 before free3.
    for (std::size_t k = 0; k + 1 < handles.size(); k += 2)
        pairs.insert({handles[k], handles[k + 1]});
    const std::set<std::pair<std::wstring, std::wstring>> expected{
        {Handle(memberA), Handle(free1)}, {Handle(memberA), Handle(free3)},
        {Handle(memberB), Handle(free2)}, {Handle(free1), Handle(free3)}};
    EXPECT_EQ(pairs, expected);
}

TEST_F(InterferenceCheck, WithoutTheJointFlagRouteFittingsAreLeftOut)
{
    struct Case {
        const wchar_t* partName;
        int kind;
        int expectedMarks;
    };
    // Name and kind decide together: RBE is left out as kind 1 but tested as kind 0, and RBSX and
    // RTP are tested although their kind is 1.
    const Case cases[] = {
        {L"RBSL", 1, 0}, {L"RBST", 2, 0}, {L"RBE", 1, 0}, {L"RBSX", 1, 1},
        {L"RTP", 1, 1},  {L"RBE", 0, 1},
    };
    for (const Case& c : cases) {
        // Four characters are copied from each name; for a three-letter name the fourth is its
        // terminating zero. A name added here needs at least three letters, or the range runs past
        // its end.
        SCOPED_TRACE(::testing::Message() << std::string(c.partName, c.partName + 4) << c.kind);
        TearDown();
        SetUp();
        // Set after SetUp, which belongs to the renewed fixture.
        ModeState().jointCheck = 0;
        const std::wstring part = PlanPart(c.partName, c.kind, {{0, 0, 0}});
        Member(part, {BoxAt(0, 0, 0, 100, 100, 100)});
        FreeSolid(BoxAt(50, 0, 0, 100, 100, 100));
        EXPECT_EQ(Check(), c.expectedMarks);
        // The same solids are checked again, so a count of 0 above is shown to come from the flag
        // and not from solids that fail to meet.
        ModeState().jointCheck = 1;
        EXPECT_EQ(Check(), 1) << "with the joint flag on every member is tested";
    }
}

TEST_F(InterferenceCheck, TheInsulationPassTestsOnlyInsulatedMembers)
{
    const std::wstring a = PlanPart(L"PIPE", 1, {{0, 0, 0}});
    const std::wstring b = PlanPart(L"PIPE", 1, {{9000, 0, 0}});
    Member(a, {BoxAt(0, 0, 0, 100, 100, 100)});  // bare pass
    const host::ObjectId insulated =
        Member(b, {BoxAt(0, 0, 500, 100, 100, 100)}, L"_IH", kInterferenceInsulatedLayer);
    // Spans z -50 to 550 and so reaches both the bare member (-50 to 50) and the insulated one
    // (450 to 550). Each pass must count 1; a count of 2 would mean that the other pass's member
    // was tested too.
    const host::ObjectId free1 = FreeSolid(BoxAt(0, 0, 250, 50, 50, 600));
    ModeState().insulationPass = 1;
    EXPECT_EQ(Check(), 1);
    ASSERT_EQ(handles.size(), 2u);
    // Compared as a set because the order of the two handles does not matter here.
    EXPECT_EQ(std::set<std::wstring>(handles.begin(), handles.end()),
              (std::set<std::wstring>{Handle(insulated), Handle(free1)}));
    ModeState().insulationPass = 0;
    EXPECT_EQ(Check(), 1);
    EXPECT_NE(std::find(handles.begin(), handles.end(), Handle(free1)), handles.end());
}

TEST_F(InterferenceCheck, NoCandidateIsMinusOneAndResetsTheResults)
{
    // Leftover results, to show that a run which stops early still clears both lists.
    marks.push_back(host::ObjectId{});
    handles = {L"1A", L"1B"};
    EXPECT_EQ(Check(), -1);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(handles.empty());
    // A member of another run's layer is no candidate either.
    const std::wstring a = PlanPart(L"PIPE", 1, {{0, 0, 0}});
    Member(a, {BoxAt(0, 0, 0, 100, 100, 100)}, L"_IH", kInterferenceInsulatedLayer);
    EXPECT_EQ(Check(), -1);
    // Candidates that do not meet: no mark.
    FreeSolid(BoxAt(5000, 0, 0, 10, 10, 10));
    // The member is still no candidate, so this one free solid is enough to turn -1 into 0.
    EXPECT_EQ(Check(), 0);
    // The progress display must be gone after the runs, including those that ended without a
    // candidate.
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(InterferenceCheck, EachMarkIsTheCommonVolumeEnlargedInRed)
{
    const host::SolidModel a = BoxAt(0, 0, 0, 100, 100, 100);
    // A round solid that sticks out of the box's side at x = 50 makes the common volume
    // asymmetric, which the centre check below relies on.
    auto round = host::SolidModel::Frustum(400, 30, 30);
    ASSERT_TRUE(round);
    const host::SolidModel b = *round->Transformed(host::Matrix3d::Translation({40, 10, 0}));
    FreeSolid(a);
    FreeSolid(b);
    ASSERT_EQ(Check(), 1);
    auto common = host::SolidModel::CommonVolume(a, b);
    ASSERT_TRUE(common);
    auto mark = host::OpenForRead<host::Solid3d>(marks[0]);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Layer(), kInterferenceMarkLayer);
    EXPECT_EQ(mark->ColorIndex(), 1);
    EXPECT_EQ(mark->GetLineWeight(), host::LineWeight::W050);
    ASSERT_NE(mark->Model(), nullptr);
    // An enlargement of 1.5 along each axis multiplies the volume by 3.375. The test compares the
    // ratio with 1, so the tolerance is relative to the size.
    const double expected = common->Volume() * 1.5 * 1.5 * 1.5;
    EXPECT_NEAR(mark->Model()->Volume() / expected, 1.0, 1e-6);
    const host::Extents3d box = mark->Model()->GetExtents();
    const host::Extents3d commonBox = common->GetExtents();
    // The enlargement must keep the centre of the bounding box. The common volume spans x 10 to
    // 50, so that centre is 30, while its centre of mass is near 32.5; scaling about the latter
    // would fail here.
    EXPECT_NEAR((box.Min().x + box.Max().x) / 2, (commonBox.Min().x + commonBox.Max().x) / 2, 1e-6);
    EXPECT_NEAR(box.Max().z - box.Min().z, 1.5 * (commonBox.Max().z - commonBox.Min().z), 1e-6);
}

TEST_F(InterferenceCheck, ErasingTakesTheMarksAndGivesLayersTheirStateBack)
{
    FreeSolid(BoxAt(0, 0, 0, 100, 100, 100));
    FreeSolid(BoxAt(50, 0, 0, 100, 100, 100));
    ASSERT_EQ(Check(), 1);
    const std::wstring a = PlanPart(L"PIPE", 1, {{0, 0, 0}});
    // Added after the check, because this box meets both free solids and would have raised the
    // count above 1.
    const host::ObjectId member = Member(a, {BoxAt(0, 0, 0, 10, 10, 10)});
    // Erasing has to work on a frozen and locked layer and then restore both states, which the end
    // of the test reads back.
    ASSERT_EQ(setLayerFrozenLocked(kInterferenceMarkLayer, true, true), 0);
    C3dPartContext context(&Db());
    EraseInterferenceMarks(context);
    // The second argument lets an erased object be opened, so that its state can be asked.
    auto mark = host::OpenForRead<host::Entity>(marks[0], true);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->IsErased());
    auto reference = host::OpenForRead<host::Entity>(member, true);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->IsErased());
    auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
    // The member's block definition has to go along with its reference.
    EXPECT_FALSE(table->Has(L"_KX_3D" + a + L"_IO"));
    bool frozen = false;
    bool locked = false;
    ASSERT_EQ(GetLayerState(kInterferenceMarkLayer, frozen, locked), 0);
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(locked);
    EXPECT_EQ(GetLayerState(L"NO_SUCH_LAYER", frozen, locked), -1);
}

TEST_F(InterferenceCheck, PartQueriesOfHandles)
{
    const std::wstring pipe = PlanPart(L"RBSL", 1, {{0, 0, 0}});
    // Placed on the pipe's own point, so the 0 expected below comes from the kind and not from the
    // distance.
    const std::wstring wiring = PlanPart(L"RBE", 3, {{0, 0, 0}});
    const std::wstring bare = PlanPart(L"DUCT", 2, {});
    // An empty or unknown handle gives -1, which keeps "no such part" apart from the plain no of
    // 0.
    EXPECT_EQ(ArePartsConnected(pipe, L""), -1);
    EXPECT_EQ(ArePartsConnected(L"FFFFFF", pipe), -1);
    EXPECT_EQ(ArePartsConnected(pipe, wiring), 0) << "wiring takes no part in connections";
    EXPECT_EQ(IsRouteFittingPart(pipe), 1);
    EXPECT_EQ(IsRouteFittingPart(wiring), 0);
    EXPECT_EQ(IsRouteFittingPart(L"FFFFFF"), -1);
    // A part without connection points still exists, so the answer is 0 and not -1.
    EXPECT_EQ(IsRouteFittingPart(bare), 0);
}

TEST(InterferenceTags, MemberBlockNamesGiveThePlanHandle)
{
    // The prefix takes six characters, in either case, and the handle runs up to "_I". Counted
    // from 0, that is position 10 here and 8 for "FF", the lowest accepted; a handle of one
    // character puts it at 7 and gives no tag.
    EXPECT_EQ(interfere::MemberTagOf(L"_KX_3D1A2B_IO"), L"1A2B");
    EXPECT_EQ(interfere::MemberTagOf(L"_kx_3dFF_IH"), L"FF");
    EXPECT_EQ(interfere::MemberTagOf(L"_KX_3D1_IO"), L"") << "\"_I\" before position 8";
    EXPECT_EQ(interfere::MemberTagOf(L"_KX_3D1A2B_H"), L"");
    EXPECT_EQ(interfere::MemberTagOf(L"PIPE_IO"), L"");
}

TEST(InterferencePairs, TheSweepFindsEveryOverlapInTheAllPairsOrder)
{
    std::vector<host::Extents3d> boxes;
    // A fixed seed gives the same boxes in each run, so a failure can be repeated.
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out.
        // The results are whole numbers from 0 to 999.
        return static_cast<double>((seed >> 8) % 1000);
    };
    for (int k = 0; k < 300; ++k) {
        // Braces evaluate the calls from left to right, which fixes which number becomes x, y and
        // z. Dividing z by 10 keeps the boxes close in height, so that enough of them overlap.
        const host::Point3d low{next(), next(), next() / 10};
        boxes.emplace_back(low, host::Point3d{low.x + 40, low.y + 40, low.z + 40});
    }
    boxes.emplace_back();  // an empty box meets nothing
    const auto all = interfere::CandidatePairs(boxes, interfere::PairScan::AllPairs);
    const auto swept = interfere::CandidatePairs(boxes, interfere::PairScan::BoxSweep);
    // All pairs include those with the empty box: 301 boxes give 301 x 300 / 2 = 45150.
    EXPECT_EQ(all.size(), boxes.size() * (boxes.size() - 1) / 2);
    std::vector<std::pair<int, int>> overlapping;
    for (const auto& [g, i] : all) {
        const host::Extents3d& a = boxes[g];
        const host::Extents3d& b = boxes[i];
        // Validity is tested before the limits are compared. The comparisons include equality, so
        // boxes that only touch count as overlapping, and the sweep must agree.
        if (a.IsValid() && b.IsValid() && a.Min().x <= b.Max().x && b.Min().x <= a.Max().x &&
            a.Min().y <= b.Max().y && b.Min().y <= a.Max().y && a.Min().z <= b.Max().z &&
            b.Min().z <= a.Max().z)
            overlapping.emplace_back(g, i);
    }
    EXPECT_FALSE(overlapping.empty());
    // The expected list was filtered from the full one without reordering, so this comparison
    // checks the order as well as the pairs.
    EXPECT_EQ(swept, overlapping);
}

TEST_F(InterferenceCheck, TheSweepMarksWhatTheAllPairsLoopMarks)
{
    for (int k = 0; k < 6; ++k) {
        const std::wstring part = PlanPart(L"PIPE", 1, {{k * 3000.0, 0, 0}});
        // Neighbouring members are 150 apart and 200 long, so they overlap by 50, while their plan
        // points lie 3000 apart and do not connect them. Each has two solids, so several solid
        // pairs can meet within one pair of members.
        Member(part, {BoxAt(k * 150.0, 0, 0, 200, 100, 100), BoxAt(k * 150.0, 80, 0, 200, 100, 100)});
    }
    for (int k = 0; k < 4; ++k)
        FreeSolid(BoxAt(k * 260.0, 40, 20, 120, 120, 120));
    ASSERT_GT(Check(interfere::PairScan::AllPairs), 0);
    // A copy is needed because the next check overwrites handles.
    const host::StringList allPairs = handles;
    EXPECT_EQ(Check(interfere::PairScan::BoxSweep), static_cast<int>(allPairs.size() / 2));
    // Lists are compared, not sets: both scans must report the same pairs in the same order.
    EXPECT_EQ(handles, allPairs);
}

}  // namespace
}  // namespace kx3d
