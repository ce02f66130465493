// The flexible-duct section builder through the entry the section commands call, with the
// builder the plug-in's reset registers: its fitting types and exact view table, its own letter
// and group, the fitting placement rules, and risers that keep their height and their own names.
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/tests/duct_route_builder.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/kduct_fitting_section.h"
#include "tarvo/routeedit/section/kduct_section_state.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    host::Extents3d band;
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(piece, band, host::Matrix3d::Identity(), 0), 0);
    EXPECT_NEAR(band.Max().y, 5000.0, 1.0) << "not clipped to the range";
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

}  // namespace
}  // namespace tarvo::testing
