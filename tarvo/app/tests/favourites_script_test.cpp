// KX_FAVORITE and KX_PARTS_SPECIAL as a user runs them: hostcad with the plug-in on a copy of the
// sample installation, over the sample drawing whose pump KK-PUMP-A stands at 3000,3000. The
// pump picked twice goes once into the category ポンプ類 that the installation has, a category
// naming a folder outside the favourites gets nothing, and neither command says it is not
// available (the placement KX_PARTS_SPECIAL starts is checked where the command is tested).
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using FavouritesScriptTest = SampleInstallationJobTest;

TEST_F(FavouritesScriptTest, ThePickedPumpGoesIntoItsCategoryOnce)
{
    const fs::path category = sample / "System" / fs::u8path("お気に入り/ポンプ類");
    fs::create_directories(category);
    // The pump as the placement leaves it: its records name the part (SSNM, SDNM).
    const fs::path drawing = sample / "Drawings" / "equipment_place.dxf";
    std::string text = ReadBytes(drawing);
    const std::string record = "1|PUMP-A-01|1.00|";
    const std::size_t at = text.find(record);
    ASSERT_NE(at, std::string::npos);
    const std::size_t lineEnd = text.find('\n', at);
    const std::string eol = text[lineEnd - 1] == '\r' ? "\r\n" : "\n";
    text.insert(lineEnd + 1, "1000" + eol + "SSNM|PUMP-A|1|0|1|1|" + eol + "1000" + eol +
                                 "SDNM|PUMP-A|1|0|1|1|" + eol);
    WriteBytes(drawing, text);
    const std::string script =
        "KX_FAVORITE\n@pick 3000,3200\n@pick 3000,3200\n\nポンプ類\n"
        "KX_FAVORITE\n@pick 3000,3200\n\n..\\ポンプ類\n"
        "KX_PARTS_SPECIAL\n@esc\n";
    const host::test::HostcadRun run =
        Run(script, Root() / "out" / "after.dxf", drawing, true);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(ReadBytes(category / fs::u8path("機器一覧.csv")), "\\機器\\ポンプ\\PUMP-A.csv\r\n")
        << run.out;
    EXPECT_FALSE(fs::exists(sample / "System" / fs::u8path("ポンプ類/機器一覧.csv")))
        << "a category that leaves the favourites folder writes nothing";
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
