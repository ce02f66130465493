// The beam the sleeve commands take, from scripted picks in a new drawing: KxTa_PickBeam's
// segment picks and refusals, a girder object of the custom-object module's test stand-in,
// PickBeamLines with both lines or only the second, the sleeve place from a reference line and the
// distance prompt.
#include "AddIn/KXTA/checks/beam_pick.h"

#include "AddIn/KXTA/sleeves/make_sleeve.h"
#include "AddIn/KXTA/tests/sleeve_plan_doc.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Point3d;

// Compares the plan position only; z is left out, and callers that care about it check it
// themselves.
void ExpectPickedAt(const Point3d& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// Input is scripted: the tests queue picks, keys or text first and then call the function, which
// reads them in order. The queue and the transcript are shared by the whole process, so leftovers
// from one step would reach the next.
class KxtaBeamPickTest : public kxta_test::SleevePlanDoc {};

TEST_F(KxtaBeamPickTest, EscapeCancelsAndLeavesTheRecordUntouched)
{
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxta::BeamInfo beam;
    // A value no pick would give by chance: if it is still there after Escape, the cancelled pick
    // wrote nothing into the record.
    beam.width = 123;
    EXPECT_EQ(kxta::KxTa_PickBeam(beam), kxta::kPickCancel);
    EXPECT_EQ(beam.width, 123);
    EXPECT_EQ(beam.edgeKind, 0);
    EXPECT_TRUE(beam.id.IsNull());
}

TEST_F(KxtaBeamPickTest, ALineOrThePolylineSegmentNearestThePickIsOneEdge)
{
    // An open L of two segments, so that the test can tell which segment was taken and not merely
    // that the polyline was.
    auto polyline = std::make_unique<host::Polyline>();
    (void)polyline->AddVertexAt(0, host::Point2d(0, 0));
    (void)polyline->AddVertexAt(1, host::Point2d(4000, 0));
    (void)polyline->AddVertexAt(2, host::Point2d(4000, 3000));
    const host::ObjectId frame = Append(std::move(polyline));
    // Both ends are the same point, so the line has no direction that an edge could take.
    const host::ObjectId zero = AddLine({500, 500, 0}, {500, 500, 0});
    const host::ObjectId circle =
        Append(std::make_unique<host::Circle>(Point3d{9000, 0, 0}, host::Vector3d(0, 0, 1), 50.0));
    struct Case {
        const char* what;
        std::vector<host::InputEvent> input;
        host::ObjectId taken;
        Point3d start, end;
    };
    // The point (4010, 1500) is 10 away from the second segment and about 1500 from the first, so
    // the second must win. In the other case a refused entity does not end the command: it asks
    // again and reads the next pick within the same call.
    const Case cases[] = {
        {"the polyline picked near its second segment",
         {host::PickAtPoint{{4010, 1500, 0}, 50.0}},
         frame,
         {4000, 0, 0},
         {4000, 3000, 0}},
        {"a zero-length line and a circle are refused, then the polyline's first segment",
         {host::PickByHandle{{zero.GetHandle().ToText()}},
          host::PickByHandle{{circle.GetHandle().ToText()}},
          host::PickAtPoint{{1000, 10, 0}, 50.0}},
         frame,
         {0, 0, 0},
         {4000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const host::InputEvent& event : c.input)
            host::InputQueue::Get().Push(event);
        // A new record per case keeps the edge of the previous case from passing for this one.
        kxta::BeamInfo beam;
        ASSERT_EQ(kxta::KxTa_PickBeam(beam), kxta::kPickNormal);
        EXPECT_EQ(beam.id, c.taken);
        EXPECT_EQ(beam.edgeKind, kxta::beam_kind::kSingleEdge);
        ExpectPickedAt(beam.edge1Start, c.start.x, c.start.y, "edge 1 start");
        ExpectPickedAt(beam.edge1End, c.end.x, c.end.y, "edge 1 end");
        ExpectPickedAt(beam.edge2Start, 0, 0, "no second edge yet");
        // An empty queue proves that the refused picks were used up one by one. A pick left over
        // would also be read by the next case.
        EXPECT_EQ(host::InputQueue::Get().Peek(), nullptr) << "every pick was read";
    }
}

TEST_F(KxtaBeamPickTest, ASingleEdgeAsksOnlyForTheSecondLine)
{
    // The second line is deliberately shorter and starts elsewhere, x 1000 to 2000 against 0 to
    // 6000. Only its distance of 300 may count; its length must not reach edge 2.
    const host::ObjectId first = AddLine({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId second = AddLine({1000, 300, 0}, {2000, 300, 0});
    Pick(first);
    Pick(second);
    kxta::BeamInfo beam;
    ASSERT_EQ(kxta::PickBeamWithBothEdges(beam), kxta::kPickNormal);
    // The first pick already supplies line one, so the command goes straight on to the prompt for
    // the second line and never shows the one for the first.
    EXPECT_NE(Said().find(L"梁図形を指示："), std::wstring::npos);
    EXPECT_NE(Said().find(L"2本目の梁線分を指示："), std::wstring::npos);
    EXPECT_EQ(Said().find(L"1本目の梁線分を指示"), std::wstring::npos);
    EXPECT_EQ(beam.edgeKind, kxta::beam_kind::kTwoLines);
    EXPECT_DOUBLE_EQ(beam.width, 300);
    ExpectPickedAt(beam.edge1Start, 0, 0, "edge 1 as picked");
    // Edge 2 runs over the full 0 to 6000 of edge 1 and not over the 1000 to 2000 that was picked.
    ExpectPickedAt(beam.edge2Start, 0, 300, "edge 2: edge 1 moved by the width");
    ExpectPickedAt(beam.edge2End, 6000, 300, "edge 2 end");
    // Both entities stay known by id, though edge 2's coordinates no longer match the second
    // line's ends.
    EXPECT_EQ(beam.id, first);
    EXPECT_EQ(beam.secondId, second);
}

TEST_F(KxtaBeamPickTest, BeamLinesMustBeParallel)
{
    struct Case {
        const char* what;
        Point3d a1, b1, a2, b2;
        int result;
        double width;
    };
    // Opposite drawing directions still count as parallel. The refused pair rises by 20 over 5000,
    // a slope of 0.004 or about 0.23 degrees, so the tolerance has to be finer than that.
    const Case cases[] = {
        {"parallel, opposite directions",
         {0, 0, 0},
         {5000, 0, 0},
         {4000, -250, 0},
         {0, -250, 0},
         1,
         250},
        {"not parallel", {0, 0, 0}, {5000, 0, 0}, {0, 300, 0}, {5000, 320, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message check below searches the whole transcript, so text from the case before must
        // be gone.
        host::Transcript::Get().Clear();
        Pick(AddLine(c.a1, c.b1));
        Pick(AddLine(c.a2, c.b2));
        kxta::BeamInfo beam;
        EXPECT_EQ(kxta::PickBeamLines(beam), c.result);
        EXPECT_EQ(Said().find(L"選択された線分は並行ではありません") != std::wstring::npos,
                  c.result == 0);
        // After a refusal the record's content is not checked; callers should go by the result.
        if (c.result == 1) {
            EXPECT_DOUBLE_EQ(beam.width, c.width);
            // Edge 2 starts at x 0 like edge 1, although the second line was drawn from x 4000
            // back to 0: it follows edge 1's direction, and the picked line decides just the side
            // and the width.
            ExpectPickedAt(beam.edge2Start, 0, -c.width, "edge 2 toward the second line");
        }
    }
    // Escape at the first prompt ends the whole call as a cancel, without asking for the second
    // line.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kxta::BeamInfo beam;
    EXPECT_EQ(kxta::PickBeamLines(beam), kxta::kPickCancel);
}

TEST_F(KxtaBeamPickTest, TheSleeveLiesAtTheDistanceAlongTheBeamOnTheSideShown)
{
    // A beam along x, 300 wide; the reference line crosses it at x 1000.
    kxta::BeamInfo beam;
    beam.edge1Start = {0, 0, 0};
    beam.edge1End = {6000, 0, 0};
    beam.edge2Start = {0, 300, 0};
    beam.edge2End = {6000, 300, 0};
    beam.edgeKind = 1;
    // The side point tells which way along the beam the distance is measured; with distance 0 it
    // is left empty because there is no way to choose.
    struct Case {
        const char* what;
        Point3d s, e, side;
        double d;
        bool placed;
        Point3d position, routeStart, routeEnd;
    };
    // The line at x 1000 meets the edges at y 0 and 300, and their middle (1000, 150) is the base
    // position. A distance of 500 moves it to x 1500 or 500. The route then reaches 500 to either
    // side across the beam, and its direction turns round with the side: from y 650 to -350 toward
    // +x, from -350 to 650 toward -x. A line lying between the edges and parallel to them crosses
    // neither, so nothing is placed.
    const Case cases[] = {
        {"distance 0: the middle of the crossings",
         {1000, -500, 0},
         {1000, 900, 0},
         {},
         0,
         true,
         {1000, 150, 0},
         {1000, 0, 0},
         {1000, 300, 0}},
        {"500 toward +x",
         {1000, -500, 0},
         {1000, 900, 0},
         {3000, 150, 0},
         500,
         true,
         {1500, 150, 0},
         {1500, 650, 0},
         {1500, -350, 0}},
        {"500 toward -x",
         {1000, -500, 0},
         {1000, 900, 0},
         {-3000, 150, 0},
         500,
         true,
         {500, 150, 0},
         {500, -350, 0},
         {500, 650, 0}},
        {"a line along the beam misses its edges",
         {0, 150, 0},
         {9000, 150, 0},
         {},
         0,
         false,
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxta::RoutePieceInfo route;
        Point3d position{-1, -1, -1};
        // The function takes the beam by reference, so a copy keeps the shared one the same for
        // all rows.
        kxta::BeamInfo copy = beam;
        EXPECT_EQ(kxta::PlaceFromReferenceLine(c.s, c.e, c.side, c.d, copy, route, position),
                  c.placed);
        // When nothing was placed, the route and the position carry no meaning and are not looked
        // at.
        if (!c.placed)
            continue;
        ExpectPickedAt(position, c.position.x, c.position.y, "position");
        EXPECT_EQ(position.z, 0.0);
        ExpectPickedAt(route.start, c.routeStart.x, c.routeStart.y, "route start");
        ExpectPickedAt(route.end, c.routeEnd.x, c.routeEnd.y, "route end");
    }
}

TEST_F(KxtaBeamPickTest, TheDistancePromptKeepsItsLastValueOnEnter)
{
    // The variable is both the default and the result. After 500 has been typed, Enter returns it
    // unchanged, and the prompt shows it with one decimal as <500.0>. The function returns 1 for
    // an accepted value and 0 for Escape.
    double distance = 0;
    Type(L"500");
    EXPECT_EQ(kxta::AskSleeveDistance(distance), 1);
    EXPECT_DOUBLE_EQ(distance, 500);
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(kxta::AskSleeveDistance(distance), 1);
    EXPECT_DOUBLE_EQ(distance, 500);
    EXPECT_NE(Said().find(L"基準線からスリーブ中心までの距離を入力<500.0>："), std::wstring::npos);
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(kxta::AskSleeveDistance(distance), 0);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// With the custom-object module there (its test stand-in and the two object-definition modules,
// through the real Tarvo.arx): a girder object is taken whole, any other custom object refused.
class KxtaGirderPickTest : public kxta_test::TaMainPlugInFixture {
protected:
    // Unread input is dropped first. The modules then go in reverse order of loading, so that one
    // which builds on an earlier one leaves before it, and all of them go before the base fixture
    // takes down what they were loaded into.
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it)
            (void)host::UnloadModule(*it);
        TaMainPlugInFixture::TearDown();
    }
    void LoadObjectModules()
    {
        // The same built module is copied under the three names and loaded once per name, in this
        // order.
        for (const char* file :
             {"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"}) {
            const fs::path copy = Folder() / "Modules" / file;
            fs::create_directories(copy.parent_path());
            // copy_file throws if the target already exists, so this can run once per test folder.
            fs::copy_file(KX_CUSTOM_OBJECT_MODULE_PATH, copy);
            auto module = host::LoadModule(copy);
            ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
            m_modules.push_back(*module);
        }
    }
    // The girder flag is the whole difference between the two kinds of object here. The data is
    // attached after the append because it is written through the object's id.
    host::ObjectId AddPolyline(host::Point3d from, host::Point3d to, bool girder)
    {
        auto body = std::make_unique<host::Polyline>();
        (void)body->AddVertexAt(0, host::Point2d(from.x, from.y));
        (void)body->AddVertexAt(1, host::Point2d(to.x, to.y));
        host::ObjectId id;
        {
            host::DocumentLock lock(Doc());
            auto space = host::OpenForWrite<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
            id = *space->AppendEntity(std::move(body));
            // The five strings are width 400, depth 700, level -100, floor height 4000 and
            // material 2, in the order the test below reads back.
            if (girder)
                EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KXTEST_GIRDER",
                                                      {L"400", L"700", L"-100", L"4000", L"2"}),
                          hostutil::XDataWrite::Written);
        }
        return id;
    }
    // Kept in load order; TearDown walks it backwards.
    std::vector<host::ModuleHandle> m_modules;
};

TEST_F(KxtaGirderPickTest, AGirderObjectIsTakenWholeAndOtherCustomObjectsAreRefused)
{
    LoadObjectModules();
    host::InputQueue::Get().Clear();
    // With the modules loaded, a polyline without the girder strings is refused. In the fixture
    // above, without them, a polyline gives one of its segments as an edge.
    const host::ObjectId other = AddPolyline({0, 5000, 0}, {4000, 5000, 0}, false);
    const host::ObjectId girder = AddPolyline({0, 0, 0}, {4000, 0, 0}, true);
    host::InputQueue::Get().Push(host::PickByHandle{{other.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::PickByHandle{{girder.GetHandle().ToText()}});
    kxta::BeamInfo beam;
    ASSERT_EQ(kxta::KxTa_PickBeam(beam), kxta::kPickNormal);
    EXPECT_EQ(host::InputQueue::Get().Peek(), nullptr) << "the first pick was refused";
    EXPECT_EQ(beam.edgeKind, kxta::beam_kind::kGirderObject);
    // A girder leaves the id null, unlike a picked line or polyline: the record is complete from
    // the girder's own values, so callers cannot use the id to tell whether a beam was taken.
    EXPECT_TRUE(beam.id.IsNull());
    EXPECT_DOUBLE_EQ(beam.width, 400);
    EXPECT_DOUBLE_EQ(beam.depth, 700);
    // Here that is 3200: the top lies at 3900, 100 under the floor height, and the depth comes off
    // that.
    EXPECT_DOUBLE_EQ(beam.bottomLevel, -100 + 4000 - 700) << "level + floor height - depth";
    EXPECT_EQ(beam.material, 2);
    // The axis runs toward +x, so its left is +y: half of 400 gives edge 1 at y 200 and edge 2 at
    // -200.
    EXPECT_NEAR(beam.edge1Start.y, 200, 1e-9) << "half the width to the left";
    EXPECT_NEAR(beam.edge1End.x, 4000, 1e-9);
    EXPECT_NEAR(beam.edge2Start.y, -200, 1e-9) << "and to the right";
}

}  // namespace
