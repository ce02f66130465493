// The plan update after a flexible-duct route was committed in a linked section drawing: the
// level end from a riser, along each section letter; the vertical end as a riser mark or, after
// a 45-degree bend with an offset, an inclined plan piece; a branch splitting a plan riser; a
// plan joint that cannot be made.
#include "linked_mirror_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/flexduct/linked/section_mirror_flex.h"

#include "host/base/numbers.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The letter adds a quarter turn per step: A 0, B 90, C 180, D 270. The sum is folded below 360,
// so C with 180 gives 0 and D with 180 gives 450, folded to 90. A letter outside the four adds
// nothing: X leaves 90 at 90.
TEST(FlexPlanDirection, TheLetterTurnsTheSectionDirection)
{
    struct Case {
        const wchar_t* letter;
        double sectionDeg, planDeg;
    };
    const Case cases[] = {{L"A", 0, 0},    {L"A", 180, 180}, {L"B", 0, 90},  {L"B", 180, 270},
                          {L"C", 0, 180},  {L"C", 180, 0},   {L"D", 0, 270}, {L"D", 180, 90},
                          {L"X", 90, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter) + " " + std::to_string(c.sectionDeg));
        EXPECT_DOUBLE_EQ(duct::FlexPlanDirection(c.sectionDeg, c.letter), c.planDeg);
    }
}

// Counts on across the cases and is not reset, so two 45-degree bends made in one run get
// different block names.
int g_flexFortyFive = 0;
// Sets the block name and adds the parameter A2:45 before handing the request to MarkedViewBlock,
// which therefore works with both. The name starts with RB45L like the section bend, so the plan
// joint can be told from a plain bend by its prefix.
bool FlexFortyFiveBlock(duct::ViewBlockRequest& request)
{
    request.blockName = L"RB45L-K" + std::to_wstring(++g_flexFortyFive);
    request.ductPara.push_back(L"A2:45");
    return MarkedViewBlock(request);
}

// Refuses without touching the request, which makes the plan joint fail as the first thing the
// mirroring tries to draw.
bool FlexFailingBlock(duct::ViewBlockRequest&)
{
    return false;
}

class SectionMirrorFlexTest : public SectionMirrorTest {
protected:
    // Runs the mirroring with the section as the current document and hands the plan over as the
    // target. The end of the route is taken from drag.point, so a test sets that first. The
    // results arrive in out, view and palette; out is not emptied here, which is why the tests
    // that loop clear it themselves.
    void MirrorFlex(const host::ObjectIdList& route, const std::wstring& letter, int startKind = 0,
                    const Point3d& startPoint = {})
    {
        RunIn(*section, [&] {
            KDuctCore_MirrorSectionRouteToPlan(&drag, route, *plan, letter, &palette, startKind,
                                               startPoint, &view, {}, 0, &out);
        });
    }
    // Gives a null id both for text that is no handle and for a handle the drawing does not know,
    // so a comparison with a real part fails instead of reading an empty result. A handle has
    // meaning within one drawing, so the document passed in must be the one the link points into.
    host::ObjectId Resolve(host::Document& document, const std::wstring& handleText)
    {
        const auto handle = host::Handle::FromText(handleText);
        if (!handle)
            return {};
        const auto id = document.GetDatabase().IdFromHandle(*handle);
        return id.HasValue() ? *id : host::ObjectId();
    }
    CKDuctView palette;
    host::ViewParams view;
};

TEST_F(SectionMirrorFlexTest, ALevelRunFromARiserRunsAlongTheLetter)
{
    // Three parts from the foot of a riser: the riser mark, a bend, a level piece of 1000 picked
    // at 3000. The plan joint sits at the plan riser; the plan piece runs along the letter.
    struct Case {
        const wchar_t* letter;
        Point3d end;
    };
    // Expected ends are the riser point (500, 500) moved by the section length 1000 along the
    // letter: A goes to x 1500, B to y 1500, C to x -500 and D to y -500.
    const Case cases[] = {{L"A", {1500, 500, 0}},
                          {L"B", {500, 1500, 0}},
                          {L"C", {-500, 500, 0}},
                          {L"D", {500, -500, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        out.clear();
        host::ObjectIdList route;
        host::ObjectId planRiser;
        {
            // The block ends the locks before the mirroring is started below. The drawings
            // themselves live on through the loop, so parts of earlier cases stay in the plan; the
            // checks therefore go by id and not by the number of parts.
            const BuildLocks locks(*this);
            route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 3000, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 3000, 0}, {2000, 3000, 0}));
            planRiser = duct->Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}},
                                      {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planRiser});
            // Ties the section riser to its plan counterpart. This is the one link the route
            // brings along; the bend and the level piece get theirs from the mirroring.
            PointTo(route[0], planRiser);
        }
        drag.point = {2000, 3000, 0};
        MirrorFlex(route, c.letter);
        // The order in out matters here: the existing riser first, the new joint second, the level
        // piece last. With fewer than three entries the joint and the last piece would be the same
        // part, or the index would run past the end.
        ASSERT_GE(out.size(), 3u);
        // The joint: the end height less half the duct (2850), and, the riser being a
        // rectangular one at the route's start, less half the riser's height again.
        const host::ObjectId joint = out[1];
        EXPECT_EQ(out[0], planRiser);
        EXPECT_TRUE(NearPoint(InsertionOf(joint), {500, 500, 0}));
        EXPECT_EQ(Attr(joint, L"S401"), L"2700");
        EXPECT_EQ(Record(route[1], L"KX_PLANE"), (host::StringList{HandleOf(joint), c.letter}));
        // For the riser pair the letter sits on the plan part and the section part holds the bare
        // handle. The bend and the level piece have it the other way round, with the letter on the
        // section part.
        EXPECT_EQ(Record(planRiser, L"KX_PLANE"),
                  (host::StringList{HandleOf(route[0]), c.letter}));
        EXPECT_EQ(Record(route[0], L"KX_PLANE"), host::StringList{HandleOf(planRiser)});

        const host::ObjectId piece = out.back();
        const std::vector<Point3d> ends = duct::LengthPointsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        // The order of a piece's two ends is not fixed, so either may be the far one.
        EXPECT_TRUE(NearPoint(ends[0], c.end) || NearPoint(ends[1], c.end));
        EXPECT_EQ(Attr(piece, L"S401"), L"2700");
        EXPECT_EQ(Attr(piece, L"S304"), L"1000");
        const host::StringList link = Record(route[2], L"KX_PLANE");
        ASSERT_EQ(link.size(), 2u);
        EXPECT_EQ(link[1], c.letter);
        EXPECT_EQ(Resolve(*plan, link[0]), piece) << "the handle resolves in the plan";
        for (host::ObjectId id : {joint, piece})
            EXPECT_TRUE(InDuctGroup(id));
        // The palette and the view both receive the new plan end. They are shared by the four
        // cases, so a call that left them alone would show the end of the case before and fail.
        EXPECT_EQ(palette.m_planEndId, piece);
        EXPECT_TRUE(NearPoint(palette.m_planEndPoint, c.end));
        EXPECT_NEAR(view.center.x, c.end.x, 1e-6);
        EXPECT_NEAR(view.center.y, c.end.y, 1e-6);
    }
}

TEST_F(SectionMirrorFlexTest, AVerticalEndIsARiserMarkOrAfterAnOffsetFortyFiveAnInclinedPiece)
{
    struct Case {
        const char* name;
        const wchar_t* bend;
        bool fortyFive;
        Point3d picked;
        const wchar_t* made;
    };
    // The bend is at (1000, 2500). Straight up to 3500 gives a riser mark. A 45-degree bend picked
    // 500 to the side gives an inclined plan piece, while an offset of 0.1 counts as none and
    // falls back to the riser mark, since the plan would have no length to draw.
    const Case cases[] = {
        {"a plain bend", L"RBL-S01", false, {1000, 3500, 0}, L"RBS"},
        {"45 degrees, offset 500", L"RB45L-S01", true, {1500, 3000, 0}, L"RT"},
        {"45 degrees, offset 0.1", L"RB45L-S01", true, {1000.1, 3000, 0}, L"RBS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen in both directions, so a plain bend does not run with the 45-degree routine left
        // from another case.
        duct::SetViewBlockRoutine(c.fortyFive ? FlexFortyFiveBlock : MarkedViewBlock);
        out.clear();
        host::ObjectIdList route;
        host::ObjectId planPiece;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(c.bend, {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, c.picked));
            planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planPiece});
            PointTo(route[0], planPiece);
        }
        drag.point = c.picked;
        MirrorFlex(route, L"A");
        ASSERT_GE(out.size(), 2u);
        const host::ObjectId joint = out.front();
        EXPECT_TRUE(NearPoint(InsertionOf(joint), {1000, 500, 0}));
        // The bend is at 2500 and the duct is 300 high, so half of it, 150, comes off: 2350.
        EXPECT_EQ(Attr(joint, L"S401"), L"2350") << "the bend's height less half the run's";
        const host::ObjectId made = out.back();
        EXPECT_TRUE(duct::PartNameOf(made).starts_with(c.made));
        EXPECT_TRUE(InDuctGroup(made));
        // A vertical part keeps the letter on its plan side; the section piece holds the handle
        // alone. Code that looks for the letter has to read the right end of the link.
        EXPECT_EQ(Record(made, L"KX_PLANE"), (host::StringList{HandleOf(route[2]), L"A"}));
        EXPECT_EQ(Record(route[2], L"KX_PLANE"), host::StringList{HandleOf(made)});
        if (std::wstring(c.made) == L"RBS") {
            EXPECT_TRUE(NearPoint(InsertionOf(made), {1000, 500, 0}));
            EXPECT_EQ(Attr(made, L"S401"), L"2350");
            // The rise is counted from the bend at 2500 to the picked point, not from the 2350 in
            // S401: 1000 for the pick at 3500 and 500 for the one at 3000.
            EXPECT_EQ(Attr(made, L"S304"), std::to_wstring(std::lround(c.picked.y - 2500)));
        } else {
            const host::StringList attrs = Record(made, L"KX_ATTR");
            // Compares the whole attribute text, so a change in the fields behind the value fails
            // as well as a change of the value.
            EXPECT_NE(std::find(attrs.begin(), attrs.end(), L"S402|1|6|1|99|1|"), attrs.end());
            EXPECT_EQ(Attr(made, L"S401"), L"2600");
            const std::vector<Point3d> ends = duct::LengthPointsOf(made);
            ASSERT_EQ(ends.size(), 2u);
            // The inclined piece reaches as far in the plan as the pick lies beside the bend: 500
            // along A from the joint at x 1000.
            EXPECT_TRUE(NearPoint(ends[0], {1500, 500, 0}) || NearPoint(ends[1], {1500, 500, 0}));
        }
        // Also for the inclined piece the view stays at the joint, x 1000, and does not move to
        // its far end at 1500.
        EXPECT_NEAR(view.center.x, 1000.0, 1e-6) << "centred on the new joint";
    }
}

TEST_F(SectionMirrorFlexTest, ALevelBranchAtATeeSplitsThePlanRiser)
{
    // A vertical run 2000 to 3500 whose plan riser mark says so; a level branch leaves it at
    // 3000 through an "RBT-" tee.
    host::ObjectIdList route;
    host::ObjectId planRiser, planBend;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionSymbol(L"RBL-S00", {1000, 2000, 0}));
        route.push_back(SectionPiece(L"RT-S01", {1000, 2000, 0}, {1000, 3500, 0}));
        route.push_back(sectionDuct->Fitting(L"RBT-S01", {1000, 3000, 0},
                                             {{1000, 2000, 0}, {1000, 3500, 0}, {2000, 3000, 0}},
                                             {L"角T管", L"VsNo:2", L"材質:0"}, 400, 300, 3000));
        route.push_back(SectionPiece(L"RT-S03", {1000, 3000, 0}, {2000, 3000, 0}));
        planBend = duct->Fitting(L"RBL-P00", {500, 500, 0}, {{500, 500, 0}},
                                 {L"角ｴﾙﾎﾞ", L"VsNo:2", L"材質:0"}, 400, 300, 2000);
        planRiser = duct->Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}},
                                  {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2000);
        host::StringList attrs = Record(planRiser, L"KX_ATTR");
        // The riser has to state its rise before the call, because the split shares this 1500
        // between two marks: from 2000 up to the branch, and from the branch up to 3500.
        duct::SetOrAppendAttr(attrs, L"S304", L"1500", L"%s|%s|2|1|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(planRiser, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        group = duct->Group(L"RTGR00001", {planBend, planRiser});
        // The bend and the vertical piece have plan counterparts; the tee and the branch piece
        // have none yet.
        PointTo(route[0], planBend);
        PointTo(route[1], planRiser);
    }
    drag.point = {2000, 3000, 0};
    MirrorFlex(route, L"A");
    // The branch is at 3000, less half of the 300 high duct gives 2850, and 2850 - 2000 = 850.
    EXPECT_EQ(Attr(planRiser, L"S304"), L"850") << "the old mark ends at the branch (2850)";
    host::ObjectId second;
    // Looks the new mark up by its name prefix, leaving out the old riser, so the test does not
    // depend on where it stands in out.
    for (host::ObjectId id : out) {
        if (second.IsNull() && id != planRiser && duct::PartNameOf(id).starts_with(L"RBS"))
            second = id;
    }
    ASSERT_FALSE(second.IsNull()) << "a second riser mark carries the rest";
    EXPECT_TRUE(NearPoint(InsertionOf(second), {500, 500, 0}));
    EXPECT_EQ(Attr(second, L"S401"), L"2850");
    // The rest of the old rise: 3500 - 2850 = 650. Together with the 850 of the lower mark it is
    // 1500 again.
    EXPECT_EQ(Attr(second, L"S304"), L"650");
    EXPECT_TRUE(InDuctGroup(second));
    // The upper mark points at the same vertical section piece that the old riser was linked with,
    // so one section piece may stand for two plan marks.
    EXPECT_EQ(Record(second, L"KX_PLANE"), (host::StringList{HandleOf(route[1]), L"A"}));
    EXPECT_EQ(Record(planBend, L"KX_PLANE"), (host::StringList{HandleOf(route[0]), L"A"}));
}

TEST_F(SectionMirrorFlexTest, AJointThatCannotBeMadeStopsWithTheFrameRestored)
{
    duct::SetViewBlockRoutine(FlexFailingBlock);
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0}));
        const host::ObjectId planPiece =
            duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
        PointTo(route[0], planPiece);
    }
    drag.point = {1000, 3500, 0};
    const std::size_t planBefore = ModelSpaceOf(*plan).size();
    // Suspended before the call on purpose: the value expected afterwards is the caller's 1, so a
    // mirroring that merely ended with 0 would fail.
    KxceComn_Suspend3D(1, false);
    MirrorFlex(route, L"A");
    EXPECT_EQ(Queue3D().gbl3DSuspend, 1);
    // The queue is shared state, so the suspension is lifted again before the test goes on.
    KxceComn_Suspend3D(0, false);
    EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(Record(route[2], L"KX_PLANE").empty());
}

TEST_F(SectionMirrorFlexTest, ARiserMarkThatCannotBeMadeTakesThePlanJointBack)
{
    duct::SetViewBlockRoutine(NamedViewBlock);
    // Emptied first, so that a name left by an earlier test cannot pass for the joint made here.
    LastViewBlockName().clear();
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0}));
        // A vertical piece without attributes gives no riser mark: it would carry no heights.
        ASSERT_EQ(hostutil::WriteXDataStrings(route[2], L"KX_ATTR", {}),
                  hostutil::XDataWrite::Written);
        const host::ObjectId planPiece =
            duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {planPiece});
        PointTo(route[0], planPiece);
    }
    drag.point = {1000, 3500, 0};
    // Counted after the set-up, so the number covers the plan piece drawn above and nothing the
    // mirroring adds.
    const std::size_t planBefore = ModelSpaceOf(*plan).size();
    const host::StringList firstLink = Record(route[0], L"KX_PLANE");
    MirrorFlex(route, L"A");
    ASSERT_FALSE(LastViewBlockName().empty()) << "the plan joint was made first";
    // Taking the joint back covers its block definition too, not just the reference in model space
    // that the count below would notice.
    EXPECT_FALSE(HasBlock(*plan, LastViewBlockName()));
    EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(Record(route[1], L"KX_PLANE").empty());
    EXPECT_TRUE(Record(route[2], L"KX_PLANE").empty());
    EXPECT_EQ(Record(route[0], L"KX_PLANE"), firstLink);
}

TEST_F(SectionMirrorFlexTest, OnlyTheLettersAToDAreFlexibleSectionLetters)
{
    // A flexible-duct section is seen along A, B, C or D only; side F (base angle) and anything
    // else leave the plan and the section links as they were.
    for (const wchar_t* letter : {L"F", L"", L"E"}) {
        SCOPED_TRACE(host::ToUtf8(letter));
        EXPECT_FALSE(duct::IsFlexSectionLetter(letter));
        out.clear();
        host::ObjectIdList route;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, {1000, 3500, 0}));
            const host::ObjectId planPiece =
                duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planPiece});
            PointTo(route[0], planPiece);
        }
        drag.point = {1000, 3500, 0};
        // Counted anew in each round, because the set-up adds one more plan piece for every
        // letter.
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        MirrorFlex(route, letter);
        EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(Record(route[1], L"KX_PLANE").empty());
        EXPECT_TRUE(Record(route[2], L"KX_PLANE").empty());
    }
    for (const wchar_t* letter : {L"A", L"B", L"C", L"D"})
        EXPECT_TRUE(duct::IsFlexSectionLetter(letter));
}

}  // namespace
}  // namespace tarvo::testing
