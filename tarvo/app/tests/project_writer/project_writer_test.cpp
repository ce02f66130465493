// The project files the project add-in writes, read back by the plug-in's own project readers: the
// same file for each name (the table the add-in's path test runs too), and a save of one kind
// over the sample project that leaves every value the readers see of the others as it was.
#include "AddIn/KXProject/project/project_file.h"
#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/KXProject/tests/project_name_cases.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/plugin_settings.h"

#include "host/base/modules.h"

namespace {

namespace fs = std::filesystem;
using namespace kxproject;
using kxproject_test::ProjectFixture;

class MainReaderTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        ProjectFixture::SetUp();
        // The main plug-in's code keeps its texts in this program's table, under ids the add-in
        // uses too: the add-in's texts come from a module of their own here, as from a language
        // module (the frame unloads it at the reset).
        auto texts = host::LoadModule(KX_MAIN_RECORDER_PATH);
        ASSERT_TRUE(texts) << host::ToUtf8(texts.error().message);
        ASSERT_EQ(host::RegisterStringTable(*texts, ProjectTexts()), host::Status::Ok);
        kxaddin::State().languageModule = *texts;
        UseMainVariant(false);
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        tarvo::ResetProcessState();
        ProjectFixture::TearDown();
    }
    void UseMainVariant(bool rvm)
    {
        UseVariant(rvm ? "RVM" : "");
        tarvo::Settings().settingsFile = host::PathToText(MainFile());
        tarvo::Settings().rvmCustomer = rvm;
        KxComn_SetIniFile(tarvo::Settings().settingsFile.c_str());
    }
    // Everything the main plug-in's readers give of P1's floors, pipes and ducts, as one text.
    static std::wstring WhatTheReadersSee()
    {
        std::wstring seen;
        host::StringList floors, levels;
        KxPrj_ReadFloors(L"P1", floors, levels);
        for (std::size_t i = 0; i < floors.size(); ++i) {
            std::wstring elev, ceiling;
            (void)KxPrj_GetFloorHeight(L"P1", floors[i].c_str(), &elev, &ceiling);
            seen += L"floor " + floors[i] + L" " + levels[i] + L" " + elev + L" " + ceiling + L"\n";
        }
        host::StringList uses;
        (void)KxPrj_ReadPipeSystems(L"P1", uses);
        for (const std::wstring& use : uses) {
            for (const wchar_t* kind : {L"SGP", L"VLP"}) {
                std::wstring height;
                (void)KxPrj_ReadPipeSystemHeight(L"P1", use.c_str(), L"鋼管", kind, height, L"1F");
                seen += L"pipe " + use + L" " + kind + L" " + height + L"\n";
            }
        }
        host::StringList kinds;
        (void)KxPrj_ReadDuctSystems(L"P1", kinds);
        for (const std::wstring& kind : kinds)
            seen += L"duct " + kind + L"\n";
        return seen;
    }
};

// One case: the main plug-in's readers keep caches by the Windows path for the process, which a
// second case on a host root of its own would find stale.
TEST_F(MainReaderTest, TheMainReadersFindAndReadWhatTheAddInWrites)
{
    SCOPED_TRACE("the same file for each name");
    for (const auto& c : kxproject_test::kNameCases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + (c.rvm ? " rvm" : ""));
        UseMainVariant(c.rvm);
        EXPECT_EQ(tarvo::project::FilePath(tarvo::project::NameOf(c.name)), c.file);
        EXPECT_EQ(ProjectFileOf(c.name), c.file);
    }
    UseMainVariant(false);
    SCOPED_TRACE("a save of another kind keeps every value the readers see");
    const std::wstring before = WhatTheReadersSee();
    ASSERT_NE(before.find(L"floor 1F 4000 4000 2700"), std::wstring::npos) << host::ToUtf8(before);
    ASSERT_NE(before.find(L"duct 空調"), std::wstring::npos) << host::ToUtf8(before);
    const ProjectRows wiring = LoadRows(FileText(L"P1"), SectionKind::Wiring, Variant::Standard);
    ASSERT_TRUE(SaveRows(FileText(L"P1"), SectionKind::Wiring, wiring, Variant::Standard));
    EXPECT_EQ(WhatTheReadersSee(), before);
    SCOPED_TRACE("the readers see the rows a save wrote");
    const ProjectRows floors = {{L"B1F", L"-3500", L"2400"}, {L"1F", L"0", L"2700"}};
    ASSERT_TRUE(SaveRows(FileText(L"TOWER"), SectionKind::Floors, floors, Variant::Standard));
    host::StringList names, levels;
    KxPrj_ReadFloors(L"TOWER", names, levels);
    EXPECT_EQ(names, (host::StringList{L"B1F", L"1F"}));
    EXPECT_EQ(levels, (host::StringList{L"-3500", L"0"}));
    std::wstring elev, ceiling;
    ASSERT_TRUE(KxPrj_GetFloorHeight(L"TOWER", L"B1F", &elev, &ceiling));
    EXPECT_EQ(ceiling, L"2400");
    EXPECT_FALSE(tarvo::project::CheckedFile(L"TOWER").empty()) << "NAME is written";
}

}  // namespace
