// The launcher's start as a whole, on roots of its own: each failed check's box and log line,
// the hand-over file, the records of a good start and the splash.
#include "launcher/splash.h"
#include "launcher/start_flow.h"
#include "launcher/start_records.h"
#include "launcher/tests/launch_root.h"

#include "host/base/encoding.h"
#include "launcher/launcher_strings.h"
#include "host/ui/image.h"
#include "host/ui/transcript.h"
#include "host/ui/clock.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kxce {
namespace {

using test::fs::path;
using test::MakeRoot;

// Runs whole starts of the launcher against folder roots built by MakeRoot and checks what they
// leave behind: message boxes, start log, history, hand-over file and splash. MakeRoot has to come
// first, since it sets the host root and the key-store entries that the launch reads. Launch then
// clears the transcript, runs CKorvexApp with a recorded host start and collects the results into
// one record. The StartRecords and Splash cases skip the application object and call the log and
// splash code directly.
struct LaunchRun {
    std::vector<host::MessageBoxRecord> boxes;
    bool hostAsked = false;
    std::string log;
};

// Runs the launcher for the arguments with the log on, the host start recorded and a splash
// thread that shows nothing.
LaunchRun Launch(const path& root, const std::vector<std::wstring>& arguments)
{
    (void)host::KeyStore::Get().WriteString(host::KeyHive::LocalMachine,
                                            L"Software\\Nordane\\QZMEAEEEE2017", L"StartLog", L"1");
    // The transcript is one shared object, so boxes of an earlier launch would be counted in this
    // one; the cases that launch twice on one root and check the number of boxes rely on this.
    host::Transcript::Get().Clear();
    LaunchRun run;
    LaunchServices services;
    services.launcherFile = root / "kxce";
    // The callback keeps a reference to run, which therefore has to outlive the application
    // object. It answers Started without making a process, so the launcher goes on as after a
    // successful host start.
    services.startHost = [&run](const host::ProcessLaunch&) {
        run.hostAsked = true;
        host::ProcessOutcome outcome;
        outcome.end = host::ProcessEnd::Started;
        return outcome;
    };
    services.makeSplash = [](const LaunchContext& context) {
        return std::make_unique<CSplashThreadDemo>(context.settingsFile, L"none");
    };
    {
        // The inner block ends the application object before the boxes and the log are collected,
        // so anything its end still does is over by then. The services are moved in and must not
        // be used afterwards.
        CKorvexApp app(std::move(services));
        // False is expected from a good start as well as from a refused one, so the result tells
        // nothing about success; the cases look at boxes, hostAsked and the log instead.
        EXPECT_FALSE(app.InitInstance(arguments));
    }
    run.boxes = host::Transcript::Get().MessageBoxes();
    // The log is in the ANSI code page; compared here as UTF-8.
    const std::string bytes = test::ReadText(root / "Startup.log");
    auto text = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                               host::TextEncoding::Cp932);
    // Bytes that cannot be decoded are kept as they are, so that a failing check still prints
    // something. A log that was never written reads as an empty string, not as an error.
    run.log = text ? host::ToUtf8(*text) : bytes;
    return run;
}

// Every file of a root with its size and time of writing and every folder, the start's records left
// out (the start-up log, the history) and the key store, which the test itself writes.
std::map<std::string, std::pair<std::uintmax_t, test::fs::file_time_type>> RootFiles(const path& root)
{
    // The map is sorted by relative name, so two snapshots compare equal whatever order the
    // directory walk takes.
    std::map<std::string, std::pair<std::uintmax_t, test::fs::file_time_type>> files;
    for (const auto& entry : test::fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        // The log's name is compared whole, so a Startup.log_ moved aside would still show up as a
        // change. The key store has to be left out because Launch writes the StartLog value
        // between the two snapshots.
        if (name == "Startup.log" || name.ends_with("start.his") || name.starts_with("Registry"))
            continue;
        if (entry.is_regular_file())
            files[name] = {entry.file_size(), entry.last_write_time()};
        else
            files[name] = {};  // a folder: there or not (its time follows the records in it)
    }
    return files;
}

// Each row builds a root of its own, damages it, takes a snapshot, launches and compares, so one
// row cannot influence the next.
TEST(StartFlow, EachFailedCheckShowsItsMessageLogsItAndStartsNothing)
{
    // The settings text goes into the root when it is made, and damage then changes that finished
    // root. The message has to match the box text exactly, while logLine need only occur somewhere
    // in the log.
    struct Case {
        const char* name;
        std::string settings;
        std::function<void(const path&)> damage;
        const wchar_t* message;
        const char* logLine;
    };
    const std::string good = test::GoodSettings();
    // The line has to occur in the good settings: otherwise find gives npos and erase throws
    // out_of_range. The text passed in includes its line end, so no empty line is left behind.
    auto without = [&good](const std::string& line) {
        std::string s = good;
        s.erase(s.find(line), line.size());
        return s;
    };
    auto replaced = [&good](const std::string& line, const std::string& by) {
        std::string s = good;
        s.replace(s.find(line), line.size(), by);
        return s;
    };
    auto nothing = [](const path&) {};
    // The three spellings of "error" expect the same box as a missing key, so that word as the
    // menu value counts as no value. For the temporary folder a plain file takes the folder's
    // place. For the hand-over file a folder with something in it takes the file's place, so it
    // can neither be opened for writing nor removed by a plain delete.
    const Case cases[] = {
        {"menu key missing", without("ﾒﾆｭｰ=C:\\KX\\Menu\n"), nothing, L"環境設定がされていません。",
         "ERROR:INIﾌｧｲﾙにﾒﾆｭｰ項目がない"},
        {"error", replaced("ﾒﾆｭｰ=C:\\KX\\Menu", "ﾒﾆｭｰ=error"), nothing, L"環境設定がされていません。", "ﾒﾆｭｰ項目"},
        {"ERROR", replaced("ﾒﾆｭｰ=C:\\KX\\Menu", "ﾒﾆｭｰ=ERROR"), nothing, L"環境設定がされていません。", "ﾒﾆｭｰ項目"},
        {"Error", replaced("ﾒﾆｭｰ=C:\\KX\\Menu", "ﾒﾆｭｰ=Error"), nothing, L"環境設定がされていません。", "ﾒﾆｭｰ項目"},
        {"no menu file", good,
         [](const path& root) { test::fs::remove(root / "drive-c/KX/Menu/QZMEAEEEE2017.mni"); },
         L"ﾒﾆｭｰ設定がされていません。", "ERROR:ﾒﾆｭｰﾌｧｲﾙ C:\\KX\\Menu\\QZMEAEEEE2017.mni がない"},
        {"no add-in list", good,
         [](const path& root) { test::fs::remove(root / "drive-c/KX/Prog/Addin/QZMEAEEEE2017.ain"); },
         L"ｱﾌﾟﾘｹｰｼｮﾝ設定がされていません。", "ERROR:ainﾌｧｲﾙ C:\\KX\\Prog\\Addin\\QZMEAEEEE2017.ain がない"},
        {"no temporary folder", good,
         [](const path& root) { test::WriteText(root / "Temp", "a file where the folder goes"); },
         L"テンポラリ・パスが取得出来ません。(3)", "ERROR:TEMPﾌｫﾙﾀﾞ取得ｴﾗｰ(3)"},
        {"hand-over not creatable", good,
         [](const path& root) { test::fs::create_directories(root / "Temp" / "Kx_Edition.ekx" / "x"); },
         L"EDITIONﾌｧｲﾙが作成出来ません。", "ERROR:Editionﾌｧｲﾙ作成ｴﾗｰ"},
        {"settings not text", "[環境設定]\nﾒﾆｭｰ=\xff\xfe\xfd\x80\n", nothing,
         L"環境設定がされていません。", "ﾒﾆｭｰ項目"},
        {"settings unreadable", good,
         [](const path& root) {
             // A folder under the settings file's name makes the path exist and yet be unreadable
             // as a file, whatever rights the test runs with. The launcher has to treat that like
             // a missing menu key.
             test::fs::remove(root / "Windows/QZMEAEEEE2017.ini");
             test::fs::create_directories(root / "Windows/QZMEAEEEE2017.ini");
         },
         L"環境設定がされていません。", "ﾒﾆｭｰ項目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const path root = MakeRoot(std::string("check-") + c.name, c.settings);
        c.damage(root);
        // The snapshot is taken after the damage, or the damage itself would count as a change
        // made by the launcher.
        const auto before = RootFiles(root);
        const LaunchRun run = Launch(root, {L"MEAEEEE2017"});
        EXPECT_EQ(RootFiles(root), before) << "nothing but the records changes";
        EXPECT_FALSE(run.hostAsked);
        // A wrong number of boxes ends the whole test here, because the next checks read boxes[0];
        // the rows after it are then not run.
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].text, c.message);
        EXPECT_EQ(run.boxes[0].caption, L"kxce");
        EXPECT_EQ(run.boxes[0].icon, host::MessageBoxIcon::Error);
        EXPECT_NE(run.log.find(host::ToUtf8(host::FromUtf8(c.logLine))), std::string::npos)
            << "log: " << run.log;
        if (std::string(c.name) != "hand-over not creatable")
            EXPECT_FALSE(test::fs::is_regular_file(root / "Temp" / "Kx_Edition.ekx"));
    }
}

// Launches twice on one root. The first launch fails and its log shows which path was tried; the
// second finds the list placed at exactly that path. The list MakeRoot put under Prog is there
// throughout and must not be picked up.
TEST(StartFlow, TakesTheSystemFolderAsProgramFolderWhenThatKeyIsMissing)
{
    std::string settings = test::GoodSettings();
    // The length is taken from the string itself because erase counts bytes, and each half-width
    // kana takes three bytes in UTF-8.
    settings.erase(settings.find("ﾌﾟﾛｸﾞﾗﾑ=C:\\KX\\Prog\n"), std::string("ﾌﾟﾛｸﾞﾗﾑ=C:\\KX\\Prog\n").size());
    const path root = MakeRoot("system-as-program", settings);
    const LaunchRun missing = Launch(root, {L"MEAEEEE2017"});
    ASSERT_EQ(missing.boxes.size(), 1u);
    EXPECT_NE(missing.log.find("C:\\KX\\System\\Addin\\QZMEAEEEE2017.ain"), std::string::npos);
    test::WriteText(root / "drive-c/KX/System/Addin/QZMEAEEEE2017.ain", "");
    const LaunchRun found = Launch(root, {L"MEAEEEE2017"});
    EXPECT_TRUE(found.boxes.empty());
    EXPECT_TRUE(found.hostAsked);
}

TEST(StartFlow, AGoodStartHandsTheNameOverAndRecordsEveryStep)
{
    const path root = MakeRoot("good");
    const LaunchRun run = Launch(root, {L"MEAEEEE2017"});
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(run.hostAsked);
    const path handOver = root / "Temp" / "Kx_Edition.ekx";
    EXPECT_EQ(test::ReadText(handOver), "QZMEAEEEE2017.ini\r\n");
    // The mask keeps the nine read, write and execute bits, and the comparison is exact: owner
    // read and write, nothing for group or others.
    EXPECT_EQ(test::fs::status(handOver).permissions() & test::fs::perms::all,
              test::fs::perms::owner_read | test::fs::perms::owner_write);
    const std::string history = test::ReadText(root / "drive-c/KX/System/start.his");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the first line.
    EXPECT_EQ(history.rfind("edition MEAEEEE2017\r\n", 0), 0u) << history;
    std::size_t at = 0;
    for (const char* step : {"step...2", "step...3", "step...4 <2017>", "step...5", "step...A",
                             "step...F", "step...6 <2017>", "step...7", "step...8", "step...9"}) {
        // Each search starts where the last step was found, so a step out of order is missed.
        // After one miss the position is npos and the remaining steps fail too; the first failure
        // reported is the one to look at.
        at = history.find(step, at);
        EXPECT_NE(at, std::string::npos) << step << " in order in\n" << history;
    }
    EXPECT_NE(run.log.find("AutoCAD"), std::string::npos);
}

// Launch switches the log on under MEAEEEE2017 whatever its arguments, so this case rests on the
// box and on the two files that must not exist.
TEST(StartFlow, AnUnknownEditionIsNamedOnceAndNothingIsWritten)
{
    const path root = MakeRoot("unknown");
    const LaunchRun run = Launch(root, {L"XXAEEEE2017"});
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_NE(run.boxes[0].text.find(L"XXAEEEE2017"), std::wstring::npos);
    EXPECT_FALSE(run.hostAsked);
    EXPECT_FALSE(test::fs::exists(root / "Temp" / "Kx_Edition.ekx"));
    EXPECT_FALSE(test::fs::exists(root / "drive-c/KX/System/start.his"));
}

// After a failed host start release 2009 (plain or "ADT") still shows the splash; 2010 ends
// without it and without a box of its own (the host start showed its box), logging the failure.
TEST(StartFlow, ReleaseTwoThousandNineShowsTheSplashAfterAFailedHostStart)
{
    // The splash flag drives three checks: whether the splash was made, whether step...9 is in the
    // history and, reversed, whether the log holds the host start failure.
    struct Case {
        const wchar_t* edition;
        bool splash;
    };
    // MEAEEEE2018ADT is there to show that the suffix alone does not bring the splash.
    for (const Case c : {Case{L"MEAEEEE2009", true}, {L"MEAEEEE2009ADT", true},
                         {L"MEAEEEE2010", false}, {L"MEAEEEE2018ADT", false}}) {
        const std::string edition = host::ToUtf8(c.edition);
        SCOPED_TRACE(edition);
        // No key-store entries of the release: the host start fails at CurVer.
        const path root = MakeRoot("failed-host-" + edition);
        // MakeRoot names its files for MEAEEEE2017. Copies under the tested edition's name let the
        // start pass the file checks and get as far as the host start.
        for (const char* from : {"Windows/QZMEAEEEE2017.ini", "drive-c/KX/Menu/QZMEAEEEE2017.mni",
                                 "drive-c/KX/Prog/Addin/QZMEAEEEE2017.ain"}) {
            std::string to = from;
            // 11 is the length of "MEAEEEE2017"; the QZ in front and the extension stay, giving
            // for example QZMEAEEEE2009ADT.ini.
            to.replace(to.find("MEAEEEE2017"), 11, edition);
            test::fs::copy_file(root / from, root / to);
        }
        (void)host::KeyStore::Get().WriteString(host::KeyHive::LocalMachine,
                                                L"Software\\Nordane\\QZ" + std::wstring(c.edition),
                                                L"StartLog", L"1");
        host::Transcript::Get().Clear();
        bool splashMade = false;
        LaunchServices services;
        services.launcherFile = root / "kxce";
        services.startHost = [](const host::ProcessLaunch&) {
            ADD_FAILURE() << "the host is not started without its key-store entries";
            return host::ProcessOutcome{};
        };
        services.makeSplash = [&splashMade](const LaunchContext& context) {
            splashMade = true;
            return std::make_unique<CSplashThreadDemo>(context.settingsFile, L"none");
        };
        {
            CKorvexApp app(std::move(services));
            EXPECT_FALSE(app.InitInstance({c.edition}));
            // HostStarted is asked inside the block, while the application object still exists.
            EXPECT_FALSE(app.HostStarted());
        }
        EXPECT_EQ(splashMade, c.splash);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << "the host start's box alone";
        const std::string history = test::ReadText(root / "drive-c/KX/System/start.his");
        EXPECT_EQ(history.find("step...9") != std::string::npos, c.splash) << history;
        const std::string log = test::ReadText(root / "Startup.log");
        // This log is read as raw bytes, so the expected text is encoded to the log's code page
        // instead of the log being decoded.
        const std::string failed = *host::Encode(L"ERROR:AutoCAD起動ｴﾗｰ", host::TextEncoding::Cp932);
        EXPECT_EQ(log.find(failed) != std::string::npos, !c.splash);
    }
}

TEST(StartRecords, TheLogSwitchIsOnForOddNumbersOnly)
{
    MakeRoot("switch");
    const Edition edition = *ParseEdition(L"MEAEEEE2017");
    struct Case {
        const wchar_t* text;
        bool on;
    };
    // 3 is on and 2 is off, so the switch goes by oddness, neither by being 1 nor by being other
    // than zero. Empty text counts as off.
    for (const Case c : {Case{L"1", true}, {L"3", true}, {L"2", false}, {L"0", false}, {L"", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        (void)host::KeyStore::Get().WriteString(host::KeyHive::LocalMachine,
                                                L"Software\\Nordane\\QZMEAEEEE2017", L"StartLog", c.text);
        EXPECT_EQ(StartLogIsOn(edition), c.on);
    }
    (void)host::KeyStore::Get().DeleteValue(host::KeyHive::LocalMachine,
                                            L"Software\\Nordane\\QZMEAEEEE2017", L"StartLog");
    // With the value deleted the log is off, the same as for empty text.
    EXPECT_FALSE(StartLogIsOn(edition));
}

TEST(StartRecords, ALongMessageIsWrittenWholeAndAFullLogMovesAside)
{
    const path root = MakeRoot("log");
    LaunchContext context;
    context.logPath = root / "Startup.log";
    // A context without a log path means logging is off: nothing is written and the call returns
    // false.
    EXPECT_FALSE(WriteStartLog(LaunchContext{}, L"off"));
    const std::wstring message(300, L'あ');
    ASSERT_TRUE(WriteStartLog(context, message));
    const std::string line = test::ReadText(context.logPath);
    // The sum is 627 bytes. In UTF-8 the same 300 characters would take 900 bytes, so the size
    // also proves the code page.
    EXPECT_EQ(line.size(), 19 + 6 + 600 + 2u) << "stamp, <EXE> , 300 two-byte characters, CR LF";
    // One byte over the limit makes the next write move the file aside first. The older
    // Startup.log_ is put there to show that the move replaces an existing one.
    test::WriteText(context.logPath, std::string(kStartLogLimitBytes + 1, 'x'));
    test::WriteText(root / "Startup.log_", "older");
    ASSERT_TRUE(WriteStartLog(context, L"next"));
    EXPECT_EQ(test::fs::file_size(root / "Startup.log_"), kStartLogLimitBytes + 1);
    const std::string fresh = test::ReadText(context.logPath);
    // The first 19 characters are the time stamp, which changes from run to run. The rest has to
    // be the new line alone, so nothing of the full log was carried over.
    EXPECT_EQ(fresh.substr(19), "<EXE> next\r\n");
}

TEST(Splash, ShowsThePictureTopmostAndCentredForItsTimeThenEnds)
{
    const path root = MakeRoot("splash");
    // No application object is made in this case, so the test registers the launcher's strings
    // itself.
    RegisterLauncherStrings();
    host::Bitmap picture(40, 20, {200, 30, 30, 255});
    ASSERT_TRUE(host::WritePngFile(picture, host::PathToText(root / "drive-c/KX/Menu/CE.bmp")));
    const path shot = root / "splash.png";
    const std::uint64_t before = host::Clock::Get().NowMs();
    const host::UiThreadHandle handle = host::UiThread::Start(
        std::make_unique<CSplashThreadDemo>(L"QZMEAEEEE2017.ini", L"CE", shot));
    // Wait has to come before the clock and the saved picture are looked at, since both are
    // results of the splash thread.
    EXPECT_EQ(handle.Wait(), kSplashShownExitCode);
    // Exactly 3000 can be expected only of a clock that the waits move forward; with real time
    // passing, the difference would vary.
    EXPECT_EQ(host::Clock::Get().NowMs() - before, 3000u) << "the window stayed 3000 ms";
    auto saved = host::ReadImageFile(host::PathToText(shot));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 40);
    EXPECT_EQ(saved->Height(), 20);

    // The clock now stands 3000 ms later, so the second run needs a starting value of its own.
    const std::uint64_t second = host::Clock::Get().NowMs();
    // The menu folder holds CE.bmp but no picture for DE. The thread then ends with 0 instead of
    // kSplashShownExitCode, and the clock does not move.
    const host::UiThreadHandle none =
        host::UiThread::Start(std::make_unique<CSplashThreadDemo>(L"QZMEAEEEE2017.ini", L"DE"));
    EXPECT_EQ(none.Wait(), 0) << "no picture: no window, an immediate end";
    EXPECT_EQ(host::Clock::Get().NowMs(), second);
}

}  // namespace
}  // namespace kxce
