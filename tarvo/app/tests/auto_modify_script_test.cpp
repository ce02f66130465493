// KX_EDIT_AUTOKIKI run by hostcad from a script over pack.dxf (documents/make_documents.py): a
// picked pump is handed to the route move, which takes it without asking and refuses it as in no
// route group; a picked valve is not handed over; the saved drawing passes an independent
// reader's audit.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

using AutoModifyScriptTest = TarvoTest;

int CountOccurrences(const std::string& text, const std::string& line)
{
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

TEST_F(AutoModifyScriptTest, OnlyAPickedPumpIsHandedToTheRejoinJob)
{
    UseSettingsFixture("debug");
    fs::copy_file(TestData() / "documents" / "pack.dxf", Root() / "in.dxf");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    fs::create_directories(Root() / "out");
    // Pump 39 is equipment: KX_REJOB1 is queued for it and the pick is cleared; the move takes
    // the pump as its preset pick and stops, the pump being in no group. Valve 3D, picked next, is
    // a route symbol: refused (with the pump still picked the move would run twice).
    WriteBytes(Root() / "job.scr", "@pick 39\nKX_EDIT_AUTOKIKI\n@pick 3D\nKX_EDIT_AUTOKIKI\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
         (Root() / "out" / "after.dxf").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(CountOccurrences(run.out, "移動する機器がｸﾞﾙｰﾌﾟに所属していません。"), 1) << run.out;
    EXPECT_EQ(run.out.find("経路を選択"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;

    EXPECT_EQ(host::test::RunReaderScript(std::filesystem::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing
