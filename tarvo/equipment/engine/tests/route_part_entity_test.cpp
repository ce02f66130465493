// Pipe-type route parts built as their insertion entity: a part with its accompanying flange on
// both ends (the flange drawing of the view, the second flange's view and turns, right-to-left
// parts, three connection points), placement sets lined up end to end, the names of the
// route-part library that must stay inside it, and "P=" pipe pieces.
#include "tarvo/equipment/engine/route_part_entity.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/engine/placement_set.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_composite_split.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_part_finish.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/commands/flange_tables.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/app/common_seams.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;
using host::Point3d;

constexpr wchar_t kFolder[] = L"C:\\kx\\Parts\\索引\\";

// A member of an assembled block: its insertion point, turn, X extent and records.
struct Member {
    Point3d position;
    double degrees = 0;
    double minX = 0, maxX = 0;
    host::StringList attributeFile;
};

class RoutePartEntityTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\索引");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The flange of view 01 is 10 long, the one of view 02 30: each can be told by its size.
        Figure("FL10K-01.kxf", {{0, 0}, {10, 0}});
        Figure("FL10K-02.kxf", {{0, 0}, {30, 0}});
        Table("FL10K.csv", "SSNM|FL10K|6|0|99|0|\n");
        Table("VALVE.csv", "SSNM|VALVE|6|0|99|0|\n");
        palette.m_partName = L"RB";
        palette.m_doubleLine = 0;
        equipment::InstallRoutePartMaker();
    }
    void TearDown() override
    {
        SetRoutePartMaker(nullptr);
        equipment::SetCombinationResolver(nullptr);
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    fs::path Folder() const { return Installation() / "Parts" / "索引"; }
    void Table(const char* name, const std::string& text) const
    {
        WriteBytes(Folder() / fs::u8path(name), text);
    }
    // A figure of a line from the first point to the last with a connection point at each
    // point.
    void Figure(const char* name, const std::vector<std::pair<double, double>>& points) const
    {
        std::string text = "H 0 0 200 50\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n";
        text += "2 " + std::to_string(points.front().first) + " " +
                std::to_string(points.front().second) + " 0\r\n0 " +
                std::to_string(points.back().first) + " " + std::to_string(points.back().second) +
                " 0\r\nL _KX_CONNECT\r\n";
        for (const auto& [x, y] : points)
            text += "1 " + std::to_string(x) + " " + std::to_string(y) + " 0\r\n";
        WriteBytes(Folder() / fs::u8path(name), text);
    }
    // The valve chosen in the view, its connection points as given, with the flange.
    void ChooseValve(const char* view, const std::vector<std::pair<double, double>>& points,
                     bool withFlange = true)
    {
        Figure((std::string("VALVE-") + view + ".kxf").c_str(), points);
        palette.m_partRecord.drawing =
            std::wstring(kFolder) + L"VALVE-" + host::FromUtf8(view) + L".dxf";
        equipment::KikiCurrentPart& part = KikiPlacement().currentPart;
        part.tablePaths[0] = std::wstring(kFolder) + L"VALVE.csv";
        part.sizeText = L"50x50";
        part.flangeFile = withFlange ? std::wstring(kFolder) + L"FL10K-01.dxf" : L"";
        KikiPlacement().flangeTable = withFlange ? std::wstring(kFolder) + L"FL10K.csv" : L"";
    }
    int Make()
    {
        made.reset();
        return KikiDlg_MakePartEntity(palette, made, 1);
    }
    host::ObjectId Block() const
    {
        const auto* reference = host::Cast<host::BlockReference>(made.get());
        return reference != nullptr ? reference->BlockRecordId() : host::ObjectId();
    }
    std::vector<Member> Members() const
    {
        std::vector<Member> members;
        auto record = host::OpenForRead<host::BlockRecord>(Block());
        if (!record)
            return members;
        for (const host::ObjectId id : record->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            Member member;
            member.position = reference->Position();
            member.degrees = std::round(reference->RotationRad() * 180 / std::numbers::pi);
            if (const auto box = reference->GeomExtents()) {
                member.minX = box->Min().x;
                member.maxX = box->Max().x;
            }
            if (const auto strings =
                    hostutil::XDataStrings(*reference, equipment::kAttributeFileApp))
                member.attributeFile = *strings;
            members.push_back(member);
        }
        return members;
    }
    std::vector<double> ConnectXs() const
    {
        std::vector<double> xs;
        auto record = host::OpenForRead<host::BlockRecord>(Block());
        if (!record)
            return xs;
        for (const host::ObjectId id : record->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id);
                point && point->Layer() == KXCONECT_LAYER)
                xs.push_back(std::round(point->Position().x * 1000) / 1000);
        return xs;
    }
    std::optional<host::StringList> Record(const wchar_t* app) const
    {
        return made ? hostutil::XDataStrings(*made, app) : std::nullopt;
    }

    CKikiDlg palette;
    std::unique_ptr<host::Entity> made;
};

TEST_F(RoutePartEntityTest, AFlangedPartInView08TakesTheFlangeOfView02AndTheSecondOfView01)
{
    ChooseValve("08", {{0, 0}, {200, 0}});
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(KikiPlacement().currentPart.flangeFile, std::wstring(kFolder) + L"FL10K-02.dxf");
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u) << "the part and two flanges";
    // The first flange at the left end unturned: the drawing of view 02, 30 long.
    EXPECT_TRUE(members[1].position.IsEqualTo({0, 0, 0}));
    EXPECT_EQ(members[1].degrees, 0);
    EXPECT_NEAR(members[1].maxX - members[1].minX, 30, 1e-6);
    // The second at the right end turned about: view 01, 10 long, running back from 200.
    EXPECT_TRUE(members[2].position.IsEqualTo({200, 0, 0}));
    EXPECT_EQ(std::abs(members[2].degrees), 180);
    EXPECT_NEAR(members[2].minX, 190, 1e-6);
    EXPECT_NEAR(members[2].maxX, 200, 1e-6);
    EXPECT_EQ(Record(equipment::kFlangeRecordApp), (host::StringList{L"01", L"08"}));
    EXPECT_EQ(ConnectXs().size(), 6u) << "the part's two points and two of each flange";
}

TEST_F(RoutePartEntityTest, APartRunningRightToLeftGetsItsFirstFlangeAtTheLeftEnd)
{
    ChooseValve("01", {{200, 0}, {0, 0}});
    ASSERT_EQ(Make(), 0);
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_TRUE(members[1].position.IsEqualTo({0, 0, 0})) << "first flange at the left end";
    EXPECT_TRUE(members[2].position.IsEqualTo({200, 0, 0}));
    // View 01: the second flange is the drawing of view 02, turned 180.
    EXPECT_NEAR(members[2].maxX - members[2].minX, 30, 1e-6);
    EXPECT_EQ(Record(equipment::kFlangeRecordApp), (host::StringList{L"02", L"01"}));
}

TEST_F(RoutePartEntityTest, OfThreeConnectionPointsOnlyTheHorizontalPairTakesFlanges)
{
    ChooseValve("01", {{0, 0}, {100, 50}, {200, 0}});
    ASSERT_EQ(Make(), 0);
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_TRUE(members[1].position.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(members[2].position.IsEqualTo({200, 0, 0})) << "not the point above";
}

TEST_F(RoutePartEntityTest, AMissingSecondFlangeViewTurnsTheFirstDrawingAbout)
{
    ChooseValve("03", {{0, 0}, {200, 0}});
    Figure("FL10K-03.kxf", {{0, 0}, {10, 0}});
    ASSERT_EQ(Make(), 0);
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1].degrees, 0);
    EXPECT_EQ(std::abs(members[2].degrees), 180) << "view 04 is missing: view 03 turned 180";
    EXPECT_EQ(Record(equipment::kFlangeRecordApp), (host::StringList{L"04", L"03"}));
}

TEST_F(RoutePartEntityTest, FlangeNamesLeadingOutOfTheLibraryAreMissingFiles)
{
    // A flange drawing outside the folder exists, but the table may not name it.
    WriteBytes(Installation() / "Parts" / "FL10K-01.kxf", "H 0 0 1 1\r\n");
    for (const char* name : {"..\\FL10K", "C:\\kx\\Parts\\FL10K", "\\FL10K", "D:FL10K"}) {
        SCOPED_TRACE(name);
        Table("FL10K.csv", std::string("SSNM|") + name + "|6|0|99|0|\n");
        ChooseValve("01", {{0, 0}, {200, 0}});
        ASSERT_EQ(Make(), 0);
        EXPECT_EQ(Members().size(), 0u) << "the bare part";
        EXPECT_EQ(Record(equipment::kFlangeRecordApp), std::nullopt);
    }
}

TEST_F(RoutePartEntityTest, WithoutAFlangeThePartIsItsOwnDrawing)
{
    ChooseValve("01", {{0, 0}, {200, 0}}, false);
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(Members().size(), 0u);
    EXPECT_EQ(ConnectXs(), (std::vector<double>{0, 200}));
    EXPECT_EQ(Record(equipment::kFlangeRecordApp), std::nullopt);
}

TEST_F(RoutePartEntityTest, AParametricRoutePartIsDrawnFromItsModelsRow)
{
    ChooseValve("01", {{0, 0}, {200, 0}}, false);
    Table("VALVE.csv", "SSNM|P001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\nSSCL|1|6|0|99|0|\n");
    WriteBytes(Installation() / "Parts" / "Paramcsv" / "VP-1.csv", "50x50|box|900|400|300\n");
    ASSERT_EQ(Make(), 0);
    const auto* reference = host::Cast<host::BlockReference>(made.get());
    ASSERT_NE(reference, nullptr);
    const auto box = reference->GeomExtents();
    ASSERT_TRUE(box && box->IsValid());
    EXPECT_NEAR(box->Max().x - box->Min().x, 900, 1e-6) << "drawn from the row, not the drawing";
    EXPECT_EQ(KikiPlacement().parametricPart.values[1], 400);

    // A model missing from the parameter table: the error box, then the part's own drawing.
    KikiPlacement().currentPart.sizeText = L"65x65";
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(ConnectXs(), (std::vector<double>{0, 200}));
}

TEST_F(RoutePartEntityTest, InASectionDrawingThePlanPieceTellsWhetherARouteIsSloped)
{
    host::Document* plan = *host::DocumentManager::Get().New();
    SecPlanRecord record;
    record.plan = plan;
    record.sectionNames = {L"A"};
    record.sections = {doc};
    CSecCtrl::RegisterPlan(record);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    host::ObjectId planLevel, planSloped;
    {
        const host::DocumentLock lock(*plan);
        kxcomn_test::RouteDrawingBuilder planBuilder(plan->GetDatabase());
        planLevel = planBuilder.Piece(L"RT-101", {0, 0, 0}, {0, 100, 0}, 1);
        planSloped = planBuilder.Piece(L"RT-102", {0, 0, 0}, {100, 0, 0}, 1, {{L"S402", L"0.01"}});
    }
    const auto sectionPiece = [&](const wchar_t* slope, host::ObjectId planPiece) {
        const host::ObjectId piece =
            builder->Piece(L"RT-001", {0, 0, 0}, {100, 30, 0}, 1, {{L"S402", slope}});
        if (!planPiece.IsNull())
            EXPECT_EQ(
                hostutil::WriteXDataStrings(piece, L"KX_PLANE", {planPiece.GetHandle().ToText()}),
                hostutil::XDataWrite::Written);
        return piece;
    };
    EXPECT_FALSE(equipment::IsNonPlainPipeRoute(sectionPiece(L"5", planLevel)))
        << "drawn sloped in the section, level in plan";
    EXPECT_TRUE(equipment::IsNonPlainPipeRoute(sectionPiece(L"0", planSloped)));
    EXPECT_TRUE(equipment::IsNonPlainPipeRoute(sectionPiece(L"5", {})))
        << "without a plan piece the section piece itself";
}

class PlacementSetTest : public RoutePartEntityTest {
protected:
    void ChooseSet(const std::string& rows)
    {
        ChooseValve("02", {{0, 0}, {200, 0}}, false);
        Table("SET.csv", rows);
        KikiPlacement().currentPart.setFile = std::wstring(kFolder) + L"SET.csv";
    }
};

TEST_F(PlacementSetTest, AFlangeThePartAndAFlangeInView02AreCentredWithAPointAtEachJunction)
{
    ChooseSet("FL10K|0\n-\nFL10K|1\n");
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(palette.m_gripNo, 1);
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u);
    // 30 of flange, 200 of valve, 10 of the turned flange: 240 in all, centred on 0.
    EXPECT_NEAR(members[0].minX, -120, 1e-6);
    EXPECT_NEAR(members[0].maxX, -90, 1e-6);
    EXPECT_NEAR(members[1].minX, -90, 1e-6) << "the junction meets exactly";
    EXPECT_NEAR(members[1].maxX, 110, 1e-6);
    EXPECT_NEAR(members[2].minX, 110, 1e-6);
    EXPECT_NEAR(members[2].maxX, 120, 1e-6);
    EXPECT_EQ(members[0].degrees, 0);
    EXPECT_EQ(std::abs(members[2].degrees), 180) << "the flagged flange of view 01 turned";
    EXPECT_EQ(ConnectXs(), (std::vector<double>{-120, -90, 110, 120}));
    const std::wstring flange = std::wstring(kFolder) + L"FL10K.csv";
    const std::wstring valve = std::wstring(kFolder) + L"VALVE.csv";
    EXPECT_EQ(members[0].attributeFile, (host::StringList{flange, L"02"}));
    EXPECT_EQ(members[1].attributeFile, (host::StringList{valve, L"02"}));
    EXPECT_EQ(members[2].attributeFile, (host::StringList{flange, L"01"}));
    EXPECT_EQ(Record(equipment::kWithPartsApp), (host::StringList{flange, valve, flange}));
}

TEST_F(PlacementSetTest, AFlaggedFirstFlangeUsesView01TurnedAbout)
{
    ChooseSet("FL10K|1\n-\nFL10K|0\n");
    ASSERT_EQ(Make(), 0);
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_NEAR(members[0].maxX - members[0].minX, 10, 1e-6) << "the drawing of view 01";
    EXPECT_EQ(std::abs(members[0].degrees), 180);
    EXPECT_NEAR(members[2].maxX - members[2].minX, 30, 1e-6);
    EXPECT_EQ(members[0].attributeFile.back(), L"01");
    EXPECT_EQ(ConnectXs(), (std::vector<double>{-120, -110, 90, 120}));
}

TEST_F(PlacementSetTest, RowsNamingPartsOutsideTheLibrariesAreSkippedAsMissingFiles)
{
    // The table exists beside the installation, where no row may reach.
    WriteBytes(Installation() / "FL10K.csv", "SSNM|FL10K|6|0|99|0|\n");
    ChooseSet("C:\\kx\\FL10K|0\n..\\FL10K|0\n-\nC:\\kx\\Parts\\索引\\FL10K|0\n");
    ASSERT_EQ(Make(), 0);
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 2u) << "the part and the flange named inside the index folder";
    EXPECT_EQ(members[1].attributeFile.front(), L"C:\\kx\\Parts\\索引\\FL10K.csv");

    EXPECT_EQ(equipment::SetRowTable(L"D:\\lib\\FL10K"), std::nullopt);
    EXPECT_EQ(equipment::SetRowTable(L"C:\\kx\\Parts\\..\\FL10K"), std::nullopt);
    EXPECT_EQ(equipment::SetRowTable(L"C:\\kx\\Parts\\機器\\FL10K"),
              L"C:\\kx\\Parts\\機器\\FL10K.csv")
        << "inside the standard-parts folder";
    EXPECT_EQ(equipment::SetRowTable(L"FL10K"), std::wstring(kFolder) + L"FL10K.csv");
}

TEST_F(PlacementSetTest, NoRowsAndNoMembersAreReported)
{
    ChooseSet("NONE|0\n");
    EXPECT_EQ(Make(), equipment::kPlacementSetNoMember);
    EXPECT_EQ(made, nullptr);
    const std::vector<host::StringList> none;
    EXPECT_EQ(equipment::KikiDlg_MakePlacementSet(palette, made, &none, {}),
              equipment::kPlacementSetNoRows);
}

class SetPipePieceTest : public PlacementSetTest {
protected:
    void SetUp() override
    {
        PlacementSetTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質", SystemDir() / "材質");
        KxComn_SetScale(1.0);
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        PlacementSetTest::TearDown();
    }
    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
};

TEST_F(SetPipePieceTest, APipePieceBesideARightToLeftRouteRunsBackAlongX)
{
    const host::ObjectId leftward =
        pipes->PieceWith({1000, 0, 0}, {0, 0, 0}, L"RT-001", {{L"S401", L"0"}});
    const host::ObjectId rightward =
        pipes->PieceWith({0, 500, 0}, {1000, 500, 0}, L"RT-001", {{L"S401", L"0"}});
    EXPECT_EQ(equipment::SetPieceLength(300, leftward), -300);
    EXPECT_EQ(equipment::SetPieceLength(300, rightward), 300);

    ChooseValve("02", {{0, 0}, {200, 0}}, false);
    const std::vector<host::StringList> rows = {{L"P=300"}};
    ASSERT_EQ(equipment::KikiDlg_MakePlacementSet(palette, made, &rows, leftward), 0);
    auto record = host::OpenForRead<host::BlockRecord>(Block());
    ASSERT_TRUE(record);
    host::ObjectId piece;
    for (const host::ObjectId id : record->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            piece = id;
    ASSERT_FALSE(piece.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    EXPECT_FALSE(reference->IsVisible()) << "the piece is set invisible";
    EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_LINK"),
              hostutil::XDataStrings(leftward, L"KX_LINK"));
    EXPECT_EQ(hostutil::XDataStrings(piece, L"KX_ATTR"),
              hostutil::XDataStrings(leftward, L"KX_ATTR"));
    EXPECT_EQ(hostutil::XDataStrings(piece, equipment::kAttributeFileApp),
              (host::StringList{L"02"}))
        << "a pipe piece keeps only its view";
    EXPECT_EQ(Record(equipment::kWithPartsApp), std::nullopt);
    EXPECT_EQ(ConnectXs(), (std::vector<double>{-150, 150}));

    // No usable route piece, or no length: the row makes nothing.
    for (const auto& [row, routePiece] :
         {std::pair{L"P=300", host::ObjectId()}, std::pair{L"P=0", leftward},
          std::pair{L"P=-20", leftward}}) {
        const std::vector<host::StringList> only = {{row}};
        EXPECT_EQ(equipment::KikiDlg_MakePlacementSet(palette, made, &only, routePiece),
                  equipment::kPlacementSetNoMember)
            << host::ToUtf8(row);
    }
}

// A combination "VALVE+FL10K@30" dropped on a pipe route with the pipe palette open: resolved by
// the pipe services' member tables, flanged by their flange look-up, the extra turn handed to the
// members of the chosen set.
class InlineCombinationTest : public SetPipePieceTest {
protected:
    void SetUp() override
    {
        SetPipePieceTest::SetUp();
        const fs::path members = SystemDir() / "経路部品" / "配管部材";
        WriteBytes(members / "VALVE.csv", "VALVE\n");
        WriteBytes(members / "FL10K.csv", "FL10K\n");
        WriteBytes(members / "FLANGE-FF.csv", "FL10K\n");
        Table("VALVE.csv", "VALVE||SSNM|VALVE|0|0|1|1|\nVALVE||CTYP|FF|0|0|2|1|\n");
        Table("COMBO.csv", "VALVE+FL10K@30\n");
        InstallFlangeLookUp();
        ASSERT_TRUE(m_host.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 700, 300}}));
        auto pipePalette = std::make_unique<CPipeView>();
        pipePalette->m_strKind = L"配管";
        ASSERT_TRUE(pipe::SetPipePalette(std::move(pipePalette))->CreateModeless(&m_host));
        palette.m_drag = &drag;
    }
    void TearDown() override
    {
        palette.m_drag = nullptr;
        (void)pipe::SetPipePalette(nullptr);
        equipment::SetFlangeLookUp(nullptr);
        SetPipePieceTest::TearDown();
    }
    void ChooseCombination()
    {
        ChooseSet("VALVE|0\n");
        KikiPlacement().currentPart.tablePaths[0] = std::wstring(kFolder) + L"COMBO.csv";
    }

    host::Window m_host;
    CDrag drag;
};

TEST_F(InlineCombinationTest, TheTurnAfterTheAtIsHandedToTheInLinePlacement)
{
    ChooseCombination();
    const host::ObjectId route =
        pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"0"}, {L"S120", L"65"}});
    drag.Data().locate.ids = {route};
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(palette.m_work.inLineInsertion, 1);
    EXPECT_EQ(palette.m_locate.boundPiece, route);
    EXPECT_TRUE(drag.Data().locate.ids.empty()) << "the located list is cleared";
    EXPECT_EQ(palette.m_partName, L"RBRD");
    EXPECT_EQ(KikiPlacement().currentPart.sizeText, L"65x65");
    EXPECT_TRUE(host::StartsWithCaseless(palette.m_partTable, kFolder));
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 2u) << "the set's valve and the end flange";
    EXPECT_EQ(members[0].degrees, 30);
    EXPECT_EQ(std::abs(members[1].degrees), 180) << "the end flange turned about";
    EXPECT_EQ(Record(equipment::kWithPartsApp),
              (host::StringList{std::wstring(kFolder) + L"VALVE.csv",
                                std::wstring(kFolder) + L"FL10K.csv"}));
}

TEST_F(InlineCombinationTest, WithoutALocatedRouteTheUserPicksOne)
{
    ChooseCombination();
    const host::ObjectId sloped = pipes->PieceWith({0, 500, 0}, {1000, 500, 0}, L"RT-001",
                                                   {{L"S401", L"0"}, {L"S402", L"0.01"}});
    const host::ObjectId route =
        pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"0"}});
    // A sloped piece is refused; the plain one is taken.
    host::InputQueue::Get().Push(host::PickByHandle{{sloped.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::PickByHandle{{route.GetHandle().ToText()}});
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(palette.m_locate.boundPiece, route);
    EXPECT_EQ(Members().size(), 2u);

    // A cancelled pick places nothing.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(Make(), equipment::kCombinationNotPlaced);
    EXPECT_EQ(made, nullptr);
    host::InputQueue::Get().Clear();
}

TEST_F(InlineCombinationTest, ACombinationThatDoesNotResolveIsNotPlaced)
{
    ChooseCombination();
    Table("COMBO.csv", "NOPART+NONE@30\n");
    const host::ObjectId route =
        pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"0"}});
    drag.Data().locate.ids = {route};
    EXPECT_EQ(Make(), equipment::kCombinationNotPlaced);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(palette.m_work.inLineInsertion, 0);
}

TEST_F(InlineCombinationTest, APlainPartOnThePipeRouteIsFlangedInLine)
{
    ChooseValve("02", {{0, 0}, {200, 0}}, false);
    const host::ObjectId route =
        pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"0"}});
    drag.Data().locate.ids = {route};
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(palette.m_work.inLineInsertion, 1);
    EXPECT_TRUE(palette.m_update.flangeSet);
    EXPECT_FALSE(KikiPlacement().previewList.empty()) << "the preview's figure is written";
    const std::vector<Member> members = Members();
    ASSERT_EQ(members.size(), 3u) << "flange, valve, flange";
    // The end flange of view 02 (30), the valve (200), the turned end flange of view 01 (10).
    EXPECT_EQ(ConnectXs(), (std::vector<double>{-120, -90, 110, 120}));
    EXPECT_EQ(drag.Data().locate.ids.size(), 1u) << "a plain part keeps the located route";

    // A sloped route is no plain pipe route: the part is drawn as it is.
    const host::ObjectId sloped = pipes->PieceWith({0, 500, 0}, {1000, 500, 0}, L"RT-001",
                                                   {{L"S401", L"0"}, {L"S402", L"0.01"}});
    EXPECT_TRUE(equipment::IsNonPlainPipeRoute(sloped));
    EXPECT_FALSE(equipment::IsNonPlainPipeRoute(route));
    const host::ObjectId elbow = pipes->Elbow({2000, 0, 0}, {{1950, 0, 0}, {2000, 50, 0}});
    EXPECT_TRUE(equipment::IsNonPlainPipeRoute(elbow)) << "a fitting is no route piece";
    drag.Data().locate.ids = {sloped};
    palette.m_partName = L"RB";
    ASSERT_EQ(Make(), 0);
    EXPECT_EQ(Members().size(), 0u);
    EXPECT_FALSE(palette.m_update.flangeSet);
}

}  // namespace
}  // namespace tarvo::testing
