// KxAinAnnotation.arx loaded as the host loads it: never refused, its four commands with their
// flag in the shared group KXADDIN, one hidden palette however often the main plug-in asks for it,
// the language chosen from the main settings file, and an unload that destroys the palette and
// takes back its own commands and no other of the group.
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/db/ids.h"
#include "host/ui/frame_window.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kModule[] = L"KxAinAnnotation.arx";
constexpr wchar_t kCaption[] = L"経路属性表記";
const std::vector<std::wstring> kCommandNames = {L"KX_AIN_ANNOTATION", L"KX_AIN_ANNOTATION_ENTRY",
                                                 L"KX_AIN_ANNOTATION_MOVE",
                                                 L"KX_AIN_ANNOTATION_DELETE"};

// The palette windows there are: top-level, or owned by the main frame.
std::vector<host::WindowHandle> PaletteWindows()
{
    std::vector<host::WindowHandle> found;
    std::vector<host::WindowHandle> candidates = host::TopWindows();
    for (host::WindowHandle child : host::MainWindow().Children())
        candidates.push_back(child);
    for (host::WindowHandle window : candidates)
        if (window.Exists() && window.Text() == kCaption)
            found.push_back(window);
    return found;
}

class AnnotationLoad : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        if (host::FindPlugIn(kModule))
            (void)host::UnloadPlugIn(kModule);
        FrameFixture::TearDown();
    }
    static host::ModuleHandle LoadAnnotation()
    {
        const auto loaded = LoadAddIn(kxaddin_test::AddInModule("KxAinAnnotation"));
        EXPECT_TRUE(loaded) << (loaded ? "" : host::ToUtf8(loaded.error().message));
        return loaded ? *loaded : host::ModuleHandle{};
    }
    static void CallPaletteExport()
    {
        auto make = host::FindExportAs<void (*)()>(host::FindPlugIn(kModule), "AinAnnoDialog");
        ASSERT_NE(make, nullptr);
        make();
    }
};

TEST_F(AnnotationLoad, LoadsWithoutTarvoWithItsFourCommandsInTheSharedGroup)
{
    ASSERT_TRUE(LoadAnnotation());
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KxAinAnnotation"), kCommandNames);
    for (const std::wstring& name : kCommandNames) {
        SCOPED_TRACE(host::ToUtf8(name));
        const auto* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXADDIN");
        EXPECT_TRUE(spec->localName.empty() || spec->localName == name);
        EXPECT_EQ(spec->flags, kxaddin::HostFlagsOf(2));
    }
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(AnnotationLoad, PaletteExportTwiceMakesOneHiddenPaletteThatTheCommandShows)
{
    LoadTarvo();
    ASSERT_TRUE(LoadAnnotation());
    CallPaletteExport();
    CallPaletteExport();
    ASSERT_EQ(PaletteWindows().size(), 1u);
    EXPECT_FALSE(PaletteWindows().front().IsVisible()) << "created hidden";
    (void)Run(L"KX_AIN_ANNOTATION");
    ASSERT_EQ(PaletteWindows().size(), 1u);
    EXPECT_TRUE(PaletteWindows().front().IsVisible());
}

// The main plug-in's start-up of the add-in views, run twice as drawings start: one palette,
// hidden.
TEST_F(AnnotationLoad, MainPlugInsViewStartMakesTheHiddenPaletteOnce)
{
    LoadTarvo();
    ASSERT_TRUE(LoadAnnotation());
    auto start =
        host::FindExportAs<int (*)()>(host::FindPlugIn(L"Tarvo.arx"), "tessal_viewAnnoStart");
    ASSERT_NE(start, nullptr);
    (void)start();
    (void)start();
    ASSERT_EQ(PaletteWindows().size(), 1u);
    EXPECT_FALSE(PaletteWindows().front().IsVisible());
}

TEST_F(AnnotationLoad, CommandWithoutPaletteMakesAndShowsIt)
{
    ASSERT_TRUE(LoadAnnotation());
    EXPECT_TRUE(PaletteWindows().empty());
    (void)Run(L"KX_AIN_ANNOTATION");
    ASSERT_EQ(PaletteWindows().size(), 1u);
    EXPECT_TRUE(PaletteWindows().front().IsVisible());
}

TEST_F(AnnotationLoad, MakeExportHasTheTypeTheMainPlugInCalls)
{
    ASSERT_TRUE(LoadAnnotation());
    auto make = host::FindExportAs<void (*)(host::ObjectId, int)>(host::FindPlugIn(kModule),
                                                                  "AinAnnoMake");
    ASSERT_NE(make, nullptr);
    make(host::ObjectId{}, 1);  // a null piece changes nothing
    EXPECT_EQ(Printed(), "");
}

TEST_F(AnnotationLoad, UnloadDestroysThePaletteAndLeavesTheSharedGroup)
{
    ASSERT_EQ(host::CommandStack::Get().Add(L"KXADDIN", L"KX_OTHER_ADDIN", L"KX_OTHER_ADDIN",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    ASSERT_TRUE(LoadAnnotation());
    (void)Run(L"KX_AIN_ANNOTATION");
    ASSERT_EQ(PaletteWindows().size(), 1u);
    ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    EXPECT_TRUE(PaletteWindows().empty());
    for (const std::wstring& name : kCommandNames)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_OTHER_ADDIN"), nullptr);
    (void)host::CommandStack::Get().Remove(L"KXADDIN", L"KX_OTHER_ADDIN");
}

// The language id from [LANGUAGE] LCID of the main settings file: Japanese and an empty or zero
// value use the add-in's own texts; another id without its folder beside the add-in says so.
TEST_F(AnnotationLoad, LanguageFromTheMainSettingsFile)
{
    struct Case {
        const wchar_t* lcid;
        bool errorLine;
    };
    const Case cases[] = {{L"1041", false}, {L"0", false}, {L"", false}, {L"1033", true}};
    LoadTarvo();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.lcid));
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", c.lcid));
        host::Transcript::Get().Clear();
        ASSERT_TRUE(LoadAnnotation());
        const std::string printed = Printed();
        EXPECT_EQ(printed.find("ERROR:Resource dll load failed.") != std::string::npos, c.errorLine)
            << printed;
        if (c.errorLine)
            EXPECT_NE(printed.find("1033"), std::string::npos) << printed;
        ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    }
}

}  // namespace
