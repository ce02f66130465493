// Plan points of section points for the four section planes, and the plan counterpart of a
// hidden section part erased only when it names the part back.
#include "tarvo/pipe/engine/fittings/section_counterparts.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/db/entity.h"
#include "host/editor/document_manager.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing::section_counterparts_test {
namespace {

using pipe::testing::PipeRouteBuilder;

// The tests draw single-port parts, link them by writing one part's handle into the other's
// extended data, and hide them through the visibility flag. The first checks coordinates alone;
// the other two call the erase routine, once with the plan in a second document and once with both
// parts in the same one. The builder is optional because it needs the database that the base
// set-up provides.
class SectionCounterpartsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        builder.emplace(Db());
    }
    void TearDown() override
    {
        builder.reset();
        NewDrawingTest::TearDown();
    }
    host::ObjectId Part(host::Point3d at, const wchar_t* height = L"1000")
    {
        return builder->Fitting(L"RBL9", at, {at}, L"01", {{L"S401", height}});
    }
    static void Link(host::ObjectId from, host::ObjectId to)
    {
        // This writes one direction only, so a two-way link takes two calls. A failed ASSERT here
        // leaves the helper, not the test that called it.
        ASSERT_EQ(hostutil::WriteXDataStrings(from, kPlaneLinkApp,
                                              {KxceComn_GetHandleStringById(to)}),
                  hostutil::XDataWrite::Written);
    }
    static void Hide(host::ObjectId part)
    {
        auto entity = host::OpenForWrite<host::Entity>(part);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetVisible(false), host::Status::Ok);
    }
    static bool Erased(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        // An id that cannot be opened counts as not erased, so a bad id cannot pass for a
        // successful erase.
        return entity && entity->IsErased();
    }
    std::optional<PipeRouteBuilder> builder;
};

TEST_F(SectionCounterpartsTest, EachPlaneMapsTheSectionPointAndMovesItByTheHeightDifference)
{
    struct Case {
        const wchar_t* plane;
        host::Point3d copy;   // before the height difference
        host::Point3d point;  // after it (height 1250 against S401 1000: 250)
    };
    // The part at 100,200; the section point 300,400.
    const Case cases[] = {
        {L"A", {100, 400, 0}, {100, 650, 0}},
        {L"B", {300, 100, 0}, {50, 100, 0}},
        {L"C", {-100, 400, 0}, {-100, 150, 0}},
        {L"D", {300, -100, 0}, {550, -100, 0}},
        {L"", {100, 200, 0}, {100, 200, 0}},
    };
    const host::ObjectId part = Part({100, 200, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.plane));
        host::Point3d point, copy;
        // The part's x, 100, supplies one coordinate and the section point the other: A gives
        // (100, 400), B (300, 100), and C and D use -100 in the same places. The difference 1250 -
        // 1000 = 250 then moves A by +y, B by -x, C by -y and D by +x. An empty plane name returns
        // the part's own position with no shift.
        PipeComn_PlanPointFromSection(point, c.plane, part, 1250, {300, 400, 0}, &copy);
        EXPECT_TRUE(copy.IsEqualTo(c.copy)) << copy.x << "," << copy.y;
        EXPECT_TRUE(point.IsEqualTo(c.point)) << point.x << "," << point.y;
    }
}

TEST_F(SectionCounterpartsTest, ThePlanDocumentsCounterpartLinkedBothWaysIsErased)
{
    auto plan = host::DocumentManager::Get().New();
    ASSERT_TRUE(plan);
    // The section drawing stays the current document; the plan is another one, locked while
    // it is built.
    host::DocumentManager& documents = host::DocumentManager::Get();
    ASSERT_EQ(documents.SetCurrent(*m_doc), host::Status::Ok);
    const host::ObjectId section = Part({0, 0, 0});
    host::ObjectId planPart, planOther;
    {
        ASSERT_EQ(documents.Lock(**plan), host::Status::Ok);
        PipeRouteBuilder planBuilder((*plan)->GetDatabase());
        planPart = planBuilder.Fitting(L"RBL9", {500, 0, 0}, {{500, 0, 0}}, L"01");
        // Same name and shape as the counterpart but without a link, so a match by part name would
        // show up here.
        planOther = planBuilder.Fitting(L"RBL9", {900, 0, 0}, {{900, 0, 0}}, L"01");
        EXPECT_TRUE(pipe::testing::LinkPlanAndSection(planPart, section));
        ASSERT_EQ(documents.Unlock(**plan), host::Status::Ok);
    }
    Hide(section);
    // The test's lock on the plan is released by now, so the routine is called without it.
    PipeComn_ErasePlanCounterpart(section, **plan);
    EXPECT_TRUE(Erased(planPart));
    EXPECT_FALSE(Erased(planOther));
}

TEST_F(SectionCounterpartsTest, AHiddenSectionPartTakesItsPlanCounterpartOnlyWhenLinkedBothWays)
{
    struct Case {
        const char* name;
        bool hidden;
        bool linkedBack;
        bool erased;
    };
    // Each refusal breaks one condition: the second case is hidden but not named back, the third
    // is linked both ways but visible.
    const Case cases[] = {
        {"a hidden part linked both ways", true, true, true},
        {"a counterpart that names another part", true, false, false},
        {"a visible part", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId section = Part({0, 0, 0});
        const host::ObjectId plan = Part({500, 0, 0});
        const host::ObjectId other = Part({900, 0, 0});
        Link(section, plan);
        Link(plan, c.linkedBack ? section : other);
        if (c.hidden)
            Hide(section);
        // The section's own document is passed as the plan, so the counterpart is looked up where
        // the section part itself lies.
        PipeComn_ErasePlanCounterpart(section, *m_doc);
        EXPECT_EQ(Erased(plan), c.erased);
        EXPECT_FALSE(Erased(other));
    }
}

}  // namespace
}  // namespace tarvo::testing::section_counterparts_test
