// Route attribute records, the RootAttr.dat delete, part attribute lists and the route layer of
// the duct palette.
#include "tarvo/duct/palette/route_attr_records.h"

#include "common_settings_name.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/route_attr_settings.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/encoding.h"
#include "host/db/color.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

void WriteCp932(const fs::path& path, const std::wstring& text)
{
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    ASSERT_TRUE(bytes);
    WriteBytes(path, *bytes);
}

class RouteAttrRecordsTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        m_settingsName.emplace();  // the common library's readers take the same settings
        // The title table as triples of ID, title and flag.
        WriteCp932(Installation() / "Parts" / "属性IDタイトル.csv",
                   L"S120|口径|1\r\nS401|取付高さ|1\r\n");
    }
    void TearDown() override
    {
        m_settingsName.reset();
        DuctPaletteTest::TearDown();
    }

private:
    std::optional<CommonSettingsName> m_settingsName;
};

TEST_F(RouteAttrRecordsTest, RowsOfSevenFieldsBecomeRecordsWithTheirTitles)
{
    const host::StringList rows = {
        L"S120|400|6|1|99|1|",   // row 0: never converted, even with seven fields
        L"S401|2700|6|1|99|1|",  // the seventh field empty
        L"S401|2700|6|1|99|",    // six fields: skipped
        L"S120|400|6|1|99|1|x|",  // eight fields: skipped
        L"SX99|1|2|3|4|5|note",  // no title: the ID itself
    };
    host::StringList records = {L"stale"};
    DuctView_BuildRouteAttrRecords(rows, records);
    EXPECT_EQ(records, (host::StringList{L"00000000|0000|S401|2700|6|1|99|1|1|取付高さ",
                                         L"00000000|0000|SX99|1|2|3|4|5|1|noteSX99"}));
    DuctView_BuildRouteAttrRecords({L"S401|2700|6|1|99|1|"}, records);
    EXPECT_TRUE(records.empty());
}

TEST_F(RouteAttrRecordsTest, ThePaneIsGivenTheRecordsPathTitleAndCaption)
{
    struct Case {
        int kind;
        const wchar_t* title;
        const wchar_t* caption;
    };
    const Case cases[] = {{1, L"配管経路", L"配管経路属性編集"},
                          {2, L"ダクト経路", L"ダクト経路属性編集"},
                          {3, L"経路", L"経路属性編集"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DuctView_OpenRouteAttrPane(c.kind, {L"head", L"S401|2700|6|1|99|1|"});
        const duct::DuctPaletteValues& pane = duct::DuctPaletteGlobals();
        EXPECT_EQ(pane.routeAttrPaneRecords,
                  (host::StringList{L"00000000|0000|S401|2700|6|1|99|1|1|取付高さ"}));
        EXPECT_EQ(pane.routeAttrPanePath, L"C:\\kx\\System\\経路属性\\RootAttr.dat");
        EXPECT_EQ(pane.routeAttrPaneTitle, c.title);
        EXPECT_EQ(pane.routeAttrPaneCaption, c.caption);
    }
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    DuctView_OpenRouteAttrPane(2, {});
    EXPECT_TRUE(duct::DuctPaletteGlobals().routeAttrPanePath.empty()) << "no system folder";
}

TEST_F(RouteAttrRecordsTest, OnlyRootAttrDatOfTheFolderIsDeletedNeverThroughALink)
{
    const fs::path folder = SystemDir() / "経路属性";
    const fs::path file = folder / "RootAttr.dat";
    const fs::path outside = Root() / "outside";
    WriteBytes(folder / "DuctRootAttr.Ini", "[RTPARTS]\n");
    WriteBytes(file, "records");
    EXPECT_TRUE(DuctView_DeleteRouteAttrFile());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(folder / "DuctRootAttr.Ini")) << "nothing else in the folder";
    EXPECT_FALSE(DuctView_DeleteRouteAttrFile()) << "a missing file is no error";

    // RootAttr.dat a link to a file elsewhere: the link goes, its target stays.
    WriteBytes(outside / "kept.dat", "elsewhere");
    fs::create_symlink(outside / "kept.dat", file);
    EXPECT_TRUE(DuctView_DeleteRouteAttrFile());
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    EXPECT_EQ(ReadBytes(outside / "kept.dat"), "elsewhere");

    // The folder a link to another folder: nothing is deleted through it.
    fs::remove_all(folder);
    WriteBytes(outside / "RootAttr.dat", "elsewhere");
    fs::create_directory_symlink(outside, folder);
    EXPECT_FALSE(DuctView_DeleteRouteAttrFile());
    EXPECT_EQ(ReadBytes(outside / "RootAttr.dat"), "elsewhere");

    // A folder of that name is no file; without the system folder setting nothing is touched.
    fs::remove(folder);
    fs::create_directories(file);
    EXPECT_FALSE(DuctView_DeleteRouteAttrFile());
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove(file);
    WriteBytes(file, "records");
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    EXPECT_FALSE(DuctView_DeleteRouteAttrFile());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(RouteAttrRecordsTest, APartTakesTheFilteredValuesOfTheRoute)
{
    WriteBytes(SystemDir() / "経路属性" / "DuctRootAttr.Ini", "[RTPARTS]\nATTRID=S401|S303\n");
    DuctCore_LoadRouteAttrIni(2);
    EXPECT_EQ(DuctView_PartAttrFilter(),
              (host::StringList{L"S401", L"S303", L"SPNM", L"SBNM", L"SNAM", L"SANM"}));
    const fs::path table = Installation() / "Parts" / "部品" / "FD-01.csv";
    WriteCp932(table, L"FD|ダクト|S401|0|6|1|1|1|\nFD|ダクト|SPNM|防火ダンパ|1|1|2|1|\n"
                      L"FD|ダクト|S120|200|6|1|3|1|\n");
    const host::StringList route = {L"3|RT|2.5|", L"S401|2700|6|1|99|1|",
                                    L"SPNM|給気ダクト|1|1|99|1|", L"S120|400|6|1|99|1|",
                                    L"S303|SA|1|1|99|1|"};
    host::StringList part = {L"stale"};
    DuctView_BuildPartAttrList(L"C:\\kx\\Parts\\部品\\FD-01.csv", route, part);
    ASSERT_EQ(part.size(), 4u);
    EXPECT_EQ(duct::AttrItemValue(part, L"S401"), L"2700");
    EXPECT_EQ(duct::AttrItemValue(part, L"SPNM"), L"給気ダクト");
    EXPECT_EQ(duct::AttrItemValue(part, L"S120"), L"200") << "not in the filter: the part's own";
    EXPECT_EQ(CAttributeData().FindAtt(&part, L"S303"), -1) << "an item the part lacks stays missing";
    EXPECT_NE(part.front().find(L"2.50"), std::wstring::npos) << "read at the route's scale";

    // Without a file the given list takes the values.
    host::StringList given = {L"1|X|1.0|", L"S401|0|6|1|1|1|"};
    DuctView_BuildPartAttrList(L"", route, given);
    EXPECT_EQ(given, (host::StringList{L"1|X|1.0|", L"S401|2700|6|1|1|1|"}));
}

TEST_F(RouteAttrRecordsTest, TheRouteLayerIsTheRowOfTheLongestMatchingKey)
{
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "経路画層.lay",
                  SystemDir() / "経路画層.lay", fs::copy_options::overwrite_existing);
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
    struct Case {
        const char* what;
        const wchar_t* key;
        int result;
        const wchar_t* layer;
        int colour;
    };
    const Case cases[] = {
        {"the use row beats the division row", L"data\\Parts\\経路\\ダクト\\角ダクト\\給気", 0,
         L"_KX_ダクト_角給気", 4},
        {"another use of the division", L"data\\Parts\\経路\\ダクト\\角ダクト\\排気", 0,
         L"_KX_ダクト_角", 5},
        {"case does not count", L"DATA\\parts\\経路\\ダクト\\角ダクト\\給気\\低圧", 0,
         L"_KX_ダクト_角給気", 4},
        {"no row", L"data\\Parts\\経路\\ダクト\\丸ダクト\\給気", -1, L"", 0},
        {"an empty key", L"", -1, L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring layer = L"before";
        host::Color colour;
        EXPECT_EQ(DuctView_GetRouteLayer(&Palette(), c.key, layer, colour), c.result);
        EXPECT_EQ(layer, c.layer);
        if (c.result == 0) {
            EXPECT_EQ(colour.Index(), c.colour);
        }
    }
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n");
    std::wstring layer;
    host::Color colour;
    EXPECT_EQ(DuctView_GetRouteLayer(nullptr, L"data\\Parts\\経路\\ダクト\\角ダクト", layer, colour),
              -1)
        << "no table";
}

}  // namespace
}  // namespace tarvo::testing
