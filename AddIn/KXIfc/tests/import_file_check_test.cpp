// The check of the picked IFC file: small.ifc reads whole, and copies of it that are missing, a
// folder or damaged are refused with the picked file's name and the line where one is known.
#include "AddIn/KXIfc/import/import_file_check.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kxifc {
namespace {

namespace fs = std::filesystem;

std::string SmallIfc()
{
    std::ifstream in(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ifc" / "small.ifc",
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(IfcFileCheck, TheSampleReadsWholeAndDamagedCopiesAreRefusedByNameAndLine)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_file_check";
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.ifc");
    const std::string sample = SmallIfc();
    ASSERT_FALSE(sample.empty());
    std::string cycle = sample;
    const std::string own = "#103= IFCLOCALPLACEMENT(#18,#102);";
    ASSERT_NE(cycle.find(own), std::string::npos);
    cycle.replace(cycle.find(own), own.size(), "#103= IFCLOCALPLACEMENT(#103,#102);");
    struct Case {
        const char* name;
        const std::string* text;  // none: no file written
        const wchar_t* said;      // after the file's name; none: the file is taken
    };
    const std::string empty;
    const Case cases[] = {
        {"small.ifc", &sample, nullptr},
        {"empty.ifc", &empty, L": not an ISO 10303-21 text"},
        {"cycle.ifc", &cycle,
         L": line 32: placement #103 refers back to itself through its chain of placements"},
        {"missing.ifc", nullptr, L": file not found"},
        {"folder.ifc", nullptr, L": is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text != nullptr)
            std::ofstream(dir / c.name, std::ios::binary) << *c.text;
        const std::wstring picked = host::PathToText(dir / c.name);
        const auto problem = IfcFileProblem(picked);
        if (c.said == nullptr) {
            EXPECT_FALSE(problem) << host::ToUtf8(problem.value_or(L""));
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem, picked + c.said);
    }
}

}  // namespace
}  // namespace kxifc
