// The pipe section engine's shared state: the view services, the plan-to-section map, the $P04
// offset, the snap of section blocks to a part's 3D angle and the nozzle modes of the
// section-with body.
#include "tarvo/routeedit/section/pipe_section_state.h"

#include "tarvo/app/section/section_state.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/section/nozzle_sections.h"
#include "tarvo/routeedit/section/section_part_angles.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

class PipeSectionStateTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        section::ResetPipeSectionState();
        tarvo::ResetSectionState();
    }
    void TearDown() override
    {
        section::RegisterSectionWithBody({});
        section::ResetPipeSectionState();
        tarvo::ResetSectionState();
        HideDrawingTest::TearDown();
    }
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
    static double RotationDeg(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->RotationRad() / kDegree : -1.0;
    }
};

TEST_F(PipeSectionStateTest, ViewAngleAndDirectionAreSharedWithTheLinkedSections)
{
    SetSectionViewAngle(90.0);
    SetSectionDirectionCode(L"D");
    EXPECT_DOUBLE_EQ(GetSectionViewAngle(), 90.0);
    EXPECT_EQ(GetSectionDirectionCode(), L"D");
    EXPECT_EQ(tarvo::Sections().directionCode, L"D");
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
    section::RecordSectionOfPlanObject(other, second);
    section::RecordSectionOfPlanObject(plan, first);
    section::RecordSectionOfPlanObject(plan, second);
    EXPECT_EQ(GetSectionOfPlanObject(plan), first);
    EXPECT_EQ(GetSectionOfPlanObject(other), second);
    EXPECT_TRUE(GetSectionOfPlanObject(first).IsNull());
}

TEST_F(PipeSectionStateTest, HeightOffsetIsTakenOffOnlyWhenSet)
{
    struct Case {
        const wchar_t* offset;
        double want;
    };
    for (const Case& c : {Case{nullptr, 2500.0}, Case{L"150", 2350.0}, Case{L"-50", 2550.0},
                          Case{L"12.5", 2487.5}}) {
        std::vector<std::pair<std::wstring, std::wstring>> attributes = {{L"S401", L"2500"}};
        if (c.offset)
            attributes.emplace_back(L"$P04", c.offset);
        EXPECT_DOUBLE_EQ(SubtractP04(PartWith(attributes), 2500.0), c.want)
            << (c.offset ? c.offset : L"none");
    }
    EXPECT_DOUBLE_EQ(SubtractP04(host::ObjectId(), 7.0), 7.0);
}

TEST_F(PipeSectionStateTest, SnappedRotationTakesTheNearestOfTheFourCandidates)
{
    struct Case {
        double rotation, angle, want;
    };
    for (const Case& c :
         {Case{212, 30, 210}, Case{90.5, 30, 90.5}, Case{180, 30, 180}, Case{10, 30, 30},
          Case{160, -30, 150}, Case{340, 30, 330}, Case{91.5, 30, 150}, Case{120, 45, 135}}) {
        EXPECT_DOUBLE_EQ(section::SnappedSectionRotation(c.rotation, c.angle), c.want)
            << c.rotation << " " << c.angle;
    }
}

TEST_F(PipeSectionStateTest, SectionBlocksTurnToThe3DAngleOfTheirPart)
{
    const host::ObjectId sloped = PartWith({{L"$3SA", L"30"}, {L"$3UA", L"60"}});
    const host::ObjectId upright = PartWith({{L"$3UA", L"60"}});
    const host::ObjectId plain = PartWith({{L"S401", L"100"}});

    const host::ObjectId turned = PartWith({}, 212.0);
    SnapSectionRotationTo3DAngle(sloped, turned);
    EXPECT_NEAR(RotationDeg(turned), 210.0, 1e-9);

    const host::ObjectId square = PartWith({}, 90.5);
    SnapSectionRotationTo3DAngle(sloped, square);
    EXPECT_NEAR(RotationDeg(square), 90.5, 1e-9);

    const host::ObjectId byUpright = PartWith({}, 100.0);
    SnapSectionRotationTo3DAngle(upright, byUpright);
    EXPECT_NEAR(RotationDeg(byUpright), 120.0, 1e-9);

    const host::ObjectId untouched = PartWith({}, 212.0);
    SnapSectionRotationTo3DAngle(plain, untouched);
    EXPECT_NEAR(RotationDeg(untouched), 212.0, 1e-9);
    SnapSectionRotationTo3DAngle(sloped, host::ObjectId());
}

TEST_F(PipeSectionStateTest, NozzleSectionOfTheNullIdRunsNothing)
{
    int runs = 0;
    section::RegisterSectionWithBody([&] {
        ++runs;
        section::PipeSections().nozzleResult = 3;
    });
    EXPECT_EQ(SectionWithForNozzle(host::ObjectId()), -1);
    EXPECT_EQ(runs, 0);

    const host::ObjectId equipment = PartWith({});
    EXPECT_EQ(SectionWithForNozzle(equipment), 3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(section::PipeSections().nozzleEquipment, equipment);
}

TEST_F(PipeSectionStateTest, NozzleSectionWithoutARegisteredBodyMakesNothing)
{
    section::PipeSections().nozzleResult = 5;
    EXPECT_EQ(SectionWithForNozzle(PartWith({})), -1);
}

TEST_F(PipeSectionStateTest, PlaneNozzlesWithoutTheirRecordRunNothing)
{
    int runs = 0;
    section::RegisterSectionWithBody([&] { ++runs; });
    const host::ObjectId object = PartWith({}, 0.0, {400, 300, 0});
    const host::ObjectId nozzle = PartWith({});
    section::PipeSections().nozzles = {nozzle};
    section::PipeSections().nozzleReferenceAngleDeg = 45.0;

    host::ObjectIdList ids = {nozzle};
    ReflectPlaneNozzles(object, ids);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(section::PipeSections().nozzles.empty());
    EXPECT_DOUBLE_EQ(section::PipeSections().nozzleReferenceAngleDeg, 0.0);
    EXPECT_DOUBLE_EQ(section::PipeSections().nozzleOwnerPosition.x, 400.0);

    ids = {nozzle};
    ReflectPlaneNozzles(host::ObjectId(), ids);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(ids.empty());
    EXPECT_DOUBLE_EQ(section::PipeSections().nozzleOwnerPosition.x, 0.0);
}

TEST_F(PipeSectionStateTest, PlaneNozzlesTakeTheirReferenceEquipmentAndRunTheBody)
{
    const host::ObjectId equipment = PartWith({}, 90.0, {1000, 2000, 0});
    const host::ObjectId object = PartWith({}, 0.0, {400, 300, 0});
    ASSERT_EQ(
        hostutil::WriteXDataStrings(object, L"KX_NZL_PLANE", {equipment.GetHandle().ToText()}),
        hostutil::XDataWrite::Written);
    const host::ObjectId nozzle = PartWith({});
    host::ObjectIdList seen;
    section::RegisterSectionWithBody([&] { seen = section::PipeSections().nozzles; });

    host::ObjectIdList ids = {nozzle};
    ReflectPlaneNozzles(object, ids);
    EXPECT_TRUE(ids.empty());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), nozzle);
    const section::PipeSectionState& state = section::PipeSections();
    EXPECT_EQ(state.nozzleReferenceEquipment, equipment);
    EXPECT_DOUBLE_EQ(state.nozzleReferencePosition.x, 1000.0);
    EXPECT_DOUBLE_EQ(state.nozzleReferencePosition.y, 2000.0);
    EXPECT_DOUBLE_EQ(state.nozzleReferenceAngleDeg, 90.0);
    EXPECT_DOUBLE_EQ(state.nozzleOwnerPosition.y, 300.0);
}

}  // namespace
}  // namespace tarvo::testing
