// KX_IFC_CGRYCODE run in hostcad with the real Tarvo.arx and KXIfc.arx loaded, on a copy of the
// sample data: the equipment codes of the parts library are written as a code table in CP932 to
// the C drive of the host root, which Python's csv reads back.
#include "AddIn/KXIfc/tests/module/sample_install_job.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The list read as "|"-separated CP932 rows: "rows <n>", then "code <code> <part list>" per row
// that is no comment.
constexpr const char* kReadCodeList = R"(import sys, csv
with open(sys.argv[1], encoding='cp932', newline='') as f:
    rows = list(csv.reader(f, delimiter='|'))
print('rows', len(rows))
print('header', rows[0][0].strip(), rows[0][1].strip())
for row in rows:
    if not row[0].startswith('#'):
        print('code', row[0].strip(), row[1].strip())
)";

class IfcEquipmentCodesInHostcad : public kxifc_test::SampleInstallJob {
protected:
    IfcEquipmentCodesInHostcad() : SampleInstallJob("ifc_equipment_codes_hostcad") {}
};

TEST_F(IfcEquipmentCodesInHostcad, CodeListIsWrittenInsideTheHostRoot)
{
    const fs::path& root = m_root;
    const auto run = RunJob("KX_IFC_CGRYCODE\n", {KX_TARVO_MODULE_PATH, KX_IFC_MODULE_PATH});
    EXPECT_EQ(run.exitCode, 0) << run.out << kxifc_test::FileText(root / "stderr.txt");
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
    const fs::path list = root / "data" / "drive-c" / "EquipmentCode.csv";
    ASSERT_TRUE(fs::exists(list)) << run.out;
    EXPECT_FALSE(fs::exists(fs::path(list) += ".tmp"));

    const fs::path script = root / "read_code_list.py";
    std::ofstream(script) << kReadCodeList;
    const auto facts = host::test::DescribedFacts(script, list, root / "code_list.txt");
    const std::string described = kxifc_test::FileText(root / "code_list.txt");
    EXPECT_TRUE(facts.count("rows 3")) << described;
    EXPECT_TRUE(facts.count("header # CGRYCODE Tarvoのファイル")) << described;
    EXPECT_TRUE(facts.count("code KXPUMP00000001 機器\\空調機器\\AC-A")) << described;
}

}  // namespace
