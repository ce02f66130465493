// The flexible-duct section builder through the entry the section commands call, with the
// builder the plug-in's reset registers: its fitting types and exact view table, its own letter
// and group, the fitting placement rules, and risers that keep their height and their own names.
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/tests/duct_hatch_patterns.h"
#include "tarvo/duct/tests/duct_route_builder.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_rise_states.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/kduct_fitting_section.h"
#include "tarvo/routeedit/section/kduct_section_state.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using namespace tarvo::section::kduct;

host::StringList FlexXd(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

TEST(KDuctSectionRulesTest, FittingTypesAreTheDuctsButForTheVariantElbows)
{
    struct Case {
        const wchar_t* code;
        int type;
    };
    for (const Case& c : {Case{L"LJD120", 15}, Case{L"LJD111", 2}, Case{L"LJD121", 16},
                          Case{L"RTTORTM1", 52}, Case{L"LJD121K", 0}, Case{L"LJD127K", 0},
                          Case{L"LJD12BK", 0}, Case{L"LJD120T", 0}, Case{L"ljd120", 0}}) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(GetKDuctFittingType({L"VsNo:1", std::wstring(L"複線PG:") + c.code}), c.type);
    }
}

TEST(KDuctSectionRulesTest, FittingHeightsAndPlacement)
{
    const double depth = 500.0;
    const host::StringList elbow{L"複線PG:LJD120", L"VsNo:3", L"W1:400", L"H1:300", L"H2:250"};
    const KDuctFittingSizes end = KDuctFittingSize(elbow, true, 90, &depth);
    EXPECT_DOUBLE_EQ(end.h, 500.0);
    EXPECT_DOUBLE_EQ(KDuctFittingY(L"LJD120", 3, true, 2500.0, 0.0, end), 2750.0);
    // Without a connected duct the rectangular rule: H1 and W1.
    const KDuctFittingSizes plain = KDuctFittingSize(elbow, true, 90, nullptr);
    EXPECT_DOUBLE_EQ(plain.h, 300.0);
    EXPECT_DOUBLE_EQ(plain.w, 400.0);
    // An angled elbow at 45 off the axes takes H2; a round fitting D1 and sits at its level.
    const host::StringList angled{L"複線PG:LJD121", L"VsNo:1", L"A2:45", L"H1:300", L"H2:250"};
    EXPECT_DOUBLE_EQ(KDuctFittingSize(angled, true, 45, nullptr).h, 250.0);
    const host::StringList round{L"複線PG:LJD111", L"VsNo:1", L"D1:200"};
    const KDuctFittingSizes r = KDuctFittingSize(round, false, 0, nullptr);
    EXPECT_DOUBLE_EQ(r.h, 200.0);
    EXPECT_DOUBLE_EQ(KDuctFittingY(L"LJD111", 1, false, 2500.0, 100.0, r), 2600.0);
    // A tee LJD110 of VsNo 3 is lowered by half its height again.
    EXPECT_DOUBLE_EQ(KDuctFittingY(L"LJD110", 3, true, 2500.0, 0.0, {300.0, 0.0}), 2500.0);
}

class KDuctSectionRunTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("視方向.txt"),
                      SystemDir() / fs::u8path("視方向.txt"));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
        builder.emplace(Db());
    }

    void TearDown() override
    {
        builder.reset();
        HideDrawingTest::TearDown();
    }

    host::ObjectId Elbow(const std::wstring& name, const std::wstring& code, int vsNo,
                         double direction, const host::StringList& more = {})
    {
        host::StringList para{L"角エルボ", L"VsNo:" + std::to_wstring(vsNo), L"複線PG:" + code,
                              L"複線角度:" + std::to_wstring(direction), L"W1:400", L"H1:300",
                              L"W2:300", L"H2:250", L"L1:100", L"L2:120", L"R1:300", L"B:50",
                              L"OR:560", L"F1:30", L"F2:30"};
        para.insert(para.end(), more.begin(), more.end());
        if (std::find_if(para.begin(), para.end(),
                         [](const std::wstring& item) { return item.starts_with(L"A2:"); }) ==
            para.end())
            para.push_back(L"A2:90");
        return builder->Fitting(name, {2000, 0, 0}, {{1800, 0, 0}, {2000, 200, 0}}, para, 400, 300,
                                2500);
    }

    void Run(host::ObjectIdList parts, int angle = 0, double upper = 0.0, double lower = 0.0)
    {
        SectionDrawing drawing;
        drawing.objects = std::move(parts);
        drawing.angleDeg = angle;
        drawing.upperWindow = upper;
        drawing.lowerWindow = lower;
        DrawKDuctSection(drawing, work);
    }

    host::ObjectId PieceOf(host::ObjectId part)
    {
        const host::StringList plane = FlexXd(part, L"KX_PLANE");
        if (plane.empty())
            return {};
        const host::ObjectId id = IdOfHandleText(Db(), plane.front());
        auto object = host::OpenForRead<host::DbObject>(id);
        return object && !object->IsErased() ? id : host::ObjectId();
    }

    std::optional<tarvo_test::DuctRouteBuilder> builder;
    SectionWork work;
};

TEST_F(KDuctSectionRunTest, TheViewTableIsReadAtExactStepsOnly)
{
    ASSERT_EQ(LoadKDuctViewTable(), 0);
    int view = 0;
    int angle = 0;
    EXPECT_TRUE(GetKDuctViewNo(1, 90, view, angle));
    EXPECT_EQ(view, 3);
    EXPECT_TRUE(GetKDuctViewNo(3, 90, view, angle));
    EXPECT_EQ(view, 4);
    EXPECT_EQ(angle, 180);
    EXPECT_FALSE(GetKDuctViewNo(1, 50, view, angle));
    EXPECT_FALSE(GetKDuctViewNo(1, 89.6, view, angle));
    EXPECT_FALSE(GetKDuctViewNo(1, 450, view, angle));  // not normalised
    EXPECT_FALSE(GetKDuctViewNo(1, 45, view, angle));   // an empty cell
    EXPECT_FALSE(GetKDuctViewNo(7, 0, view, angle));
}

TEST_F(KDuctSectionRunTest, FittingCasesByCodeDirectionAndView)
{
    struct Case {
        const wchar_t* code;
        int vsNo;
        double direction;
        const wchar_t* a2;
        bool piece;
        double rotationDeg;
    };
    const Case cases[] = {
        {L"LJD120", 1, 90, L"A2:90", true, 0.0},     // VsNo 1 seen at 90: view 3 at 0
        {L"LJD111", 1, 270, L"A2:90", true, 180.0},  // view 4: turned by a further 180
        {L"LJD120", 1, 50, L"A2:45", false, 0.0},    // passes the A2 test, no cell at 50
        {L"LJD120", 1, 50, L"A2:30", false, 0.0},    // refused off the axes
        {L"LJD121K", 2, 0, L"A2:90", true, 0.0},     // type 0: the default height rule
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::wstring name = L"RBL-" + std::to_wstring(100 + n++);
        const host::ObjectId part = Elbow(name, c.code, c.vsNo, c.direction, {c.a2});
        Run({part});
        const host::ObjectId piece = PieceOf(part);
        ASSERT_EQ(!piece.IsNull(), c.piece);
        if (!c.piece) {
            EXPECT_FALSE(hostutil::BlockExists(name + L"SEC-0001")) << "no block left behind";
            continue;
        }
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->BlockName().starts_with(name + L"SEC-"));
        EXPECT_NEAR(reference->RotationRad() * 180.0 / 3.14159265358979323846, c.rotationDeg, 1e-6);
        EXPECT_NEAR(reference->Position().y, 2500.0 + 150.0, 1e-6);  // rectangular: H1 / 2 up
        reference = {};
        EXPECT_EQ(FlexXd(piece, L"KX_PLANE"),
                  (host::StringList{KxceComn_GetHandleStringById(part), L"A"}));
        EXPECT_EQ(FlexXd(piece, L"KX_REPORT"), host::StringList{L"0"});
    }
}

TEST_F(KDuctSectionRunTest, AnElbowSeenEndOnSitsByTheDepthOfItsDuct)
{
    const host::ObjectId elbow = Elbow(L"RBL-001", L"LJD120", 3, 90);
    const host::ObjectId duct = builder->DuctPiece(L"RT-001", {1000, 0, 0}, {1800, 0, 0}, 400, 500, 2500);
    Run({elbow, duct});
    const host::ObjectId piece = PieceOf(elbow);
    ASSERT_FALSE(piece.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().y, 2500.0 + 250.0, 1e-6);
}

TEST_F(KDuctSectionRunTest, TheLetterAndGroupAreTheFlexibleBuildersOwn)
{
    const host::ObjectId elbow = Elbow(L"RBL-001", L"LJD120", 1, 0);
    Run({elbow}, 90);
    EXPECT_EQ(KDuctSections().letter, L"D");
    Run({elbow}, 30);  // an arbitrary angle keeps the letter of the last run
    EXPECT_EQ(KDuctSections().letter, L"D");
    const host::ObjectId group = KDuctSectionGroupId();
    ASSERT_FALSE(group.IsNull());
    {
        auto opened = host::OpenForRead<host::Group>(group);
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened->IsSelectable());
    }
    // The duct builder's reset leaves the flexible group; only the palette's clears it.
    ClearPendingSectionId();
    Run({elbow}, 0);
    EXPECT_EQ(KDuctSectionGroupId(), group);
    EXPECT_EQ(KDuctSections().letter, L"A");
    ClearPendingKDuctSectionId();
    Run({elbow}, 0);
    EXPECT_NE(KDuctSectionGroupId(), group);
    EXPECT_FALSE(KDuctSectionGroupId().IsNull());
}

TEST_F(KDuctSectionRunTest, ARiserKeepsItsHeightInARangeAndTakesItsOwnName)
{
    // A riser standing on an elbow at 2500 that rises 2500 from there, in the range 2000 to 3000.
    const host::ObjectId riser = builder->PartAt(
        L"RBS-001", {2000, 200, 0}, {{2000, 200, 0}}, 2,
        {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}, {L"S401", L"2500"},
         {L"S304", L"+2500"}});
    const host::ObjectId elbow = Elbow(L"RBL-001", L"LJD120", 1, 90);
    Run({elbow, riser}, 0, 3000, 2000);
    ASSERT_FALSE(PieceOf(elbow).IsNull());
    const host::ObjectId piece = PieceOf(riser);
    ASSERT_FALSE(piece.IsNull());
    std::wstring block;
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        block = reference->BlockName();
    EXPECT_TRUE(block.starts_with(L"RTM--")) << host::ToUtf8(block);
    // Its top stays at 2500 + 2500; its foot meets the elbow's section piece.
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
    EXPECT_NEAR(std::max(a.y, b.y), 5000.0, 1.0) << "not clipped to the range";
}

// Its foot goes to the elbow section piece's connection point nearest the riser's middle (from
// 2500 to 5000: 3750 up), where a duct riser takes the one in line with it.
TEST_F(KDuctSectionRunTest, AFlexibleRiserMeetsItsElbowNearestItsMiddle)
{
    const host::ObjectId riser = builder->PartAt(
        L"RBS-001", {2000, 200, 0}, {{2000, 200, 0}}, 2,
        {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}, {L"S401", L"2500"},
         {L"S304", L"+2500"}});
    const host::ObjectId elbow = Elbow(L"RBL-001", L"LJD120", 1, 90);
    Run({elbow, riser}, 0, 6000, 0);
    const host::ObjectId elbowPiece = PieceOf(elbow);
    const host::ObjectId piece = PieceOf(riser);
    ASSERT_FALSE(elbowPiece.IsNull());
    ASSERT_FALSE(piece.IsNull());
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
    const host::Point3d top = a.y > b.y ? a : b;
    const host::Point3d foot = a.y > b.y ? b : a;
    const auto expected = tarvo::section::duct::NearestConnectPoint(
        elbowPiece, host::Point3d(top.x, top.y - 1250.0, 0.0));
    ASSERT_TRUE(expected.has_value());
    EXPECT_LT(foot.DistanceTo(host::Point3d(expected->x, expected->y, 0.0)), 1.0)
        << "foot " << foot.x << "," << foot.y << ", top " << top.x << "," << top.y;
}

TEST_F(KDuctSectionRunTest, EquipmentTurnsWithoutTheArbitraryBaseAngle)
{
    WriteBytes(SystemDir() / "断面連動.csv", "PUMP-A|0|0|03|0|0\n");
    const fs::path pumps = fs::u8path("機器/ポンプ");
    fs::create_directories(Installation() / "Parts" / pumps);
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / pumps / "PUMP-A-03.dxf",
                  Installation() / "Parts" / pumps / "PUMP-A-03.dxf");
    kxcomn_test::PartSpec pump;
    pump.name = L"KK-001";
    pump.at = {6000, 0, 0};
    pump.connectMarks = {{0, 0, 0}};
    pump.linkRecord = L"0|x|0|PUMP-A|機器\\ポンプ\\|01";
    pump.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}};
    std::optional<double> firstX;
    for (double base : {0.0, 30.0}) {
        SCOPED_TRACE(base);
        const host::ObjectId id = builder->Place(pump);
        Sections().arbitraryAngleDeg = base;
        work.Clear();
        Run({id});
        const host::ObjectId piece = PieceOf(id);
        ASSERT_FALSE(piece.IsNull());
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        if (!firstX)
            firstX = reference->Position().x;
        EXPECT_NEAR(reference->Position().x, *firstX, 1e-6);
    }
}

// The flexible-duct piece's fittings: the ends' heights and the fittings' S401 compared as whole
// numbers, the first of the list when none matches, and each connection point's fitting listed
// even when it is listed already; the duct forms beside them for contrast.
TEST_F(KDuctSectionRunTest, FlexiblePieceFittingsAreMatchedByWholeHeightsAtEachConnectionPoint)
{
    using tarvo::section::duct::FindFittingAtPoint;
    using tarvo::section::duct::FindKDuctFittingAtPoint;
    using tarvo::section::duct::GetKDuctPieceEndHeights;
    using tarvo::section::duct::OrderFittingsByLengthPoints;
    using tarvo::section::duct::OrderKDuctFittingsByConnectPoints;
    const auto part = [&](const std::wstring& name, double x,
                          std::vector<std::pair<std::wstring, std::wstring>> attributes) {
        return builder->PartAt(name, {x, 0, 0}, {{x, 0, 0}}, 2, std::move(attributes));
    };
    const host::ObjectId low = part(L"RBL-001", 0, {{L"S401", L"2500.4"}});
    const host::ObjectId high = part(L"RBL-002", 3000, {{L"S401", L"2500.9"}});
    const host::ObjectId other = part(L"RBL-003", 3000, {{L"S401", L"3000"}});
    const host::ObjectId far = part(L"RBL-004", 3000, {{L"S401", L"2700"}});
    const host::ObjectId level = builder->Piece(L"RT-001", {0, 0, 0}, {3000, 0, 0}, 2,
                                                {{L"S401", L"2500"}});
    const host::ObjectId sloped = builder->Piece(L"RT-002", {0, 0, 0}, {3000, 0, 0}, 2,
                                                 {{L"S401", L"2500"}, {L"S402", L"0.001"},
                                                  {L"S304", L"3000"}});

    EXPECT_EQ(GetKDuctPieceEndHeights(level), (std::array<double, 2>{2500.0, 2500.0}));
    EXPECT_EQ(GetKDuctPieceEndHeights(sloped), (std::array<double, 2>{2498.0, 2501.0}));
    struct Case {
        const char* what;
        host::ObjectId piece;
        bool secondPoint;
        host::ObjectIdList fittings;
        host::ObjectId flexible;
        host::ObjectId duct;
    };
    const Case cases[] = {
        {"2500.4 and 2500.9 at 2500: the first", level, false, {low, high}, low, low},
        {"the other way round", level, false, {high, low}, high, low},
        {"nothing at the height: the first", level, true, {other, far}, other, far},
        {"sloped, within 2 of 2498", sloped, false, {other, low}, low, low},
        {"no fittings", level, false, {}, host::ObjectId(), host::ObjectId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindKDuctFittingAtPoint(c.piece, c.secondPoint, c.fittings), c.flexible);
        EXPECT_EQ(FindFittingAtPoint(c.piece, c.secondPoint, c.fittings), c.duct);
    }
    // Both connection points meet the same fitting: listed twice, once by the duct form.
    EXPECT_EQ(OrderKDuctFittingsByConnectPoints(level, {low, high}), (host::ObjectIdList{low, low}));
    EXPECT_EQ(OrderFittingsByLengthPoints(level, {low, high}), (host::ObjectIdList{low}));
}

// A flexible piece keeps the ends of its route line: its length points are not read, so the end
// away from its one fitting stays where the line ends (the duct builder would take the length
// point there), and the band ends on the elbow's section piece.
TEST_F(KDuctSectionRunTest, AFlexiblePieceKeepsItsRouteLineEndsAndMeetsItsElbow)
{
    const host::ObjectId elbow = Elbow(L"RBL-001", L"LJD120", 1, 90);
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    spec.connectMarks = {{0, 0, 0}, {2800, 0, 0}};
    spec.lengthMarks = {{0, 0, 0}, {2000, 0, 0}};
    spec.codeLayerLines = {{L"1", {2800, 0, 0}}, {L"2", {2800, 0, 0}}};
    spec.at = {2000, 200, 0};
    spec.rotationDeg = 90;
    spec.linkKind = 2;
    spec.attributes = {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                       {L"S401", L"2500"}};
    const host::ObjectId piece = builder->Place(spec);
    Run({elbow, piece}, 90);
    const host::ObjectId elbowPiece = PieceOf(elbow);
    const host::ObjectId band = PieceOf(piece);
    ASSERT_FALSE(elbowPiece.IsNull());
    ASSERT_FALSE(band.IsNull());
    const host::StringList origin = FlexXd(band, L"KX_PORIGIN");
    ASSERT_EQ(origin.size(), 4u);
    EXPECT_EQ(host::WtoF(origin[1]), 200.0);
    EXPECT_EQ(host::WtoF(origin[3]), 3000.0) << "the route line's end, not the length point";
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(band, a, b, false), 0);
    const auto connects = tarvo::section::duct::NearestConnectPoint(elbowPiece, b);
    ASSERT_TRUE(connects.has_value());
    EXPECT_LT(std::min(a.DistanceTo(*connects), b.DistanceTo(*connects)), 1.0)
        << "the band ends on the elbow's section piece";
}

// The riser of a flexible duct standing on equipment is rewritten from the equipment's height at
// the connection point by the flexible-duct drag's rise states as the drag left them, always as
// whole numbers, whatever the number of decimals set.
TEST_F(KDuctSectionRunTest, ARiserOnEquipmentIsRewrittenByTheFlexibleDragsRiseStates)
{
    struct Case {
        const char* what;
        bool first;
        bool second;
        const char* digits;
        const wchar_t* s401;
        const wchar_t* s304;
        const wchar_t* wantS401;
        const wchar_t* wantS304;
    };
    const Case cases[] = {
        {"r2 on: the equipment's height, cut", false, true, "0", L"2500", L"1000", L"2999", L"500"},
        {"r2 on with two decimals set", false, true, "2", L"2500", L"1000", L"2999", L"500"},
        {"both off: kept", false, false, "2", L"2500", L"1000", L"2500", L"1000"},
        {"r1 only, below the equipment", true, false, "2", L"2500", L"1000", L"2500", L"499"},
        {"r1 only, above the equipment", true, false, "0", L"3500", L"1000", L"2999", L"1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText(std::string("ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt\n実数精度桁数=") + c.digits);
        const host::Point3d at(2000, 200, 0);
        const host::ObjectId equipment =
            builder->PartAt(L"KK-001", at, {at}, 2, {{L"S401", L"2999.6"}});
        const host::ObjectId riser = builder->PartAt(
            L"RBS-001", at, {at}, 2,
            {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}, {L"S401", c.s401},
             {L"S304", c.s304}});
        duct::flex::KDuctDragSetupState().drag.riserFlag = c.second ? 1 : 0;
        std::optional<duct::flex::KDuctRiseFirstScope> updating;
        if (c.first)
            updating.emplace();
        // The equipment is among the run's sources without a section piece of its own: its
        // height at the point is its S401.
        work.Clear();
        work.sources.push_back(equipment);
        work.elements.push_back(host::ObjectId());
        Run({riser});
        updating.reset();
        duct::flex::KDuctDragSetupState().drag.riserFlag = 0;
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(riser, L"S401"), c.wantS401);
        EXPECT_EQ(attributes.GetValueAttID(riser, L"S304"), c.wantS304);
    }
}

// Bands are flexible-duct piece blocks hatched "ANSI31" and styled by the flexible-duct engine:
// the source's layer, line type and colour with the duct line weight.
TEST_F(KDuctSectionRunTest, ABandIsAFlexiblePieceHatchedAnsi31InTheSourcesStyle)
{
    ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
    const host::ObjectId piece = builder->Piece(
        L"RT-001", {0, 0, 0}, {3000, 0, 0}, 2,
        {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_DUCTPARA", {L"丸ダクト", L"材質:3"}),
              hostutil::XDataWrite::Written);
    {
        auto source = host::OpenForWrite<host::Entity>(piece);
        ASSERT_TRUE(source);
        ASSERT_EQ(source->SetLayer(L"DUCT"), host::Status::Ok);
        ASSERT_EQ(source->SetLinetype(L"HIDE-DOTX1"), host::Status::Ok);
        ASSERT_EQ(source->SetColorIndex(3), host::Status::Ok);
        ASSERT_EQ(source->SetLineWeight(host::LineWeight::W050), host::Status::Ok);
    }
    const host::LineWeight savedWeight = gblComn_ductLineWeight;
    gblComn_ductLineWeight = host::LineWeight::W030;
    Run({piece});
    gblComn_ductLineWeight = savedWeight;
    const host::ObjectId band = PieceOf(piece);
    ASSERT_FALSE(band.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(band);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), L"DUCT");
    EXPECT_EQ(reference->Linetype(), L"HIDE-DOTX1");
    EXPECT_EQ(reference->ColorIndex(), 3);
    EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::W030) << "the duct line weight";
    EXPECT_TRUE(reference->BlockName().starts_with(L"RT-001SEC")) << host::ToUtf8(reference->BlockName());
    // The hatch of material 3 is ANSI31: lines at 45 degrees inside the band.
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    int slanted = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        const double dx = line->End().x - line->Start().x;
        const double dy = line->End().y - line->Start().y;
        if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 1e-6 && dx * dy > 0.0)
            ++slanted;
    }
    EXPECT_GT(slanted, 0);
}

// A piece running into the view is cut: the flexible-duct engine's stand symbol at the duct's
// size with its outline drawn a second time ByBlock, the engine's stand sizes given back after.
TEST_F(KDuctSectionRunTest, ACutPieceIsTheFlexibleStandWithItsOutlineAgainByBlock)
{
    const host::ObjectId piece = builder->Piece(
        L"RT-001", {0, 0, 0}, {0, 3000, 0}, 2,
        {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}, {L"S401", L"2500"}});
    duct::flex::KDuctEngineState& engine = duct::flex::KDuctEngine();
    engine.standWidthText = L"123";
    Run({piece});
    EXPECT_EQ(engine.sectionStandCopies, 0);
    EXPECT_EQ(engine.standWidthText, L"123");
    const host::ObjectId cut = PieceOf(piece);
    ASSERT_FALSE(cut.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(cut);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->BlockName().starts_with(L"RBS")) << host::ToUtf8(reference->BlockName());
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    int byBlock = 0;
    int plain = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        (line->ColorIndex() == 0 ? byBlock : plain) += 1;
    }
    EXPECT_EQ(byBlock, 4) << "the rectangle again ByBlock";
    EXPECT_GE(plain, 4);
    host::Extents3d extents;
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(cut, extents, host::Matrix3d::Identity(), 0), 0);
    const double across = extents.Max().x - extents.Min().x;
    const double up = extents.Max().y - extents.Min().y;
    EXPECT_NEAR(std::min(across, up), 300.0, 1.0);
    EXPECT_NEAR(std::max(across, up), 400.0, 1.0);
    const host::StringList para = FlexXd(cut, L"KX_DUCTPARA");
    EXPECT_NE(std::find(para.begin(), para.end(), L"断面:奥行ﾀﾞｸﾄ"), para.end());
}

// Drawn live (the range (0, 0)) through a 45-degree symbol, a sloped band whose ends differ follows the
// flexible-duct drag's rise/drop state: mode 1 lifts its far end by twice the rise from the end at
// the symbol and remembers that end as the route start; mode 2 puts its far end there. The duct
// builder's run flags are not touched.
TEST_F(KDuctSectionRunTest, ALiveBandFollowsTheFlexibleDragsRiseDropState)
{
    const host::ObjectId symbol = builder->PartAt(L"RB45-001", {0, 0, 0}, {{0, 0, 0}}, 2,
                                                  {{L"S401", L"2000"}});
    const host::ObjectId symbolPiece = builder->PartAt(
        L"RB45-002", {0, 2000, 0}, {{0, 2000, 0}, {-100, 1900, 0}}, 2, {{L"S401", L"2000"}});
    const host::ObjectId piece = builder->Piece(
        L"RT-001", {0, 0, 0}, {3000, 0, 0}, 2,
        {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}, {L"S402", L"0.001"},
         {L"S304", L"3000"}});
    duct::flex::KDuctDragState& drag = duct::flex::KDuctDragSetupState().drag;
    const auto runLive = [&] {
        work.Clear();
        work.sources.push_back(symbol);
        work.elements.push_back(symbolPiece);
        Run({piece});
        host::Point3d a;
        host::Point3d b;
        const host::ObjectId band = PieceOf(piece);
        EXPECT_FALSE(band.IsNull());
        EXPECT_EQ(RuleComn_rootPoint(band, a, b, false), 0);
        return a.x > b.x ? std::pair{b, a} : std::pair{a, b};
    };
    const section::duct::LiveSectionRun ductFlags = section::duct::DuctSections().live;

    drag.levelChangeDirection = 2;  // the drop at 45 degrees, its second leg
    drag.levelChangeCountdown = 1;
    const auto [nearEnd, farEnd] = runLive();
    EXPECT_LT(nearEnd.DistanceTo({0, 2000, 0}), 1e-6) << "on the symbol's piece";
    EXPECT_NEAR(farEnd.x, 3000.0, 1e-6);
    EXPECT_NEAR(farEnd.y, 3000.0, 1e-6) << "2000 + 2 x (2500 - 2000)";
    EXPECT_LT(KDuctSections().routeStartPoint.DistanceTo({0, 2000, 0}), 1e-6);

    drag.levelChangeDirection = 1;  // the rise at 45 degrees
    SetKDuctSectionRouteStartPoint({500, 1234, 0});
    const auto [nearAgain, farAgain] = runLive();
    EXPECT_LT(nearAgain.DistanceTo({0, 2000, 0}), 1e-6);
    EXPECT_LT(farAgain.DistanceTo({500, 1234, 0}), 1e-6) << "the far end at the start point";

    drag.levelChangeDirection = 0;  // no level change: a level band meeting the symbol
    drag.levelChangeCountdown = 0;
    const auto [nearLevel, farLevel] = runLive();
    EXPECT_NEAR(farLevel.y, 2501.5, 1e-6) << "its own slope: 2500 + 3000 / 2 x 0.001";
    EXPECT_EQ(section::duct::DuctSections().live.first, ductFlags.first);
    EXPECT_EQ(section::duct::DuctSections().live.second, ductFlags.second);
    EXPECT_LT(section::duct::DuctSections().live.farEnd.DistanceTo(ductFlags.farEnd), 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
