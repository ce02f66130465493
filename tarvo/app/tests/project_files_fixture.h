// A host root with the sample project store (P1.prj, its UTF-8 twin P1U.prj and the customer
// variant's Custom\P1\RVM.prj), the duct, pipe and wiring parts tree and the spec S1.
#pragma once

#include "kxcomn/data/settings.h"
#include "tarvo_fixture.h"

namespace tarvo::testing {

class ProjectFilesTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        fs::copy(TestData() / "projects", Installation() / "Projects", fs::copy_options::recursive);
        fs::copy(TestData() / "projects" / "Custom", SystemDir() / "Custom",
                 fs::copy_options::recursive);
        fs::copy(TestData() / "parts", Installation() / "Parts", fs::copy_options::recursive);
        UseStore("C:\\kx\\Projects");
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }

    // KxConfig.ini naming folder as the project store (none when empty).
    void UseStore(const std::string& folder)
    {
        WriteBytes(SystemDir() / "KxConfig.ini",
                   folder.empty() ? "[環境設定]\n" : "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=" + folder + "\n");
    }
    // A project file of the store written by the test.
    void WriteProject(const std::string& name, const std::string& text)
    {
        WriteBytes(Installation() / "Projects" / (name + ".prj"), text);
    }
};

}  // namespace tarvo::testing
