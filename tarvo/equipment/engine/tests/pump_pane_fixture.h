// The placement scripts' pump: CWP, a circle of radius 150 with connection points at (-150,0) and
// (150,0) and a height item in its table, the one part of the 桝配置 pane of a copy of the sample
// installation. A double-click on "CWP" in the pane puts it on the cursor in the equipment
// placement palette.
#pragma once

#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {

class PumpPaneFixture : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        const fs::path pumps = Data() / "Parts" / "機器" / "衛生機器" / "ポンプ";
        fs::create_directories(pumps);
        // Its connection points on the parts library's code layer 11.
        WriteBytes(pumps / "CWP-01.dxf",
                   "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                   "0\nSECTION\n2\nENTITIES\n"
                   "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n150\n"
                   "0\nPOINT\n8\n11\n10\n150\n20\n0\n30\n0\n"
                   "0\nPOINT\n8\n11\n10\n-150\n20\n0\n30\n0\n"
                   "0\nENDSEC\n0\nEOF\n");
        std::string rows;
        for (const char* item :
             {"SSNM|CWP", "SDNM|CWP", "SVSS|1", "SSCL|1/1", "SPOS|FLOOR", "S401|0"})
            rows += std::string("Pump|Equipment|") + item + "|1|0|1|1|\r\n";
        WriteBytes(pumps / "CWP.csv", rows);
        ASSERT_EQ(host::WriteTextFile(pumps / "ソート順定義.csv", L"CWP|ポンプ|1\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"環境設定",
                                             L"桝部品", L"data\\Parts\\機器\\衛生機器\\ポンプ"));
    }
};

}  // namespace tarvo::testing
