// 拾い (KX_AIN_REPORT_REPORT) as hostcad runs it after Tarvo.arx on the sample take-off floor:
// the floor dialog 208 in its plain and オルムンド forms, its switches kept across a restart of
// the host, the run over the floor ending at the take-off palette, a drawing with nothing to take
// off, and the refusal while the floor's plan is open as a document.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include "host/base/profile.h"
#include "host/db/entities/text.h"

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

constexpr char kFloor[] = "data/Drawings/takeoff_area_floor.dxf";
constexpr char kPlan[] = "data/Drawings/takeoff_area_plan.dxf";
// The palette after a run: its title line, pictured with the palette.
constexpr char kPaletteShown[] = "@picture #205 \"palette.png\"\n";

class ReportLoadTest : public AreaLoadTest {
protected:
    fs::path TakeOffSettings() const { return m_root / "data" / "System" / "KxConfig.ini"; }
    std::wstring Switch(const wchar_t* key) const
    {
        return host::ReadProfileString(TakeOffSettings(), L"REPORT", key, L"absent");
    }
    static std::string Open(const char* drawing)
    {
        return std::string("@open \"") + drawing + "\"\n";
    }
    static int PngHeight(const fs::path& png)
    {
        std::ifstream in(png, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        return (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    }
};

TEST_F(ReportLoadTest, TheFloorDialogKeepsItsSwitchesAcrossARestartAndTheRunFillsTheTree)
{
    ASSERT_EQ(Switch(L"BEN"), L"0") << "the sample's setting";
    auto run = Run(Open(kFloor) + "KX_AIN_REPORT_REPORT\n@picture #208 \"" +
                   Saved("floor-208.png") + "\"\n@ui #208 236 check 1\n@ui #208 237 check 1\n"
                   "@ui #208 1 click\n" + kPaletteShown);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "palette.png")) << run.out;
    EXPECT_EQ(run.out.find("集計対象の要素がありません"), std::string::npos) << run.out;
    EXPECT_EQ(Switch(L"JOINT"), L"1");
    EXPECT_EQ(Switch(L"BEN"), L"1");
    EXPECT_EQ(Switch(L"XREF"), L"0");
    EXPECT_TRUE(fs::exists(m_root / "floor-208.png"));

    // A new host: the boxes come back checked, so OK writes them again as they were.
    run = Run(Open(kFloor) + "KX_AIN_REPORT_REPORT\n@ui #208 1 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Switch(L"JOINT"), L"1");
    EXPECT_EQ(Switch(L"BEN"), L"1");
}

TEST_F(ReportLoadTest, OrmundsDialogIs34PixelsTallerWithItsThreeBoxes)
{
    auto run = Run("KX_AIN_REPORT_REPORT\n@picture #208 \"" + Saved("floor-208.png") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(host::WriteProfileString(m_root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                         L"CUSTOM", L"CUSTOMNAME", L"オルムンド"));
    run = Run("KX_AIN_REPORT_REPORT\n@picture #208 \"" + Saved("floor-208-ormund.png") +
              "\"\n@ui #208 240 check 1\n@ui #208 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(PngHeight(m_root / "floor-208-ormund.png") - PngHeight(m_root / "floor-208.png"), 34);
    EXPECT_EQ(Switch(L"YOCHOU"), L"0") << "Cancel writes nothing";
    EXPECT_EQ(run.out.find("集計中…"), std::string::npos) << "Cancel ends the command";
}

TEST_F(ReportLoadTest, ADrawingWithNothingToTakeOffSaysSoAndTheRunEndsCleanly)
{
    const auto run = Run(std::string("KX_AIN_REPORT_REPORT\n@ui #208 1 click\n@msgbox ok\n") +
                         kPaletteShown + "LINE\n0,0\n10,0\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("集計対象の要素がありません"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "palette.png")) << "the command goes on to the list";
}

TEST_F(ReportLoadTest, TheFloorsPlanOpenAsADocumentRefusesTheTakeOffBeforeTheDialog)
{
    const auto run = Run(Open(kPlan) + Open(kFloor) + "KX_AIN_REPORT_REPORT\n@msgbox ok\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("外部参照図面が開いています。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("集計中…"), std::string::npos) << "no run";
}

TEST_F(ReportLoadTest, TheInformationCheckWritesBSizesOnlyAfterATakeOffRunTookTheOption)
{
    ASSERT_TRUE(host::WriteProfileString(TakeOffSettings(), L"配管注記", L"Bｻｲｽﾞ記入", L"ON"));
    ASSERT_TRUE(host::WriteProfileString(m_root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                         L"ｵﾌﾟｼｮﾝ", L"PBSIZE", L"ON"));
    const std::string check = "KX_AIN_REPORT_INFOCHECK\n@ui #201 202 check 1\n@ui #201 204 check 0\n"
                              "@ui #201 206 click\n";
    // The pipe's size text "50" (S120); with B sizes its empty B120 leaves the line out.
    const auto pipeSizes = [this](const char* name) {
        auto read = host::dxf::Read(m_root / name);
        EXPECT_TRUE(read) << name;
        if (!read)
            return -1;
        int count = 0;
        for (host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId())->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                count += text->Layer() == L"_KX_REPORTCHECK" && text->TextString() == L"50";
        return count;
    };
    auto run = Run(Open(kFloor) + check + "@save copy \"" + Saved("before.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(pipeSizes("before.dxf"), 1) << "off until the first take-off run";
    run = Run(Open(kFloor) + "KX_AIN_REPORT_REPORT\n@ui #208 1 click\n" + check +
              "@save copy \"" + Saved("after.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(pipeSizes("after.dxf"), 0) << run.out;
}

}  // namespace
