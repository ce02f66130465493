// The two legs of a 45-degree drop of a round route piece D 200 onto a lower equipment port.
#include "tarvo/duct/drag/connect45_equipment.h"

#include "route_preview_fixture.h"

#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr double kLegTolerance = 0.01;
const host::Point3d kDropPort{1500, 0, 0};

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
        kxcomn::ResetDataWarnings();
        return DuctCore_Connect45ToEquipment(&drag->Data(), &Palette(), drag.get(), committed,
                                             {piece, equipment, {pieceStartX, 0, 0}, kDropPort});
    }
    // The families of the committed route objects: each part name up to its first "-".
    std::vector<std::wstring> CommittedNames() const
    {
        std::vector<std::wstring> names;
        for (const host::ObjectId id : committed) {
            const std::wstring name = duct::PartNameOf(id);
            names.push_back(name.substr(0, name.find(L'-')));
        }
        return names;
    }

    host::ObjectId piece, equipment;
    host::ObjectIdList committed;
};

TEST_F(Connect45EquipmentTest, TheRouteFallsInTwoLegsCommittedAtThePort)
{
    ASSERT_EQ(Connect(0, 3000), 0);
    // Each leg's preview is committed: the fall's two 45-degree symbols and the leg to the port,
    // which lies on the port's axis between T (217.16 back from the port) and the port.
    EXPECT_EQ(CommittedNames(), (std::vector<std::wstring>{L"RB45L", L"RB45L", L"RT"}));
    EXPECT_EQ(drag->Length(), 0);
    ASSERT_FALSE(committed.empty());
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(committed.back(), a, b, false), 0);
    for (const host::Point3d& end : {a, b}) {
        EXPECT_NEAR(end.y, 0.0, kLegTolerance);
        EXPECT_GE(end.x, kDropPort.x - 217.16 - kLegTolerance);
        EXPECT_LE(end.x, kDropPort.x + kLegTolerance);
    }
    EXPECT_EQ(Palette().m_strFL, L"2700");
    int direction = -1, selection = -1;
    DuctCore_GetLevelChangeState(direction, selection);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(duct::DuctEngine().lastRouteHeight, 2700);
    // The scene has no parts library: the pieces are said to lack their attribute table, once,
    // and nothing else is said.
    const std::vector<std::wstring> said = host::Transcript::Get().Lines();
    ASSERT_EQ(said.size(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(said[0].ends_with(L".csv: not found; the part is placed without its attributes"))
        << host::ToUtf8(said[0]);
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
        EXPECT_TRUE(committed.empty()) << "nothing was committed";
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
    EXPECT_EQ(CommittedNames(), (std::vector<std::wstring>{L"RB45L", L"RB45L", L"RT"}));
    EXPECT_EQ(Palette().m_strType, L"高圧");
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
}

}  // namespace
}  // namespace tarvo::testing
