// The flexible-duct plan parts of a route drawn in a linked section: the plan straight piece
// (fixed "ANSI31" hatch, the section piece's records and line style, its points) and the riser
// mark (the template's records with whole-number heights and the direction items), each against
// the duct engine's own maker, and the flexible mirroring making its parts with them.
#include "duct_hatch_patterns.h"
#include "linked_mirror_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/linked/flex_plan_makers.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/flexduct/linked/section_mirror_flex.h"
#include "tarvo/duct/preview/route_end_stands.h"

#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Tests the two makers of flexible plan parts, KDuctCore_MakePlanStraightPiece and
// KDuctCore_MakePlanRiserSymbol, first alone and then through KDuctCore_MirrorSectionRouteToPlan.
// A styled section piece serves as the source; the maker runs as a command of the plan, and the
// new part is judged by its block's lines, its records and its attributes. Where the duct engine
// has a maker of its own, it runs on the same input to show that the two differ as intended. The
// layer named here must exist in both drawings, as a plan piece takes over the section piece's
// layer.
constexpr const wchar_t* kFlexMakersLayer = L"M-DUCT-FLEX";

// The patterns of the hatch lines in the part's block.
std::set<std::wstring> FlexMakersHatchPatterns(host::ObjectId part)
{
    // A set, so the many hatch lines of one part come down to one entry per pattern. A part whose
    // block cannot be opened gives an empty set, which does not equal the expected single pattern.
    std::set<std::wstring> patterns;
    host::ObjectId blockId;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        blockId = reference->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return patterns;
    for (const host::ObjectId id : block->EntityIds()) {
        // Hatch lines are told from outlines by this record, whose first string is the pattern
        // name; entities without it are passed over.
        const auto marker = hostutil::XDataStrings(id, L"KX_DUCT_HATCHING");
        if (marker && !marker->empty())
            patterns.insert(marker->front());
    }
    return patterns;
}

// Half the distance between the piece's long side lines (lines along the block's x axis of at
// least 500), read in the block: the plan width shown.
double FlexMakersHalfWidth(host::ObjectId part)
{
    // Stays -1 when no long line is found, which no expected width can match.
    double half = -1.0;
    host::ObjectId blockId;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        blockId = reference->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return half;
    for (const host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || std::abs(line->Start().y - line->End().y) > 1e-6 ||
            line->Start().DistanceTo(line->End()) < 500.0)
            continue;
        // Takes the axis to lie on y = 0 of the block, so the distance of a side line from it is
        // half the width: lines at 200 and -200 both give 200. The maximum keeps a line on the
        // axis itself, at 0, from winning.
        half = std::max(half, std::abs(line->Start().y));
    }
    return half;
}

std::wstring FlexMakersParaValue(const host::StringList& para, const std::wstring& key)
{
    for (const std::wstring& item : para) {
        // The key has to include its colon: "ARM1:" on "ARM1:30.000000" gives "30.000000". The
        // first match counts, and a missing key gives a text of its own so that it cannot be taken
        // for an empty value.
        if (item.starts_with(key))
            return item.substr(key.size());
    }
    return L"<absent>";
}

class FlexPlanMakersTest : public SectionMirrorTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in a called function only leaves that function; the wrapper ends
        // this SetUp as well, before it works on drawings that were not set up.
        ASSERT_NO_FATAL_FAILURE(SectionMirrorTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        for (host::Document* document : {plan, section}) {
            const host::DocumentLock lock(*document);
            ASSERT_TRUE(host::FindOrAddLayer(document->GetDatabase(), kFlexMakersLayer));
        }
    }

    // A level rectangular section piece in its own style, its parameter list naming a hatch
    // pattern of its own ("ANSI37") and a material.
    host::ObjectId StyledSectionPiece(const Point3d& a, const Point3d& b)
    {
        const BuildLocks locks(*this);
        const host::ObjectId piece = SectionPiece(L"RT-S09", a, b);
        // The list names ANSI37, so a plan piece hatched ANSI31 cannot have taken its pattern from
        // here. The material 1 and the angle 0 are likewise values that the riser mark test looks
        // for or expects to be replaced.
        sectionDuct->SetDuctPara(
            piece, {L"角ﾀﾞｸﾄ", L"ARM1:0.000000", L"Hatch:ANSI37", L"材質:1", L"複線角度:0.000000"});
        auto entity = host::OpenForWrite<host::Entity>(piece);
        // EXPECT and a plain test stand here because an ASSERT returns without a value, which a
        // function returning an id does not allow.
        EXPECT_TRUE(entity);
        if (entity) {
            EXPECT_EQ(entity->SetLayer(kFlexMakersLayer), host::Status::Ok);
            EXPECT_EQ(entity->SetColorIndex(3), host::Status::Ok);
            EXPECT_EQ(entity->SetLineWeight(host::LineWeight::W035), host::Status::Ok);
            EXPECT_EQ(entity->SetLinetype(L"Continuous"), host::Status::Ok);
        }
        return piece;
    }
};

TEST_F(FlexPlanMakersTest, ThePlanStraightPieceIsHatchedAnsi31AndCarriesTheSectionPiece)
{
    const host::ObjectId sectionPiece = StyledSectionPiece({1000, 3000, 0}, {2000, 3000, 0});
    host::ObjectId flexible, duct;
    // -2 is neither the 0 of success nor the -1 of refusal, so a result that was never assigned is
    // noticed.
    int flexResult = -2, ductResult = -2;
    // Both makers get the same section piece and the same points within one command, so a
    // difference between the two parts comes from the makers.
    RunIn(*plan, [&] {
        const std::vector<Point3d> points{
            {0, 500, 0}, {1000, 500, 0}, {100, 500, 0}, {900, 500, 0}};
        flexResult = KDuctCore_MakePlanStraightPiece(sectionPiece, points, &flexible, nullptr);
        ductResult = DuctCore_MakePlaneRoute(sectionPiece, points, &duct);
    });
    ASSERT_EQ(flexResult, 0);
    ASSERT_FALSE(flexible.IsNull());
    EXPECT_EQ(FlexMakersHatchPatterns(flexible), std::set<std::wstring>{L"ANSI31"});
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA"}) {
        SCOPED_TRACE(host::ToUtf8(app));
        // Two empty records would also be equal, so the source is first shown to have one.
        // KX_DUCTPARA is copied unchanged and still says "Hatch:ANSI37" on a piece drawn with
        // ANSI31.
        EXPECT_FALSE(Record(sectionPiece, app).empty());
        EXPECT_EQ(Record(flexible, app), Record(sectionPiece, app));
    }
    // The maker links one way, from the plan piece to the section piece. The way back is for the
    // caller to write, as the mirror test below shows.
    EXPECT_EQ(Record(flexible, L"KX_PLANE"), host::StringList{HandleOf(sectionPiece)});
    EXPECT_TRUE(Record(sectionPiece, L"KX_PLANE").empty()) << "the section piece is not written";
    {
        auto entity = host::OpenForRead<host::Entity>(flexible);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->Layer(), kFlexMakersLayer);
        EXPECT_EQ(entity->ColorIndex(), 3);
        EXPECT_EQ(entity->GetLineWeight(), host::LineWeight::W035);
        EXPECT_TRUE(host::EqualCaseless(entity->Linetype(), L"Continuous"));
    }

    // The duct engine's maker is unchanged: the piece's own pattern.
    ASSERT_EQ(ductResult, 0);
    EXPECT_EQ(FlexMakersHatchPatterns(duct), std::set<std::wstring>{L"ANSI37"});
}

TEST_F(FlexPlanMakersTest, ThePlanStraightPieceTakesItsAxisAndExtentFromThePoints)
{
    struct Case {
        const char* what;
        std::vector<Point3d> points;
        Point3d extentFrom, extentTo;
    };
    // With three points the third splits the line and the longer part is kept. At 700 the parts
    // measure 700 and 300, so the extent runs from point 1 to point 3; at 300 they measure 300 and
    // 700, so it runs from point 3 to point 2. With four points the first two give the axis and
    // the last two the extent, here 100 to 900.
    const Case cases[] = {
        {"two points: both lines", {{0, 500, 0}, {1000, 500, 0}}, {0, 500, 0}, {1000, 500, 0}},
        {"three, point 1 to 3 when it is not shorter",
         {{0, 500, 0}, {1000, 500, 0}, {700, 500, 0}},
         {0, 500, 0},
         {700, 500, 0}},
        {"three, point 3 to 2 when it is longer",
         {{0, 500, 0}, {1000, 500, 0}, {300, 500, 0}},
         {300, 500, 0},
         {1000, 500, 0}},
        {"four: the extent from the last two",
         {{0, 500, 0}, {1000, 500, 0}, {100, 500, 0}, {900, 500, 0}},
         {100, 500, 0},
         {900, 500, 0}},
    };
    const host::ObjectId sectionPiece = StyledSectionPiece({1000, 3000, 0}, {2000, 3000, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId made;
        int result = -2;
        RunIn(*plan, [&] {
            result = KDuctCore_MakePlanStraightPiece(sectionPiece, c.points, &made, nullptr);
        });
        ASSERT_EQ(result, 0);
        const std::vector<Point3d> lengths = duct::LengthPointsOf(made);
        // Checked with ASSERT because the two elements are read right after it.
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_TRUE(NearPoint(lengths[0], c.extentFrom)) << lengths[0].x;
        EXPECT_TRUE(NearPoint(lengths[1], c.extentTo)) << lengths[1].x;
    }
}

TEST_F(FlexPlanMakersTest, ThePlanWidthIsTheSectionPiecesSizeByShapeOrTheWidthText)
{
    struct Case {
        const char* what;
        bool round;
        const wchar_t* widthText;  // null: none
        double halfWidth;
    };
    // The width shown is the full size, so half of it is expected: 400 gives 200, the round size
    // 250 gives 125, and the text 300 gives 150 although the piece itself is 400 wide.
    const Case cases[] = {
        {"rectangular: S121 400", false, nullptr, 200.0},
        {"round: S120 250", true, nullptr, 125.0},
        {"a width text 300 over S121", false, L"300", 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new piece for each case, so that the shape and size written for the round one do not
        // carry over to the next.
        const host::ObjectId sectionPiece = StyledSectionPiece({1000, 3000, 0}, {2000, 3000, 0});
        if (c.round) {
            const BuildLocks locks(*this);
            ASSERT_EQ(DuctCore_SetEntityAttr(sectionPiece, L"S016", L"MARU"), 0);
            ASSERT_EQ(DuctCore_SetEntityAttr(sectionPiece, L"S120", L"250"), 0);
        }
        const std::wstring width = c.widthText != nullptr ? c.widthText : L"";
        host::ObjectId made;
        int result = -2;
        RunIn(*plan, [&] {
            // Without a text the maker gets a null pointer, not the empty string held in width;
            // null is what makes it use the section piece's own size.
            result =
                KDuctCore_MakePlanStraightPiece(sectionPiece, {{0, 500, 0}, {1000, 500, 0}}, &made,
                                                c.widthText != nullptr ? &width : nullptr);
        });
        ASSERT_EQ(result, 0);
        EXPECT_NEAR(FlexMakersHalfWidth(made), c.halfWidth, 1e-6);
    }
}

TEST_F(FlexPlanMakersTest, APlanStraightPieceThatCannotBeMadeLeavesNothing)
{
    const host::ObjectId sectionPiece = StyledSectionPiece({1000, 3000, 0}, {2000, 3000, 0});
    struct Case {
        const char* what;
        host::ObjectId source;
        std::vector<Point3d> points;
    };
    const Case cases[] = {
        {"one point", sectionPiece, {{0, 500, 0}}},
        {"no points", sectionPiece, {}},
        {"no section piece", host::ObjectId(), {{0, 500, 0}, {1000, 500, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case; an equal count afterwards shows that a refused call left no
        // half-made part in the plan.
        const std::size_t before = ModelSpaceOf(*plan).size();
        host::ObjectId made = sectionPiece;  // any stale value is cleared
        // Starts at the success value, so the -1 has to come from the call.
        int result = 0;
        RunIn(*plan, [&] {
            result = KDuctCore_MakePlanStraightPiece(c.source, c.points, &made, nullptr);
        });
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(made.IsNull());
        EXPECT_EQ(ModelSpaceOf(*plan).size(), before);
    }
}

TEST_F(FlexPlanMakersTest, TheRiserMarkIsTheFlexibleStandWithWholeHeightsAndItsDirection)
{
    struct Case {
        const char* what;
        // First and second height of the run rather than lower and higher: the drop case passes
        // 3000 before 2000.6, and S401 takes the first one.
        double lower, upper;
        const wchar_t* s401;
        const wchar_t* s304;
        const wchar_t* direction;  // of the angle 30
    };
    // The order of rounding shows in the first case: the raw run 3349.6 - 2350.4 is 999.2 and
    // would round to 999, while the rounded ends give 1000. In the drop, 2000.6 becomes 2001 and
    // the run -999. A run of zero or more turns the angle by 180, so 30 becomes 210; a negative
    // run keeps 30.
    const Case cases[] = {
        // Each end is rounded before the run is taken: 3350 - 2350.
        {"a rise points against the angle", 2350.4, 3349.6, L"2350", L"1000", L"210.000000"},
        {"a drop points along it", 3000.0, 2000.6, L"3000", L"-999", L"30.000000"},
        {"no rise counts as a rise", 2500.0, 2500.0, L"2500", L"0", L"210.000000"},
    };
    // A vertical section piece, 1000 high in the section drawing. Its size, link record and
    // material should come back on the mark, while the heights come from the arguments.
    const host::ObjectId templ = StyledSectionPiece({1000, 2500, 0}, {1000, 3500, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId mark, ductMark;
        int result = -2;
        // The result of the duct engine's inserter is not kept; its mark is checked further down
        // by its id and its parameter list.
        RunIn(*plan, [&] {
            result = KDuctCore_MakePlanRiserSymbol(30.0, {500, 500, 0}, templ, c.lower, c.upper,
                                                   L"01", &mark);
            (void)DuctCore_InsertStandSymbol(30.0, {500, 500, 0}, templ, c.lower, c.upper, L"01",
                                             ductMark);
        });
        ASSERT_EQ(result, 0);
        ASSERT_FALSE(mark.IsNull());
        EXPECT_TRUE(duct::PartNameOf(mark).starts_with(L"RBS-"));
        EXPECT_EQ(DuctCore_GetPartKindDetail(mark), 5) << "a riser mark";
        EXPECT_TRUE(NearPoint(InsertionOf(mark), {500, 500, 0}));
        EXPECT_EQ(Attr(mark, L"S401"), c.s401);
        EXPECT_EQ(Attr(mark, L"S304"), c.s304);
        EXPECT_EQ(Attr(mark, L"S121"), Attr(templ, L"S121"));
        EXPECT_EQ(Attr(mark, L"S122"), Attr(templ, L"S122"));
        // The link record is the template's unchanged, unlike the parameter list, which is written
        // anew and takes over the material.
        EXPECT_EQ(Record(mark, L"KX_LINK"), Record(templ, L"KX_LINK"));
        // The flexible stand's own list: the template's material, the arm by the run's sense,
        // the double-line angle the rotation.
        const host::StringList para = Record(mark, L"KX_DUCTPARA");
        ASSERT_FALSE(para.empty());
        EXPECT_EQ(para.front(), L"角立ﾀﾞｸﾄ") << "a rectangular template";
        EXPECT_EQ(FlexMakersParaValue(para, L"複線PG:"), L"立ﾀﾞｸﾄ");
        EXPECT_EQ(FlexMakersParaValue(para, L"材質:"), L"1");
        EXPECT_EQ(FlexMakersParaValue(para, L"ARM1:"), c.direction);
        // The template says 0.000000 here, so 30.000000 shows that the angle is the one passed in.
        // ARM1 differs from it by 180 in a rise and equals it in a drop.
        EXPECT_EQ(FlexMakersParaValue(para, L"複線角度:"), L"30.000000");
        EXPECT_TRUE(Record(mark, L"KX_PLANE").empty()) << "linking is the caller's";

        // The duct engine's inserter is unchanged: a stand duct's own list.
        ASSERT_FALSE(ductMark.IsNull());
        const host::StringList ductPara = Record(ductMark, L"KX_DUCTPARA");
        ASSERT_FALSE(ductPara.empty());
        // The template's list begins with this text, so a plain copy of it would fail here.
        EXPECT_NE(ductPara.front(), L"角ﾀﾞｸﾄ");
    }
}

TEST_F(FlexPlanMakersTest, ARiserMarkWithoutATemplateRecordIsNotMade)
{
    const host::ObjectId templ = StyledSectionPiece({1000, 2500, 0}, {1000, 3500, 0});
    {
        const BuildLocks locks(*this);
        // Writing an empty list takes the attribute strings away from a piece that is otherwise
        // complete, so the refusal is due to the missing record.
        ASSERT_EQ(hostutil::WriteXDataStrings(templ, L"KX_ATTR", {}),
                  hostutil::XDataWrite::Written);
    }
    // The first source exists but has no attributes, the second is a null id. Both must give -1,
    // clear the stale id in mark and add nothing to the plan.
    for (const host::ObjectId source : {templ, host::ObjectId()}) {
        const std::size_t before = ModelSpaceOf(*plan).size();
        host::ObjectId mark = templ;
        int result = 0;
        RunIn(*plan, [&] {
            result =
                KDuctCore_MakePlanRiserSymbol(0.0, {500, 500, 0}, source, 2000, 3000, L"01", &mark);
        });
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(mark.IsNull());
        EXPECT_EQ(ModelSpaceOf(*plan).size(), before);
    }
}

// The flexible mirroring makes its plan pieces and riser marks with these makers.
class FlexMirrorMakersTest : public FlexPlanMakersTest {
protected:
    void MirrorFlex(const host::ObjectIdList& route)
    {
        // Run as a command of the section with the plan passed as the target, the reverse of the
        // maker tests above. RunIn also checks that the section is current again and that the
        // locks on both drawings are as before.
        RunIn(*section, [&] {
            KDuctCore_MirrorSectionRouteToPlan(&drag, route, *plan, L"A", &palette, 0, {}, &view,
                                               {}, 0, &out);
        });
    }
    CKDuctView palette;
    host::ViewParams view;
};

TEST_F(FlexMirrorMakersTest, ALevelEndGetsAnAnsi31PlanPiece)
{
    // From the foot of a riser: the riser mark, a bend, a level piece of 1000 picked at 3000.
    host::ObjectIdList route;
    {
        // The locks end with this block, before the mirroring, so that the call runs under the
        // command lock of RunIn alone. The styled piece is added after the block because
        // StyledSectionPiece takes locks of its own.
        const BuildLocks locks(*this);
        route.push_back(SectionSymbol(L"RBS-S01", {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 3000, 0}));
        const host::ObjectId planRiser =
            duct->Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}},
                          {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {planRiser});
        // Ties the first part of the route to its plan riser, which is already in a duct group;
        // the mirroring has this plan part to start from.
        PointTo(route[0], planRiser);
    }
    route.push_back(StyledSectionPiece({1000, 3000, 0}, {2000, 3000, 0}));
    // The picked point is the free end of the last piece in the route.
    drag.point = {2000, 3000, 0};
    MirrorFlex(route);
    ASSERT_FALSE(out.empty());
    // The plan part made for the end of the route is the last one in out.
    const host::ObjectId piece = out.back();
    EXPECT_TRUE(duct::PartNameOf(piece).starts_with(L"RT"));
    EXPECT_EQ(FlexMakersHatchPatterns(piece), std::set<std::wstring>{L"ANSI31"});
    // The whole list is copied, including the name ANSI37, although the lines just checked are
    // ANSI31.
    EXPECT_EQ(Record(piece, L"KX_DUCTPARA"), Record(route[2], L"KX_DUCTPARA"));
    EXPECT_EQ(Attr(piece, L"S401"), L"2700") << "the joint's height, written by the caller";
    EXPECT_EQ(Attr(piece, L"S304"), L"1000");
    // The link back from the section piece, which the maker by itself leaves unwritten, is there
    // after the mirroring.
    const host::StringList link = Record(route[2], L"KX_PLANE");
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(link.front(), HandleOf(piece));
}

TEST_F(FlexMirrorMakersTest, AVerticalEndGetsARiserMarkOfTheVerticalPiecesRecords)
{
    host::ObjectIdList route;
    {
        const BuildLocks locks(*this);
        route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        route.push_back(SectionSymbol(L"RBL-S01", {1000, 2500, 0}));
        const host::ObjectId planPiece =
            duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {planPiece});
        // Here the route starts from a level piece that has its plan piece; the bend then leads
        // into the vertical end.
        PointTo(route[0], planPiece);
    }
    route.push_back(StyledSectionPiece({1000, 2500, 0}, {1000, 3500, 0}));
    drag.point = {1000, 3500, 0};
    MirrorFlex(route);
    ASSERT_FALSE(out.empty());
    const host::ObjectId mark = out.back();
    EXPECT_TRUE(duct::PartNameOf(mark).starts_with(L"RBS-"));
    const host::StringList para = Record(mark, L"KX_DUCTPARA");
    ASSERT_FALSE(para.empty());
    EXPECT_EQ(para.front(), L"角立ﾀﾞｸﾄ") << "the stand list of the rectangular vertical piece";
    EXPECT_EQ(Attr(mark, L"S401"), L"2350");
    // The run of the vertical piece, from 2500 to 3500 in the section.
    EXPECT_EQ(Attr(mark, L"S304"), L"1000");
    EXPECT_TRUE(InDuctGroup(mark));
    // The maker leaves this record empty; the mirroring fills it with the handle of the vertical
    // piece and the direction code "A" it was called with.
    EXPECT_EQ(Record(mark, L"KX_PLANE"), (host::StringList{HandleOf(route[2]), L"A"}));
}

}  // namespace
}  // namespace tarvo::testing
