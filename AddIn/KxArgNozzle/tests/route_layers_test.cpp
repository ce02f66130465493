// The route-layer table: only the pipe-route rows of the standard parts taken, after the two
// heading lines and up to "END", and the first row of a spec's folder found.
#include "AddIn/KxArgNozzle/records/route_layers.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(NozzleRouteLayers, OnlyThePipeRoutesOfTheStandardPartsAreTaken)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "NozzleRouteLayers";
    fs::create_directories(folder);
    const fs::path file = folder / "経路画層.lay";
    // Of the five rows before END, D-SA is dropped because its folder is under ダクト and P-SHORT
    // because it has too few fields to hold a folder. P-LATE would qualify but stands after END,
    // which leaves P-STD and P-SUS in file order.
    ASSERT_EQ(host::WriteTextFile(file,
                                  L"# layers\r\n# name|colour|...\r\n"
                                  L"P-STD|3|0|0|0||C:\\kx\\Parts\\経路\\配管\\STD\r\n"
                                  L"D-SA|4|0|0|0||C:\\kx\\Parts\\経路\\ダクト\\SA\r\n"
                                  L"P-SHORT|5|0\r\n"
                                  L"P-SUS|1|0|0|0||C:\\kx\\Parts\\経路\\配管\\SUS\r\n"
                                  L"END\r\n"
                                  L"P-LATE|2|0|0|0||C:\\kx\\Parts\\経路\\配管\\LATE\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    const std::wstring parts = L"C:\\kx\\Parts\\";
    const auto table = kxnozzle::ReadRouteLayers(host::PathToText(file), parts);
    // Stops the test here on a wrong count, since the next lines index both rows.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].layer, L"P-STD");
    EXPECT_EQ(table[0].colour, 3);
    EXPECT_EQ(table[1].layer, L"P-SUS");
    const auto sus = kxnozzle::RouteLayerOfSpec(table, parts, L"SUS");
    ASSERT_TRUE(sus);
    EXPECT_EQ(sus->colour, 1);
    // SA does stand in the file, but only as a duct row, so the lookup finds nothing.
    EXPECT_FALSE(kxnozzle::RouteLayerOfSpec(table, parts, L"SA"));
    // A missing file reads as an empty table, not as an error.
    EXPECT_TRUE(kxnozzle::ReadRouteLayers(host::PathToText(folder / "none.lay"), parts).empty());
}

}  // namespace
