// KX_SWTool.arx loaded as the host loads it: with or without Tarvo.arx it loads and registers its
// three commands in its own group, which go again at the unload; without Tarvo.arx a command runs
// to its first settings look-up and stops there.
#include "AddIn/KX_SWTool/app/swtool_services.h"
#include "AddIn/KX_SWTool/tests/swtool_fixture.h"

namespace {

using kxswtool_test::SwToolFixture;

const std::vector<std::wstring> kCommands = {L"SW_OUTCSV", L"SW_SETATTR", L"SW_SETATTRENT"};

class SwToolModule : public SwToolFixture {
protected:
    void TearDown() override
    {
        if (host::FindPlugIn(L"KX_SWTool.arx"))
            (void)host::UnloadPlugIn(L"KX_SWTool.arx");
        SwToolFixture::TearDown();
    }
};

TEST_F(SwToolModule, LoadsWithoutTarvoAndItsCommandsSkipTheMissingSettings)
{
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KX_SWTool")));
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KX_SWTool"), kCommands);
    for (const std::wstring& command : kCommands) {
        const host::CommandSpec* spec = host::CommandStack::Get().Find(command);
        ASSERT_NE(spec, nullptr) << host::ToUtf8(command);
        EXPECT_EQ(spec->group, L"KX_SWTool");
    }
    (void)Run(L"SW_OUTCSV");
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kxswtool::kInstallPathMessage});
    ASSERT_EQ(host::UnloadPlugIn(L"KX_SWTool.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"SW_SETATTR"), nullptr);
}

TEST_F(SwToolModule, BesideTarvoTheTypedCommandWritesTheInterfaceFile)
{
    LoadTarvo();
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KX_SWTool")));
    CopySampleFiles();
    std::filesystem::create_directories(Folder() / "drive-c" / "kx" / "Drawings");
    Builder().PartAt(L"KK-01", {10, 20, 0}, {{10, 20, 0}}, 0, {{L"S100", L"x"}});
    host::WorkingDatabase()->SetFileName(L"C:\\kx\\Drawings\\plan.dxf");
    (void)Run(L"SW_OUTCSV");
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"処理が終了しました"});
    auto written = host::ReadFileBytes(Folder() / "drive-c" / "kx" / "Drawings" / "plan_IF.CSV");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, "S,0,10.0000,20.0000,0,x,\r\n");
}

}  // namespace
