// The host's parameters and argument vector, the support folder list and the failed reads.
#include "launcher/host_start.h"
#include "launcher/launcher_strings.h"
#include "launcher/tests/launch_root.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace kxce {
namespace {

using test::MakeRoot;

LaunchContext ContextFor(const wchar_t* editionText, const std::wstring& drawing = L"")
{
    RegisterLauncherStrings();
    LaunchContext context;
    context.edition = *ParseEdition(editionText);
    context.settingsFile = L"QZMEAEEEE2017.ini";  // every case's root names this file
    context.baseName = L"QZMEAEEEE2017.";
    context.drawing = drawing;
    context.launcherFile = test::fs::path(KX_TEST_OUTPUT_DIR) / "kxce";
    return context;
}

struct Recorded {
    bool called = false;
    host::ProcessLaunch launch;
};

HostStarter Recorder(Recorded& recorded)
{
    return [&recorded](const host::ProcessLaunch& launch) {
        recorded = {true, launch};
        host::ProcessOutcome outcome;
        outcome.end = host::ProcessEnd::Started;
        outcome.processId = 42;
        return outcome;
    };
}

// The history's step...6 entry: "<release><result><program parameters><working folder>".
std::string StepSix(const test::fs::path& root)
{
    const std::string history = test::ReadText(root / "drive-c" / "KX" / "System" / "start.his");
    const auto at = history.find("step...6 ");
    return at == std::string::npos ? "" : history.substr(at, history.find("\r\n", at) - at);
}

TEST(HostStart, FormsTheParametersOfTheExamplesByteForByte)
{
    struct Case {
        const char* name;
        const wchar_t* edition;
        std::string options;
        std::wstring drawing;
        std::wstring parameters;
        std::vector<std::wstring> tail;  // the arguments after --root ROOT
    };
    const std::wstring list = L"\"C:\\A\";\"C:\\B\";\"C:\\KX\\Prog\"";
    const std::vector<std::wstring> support = {L"--support", L"C:\\A", L"--support", L"C:\\B",
                                               L"--support", L"C:\\KX\\Prog"};
    auto join = [](std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"newer release", L"MEAEEEE2017", "", L"",
         L"/nologo /b KXce.scr /s " + list + L" /t KXce.dwt",
         join(join({L"--script", L"KXce.scr"}, support), {L"--new", L"KXce.dwt"})},
        {"older release", L"MEAEEEE2012", "", L"", L"/nologo /b KXce.scr /t KXce.dwt",
         {L"--script", L"KXce.scr", L"--new", L"KXce.dwt"}},
        {"drawing first", L"MEAEEEE2017", "", L"\"C:\\a b\\x.DWG\"",
         L"\"C:\\a b\\x.DWG\" /nologo /b KXce.scr /s " + list + L" /t KXce.dwt",
         join(join({L"--script", L"KXce.scr"}, support), {L"--open", L"C:\\a b\\x.DWG"})},
        {"no hardware", L"MEAEEEE2012", "NOHARDWARE=ON\n", L"",
         L"/nologo /NOHARDWARE /b KXce.scr /t KXce.dwt",
         {L"--script", L"KXce.scr", L"--new", L"KXce.dwt"}},
        {"no hardware in lower case", L"MEAEEEE2012", "NOHARDWARE=on\n", L"",
         L"/nologo /b KXce.scr /t KXce.dwt", {L"--script", L"KXce.scr", L"--new", L"KXce.dwt"}},
        {"startup on", L"MEAEEEE2012", "STARTUP=ON\n", L"", L"/nologo /s " + list, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = MakeRoot(std::string("params-") + c.name, test::GoodSettings() + c.options);
        (void)host::KeyStore::Get().WriteString(host::KeyHive::LocalMachine,
                                                L"Software\\Host\\Hostcad\\R18.2", L"CurVer", L"H-1");
        auto& store = host::KeyStore::Get();
        const std::wstring old = L"Software\\Host\\Hostcad\\R18.2\\H-1";
        (void)store.WriteString(host::KeyHive::LocalMachine, old, L"HostLocation", L"C:\\hostcad");
        (void)store.WriteString(host::KeyHive::CurrentUser, old + L"\\Profiles", L"", L"P");
        (void)store.WriteString(host::KeyHive::CurrentUser, old + L"\\Profiles\\P\\General",
                                L"SupportPath", L"C:\\A;C:\\B");
        Recorded recorded;
        ASSERT_TRUE(StartHost(ContextFor(c.edition, c.drawing), Recorder(recorded)));
        ASSERT_TRUE(recorded.called);
        const std::string release = host::ToUtf8(ParseEdition(c.edition)->release);
        EXPECT_EQ(StepSix(root), "step...6 <" + release + "><2a><C:\\hostcad\\hostcad " +
                                     host::ToUtf8(c.parameters) + "><\"C:\\KX\\Prog\\\">");
        std::vector<std::wstring> tail = c.tail;
        if (c.options == "STARTUP=ON\n") {
            tail = join(support, {L"--loader-list",
                                  host::PathToText(root / "drive-c" / "KX" / "Prog" / "acad.rx")});
            EXPECT_EQ(test::ReadText(root / "drive-c" / "KX" / "Prog" / "acad.rx"), "Tarvo.arx");
        } else {
            EXPECT_FALSE(test::fs::exists(root / "drive-c" / "KX" / "Prog" / "acad.rx"));
        }
        EXPECT_EQ(recorded.launch.arguments,
                  join({L"--root", host::PathToText(root)}, tail));
        EXPECT_EQ(recorded.launch.program, root / "drive-c" / "hostcad" / "hostcad");
    }
}

TEST(HostStart, QuotesEachKeptSupportFolderAndLeavesOutThoseWithTheSharedLibraries)
{
    const auto root = MakeRoot("support-list");
    for (const char* library : {"HostUtil.dll", "KxComn.dll", "DuctForm.dll", "PartGeom.dll"})
        test::WriteText(root / "drive-c" / "Libs" / library, "");
    for (const char* library : {"HostUtil.dll", "KxComn.dll", "DuctForm.dll"})
        test::WriteText(root / "drive-c" / "Three" / library, "");
    struct Case {
        const wchar_t* path;
        const wchar_t* release;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"C:\\A ;;C:\\B", L"2017", L"\"C:\\A\";\"C:\\B\";"},
        {L"C:\\Libs;C:\\Three", L"2016", L"\"C:\\Three\";"},
        {L"C:\\Libs;C:\\Three", L"2013", L"\"C:\\Libs\";\"C:\\Three\";"},
        {L"\"C:\\Q\";\"C:\\R", L"2017", L"\"\"C:\\Q\";\"\"C:\\R\";"},
        {L"  C:\\X ; ", L"2017", L"\"  C:\\X\";"},  // leading blanks stay
        {L"", L"2017", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(BuildSupportFolderList(c.path, c.release).text, c.text);
    }
}

TEST(HostStart, AFailedReadShowsItsBoxLogsAndStartsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> damage;
        const wchar_t* boxText;
        const char* logPart;
    };
    const std::wstring key = L"Software\\Host\\Hostcad\\R21.0";
    const Case cases[] = {
        {"no current version", [&] { (void)host::KeyStore::Get().DeleteValue(host::KeyHive::LocalMachine, key, L"CurVer"); },
         L"[CurVer] ﾚｼﾞｽﾄﾘｴﾗｰ\nAutoCADを一度も起動していない可能性があります、確認してください。",
         "(HKCU:Software\\Host\\Hostcad\\R21.0\\CurVer - 2)"},
        {"no location", [&] { (void)host::KeyStore::Get().DeleteValue(host::KeyHive::LocalMachine, key + L"\\H-1", L"HostLocation"); },
         L"[HostLocation] ﾚｼﾞｽﾄﾘｴﾗｰ", "(HKLML:"},
        {"no profile", [&] { (void)host::KeyStore::Get().DeleteValue(host::KeyHive::CurrentUser, key + L"\\H-1\\Profiles", L""); },
         L"[標準] ﾚｼﾞｽﾄﾘｴﾗｰ", "Profiles - 2)"},
        {"over-long support path",
         [&] { (void)host::KeyStore::Get().WriteString(host::KeyHive::CurrentUser, key + L"\\H-1\\Profiles\\P\\General",
                                       L"SupportPath", std::wstring(2048, L'x')); },
         L"AutoCAD 2000iを一度起動してください。", "SupportPath - 234)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRoot(std::string("failed-") + c.name);
        c.damage();
        host::Transcript::Get().Clear();
        LaunchContext context = ContextFor(L"MEAEEEE2017");
        context.logPath = test::fs::path(KX_TEST_OUTPUT_DIR) / (std::string(c.name) + ".log");
        test::fs::remove(context.logPath);
        Recorded recorded;
        EXPECT_FALSE(StartHost(context, Recorder(recorded)));
        EXPECT_FALSE(recorded.called);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.boxText);
        EXPECT_EQ(boxes[0].caption, L"kxce");
        EXPECT_NE(test::ReadText(context.logPath).find(c.logPart), std::string::npos)
            << test::ReadText(context.logPath);
    }
}

}  // namespace
}  // namespace kxce
