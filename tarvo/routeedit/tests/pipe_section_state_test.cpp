// The pipe section engine's shared state: the view services, the plan-to-section map, the $P04
// offset, the snap of section blocks to a part's 3D angle and the nozzle modes of the
// section-with body.
#include "tarvo/pipe/common/pipe_section_state.h"

#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/section/nozzle_sections.h"
#include "tarvo/routeedit/section/section_part_angles.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Fixture that starts each test from reset section state and swaps the duct drawer for a recorder,
// so a test can tell from Drawn() whether a section run reached that drawer and which objects,
// points and angle it carried.
class PipeSectionStateTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns here, and the test body is then skipped;
        // TearDown still runs, so it must cope with a half-finished set-up.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        section::ResetPipeSectionState();
        tarvo::ResetSectionState();
        ResetSectionMakers();
        // Registered after the reset of the makers, so that the reset cannot drop it. The lambda
        // holds this fixture's pointer, which is why TearDown resets the makers again before the
        // fixture is destroyed.
        SectionMakerRegistry().ductDrawer = [this](SectionDrawing& drawing, SectionWork&) {
            m_drawn.push_back(drawing);
        };
    }
    void TearDown() override
    {
        // The queue is reached through a global accessor and outlives the fixture. Input left
        // unread by a failed test would otherwise answer a prompt in the next one.
        host::InputQueue::Get().Clear();
        ResetSectionMakers();
        section::ResetPipeSectionState();
        tarvo::ResetSectionState();
        HideDrawingTest::TearDown();
    }
    // What the duct unit was handed, one entry a run.
    const std::vector<SectionDrawing>& Drawn() const { return m_drawn; }
    host::ObjectId EquipmentAt(const host::Point3d& at)
    {
        HidePartSpec shape;
        shape.name = L"KK-N";
        shape.at = at;
        shape.lines = {{at, at + host::Vector3d(100, 0, 0)}};
        shape.link = L"0|x|0|PUMP-N|機器\\|01";
        return Part(shape);
    }
    // Inserts a part with a 100 long line along X from its position, then sets the rotation in a
    // second step on the opened reference. The angle is given in degrees and stored in radians.
    host::ObjectId PartWith(std::vector<std::pair<std::wstring, std::wstring>> attributes,
                            double rotationDeg = 0.0, const host::Point3d& at = {})
    {
        HidePartSpec spec;
        spec.name = L"KK-P";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(100, 0, 0)}};
        spec.attributes = std::move(attributes);
        const host::ObjectId id = Part(spec);
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        EXPECT_TRUE(reference);
        if (reference)
            EXPECT_EQ(reference->SetRotationRad(rotationDeg * kDegree), host::Status::Ok);
        return id;
    }
    // Returns -1 when the reference cannot be opened, a value no test here expects, so a failed
    // open shows up as a failed comparison.
    static double RotationDeg(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->RotationRad() / kDegree : -1.0;
    }

private:
    std::vector<SectionDrawing> m_drawn;
};

TEST_F(PipeSectionStateTest, ViewAngleAndDirectionAreSharedWithTheLinkedSections)
{
    SetSectionViewAngle(90.0);
    SetSectionDirectionCode(L"D");
    EXPECT_DOUBLE_EQ(GetSectionViewAngle(), 90.0);
    EXPECT_EQ(GetSectionDirectionCode(), L"D");
    EXPECT_EQ(tarvo::Sections().directionCode, L"D");
    // Written straight into the linked sections' state, past the setter: the getter has to read
    // that same field, not a copy kept by SetSectionDirectionCode.
    tarvo::Sections().directionCode = L"F";
    EXPECT_EQ(GetSectionDirectionCode(), L"F");
}

TEST_F(PipeSectionStateTest, PlanObjectsFindTheirFirstSectionPiece)
{
    const host::ObjectId plan = PartWith({});
    const host::ObjectId first = PartWith({});
    const host::ObjectId second = PartWith({});
    const host::ObjectId other = PartWith({});
    EXPECT_TRUE(GetSectionOfPlanObject(plan).IsNull());
    // The other plan object is recorded first, so a lookup that ignored its key and returned the
    // earliest entry would fail. The plan object is then recorded twice, and its first piece must
    // survive the second call.
    section::RecordSectionOfPlanObject(other, second);
    section::RecordSectionOfPlanObject(plan, first);
    section::RecordSectionOfPlanObject(plan, second);
    EXPECT_EQ(GetSectionOfPlanObject(plan), first);
    EXPECT_EQ(GetSectionOfPlanObject(other), second);
    // The map runs one way: a section piece used as the key finds nothing.
    EXPECT_TRUE(GetSectionOfPlanObject(first).IsNull());
}

TEST_F(PipeSectionStateTest, HeightOffsetIsTakenOffOnlyWhenSet)
{
    struct Case {
        const wchar_t* offset;
        double want;
    };
    // The offset is subtracted with its sign, so -50 raises the height: 2500 - (-50) = 2550. The
    // null case leaves the attribute off the part altogether.
    for (const Case& c : {Case{nullptr, 2500.0}, Case{L"150", 2350.0}, Case{L"-50", 2550.0},
                          Case{L"12.5", 2487.5}}) {
        std::vector<std::pair<std::wstring, std::wstring>> attributes = {{L"S401", L"2500"}};
        if (c.offset)
            attributes.emplace_back(L"$P04", c.offset);
        EXPECT_DOUBLE_EQ(SubtractP04(PartWith(attributes), 2500.0), c.want)
            << (c.offset ? c.offset : L"none");
    }
    // With no part to read an offset from, the height comes back unchanged.
    EXPECT_DOUBLE_EQ(SubtractP04(host::ObjectId(), 7.0), 7.0);
}

TEST_F(PipeSectionStateTest, SnappedRotationTakesTheNearestOfTheFourCandidates)
{
    struct Case {
        double rotation, angle, want;
    };
    // For an angle of 30 the candidates are 30, 150, 210 and 330, so 212 goes to 210. Rotations
    // close to a right angle are kept: 90.5 stays, while 91.5 is already far enough off to snap,
    // and goes to 150 (58.5 away) rather than 30 (61.5 away).
    for (const Case& c :
         {Case{212, 30, 210}, Case{90.5, 30, 90.5}, Case{180, 30, 180}, Case{10, 30, 30},
          Case{160, -30, 150}, Case{340, 30, 330}, Case{91.5, 30, 150}, Case{120, 45, 135}}) {
        EXPECT_DOUBLE_EQ(section::SnappedSectionRotation(c.rotation, c.angle), c.want)
            << c.rotation << " " << c.angle;
    }
}

TEST_F(PipeSectionStateTest, SectionBlocksTurnToThe3DAngleOfTheirPart)
{
    // Carries both angles to show that $3SA wins: from 212, an angle of 30 gives 210, whereas 60
    // would give 240.
    const host::ObjectId sloped = PartWith({{L"$3SA", L"30"}, {L"$3UA", L"60"}});
    const host::ObjectId upright = PartWith({{L"$3UA", L"60"}});
    const host::ObjectId plain = PartWith({{L"S401", L"100"}});

    const host::ObjectId turned = PartWith({}, 212.0);
    SnapSectionRotationTo3DAngle(sloped, turned);
    EXPECT_NEAR(RotationDeg(turned), 210.0, 1e-9);

    const host::ObjectId square = PartWith({}, 90.5);
    SnapSectionRotationTo3DAngle(sloped, square);
    EXPECT_NEAR(RotationDeg(square), 90.5, 1e-9);

    // With $3UA alone the angle is 60, and 100 is nearer to 120 than to 60.
    const host::ObjectId byUpright = PartWith({}, 100.0);
    SnapSectionRotationTo3DAngle(upright, byUpright);
    EXPECT_NEAR(RotationDeg(byUpright), 120.0, 1e-9);

    // The part has neither angle attribute, so the block keeps 212 instead of being snapped to a
    // default.
    const host::ObjectId untouched = PartWith({}, 212.0);
    SnapSectionRotationTo3DAngle(plain, untouched);
    EXPECT_NEAR(RotationDeg(untouched), 212.0, 1e-9);
    // Nothing is left to compare for a null section block; the call only has to return.
    SnapSectionRotationTo3DAngle(sloped, host::ObjectId());
}

// The nozzle entries run the section-with command itself: what reaches the duct unit shows
// whether it ran and with what.
TEST_F(PipeSectionStateTest, NozzleSectionOfTheNullIdRunsNothing)
{
    section::PipeSections().nozzleMode = true;
    // Queued before the null call as a probe: a run would consume it at the base point prompt. The
    // same entry then answers the prompt of the second call, which leaves the queue empty.
    host::InputQueue::Get().Push(host::TypedText{L"0,-5000"});
    EXPECT_EQ(SectionWithForNozzle(host::ObjectId()), -1);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "no section base point asked";

    // An item of equipment is cut: the base point asked, 0 reported.
    const host::ObjectId equipment = EquipmentAt({0, 0, 0});
    EXPECT_EQ(SectionWithForNozzle(equipment), 0);
    EXPECT_EQ(section::PipeSections().nozzleEquipment, equipment);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].objects, (host::ObjectIdList{equipment}));
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);
}

TEST_F(PipeSectionStateTest, NozzleSectionCancelledAtTheBasePointReportsOne)
{
    section::PipeSections().nozzleMode = true;
    // Escape at the prompt gives 1, distinct from -1 for a null id and 0 for a completed run.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(SectionWithForNozzle(EquipmentAt({0, 0, 0})), 1);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PipeSectionStateTest, PlaneNozzlesWithoutTheirRecordRunNothing)
{
    section::PipeSections().nozzleMode = true;
    section::PipeSections().nozzleReflection = true;
    const host::ObjectId object = PartWith({}, 0.0, {400, 300, 0});
    const host::ObjectId nozzle = EquipmentAt({0, 0, 0});
    // The list and the angle are seeded with leftovers of an earlier run, so the checks below
    // prove that the call clears them even though the body does not run.
    section::PipeSections().nozzles = {nozzle};
    section::PipeSections().nozzleReferenceAngleDeg = 45.0;

    host::ObjectIdList ids = {nozzle};
    ReflectPlaneNozzles(object, ids);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(section::PipeSections().nozzles.empty());
    EXPECT_DOUBLE_EQ(section::PipeSections().nozzleReferenceAngleDeg, 0.0);
    // The owner position is taken from the object before the missing record stops the run.
    EXPECT_DOUBLE_EQ(section::PipeSections().nozzleOwnerPosition.x, 400.0);

    // The list was emptied by the first call and is refilled to show that a null object empties it
    // too. The position must also fall back from 400 to 0 rather than keep the previous owner's.
    ids = {nozzle};
    ReflectPlaneNozzles(host::ObjectId(), ids);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(ids.empty());
    EXPECT_DOUBLE_EQ(section::PipeSections().nozzleOwnerPosition.x, 0.0);
}

// The nozzle plane is seen in direction C from its reference equipment (the plan base) onto the
// plane's own position (the section base), without a prompt.
TEST_F(PipeSectionStateTest, PlaneNozzlesTakeTheirReferenceEquipmentAndRunTheBody)
{
    section::PipeSections().nozzleMode = true;
    section::PipeSections().nozzleReflection = true;
    // Turned by 90 so that the reference angle read from it differs from the reset value 0.
    const host::ObjectId equipment = PartWith({}, 90.0, {1000, 2000, 0});
    const host::ObjectId object = PartWith({}, 0.0, {400, 300, 0});
    ASSERT_EQ(
        hostutil::WriteXDataStrings(object, L"KX_NZL_PLANE", {equipment.GetHandle().ToText()}),
        hostutil::XDataWrite::Written);
    // Placed 500 away from the equipment, so the base check below can tell the equipment's
    // position from the nozzle's own.
    const host::ObjectId nozzle = EquipmentAt({1500, 2000, 0});

    host::ObjectIdList ids = {nozzle};
    ReflectPlaneNozzles(object, ids);
    EXPECT_TRUE(ids.empty());
    const section::PipeSectionState& state = section::PipeSections();
    EXPECT_EQ(state.nozzleReferenceEquipment, equipment);
    EXPECT_DOUBLE_EQ(state.nozzleReferenceAngleDeg, 90.0);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].objects, (host::ObjectIdList{nozzle}));
    EXPECT_NEAR(Drawn()[0].base.DistanceTo({1000, 2000, 0}), 0, 1e-9);
    EXPECT_NEAR(Drawn()[0].origin.DistanceTo({400, 300, 0}), 0, 1e-9);
    EXPECT_EQ(Drawn()[0].angleDeg, 180) << "direction C";
    EXPECT_EQ(GetSectionDirectionCode(), L"C");
}

}  // namespace
}  // namespace tarvo::testing
