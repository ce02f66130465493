// The carry-over of a drawn duct route into the linked plan or section drawing: the stand span of
// a replaced stand symbol, the direction a plan route is sectioned along, the choice of plan
// objects to carry, the entry's guards and the removal of a counterpart.
#include "linked_documents_fixture.h"
#include "tarvo/common/section/plan_links.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The upper level is the lower one plus a rise, and each of the two has a fallback. Without a
// level text the lower end depends on where the drag started: 1500 and 1400 give -1200, 1000 gives
// 4000. Without a usable rise the distance dragged serves, so 1500 to 1000 adds 500 to -1200 and
// ends at -700.
TEST(ReplacedStandSpan, TakesTheLevelsOfTheStandOrOfTheDragLine)
{
    struct Case {
        const char* name;
        std::wstring level, rise;
        double dragStart, dragEnd;
        double lower, upper;
    };
    // The row at exactly 1400 pins the edge of the choice: that value still belongs to the -1200
    // side. It also drags nowhere, so both levels come out equal. The last row shows that a rise
    // of "0" counts as no rise: 3000 to 2500 gives 500, hence 2500 above the level 2000.
    const Case cases[] = {
        {"no S401, drag from 1500: from -1200", L"", L"", 1500, 1000, -1200, -700},
        {"no S401, drag from exactly 1400: from -1200", L"", L"", 1400, 1400, -1200, -1200},
        {"no S401, drag from 1000: from 4000", L"", L"", 1000, 400, 4000, 4600},
        {"S401 and S304", L"2000", L"800", 1500, 1000, 2000, 2800},
        {"S304 0: the drag line's rise", L"2000", L"0", 3000, 2500, 2000, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const duct::StandSpan span =
            duct::ReplacedStandSpan(c.level, c.rise, c.dragStart, c.dragEnd);
        EXPECT_DOUBLE_EQ(span.lower, c.lower);
        EXPECT_DOUBLE_EQ(span.upper, c.upper);
    }
}

// Codes A and F carry the base angle with its sign turned, and A changes to F as soon as the angle
// is not zero. The other codes tried, B and D, keep their code and drop the angle: D at -15
// becomes D at 0.
TEST(PlanRouteSectionDirection, TurnsAxisAAtABaseAngleIntoTheFreeDirection)
{
    struct Case {
        const wchar_t* code;
        double baseDeg;
        const wchar_t* expectedCode;
        double expectedDeg;
    };
    const Case cases[] = {
        {L"A", 30, L"F", -30}, {L"A", 0, L"A", 0},  {L"F", 45, L"F", -45},
        {L"F", 0, L"F", 0},    {L"B", 30, L"B", 0}, {L"D", -15, L"D", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " at " + std::to_string(c.baseDeg));
        const duct::CarriedDirection direction =
            duct::SectionDirectionOfPlanRoute(c.code, c.baseDeg);
        EXPECT_EQ(direction.code, c.expectedCode);
        EXPECT_DOUBLE_EQ(direction.angleDeg, c.expectedDeg);
    }
}

// The end of the route decides first, then the flags. With no flag set the choice walks back from
// the last object until something stops it. In the tee row it starts at object 3, takes object 2
// with VsNo 5 and stops at object 1 with VsNo 1, which leaves 2 and 3.
TEST(PlanObjectsToCarry, FollowTheRouteEndAndTheCarryFlags)
{
    // Ids stand in for the drawn objects: 1 to n in route order.
    auto ids = [](std::initializer_list<int> numbers) {
        // Both lambdas build an id from the same bits, a fixed high part and the number. That is
        // what lets ids({1}) equal the id of the first object made by drawn.
        host::ObjectIdList list;
        for (int n : numbers)
            list.push_back(host::ObjectId::FromBits((1ull << 32) | static_cast<std::uint64_t>(n)));
        return list;
    };
    auto drawn = [](std::initializer_list<std::pair<int, int>> kindsAndVsNos) {
        std::vector<duct::DrawnPlanObject> objects;
        // The counter is raised before it is used, so the first object gets number 1 and the
        // numbering agrees with the lists written out for ids.
        std::uint64_t n = 0;
        for (auto [kind, vsNo] : kindsAndVsNos)
            objects.push_back({host::ObjectId::FromBits((1ull << 32) | ++n), kind, vsNo});
        return objects;
    };
    // One flag is raised per state, so a row that differs from the flagless one can be put down to
    // that flag. The riser rows depend on the kind at the end as well: over the same four objects
    // before it, 52 leaves out object 3 and 51 keeps it.
    duct::LinkedCarryState none, whole, riser, reconstruct;
    whole.wholeRoute = true;
    riser.equipmentRiserCommit = true;
    reconstruct.reconstructCommit = true;
    struct Case {
        const char* name;
        std::vector<duct::DrawnPlanObject> drawn;
        duct::LinkedCarryState flags;
        host::ObjectIdList expected;
    };
    // The expected lists fix the order as well as the members. The row that walks back over risers
    // expects 2, 1, 4, which is not route order, so a change that sorts the result fails here.
    const Case cases[] = {
        {"a single object", drawn({{2, 0}}), none, ids({1})},
        {"ending in a stand without flags: nothing", drawn({{1, 0}, {5, 0}}), none, {}},
        {"ending in a stand, whole route", drawn({{0, 0}, {1, 0}, {5, 0}}), whole, ids({1, 2, 3})},
        {"ending in a stand, equipment riser", drawn({{0, 0}, {1, 0}, {2, 0}, {1, 0}, {52, 0}}),
         riser, ids({1, 4, 5})},
        {"after a stand elbow three", drawn({{0, 0}, {1, 0}, {2, 0}, {1, 0}, {51, 0}}), riser,
         ids({1, 3, 4, 5})},
        {"ending in a stand, reconstruct", drawn({{1, 0}, {1, 0}, {53, 0}}), reconstruct, ids({3})},
        {"walk back over risers and equipment", drawn({{0, 0}, {52, 0}, {5, 0}, {1, 0}}), none,
         ids({2, 1, 4})},
        {"a tee of VsNo 5 is taken, one of VsNo 1 stops", drawn({{3, 1}, {3, 5}, {1, 0}}), none,
         ids({2, 3})},
        {"a piece before stops the walk", drawn({{0, 0}, {1, 0}, {1, 0}}), none, ids({3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct::PlanObjectsToCarry(c.drawn, c.flags), c.expected);
    }
}

// The section generator of the tests: what it was handed.
struct SectionCall {
    host::ObjectIdList objects;
    std::wstring code;
    double angleDeg = 0.0;
};
// The generator is installed as a plain function and has no test object to write to, so its calls
// collect in this static list. The list outlives a test and must be emptied before calls are
// counted.
std::vector<SectionCall>& SectionCalls()
{
    static std::vector<SectionCall> calls;
    return calls;
}
void RecordingSectionGenerator(const host::ObjectIdList& objects, const std::wstring& code,
                               double angleDeg)
{
    // The objects and the code arrive by reference, so the record takes copies that can still be
    // read after the call has returned.
    SectionCalls().push_back({objects, code, angleDeg});
}

class RouteCarryTest : public LinkedDocumentsTest {
protected:
    // The base set-up has to run first, because the piece below is drawn through its duct helper.
    // The recorder is then emptied and installed before a test can reach the entry, so no call is
    // left over from an earlier test and a section request ends in the list.
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        SectionCalls().clear();
        duct::SetSectionFromPlanRoutine(RecordingSectionGenerator);
        const BuildLocks locks(*this);
        // The piece runs along x and ends at x 2000. Later tests rely on that end: it is the
        // expected last point of the pair, and the place where a stand or an elbow is set to meet
        // the piece.
        planPiece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    }

    host::ObjectId planPiece;
};

// This takes the direction rule through the whole entry: the code comes from the direction shown
// and the angle from the engine's base angle. A at 30 must reach the generator as F at -30, while
// C at 30 arrives as C at 0.
TEST_F(RouteCarryTest, APlanPieceIsSectionedAlongTheCarriedDirection)
{
    struct Case {
        const wchar_t* shown;
        double baseDeg;
        const wchar_t* code;
        double angleDeg;
    };
    const Case cases[] = {{L"A", 30, L"F", -30}, {L"A", 0, L"A", 0}, {L"C", 30, L"C", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.shown) + " at " + std::to_string(c.baseDeg));
        // The cases share one recorder, so it is emptied in each round. Otherwise the second case
        // would find two calls where one is asserted, and index 0 would still be the call of the
        // first.
        SectionCalls().clear();
        ShowDirection(c.shown);
        duct::DuctEngine().baseAngleDeg = c.baseDeg;
        RunIn(*plan,
              [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), nullptr, 0, nullptr); });
        // The assertion ends the test when the count is wrong, which keeps the element accesses
        // below within the list.
        ASSERT_EQ(SectionCalls().size(), 1u);
        EXPECT_EQ(SectionCalls()[0].objects, host::ObjectIdList{planPiece});
        EXPECT_EQ(SectionCalls()[0].code, c.code);
        EXPECT_DOUBLE_EQ(SectionCalls()[0].angleDeg, c.angleDeg);
        // The pair keeps the piece and its second end.
        EXPECT_EQ(duct::LinkedCarry().pairLastObject, planPiece);
        EXPECT_DOUBLE_EQ(duct::LinkedCarry().pairLastPoint.x, 2000.0);
    }
}

// Either of the two stored angles is enough to stop the carry, and its sign does not matter: 15 in
// the first slot and -90 in the second are tried one at a time. The guard must act before the pair
// is recorded, since the last object has to stay null.
TEST_F(RouteCarryTest, ANonZeroThreeDStartAngleCarriesNothing)
{
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        // Both slots are written in each round, so the 15 of the first round is back at 0 when the
        // second angle is tried alone.
        Palette().m_stored3dRotation[0] = which == 0 ? 15.0 : 0.0;
        Palette().m_stored3dRotation[1] = which == 1 ? -90.0 : 0.0;
        RunIn(*plan,
              [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), nullptr, 0, nullptr); });
        EXPECT_TRUE(SectionCalls().empty());
        EXPECT_TRUE(duct::LinkedCarry().pairLastObject.IsNull()) << "the pair is not touched";
    }
}

// The piece handed in still belongs to the plan of the pair; what differs is the current document.
// The guard therefore has to look at the drawing the call runs in, not at the one the object lives
// in.
TEST_F(RouteCarryTest, ADrawingOutsideAnyPairCarriesNothing)
{
    host::Document* lone = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    RunIn(*lone, [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), nullptr, 0, nullptr); });
    EXPECT_TRUE(SectionCalls().empty());
    EXPECT_TRUE(duct::LinkedCarry().pairLastObject.IsNull());
}

// The stand sits at x 2000, where the plan piece ends, and comes last in the list. No carry flag
// is raised, so the selection is empty, as in the table for a route ending in a stand, and the
// generator must not be called with an empty list.
TEST_F(RouteCarryTest, APlanRouteEndingInAStandWithoutFlagsCarriesNothing)
{
    host::ObjectId stand;
    {
        const BuildLocks locks(*this);
        stand =
            duct->Fitting(L"RBS-001", {2000, 0, 0}, {{2000, 0, 0}}, {L"角立ﾀﾞｸﾄ"}, 400, 300, 2500);
    }
    RunIn(*plan, [&] {
        DuctCore_SyncLinkedDrawing({planPiece, stand}, &Palette(), nullptr, 0, nullptr);
    });
    EXPECT_TRUE(SectionCalls().empty());
}

TEST_F(RouteCarryTest, TheReplacedObjectGoesFromTheLinkedDrawing)
{
    host::ObjectId old;
    {
        const BuildLocks locks(*this);
        // The object to be replaced is drawn in the section while the calls below run in the plan.
        // Its handle must therefore be looked up in the linked drawing, not in the current one.
        old = sectionDuct->DuctPiece(L"RT-S09", {0, 2500, 0}, {900, 2500, 0}, 400, 300, 2500);
    }
    const std::wstring handle = HandleOf(old);
    const std::wstring unknown = L"FFFFF";
    // The unknown handle is tried first, while the old piece still exists. In the other order its
    // survival could not be checked, because the real handle erases it.
    RunIn(*plan,
          [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), &unknown, 0, nullptr); });
    EXPECT_TRUE(host::OpenForRead<host::Entity>(old)) << "a handle naming nothing erases nothing";
    RunIn(*plan, [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), &handle, 0, nullptr); });
    EXPECT_FALSE(host::OpenForRead<host::Entity>(old)) << "erased";
}

// The centre of the document's view (a plain plan view: world x and y).
host::Point2d ViewCentreOf(host::Document& document)
{
    // The view can be read for the current document only through CurrentView, so the document is
    // made current for the reading and the earlier one is put back. The tests around it thus keep
    // the current document they had.
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* before = documents.Current();
    // EXPECT is used because the function returns a value; the ASSERT macros return without one
    // and do not compile here.
    EXPECT_EQ(documents.SetCurrent(document), host::Status::Ok);
    const host::Point2d centre = host::CurrentView().center;
    if (before != nullptr) {
        EXPECT_EQ(documents.SetCurrent(*before), host::Status::Ok);
    }
    return centre;
}

TEST_F(RouteCarryTest, TheSectionViewIsCentredOnTheCarriedCounterpart)
{
    host::ObjectId sectionPiece, earlier;
    {
        const BuildLocks locks(*this);
        sectionPiece =
            sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        earlier = sectionDuct->DuctPiece(L"RT-S02", {0, 4000, 0}, {900, 4000, 0}, 400, 300, 2500);
        // The link is written on the plan piece and names the section piece. The second section
        // piece gets no link, so it can become the last linked object only when the test sets it.
        PointTo(planPiece, sectionPiece);
    }
    // This is read before the first carry, so the comparison at the end covers both calls.
    const host::Point2d planCentre = ViewCentreOf(*plan);

    // The piece's counterpart and its point become the last linked ones, shown in the middle.
    RunIn(*plan, [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), nullptr, 0, nullptr); });
    EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, sectionPiece);
    const host::Point3d shown = duct::LinkedCarry().lastLinkedPoint;
    EXPECT_DOUBLE_EQ(shown.y, 2500.0);
    // Either end may be shown, since which of them is chosen is not fixed here. The view centre is
    // then compared with the point that was stored, so the two must agree whichever end it is.
    EXPECT_TRUE(shown.x == 0.0 || shown.x == 2000.0) << "an end of the counterpart: " << shown.x;
    host::Point2d centre = ViewCentreOf(*section);
    EXPECT_DOUBLE_EQ(centre.x, shown.x);
    EXPECT_DOUBLE_EQ(centre.y, shown.y);

    // A whole route keeps the last point and object it had and shows that point.
    duct::LinkedCarry().wholeRoute = true;
    // The values set here differ from what the counterpart would give: y is 4000 against its 2500.
    // If the entry worked the point out again for a whole route, both the object and the centre
    // would show it.
    duct::LinkedCarry().lastLinkedObject = earlier;
    duct::LinkedCarry().lastLinkedPoint = {900, 4000, 0};
    RunIn(*plan, [&] { DuctCore_SyncLinkedDrawing({planPiece}, &Palette(), nullptr, 0, nullptr); });
    EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, earlier);
    centre = ViewCentreOf(*section);
    EXPECT_DOUBLE_EQ(centre.x, 900.0);
    EXPECT_DOUBLE_EQ(centre.y, 4000.0);

    const host::Point2d planAfter = ViewCentreOf(*plan);
    EXPECT_DOUBLE_EQ(planAfter.x, planCentre.x) << "the plan's own view stays";
    EXPECT_DOUBLE_EQ(planAfter.y, planCentre.y);
}

// The elbow is the one object handed in. Its first port (2000, 0) is the end of the fixture's
// piece and its second (2000, 500) the start of the next one, so these two join it. The piece at x
// 5000 shares the group but no point, which shows that group membership alone is not enough.
TEST_F(RouteCarryTest, AFittingCarriedAloneTakesItsPiecesAlongAndTheirOldSectionsGo)
{
    host::ObjectId elbow, next, oldSection, elsewhere;
    {
        const BuildLocks locks(*this);
        elbow = duct->Fitting(L"RBL-E1", {2000, 0, 0}, {{2000, 0, 0}, {2000, 500, 0}},
                              {L"角エルボ", L"VsNo:1"}, 400, 300, 2500);
        next = duct->DuctPiece(L"RT-P03", {2000, 500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        elsewhere = duct->DuctPiece(L"RT-P04", {5000, 0, 0}, {6000, 0, 0}, 400, 300, 2500);
        (void)duct->Group(L"RTGR00006", {planPiece, elbow, next, elsewhere});
        oldSection =
            sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        // The old section hangs on a piece that was not handed in. Its removal shows that the
        // pieces drawn in by the elbow lose their old counterparts too, not just the objects of
        // the call.
        PointTo(planPiece, oldSection);
    }
    RunIn(*plan, [&] { DuctCore_SyncLinkedDrawing({elbow}, &Palette(), nullptr, 0, nullptr); });
    ASSERT_EQ(SectionCalls().size(), 1u);
    EXPECT_EQ(SectionCalls()[0].objects, (host::ObjectIdList{elbow, planPiece, next}))
        << "the pieces the elbow meets, not the one elsewhere in the group";
    EXPECT_FALSE(host::OpenForRead<host::Entity>(oldSection)) << "an old section goes";
}

// The route replacement of the tests: what it was asked and the piece it hands back.
struct ReplaceCall {
    host::ObjectId piece, against;
    // The mode flag starts at -1, which is neither the 1 the test sets nor the 0 it expects during
    // the call.
    int pieceModeFlag = -1;
};
std::vector<ReplaceCall>& ReplaceCalls()
{
    static std::vector<ReplaceCall> calls;
    return calls;
}
// It returns a reference so that the test can name, before the call, the piece that the
// replacement will hand back.
host::ObjectId& ReplacementPiece()
{
    static host::ObjectId id;
    return id;
}
bool RecordingReplacement(host::ObjectId piece, host::ObjectId against, host::ObjectIdList& made)
{
    // The flag has to be read here, inside the call. By the time the entry returns it is back at
    // its former value and the test could no longer see the 0.
    ReplaceCalls().push_back({piece, against, duct::DuctEngine().DuctPieceModeFlag});
    made = {ReplacementPiece()};
    return true;
}

// The part to rebuild against is found across the pair. The plan piece meets the plan elbow at
// (2000, 3000), that elbow names the section elbow, and the section elbow shares the point (150,
// 2500) with the section piece. The list handed in holds the plan piece alone.
TEST_F(RouteCarryTest, ADepthDuctCounterpartIsRebuiltAgainstThePartItMeets)
{
    struct Case {
        const char* name;
        std::wstring view;
        bool rebuilt;
    };
    const Case cases[] = {
        {"running in the viewing direction", L"奥行ﾀﾞｸﾄ", true},
        {"seen from the front", L"正面", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceCalls().clear();
        duct::SetSectionPieceReplaceRoutine(RecordingReplacement);
        host::ObjectId piece, elbow, sectionPiece, sectionElbow, loose;
        {
            const BuildLocks locks(*this);
            piece = duct->DuctPiece(L"RT-P02", {0, 3000, 0}, {2000, 3000, 0}, 400, 300, 2500);
            ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_DUCTPARA",
                                                  {L"角ﾀﾞｸﾄ", L"断面:" + c.view}),
                      hostutil::XDataWrite::Written);
            elbow = duct->Fitting(L"RBL-E1", {2000, 3000, 0}, {{2000, 3000, 0}, {2000, 3500, 0}},
                                  {L"角エルボ", L"VsNo:1"}, 400, 300, 2500);
            (void)duct->Group(L"RTGR00005", {piece, elbow});
            sectionPiece =
                sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {150, 2500, 0}, 400, 300, 2500);
            sectionElbow = sectionDuct->Fitting(L"RBL-S1", {150, 2500, 0}, {{150, 2500, 0}},
                                                {L"角エルボ", L"VsNo:3"}, 400, 300, 2500);
            // This piece plays the result of the replacement. It starts without a link, so a
            // KX_PLANE record on it can only come from the carry that follows, and it stays empty
            // when nothing is rebuilt.
            loose = sectionDuct->DuctPiece(L"RT-S02", {0, 2500, 0}, {300, 2500, 0}, 400, 300, 2500);
            PointTo(piece, sectionPiece);
            PointTo(elbow, sectionElbow);
        }
        ReplacementPiece() = loose;
        // The flag is set to 1 so that two things can be told apart: the recorder must see 0
        // during the call, and 1 must be there again afterwards.
        duct::DuctEngine().DuctPieceModeFlag = 1;
        RunIn(*plan, [&] { DuctCore_SyncLinkedDrawing({piece}, &Palette(), nullptr, 0, nullptr); });
        EXPECT_EQ(duct::DuctEngine().DuctPieceModeFlag, 1) << "held at 0 for the call only";
        if (!c.rebuilt) {
            EXPECT_TRUE(ReplaceCalls().empty());
            EXPECT_TRUE(Record(loose, L"KX_PLANE").empty());
            continue;
        }
        ASSERT_EQ(ReplaceCalls().size(), 1u);
        EXPECT_EQ(ReplaceCalls()[0].piece, sectionPiece);
        EXPECT_EQ(ReplaceCalls()[0].against, sectionElbow) << "the part it meets, not carried";
        EXPECT_EQ(ReplaceCalls()[0].pieceModeFlag, 0);
        EXPECT_EQ(Record(loose, L"KX_PLANE"), host::StringList{HandleOf(piece)})
            << "the rebuilt piece names the plan piece";
    }
}

// A route of three section objects ending in a level piece: the plan gets its straight piece
// from the bend's plan counterpart, and the plan's view as it was saved is centred on the new
// end (its size kept).
TEST_F(RouteCarryTest, ARouteOfThreeSectionObjectsGoesOnWithThePlansSavedView)
{
    host::ObjectIdList drawn;
    host::ObjectId planBend;
    {
        const BuildLocks locks(*this);
        drawn.push_back(sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {500, 2500, 0}, 400, 300, 2500));
        drawn.push_back(sectionDuct->Fitting(L"RBL-S1", {500, 2500, 0},
                                             {{500, 2500, 0}, {500, 3000, 0}},
                                             {L"角エルボ", L"VsNo:3"}, 400, 300, 2500));
        drawn.push_back(
            sectionDuct->DuctPiece(L"RT-S02", {500, 2500, 0}, {1500, 2500, 0}, 400, 300, 2500));
        planBend = duct->Fitting(L"RBL-P1", {100, 100, 0}, {{100, 100, 0}},
                                 {L"角エルボ", L"VsNo:3"}, 400, 300, 2500);
        // The bend is the one section object with a plan counterpart. It gives the new plan piece
        // its start at (100, 100); the length comes from the last section piece, 1500 - 500 =
        // 1000, so the plan end lies at x 1100.
        PointTo(drawn[1], planBend);
    }
    RunIn(*plan, [&] {
        host::ViewParams view = host::CurrentView();
        view.center = host::Point2d(123, 456);
        view.height = 800;
        // A failing ASSERT inside a lambda leaves the lambda, not the test, so the lines after
        // RunIn still run.
        ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    });
    RunIn(*section, [&] { DuctCore_SyncLinkedDrawing(drawn, &Palette(), nullptr, 0, nullptr); });
    const host::StringList link = Record(drawn.back(), L"KX_PLANE");
    // The two ends of the link differ: the section piece keeps a handle and the side code, the
    // plan piece a handle alone. The size is checked first because both elements are read below.
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[1], L"A");
    // This local hides the fixture's member of the same name. The handle is resolved in the plan's
    // database, since a handle identifies an object within its own database only.
    const host::ObjectId planPiece = IdOfHandleText(plan->GetDatabase(), link[0]);
    ASSERT_FALSE(planPiece.IsNull());
    EXPECT_EQ(Record(planPiece, L"KX_PLANE"), host::StringList{HandleOf(drawn.back())});
    const host::ViewParams view = host::DocumentView(*plan);
    EXPECT_DOUBLE_EQ(view.center.x, 1100.0) << "the new plan end, 1000 along side A";
    EXPECT_DOUBLE_EQ(view.center.y, 100.0);
    EXPECT_DOUBLE_EQ(view.height, 800.0);
    // The busy mark must be back at 0 once the call has returned.
    EXPECT_EQ(duct::DuctEngine().pieceEnd.linkedDrawingBusy, 0);
}

// It adds nothing to the base, so these tests run without the recorder and the plan piece that the
// carry tests set up.
class EraseCounterpartTest : public LinkedDocumentsTest {};

// Only the plan piece is handed in. Its counterpart ends at x 2000, where the next piece starts,
// so that one goes as well. The third is in the same group but starts at x 5000 and has to stay,
// as has the plan piece itself.
TEST_F(EraseCounterpartTest, ErasesTheCounterpartWithItsConnectedPieces)
{
    host::ObjectId planPiece, counterpart, next, elsewhere;
    {
        const BuildLocks locks(*this);
        planPiece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        counterpart =
            sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
        next = sectionDuct->DuctPiece(L"RT-S02", {2000, 2500, 0}, {3000, 2500, 0}, 400, 300, 2500);
        elsewhere =
            sectionDuct->DuctPiece(L"RT-S03", {5000, 2500, 0}, {6000, 2500, 0}, 400, 300, 2500);
        sectionDuct->Group(L"RTGR00001", {counterpart, next, elsewhere});
        PointTo(planPiece, counterpart);
    }
    RunIn(*plan, [&] { DuctCore_EraseLinkedCounterpart(planPiece); });
    EXPECT_FALSE(host::OpenForRead<host::Entity>(counterpart));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(next)) << "connected in the group";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(elsewhere)) << "not connected";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(planPiece));
}

// The section piece lies where a counterpart would, but no link names it. Position alone must not
// make it a counterpart.
TEST_F(EraseCounterpartTest, WithoutACounterpartNothingIsErased)
{
    host::ObjectId planPiece, sectionPiece;
    {
        const BuildLocks locks(*this);
        planPiece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        sectionPiece =
            sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
    }
    RunIn(*plan, [&] { DuctCore_EraseLinkedCounterpart(planPiece); });
    EXPECT_TRUE(host::OpenForRead<host::Entity>(sectionPiece));
}

}  // namespace
}  // namespace tarvo::testing
