// The binder of Tarvo.arx's exports called from the frame's code in this process: every wrapper
// answers false with cleared outputs while Tarvo.arx is not loaded, a by-name binder sees it go
// between two calls, and a handle taken at attach serves only while that module stays loaded.
#include "AddIn/shared/main_plugin_binder.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drives the wrappers around the main plug-in's exports while a real module is loaded and unloaded
// under them. The fixture gives the common library a settings path, which the loaded module's
// KXAddinGetIniFile reports back, so a successful call can be told by its text. Each test moves
// the module in or out with LoadTarvo and UnloadTarvo and looks at what the next call answers. The
// frame state is shared by the whole process and is therefore reset around each test.
class MainPlugInBinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxaddin::ResetFrameState();
        KxComn_SetIniFile(L"/kx/Windows/main.ini");
    }
    void TearDown() override
    {
        // This comes first so that no module is left loaded for the next test, whichever point the
        // test ended at.
        UnloadTarvo();
        KxComn_SetIniFile(L"");
        kxaddin::ResetFrameState();
    }
    void LoadTarvo()
    {
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        // A fatal assertion ends this helper only, not the test that called it. m_tarvo is then
        // still empty and there is nothing to unload.
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
    }
    void UnloadTarvo()
    {
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        // Emptying the handle makes a second call do nothing, which TearDown relies on after a
        // test that has already unloaded the module.
        m_tarvo = {};
    }

private:
    host::ModuleHandle m_tarvo{};
};

struct WrapperCase {
    const char* name;
    // Calls the wrapper with outputs set beforehand; true when it answered false with all of
    // them cleared.
    std::function<bool()> refusesAndClears;
};

TEST_F(MainPlugInBinder, WithoutTarvoEveryWrapperAnswersFalseWithItsOutputsCleared)
{
    const host::ObjectId none{};
    // Outputs start filled, with a text, a list of two ids or a non-null pointer, since an output
    // that began empty could not show that it was cleared. Wrappers without an output are judged
    // by their answer alone.
    const WrapperCase cases[] = {
        {"KXAddinGetIniFile",
         [] {
             std::wstring s = L"x";
             return !kxaddin::MainIniFile(s) && s.empty();
         }},
        {"KXAddinGetConfigData",
         [] {
             std::wstring s = L"x";
             return !kxaddin::MainConfigData(L"a", L"b", s) && s.empty();
         }},
        {"KXAddinAddMenu", [] { return !kxaddin::MainAddMenu({}, L"計算"); }},
        {"KXAddinGetFont",
         [] {
             // The address is only compared with null, never followed.
             host::FontSpec* font = reinterpret_cast<host::FontSpec*>(0x10);
             return !kxaddin::MainFont(font) && font == nullptr;
         }},
        {"KXAddinGetLinkRoot",
         [none] {
             host::ObjectIdList ids(2);
             return !kxaddin::MainLinkRoot(0, none, ids) && ids.empty();
         }},
        {"KXAddinGetLinkRootEX",
         [none] {
             host::ObjectIdList ids(2);
             return !kxaddin::MainLinkRootEx(none, ids) && ids.empty();
         }},
        {"KXAddinAutoCommParam", [none] { return !kxaddin::MainAutoCommParam(1, none, {}); }},
        {"KXAddinGetAttData",
         [none] {
             std::wstring s = L"x";
             return !kxaddin::MainAttData(none, L"S001", s) && s.empty();
         }},
        {"KXAddinGetRtKind",
         [none] {
             std::wstring s = L"x";
             return !kxaddin::MainRtKind(none, s) && s.empty();
         }},
    };
    for (const WrapperCase& c : cases)
        EXPECT_TRUE(c.refusesAndClears()) << c.name;
}

TEST_F(MainPlugInBinder, ByNameEachCallFindsTarvoOrSeesItGone)
{
    LoadTarvo();
    std::wstring file;
    EXPECT_TRUE(kxaddin::MainIniFile(file));
    EXPECT_EQ(file, L"/kx/Windows/main.ini");
    UnloadTarvo();
    EXPECT_FALSE(kxaddin::MainIniFile(file));
    // The text still held the path from the first call, so an empty one proves that the failed
    // call cleared it.
    EXPECT_EQ(file, L"");
    LoadTarvo();
    EXPECT_TRUE(kxaddin::MainIniFile(file)) << "loaded again, found again";
}

TEST_F(MainPlugInBinder, AnExportIsFoundByItsWideOrNarrowNameWhileTarvoIsLoaded)
{
    EXPECT_EQ(kxaddin::MainExport("KXAddinGetIniFile"), nullptr) << "Tarvo.arx not loaded";
    LoadTarvo();
    void* wide = kxaddin::MainExport(L"KXAddinGetIniFile");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(kxaddin::MainExport("KXAddinGetIniFile"), wide);
    EXPECT_EQ(kxaddin::MainExport("KXAddinNoSuchExport"), nullptr);
    // A default string_view has a null data pointer as well as no length, so this asks for an
    // export without any name.
    EXPECT_EQ(kxaddin::MainExport(std::string_view()), nullptr);
    UnloadTarvo();
    EXPECT_EQ(kxaddin::MainExport("KXAddinGetIniFile"), nullptr);
}

TEST_F(MainPlugInBinder, TheAttachHandleServesWhileThatModuleStaysLoaded)
{
    // Taking the handle with nothing loaded still counts as attached: the later load is not picked
    // up by name.
    kxaddin::TakeMainHandleAtAttach();  // Tarvo.arx not loaded at attach
    LoadTarvo();
    std::wstring file;
    EXPECT_FALSE(kxaddin::MainIniFile(file)) << "no handle was taken";
    EXPECT_FALSE(kxaddin::MainPlugIn());

    // The reset forgets the empty attach, so the second one can take the module that is loaded by
    // now.
    kxaddin::ResetFrameState();
    kxaddin::TakeMainHandleAtAttach();
    EXPECT_TRUE(kxaddin::MainIniFile(file));
    EXPECT_EQ(file, L"/kx/Windows/main.ini");
    UnloadTarvo();
    EXPECT_FALSE(kxaddin::MainIniFile(file));
    EXPECT_EQ(file, L"");
    EXPECT_FALSE(kxaddin::MainPlugIn());
    EXPECT_FALSE(kxaddin::State().attachedMain) << "the handle of the unloaded module is dropped";
}

}  // namespace
