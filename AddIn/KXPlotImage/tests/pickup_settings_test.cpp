// The pick-up's settings file: numbers read strictly, a value that is no finite number said with
// the file and key and replaced by the default.
#include "AddIn/KXPlotImage/pickup/output_command.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/editor/data_problems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// Writes a small INI file for each case, reads it with ReadPickupSettings and checks both the
// settings in Pickup() and the problems reported. A value such as 1e999, which overflows a double,
// is treated like plain text: the default is used and a message names file, section and key.
TEST(PickupSettingsTest, AValueThatIsNoFiniteNumberIsSaidAndTakesTheDefault)
{
    const fs::path file = fs::path(KX_TEST_OUTPUT_DIR) / "pickup_settings" / "KXPLOTIMAGE.INI";
    fs::create_directories(file.parent_path());
    struct Case {
        const char* value;
        double offsetX;
        int riserFlag;
        bool said;
    };
    const Case cases[] = {
        {"35.5", 35.5, 7, false},
        {"1e999", 20.0, 1, true},
        {"abc", 20.0, 1, true},
        {"nan", 20.0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A bad value goes into both keys, a good row uses 7 to differ from the default 1. The
        // temporary stream closes at the end of the statement, so the file is complete before it
        // is read.
        std::ofstream(file, std::ios::binary)
            << "[PICKUP]\nオフセットX=" << c.value << "\n立管拾いフラグ="
            << (c.said ? c.value : "7") << "\n";
        kxcomn::ResetDataWarnings();
        // Reports are compared with this count, as the list may already hold entries.
        const std::size_t before = host::DataProblemsReported().size();
        ReadPickupSettings(host::PathToText(file), false);
        EXPECT_DOUBLE_EQ(Pickup().settings.offsetX, c.offsetX);
        EXPECT_EQ(Pickup().settings.riserFlag, c.riserFlag);
        const auto reported = host::DataProblemsReported();
        if (!c.said) {
            EXPECT_EQ(reported.size(), before);
            continue;
        }
        // One problem for each of the two keys, オフセットX first.
        ASSERT_EQ(reported.size(), before + 2);
        EXPECT_NE(reported[before].find(L"KXPLOTIMAGE.INI: [PICKUP] オフセットX="),
                  std::wstring::npos);
        EXPECT_NE(reported[before].find(L"is no finite number; 20 is used"), std::wstring::npos);
    }
    kxcomn::ResetDataWarnings();
}

}  // namespace
}  // namespace kxplot::test
