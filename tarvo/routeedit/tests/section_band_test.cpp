// The plan objects in a section band: an oblique line compares the objects turned onto its
// direction, a right-angled one takes a box (window) selection, a given set keeps only what the
// band holds too.
#include "tarvo/routeedit/section/section_band.h"

#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvo::testing {
namespace {

class SectionBandTest : public HideDrawingTest {
protected:
    void TearDown() override
    {
        ClearSelectionData();
        HideDrawingTest::TearDown();
    }
    host::ObjectId Pipe(const host::Point3d& a, const host::Point3d& b)
    {
        HidePartSpec spec;
        spec.name = L"RT-P";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.attributes = {{L"S401", L"2500"}};
        return Part(spec);
    }
    void UseSelectionData()
    {
        AppendSelectionData(BuildSelectionData(*m_doc));
        MakeSelectionDataCurrent(m_doc);
        ASSERT_NE(CurrentSelectionData(), nullptr);
    }
    // The members of the set, which is freed.
    static std::set<host::ObjectId> Taken(host::SelectionSetName name)
    {
        if (name == host::SelectionSetName{})
            return {};
        host::SelectionSet set(name);
        const host::ObjectIdList ids = set.Ids();
        return {ids.begin(), ids.end()};
    }
};

TEST_F(SectionBandTest, AnObliqueLineTakesWhatLiesAcrossItsLength)
{
    const host::ObjectId across = Pipe({400, 600, 0}, {600, 400, 0});
    const host::ObjectId beyond = Pipe({3000, 0, 0}, {3200, 0, 0});
    const host::ObjectId behind = Pipe({-1000, 200, 0}, {-1100, 300, 0});
    const host::ObjectId far = Pipe({-3000, 3000, 0}, {-3000, 3100, 0});  // far off the line
    const host::ObjectId hidden = Pipe({500, 500, 0}, {520, 520, 0});
    ASSERT_NO_FATAL_FAILURE(UseSelectionData());
    {
        auto entity = host::OpenForWrite<host::Entity>(hidden);
        ASSERT_EQ(entity->SetVisible(false), host::Status::Ok);
    }
    host::SelectionSetName set{};
    EXPECT_EQ(SelectInObliqueBand({0, 0, 0}, {1000, 1000, 0}, set), kBandSelected);
    // Turned onto the 45-degree line, "far" lies over its length at any distance from it.
    EXPECT_EQ(Taken(set), (std::set<host::ObjectId>{across, far}));
    (void)beyond;
    (void)behind;
    // The line drawn the other way sweeps the same band.
    host::SelectionSetName reversed{};
    EXPECT_EQ(SelectInObliqueBand({1000, 1000, 0}, {0, 0, 0}, reversed), kBandSelected);
    EXPECT_EQ(Taken(reversed), (std::set<host::ObjectId>{across, far}));

    host::SelectionSetName none{};
    EXPECT_EQ(SelectInObliqueBand({10000, 0, 0}, {11000, 1000, 0}, none), kBandNothing);
    EXPECT_EQ(none, host::SelectionSetName{});
}

TEST_F(SectionBandTest, WithoutSelectionDataNothingIsSelected)
{
    (void)Pipe({400, 600, 0}, {600, 400, 0});
    host::SelectionSetName set{};
    EXPECT_EQ(SelectInObliqueBand({0, 0, 0}, {1000, 1000, 0}, set), kBandNothing);
}

TEST_F(SectionBandTest, ARightAngledLineSelectsAWindowAndHalfADegreeTheBand)
{
    const host::ObjectId inside = Pipe({200, 500, 0}, {400, 500, 0});
    const host::ObjectId overEnd = Pipe({900, -500, 0}, {1100, -500, 0});
    const host::ObjectId outside = Pipe({2000, 0, 0}, {2200, 0, 0});
    ASSERT_NO_FATAL_FAILURE(UseSelectionData());
    struct Case {
        const wchar_t* angle;
        host::Point3d end;
        std::set<host::ObjectId> taken;
    };
    const Case cases[] = {
        {L"0", {1000, 0, 0}, {inside}},
        {L"0.5", {1000, 8.7265, 0}, {inside, overEnd}},
    };
    for (const Case& c : cases) {
        host::SelectionSetName set{};
        ASSERT_EQ(SelectInSectionBand(set, {{0, 0, 0}, c.end}, {c.angle, L"A", L"50", L"0"}), 0);
        EXPECT_EQ(Taken(set), c.taken) << host::ToUtf8(c.angle);
    }
    // A given set keeps only what the band holds too.
    host::SelectionSetName given{};
    for (host::ObjectId id : {inside, outside})
        ASSERT_EQ(host::SelectionAdd(id, given), host::Status::Normal);
    ASSERT_EQ(SelectInSectionBand(given, {{0, 0, 0}, {1000, 0, 0}}, {L"0", L"A", L"50", L"0"}),
              0);
    EXPECT_EQ(Taken(given), (std::set<host::ObjectId>{inside}));
    host::SelectionSetName none{};
    EXPECT_EQ(SelectInSectionBand(none, {{0, 0, 0}}, {L"0"}), -2) << "one point is no line";
}

}  // namespace
}  // namespace tarvo::testing
