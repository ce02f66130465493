// The route attribute settings of the duct and pipe palettes: eight ID lists read from the
// sample DuctRootAttr.Ini and PipeRootAttr.Ini, the one loaded last replacing all eight.
#include "tarvo/duct/core/route_attr_settings.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class RouteAttrSettingsTest : public TarvoTest {
protected:
    // The base fixture must be set up first, since the settings text and the system folder belong
    // to the installation it prepares.
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "経路属性",
                 SystemDir() / "経路属性", fs::copy_options::recursive);
    }
    // Gives a reference to the engine's own lists, so a test can seed them before a load and read
    // the result afterwards.
    static duct::RouteAttrLists& Lists() { return duct::DuctEngine().routeAttrLists; }
};

TEST_F(RouteAttrSettingsTest, TheDuctFileGivesItsSectionsAndEmptyListsForMissingOnes)
{
    // Seeding the list makes the last check meaningful: it is empty afterwards only if the load
    // cleared it.
    Lists().rtKeitou = {L"left over"};
    // The argument picks the palette's file: 2 the duct file, 1 the pipe file.
    DuctCore_LoadRouteAttrIni(2);
    EXPECT_EQ(Lists().rtParts, (host::StringList{L"S401", L"SELV", L"S304"}));
    EXPECT_EQ(Lists().rtClick, host::StringList{L"S303"});
    EXPECT_EQ(Lists().rtKubun, (host::StringList{L"S303", L"S041"}));
    EXPECT_TRUE(Lists().rtKeitou.empty()) << "no RTKEITOU section";
}

TEST_F(RouteAttrSettingsTest, ThePipeFileLoadedLastReplacesAllEightLists)
{
    DuctCore_LoadRouteAttrIni(2);
    DuctCore_LoadRouteAttrIni(1);
    // The reference stays bound across the loads below, so each later check reads the lists as the
    // latest load left them.
    const duct::RouteAttrLists& l = Lists();
    EXPECT_EQ(l.rtClick, host::StringList{L"S501"});
    EXPECT_EQ(l.rtKubun, host::StringList{L"S041"});
    EXPECT_EQ(l.rtYouto, (host::StringList{L"S501", L"S303"}));
    EXPECT_EQ(l.rtType, (host::StringList{L"STYP", L"S016"}));
    EXPECT_EQ(l.rtZaisitu, host::StringList{L"SZAI"});
    EXPECT_EQ(l.rtKeitou, (host::StringList{L"SNAME", L"SLNO"}));
    EXPECT_EQ(l.rtParts, (host::StringList{L"S401", L"S402"}));
    EXPECT_EQ(l.rtInterrupt, host::StringList{L"SNAME"});

    DuctCore_LoadRouteAttrIni(3);  // no such palette: nothing changes
    EXPECT_EQ(l.rtClick, host::StringList{L"S501"});
    // Only the fixture's copy of the folder goes. A missing file must empty the lists, unlike the
    // unknown palette number above, which leaves them alone.
    fs::remove_all(SystemDir() / "経路属性");
    DuctCore_LoadRouteAttrIni(2);
    EXPECT_TRUE(l.rtClick.empty() && l.rtParts.empty() && l.rtKeitou.empty()) << "no file";
}

TEST_F(RouteAttrSettingsTest, OneKeyBecomesAListOfTrimmedFields)
{
    const fs::path file = Root() / "Windows" / "Lists.ini";
    WriteBytes(file, "[A]\nATTRID=S401 |SELV|| S304\nEMPTY=\n");
    const std::wstring path = L"Lists.ini";
    struct Case {
        const wchar_t* key;
        const wchar_t* defaultText;
        host::StringList expected;
    };
    // In the first case the bars cut the value into four fields: "S401 " loses its trailing blank
    // and the empty third field keeps its place.
    const Case cases[] = {
        {L"ATTRID", L"", {L"S401", L"SELV", L"", L" S304"}},  // leading blanks stay
        {L"EMPTY", L"S999", {}},                              // an empty value is no field
        {L"MISSING", L"S001|S002", {L"S001", L"S002"}},       // the default
        {L"MISSING", L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        // The old entry shows that the read replaces the list instead of adding to it, even when
        // the result is empty.
        host::StringList list = {L"old"};
        DuctCore_ReadIniList(L"A", c.key, c.defaultText, list, path);
        EXPECT_EQ(list, c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
