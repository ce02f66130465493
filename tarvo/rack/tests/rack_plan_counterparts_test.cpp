// Plan counterparts of section-drawn rack pieces on a plan/section pair built in the test: the
// plan straight piece and its slope, the fitting symbol with its view and links, the riser symbol
// and its heights.
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_view_table.h"

#include "rack_linked_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <numbers>

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class RackPlanCounterpartsTest : public testing::RackLinkedTest {
protected:
    void SetUp() override
    {
        RackLinkedTest::SetUp();
        tarvo::testing::WriteBytes(SystemDir() / "rack_views.txt", "1|0|1|90\n1|90|3|180\n");
        UseSettingsText("ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ=C:\\kx\\System\\rack_views.txt");
        // The common library reads KxConfig.ini through the settings file the plug-in names.
        KxComn_SetIniFile(tarvo::Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        RackLinkedTest::TearDown();
    }
    host::ObjectId SectionPart(const kxcomn_test::PartSpec& spec)
    {
        host::ObjectId id;
        Build(*sectionBuilder, [&] { id = sectionBuilder->Place(spec); });
        return id;
    }
    host::ObjectId SectionSegment(host::Point3d a, host::Point3d b)
    {
        host::ObjectId id;
        Build(*sectionBuilder, [&] {
            id = sectionBuilder->PartAt(L"RT-001", a, {a, b}, 4,
                                        {{L"S121", L"300"}, {L"S122", L"100"}});
        });
        return id;
    }
    host::ObjectId SectionFitting(const std::wstring& name, const std::wstring& link,
                                  double rotationDeg = 0.0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = {0, 1000, 0};
        spec.rotationDeg = rotationDeg;
        spec.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
        spec.linkRecord = link;
        spec.attributes = {{L"SSP1", L"300 100"}, {L"S401", L"123"}};
        spec.layer = L"PIPE";
        const host::ObjectId id = SectionPart(spec);
        // Rack fittings keep their shape-library code in the parameter record as well.
        const std::wstring code = host::Split(link, L"|").at(3);
        Build(*sectionBuilder, [&] {
            EXPECT_TRUE(duct::StoreDuctParaRecord(id, {L"ﾗｯｸ", L"複線PG:" + code}));
        });
        return id;
    }
    static host::StringList Plane(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_PLANE").value_or(host::StringList{});
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    std::size_t PlanModelCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }
    static double RotationDeg(host::ObjectId id) { return GetBlockRotationRaw(id); }
};

TEST_F(RackPlanCounterpartsTest, ASegmentsSlopeFollowsItsConnectionPoints)
{
    struct Case {
        const char* what;
        host::Point3d a, b;
        const wchar_t* s402;
    };
    const Case cases[] = {
        {"rising", {0, 1000, 0}, {2000, 1200, 0}, L"0.1"},
        {"vertical", {0, 1000, 0}, {0, 1200, 0}, L"0"},
        {"falling", {0, 1200, 0}, {2000, 1000, 0}, L"-0.1"},
        {"level", {0, 1000, 0}, {2000, 1000.000001, 0}, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId segment = SectionSegment(c.a, c.b);
        host::ObjectId made;
        const host::DocumentLock lock(*plan);
        const host::DocumentLock sectionLock(*section);
        ASSERT_EQ(MakeRackSegmentCounterpart(segment, {{0, 0, 0}, {2000, 0, 0}}, made), 0);
        EXPECT_EQ(duct::AttrText(made, L"S402"), c.s402);
        EXPECT_EQ(duct::AttrText(made, L"S121"), L"300");
        EXPECT_EQ(duct::PartNameOf(made).substr(0, 3), L"RTM");
        EXPECT_EQ(made.GetDatabase(), &plan->GetDatabase());
        EXPECT_EQ(Plane(made), (host::StringList{Handle(segment)}));
        EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK"),
                  hostutil::XDataStrings(segment, L"KX_LINK"));
    }
}

TEST_F(RackPlanCounterpartsTest, ASegmentWithOnePointMakesNothingAndConsumesTheList)
{
    const host::ObjectId segment = SectionSegment({0, 1000, 0}, {2000, 1200, 0});
    const std::size_t before = PlanModelCount();
    std::vector<host::Point3d> points = {{0, 0, 0}};
    host::ObjectId made;
    const host::DocumentLock lock(*plan);
    const host::DocumentLock sectionLock(*section);
    EXPECT_EQ(MakeRackSegmentCounterpart(segment, std::move(points), made), -1);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(made.IsNull());
    EXPECT_EQ(PlanModelCount(), before);
}

TEST_F(RackPlanCounterpartsTest, TheDrawingModeSwitchComesBackAfterTheSegment)
{
    const host::ObjectId segment = SectionSegment({0, 1000, 0}, {2000, 1000, 0});
    duct::DuctEngine().routeDrawingMode = 3;
    host::ObjectId made;
    const host::DocumentLock lock(*plan);
    const host::DocumentLock sectionLock(*section);
    ASSERT_EQ(MakeRackSegmentCounterpart(segment, {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}, made), 0);
    EXPECT_EQ(duct::DuctEngine().routeDrawingMode, 3);
}

TEST_F(RackPlanCounterpartsTest, ViewLettersTurnTheRotation)
{
    struct Case {
        double rotation;
        const wchar_t* letter;
        double turned;
    };
    const Case cases[] = {{90, L"A", 90}, {90, L"B", 180}, {90, L"C", 270}, {180, L"D", 90},
                          {300, L"B", 30}};
    for (const Case& c : cases)
        EXPECT_EQ(TurnRackRotationByLetter(c.rotation, c.letter), c.turned)
            << host::ToUtf8(c.letter) << " " << c.rotation;
    duct::DuctEngine().routeFrame.angleDeg = 30.0;
    EXPECT_EQ(TurnRackRotationByLetter(350.0, L"F"), 20.0);
}

TEST_F(RackPlanCounterpartsTest, ARiserPieceNeedsNoViewLookUp)
{
    const host::ObjectId riser = SectionFitting(L"RBS-001", L"4|0|07|LJDF20|");
    double rotation = -7.0;
    int view = -7;
    std::wstring code;
    EXPECT_EQ(GetRackCounterpartView(riser, L"C", rotation, view, code), 0);
    EXPECT_EQ(rotation, -7.0);
    EXPECT_EQ(view, -7);
    EXPECT_EQ(code, L"LJDF20");

    const host::ObjectId bend = SectionFitting(L"RBL-001", L"4|0|01|LJDF20|", 90.0);
    EXPECT_EQ(GetRackCounterpartView(bend, L"C", rotation, view, code), 0);
    EXPECT_EQ(view, 3);
    EXPECT_EQ(rotation, 0.0);  // the table's 180 turned by "C"

    UseSettingsText("", "", L"Other.ini");
    tarvo::Settings().settingsFile = L"Missing.ini";
    EXPECT_EQ(GetRackCounterpartView(riser, L"C", rotation, view, code), -1);
}

// An installation's view table need not hold a row for view 1 at 0 degrees: a bend drawn in the
// section in view 2 at 135 degrees still takes its plan view and turn from the table's own row.
TEST_F(RackPlanCounterpartsTest, ABendTakesItsPlanViewFromATableWithoutAFirstRow)
{
    tarvo::testing::WriteBytes(SystemDir() / "rack_views_own.txt",
                               "2|135|3|90\n3|0|5|180\n4|45|2|270\n");
    UseSettingsText("ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ=C:\\kx\\System\\rack_views_own.txt");
    KxComn_SetIniFile(tarvo::Settings().settingsFile.c_str());
    ResetRackViewTable();
    const host::ObjectId bend = SectionFitting(L"RBL-001", L"4|0|02|LJDF20|");
    double rotation = -7.0;
    int view = -7;
    std::wstring code;
    const std::wstring angle = L"135";
    EXPECT_EQ(GetRackCounterpartView(bend, L"A", rotation, view, code, &angle), 0);
    EXPECT_EQ(view, 3);
    EXPECT_EQ(rotation, 90.0);
}

TEST_F(RackPlanCounterpartsTest, SymbolBlocksOfLevelFittingsStayEmpty)
{
    struct Case {
        int kind;
        int view;
        const wchar_t* name;
    };
    const Case cases[] = {{101, 2, L"RBL-7001"}, {100, 1, L"RBL-7002"}, {104, 0, L"RBL-7003"}};
    const host::DocumentLock lock(*plan);
    const host::DocumentLock sectionLock(*section);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RackSymbolRequest request;
        request.fittingKind = c.kind;
        request.point = {10, 20, 0};
        request.view = c.view;
        request.rotationDeg = 89.6;
        request.blockName = c.name;
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(MakeRackFittingSymbolBlock(reference, request), c.view);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->RotationRad(), std::numbers::pi / 2.0, 1e-12);
        EXPECT_EQ(reference->Position().x, 10.0);
        EXPECT_EQ(reference->Position().y, 20.0);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->EntityIds().empty());
        EXPECT_EQ(MakeRackFittingSymbolBlock(reference, request), -1) << "the name is taken";
        EXPECT_FALSE(reference);
    }
}

TEST_F(RackPlanCounterpartsTest, AFittingCounterpartIsLinkedBothWaysWithTheLetter)
{
    struct Case {
        const wchar_t* letter;
        double baseAngle;
        host::StringList extras;
        double rotation;
    };
    const Case cases[] = {
        {L"C", 0.0, {L"C"}, 270.0},
        {L"A", 0.0, {L"A"}, 90.0},
        {L"F", 30.0, {L"F", L"30.0"}, 120.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        duct::DuctEngine().routeFrame.angleDeg = c.baseAngle;
        duct::DuctEngine().baseAngleDeg = c.baseAngle;

        const host::ObjectId fitting = SectionFitting(L"RBL-001", L"4|0|01|LJDF20|");
        host::ObjectId old;
        Build(*planBuilder, [&] {
            old = planBuilder->PartAt(L"RBL-900", {5, 5, 0}, {{5, 5, 0}}, 4);
        });
        Build(*sectionBuilder, [&] { Link(fitting, old); });
        host::ObjectId made;
        const host::DocumentLock lock(*plan);
        const host::DocumentLock sectionLock(*section);
        EXPECT_EQ(MakeRackCounterpart(fitting, {}, {}, c.letter, {400, 500, 0}, &made), -1);
        ASSERT_FALSE(made.IsNull());
        EXPECT_EQ(made.GetDatabase(), &plan->GetDatabase());
        EXPECT_NEAR(RotationDeg(made), c.rotation, 1e-9);
        host::StringList sectionSide = {Handle(made)};
        sectionSide.insert(sectionSide.end(), c.extras.begin(), c.extras.end());
        EXPECT_EQ(Plane(fitting), sectionSide);
        EXPECT_EQ(Plane(made), (host::StringList{Handle(fitting)}));
        EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK"),
                  (host::StringList{L"4|0|01|LJDF20|"}));
        EXPECT_EQ(duct::AttrText(made, L"S401"), L"950");  // 1000 less half of H1
        EXPECT_FALSE(host::OpenForRead<host::Entity>(old)) << "the earlier counterpart is erased";
    }
}

TEST_F(RackPlanCounterpartsTest, WithoutAViewTheCounterpartIsARiserSymbol)
{
    // View 2 at 0 degrees has no entry in the table.
    const host::ObjectId fitting = SectionFitting(L"RBL-001", L"4|0|02|LJDF20|");
    host::ObjectId made;
    const host::DocumentLock lock(*plan);
    const host::DocumentLock sectionLock(*section);
    EXPECT_EQ(MakeRackCounterpart(fitting, {}, {}, L"A", {400, 500, 0}, &made), 0);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(duct::PartNameOf(made).substr(0, 3), L"RBS");
    EXPECT_NEAR(RotationDeg(made), 0.0, 1e-9);
    EXPECT_EQ(Plane(made), (host::StringList{Handle(fitting)}));
    EXPECT_EQ(Plane(fitting), (host::StringList{Handle(made)}));
    auto reference = host::OpenForRead<host::Entity>(made);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), L"PIPE");
    EXPECT_EQ(reference->GetColor().Index(), 1);
    EXPECT_EQ(duct::AttrText(made, L"S401"), L"0");
    EXPECT_EQ(duct::AttrText(made, L"S304"), L"0");
}

// Each precision in a test of its own: the settings file is read once per installation.
class RackRiserPrecisionTest : public RackPlanCounterpartsTest {
protected:
    void ExpectRiserTexts(const char* config, const wchar_t* s401, const wchar_t* s304)
    {
        tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini",
                                   std::string("[環境設定]\n") + config);
        const host::ObjectId fitting = SectionFitting(L"RBS-001", L"4|0|02|LJDF20|");
        host::ObjectId made;
        const host::DocumentLock lock(*plan);
        const host::DocumentLock sectionLock(*section);
        ASSERT_EQ(MakeRackRiserCounterpart(359.9996, {0, 0, 0}, fitting, 1000.5, 1500.25, made), 0);
        EXPECT_EQ(duct::AttrText(made, L"S401"), s401);
        EXPECT_EQ(duct::AttrText(made, L"S304"), s304);
        EXPECT_NEAR(RotationDeg(made), 0.0, 1e-9);
        EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK"),
                  hostutil::XDataStrings(fitting, L"KX_LINK"));
    }
};

TEST_F(RackRiserPrecisionTest, WithoutTheSettingEightDecimals)
{
    ExpectRiserTexts("", L"1000.5", L"499.75");
}

TEST_F(RackRiserPrecisionTest, WithZeroWholeNumbersCutTowardZero)
{
    ExpectRiserTexts("実数精度桁数=0\n", L"1000", L"499");
}

TEST_F(RackRiserPrecisionTest, WithOneDecimalRounded)
{
    ExpectRiserTexts("実数精度桁数=1\n", L"1000.5", L"499.8");
}

}  // namespace
}  // namespace tarvo::rack
