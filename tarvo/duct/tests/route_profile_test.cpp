// The duct palette's route attribute table path and the product profile made current, on the
// sample library.
#include "tarvo/duct/core/route_profile.h"

#include "duct_library_fixture.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"

#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

const std::wstring kTable =
    L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\一般\\低圧\\亜鉛鉄板\\亜鉛鉄板.csv";

class RouteProfileTest : public DuctLibraryTest {
protected:
    void SetUp() override
    {
        DuctLibraryTest::SetUp();
        ChooseProduct(L"一般", L"低圧", L"亜鉛鉄板");
        // The route-layer table names the rectangular ducts' layer by their path.
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
        auto bytes = host::Encode(
            L"経路画層テーブル\n画層|色|赤|緑|青|予備|種別|\n"
            L"_KX_角ダクト|5|0|0|255||C:\\kx\\Parts\\経路\\ダクト\\角ダクト|\n",
            host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(SystemDir() / "経路画層.lay", *bytes);
        host::ClearFileCache();
        auto made = host::DocumentManager::Get().New();
        ASSERT_TRUE(made);
        m_doc = *made;
    }
    void ChooseProduct(const std::wstring& division, const std::wstring& use,
                       const std::wstring& system)
    {
        ChooseKind(L"角ダクト", division);
        Palette().m_strType = use;
        Palette().m_strMaterial = system;
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    int HeaderInt(const wchar_t* name)
    {
        auto var = Db().HeaderVar(name);
        if (!var)
            return -999;
        if (const auto* s = std::get_if<std::int16_t>(&var->value))
            return *s;
        if (const auto* v = std::get_if<std::int32_t>(&var->value))
            return *v;
        return -999;
    }
    std::wstring CurrentLayer()
    {
        auto layer = Db().OpenForRead<host::SymbolRecord>(Db().CurrentLayer());
        return layer ? layer->Name() : L"";
    }

private:
    host::Document* m_doc = nullptr;
};

TEST_F(RouteProfileTest, TheTablePathOfThePalettesChoices)
{
    EXPECT_EQ(DuctCore_SetRouteAttrTablePath(&Palette()), 0);
    EXPECT_EQ(Palette().m_strPartsTable, kTable);

    struct Case {
        const char* name;
        const wchar_t* division;
        const wchar_t* use;
        const wchar_t* system;
    };
    const Case cases[] = {
        {"a division the shape does not list", L"高圧", L"低圧", L"亜鉛鉄板"},
        {"a use that goes up", L"一般", L"..\\..\\排気\\低圧", L"亜鉛鉄板"},
        {"a drive-qualified system", L"一般", L"低圧", L"C:\\亜鉛鉄板"},
        {"an empty use", L"一般", L"", L"亜鉛鉄板"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseProduct(c.division, c.use, c.system);
        Palette().m_strPartsTable = L"old";
        EXPECT_EQ(DuctCore_SetRouteAttrTablePath(&Palette()), 0);
        EXPECT_EQ(Palette().m_strPartsTable, L"") << "no table is to be read through it";
    }
    EXPECT_EQ(DuctCore_SetRouteAttrTablePath(nullptr), -1);
}

TEST_F(RouteProfileTest, TheProfileAndTheRouteLayerBecomeCurrent)
{
    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 0), 0);
    EXPECT_EQ(HeaderInt(L"CELWEIGHT"), 25);
    EXPECT_TRUE(host::EqualCaseless(KxComn_GetCurCeltype(), L"CONTINUOUS"));
    EXPECT_EQ(HeaderInt(L"CECOLOR"), 5);
    EXPECT_EQ(CurrentLayer(), L"_KX_角ダクト");
}

TEST_F(RouteProfileTest, FlagsChooseWhatBecomesCurrent)
{
    const int weightBefore = HeaderInt(L"CELWEIGHT");
    const std::wstring layerBefore = CurrentLayer();
    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 4), 0);
    EXPECT_EQ(HeaderInt(L"CECOLOR"), 5);
    EXPECT_EQ(HeaderInt(L"CELWEIGHT"), weightBefore);
    EXPECT_EQ(CurrentLayer(), layerBefore);

    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 8), 0);
    EXPECT_EQ(CurrentLayer(), L"_KX_角ダクト");
    EXPECT_EQ(HeaderInt(L"CELWEIGHT"), weightBefore);

    // With the double-line check on, the engine's duct line weight replaces the profile's.
    const host::LineWeight saved = gblComn_ductLineWeight;
    gblComn_ductLineWeight = static_cast<host::LineWeight>(50);
    SetChecked(ids::kSingleDoubleCheck, true);
    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 1), 0);
    EXPECT_EQ(HeaderInt(L"CELWEIGHT"), 50);
    gblComn_ductLineWeight = saved;
}

TEST_F(RouteProfileTest, ABrokenProfileOrAChoiceOutsideTheLibraryChangesNothing)
{
    WriteTable("角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.pro",
               L"製品ファイル\n製品名|線幅|線種|\nx|050\n");
    const int weightBefore = HeaderInt(L"CELWEIGHT");
    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 3), 0);
    EXPECT_EQ(HeaderInt(L"CELWEIGHT"), weightBefore) << "two fields only";
    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 4), 0);
    EXPECT_EQ(HeaderInt(L"CECOLOR"), 5) << "the route layer is read whether or not";

    ChooseProduct(L"一般", L"..\\低圧", L"亜鉛鉄板");
    EXPECT_EQ(DuctCore_ApplyRouteProfile(&Palette(), 0), -1);
    EXPECT_EQ(HeaderInt(L"CELWEIGHT"), weightBefore);
    EXPECT_EQ(DuctCore_ApplyRouteProfile(nullptr, 0), -1);
}

}  // namespace
}  // namespace tarvo::testing
