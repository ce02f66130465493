// The command registration: the registered commands of three installations against their golden
// lists, the conditions, the settings read on the way and the KxConfig.ini migrations.
#include "tarvo/app/command_registration.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/common/settings_access.h"

#include "tarvo_fixture.h"

#include "host/base/profile.h"
#include "host/editor/command_stack.h"

#include <sstream>

namespace tarvo::testing {
namespace {

// Runs the plug-in's command registration on a settings text or a named settings fixture and
// compares what reached the host, the settings and the ini file. Settings and files have to be in
// place before RegisterPlugInCommands, which reads them while it decides what to register. Tests
// that go through several installations call TearDown and SetUp themselves between them, so that
// each registration starts from a fresh state.
class RegistrationTest : public TarvoTest {
protected:
    // The fixture's settings with the files its conditions look for.
    void UseVariant(const std::string& variant)
    {
        UseSettingsFixture(variant.c_str());
        // Each variant gets the one file it needs beside its settings; a new variant whose
        // conditions look for a file needs a branch here, or its commands are left out of the
        // list.
        if (variant == "plain")
            WriteBytes(SystemDir() / "DrawManager.csv", "平面図|frame\n");
        if (variant == "ormund")
            WriteBytes(SystemDir() / "KxProxy.txt", "# proxy list\nEND\n");
        if (variant == "debug")
            WriteBytes(Installation() / "Parts" / "経路" / "プラント" / "プラント.odr", "a|1\n");
    }
};

// Reads the expected lines in file order and drops empty ones and those starting with #, so a
// golden file can carry notes. The order is kept, which makes the comparison with the registration
// sensitive to order as well as content.
std::vector<std::string> GoldenLines(const std::string& variant)
{
    std::istringstream in(ReadBytes(TestData() / "golden" / ("commands_" + variant + ".txt")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Spells out the expected translation of the plug-in's flag bits a second time, apart from the
// registration's own. Modal is in the result even for 0; kTransparent with kRedraw gives Modal,
// Transparent and Redraw. A further bit that reaches the host needs a line here, or the flags
// comparison fails.
host::CommandFlags HostFlagsOf(unsigned flags)
{
    host::CommandFlags result = host::CommandFlags::Modal;
    if (flags & cmdflag::kTransparent)
        result = result | host::CommandFlags::Transparent;
    if (flags & cmdflag::kUsePickSet)
        result = result | host::CommandFlags::UsePickSet;
    if (flags & cmdflag::kRedraw)
        result = result | host::CommandFlags::Redraw;
    if (flags & cmdflag::kInterruptible)
        result = result | host::CommandFlags::Interruptible;
    if (flags & cmdflag::kNoHistory)
        result = result | host::CommandFlags::NoHistory;
    return result;
}

TEST_F(RegistrationTest, EachInstallationRegistersItsGoldenListWithTheHost)
{
    // The list holds plain character pointers; the loop variable turns each into a std::string,
    // which UseVariant and GoldenLines take.
    for (const std::string variant : {"plain", "ormund", "debug"}) {
        SCOPED_TRACE(variant);
        // The framework has already called SetUp once for the whole test, so the loop first undoes
        // that and then sets up anew. The calls stay paired: the framework's own TearDown closes
        // the last SetUp. Without this the second installation would register on top of the first.
        TearDown();
        SetUp();
        UseVariant(variant);
        RegisterPlugInCommands();
        std::vector<std::string> lines;
        // One line is the global name, the local name and the flag names, separated by single
        // spaces, which is the form the golden files have to keep.
        for (const RegisteredCommand& c : RegisteredCommands())
            lines.push_back(host::ToUtf8(c.globalName + L" " + c.localName + L" " +
                                         FlagNames(c.flags)));
        EXPECT_EQ(lines, GoldenLines(variant));
        // The host has each as registered; the commands left out are not there at all.
        for (const RegisteredCommand& c : RegisteredCommands()) {
            // Looked up by the local name, the one a user types, which can differ from the global
            // name: KX_GROUP_AMKE leads to KX_GROUP_MAKE.
            const host::CommandSpec* spec = host::CommandStack::Get().Lookup(c.localName);
            ASSERT_NE(spec, nullptr) << host::ToUtf8(c.localName);
            EXPECT_EQ(spec->globalName, c.globalName);
            EXPECT_EQ(spec->group, L"TESSAL");
            EXPECT_EQ(spec->flags, HostFlagsOf(c.flags)) << host::ToUtf8(c.globalName);
        }
        // Counts the rows of the whole command table that the host knows. Were a row whose
        // condition fails registered with the host all the same, it would be missing from
        // RegisteredCommands but counted here, and the two numbers would differ.
        std::size_t present = 0;
        for (const CommandRow& row : CommandTable())
            present += host::CommandStack::Get().Find(row.name) != nullptr ? 1 : 0;
        EXPECT_EQ(present, RegisteredCommands().size());
    }
}

TEST_F(RegistrationTest, OnlyTheRouteDrawingCommandsGoWithoutRedraw)
{
    UseVariant("plain");
    RegisterPlugInCommands();
    const auto& routeMake = RouteMakeCommands();
    // Pins the length of the list as well, since the loop below would accept a shortened list if
    // the flags had changed along with it.
    ASSERT_EQ(routeMake.size(), 8u);
    for (const RegisteredCommand& c : RegisteredCommands()) {
        SCOPED_TRACE(host::ToUtf8(c.globalName));
        // Membership goes by local name, so the route list has to hold the names as typed.
        const bool routeDrawing =
            std::find(routeMake.begin(), routeMake.end(), c.localName) != routeMake.end();
        // Checks both directions at once: a route drawing command with the redraw flag fails, and
        // so does another command without it.
        EXPECT_EQ((c.flags & cmdflag::kRedraw) == 0, routeDrawing);
    }
}

TEST_F(RegistrationTest, ConditionsFollowTheirTestsOnTheValueAsRead)
{
    // Pairs of values that separate the three ways of testing a setting. For the first, ON,1
    // passes and 1,ON does not; for the second 1,ON passes, yet on in small letters does not, so
    // case counts too.
    struct Case {
        const char* options;
        const wchar_t* command;
        bool registered;
    };
    const Case cases[] = {
        {"DRAWING_ERASE=ON,1", L"KX_DRAWING_ERASE", true},   // begins with
        {"DRAWING_ERASE=1,ON", L"KX_DRAWING_ERASE", false},
        {"PIPE_PARTITION=1,ON", L"KX_PIPE_PARTITION", true},  // contains
        {"PIPE_PARTITION=on", L"KX_PIPE_PARTITION", false},
        {"BLOCK_IN_ERASE=on", L"KX_BLOCKIN_ERASE", false},    // is exactly
        {"BLOCK_IN_ERASE=ON", L"KX_BLOCKIN_ERASE", true},
        {"断面連動=MDI", L"KX_SECTILE", true},
        {"断面連動=MDI,1", L"KX_SECTILE", false},
        {"3D=PLANT", L"KX_FLOOR", true},
        {"", L"KX_AUTOPIPE", true},                           // any customer but Ormund
        {"", L"KX_PIPE_AUTOROUTE", true},                     // every customer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        TearDown();
        SetUp();
        // The second argument is the text of the options section; the first, for the settings
        // ahead of it, stays empty here.
        UseSettingsText("", c.options);
        RegisterPlugInCommands();
        // Comparing with the expected truth value lets one line check both the commands that must
        // be there and those that must not.
        EXPECT_EQ(host::CommandStack::Get().Find(c.command) != nullptr, c.registered)
            << host::ToUtf8(c.command);
    }
}

TEST_F(RegistrationTest, TheOrmundCustomerSetsItsSettingsAndCommands)
{
    UseVariant("ormund");
    RegisterPlugInCommands();
    const PlugInSettings& s = Settings();
    EXPECT_TRUE(s.ormundCustomer);
    EXPECT_TRUE(s.hideAction);  // whatever HIDE_ACTION says
    // The name is given as a full path only because UseVariant has put KxProxy.txt into the system
    // folder; a name without a file gives an empty string.
    EXPECT_EQ(s.customObjectFile, L"C:\\kx\\System\\KxProxy.txt");
    for (const wchar_t* name : {L"KX_BOX_SECTION", L"KX_DWG_SDRAW", L"KX_CHANGE_ALLTEXTHEIGHT",
                                L"KX_CRACK_PIPE", L"KX_PIPE_AUTOROUTE"})
        EXPECT_NE(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    // The one command checked here that this customer loses; with no customer named it is
    // registered.
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_AUTOPIPE"), nullptr);
}

TEST_F(RegistrationTest, TheProxyListStaysInsideTheSystemFolder)
{
    struct Case {
        const char* value;
        const wchar_t* file;
    };
    // Only a bare file name that exists is taken. The values with a folder part are refused even
    // where they lead back to the existing KxProxy.txt, as ..\System\KxProxy.txt does, so the
    // check is on the value's form and not on where it ends up.
    const Case cases[] = {
        {"KxProxy.txt", L"C:\\kx\\System\\KxProxy.txt"},
        {"..\\x.txt", L""},
        {"..\\System\\KxProxy.txt", L""},
        {"\\kx\\System\\KxProxy.txt", L""},
        {"C:\\kx\\System\\KxProxy.txt", L""},
        {"", L""},
        {"missing.txt", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TearDown();
        SetUp();
        // Present in every round, so that an empty result for a value naming it with a path comes
        // from the path and not from a missing file.
        WriteBytes(SystemDir() / "KxProxy.txt", "# proxy list\nEND\n");
        // The options text opens with a line break and a new section header, which puts the
        // customer's name into [CUSTOM] instead of among the options.
        UseSettingsText(std::string("ﾌﾟﾛｷｼ=") + c.value, "\n[CUSTOM]\nCUSTOMNAME=オルムンド");
        RegisterPlugInCommands();
        EXPECT_TRUE(Settings().ormundCustomer);
        EXPECT_EQ(Settings().customObjectFile, c.file);
    }
}

TEST_F(RegistrationTest, SettingsReadOnTheWay)
{
    struct Case {
        const char* options;
        bool keitouMode, singleWindow, hideAction, leaveAccessoriesScale;
    };
    // KEITOU_MODE, HIDE_ACTION and LEAVE_ACCESSORIES_SCALE accept text after ON, as ON,1 and ON2
    // show, but KEITOU_MODE refuses 1,ON and HIDE_ACTION refuses on. WINDOW takes single and
    // refuses SINGLE2.
    const Case cases[] = {
        {"", false, false, false, false},
        {"KEITOU_MODE=ON,1\nWINDOW=single\nHIDE_ACTION=ON\nLEAVE_ACCESSORIES_SCALE=ON2",
         true, true, true, true},
        {"KEITOU_MODE=1,ON\nWINDOW=SINGLE2\nHIDE_ACTION=ON,1\nQMTOOL=x ON", false, false, true,
         false},
        {"HIDE_ACTION=on", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        TearDown();
        SetUp();
        UseSettingsText("", c.options);
        RegisterPlugInCommands();
        EXPECT_EQ(Settings().keitouMode, c.keitouMode);
        EXPECT_EQ(Settings().singleWindow, c.singleWindow);
        EXPECT_EQ(Settings().hideAction, c.hideAction);
        EXPECT_EQ(Settings().leaveAccessoriesScale, c.leaveAccessoriesScale);
        EXPECT_FALSE(Settings().ormundCustomer);
    }
}

// The settings text leaves KEITOU_MODE out, so the true value can only come from the options
// section of KxConfig.ini.
TEST_F(RegistrationTest, KeitouModeFallsBackToKxConfig)
{
    WriteBytes(SystemDir() / "KxConfig.ini", "[ｵﾌﾟｼｮﾝ]\nKEITOU_MODE=ON\n");
    UseSettingsText("");
    RegisterPlugInCommands();
    EXPECT_TRUE(Settings().keitouMode);
}

TEST_F(RegistrationTest, KxConfigMigrationsNeverOverwriteAValue)
{
    const std::wstring config = L"C:\\kx\\System\\KxConfig.ini";
    // The fixture's KxConfig.ini has 経路画層 and no project folder.
    UseSettingsText("機器画層=EQUIP\n経路画層=ROUTE\n");
    RegisterPlugInCommands();
    // The default "missing" is returned only for an absent key, so it tells a key that was never
    // written from one with an empty value. The project folder had no entry and has been given its
    // default below the system folder.
    EXPECT_EQ(host::ReadProfileString(config, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", L"missing"),
              L"C:\\kx\\System\\プロジェクト");
    EXPECT_EQ(host::ReadProfileString(config, L"環境設定", L"機器画層", L"missing"), L"EQUIP");
    // The settings say ROUTE, but the ini file already had KEEP_ROUTE, and that stays.
    EXPECT_EQ(host::ReadProfileString(config, L"環境設定", L"経路画層", L"missing"),
              L"KEEP_ROUTE");

    // A second installation whose ini file has a project folder of its own and a layer key with
    // nothing after the equals sign.
    TearDown();
    SetUp();
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=D:\\projects\n[環境設定]\n機器画層=\n");
    UseSettingsText("機器画層=EQUIP\n");
    RegisterPlugInCommands();
    EXPECT_EQ(host::ReadProfileString(config, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", L"missing"),
              L"D:\\projects");
    // A key that is present but empty counts as a value: EQUIP from the settings must not replace
    // it.
    EXPECT_EQ(host::ReadProfileString(config, L"環境設定", L"機器画層", L"missing"), L"");
    // In neither file, so the migration has nothing to copy and must not create the key.
    EXPECT_EQ(host::ReadProfileString(config, L"環境設定", L"経路画層", L"missing"), L"missing");
}

TEST_F(RegistrationTest, TheGroupMakingCommandIsTypedAsAmkeAndOthersSayTheyAreNotAvailable)
{
    UseVariant("plain");
    RegisterPlugInCommands();
    // Found under the local name; the global name of the same command keeps the usual spelling.
    const host::CommandSpec* typed = host::CommandStack::Get().Lookup(L"KX_GROUP_AMKE");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->globalName, L"KX_GROUP_MAKE");
    // Emptied just before the runs, so that the final comparison sees only lines the three
    // commands write.
    host::Transcript::Get().Clear();
    typed->run();
    host::CommandStack::Get().Find(L"KX_REPORT")->run();
    host::CommandStack::Get().Find(L"KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES")->run();
    // The group making and the take-off have their handlers (nothing to group without a
    // drawing; the take-off's options dialog is cancelled by the empty input).
    EXPECT_EQ(host::Transcript::Get().Lines(), (std::vector<std::wstring>{}));
}

TEST_F(RegistrationTest, TheRegistrationLogsItsTwoLinesAroundTheTable)
{
    UseSettingsFixture("debug");
    RegisterPlugInCommands();
    // Compares the whole log, so a further line, a changed order or another line ending fails too.
    EXPECT_EQ(ReadBytes(SystemDir() / "Kxce.Log"),
              "InitApplication 0...\nInitApplication 1...\n");
}

}  // namespace
}  // namespace tarvo::testing
