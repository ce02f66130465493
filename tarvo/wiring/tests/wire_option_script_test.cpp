// The wiring options as a user opens them in hostcad with Tarvo.arx loaded on a copy of the
// sample installation: the main dialog bar on the wiring page, its "OP" button, and the dialog's
// command buttons pressing the wiring palette's buttons once the dialog has closed.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class WireOptionScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const std::vector<std::string> args{"--root",   Data().string(),
                                            "--load",   KX_TARVO_MODULE_PATH,
                                            "--script", (Root() / "root" / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
};

// The bar, the wiring palette and its page, then "OP".
constexpr char kOpenWiringOptions[] =
    "KX_DRAW_MANAGER\nKX_ROOT_WIRING\n@esc\n@ui #11002 12140 click\n";

struct OptionCase {
    const char* name;
    const char* answer;    // what closes the dialog
    const char* expected;  // what the pressed palette button starts; null: nothing
    const char* after;     // the script after it
};

class WireOptionPressTest : public WireOptionScriptTest,
                            public ::testing::WithParamInterface<OptionCase> {};

TEST_P(WireOptionPressTest, TheDialogsButtonPressesThePalettesButtonAfterItClosed)
{
    const OptionCase& c = GetParam();
    const host::test::HostcadRun run =
        Run(std::string(kOpenWiringOptions) + "@picture #11102 11102.png\n" + c.answer + "\n" +
            c.after);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(Root() / "root" / "11102.png")) << "the open dialog's picture";
    for (const char* started : {"曲がり(R)を選択：", "配線を選択:", "Pick objects:"}) {
        const bool wanted = c.expected != nullptr && std::string(c.expected) == started;
        EXPECT_EQ(run.out.find(started) != std::string::npos, wanted) << started << "\n" << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WireOptionPressTest,
    ::testing::Values(OptionCase{"RadiusEdit", "@ui #11102 11146 click", "曲がり(R)を選択：", ""},
                      OptionCase{"CastIn", "@ui #11102 11152 click", "配線を選択:", "@esc\n"},
                      OptionCase{"Replace", "@ui #11102 11144 click", "Pick objects:", "@esc\n"},
                      OptionCase{"Ok", "@ui #11102 1 click", nullptr, ""},
                      OptionCase{"Escape", "@ui #11102 close cancel", nullptr, ""}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
