// The settings record: the folders and the read rules of the keys of section SetCableInfo, and
// what the detail settings write back (in order, and never the keys the program only reads).
#include "AddIn/KXSetCableInfo/app/cable_settings.h"

#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace cableinfo_test {
namespace {

using cableinfo::CableInfoSettings;

// Checks how the keys of one profile section become settings and how they are written back. Cases
// store raw text in the configuration file and load it into a fresh record, so a field shows
// either its default or the rule applied to that text. Loading also works on a record that already
// has values, where an empty key may leave a field alone. Saving covers a fixed, ordered part of
// the keys, which is read back through the profile functions and by a separate parser.
class CableSettings : public CableFixture {
protected:
    void Store(const std::wstring& key, const std::wstring& value) const
    {
        ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"SetCableInfo", key, value));
    }
    static CableInfoSettings Loaded()
    {
        // A new record for each load keeps the values of an earlier load from hiding a key that
        // was not read.
        CableInfoSettings settings;
        cableinfo::LoadCableInfoSettings(settings);
        return settings;
    }
};

TEST_F(CableSettings, MissingKeysGiveTheDefaultsAndTheDefaultProjectRoot)
{
    const CableInfoSettings s = Loaded();
    EXPECT_EQ(s.systemFolder, L"C:\\kx\\System\\");
    // Without ProjectDir the root is the default folder name under the system folder, ending in a
    // backslash like every root in these cases.
    EXPECT_EQ(s.projectRootFolder, L"C:\\kx\\System\\プロジェクト\\");
    EXPECT_TRUE(s.oneMarkDialog);
    EXPECT_TRUE(s.shortestRoute);
    EXPECT_TRUE(s.subNumberInMarks);
    EXPECT_FALSE(s.outLog);
    EXPECT_EQ(s.subNumberSeparator, L" ");  // a missing key reads empty: one blank
    EXPECT_EQ(s.outCableListName, L"Cablelist.csv");
    EXPECT_EQ(s.markLayer, L"_KX_KIGO");
    EXPECT_EQ(s.markColor, 256);
    EXPECT_EQ(s.checkColor, 1);
    EXPECT_EQ(s.checkLineWeight, 30);
    EXPECT_DOUBLE_EQ(s.markHeight, 2.0);
    EXPECT_EQ(s.noteTextFormat, L"C D A B");
}

TEST_F(CableSettings, ProjectDirIsJoinedToTheSystemFolder)
{
    struct Case {
        const wchar_t* value;
        const wchar_t* root;
    };
    // One leading backslash is dropped and one trailing backslash ensured, so all three spellings
    // of Projects give the same root. An empty value counts as a missing key.
    const Case cases[] = {
        {L"\\Projects", L"C:\\kx\\System\\Projects\\"},
        {L"Projects\\", L"C:\\kx\\System\\Projects\\"},
        {L"Projects", L"C:\\kx\\System\\Projects\\"},
        {L"", L"C:\\kx\\System\\プロジェクト\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        Store(L"ProjectDir", c.value);
        EXPECT_EQ(Loaded().projectRootFolder, c.root);
    }
}

TEST_F(CableSettings, SwitchesFollowTheirReadRules)
{
    struct Case {
        const wchar_t* key;
        const wchar_t* value;
        // The pointer to member lets a single table check switches that live in different fields.
        bool CableInfoSettings::*field;
        bool expected;
    };
    // A switch leaves its default only for one exact word, in any letter case. OneMarkDialog and
    // MOST_SHORT_DIST are on unless the value is OFF, so NO, 0 and an empty value keep them on.
    // OutLog is off unless the value is ON, so 1 does not turn it on.
    const Case cases[] = {
        {L"OneMarkDialog", L"OFF", &CableInfoSettings::oneMarkDialog, false},
        {L"OneMarkDialog", L"off", &CableInfoSettings::oneMarkDialog, false},
        {L"OneMarkDialog", L"NO", &CableInfoSettings::oneMarkDialog, true},
        {L"OneMarkDialog", L"", &CableInfoSettings::oneMarkDialog, true},
        {L"MOST_SHORT_DIST", L"off", &CableInfoSettings::shortestRoute, false},
        {L"MOST_SHORT_DIST", L"0", &CableInfoSettings::shortestRoute, true},
        {L"OutLog", L"on", &CableInfoSettings::outLog, true},
        {L"OutLog", L"1", &CableInfoSettings::outLog, false},
        {L"ShowOptionButton", L"ON", &CableInfoSettings::showOptionButton, true},
        {L"NO_DRAW", L"Off", &CableInfoSettings::subNumberInMarks, false},
        {L"NO_ANNO", L"ON", &CableInfoSettings::subNumberInNotes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.key) + L"=" + c.value));
        Store(c.key, c.value);
        EXPECT_EQ(Loaded().*c.field, c.expected);
    }
}

TEST_F(CableSettings, AnEmptySeparatorIsOneBlankAndAGivenOneIsKept)
{
    // The empty separator is replaced by a blank, unlike the empty layer and height below, which
    // keep what the record already held.
    Store(L"NO_DEVIDESTRING", L"");
    EXPECT_EQ(Loaded().subNumberSeparator, L" ");
    Store(L"NO_DEVIDESTRING", L"_");
    EXPECT_EQ(Loaded().subNumberSeparator, L"_");
}

TEST_F(CableSettings, EmptyValuesKeepTheFieldsThatNeedAValue)
{
    // The record is filled by hand and then loaded over, so that a kept value such as 7.5 cannot
    // be mistaken for the default 2.0. The stored colour 3 shows that the same load did take the
    // values that are present.
    CableInfoSettings settings;
    settings.markLayer = L"MINE";
    settings.markHeight = 7.5;
    Store(L"KIGO_LAYER", L"");
    Store(L"KIGO_HEIGHT", L"");
    Store(L"CONFIRM_COLOR", L"3");
    cableinfo::LoadCableInfoSettings(settings);
    EXPECT_EQ(settings.markLayer, L"MINE");
    EXPECT_DOUBLE_EQ(settings.markHeight, 7.5);
    EXPECT_EQ(settings.checkColor, 3);
}

TEST_F(CableSettings, SavingWritesTheDetailKeysInOrderAndNoOther)
{
    // This key is stored before the save and must keep both its place at the head of the section
    // and its value, as the save adds its own keys after it.
    Store(L"ProjectDir", L"Keep\\");
    CableInfoSettings s = Loaded();
    s.markHeight = 2.5;
    s.markColor = 7;
    s.leaderAngleCorrection = false;
    s.subNumberInMarks = true;
    s.outLog = true;            // never written
    s.shortestRoute = false;    // never written
    s.outCableListName = L"x";  // never written
    ASSERT_TRUE(cableinfo::SaveCableInfoSettings(s));
    // The keys are compared as a list, so a changed order fails as well as a missing or additional
    // key. A new detail setting has to be entered here at the position where it is saved.
    const host::StringList keys = host::ReadProfileKeys(ConfigFile(), L"SetCableInfo");
    const host::StringList expected = {L"ProjectDir",  // stored before, left alone
                                       L"KIGO_HEIGHT",
                                       L"KIGO_WIDTHFACTOR",
                                       L"KIGO_OFFSET",
                                       L"KIGO_LAYER",
                                       L"KIGO_COLOR",
                                       L"CONFIRM_COLOR",
                                       L"CONFIRM_LINEWEIGHT",
                                       L"CINFO_TEXTHEIGHT",
                                       L"CINFO_TEXTWIDTH",
                                       L"CINFO_TEXTROWINTERVAL",
                                       L"CINFO_TEXTSTARTOFFSET",
                                       L"CINFO_TEXTLEADERREVISION",
                                       L"CINFO_TEXTLEADERDEGREE",
                                       L"CINFO_TEXTARCMAJORAXIS",
                                       L"CINFO_TEXTARCMINORAXIS",
                                       L"CINFO_TEXTFORMAT",
                                       L"NO_DRAW",
                                       L"NO_DEVIDESTRING",
                                       L"NO_ANNO"};
    EXPECT_EQ(keys, expected);
    // Numbers are written without padding, 15 and not 15.000000, and switches as ON or OFF.
    // NO_DRAW=ON means that the sub-number is shown in the marks, whatever the key's name
    // suggests.
    const std::map<std::wstring, std::wstring> values = {
        {L"KIGO_HEIGHT", L"2.5"},
        {L"KIGO_WIDTHFACTOR", L"0.8"},
        {L"KIGO_COLOR", L"7"},
        {L"CONFIRM_LINEWEIGHT", L"30"},
        {L"CINFO_TEXTLEADERDEGREE", L"15"},
        {L"CINFO_TEXTLEADERREVISION", L"OFF"},
        {L"NO_DRAW", L"ON"},
        {L"NO_ANNO", L"OFF"},
        {L"CINFO_TEXTFORMAT", L"C D A B"},
        {L"ProjectDir", L"Keep\\"},
    };
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(host::ToUtf8(key));
        // The default \"<missing>\" separates a key that was not written from one written with an
        // empty value.
        EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"SetCableInfo", key, L"<missing>"), value);
    }
}

TEST_F(CableSettings, PythonsConfigParserReadsTheSavedKeys)
{
    CableInfoSettings s = Loaded();
    s.markOffset = 0.75;
    // An underscore is used because configparser strips blanks around values: the default
    // separator, one blank, would come back empty.
    s.subNumberSeparator = L"_";
    ASSERT_TRUE(cableinfo::SaveCableInfoSettings(s));
    const fs::path script = Folder() / "read.py";
    // The script tries UTF-8 first and then CP932. Interpolation is off so that a percent sign
    // stays plain text, and optionxform=str keeps the keys' capitals, which configparser would
    // otherwise turn to lower case.
    WriteBytes(script,
               "import configparser,sys\n"
               "raw=open(sys.argv[1],'rb').read()\n"
               "try:\n  text=raw.decode('utf-8-sig')\n"
               "except UnicodeDecodeError:\n  text=raw.decode('cp932')\n"
               "c=configparser.ConfigParser(interpolation=None)\n"
               "c.optionxform=str\n"
               "c.read_string(text)\n"
               "print(','.join(k+'='+v for k,v in c['SetCableInfo'].items()))\n");
    // The paths stand in single quotes for the shell, so blanks in them do no harm, but a path may
    // not contain a single quote itself.
    const std::string command =
        "/usr/bin/python3 '" + script.string() + "' '" + ConfigFile().string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[1024];
    // The output is read to its end before the pipe is closed, and only then is the exit status
    // known. A Python error shows as a non-zero status, since the pipe carries standard output
    // only.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    ASSERT_EQ(::pclose(pipe), 0) << out;
    // No ProjectDir was stored in this case, so the section holds the saved keys alone, in the
    // order they were written. The changed values are the offset 0.75 and the separator.
    EXPECT_EQ(out,
              "KIGO_HEIGHT=2,KIGO_WIDTHFACTOR=0.8,KIGO_OFFSET=0.75,KIGO_LAYER=_KX_KIGO,"
              "KIGO_COLOR=256,CONFIRM_COLOR=1,CONFIRM_LINEWEIGHT=30,CINFO_TEXTHEIGHT=2,"
              "CINFO_TEXTWIDTH=1.6,CINFO_TEXTROWINTERVAL=2.5,CINFO_TEXTSTARTOFFSET=4,"
              "CINFO_TEXTLEADERREVISION=ON,CINFO_TEXTLEADERDEGREE=15,CINFO_TEXTARCMAJORAXIS=1,"
              "CINFO_TEXTARCMINORAXIS=0.8,CINFO_TEXTFORMAT=C D A B,NO_DRAW=ON,"
              "NO_DEVIDESTRING=_,NO_ANNO=OFF\n");
}

TEST(CableOutputName, OnlyAPlainFileNameIsAccepted)
{
    struct Case {
        const wchar_t* name;
        bool plain;
    };
    // A name needs no extension, but it may not be empty, a dot name or contain either kind of
    // slash. The list writer refuses such names with 139, because it joins the name to the
    // facility's folder.
    const Case cases[] = {{L"Cablelist.csv", true}, {L"out", true},       {L"", false},
                          {L"..", false},           {L".", false},        {L"a\\b.csv", false},
                          {L"../b.csv", false},     {L"..\\x.csv", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(cableinfo::IsPlainFileName(c.name), c.plain);
    }
}

}  // namespace
}  // namespace cableinfo_test
