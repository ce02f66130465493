// Editions that exist, their names and their host release.
#include "launcher/edition.h"
#include "launcher/start_flow.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace kxce {
namespace {

TEST(Edition, TakesTheEditionsThatExistAndNoOthers)
{
    struct Case {
        const wchar_t* argument;
        bool exists;
        const wchar_t* release;
    };
    const Case cases[] = {
        {L"MEAEEEE2017", true, L"2017"},     {L"CEMDDEE2012ADTP", true, L"2012ADT"},
        {L"DEEDDDD2009ADT", true, L"2009ADT"}, {L"MEKEEEE2018P", true, L"2018"},
        {L"CEEDDDD2017", false, L""},          // CE has no grade E
        {L"MEAEEXE2017", false, L""},          // an option letter other than D or E
        {L"MEAEEEE2019", false, L""},          // no such release
        {L"meaeeee2017", false, L""},          {L"MEAEEEE2017X", false, L""},
        {L"", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.argument));
        const auto edition = ParseEdition(c.argument);
        ASSERT_EQ(edition.has_value(), c.exists);
        if (edition)
            EXPECT_EQ(edition->release, c.release);
    }
}

TEST(Edition, NamesTheSettingsFileAndTheHostRelease)
{
    const Edition edition = *ParseEdition(L"MEAEEEE2017");
    EXPECT_EQ(SettingsFileName(edition), L"QZMEAEEEE2017.ini");
    EXPECT_EQ(SettingsBaseName(edition), L"QZMEAEEEE2017.");
    EXPECT_EQ(HostKeyOfRelease(L"2017ADT"), L"Software\\Host\\Hostcad\\R21.0");
    EXPECT_EQ(HostKeyOfRelease(L"2009"), L"Software\\Host\\Hostcad\\R17.2");
    EXPECT_TRUE(IsNewerRelease(L"2014ADT"));
    EXPECT_FALSE(IsNewerRelease(L"2013"));
    EXPECT_EQ(HostVersionLogText(L"2017ADT"), L"AutoCADﾊﾞｰｼﾞｮﾝ = ACA2017");
    EXPECT_EQ(HostVersionLogText(L"2012"), L"AutoCADﾊﾞｰｼﾞｮﾝ = AC2012");
}

TEST(Edition, KeepsADrawingArgumentOnlyForDwgAndDxfInQuotes)
{
    EXPECT_EQ(DrawingArgument(L"C:\\a b\\x.DWG"), L"\"C:\\a b\\x.DWG\"");
    EXPECT_EQ(DrawingArgument(L"\"C:\\a b\\x.dxf\""), L"\"C:\\a b\\x.dxf\"");
    EXPECT_EQ(DrawingArgument(L"C:\\a\\x.dwf"), L"");
}

}  // namespace
}  // namespace kxce
