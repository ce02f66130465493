#include "kxcomn/data/resources.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/module.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

const std::wstring kMissingModuleMessage = L"Resource dll load failed.";

// Each test starts from the built-in texts and Japanese.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxcomn::EndResources();
        kxcomn::ResetLayerNames();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        kxcomn::EndResources();
        kxcomn::ResetLayerNames();
        host::SetUiLanguageId(std::nullopt);
        (void)host::RegisterStringTable(host::ProgramModule(), {});
    }

    static int MessagesAboutMissingModules()
    {
        int count = 0;
        for (const auto& line : host::Transcript::Get().Lines())
            count += line == kMissingModuleMessage ? 1 : 0;
        return count;
    }
};

TEST_F(ResourcesTest, JapaneseKeepsTheBuiltInNamesAndLooksForNoFile)
{
    for (int language : {1041, 0}) {
        SCOPED_TRACE(language);
        host::SetUiLanguageId(language);
        KxComn_SetResource();
        EXPECT_EQ(kxcomn::ResourceModule(), kxcomn::LibraryModule());
        EXPECT_EQ(KXCONECT_LAYER, L"_KX_CONNECT");
        EXPECT_EQ(KXANNO_LAYER, L"_KX_配線サイズ");
        EXPECT_EQ(DXF_STANDPIPE_LAYER, L"立管");
        EXPECT_EQ(KXRTSIGN_LAYER, L"_KX_経路記号");
        EXPECT_EQ(kxcomn::LoadText(kxcomn::res::kEnvironmentSection), L"環境設定");
        EXPECT_EQ(kxcomn::LoadText(kxcomn::res::kSystemFolderKey), L"ｼｽﾃﾑ");
        EXPECT_TRUE(host::Transcript::Get().Lines().empty());
    }
}

TEST_F(ResourcesTest, MissingLanguageModuleIsReportedOnceAndTheBuiltInNamesStay)
{
    // No folder "1036" is beside the library.
    host::SetUiLanguageId(1036);
    KxComn_SetResource();
    EXPECT_EQ(kxcomn::LanguageId(), 1036);
    EXPECT_EQ(MessagesAboutMissingModules(), 1);
    bool namesThePath = false;
    for (const auto& line : host::Transcript::Get().Lines())
        namesThePath = namesThePath || (line.find(L" path = ") == 0 &&
                                        line.find(L"1036/KxComn.dll") != std::wstring::npos);
    EXPECT_TRUE(namesThePath);
    EXPECT_EQ(kxcomn::ResourceModule(), kxcomn::LibraryModule());
    EXPECT_EQ(KXCONECT_LAYER, L"_KX_CONNECT");
    EXPECT_EQ(KXSLENDER_LAYER, L"_KX_細線");
}

TEST_F(ResourcesTest, LanguageModuleBesideTheLibraryRenamesLayers)
{
    host::SetUiLanguageId(1033);
    KxComn_SetResource();
    const host::ModuleHandle module = kxcomn::ResourceModule();
    ASSERT_NE(module, kxcomn::LibraryModule());
    EXPECT_EQ(host::ModuleFileName(module),
              std::filesystem::path(KX_TEST_LIBRARY_DIR) / "1033" / "KxComn.dll");
    EXPECT_EQ(MessagesAboutMissingModules(), 0);

    struct Case {
        const std::wstring* constant;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {&KXCONECT_LAYER, L"_KX_CONNECTION"},
        {&KXANNO_LAYER, L"_KX_配線サイズ"},  // empty in the module
        {&KXSLENDER_LAYER, L"_KX_FINE"},
        {&DXF_STANDPIPE_LAYER, L"RISER"},
        {&KXRTSIGN_LAYER, L"_KX_ROUTE_SIGN"},
        {&KXLENGTH_LAYER, L"_KX_LENGTH"},  // missing from the module
        {&KXWM_1_200_LAYER, L"_KX_1_200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        EXPECT_EQ(*c.constant, c.expected);
    }
    // Texts the module lacks come from the library's own table.
    EXPECT_EQ(kxcomn::LoadText(kxcomn::res::kEnvironmentSection), L"環境設定");

    // Back to Japanese: the module chosen before stays until the library lets it go.
    host::SetUiLanguageId(1041);
    KxComn_SetResource();
    EXPECT_EQ(kxcomn::ResourceModule(), module);
    kxcomn::EndResources();
    EXPECT_EQ(kxcomn::ResourceModule(), kxcomn::LibraryModule());
}

TEST_F(ResourcesTest, LayerNamesReloadFromAModulesTexts)
{
    // The test program stands in for a language module with a partial table.
    const host::StringEntry english[] = {
        {101, L"_KX_CONNECTION"}, {113, L""},  // empty: the built-in name stays
        {118, L"_KX_FINE"},       {132, L"RISER"}, {210, L"_KX_ROUTE_SIGN"},
    };
    ASSERT_EQ(host::RegisterStringTable(host::ProgramModule(), english), host::Status::Ok);
    kxcomn::ReloadLayerNames(host::ProgramModule());

    struct Case {
        const std::wstring* constant;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {&KXCONECT_LAYER, L"_KX_CONNECTION"},
        {&KXANNO_LAYER, L"_KX_配線サイズ"},
        {&KXSLENDER_LAYER, L"_KX_FINE"},
        {&DXF_STANDPIPE_LAYER, L"RISER"},
        {&KXRTSIGN_LAYER, L"_KX_ROUTE_SIGN"},
        {&KXLENGTH_LAYER, L"_KX_LENGTH"},  // not in the table
        {&KXWM_16_500_LAYER, L"_KX_細線_500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        EXPECT_EQ(*c.constant, c.expected);
    }
    // The current resource module is as it was.
    EXPECT_EQ(host::CurrentResourceModule(), host::ProgramModule());

    kxcomn::ResetLayerNames();
    EXPECT_EQ(KXCONECT_LAYER, L"_KX_CONNECT");
}

TEST_F(ResourcesTest, EveryLayerNameButTheRiserBeginsWithTheProgramsPrefix)
{
    const std::array<const std::wstring*, 39> names = {
        &KXCONECT_LAYER,   &KXLENGTH_LAYER,    &KXHIDE_LAYER,      &KXPRIMARY_LAYER,
        &STANDPIPE_LAYER,  &KXSHELTER_LAYER,   &KXBASIS_LAYER,     &KXSERVICESPACE_LAYER,
        &KXSNAP_LAYER,     &KXARRANGE_LAYER,   &KXSUBHIDE_LAYER,   &KXCENTERLINE_LAYER,
        &KXANNO_LAYER,     &KXANNOSIZE_LAYER,  &KXANNOFL_LAYER,    &KXANNOVARIOUS_LAYER,
        &KXUNDRAW_LAYER,   &KXSLENDER_LAYER,   &KXSLOPE_LAYER,     &KXBOXSLOPE_LAYER,
        &KXLIGHTING_LAYER, &KXGUIDELINE_LAYER, &KXTABLE_TEXTLAYER, &KXTABLE_LAYER,
        &KXNOTE_LAYER,     &KXDIM_LAYER,       &KXDIMTEXT_LAYER,   &KXHIDEMARK_LAYER,
        &KXMSECTION_LAYER, &KXMAINTE_LAYER,    &KXOTHERS_LAYER,    &DXF_STANDPIPE_LAYER,
        &KXRTSIGN_LAYER,   &KXWM_1_1_LAYER,    &KXWM_1_200_LAYER,  &KXWM_1_500_LAYER,
        &KXWM_16_1_LAYER,  &KXWM_16_200_LAYER, &KXWM_16_500_LAYER,
    };
    for (const std::wstring* name : names) {
        SCOPED_TRACE(host::ToUtf8(*name));
        EXPECT_EQ(name->rfind(L"_KX_", 0) == 0, name != &DXF_STANDPIPE_LAYER);
    }
    // The library's own table holds the same texts as the built-in values.
    host::SetUiLanguageId(1041);
    KxComn_SetResource();
    EXPECT_EQ(kxcomn::LoadText(112), KXCENTERLINE_LAYER);
    EXPECT_EQ(kxcomn::LoadText(131), KXOTHERS_LAYER);
}

TEST_F(ResourcesTest, LoadStringFromAModuleOrTheProgram)
{
    host::SetUiLanguageId(1041);
    KxComn_SetResource();
    const host::StringEntry programTexts[] = {{7, L"プログラム"}};
    ASSERT_EQ(host::RegisterStringTable(host::ProgramModule(), programTexts), host::Status::Ok);

    struct Case {
        const char* what;
        host::ModuleHandle module;
        unsigned id;
        int found;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"library text", kxcomn::LibraryModule(), 134, 1, L"環境設定"},
        {"null module is the program", {}, 7, 1, L"プログラム"},
        {"absent id", kxcomn::LibraryModule(), 9999, 0, L""},
        {"absent in the program", {}, 134, 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring out = L"before";
        EXPECT_EQ(KxComn_LoadString(c.module, c.id, out) != 0, c.found != 0);
        EXPECT_EQ(out, c.text);

        std::array<wchar_t, 260> buffer{};
        buffer[0] = L'x';
        const int copied = KxComn_LoadString(c.module, c.id, buffer.data(), 260);
        EXPECT_EQ(copied, static_cast<int>(std::wstring(c.text).size()));
        EXPECT_EQ(std::wstring(buffer.data()), c.text);
    }

    std::array<wchar_t, 3> small{};
    EXPECT_EQ(KxComn_LoadString(kxcomn::LibraryModule(), 101, small.data(), 3), 2);
    EXPECT_EQ(std::wstring(small.data()), L"_K");
    EXPECT_EQ(KxComn_LoadString(kxcomn::LibraryModule(), 101, nullptr, 3), 0);
    EXPECT_EQ(host::CurrentResourceModule(), host::ProgramModule());
}

}  // namespace
