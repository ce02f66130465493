// The settings hand-over: the file the launcher leaves in the temporary folder, its safe form,
// and the fallbacks in their order.
#include "tarvo/app/settings_handover.h"

#include "tarvo/common/resources.h"

#include "tarvo_fixture.h"

#include <functional>
#include <optional>

namespace tarvo::testing {
namespace {

// Runs FindSettingsFile on real files laid under a test root and checks the name it gives, the
// refusal it gives instead, and whether the hand-over file is still there. The table cases put the
// hand-over file and the fallbacks in place through the fixture's public helpers, then share one
// set of checks. The table test calls TearDown and SetUp itself before each case, so files of one
// case cannot decide the next. IsBareFileName, the rule for a usable name, is checked apart on
// plain text.
class HandOverTest : public TarvoTest {
public:
    fs::path HandOverFile() const { return Root() / "Temp" / "Kx_Edition.ekx"; }
    void PutHandOver(const std::string& bytes, fs::perms perms = fs::perms::owner_read |
                                                                 fs::perms::owner_write)
    {
        WriteBytes(HandOverFile(), bytes);
        // Set after the write and as a full replacement, so the mode is exactly the one asked for
        // and does not depend on the umask the file was created under.
        fs::permissions(HandOverFile(), perms);
    }
    void PutFallback(const char* fixture, const fs::path& where)
    {
        // copy_file does not make parent folders, and it throws when the target exists, so a case
        // can place each fallback once.
        fs::create_directories(where.parent_path());
        fs::copy_file(TestData() / "fallback" / fixture, where);
    }
};

struct HandOverCase {
    const char* what;
    std::function<void(HandOverTest&)> arrange;
    const wchar_t* settingsFile;     // expected name; null when refused
    // Zero in the cases that give a name; it is not compared there.
    unsigned refusal;                // expected message when refused
    // In cases that never make a hand-over file, false only says that none has appeared.
    bool handOverLeft;               // the hand-over file is still there afterwards
};

TEST_F(HandOverTest, TakesTheFileOrTheFallbacksInOrderAndRefusesAnythingElse)
{
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const HandOverCase cases[] = {
        {"a hand-over file names the settings file and is deleted",
         [](HandOverTest& t) { t.PutHandOver(ReadBytes(TestData() / "handover/normal.ekx")); },
         L"QZMEAEEEE2017.ini", 0, false},
        {"an empty first line refuses the load, and the file is deleted all the same",
         [](HandOverTest& t) { t.PutHandOver(ReadBytes(TestData() / "handover/empty_line.ekx")); },
         nullptr, res::kNoEditionFile, false},
        {"a name with a folder is no usable name",
         [](HandOverTest& t) { t.PutHandOver("C:\\kx\\QZ.ini\r\n"); }, nullptr,
         res::kNoEditionFile, false},
        {"a name with a slash is no usable name",
         [](HandOverTest& t) { t.PutHandOver("sub/QZ.ini\n"); }, nullptr, res::kNoEditionFile,
         false},
        {"a name with two dots is no usable name",
         [](HandOverTest& t) { t.PutHandOver("..QZ.ini\n"); }, nullptr, res::kNoEditionFile, false},
        {"a file others may write is neither read nor deleted",
         [=](HandOverTest& t) {
             // The content is a usable name, so only the added group-write bit can cause the
             // refusal.
             t.PutHandOver("QZMEAEEEE2017.ini\n", ownerOnly | fs::perms::group_write);
         },
         nullptr, res::kNoEditionFile, true},
        {"a link is neither read nor deleted",
         [](HandOverTest& t) {
             // The link's target holds a usable name, so the refusal comes from the link and not
             // from what it leads to.
             WriteBytes(t.Root() / "elsewhere.ekx", "QZMEAEEEE2017.ini\n");
             fs::create_symlink(t.Root() / "elsewhere.ekx", t.HandOverFile());
         },
         nullptr, res::kNoEditionFile, true},
        {"a temporary folder others may write to gives no usable hand-over",
         [](HandOverTest& t) {
             // The file itself has the default owner-only mode; only the folder's mode, opened to
             // everyone next, differs from an accepted hand-over.
             t.PutHandOver("QZMEAEEEE2017.ini\n");
             fs::permissions(t.Root() / "Temp", fs::perms::all);
         },
         nullptr, res::kNoEditionFile, true},
        {"without a hand-over file kxkk.ini comes first",
         [](HandOverTest& t) {
             // All three fallbacks are present, so the result shows the order and not merely which
             // file exists.
             t.PutFallback("kxkk.ini", t.Root() / "Windows" / "kxkk.ini");
             t.PutFallback("KXXXXX.ini", t.Root() / "drive-c" / "KXXXXX.ini");
             t.PutFallback("KXMEAEEEEXXXX.ini", t.Root() / "Windows" / "KXMEAEEEEXXXX.ini");
         },
         L"kxkk.ini", 0, false},
        {"then the first line of C:\\KXXXXX.ini",
         [](HandOverTest& t) {
             // This kxkk.ini exists but holds only this one setting and is passed over: being
             // there is not enough. The name then comes out of KXXXXX.ini's first line, whereas
             // the other two fallbacks give their own file name.
             WriteBytes(t.Root() / "Windows" / "kxkk.ini", "[環境設定]\n標準部品=C:\\kx\n");
             t.PutFallback("KXXXXX.ini", t.Root() / "drive-c" / "KXXXXX.ini");
             t.PutFallback("KXMEAEEEEXXXX.ini", t.Root() / "Windows" / "KXMEAEEEEXXXX.ini");
         },
         L"QZKXXXXX2009.ini", 0, false},
        {"then KXMEAEEEEXXXX.ini with its debug key",
         [](HandOverTest& t) {
             t.PutFallback("KXMEAEEEEXXXX.ini", t.Root() / "Windows" / "KXMEAEEEEXXXX.ini");
         },
         L"KXMEAEEEEXXXX.ini", 0, false},
        {"no hand-over file and no fallback refuses the load",
         [](HandOverTest& t) {
             // The last fallback exists here without its debug key, so it is not taken and nothing
             // is left to try.
             WriteBytes(t.Root() / "Windows" / "KXMEAEEEEXXXX.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\n");
         },
         nullptr, res::kNoEditionFile, false},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so the loop first undoes that one; the
        // framework's closing TearDown then pairs with the last SetUp made here.
        TearDown();
        SetUp();
        c.arrange(*this);
        const HandOverResult result = FindSettingsFile();
        if (c.settingsFile != nullptr) {
            EXPECT_FALSE(result.refusal.has_value());
            EXPECT_EQ(result.settingsFile, c.settingsFile);
        } else {
            // Must stop here on failure, since the next line reads through the optional. It ends
            // the whole test, so later cases do not run.
            ASSERT_TRUE(result.refusal.has_value());
            EXPECT_EQ(result.refusal->messageId, c.refusal);
            EXPECT_TRUE(result.settingsFile.empty());
        }
        // symlink_status looks at the link itself, so a link counts as left even if its target
        // were gone.
        EXPECT_EQ(fs::exists(fs::symlink_status(HandOverFile())), c.handOverLeft);
    }
}

TEST_F(HandOverTest, WithoutATemporaryFolderTheRefusalCarriesTheErrorNumber)
{
    fs::remove_all(Root() / "Temp");
    // A plain file takes the folder's name, so the path exists and yet cannot serve as a folder.
    WriteBytes(Root() / "Temp", "a file where the folder should be");
    const HandOverResult result = FindSettingsFile();
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(result.refusal->messageId, res::kNoTemporaryFolder);
    EXPECT_EQ(result.refusal->systemError, host::syserr::kPathNotFound);
}

TEST_F(HandOverTest, TheFileIsReadOnceSoTheNextLoadFallsBack)
{
    // Both sources are present for the first call, which takes the hand-over file and deletes it;
    // the second call therefore finds only kxkk.ini.
    PutHandOver("QZMEAEEEE2017.ini\n");
    PutFallback("kxkk.ini", Root() / "Windows" / "kxkk.ini");
    EXPECT_EQ(FindSettingsFile().settingsFile, L"QZMEAEEEE2017.ini");
    EXPECT_EQ(FindSettingsFile().settingsFile, L"kxkk.ini");
}

TEST(BareFileName, RefusesFoldersParentsAndEmptyNames)
{
    struct Case {
        const wchar_t* text;
        bool bare;
    };
    // Two dots are refused anywhere, even inside a..ini, where they name no parent folder. A blank
    // is allowed, and both kinds of slash are refused.
    const Case cases[] = {
        {L"QZMEAEEEE2017.ini", true}, {L"a b.ini", true},   {L"", false},
        {L"x\\a.ini", false},         {L"/a.ini", false},   {L"..", false},
        {L"a..ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(IsBareFileName(c.text), c.bare);
    }
}

}  // namespace
}  // namespace tarvo::testing
