// The two legs of a 45-degree drop of a round route piece D 200 onto a lower equipment port.
#include "tarvo/duct/drag/connect45_equipment.h"

#include "route_preview_fixture.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/preview_redraw_seams.h"

#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

constexpr double kLegTolerance = 0.01;
const host::Point3d kDropPort{1500, 0, 0};

void ExpectLegPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kLegTolerance);
    EXPECT_NEAR(actual.y, expected.y, kLegTolerance);
}

class Connect45EquipmentTest : public RoutePreviewTest {
protected:
    // A round piece from pieceStartX to the port at height level over an equipment port at 2700.
    int Connect(double pieceStartX, int level)
    {
        piece = duct->Piece(L"RT-045", {pieceStartX, 0, 0}, kDropPort, 2,
                            {{L"S016", L"MARU"}, {L"S120", L"200"},
                             {L"S401", std::to_wstring(level)}});
        equipment = duct->Equipment(L"KK-045", kDropPort, {kDropPort}, {{L"S401", L"2700"}});
        host::Transcript::Get().Clear();
        duct::ResetRecordedRedraws();
        return DuctCore_Connect45ToEquipment(&drag->Data(), &Palette(), drag.get(), committed,
                                             {piece, equipment, {pieceStartX, 0, 0}, kDropPort});
    }
    const host::Line* LastLine() const
    {
        return drag->Length() == 0 ? nullptr
                                   : dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
    }

    host::ObjectId piece, equipment;
    host::ObjectIdList committed;
};

TEST_F(Connect45EquipmentTest, TheRouteFallsInTwoLegsCommittedAtThePort)
{
    ASSERT_EQ(Connect(0, 3000), 0);
    const auto commits = duct::RecordedRedrawsOf("CommitRoute");
    ASSERT_EQ(commits.size(), 2u);
    // First leg: a 45-degree drop (selection 2) drawing the fall (direction 2) from the route's
    // height; second leg: the leg to the port (direction 1) from the port's height.
    EXPECT_EQ(commits[0].flags[1], 2);
    EXPECT_EQ(commits[0].flags[2], 2);
    EXPECT_EQ(commits[0].flags[3], 3000);
    EXPECT_EQ(commits[1].flags[1], 2);
    EXPECT_EQ(commits[1].flags[2], 1);
    EXPECT_EQ(commits[1].flags[3], 2700);
    for (const auto& commit : commits) {
        ExpectLegPoint(commit.points.at(0), kDropPort);
        EXPECT_EQ(commit.flags[0], 0);  // no join
    }
    // The last drag line is the leg from T (217.16 back from the port) to the port.
    const host::Line* line = LastLine();
    ASSERT_NE(line, nullptr);
    ExpectLegPoint(line->Start(), {1500 - 217.16, 0, 0});
    ExpectLegPoint(line->End(), kDropPort);
    EXPECT_EQ(Palette().m_strFL, L"2700");
    int direction = -1, selection = -1;
    DuctCore_GetLevelChangeState(direction, selection);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(duct::DuctEngine().lastRouteHeight, 2700);
    EXPECT_EQ(host::Transcript::Get().Text(), L"");
}

TEST_F(Connect45EquipmentTest, ARefusedDropDrawsNothing)
{
    struct Case {
        const char* what;
        double pieceStartX;
        int level;
    };
    for (const Case c : {Case{"drop 150, below two arms + 10", 0, 2850},
                         Case{"the route below the port", 0, 2600},
                         Case{"a piece of 600", 900, 3000}}) {
        SCOPED_TRACE(c.what);
        const int before = drag->Length();
        ASSERT_EQ(Connect(c.pieceStartX, c.level), 0);
        EXPECT_TRUE(duct::RecordedRedraws().empty());
        EXPECT_EQ(drag->Length(), before);
        EXPECT_NE(host::Transcript::Get().Text(), L"");
        EXPECT_EQ(duct::DuctEngine().lastRouteHeight, c.level);  // kept even when refused
    }
}

// The palette of the sample library's 角ダクト / 一般 / 低圧 / 亜鉛鉄板, whose change table names
// "高圧|亜鉛鉄板"; 高圧 offers the same material.
class Connect45ChangeTableTest : public Connect45EquipmentTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Connect45EquipmentTest::SetUp());
        CopySampleLibrary();
        const fs::path kind = Installation() / "Parts" / "経路" / "ダクト" / "角ダクト" / "一般";
        fs::create_directories(kind / "高圧" / "亜鉛鉄板");
        for (const char* ext : {".csv", ".pro", ".tpy"})
            fs::copy_file(kind / "低圧" / "亜鉛鉄板" / (std::string("亜鉛鉄板") + ext),
                          kind / "高圧" / "亜鉛鉄板" / (std::string("亜鉛鉄板") + ext));
        Palette().m_strDivision = L"角ダクト";
        Palette().m_strUse = L"一般";
        Fill(ids::kTypeList, {L"低圧", L"高圧"});
        Choose(ids::kTypeList, 0);
        Fill(ids::kMaterialList, {L"亜鉛鉄板"});
        Choose(ids::kMaterialList, 0);
        Palette().m_strType = L"低圧";
        Palette().m_strMaterial = L"亜鉛鉄板";
    }
};

TEST_F(Connect45ChangeTableTest, TheDropSwitchesThePaletteByTheChangeTableARefusalDoesNot)
{
    ASSERT_EQ(Connect(0, 2850), 0);  // drop 150: refused
    EXPECT_EQ(Palette().m_strType, L"低圧");
    ASSERT_EQ(Connect(0, 3000), 0);
    EXPECT_EQ(duct::RecordedRedrawsOf("CommitRoute").size(), 2u);
    EXPECT_EQ(Palette().m_strType, L"高圧");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
}

}  // namespace
}  // namespace tarvo::testing
