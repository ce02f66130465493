// Parts drawn in a linked section and their plan counterparts: section directions turned into
// plan directions, join points kept on a line, the connection point toward a direction, the
// chains that plan parts are made from, the plan points of section pieces, plan parts made
// from section parts (KxDbUtilMakePlane), and the commits mirrored between plan and section:
// the joint flags and rules, the plan heights of a commit at equipment, the joins with the plan
// predecessor and the hidden lines of a new plan block.
#include "tarvo/pipe/engine/section/plan_from_section.h"
#include "tarvo/pipe/engine/section/section_geometry.h"
#include "tarvo/pipe/engine/section/route_section.h"
#include "tarvo/pipe/engine/section/section_join_heights.h"
#include "tarvo/pipe/engine/section/section_join_plan.h"
#include "tarvo/pipe/engine/section/section_joint_rules.h"
#include "tarvo/pipe/engine/section/section_height_filter.h"
#include "tarvo/pipe/engine/section/section_link.h"
#include "tarvo/pipe/engine/section/section_plan_heights.h"
#include "tarvo/pipe/engine/section/section_plan_parts.h"
#include "tarvo/pipe/engine/route_view_steps.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "tarvo/addin/plane_exports.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/plane_blocks.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/app/tests/addin_fixture.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tarvo::testing::linked_section_parts_test {
namespace {

using pipe::testing::PipeRouteBuilder;

// The expected values come from adding a turn to the section direction and wrapping it into 0 to
// below 360: B adds 90, C adds 180, D adds 270, and F adds the base angle. For example C at 270
// gives 450, wrapped to 90, and F at 350 with base 45 gives 395, wrapped to 35. A and X return the
// section angle unchanged.
TEST(SectionToPlanAngle, EachLetterTurnsTheSectionDirection)
{
    struct Case {
        const wchar_t* letter;
        double section;
        double base;
        double plan;
    };
    const Case cases[] = {
        {L"A", 30, 0, 30},    {L"B", 270, 0, 0},  {L"B", 0, 0, 90},   {L"C", 0, 0, 180},
        {L"C", 270, 0, 90},   {L"D", 0, 0, 270},  {L"F", 10, 45, 55}, {L"F", 350, 45, 35},
        {L"X", 120, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter) + " " + std::to_string(c.section));
        // The comparison allows rounding noise but not a full turn, so a result of 360 where 0 is
        // expected fails. The wrap is therefore part of what is checked.
        EXPECT_DOUBLE_EQ(PipeComn_SectionToPlanAngle(c.letter, c.section, c.base), c.plan);
    }
}

// Both points of a pair are judged separately. In the second case they lie 29.7 apart, so the
// reach ends at about x 129.7 and x 120 is inside it: the first point is 0.3 off the line and
// stays as it is, while the second is 30 off and drops to y 0. In the last case the points lie
// beyond the reach but on the line's run, so dropping them would not move them either.
TEST(OffsetJoinPoints, PointsOnTheExtendedLineStayAndOthersDropOntoIt)
{
    struct Case {
        const char* name;
        host::Point3d first, second;
        host::Point3d firstAfter, secondAfter;
    };
    // The line from 0,0 to 100,0; the two points 50 apart reach it 50 beyond both ends.
    const Case cases[] = {
        {"both on the line", {10, 0, 0}, {60, 0, 0}, {10, 0, 0}, {60, 0, 0}},
        {"within the reach beyond the end, and off the line", {120, 0.3, 0}, {120, 30, 0},
         {120, 0.3, 0}, {120, 0, 0}},
        {"one off the line", {20, 30, 0}, {20, -10, 0}, {20, 0, 0}, {20, 0, 0}},
        {"beyond the reach on the line's run", {300, 0, 0}, {310, 0, 0}, {300, 0, 0}, {310, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function rewrites its two point arguments in place, so each round passes copies and
        // the const table keeps the inputs for comparison.
        host::Point3d first = c.first, second = c.second;
        PipeComn_OffsetJoinPoints({0, 0, 0}, {100, 0, 0}, first, second);
        EXPECT_TRUE(first.IsEqualTo(c.firstAfter)) << first.x << "," << first.y;
        EXPECT_TRUE(second.IsEqualTo(c.secondAfter)) << second.x << "," << second.y;
    }
}

// The first two entries of points give a start and a direction; the candidate must lie on the line
// through them. From -50,0 along x the tee's 0,0 is 50 away and 100,0 is 150 away, so 0,0 wins. A
// candidate behind the start counts too: from 150,0 toward 200,0 the answer is 100,0. The line
// through 10,10 and 20,40 passes through none of the three tee points and gives -1.
TEST(NearestDirectionalPoint, TheNearestCandidateAlongTheDirectionWins)
{
    const std::vector<host::Point3d> tee{{0, 0, 0}, {100, 0, 0}, {50, 50, 0}};
    struct Case {
        const char* name;
        std::vector<host::Point3d> points;
        std::vector<host::Point3d> connects;
        int result;
        host::Point3d found;
    };
    const Case cases[] = {
        {"along x from the left", {{-50, 0, 0}, {200, 0, 0}}, tee, 0, {0, 0, 0}},
        {"along x the other way", {{150, 0, 0}, {200, 0, 0}}, tee, 0, {100, 0, 0}},
        {"up from below the branch", {{50, -100, 0}, {50, 0, 0}}, tee, 0, {50, 50, 0}},
        {"a point at the first point", {{50, 50, 0}, {60, 90, 0}}, tee, 0, {50, 50, 0}},
        {"no point in the direction", {{10, 10, 0}, {20, 40, 0}}, tee, -1, {}},
        {"a single point is the candidate", {{500, 500, 0}, {0, 0, 0}}, {{7, 7, 0}}, 0, {7, 7, 0}},
        {"no connection points", {{0, 0, 0}, {1, 0, 0}}, {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Point3d found;
        EXPECT_EQ(NearestDirectionalPoint(c.points, c.connects, found), c.result);
        // The found point is compared after a result of 0 alone; what it holds after -1 is not
        // part of the contract checked here.
        if (c.result == 0)
            EXPECT_TRUE(found.IsEqualTo(c.found)) << found.x << "," << found.y;
    }
}

// The table pins how the flags combine. A height change in the last piece sets s, and one in the
// predecessor sets n and p. A level reducer (kind 8) sets p by itself. A predecessor of kind 7
// sets p with three parts but not with four. The 45-degree tee clears s and sets teeHeight, but
// just when both sides change height and a plan predecessor exists.
TEST(SectionJointFlags, TheFlagsFollowThePiecesThatChangeHeightAndTheJointFitting)
{
    struct Case {
        const char* name;
        pipe::SectionJointInput input;
        bool s, n, p, teeHeight;
    };
    // Fills the input by position, so the argument order must follow the struct's field order:
    // part count, whether the last piece changes height, whether the predecessor does, the
    // predecessor's kind, whether a plan predecessor is linked, the joint's kind, and the joint's
    // block name. The three bools would be swapped without a compile error.
    const auto in = [](std::size_t count, bool last, bool before, int beforeKind, bool linked,
                       int jointKind, const wchar_t* name) {
        return pipe::SectionJointInput{count, last, before, beforeKind, linked, jointKind, name};
    };
    const Case cases[] = {
        {"all level at an elbow", in(4, false, false, 1, true, 2, L"RBL9"), false, false, false,
         false},
        {"a rising last piece", in(4, true, false, 1, true, 2, L"RBL9"), true, false, false, false},
        {"a rising predecessor", in(4, false, true, 1, true, 2, L"RBL9"), false, true, true, false},
        {"three parts after a riser symbol", in(3, false, false, 7, true, 2, L"RBL9"), false,
         false, true, false},
        {"four parts after a riser symbol", in(4, false, false, 7, true, 2, L"RBL9"), false,
         false, false, false},
        {"both rising at a 45-degree tee", in(4, true, true, 1, true, 3, L"RBT4-50"), false, true,
         true, true},
        {"both rising at a 45-degree tee without a plan predecessor",
         in(4, true, true, 1, false, 3, L"RBT4-50"), true, true, true, false},
        {"both rising at a plain tee", in(4, true, true, 1, true, 3, L"RBT9-50"), true, true, true,
         false},
        {"a level reducer", in(4, false, false, 1, true, 8, L"RBRD50"), false, false, true, false},
        {"a reducer before a rising piece", in(4, true, false, 1, true, 8, L"RBRD50"), true, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pipe::SectionJointFlags flags = PipeComn_SectionJointFlags(c.input);
        EXPECT_EQ(flags.s, c.s);
        EXPECT_EQ(flags.n, c.n);
        EXPECT_EQ(flags.p, c.p);
        EXPECT_EQ(flags.teeHeight, c.teeHeight);
    }
}

// Checks small rules that need no drawing. Their inputs are plain numbers, names and option texts,
// so a new rule of this sort can be covered by one more line or table row.
TEST(SectionJointRules, HeightsReferencesAndTeePlacesFollowTheOptions)
{
    // Without the exact option the text is the whole number 1250. With it the exact height is
    // written to two decimals with trailing zeros dropped: 1250.456 becomes 1250.46, and 1250.5
    // stays 1250.5 and does not become 1250.50.
    EXPECT_EQ(pipe::SlopeJointHeightText(1250, 1250.456, false), L"1250");
    EXPECT_EQ(pipe::SlopeJointHeightText(1250, 1250.456, true), L"1250.46");
    EXPECT_EQ(pipe::SlopeJointHeightText(1250, 1250.5, true), L"1250.5");

    // The letters SE must follow RBRD directly. A reducer name without them does not keep its
    // height, and neither does an elbow name that merely ends in SE.
    EXPECT_TRUE(pipe::JointBlockKeepsHeight(L"RBRDSE-50x40"));
    EXPECT_FALSE(pipe::JointBlockKeepsHeight(L"RBRD-50x40"));
    EXPECT_FALSE(pipe::JointBlockKeepsHeight(L"RBL9SE"));

    struct Case {
        const char* name;
        const wchar_t* option;
        int kind;
        const wchar_t* drawing;
        bool centre;
    };
    // Three conditions must hold together: the option text contains ,ES, the kind is 8, and the
    // drawing's file name is one of the SE, SEB or SET sort. The last three rows each break one of
    // them. The paths mix forward slashes, backslashes and a drive letter, because the file name
    // has to be found after either separator.
    const Case cases[] = {
        {"an SE reducer with ,ES", L",EN,ES", 8, L"C:\\parts\\SE-50x40.dwg", true},
        {"an SEB reducer", L",ES", 8, L"parts/SEB-50x40.dwg", true},
        {"an SET reducer", L",ES", 8, L"parts\\SET-50x40.dwg", true},
        {"a concentric reducer", L",ES", 8, L"parts\\RD-50x40.dwg", false},
        {"without ,ES", L",EN", 8, L"parts\\SE-50x40.dwg", false},
        {"no reducer", L",ES", 2, L"parts\\SE-50x40.dwg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pipe::SectionStepAtCentre(c.option, c.kind, c.drawing), c.centre);
    }

    // Either the ,SE option or a second argument of 2 is enough on its own; another option
    // together with 1 is not.
    EXPECT_TRUE(pipe::TeeBySectionCoordinate(L",SE", 0));
    EXPECT_TRUE(pipe::TeeBySectionCoordinate(L"", 2));
    EXPECT_FALSE(pipe::TeeBySectionCoordinate(L",RFA", 1));
}

// Makes an id from a plain number without a drawing behind it. Equal numbers give equal ids, so
// the expected chains can be written out as literal lists. Such an id serves for comparison and
// must not be opened.
host::ObjectId Id(std::uint64_t n)
{
    return host::ObjectId::Make(900, static_cast<std::uint32_t>(n));
}

// A chain part carries its id, whether it may start a chain, and its connection points, so the
// grouping works on these values without opening entities. The result is empty as a whole, not
// partly filled, when some part belongs to no chain.
TEST(FormSectionChains, ChainsStartAtLinkedPiecesAndTakeEveryTouchingPart)
{
    // Four parts in a row, touching end to end, and one apart.
    const pipe::ChainPart piece{Id(1), true, {{0, 0, 0}, {100, 0, 0}}};
    const pipe::ChainPart elbow{Id(2), false, {{100, 0, 0}, {100.3, 100, 0}}};
    const pipe::ChainPart riser{Id(3), false, {{100.3, 100, 0}, {100, 200, 0}}};
    const pipe::ChainPart apart{Id(4), false, {{900, 900, 0}}};
    const pipe::ChainPart otherPiece{Id(5), true, {{2000, 0, 0}, {2100, 0, 0}}};

    // The elbow is listed first on purpose. The chain must still begin at the linked piece and
    // then follow the touching ends at 100,0 and 100.3,100, which gives the ids 1, 2, 3 whatever
    // the input order.
    const auto one = pipe::FormSectionChains({elbow, piece, riser});
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ(one->front(), (host::ObjectIdList{Id(1), Id(2), Id(3)}));

    // The second linked piece lies at x 2000 and touches nothing, so it forms a chain of its own.
    // Just the number of chains is checked, not their order.
    const auto two = pipe::FormSectionChains({piece, elbow, otherPiece});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->size(), 2u);

    EXPECT_FALSE(pipe::FormSectionChains({elbow, riser}));  // fittings only
    EXPECT_FALSE(pipe::FormSectionChains({piece, elbow, apart}));  // a part no chain reaches
}

// The section point's x, 300, runs along the section: it becomes plan x for A, plan y for B, minus
// x for C and minus y for D. Its y of 2000 is a height and shows up in no result. The other plan
// coordinate comes from the reference points and the 5, for example 50 + 5 = 55 for A and 20 - 5 =
// 15 for C.
TEST(SectionPiecePoints, EachDirectionMapsTheSectionPointIntoThePlan)
{
    struct Case {
        const wchar_t* code;
        host::Point3d mapped;  // of section point 300,2000 with E 10,20, link 40,50 and w 5
        host::Point3d planPoint;  // of insertion 70,80 and given point 300,400
    };
    const Case cases[] = {
        {L"A", {300, 55, 0}, {70, 400, 0}},
        {L"B", {5, 300, 0}, {300, 70, 0}},
        {L"C", {-300, 15, 0}, {-70, 400, 0}},
        {L"D", {15, -300, 0}, {300, -70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        const host::Point3d mapped =
            pipe::MapSectionPiecePoint(c.code, {300, 2000, 0}, {10, 20, 0}, {40, 50, 0}, 5);
        EXPECT_TRUE(mapped.IsEqualTo(c.mapped)) << mapped.x << "," << mapped.y;
        // Here the insertion's x, 70, goes along the section and one coordinate of the given point
        // supplies the place across it: y 400 for A and C, x 300 for B and D. The insertion's y of
        // 80 is a section height and is not used, and C and D again turn the sign of the 70.
        const host::Point3d planPoint =
            pipe::SectionPartPlanPoint(c.code, {70, 80, 0}, {300, 400, 0});
        EXPECT_TRUE(planPoint.IsEqualTo(c.planPoint)) << planPoint.x << "," << planPoint.y;
    }
}

// Fixture for tests that turn section parts into plan parts. It puts a route builder on the plan
// and one on section A, and it leaves one level plan piece, planPiece, for tests to link section
// parts to. Which drawing is current is left to each test, because the code under test acts on the
// current drawing.
class PlanFromSectionTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base's set-up returns from that function alone. The wrapper makes
        // it end this one too, so the lines below do not run without their drawings.
        ASSERT_NO_FATAL_FAILURE(LinkedDrawingsTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts", "");
        // The part drawings are copied from the source tree into the test's own installation
        // folder, so the tests work on a private copy of the real data. The base set-up has to
        // come first, because Installation() belongs to it.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品" / "その他部品",
                 Installation() / "Parts" / "その他部品", fs::copy_options::recursive);
        // The builders write into both drawings, so the edit locks are taken before the first part
        // is made and are released when SetUp returns.
        const EditLocks locks(*this);
        planBuilder.emplace(plan->GetDatabase());
        sectionBuilder.emplace(sectionA->GetDatabase());
        // The default plan counterpart: a level piece 1000 long on the x axis at height 1000.
        // Tests compare against this length and this id to see whether it was replaced, refitted
        // or left.
        planPiece = planBuilder->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    }
    void TearDown() override
    {
        // The builders were made over the databases of the linked drawings, so they are dropped
        // before the base's TearDown deals with those drawings.
        planBuilder.reset();
        sectionBuilder.reset();
        LinkedDrawingsTest::TearDown();
    }
    // Counts the plan's model-space entities without the erased ones. An entity replaced by a new
    // one therefore leaves the count as it was; PlanSpaceIds is the form that shows such a
    // replacement.
    int PlanEntities()
    {
        auto space = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        return static_cast<int>(space->EntityIds().size());
    }
    // Looks for the text inside the transcript lines, not for a whole line, so a prompt printed
    // around the message does not matter. The transcript keeps earlier output; clear it before the
    // call whose message is being checked.
    bool Printed(const std::wstring& text)
    {
        const auto& lines = host::Transcript::Get().Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::wstring& line) { return line.find(text) != line.npos; });
    }
    // Returns the attribute as text. Comparisons made on it are exact to the character, so "1000"
    // and "1000.0" would differ; tests that care about the value alone convert it with host::WtoF.
    static std::wstring Attribute(host::ObjectId id, const wchar_t* key)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, key);
    }

    // Optional because the builders can be made only once the base set-up has provided the
    // drawings' databases.
    std::optional<PipeRouteBuilder> planBuilder, sectionBuilder;
    host::ObjectId planPiece;
};

// Two refusals with one outcome: a list of fittings has no piece to start a chain, and a list with
// a piece is still refused when one elbow at 5000,5000 is out of the chain's reach. Both must
// leave the plan untouched and print the message.
TEST_F(PlanFromSectionTest, FittingsOnlyOrAnUnreachablePartMakeNothing)
{
    host::ObjectId piece, elbow, apart;
    {
        const EditLocks locks(*this);
        piece = sectionBuilder->Pipe({0, 1000, 0}, {800, 1000, 0}, L"1000");
        elbow = sectionBuilder->Elbow({800, 1000, 0}, {{800, 1000, 0}, {800, 1100, 0}});
        apart = sectionBuilder->Elbow({5000, 5000, 0}, {{5000, 5000, 0}});
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, piece));
    }
    MakeCurrent(*sectionA);
    const int before = PlanEntities();
    for (const host::ObjectIdList& input :
         {host::ObjectIdList{elbow, apart}, host::ObjectIdList{piece, elbow, apart}}) {
        // Without this the message of the first round would still be in the transcript and would
        // satisfy the check of the second.
        host::Transcript::Get().Clear();
        KxDbUtilMakePlane(&input);
        EXPECT_TRUE(Printed(L"平面作成ができません。"));
        // The old link is checked as well as the count, since a refusal must come before the step
        // that replaces the old counterpart, as seen in the riser test below.
        EXPECT_EQ(PlanEntities(), before);
        EXPECT_EQ(hostutil::XDataStrings(piece, kPlaneLinkApp)->front(),
                  KxceComn_GetHandleStringById(planPiece));
    }
}

// Both calls decide by the current drawing. With the plan current, the maker adds nothing although
// it gets a valid section piece, and the erase leaves the plan piece openable.
TEST_F(PlanFromSectionTest, OutsideASectionDrawingNothingHappens)
{
    host::ObjectId piece;
    {
        const EditLocks locks(*this);
        piece = sectionBuilder->Pipe({0, 1000, 0}, {800, 1000, 0}, L"1000");
    }
    MakeCurrent(*plan);
    const int before = PlanEntities();
    const host::ObjectIdList input{piece};
    KxDbUtilMakePlane(&input);
    EXPECT_EQ(PlanEntities(), before);
    PipeComn_EraseWithSection(planPiece);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(planPiece));
}

// Section y is height, so the piece from 400,1000 to 400,3000 has no length in the plan and
// becomes a riser symbol covering 1000 to 3000. The elbow belongs to the same chain and adds no
// second riser to the check.
TEST_F(PlanFromSectionTest, AVerticalPieceAndAFittingGiveOneRiserOverBothHeights)
{
    host::ObjectId piece, elbow;
    {
        const EditLocks locks(*this);
        piece = sectionBuilder->Pipe({400, 1000, 0}, {400, 3000, 0}, L"1000");
        elbow = sectionBuilder->Elbow({400, 3000, 0}, {{400, 3000, 0}, {500, 3000, 0}});
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, piece));
    }
    MakeCurrent(*sectionA);
    {
        // The command that runs the maker holds the section drawing's lock.
        const host::DocumentLock commandLock(*sectionA);
        const host::ObjectIdList input{piece, elbow};
        KxDbUtilMakePlane(&input);
    }
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    // The piece's KX_PLANE now names its riser; the old counterpart went after it was made.
    const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
    ASSERT_TRUE(link);
    // The first string of the link is the counterpart's handle as text. A handle has meaning only
    // within its own drawing, so it is looked up in the plan's database and not in the section's.
    const host::ObjectId riser = IdOfHandleText(plan->GetDatabase(), link->front());
    ASSERT_FALSE(riser.IsNull());
    EXPECT_NE(riser, planPiece);
    // S401 is the start height and S304 the signed rise. The riser may be stored either way, 1000
    // with +2000 or 3000 with -2000, so the two ends are sorted before they are compared.
    const double low = host::WtoF(Attribute(riser, L"S401"));
    const double high = low + host::WtoF(Attribute(riser, L"S304"));
    EXPECT_DOUBLE_EQ(std::min(low, high), 1000.0);
    EXPECT_DOUBLE_EQ(std::max(low, high), 3000.0);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(planPiece));
}

TEST_F(PlanFromSectionTest, APieceJoinsTheChainPartsWithinOneOfItsHeight)
{
    host::ObjectId piece, near, off, riser;
    {
        const EditLocks locks(*this);
        piece = sectionBuilder->Pipe({0, 1000, 0}, {800, 1000, 0}, L"1000");
        near = sectionBuilder->Pipe({800, 1000, 0}, {1600, 1000, 0}, L"1000.5");
        off = sectionBuilder->Pipe({1600, 1000, 0}, {2400, 1000, 0}, L"1001.5");
        riser = sectionBuilder->Fitting(L"RBS-001", {2400, 1000, 0}, {{2400, 1000, 0}}, L"01",
                                        {{L"S401", L"1000"}});
    }
    // Guards the test's meaning: if the fitting were not recognised as a riser, its absence from
    // the result would prove something else.
    ASSERT_EQ(PipeComn_GetPartKind(riser), pipe::kChainRiserKind);
    EXPECT_EQ(pipe::PartsJoinedToPlanPiece(piece, {piece, near, off, riser}),
              (host::ObjectIdList{piece, near}));
}

// Through the plug-in's load: the export is found by name and refuses fittings only.
TEST_F(PlanFromSectionTest, PartsConnectedAtAnotherHeightAreFilteredOut)
{
    // In the first row the riser has ends at 1000 and 1000 + 500 = 1500, so the tee at 1500 stays
    // and the pipe at 3000 goes. In the second, 1600 less the offset 100 is 1500, which meets both
    // the tee and the other riser's upper end. In the third, 2200 meets neither of them. Equipment
    // stays in all four rows, and pipes stay whenever the part itself is level.
    struct Case {
        const char* name;
        const wchar_t* partName;
        const wchar_t* s401;
        const wchar_t* s304;
        const wchar_t* p04;
        std::vector<bool> kept;  // the other riser, the level fitting, the pipe, the equipment
    };
    // The list: a riser at 1000 rising 500, a tee at 1500 ($P04 0), a pipe at 3000, equipment.
    const Case cases[] = {
        {"a riser drops every riser and parts at neither of its ends", L"RBS-001", L"1000", L"500",
         L"", {false, true, false, true}},
        {"a level part keeps what meets it less its offset", L"RBL-001", L"1600", L"", L"100",
         {true, true, true, true}},
        {"a level part at another height keeps only pipes and equipment", L"RBL-001", L"2200", L"",
         L"", {false, false, true, true}},
        {"a part without a height filters nothing", L"RBL-001", L"", L"", L"",
         {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditLocks locks(*this);
        pipe::testing::Attributes attributes{{L"S401", c.s401}};
        // The two optional attributes are added only when the row gives a text, so an empty text
        // means that the part lacks the attribute. S401 is different: it is handed over even when
        // empty, which is the row without a height.
        if (*c.s304)
            attributes.push_back({L"S304", c.s304});
        if (*c.p04)
            attributes.push_back({L"$P04", c.p04});
        const host::ObjectId part = planBuilder->Fitting(c.partName, {0, 0, 0}, {{0, 0, 0}}, L"01",
                                                         attributes);
        const host::ObjectIdList all{
            planBuilder->Fitting(L"RBS-002", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                 {{L"S401", L"1000"}, {L"S304", L"500"}}),
            planBuilder->Fitting(L"RBT-001", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                 {{L"S401", L"1500"}, {L"$P04", L"0"}}),
            planBuilder->Pipe({0, 0, 0}, {100, 0, 0}, L"3000"),
            planBuilder->Fitting(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, nullptr, {{L"S401", L"0"}}),
        };
        // The filter removes entries from the list it is given. It gets a copy, and the full list
        // stays available so that each position can be matched with its entry in kept.
        host::ObjectIdList list = all;
        PipeComn_FilterByHeight(part, list);
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(std::find(list.begin(), list.end(), all[i]) != list.end(), c.kept[i])
                << "part " << i;
    }
}

class PlanExportTest : public AddInTest {};

// Reaches the maker the way another module does, by looking up its name in the loaded plug-in.
// This would catch a renamed or unexported function that the direct calls in the other tests would
// not notice.
TEST_F(PlanExportTest, TheLoadedPlugInExportsTheMaker)
{
    UseSettingsText("");
    host::ModuleHandle tarvo;
    host::Database* db = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(db, nullptr);
    using MakePlaneFn = void(const host::ObjectIdList*);
    // The lookup goes by name alone and cannot check the signature, so the function type written
    // here has to be kept equal to the exported one by hand.
    auto* makePlane = host::FindExportAs<MakePlaneFn*>(tarvo, "KxDbUtilMakePlane");
    ASSERT_NE(makePlane, nullptr);
    makePlane(nullptr);  // no list: nothing, no failure
}

}  // namespace
}  // namespace tarvo::testing::linked_section_parts_test

namespace tarvo::testing::linked_section_parts_test {
namespace {

// The section drawer hook is a free function without a fixture behind it, so what it sees is kept
// in function-local statics. They live through the whole test run, which is why SetUp and the
// tests that count draws clear them.
std::vector<std::pair<host::Document*, std::wstring>>& MirrorDraws()
{
    static std::vector<std::pair<host::Document*, std::wstring>> draws;
    return draws;
}

// Holds the parts of the latest request, not a sum over several. SetUp does not clear it, so a
// test that reads it empties it first.
host::ObjectIdList& MirrorDrawnParts()
{
    static host::ObjectIdList parts;
    return parts;
}

// Stands in for the real section drawing: it notes the current drawing and the direction letter,
// draws nothing and returns empty extents. Recording the current drawing shows that the mirror
// switched to the section before it drew.
host::Extents3d RecordMirrorDraw(const pipe::RouteSectionRequest& request)
{
    MirrorDraws().emplace_back(host::DocumentManager::Get().Current(), request.directionCode);
    MirrorDrawnParts() = request.parts;
    return {};
}

// Adds the mirrored commits to the plan-from-section fixture. The section drawer is replaced by
// the recorder for the length of each test, so commits made in the plan can be checked by their
// requests, while commits made in a section really create and change plan parts.
class SectionLinkTest : public PlanFromSectionTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanFromSectionTest::SetUp());
        MirrorDraws().clear();
        pipe::SetRouteSectionDrawer(&RecordMirrorDraw);
        fs::create_directories(SystemDir() / "材質");
        // The material row is written into the test's own system folder before a test body runs,
        // so the mirror finds a table there and does not depend on an installation.
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "50|SGP|60.5|3.8|0|SGP50|立管50|2B\n");
    }
    void TearDown() override
    {
        // The hook is global state and outlives the fixture, so it is put back before the base's
        // TearDown; otherwise later tests in the same run would still draw into the recorder.
        pipe::SetRouteSectionDrawer(nullptr);
        PlanFromSectionTest::TearDown();
    }
    // Whether the part's block holds an entity on the layer (a cut piece's recovered lines).
    static bool BlockHoldsLayer(host::ObjectId part, const std::wstring& layer)
    {
        // A part that is no block reference, or whose block cannot be opened, answers false just
        // like a block without the layer. A test expecting false should therefore be paired with
        // one expecting true on a part built the same way.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return false;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return false;
        const host::ObjectIdList ids = block->EntityIds();
        return std::any_of(ids.begin(), ids.end(), [&](host::ObjectId id) {
            auto entity = host::OpenForRead<host::Entity>(id);
            return entity && entity->Layer() == layer;
        });
    }
    // The plan's model-space entities in the order made, the erased ones included.
    host::ObjectIdList PlanSpaceIds()
    {
        // Passing true includes the erased entities. Since the order is that of creation, the size
        // taken before a call is the index of the first entity the call makes, even if that entity
        // is erased again.
        auto space = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        return space ? space->EntityIds(true) : host::ObjectIdList();
    }
    // Measures a piece between its first two connection points on the length layer. With fewer
    // than two points it returns 0, which makes a comparison with a real length fail without
    // reading past the end of the list.
    static double LengthOf(host::ObjectId piece)
    {
        std::vector<host::Point3d> points;
        (void)KxComn_GetConnectPoint(piece, points, KXLENGTH_LAYER.c_str(), nullptr);
        return points.size() >= 2 ? points[0].DistanceTo(points[1]) : 0.0;
    }
};

// A commit in the plan goes to the one registered section, once. The plan's record then names the
// new piece and its free end, 1000,800, and not the end it shares with planPiece. The plan must be
// current again afterwards.
TEST_F(SectionLinkTest, ACommitInThePlanIsMirroredOnceAndAdvancesTheRecord)
{
    struct Case {
        const char* name;
        const wchar_t* code;
    };
    for (const Case& c : {Case{"section A", L"A"}, Case{"section C", L"C"}}) {
        SCOPED_TRACE(c.name);
        host::Document* section = std::wstring(c.code) == L"A" ? sectionA : sectionC;
        // The plan is registered anew in each round with a single section, so the expected number
        // of draws is one and the letter identifies the section.
        CSecCtrl::RegisterPlan({plan, {c.code}, {section}});
        // The draws add up across rounds. Without this the second round would count two.
        MirrorDraws().clear();
        host::ObjectId next;
        {
            const EditLocks locks(*this);
            next = planBuilder->Pipe({1000, 0, 0}, {1000, 800, 0}, L"1000");
        }
        MakeCurrent(*plan);
        // The third argument picks the sort of commit: 0 in the plain commits, 2 in the tests that
        // commit a whole run, and 3 in the ones that join a part to parts already there.
        PipeComn_SectionLinkAfterCommit({planPiece, next}, nullptr, 0);
        ASSERT_EQ(MirrorDraws().size(), 1u);
        EXPECT_EQ(MirrorDraws().front().first, section);
        EXPECT_EQ(MirrorDraws().front().second, c.code);
        SecPlanRecord record;
        ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&record, plan), 1);
        EXPECT_EQ(record.lastObjectId, next);
        EXPECT_TRUE(record.lastPoint.IsEqualTo({1000, 800, 0}))
            << record.lastPoint.x << "," << record.lastPoint.y;
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    }
}

// The section piece already has a level plan counterpart, so the commit refits that one: 1000
// becomes 1500 or 600. The unchanged entity count and the unchanged handle in the link together
// show that the same entity was kept and not replaced by a new one.
TEST_F(SectionLinkTest, ARedrawnSectionPieceLengthensItsLevelPlanPieceInsteadOfMakingOne)
{
    struct Case {
        const char* name;
        double sectionLength;
    };
    for (const Case& c : {Case{"longer", 1500.0}, Case{"shorter", 600.0}}) {
        SCOPED_TRACE(c.name);
        host::ObjectId plan1, sectionPiece, before;
        {
            const EditLocks locks(*this);
            plan1 = planBuilder->Pipe({0, 2000, 0}, {1000, 2000, 0}, L"1000");
            // The part before the piece in the commit has its connection point where the piece
            // starts, but no plan counterpart. The refit must work from the piece's own link.
            before = sectionBuilder->Elbow({-50, 1000, 0}, {{0, 1000, 0}});
            sectionPiece = sectionBuilder->Pipe({0, 1000, 0}, {c.sectionLength, 1000, 0}, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(plan1, sectionPiece));
        }
        MakeCurrent(*sectionA);
        const int planParts = PlanEntities();
        {
            // Stands for the lock held by the command that makes the commit. The block ends before
            // the checks, so these run with that lock released.
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({before, sectionPiece}, nullptr, 0);
        }
        EXPECT_EQ(PlanEntities(), planParts);
        EXPECT_NEAR(LengthOf(plan1), c.sectionLength, 1e-6);
        EXPECT_EQ(hostutil::XDataStrings(sectionPiece, kPlaneLinkApp)->front(),
                  KxceComn_GetHandleStringById(plan1));
    }
}

// The section piece is 1200 long from the start while its plan counterpart is 1000. With the plan
// current the call must leave 1000; with the section current it brings the plan piece to 1200 and
// leaves the section current.
TEST_F(SectionLinkTest, AnUpdatedSectionPieceRefitsItsPlanPieceOnlyInASection)
{
    host::ObjectId planOne, sectionPiece;
    {
        const EditLocks locks(*this);
        planOne = planBuilder->Pipe({0, 3000, 0}, {1000, 3000, 0}, L"1000");
        sectionPiece = sectionBuilder->Pipe({0, 1000, 0}, {1200, 1000, 0}, L"1000");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planOne, sectionPiece));
    }
    MakeCurrent(*plan);
    PipeComn_SectionUpdateOne(sectionPiece);
    EXPECT_NEAR(LengthOf(planOne), 1000.0, 1e-6) << "nothing outside a section drawing";
    MakeCurrent(*sectionA);
    {
        const host::DocumentLock commandLock(*sectionA);
        PipeComn_SectionUpdateOne(sectionPiece);
    }
    EXPECT_NEAR(LengthOf(planOne), 1200.0, 1e-6);
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

// The list is the earlier part and the riser, and the earlier part's insertion y is the height
// used. In the first row the old top, 1000 + 500 = 1500, comes back as text, and the rise becomes
// 1800 - 1000 = 800. A marked rise or a missing start height leaves the riser's attributes alone
// and returns 1800 in the number.
TEST_F(SectionLinkTest, ARiserJointTakesItsHeightsFromThePartBeforeTheLast)
{
    struct Case {
        const char* name;
        const wchar_t* s401;
        const wchar_t* s304;
        double before;  // the insertion height of the part before the last
        const wchar_t* heightText, *newS401, *newS304;
        double height;
    };
    const Case cases[] = {
        {"rising on", L"1000", L"500", 1800, L"1500", L"1000", L"800", 0},
        {"turned back below the start", L"1000", L"500", 600, L"1500", L"600", L"100", 0},
        {"a marked rise", L"1000", L"+", 1800, L"", L"1000", L"+", 1800},
        {"no start height", L"", L"500", 1800, L"", L"", L"500", 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId first, riser;
        {
            const EditLocks locks(*this);
            first = sectionBuilder->Elbow({0, c.before, 0}, {{0, c.before, 0}});
            riser = sectionBuilder->Fitting(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                            {{L"S401", c.s401}, {L"S304", c.s304}});
        }
        const EditLocks locks(*this);
        std::wstring heightText;
        double height = 0;
        PipeComn_SectionRiserHeights({first, riser}, riser, false, heightText, height);
        // The two outputs exclude each other in this table. Numeric heights fill the text and
        // leave the number at 0; a mark or a missing height fills the number and leaves the text
        // empty.
        EXPECT_EQ(heightText, c.heightText);
        EXPECT_DOUBLE_EQ(height, c.height);
        EXPECT_EQ(Attribute(riser, L"S401"), c.newS401);
        EXPECT_EQ(Attribute(riser, L"S304"), c.newS304);
        // The centre height reference leaves everything.
        height = -1;
        PipeComn_SectionRiserHeights({first, riser}, riser, true, heightText, height);
        EXPECT_DOUBLE_EQ(height, -1);
    }
}

// The joint in the middle of this run is an elbow and not a riser symbol. Committed as a run, it
// must then make no plan parts and must leave the last piece's link to its old counterpart.
TEST_F(SectionLinkTest, ARunWithoutARiserSymbolMakesNoPlanParts)
{
    host::ObjectId first, elbow, last, planLast;
    {
        const EditLocks locks(*this);
        planLast = planBuilder->Pipe({0, 5000, 0}, {1000, 5000, 0}, L"1000");
        first = sectionBuilder->Pipe({0, 1000, 0}, {500, 1000, 0}, L"1000");
        elbow = sectionBuilder->Elbow({500, 1000, 0}, {{500, 1000, 0}, {500, 1100, 0}});
        last = sectionBuilder->Pipe({500, 1100, 0}, {500, 2000, 0}, L"1100");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, first));
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planLast, last));
    }
    MakeCurrent(*sectionA);
    const int before = PlanEntities();
    {
        const host::DocumentLock commandLock(*sectionA);
        PipeComn_SectionLinkAfterCommit({first, elbow, last}, nullptr, 2);
    }
    EXPECT_EQ(PlanEntities(), before);
    EXPECT_EQ(hostutil::XDataStrings(last, kPlaneLinkApp)->front(),
              KxceComn_GetHandleStringById(planLast));
}

// The vertical section piece runs from y 1200 to 2700. Its plan riser starts out with height 0 and
// a mere mark for the rise, and ends with S401 1200 and S304 2700 - 1200 = 1500.
TEST_F(SectionLinkTest, AJoinOnAVerticalSectionPieceGivesItsPlanRiserTheSectionHeights)
{
    host::ObjectId planElbow, planRiser, elbow, vertical;
    {
        const EditLocks locks(*this);
        planElbow = planBuilder->Elbow({0, 0, 0}, {{0, 0, 0}});
        planRiser = planBuilder->Fitting(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                         {{L"S401", L"0"}, {L"S304", L"+"}});
        elbow = sectionBuilder->Elbow({0, 1200, 0}, {{0, 1200, 0}});
        vertical = sectionBuilder->Pipe({0, 1200, 0}, {0, 2700, 0}, L"1200");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planElbow, elbow));
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planRiser, vertical));
    }
    MakeCurrent(*sectionA);
    {
        const host::DocumentLock commandLock(*sectionA);
        PipeComn_SectionLinkAfterCommit({elbow, vertical}, nullptr, 3);
    }
    EXPECT_DOUBLE_EQ(host::WtoF(Attribute(planRiser, L"S401")), 1200.0);
    EXPECT_DOUBLE_EQ(host::WtoF(Attribute(planRiser, L"S304")), 1500.0);
    // A second part whose counterpart is missing changes nothing.
    MakeCurrent(*plan);
    host::ObjectIdList made;
    // Null ids are passed for the second part and its counterpart. The call reports -1, so a
    // caller can tell that no heights were transferred.
    EXPECT_EQ(PipeComn_SectionJoinHeights(elbow, host::ObjectId(), host::ObjectId(), *plan, L"A",
                                          made),
              -1);
}

// A level plan piece has one height, so the sloped section piece is given the height halfway along
// it: (1000 + 1500) / 2 = 1250 when rising and (1000 + 500) / 2 = 750 when falling.
TEST_F(SectionLinkTest, ASlopedPieceFromEquipmentGivesAPlanPieceAtItsMiddleHeight)
{
    struct Case {
        const char* name;
        double endHeight;
        const wchar_t* slope;
    };
    for (const Case& c : {Case{"rising", 1500.0, L"1"}, Case{"falling", 500.0, L"-1"}}) {
        SCOPED_TRACE(c.name);
        host::ObjectId planPump, start, pump, piece;
        {
            const EditLocks locks(*this);
            planPump = planBuilder->Fitting(L"KK-PUMP", {3000, 3000, 0}, {{3050, 3000, 0}}, nullptr,
                                            {{L"S401", L"1000"}});
            start = sectionBuilder->Elbow({-500, 1000, 0}, {{-500, 1000, 0}});
            pump = sectionBuilder->Fitting(L"KK-PUMP", {0, 1000, 0}, {{0, 1000, 0}}, nullptr,
                                           {{L"S401", L"1000"}});
            piece = sectionBuilder->Pipe({0, 1000, 0}, {1000, c.endHeight, 0}, L"1000");
            // Just the pump is linked. The piece has no plan counterpart yet, so the commit has to
            // make one, and the pump's link tells it where in the plan to start.
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPump, pump));
        }
        MakeCurrent(*sectionA);
        {
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({start, pump, piece}, nullptr, 0);
        }
        const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
        ASSERT_TRUE(link);
        const host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
        ASSERT_FALSE(made.IsNull());
        // The link has to run both ways: the section piece names the plan piece by handle, and the
        // plan piece names the section piece.
        EXPECT_EQ(hostutil::XDataStrings(made, kPlaneLinkApp)->front(),
                  KxceComn_GetHandleStringById(piece));
        EXPECT_DOUBLE_EQ(host::WtoF(Attribute(made, L"S401")), (1000.0 + c.endHeight) / 2);
        EXPECT_EQ(Attribute(made, L"S402"), c.slope);
    }
}

TEST_F(SectionLinkTest, ACommitAtEquipmentGivesThePlanCounterpartsTheHeightOfThePartBefore)
{
    // The run p0 - elbow - p1 - before - last drawn in the section, every part linked to a plan
    // part at 500; before sits at 1200, a reducer's ports at 1250 (toward last) and 1100.
    enum class Before { Pump, Reducer, BareTee };
    // The defaults give the plain case: a pump before the last piece, no centre reference, a level
    // p1, and a committed count of 0, which takes the whole run as the commit.
    struct Case {
        const char* name;
        Before before = Before::Pump;
        bool centre = false;
        std::size_t committed = 0;
        bool slopedP1 = false;
        bool riserP1 = false;
        const wchar_t* last, *beforeHeight, *p1, *elbow, *p0;
    };
    // The walk goes back from the last part and sets 1200 until something stops it. The first part
    // of the commit is left: p0 with a count of 0, and p1 with a count of 3. A sloped p1 stops the
    // walk, and everything before it stays at 500. One committed part, the centre reference and
    // the tee of the last row change nothing. Past the reducer the height changes from 1250 to
    // 1100, while the reducer's own counterpart takes 1200.
    const Case cases[] = {
        {"a level run", Before::Pump, false, 0, false, false, L"1200", L"1200", L"1200", L"1200",
         L"500"},
        {"the centre reference", Before::Pump, true, 0, false, false, L"500", L"500", L"500",
         L"500", L"500"},
        {"one committed part", Before::Pump, false, 1, false, false, L"500", L"500", L"500",
         L"500", L"500"},
        {"the commit's first part is left", Before::Pump, false, 3, false, false, L"1200",
         L"1200", L"500", L"500", L"500"},
        {"a sloped piece ends the walk", Before::Pump, false, 0, true, false, L"1200", L"1200",
         L"500", L"500", L"500"},
        {"a plan riser's rise reaches the height", Before::Pump, false, 0, false, true, L"1200",
         L"1200", L"riser", L"500", L"500"},
        {"past a reducer the far height", Before::Reducer, false, 0, false, false, L"1250",
         L"1200", L"1100", L"1100", L"500"},
        {"a tee without its diameter", Before::BareTee, false, 0, false, false, L"500", L"500",
         L"500", L"500", L"500"},
    };
    double planY = 40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Plan parts of earlier rounds stay in the drawing, so each round gets its own row 1000
        // further on and its parts do not touch older ones.
        planY += 1000;
        host::ObjectIdList section;
        host::ObjectIdList planParts;
        {
            const EditLocks locks(*this);
            // Raising the far end of p1 to 1400 makes it a sloped piece without changing the
            // number or order of the parts, so the indexes used in the checks still hold.
            const double up = c.slopedP1 ? 1400 : 1200;
            section.push_back(sectionBuilder->Pipe({0, 1200, 0}, {500, 1200, 0}, L"1200"));
            section.push_back(sectionBuilder->Elbow({500, 1200, 0}, {{500, 1200, 0}}));
            section.push_back(sectionBuilder->Pipe({500, 1200, 0}, {1000, up, 0}, L"1200"));
            switch (c.before) {
            case Before::Pump:
                section.push_back(sectionBuilder->Fitting(L"KK-PUMP", {1000, 1200, 0},
                                                          {{1000, 1200, 0}}, nullptr,
                                                          {{L"S401", L"1200"}}));
                break;
            case Before::Reducer:
                // The reducer's three heights differ on purpose: insertion 1200, port toward p1
                // 1100, port toward the last piece 1250. Each expected value in the reducer row
                // can then come from one place only.
                section.push_back(
                    sectionBuilder->Reducer({1050, 1200, 0}, {{1000, 1100, 0}, {1100, 1250, 0}}));
                break;
            case Before::BareTee:
                section.push_back(sectionBuilder->Tee({1050, 1200, 0}, {{1100, 1200, 0}}));
                break;
            }
            section.push_back(sectionBuilder->Pipe({1100, 1250, 0}, {2000, 1250, 0}, L"1250"));
            for (std::size_t i = 0; i < section.size(); ++i) {
                // The plan parts are laid out apart from each other, 1000 between starts and 500
                // long. The heights must travel along the section run and its links, because the
                // plan parts themselves do not touch.
                const host::Point3d at(1000.0 * static_cast<double>(i), planY, 0);
                planParts.push_back(
                    i == 2 && c.riserP1
                        ? planBuilder->Fitting(L"RBS-001", at, {at}, L"01",
                                               {{L"S401", L"500"}, {L"S304", L"300"}})
                        : planBuilder->Pipe(at, {at.x + 500, planY, 0}, L"500"));
                ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planParts[i], section[i]));
            }
        }
        // The heights are written straight into the plan, so here the plan is current and locked,
        // unlike in the tests that commit from the section.
        MakeCurrent(*plan);
        {
            const EditLocks locks(*this);
            PipeComn_SectionPlanHeights({&section, c.committed, 60.5, c.centre}, *plan);
        }
        EXPECT_EQ(Attribute(planParts[4], L"S401"), c.last);
        EXPECT_EQ(Attribute(planParts[3], L"S401"), c.beforeHeight);
        // For a riser the start height stays at 500 and the rise closes the gap: 1200 - 500 = 700.
        // The word in the p1 column of that row is a filler and is not compared.
        if (c.riserP1) {
            EXPECT_EQ(Attribute(planParts[2], L"S401"), L"500");
            EXPECT_EQ(Attribute(planParts[2], L"S304"), L"700");
        } else {
            EXPECT_EQ(Attribute(planParts[2], L"S401"), c.p1);
        }
        EXPECT_EQ(Attribute(planParts[1], L"S401"), c.elbow);
        EXPECT_EQ(Attribute(planParts[0], L"S401"), c.p0);
    }
}

// The pump's insertion and S401 are at 990 and its port is at 1000, where the piece starts. With
// two parts committed, pump and piece, the plan piece takes the pump's 990. With one, the pump was
// there before, and the piece keeps its own 1000.
TEST_F(SectionLinkTest, APieceFromEquipmentTakesTheEquipmentsHeightOnlyWhenTwoPartsWereCommitted)
{
    struct Case {
        const char* name;
        std::size_t committed;
        double height;
    };
    // The pump sits 10 below the piece it feeds: the plan heights follow the pump.
    for (const Case& c : {Case{"two committed", 2, 990.0}, Case{"one committed", 1, 1000.0}}) {
        SCOPED_TRACE(c.name);
        host::ObjectId planPump, start, pump, piece;
        {
            const EditLocks locks(*this);
            planPump = planBuilder->Fitting(L"KK-PUMP", {3000, 3000, 0}, {{3050, 3000, 0}}, nullptr,
                                            {{L"S401", L"990"}});
            start = sectionBuilder->Elbow({-500, 1000, 0}, {{-500, 1000, 0}});
            pump = sectionBuilder->Fitting(L"KK-PUMP", {0, 990, 0}, {{0, 1000, 0}}, nullptr,
                                           {{L"S401", L"990"}});
            piece = sectionBuilder->Pipe({0, 1000, 0}, {1000, 1000, 0}, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPump, pump));
        }
        MakeCurrent(*sectionA);
        {
            // The count of committed parts can be smaller than the list, which also holds the
            // parts before the commit. Here the list has three parts while two or one were
            // committed.
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({start, pump, piece}, nullptr, 0, nullptr, c.committed,
                                            60.5);
        }
        const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
        ASSERT_TRUE(link);
        const host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
        ASSERT_FALSE(made.IsNull());
        EXPECT_DOUBLE_EQ(host::WtoF(Attribute(made, L"S401")), c.height);
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    }
}

// The end follows from the port and the longer of two lengths, the section piece's 1000 and the
// pump's width. In section A this is 3050 + 1000 = 4050. With width 1200 it is 3050 + 1200 = 4250.
// In section C the direction is reversed, 2950 - 1000 = 1950.
TEST_F(SectionLinkTest, APlanPieceFromEquipmentIsJoinedToItLinkedQueuedAndShown)
{
    // The section piece leaves the pump at 0,1000 for 1000; the plan pump at 3000,y has its
    // port toward the piece 50 from it and another port behind it and aside, which gives its
    // width.
    struct Case {
        const char* name;
        const wchar_t* letter;
        double width;
        double endX;  // where the joined plan piece ends
    };
    const Case cases[] = {
        {"section A", L"A", 600, 4050},
        {"section C runs along minus plan x", L"C", 600, 1950},
        {"a pump wider than the piece is long", L"A", 1200, 4250},
    };
    double planY = 60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planY += 3000;
        // Turns the whole layout round for section C, so that the port facing the piece is at 2950
        // and the other one lies on the pump's far side.
        const double toward = c.letter == std::wstring(L"C") ? -1 : 1;
        const double portX = 3000 + 50 * toward;
        host::ObjectId planPump, start, pump, piece;
        {
            const EditLocks locks(*this);
            const std::vector<host::Point3d> ports{{portX, planY, 0},
                                                   {portX - c.width * toward, planY + 400, 0}};
            planPump = planBuilder->Fitting(L"KK-PUMP", {3000, planY, 0}, ports, L"01",
                                            {{L"S401", L"1000"}});
            start = sectionBuilder->Elbow({-500, 1000, 0}, {{-500, 1000, 0}});
            pump = sectionBuilder->Fitting(L"KK-PUMP", {0, 1000, 0}, {{0, 1000, 0}}, nullptr,
                                           {{L"S401", L"1000"}});
            piece = sectionBuilder->Pipe({0, 1000, 0}, {1000, 1000, 0}, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPump, pump));
        }
        // The 3D queue is shared state that keeps its entries between rounds. It is emptied so
        // that the check below finds an entry from this round.
        ResetQueue3D();
        // Counts the erased entities too, so it can serve as an index into the later list.
        const std::size_t entitiesBefore = PlanSpaceIds().size();
        MakeCurrent(*sectionA);
        const host::ObjectIdList route{start, pump, piece};
        host::ObjectIdList made;
        // The mirror is called directly here, and not through the commit, because its out list of
        // made parts is one of the things to check. The route and the list are passed by address
        // and must outlive the call.
        pipe::SectionMirror mirror;
        mirror.routeParts = &route;
        mirror.target = plan;
        mirror.letter = c.letter;
        mirror.made = &made;
        {
            const host::DocumentLock commandLock(*sectionA);
            EXPECT_EQ(PipeComn_SectionMirrorParts(mirror), 0);
        }
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        // The plan piece made and then rebuilt at the pump: the first one went, the rebuilt one
        // and the section piece name each other.
        const host::ObjectIdList after = PlanSpaceIds();
        // Two new entities are expected although one remains: the first piece, erased, and the one
        // rebuilt at the pump, in this order. A count without erased entities would show just one
        // and hide the rebuild.
        ASSERT_EQ(after.size(), entitiesBefore + 2);
        EXPECT_TRUE(after[entitiesBefore].IsErased());
        const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
        ASSERT_TRUE(link);
        host::ObjectId joined = IdOfHandleText(plan->GetDatabase(), link->front());
        ASSERT_FALSE(joined.IsNull());
        EXPECT_FALSE(joined.IsErased());
        EXPECT_EQ(joined, after[entitiesBefore + 1]);
        EXPECT_EQ(PipeComn_GetPartKind(joined), 1);
        const auto back = hostutil::XDataStrings(joined, kPlaneLinkApp);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->front(), KxceComn_GetHandleStringById(piece));
        // The second string of the link is the letter of the section, so a plan part can be told
        // apart by the direction it was made from.
        EXPECT_EQ((*link)[1], c.letter);
        // The route line runs from the pump's port along the section piece's plan direction.
        host::Point3d from;
        host::Point3d to;
        ASSERT_EQ(RuleComn_rootPoint(joined, from, to, false), 0);
        // The route line's two ends can come back in either order, so the end nearer to the port
        // is taken as the start before both are compared.
        const double nearX = std::abs(from.x - portX) < std::abs(to.x - portX) ? from.x : to.x;
        const double farX = nearX == from.x ? to.x : from.x;
        EXPECT_NEAR(nearX, portX, 1e-6);
        EXPECT_NEAR(farX, c.endX, 1e-6);
        // Handed on: in the out list once, queued for the 3D view, the last linked part, and the
        // plan's view centred on its end.
        EXPECT_EQ(std::count(made.begin(), made.end(), joined), 1);
        const auto& queue = Queue3D().gbl3DParamList;
        EXPECT_TRUE(std::any_of(queue.begin(), queue.end(),
                                [&](const KX3DParam& p) { return p.id == joined; }));
        EXPECT_EQ(pipe::LastLinkedPart().id, joined);
        const host::ViewParams view = host::DocumentView(*plan);
        EXPECT_NEAR(view.center.x, pipe::LastLinkedPart().point.x, 1e-6);
        EXPECT_NEAR(view.center.y, pipe::LastLinkedPart().point.y, 1e-6);
        EXPECT_NEAR(std::abs(pipe::LastLinkedPart().point.x - farX), 0.0, 1e-6);
    }
}

// A section piece level across the section becomes a plan piece of kind 1 with the same length,
// 800. A vertical one shows as a point in the plan and becomes a riser of kind 7. In both cases
// the plan predecessor is rebuilt to end at the plan elbow.
TEST_F(SectionLinkTest, APieceAfterAJointGetsAPlanRiserOrPieceAndThePlanPredecessorIsJoinedToIt)
{
    struct Case {
        const char* name;
        host::Point3d end;  // the section piece runs from the elbow at 1000,1000
        int planKind;
    };
    const Case cases[] = {
        {"level across the section", {1800, 1000, 0}, 1},
        {"vertical", {1000, 1600, 0}, 7},
    };
    double planY = 50000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planY += 2000;
        host::ObjectId planBefore, planElbow, before, elbow, piece;
        {
            const EditLocks locks(*this);
            planBefore = planBuilder->Pipe({0, planY, 0}, {1000, planY, 0}, L"1000");
            planElbow = planBuilder->Elbow({1000, planY, 0}, {{1000, planY, 0}});
            before = sectionBuilder->Pipe({0, 1000, 0}, {1000, 1000, 0}, L"1000");
            elbow = sectionBuilder->Elbow({1000, 1000, 0}, {{1000, 1000, 0}});
            piece = sectionBuilder->Pipe({1000, 1000, 0}, c.end, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planBefore, before));
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planElbow, elbow));
        }
        MakeCurrent(*sectionA);
        {
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({before, elbow, piece}, nullptr, 0);
        }
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
        ASSERT_TRUE(link);
        const host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
        ASSERT_FALSE(made.IsNull());
        EXPECT_EQ(PipeComn_GetPartKind(made), c.planKind);
        if (c.planKind == 1) {
            EXPECT_NEAR(LengthOf(made), 800.0, 1e-6);
            // S401 is compared as text and the slope as a number, so the height must be written as
            // a plain 1000, while the form of the zero slope is left open.
            EXPECT_EQ(Attribute(made, L"S401"), L"1000");
            EXPECT_DOUBLE_EQ(host::WtoF(Attribute(made, L"S402")), 0.0);
        }
        // The plan predecessor rebuilt to the joint's plan elbow; it and its section part name
        // each other.
        const auto beforeLink = hostutil::XDataStrings(before, kPlaneLinkApp);
        ASSERT_TRUE(beforeLink);
        host::ObjectId rebuilt = IdOfHandleText(plan->GetDatabase(), beforeLink->front());
        ASSERT_FALSE(rebuilt.IsNull());
        // The predecessor is replaced and not moved. Ids held from before the commit name an
        // erased entity, and the current one has to be read from the section part's link.
        EXPECT_NE(rebuilt, planBefore);
        EXPECT_TRUE(planBefore.IsErased());
        EXPECT_EQ(PipeComn_GetPartKind(rebuilt), 1);
        EXPECT_EQ(hostutil::XDataStrings(rebuilt, kPlaneLinkApp)->front(),
                  KxceComn_GetHandleStringById(before));
        std::vector<host::Point3d> ends;
        (void)KxComn_GetConnectPoint(rebuilt, ends, KXLENGTH_LAYER.c_str(), nullptr);
        ASSERT_GE(ends.size(), 2u);
        // The rebuilt piece may run in either direction, so the larger x of its two ends is
        // compared with the elbow's 1000.
        EXPECT_NEAR(std::max(ends[0].x, ends[1].x), 1000.0, 1e-6);
        // The joint itself already had a plan counterpart, so its link must survive the rebuild of
        // the predecessor unchanged.
        EXPECT_EQ(hostutil::XDataStrings(elbow, kPlaneLinkApp)->front(),
                  KxceComn_GetHandleStringById(planElbow));
    }
}

// The predecessors differ in length on purpose: the section one ends at 960 and the plan one at
// 1000, while the reducer is inserted at 1040. The three candidate places for the new plan piece's
// start are thus different, and only the plan predecessor's end gives 1000.
TEST_F(SectionLinkTest, AReducerJointSitsOnItsPlanPredecessorsEnd)
{
    host::ObjectId planBefore, before, reducer, piece;
    {
        const EditLocks locks(*this);
        planBefore = planBuilder->Pipe({0, 60000, 0}, {1000, 60000, 0}, L"1000");
        // The section predecessor ends 40 short of the reducer's place.
        before = sectionBuilder->Pipe({0, 1000, 0}, {960, 1000, 0}, L"1000");
        reducer = sectionBuilder->Reducer({1040, 1000, 0}, {{960, 1000, 0}, {1100, 1000, 0}});
        piece = sectionBuilder->Pipe({1100, 1000, 0}, {1900, 1000, 0}, L"1000");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planBefore, before));
    }
    MakeCurrent(*sectionA);
    {
        const host::DocumentLock commandLock(*sectionA);
        PipeComn_SectionLinkAfterCommit({before, reducer, piece}, nullptr, 0);
    }
    const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
    ASSERT_TRUE(link);
    host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
    ASSERT_FALSE(made.IsNull());
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(made, ends, KXLENGTH_LAYER.c_str(), nullptr);
    // The first connection point is taken as the start of the new piece, so the direction from the
    // joint outward is part of what is checked.
    ASSERT_GE(ends.size(), 2u);
    // Not 1040 along: the reducer sits at the plan predecessor's end.
    EXPECT_TRUE(ends[0].IsEqualTo({1000, 60000, 0})) << ends[0].x << "," << ends[0].y;
}

TEST_F(SectionLinkTest, AJointWithoutAPlanCounterpartGetsItsPlanBlockAtTheJointHeight)
{
    struct Case {
        const char* name;
        const wchar_t* planHeight;  // S401 of the plan predecessor, at its middle
        const wchar_t* planSlope;
        const char* ppelbow;
        const wchar_t* blockHeight;
    };
    const Case cases[] = {
        // The elbow's insertion height, not its own S401.
        {"after a level plan piece", L"1000", L"0", "", L"1000"},
        // 1250 + 0.01 × 500 at the plan piece's far end.
        {"after a sloped plan piece", L"1250.5", L"0.01", "", L"1255"},
        {"after a sloped plan piece, exact heights", L"1250.5", L"0.01", "ON", L"1255.5"},
    };
    double planY = 70000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planY += 1000;
        // The setting is read anew in each round. An empty value after the equals sign is the off
        // state, and ON keeps the decimals of the joint height.
        UseSettingsText("経路部品索引=C:\\kx\\Parts", std::string("PPELBOW=") + c.ppelbow);
        host::ObjectId planBefore, before, elbow, piece;
        {
            const EditLocks locks(*this);
            planBefore = planBuilder->Pipe({0, planY, 0}, {1000, planY, 0}, c.planHeight,
                                           c.planSlope);
            before = sectionBuilder->Pipe({0, 1000, 0}, {1000, 1000, 0}, L"1000");
            // The elbow's S401 is set to 900 while it is inserted at height 1000, so the first row
            // can tell which of the two heights the plan block took.
            elbow = sectionBuilder->Elbow({1000, 1000, 0}, {{1000, 1000, 0}},
                                          {{L"S120", L"50"}, {L"S401", L"900"}});
            piece = sectionBuilder->Pipe({1000, 1000, 0}, {1600, 1000, 0}, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planBefore, before));
        }
        MakeCurrent(*sectionA);
        host::ObjectIdList made;
        {
            const host::DocumentLock commandLock(*sectionA);
            pipe::SectionMirror mirror;
            const host::ObjectIdList parts{before, elbow, piece};
            mirror.routeParts = &parts;
            mirror.target = plan;
            mirror.made = &made;
            EXPECT_EQ(PipeComn_SectionMirrorParts(mirror), 0);
        }
        const auto elbowLink = hostutil::XDataStrings(elbow, kPlaneLinkApp);
        ASSERT_TRUE(elbowLink);
        const host::ObjectId block = IdOfHandleText(plan->GetDatabase(), elbowLink->front());
        ASSERT_FALSE(block.IsNull());
        // The block is made on the way to the plan piece, not asked for by the caller, so it has
        // to be in the out list for the caller to hear of it.
        EXPECT_NE(std::find(made.begin(), made.end(), block), made.end());
        // At the plan predecessor's free end: the elbow lies at the section predecessor's end.
        const host::Point3d at = RuleComn_getInsertPos(block);
        EXPECT_TRUE(at.IsEqualTo({1000, planY, 0})) << at.x << "," << at.y;
        EXPECT_EQ(Attribute(block, L"S401"), c.blockHeight);
        EXPECT_EQ(hostutil::XDataStrings(block, kPlaneLinkApp)->front(),
                  KxceComn_GetHandleStringById(elbow));
        // The plan predecessor was rebuilt at the block and is listed with it.
        const host::ObjectId rebuilt = IdOfHandleText(
            plan->GetDatabase(), hostutil::XDataStrings(before, kPlaneLinkApp)->front());
        // Making the block also shortens or extends the predecessor to it, which is done by a
        // rebuild. The link of the section predecessor must name the new entity, and the list must
        // hold it too.
        EXPECT_NE(rebuilt, planBefore);
        EXPECT_NE(std::find(made.begin(), made.end(), rebuilt), made.end());
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    }
}

// Runs the same commit with the setting on and off. A recovered line on the layer _KX_RECOVER
// inside the lower piece's block shows that the piece was cut under the new plan block, and with
// the setting off it must be absent.
TEST_F(SectionLinkTest, ANewPlanBlockOfARunThroughARiserSymbolHidesThePieceBelowIt)
{
    // The elbow after the riser symbol is a programmed elbow whose plan view the part builder
    // makes (section view 03 at 0 degrees, joint 4, is plan view 01).
    UseSettingsText("経路部品索引=C:\\kx\\Parts", "PROG_PARTS_SINGLE=ON");
    WriteBytes(SystemDir() / "断面連動.csv", "01|0|0|03|0|4\n");
    struct Case {
        const char* name;
        bool autoHide;
    };
    double planY = 80000;
    for (const Case& c : {Case{"automatic hidden lines on", true}, Case{"off", false}}) {
        SCOPED_TRACE(c.name);
        planY += 5000;
        // The hiding values are set in the loaded settings directly, after UseSettingsText has
        // run, since loading a settings text later could replace them.
        Settings().autoHide = c.autoHide;
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        Settings().autoHideLinetype = L"CONTINUOUS";
        // Two crossing pieces at height 200, one at each end of the plan piece at height 1500.
        // Whichever end the new block is placed at, there is a lower piece under it.
        host::ObjectIdList below;
        host::ObjectId first, elbow, riser, elbow2, last;
        {
            const EditLocks locks(*this);
            const host::ObjectId planRiser =
                planBuilder->Fitting(L"RBS-001", {0, planY, 0}, {{0, planY, 0}}, L"01",
                                     {{L"S401", L"500"}, {L"S304", L"300"}});
            const host::ObjectId planLast = planBuilder->Pipe({0, planY, 0}, {1000, planY, 0}, L"1500");
            // Lower pieces across both ends of the plan piece the block is made at.
            for (const double x : {0.0, 1000.0})
                below.push_back(planBuilder->PieceWith({x, planY - 300, 0}, {x, planY + 300, 0},
                                                       L"RT-001", {{L"S401", L"200"}, {L"PMSK", L"1"}}));
            first = sectionBuilder->Pipe({0, 500, 0}, {0, 0, 0}, L"500");
            elbow = sectionBuilder->Elbow({0, 0, 0}, {{0, 0, 0}});
            riser = sectionBuilder->Fitting(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                            {{L"S401", L"0"}, {L"S304", L"500"}});
            elbow2 = sectionBuilder->Fitting(
                L"RBL9-100", {500, 500, 0}, {{500, 500, 0}, {550, 550, 0}}, L"03",
                {{L"SSNM", L"ELB"}, {L"SSCL", L"A/4"}, {L"S120", L"50"}, {L"S401", L"500"}});
            host::ObjectId definition;
            // The programmed rows belong to the block's definition and not to the single
            // reference, so the reference is opened just long enough to learn which definition it
            // uses.
            if (auto reference = host::OpenForRead<host::BlockReference>(elbow2))
                definition = reference->BlockRecordId();
            ASSERT_EQ(hostutil::WriteXDataStrings(definition, L"KX_PROG_PARTS",
                                                  pipe::testing::ProgrammedElbowRows()),
                      hostutil::XDataWrite::Written);
            last = sectionBuilder->Pipe({500, 500, 0}, {500, 1500, 0}, L"500");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planRiser, first));
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planLast, last));
        }
        MakeCurrent(*sectionA);
        // The drag point's y is a height, 1200, for the plan riser that the run starts at. It is
        // passed by address because a commit may also come without one.
        const host::Point3d drag(500, 1200, 0);
        {
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({first, elbow, riser, elbow2, last}, nullptr, 2,
                                            &drag);
        }
        const auto link = hostutil::XDataStrings(elbow2, kPlaneLinkApp);
        ASSERT_TRUE(link);
        const host::ObjectId block = IdOfHandleText(plan->GetDatabase(), link->front());
        // Confirms that the new block is the elbow's plan view before the hidden lines are judged;
        // without a block there would be nothing to hide the lower piece.
        ASSERT_EQ(PipeComn_GetPartKind(block), 2) << "the elbow's plan view";
        const host::Point3d at = RuleComn_getInsertPos(block);
        // The block may be placed at either end of the plan piece, so its x decides which of the
        // two lower pieces should have been cut: below 500 the one at 0, otherwise the one at
        // 1000.
        const host::ObjectId under = std::fabs(at.x) < 500 ? below[0] : below[1];
        EXPECT_EQ(BlockHoldsLayer(under, L"_KX_RECOVER"), c.autoHide);
    }
}

// With a plan tee, the sign of the section piece's run picks the port: toward 1800 the one at
// 6050, toward 200 the one at 5950. Without one, a new block is made. The section tee lies 50 past
// its predecessor's end, and the plan predecessor ends at 5950, so it goes to 6000. With ,SE the
// section's own x of 1000 is used as it is.
TEST_F(SectionLinkTest, ATeeJointIsPlacedByItsPlanPortTowardThePieceOrByTheSectionCoordinate)
{
    struct Case {
        const char* name;
        bool planTee;         // the tee has a plan counterpart
        double sectionEndX;   // the section piece runs from the tee at 1000 to here
        const char* sec;      // [ｵﾌﾟｼｮﾝ] SEC
        double planX;         // where the plan piece (or the tee's new block) starts
    };
    const Case cases[] = {
        {"the plan tee's port toward the piece", true, 1800, "", 6050},
        {"the plan tee's port the other way", true, 200, "", 5950},
        {"a new tee block at the section offset", false, 1800, "", 6000},
        {"a new tee block by the section coordinate", false, 1800, ",SE", 1000},
    };
    double planY = 90000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planY += 1000;
        // The SEC text is set in each round, so the last row's option does not depend on what an
        // earlier round left.
        UseSettingsText("経路部品索引=C:\\kx\\Parts", std::string("SEC=") + c.sec);
        host::ObjectId planBefore, before, tee, piece;
        {
            const EditLocks locks(*this);
            // The plan predecessor ends at 5950; the section one at 950, 50 before the tee.
            planBefore = planBuilder->Pipe({5000, planY, 0}, {5950, planY, 0}, L"1000");
            before = sectionBuilder->Pipe({0, 1000, 0}, {950, 1000, 0}, L"1000");
            tee = sectionBuilder->Tee({1000, 1000, 0}, {{950, 1000, 0}, {1050, 1000, 0}},
                                      {{L"S120", L"50"}});
            piece = sectionBuilder->Pipe({1000, 1000, 0}, {c.sectionEndX, 1000, 0}, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planBefore, before));
            if (c.planTee) {
                const host::ObjectId planTee = planBuilder->Tee(
                    {6000, planY, 0},
                    {{5950, planY, 0}, {6050, planY, 0}, {6000, planY + 50, 0}});
                ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planTee, tee));
            }
        }
        MakeCurrent(*sectionA);
        {
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({before, tee, piece}, nullptr, 0);
        }
        // With a plan tee the start of the new piece is the thing to measure. Without one it is
        // the insertion point of the block made for the tee, found through the tee's link.
        if (c.planTee) {
            const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
            ASSERT_TRUE(link);
            host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
            ASSERT_FALSE(made.IsNull());
            std::vector<host::Point3d> ends;
            (void)KxComn_GetConnectPoint(made, ends, KXLENGTH_LAYER.c_str(), nullptr);
            ASSERT_GE(ends.size(), 2u);
            EXPECT_NEAR(ends[0].x, c.planX, 1e-6);
        } else {
            const auto link = hostutil::XDataStrings(tee, kPlaneLinkApp);
            ASSERT_TRUE(link);
            const host::ObjectId block = IdOfHandleText(plan->GetDatabase(), link->front());
            ASSERT_FALSE(block.IsNull());
            EXPECT_NEAR(RuleComn_getInsertPos(block).x, c.planX, 1e-6);
        }
    }
}

// For section A the place across the section is plan y. Counterparts at 7000.4 and 7000.9 count as
// in line and give 0; 7000 and 7300 do not and give 1. An elbow as the counterpart of the last
// part is erased and the answer is 0. No value at all means that this check does not decide.
TEST_F(SectionLinkTest, AJoinInASectionMeetsAtOneHeightOnlyWhereThePlanPartsLieInLine)
{
    struct Case {
        const char* name;
        double lastPlanY, piecePlanY;
        bool lastIsElbow;
        std::optional<int> flag;
    };
    const Case cases[] = {
        {"in line across the section", 7000.4, 7000.9, false, 0},
        {"apart across the section", 7000, 7300, false, 1},
        {"an elbow counterpart is erased", 7000, 7000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId last, piece, planLast, planPiece2;
        {
            const EditLocks locks(*this);
            planLast = c.lastIsElbow
                           ? planBuilder->Elbow({0, c.lastPlanY, 0}, {{0, c.lastPlanY, 0}})
                           : planBuilder->Pipe({0, c.lastPlanY, 0}, {500, c.lastPlanY, 0}, L"1000");
            // The section piece is vertical, but its plan counterpart is a level piece along y.
            // Its start y, the tested place across the section, is thus set by the table.
            planPiece2 = planBuilder->Pipe({800, c.piecePlanY, 0}, {800, c.piecePlanY + 900, 0},
                                           L"1000");
            last = sectionBuilder->Pipe({0, 1000, 0}, {500, 1000, 0}, L"1000");
            piece = sectionBuilder->Pipe({800, 500, 0}, {800, 1500, 0}, L"1000");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planLast, last));
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPiece2, piece));
        }
        MakeCurrent(*sectionA);
        std::optional<int> savedMode;
        {
            const host::DocumentLock commandLock(*sectionA);
            EXPECT_EQ(PipeComn_SectionJoinHeightFlag(last, piece, nullptr, savedMode), c.flag);
        }
        // The erase is a side effect of asking for the flag. A caller that still holds the plan
        // elbow's id must expect it to be erased.
        EXPECT_EQ(planLast.IsErased(), c.lastIsElbow);
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    }
    // Without a plan counterpart the section's own heights decide; outside a section nothing.
    host::ObjectId lone, linked;
    {
        const EditLocks locks(*this);
        lone = sectionBuilder->Pipe({0, 2000, 0}, {500, 2000, 0}, L"2000");
        linked = sectionBuilder->Pipe({800, 1500, 0}, {800, 2500, 0}, L"2000");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, linked));
    }
    std::optional<int> savedMode;
    MakeCurrent(*sectionA);
    EXPECT_EQ(PipeComn_SectionJoinHeightFlag(lone, linked, nullptr, savedMode), std::nullopt);
    MakeCurrent(*plan);
    EXPECT_EQ(PipeComn_SectionJoinHeightFlag(linked, linked, nullptr, savedMode), std::nullopt);
    // The saved mode is filled only when the function changes something that has to be put back.
    // After the two calls that decide nothing it must still be empty.
    EXPECT_FALSE(savedMode);
}

// The amount comes from the section and the direction from the plan: -500 with a section rise of
// 300 gives -300, and 500 with -250 gives 250. Copying the section's value straight over would
// turn the plan riser upside down.
TEST_F(SectionLinkTest, AReducerCommittedForAJoinGivesThePlanPartAfterItTheSectionRise)
{
    struct Case {
        const char* name;
        const wchar_t* planRise;
        const wchar_t* sectionRise;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"a downward riser keeps its sign", L"-500", L"300", L"-300"},
        {"an upward riser", L"500", L"-250", L"250"},
        {"the same magnitude stays", L"-300", L"300", L"-300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId reducer, riser, oldLast, planRiser;
        {
            const EditLocks locks(*this);
            planRiser = planBuilder->Fitting(L"RBS-001", {4000, 8000, 0}, {{4000, 8000, 0}}, L"01",
                                             {{L"S401", L"1000"}, {L"S304", c.planRise}});
            // The old last piece is passed separately, because it was there before the commit; the
            // committed list holds the reducer and the riser after it.
            oldLast = sectionBuilder->Pipe({0, 1000, 0}, {500, 1000, 0}, L"1000");
            reducer = sectionBuilder->Reducer({600, 1000, 0}, {{550, 1000, 0}, {650, 1000, 0}});
            riser = sectionBuilder->Fitting(L"RBS-001", {700, 1000, 0}, {{700, 1000, 0}}, L"01",
                                            {{L"S401", L"1000"}, {L"S304", c.sectionRise}});
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planRiser, riser));
        }
        MakeCurrent(*sectionA);
        {
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionJoinPlanStep({reducer, riser}, oldLast, nullptr, nullptr);
        }
        EXPECT_EQ(Attribute(planRiser, L"S304"), c.expected);
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    }
}

// Mirroring an elbow redraws what is connected to it at the same height. The piece at 1000 that
// starts at the elbow is in the request, and the riser at the same plan point, from 3000 to 3500,
// is not. The new fitting comes last in the request.
TEST_F(SectionLinkTest, AFittingMirroredIntoASectionRedrawsThePiecesConnectedAtItsHeight)
{
    CSecCtrl::RegisterPlan({plan, {L"A"}, {sectionA}});
    host::ObjectId before, elbow, after, riser, oldSection;
    {
        const EditLocks locks(*this);
        before = planBuilder->Pipe({0, 9000, 0}, {1000, 9000, 0}, L"1000");
        elbow = planBuilder->Elbow({1000, 9000, 0}, {{1000, 9000, 0}}, {{L"S401", L"1000"}});
        after = planBuilder->Pipe({1000, 9000, 0}, {1000, 9800, 0}, L"1000");
        riser = planBuilder->Fitting(L"RBS-001", {1000, 9000, 0}, {{1000, 9000, 0}}, L"01",
                                     {{L"S401", L"3000"}, {L"S304", L"500"}});
        oldSection = sectionBuilder->Pipe({1000, 1000, 0}, {1000, 1800, 0}, L"1000");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(after, oldSection));
    }
    MakeCurrent(*plan);
    // The recorder's part list is not cleared by SetUp, so parts from another test's request could
    // satisfy the checks below.
    MirrorDrawnParts().clear();
    PipeComn_SectionLinkAfterCommit({before, elbow}, nullptr, 0);
    const host::ObjectIdList& drawn = MirrorDrawnParts();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), elbow);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), after), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), riser), drawn.end())
        << "the riser lies at another height";
    // The redrawn piece's old section counterpart is erased as part of the redraw. The recorder
    // draws nothing, so no replacement appears and the erase is seen by itself.
    EXPECT_TRUE(oldSection.IsErased());
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
}

// The plan predecessor runs at 45 degrees, so plan and section lengths cannot be carried over
// directly. The section piece goes 600 across and 300 up: its middle height is 1000 + 150 = 1150,
// its slope 300 / 600 = 0.5, and its plan length 600, not the slanted length of about 671.
TEST_F(SectionLinkTest, AfterAnAngledPlanRouteThePlanPieceFollowsTheSectionAtItsMiddleHeight)
{
    host::ObjectId planBefore, before, elbow, piece;
    {
        const EditLocks locks(*this);
        planBefore = planBuilder->Pipe({0, 10000, 0}, {600, 10600, 0}, L"1000");
        before = sectionBuilder->Pipe({0, 1000, 0}, {1000, 1000, 0}, L"1000");
        elbow = sectionBuilder->Elbow({1000, 1000, 0}, {{1000, 1000, 0}});
        piece = sectionBuilder->Pipe({1000, 1000, 0}, {1600, 1300, 0}, L"1150");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planBefore, before));
    }
    MakeCurrent(*sectionA);
    {
        const host::DocumentLock commandLock(*sectionA);
        PipeComn_SectionLinkAfterCommit({before, elbow, piece}, nullptr, 0);
    }
    const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
    ASSERT_TRUE(link);
    const host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
    ASSERT_FALSE(made.IsNull());
    EXPECT_DOUBLE_EQ(host::WtoF(Attribute(made, L"S401")), 1150.0);
    EXPECT_DOUBLE_EQ(host::WtoF(Attribute(made, L"S402")), 0.5);
    EXPECT_NEAR(LengthOf(made), 600.0, 1e-6) << "the section piece's horizontal length";
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

// The piece is committed between two parts that have plan counterparts, so the plan piece is set
// between these. In the first row the plan elbows are 800 apart and a piece of that length fits.
// In the second they share one point, since the section parts lie above each other, and the result
// is a riser of kind 7.
TEST_F(SectionLinkTest, APieceJoinedBetweenTwoLinkedPartsGetsItsPlanPieceBetweenTheirCounterparts)
{
    struct Case {
        const char* name;
        host::Point3d pieceEnd;  // the section piece runs from (0, 1000)
        host::Point3d thirdAt;
        int planKind;
    };
    const Case cases[] = {
        {"across the section", {800, 1000, 0}, {800, 1000, 0}, 1},
        {"vertical", {0, 1600, 0}, {0, 1600, 0}, 7},
    };
    double planX = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round moves 5000 along plan x, clear of the elbows and the piece that the round
        // before left in the plan.
        planX += 5000;
        host::ObjectId planFirst, planThird, first, piece, third;
        {
            const EditLocks locks(*this);
            planFirst = planBuilder->Elbow({planX, 20000, 0}, {{planX, 20000, 0}});
            planThird = planBuilder->Elbow({planX + c.thirdAt.x, 20000, 0},
                                           {{planX + c.thirdAt.x, 20000, 0}});
            first = sectionBuilder->Elbow({0, 1000, 0}, {{0, 1000, 0}});
            piece = sectionBuilder->Pipe({0, 1000, 0}, c.pieceEnd, L"1000");
            third = sectionBuilder->Elbow(c.thirdAt, {c.thirdAt});
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planFirst, first));
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planThird, third));
        }
        MakeCurrent(*sectionA);
        {
            const host::DocumentLock commandLock(*sectionA);
            PipeComn_SectionLinkAfterCommit({first, piece, third}, nullptr, 3);
        }
        const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
        ASSERT_TRUE(link);
        const host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
        ASSERT_FALSE(made.IsNull());
        EXPECT_EQ(PipeComn_GetPartKind(made), c.planKind);
        if (c.planKind == 1)
            EXPECT_NEAR(LengthOf(made), 800.0, 1e-6);
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    }
}

// The pump has two ports in both drawings. The section piece starts at 0,1000, the pump's port on
// the plus side, so the plan piece must end at 3050 and not at 2950. Its length becomes 4000 -
// 3050 = 950 although the section piece is 1000 long: the plan parts fix both ends.
TEST_F(SectionLinkTest, APieceDrawnFromEquipmentInASectionRunsInThePlanToTheEquipmentsMatchingPort)
{
    host::ObjectId planPump, planElbow, planLast, pump, piece, elbow, last;
    {
        const EditLocks locks(*this);
        planPump = planBuilder->Fitting(L"KK-PUMP", {3000, 30000, 0},
                                        {{3050, 30000, 0}, {2950, 30000, 0}}, nullptr,
                                        {{L"S401", L"1000"}});
        planElbow = planBuilder->Elbow({4000, 30000, 0}, {{4000, 30000, 0}});
        planLast = planBuilder->Pipe({4000, 30000, 0}, {5000, 30000, 0}, L"1000");
        pump = sectionBuilder->Fitting(L"KK-PUMP", {-50, 1000, 0}, {{0, 1000, 0}, {-100, 1000, 0}},
                                       nullptr, {{L"S401", L"1000"}});
        piece = sectionBuilder->Pipe({0, 1000, 0}, {1000, 1000, 0}, L"1000");
        elbow = sectionBuilder->Elbow({1000, 1000, 0}, {{1000, 1000, 0}});
        last = sectionBuilder->Pipe({1000, 1000, 0}, {1000, 2000, 0}, L"1000");
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planPump, pump));
        // The piece is first linked to the plan elbow and not to a piece of its own. The commit
        // has to replace this link by the new plan piece, and the ASSERT_NE below makes sure that
        // it did.
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planElbow, piece));
        ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planLast, last));
    }
    MakeCurrent(*sectionA);
    {
        const host::DocumentLock commandLock(*sectionA);
        PipeComn_SectionLinkAfterCommit({pump, piece, elbow, last}, nullptr, 2);
    }
    const auto link = hostutil::XDataStrings(piece, kPlaneLinkApp);
    ASSERT_TRUE(link);
    host::ObjectId made = IdOfHandleText(plan->GetDatabase(), link->front());
    ASSERT_FALSE(made.IsNull());
    ASSERT_NE(made, planElbow);
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(made, ends, KXLENGTH_LAYER.c_str(), nullptr);
    ASSERT_GE(ends.size(), 2u);
    // The order of the ends is fixed here: the piece starts at the elbow's side and runs to the
    // pump, against the direction in which the section piece was drawn.
    EXPECT_TRUE(ends[0].IsEqualTo({4000, 30000, 0})) << ends[0].x << "," << ends[0].y;
    EXPECT_TRUE(ends[1].IsEqualTo({3050, 30000, 0})) << ends[1].x << "," << ends[1].y;
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

// Works on texts and numbers without a drawing. Heights are rounded to the nearest whole number,
// so 1200.4 and 1199.6 both give 1200. The rise is the drag height less the start height, 1200 -
// 500 = 700 or 200 - 500 = -300, and the direction is its sign or that of the mark.
TEST(SectionPlanRiserHeightsTest, TheDragHeightSetsTheHeightsOfThePlanRiserSymbolARunStartsAt)
{
    struct Case {
        const wchar_t* s401;
        const wchar_t* s304;
        double dragY;
        int pieces;
        bool farEndAbove;
        const wchar_t* newS401;
        const wchar_t* newS304;
        int direction;
    };
    const Case cases[] = {
        // No height yet: the drag height, the mark by the first part's far end (two pieces).
        {L"", L"", 1200.4, 2, true, L"1200", L"+", 1},
        {L"", L"", 1199.6, 2, false, L"1200", L"-", -1},
        // More than two pieces always fall.
        {L"", L"", 800, 3, true, L"800", L"-", -1},
        // A height and a rise: the height stays, the rise reaches the drag height.
        {L"500", L"300", 1200, 2, true, L"500", L"700", 1},
        {L"500", L"300", 200, 3, true, L"500", L"-300", -1},
        // A mark with fewer than three pieces is replaced by the rise.
        {L"500", L"+", 1200, 2, false, L"500", L"700", 1},
        // A mark with three or more pieces: the drag height, the mark kept and followed.
        {L"500", L"+", 1200, 3, false, L"1200", L"+", 1},
        {L"500", L"-", 1200, 4, true, L"1200", L"-", -1},
    };
    for (const Case& c : cases) {
        // The rows have no names, so the index, taken from the element's address within the array,
        // is what identifies a failing one.
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        const SectionPlanRiserHeights h =
            PipeComn_SectionPlanRiserHeights(c.s401, c.s304, c.dragY, c.pieces, c.farEndAbove);
        EXPECT_EQ(h.s401, c.newS401);
        EXPECT_EQ(h.s304, c.newS304);
        EXPECT_EQ(h.direction, c.direction);
        // Reports on the S401 text as it came in, not on the returned one, which is filled by
        // then.
        EXPECT_EQ(h.s401WasEmpty, std::wstring(c.s401).empty());
    }
}

// The run goes through a section riser symbol and starts at a piece linked to a plan riser. With a
// drag point at 1200.2 the plan riser keeps 500 and gets the rounded rise 700, and its link moves
// from the first piece to the last. Without one both the rise and the link stay as they were.
TEST_F(SectionLinkTest, ARunDrawnFromAPlanRiserSymbolGivesItTheDragHeightAndTheMeetingPiece)
{
    for (const bool withDrag : {true, false}) {
        SCOPED_TRACE(withDrag ? "with the drag point" : "without a drag point");
        host::ObjectId planRiser, planLast, first, elbow, riser, elbow2, last;
        {
            const EditLocks locks(*this);
            planRiser = planBuilder->Fitting(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                             {{L"S401", L"500"}, {L"S304", L"300"}});
            planLast = planBuilder->Pipe({0, 0, 0}, {1000, 0, 0}, L"1500");
            first = sectionBuilder->Pipe({0, 500, 0}, {0, 0, 0}, L"500");
            elbow = sectionBuilder->Elbow({0, 0, 0}, {{0, 0, 0}});
            riser = sectionBuilder->Fitting(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, L"01",
                                            {{L"S401", L"0"}, {L"S304", L"500"}});
            elbow2 = sectionBuilder->Elbow({500, 500, 0}, {{500, 500, 0}});
            last = sectionBuilder->Pipe({500, 500, 0}, {500, 1500, 0}, L"500");
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planRiser, first));
            ASSERT_TRUE(pipe::testing::LinkPlanAndSection(planLast, last));
        }
        // Both symbols must be recognised as risers, the one in the plan that the run starts at
        // and the one in the section inside it. Otherwise the case without a drag point would pass
        // for the wrong reason.
        ASSERT_EQ(PipeComn_GetPartKind(planRiser), 7);
        ASSERT_EQ(PipeComn_GetPartKind(riser), 7);
        MakeCurrent(*sectionA);
        const host::Point3d drag(500, 1200.2, 0);
        {
            const host::DocumentLock commandLock(*sectionA);
            // The drag point is optional and passed as a pointer; null means that no height was
            // dragged, which is different from a drag to height 0.
            PipeComn_SectionLinkAfterCommit({first, elbow, riser, elbow2, last}, nullptr, 2,
                                            withDrag ? &drag : nullptr);
        }
        if (withDrag) {
            // S401 stays, the rise reaches the drag height; the last piece leaves 500 upward,
            // the first downward, so the riser symbol is linked to the last one.
            EXPECT_EQ(Attribute(planRiser, L"S401"), L"500");
            EXPECT_EQ(Attribute(planRiser, L"S304"), L"700");
            EXPECT_EQ(hostutil::XDataStrings(planRiser, kPlaneLinkApp)->front(),
                      KxceComn_GetHandleStringById(last));
        } else {
            EXPECT_EQ(Attribute(planRiser, L"S304"), L"300");
            EXPECT_EQ(hostutil::XDataStrings(planRiser, kPlaneLinkApp)->front(),
                      KxceComn_GetHandleStringById(first));
        }
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    }
}

}  // namespace
}  // namespace tarvo::testing::linked_section_parts_test
