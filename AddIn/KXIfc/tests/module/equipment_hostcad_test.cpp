// KX_IFC_CGRYCODE run in hostcad with the real Tarvo.arx and KXIfc.arx loaded, on a copy of the
// sample data: the equipment codes of the parts library are written as a code table in CP932 to
// the C drive of the host root, which Python's csv reads back.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string CodeListFileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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

TEST(IfcEquipmentCodesInHostcad, CodeListIsWrittenInsideTheHostRoot)
{
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_equipment_codes_hostcad";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
    fs::create_directories(root / "data" / "Temp");
    std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
        << "QZMEAEEEE2017.ini\r\n";
    std::ofstream(root / "job.scr", std::ios::binary) << "KX_IFC_CGRYCODE\n";
    const fs::path was = fs::current_path();
    fs::current_path(root);
    const auto run = host::test::RunHostcad(
        {"--root", (root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
         KX_IFC_MODULE_PATH, "--script", (root / "job.scr").string()},
        root / "stderr.txt");
    fs::current_path(was);
    EXPECT_EQ(run.exitCode, 0) << run.out << CodeListFileText(root / "stderr.txt");
    EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
    const fs::path list = root / "data" / "drive-c" / "EquipmentCode.csv";
    ASSERT_TRUE(fs::exists(list)) << run.out;
    EXPECT_FALSE(fs::exists(fs::path(list) += ".tmp"));

    const fs::path script = root / "read_code_list.py";
    std::ofstream(script) << kReadCodeList;
    const auto facts = host::test::DescribedFacts(script, list, root / "code_list.txt");
    const std::string described = CodeListFileText(root / "code_list.txt");
    EXPECT_TRUE(facts.count("rows 3")) << described;
    EXPECT_TRUE(facts.count("header # CGRYCODE Tarvoのファイル")) << described;
    EXPECT_TRUE(facts.count("code KXPUMP00000001 機器\\空調機器\\AC-A")) << described;
}

}  // namespace
