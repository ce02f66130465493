// Variable parts as a user meets them in hostcad with Tarvo.arx on a copy of the sample
// installation: VP-1, a variable part of the 桝配置 pane, double-clicked there, asks for its
// dimension window, which this installation cannot make.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

constexpr char kBoxDrawing[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n-500\n20\n-400\n11\n500\n21\n-400\n"
    "0\nLINE\n8\n0\n10\n500\n20\n-400\n11\n500\n21\n400\n"
    "0\nENDSEC\n0\nEOF\n";

class VariablePartScriptTest : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        const fs::path folder = Data() / "Parts" / "機器" / fs::u8path("可変");
        fs::create_directories(folder);
        WriteBytes(folder / "VP-1-01.dxf", kBoxDrawing);
        std::string rows;
        for (const char* item : {"SSNM|P001", "SDNM|P002", "SPRM|VP-1", "SSCL|1", "S001|AHU"})
            rows += std::string("VP|Equipment|") + item + "|1|0|1|1|\r\n";
        WriteBytes(folder / "VP-1.csv", rows);
        ASSERT_EQ(host::WriteTextFile(folder / "ソート順定義.csv", L"VP-1|空調機|1\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"環境設定",
                                             L"桝部品", L"data\\Parts\\機器\\可変"));
    }
};

TEST_F(VariablePartScriptTest, AVariablePartFromThePaneAsksForItsWindowWhichCannotBeMade)
{
    const fs::path out = Out("variable");
    const auto run = Run("@key ESC\nKX_BOX_PARTS\n@picture \"桝配置\" \"OUT/pane.png\"\n"
                         "@ui \"桝配置\" 102 dblclick \"VP\"\n",
                         out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("message box \"Tarvo\": 画面の新規作成に失敗しました。"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectAuditedAndPictured(out, {"pane.png"});
}

}  // namespace
}  // namespace tarvo::testing
