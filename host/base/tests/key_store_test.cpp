/*
 * Checks a registry-like store of texts and 32-bit numbers that keeps each hive in a text file of
 * its own. The tests write through one KeyStore and judge the result by reading back, by opening a
 * second store on the same folder or by comparing the raw bytes of the hive file. The failure
 * tests begin with a malformed file or limit the file size, and require the bytes on disk to stay
 * as they were. The last test works on the shared store that KeyStore::Get gives for the current
 * host root.
 */
#include "host/base/key_store.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using host::KeyHive;
using host::KeyStore;
using host::Status;
using host::ValueKind;

// A path three levels deep. No test creates it beforehand, so the first write under it has to make
// the key and its parents.
constexpr const wchar_t* kLauncherKey = L"Software\\Nordane\\QZ2017";

}  // namespace

TEST(KeyStore, KeepsStringsAndNumbersAcrossAReload)
{
    const auto folder = host::test::FreshFolder() / "Registry";
    // Holds what a line-based text file could stumble over: backslashes, quotes, a line break, a
    // tab, characters beyond ASCII and the marks # ; = [ ]. It must come back character for
    // character.
    const std::wstring awkward = L"C:\\KX\\\"quoted\"\n二行目\t#;=[x]";
    {
        // The inner scope ends this store before the second one opens, so the checks below see
        // only what reached the files.
        KeyStore store(folder);
        ASSERT_EQ(store.WriteString(KeyHive::CurrentUser, kLauncherKey, L"Folder", awkward),
                  Status::Ok);
        ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, kLauncherKey, L"StartLog", 1), Status::Ok);
        // 4294967295 is 2^32 - 1, the largest 32-bit number; a detour through a signed type would
        // spoil it.
        ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, kLauncherKey, L"Max", 4294967295u),
                  Status::Ok);
        // An empty value name is valid: it names a value of its own and is listed as L"" below.
        ASSERT_EQ(store.WriteString(KeyHive::CurrentUser, kLauncherKey, L"", L"default"),
                  Status::Ok);
        ASSERT_EQ(store.WriteString(KeyHive::LocalMachine, L"環境\\設定", L"言語", L"1041"),
                  Status::Ok);
    }
    const KeyStore reloaded(folder);
    EXPECT_EQ(reloaded.ReadString(KeyHive::CurrentUser, kLauncherKey, L"Folder"), awkward);
    EXPECT_EQ(reloaded.ReadDword(KeyHive::CurrentUser, kLauncherKey, L"StartLog"), 1u);
    EXPECT_EQ(reloaded.ReadDword(KeyHive::CurrentUser, kLauncherKey, L"Max"), 4294967295u);
    EXPECT_EQ(reloaded.ReadString(KeyHive::CurrentUser, kLauncherKey, L""), L"default");
    EXPECT_EQ(reloaded.ReadString(KeyHive::LocalMachine, L"環境\\設定", L"言語"), L"1041");
    // Values are listed in the order they were first written, even after a reload, whereas
    // sub-keys are listed sorted.
    EXPECT_EQ(reloaded.ValueNames(KeyHive::CurrentUser, kLauncherKey),
              (host::StringList{L"Folder", L"StartLog", L"Max", L""}));
    // Hives are apart: one file each.
    EXPECT_FALSE(reloaded.HasKey(KeyHive::LocalMachine, kLauncherKey));
    // The exact listing also shows that saving leaves no helper file behind.
    EXPECT_EQ(host::test::EntriesOf(folder),
              (std::vector<std::string>{"CurrentUser.txt", "LocalMachine.txt"}));
}

TEST(KeyStore, LooksUpKeysAndValuesCaselesslyAndKeepsTheFirstSpelling)
{
    KeyStore store(host::test::FreshFolder());
    ASSERT_EQ(store.WriteString(KeyHive::CurrentUser, L"Software\\Nordane", L"Name", L"a"),
              Status::Ok);
    // Outer separators are dropped and case is ignored, so this write meets the key and value made
    // above: the data changes from a to b, while the names keep their first spelling.
    ASSERT_EQ(store.WriteString(KeyHive::CurrentUser, L"\\SOFTWARE\\nordane\\", L"NAME", L"b"),
              Status::Ok);
    EXPECT_EQ(store.ReadString(KeyHive::CurrentUser, L"software\\NORDANE", L"name"), L"b");
    EXPECT_EQ(store.ValueNames(KeyHive::CurrentUser, L"Software\\Nordane"),
              host::StringList{L"Name"});
    // The empty path stands for the top of the hive, so this lists its first-level keys.
    EXPECT_EQ(store.SubKeys(KeyHive::CurrentUser, L""), host::StringList{L"Software"});
    EXPECT_EQ(store.SubKeys(KeyHive::CurrentUser, L"software"), host::StringList{L"Nordane"});
}

TEST(KeyStore, CreatesParentsListsSubKeysSortedAndTellsKindsApart)
{
    KeyStore store(host::test::FreshFolder());
    // Soft\A is never created by itself, it arises as a parent of Soft\A\deep\er. The order b, A,
    // C is unsorted on purpose for the listing below.
    for (const wchar_t* path : {L"Soft\\b", L"Soft\\A\\deep\\er", L"Soft\\C"}) {
        SCOPED_TRACE(host::ToUtf8(path));
        ASSERT_TRUE(store.CreateKey(KeyHive::LocalMachine, path));
    }
    EXPECT_TRUE(store.HasKey(KeyHive::LocalMachine, L"soft\\a\\DEEP"));
    // The sort ignores case: A, b, C. By character code the capitals would come first and give A,
    // C, b.
    EXPECT_EQ(store.SubKeys(KeyHive::LocalMachine, L"Soft"), (host::StringList{L"A", L"b", L"C"}));
    // A missing key lists as empty, just like a key without children; HasKey tells the two apart.
    EXPECT_TRUE(store.SubKeys(KeyHive::LocalMachine, L"Soft\\none").empty());

    auto key = store.OpenKey(KeyHive::LocalMachine, L"SOFT\\c");
    ASSERT_TRUE(key);
    // An opened key reports the stored spelling, not the one it was asked for with.
    EXPECT_EQ(key->Path(), L"Soft\\C");
    ASSERT_EQ(key->WriteDword(L"Count", 3), Status::Ok);
    ASSERT_EQ(key->WriteString(L"Text", L"3"), Status::Ok);
    EXPECT_EQ(key->TypeOf(L"Count"), ValueKind::Dword);
    EXPECT_EQ(key->TypeOf(L"Text"), ValueKind::String);
    EXPECT_EQ(static_cast<int>(*key->TypeOf(L"Text")), 1);  // the registry's numbers
    EXPECT_FALSE(key->ReadString(L"Count"));                // a number is not read as text
    EXPECT_FALSE(key->ReadDword(L"Text"));
    EXPECT_FALSE(key->TypeOf(L"None"));
    EXPECT_FALSE(store.OpenKey(KeyHive::LocalMachine, L"Soft\\Missing"));
}

TEST(KeyStore, DeletesValuesAndWholeSubtrees)
{
    const auto folder = host::test::FreshFolder();
    KeyStore store(folder);
    ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"A\\B\\C", L"v", 1), Status::Ok);
    ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"A\\B", L"w", 2), Status::Ok);
    // The name Bee begins with B, so a delete that compared paths as plain text prefixes would
    // take it along with A\B.
    ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"A\\Bee", L"x", 3), Status::Ok);

    EXPECT_EQ(store.DeleteValue(KeyHive::CurrentUser, L"A\\B", L"W"), Status::Ok);
    EXPECT_FALSE(store.ReadDword(KeyHive::CurrentUser, L"A\\B", L"w"));
    // The value is gone already, and deleting it again is reported rather than passed over as
    // done.
    EXPECT_EQ(store.DeleteValue(KeyHive::CurrentUser, L"A\\B", L"w"), Status::KeyNotFound);

    // Deleting A\B takes A\B\C with it, although that key still holds a value.
    EXPECT_EQ(store.DeleteKey(KeyHive::CurrentUser, L"a\\b"), Status::Ok);
    EXPECT_FALSE(store.HasKey(KeyHive::CurrentUser, L"A\\B\\C"));
    EXPECT_EQ(store.ReadDword(KeyHive::CurrentUser, L"A\\Bee", L"x"),
              3u);  // a sibling, not a child
    EXPECT_EQ(store.DeleteKey(KeyHive::CurrentUser, L"A\\B"), Status::KeyNotFound);
    // The empty path would mean the whole hive, so deleting it is refused.
    EXPECT_EQ(store.DeleteKey(KeyHive::CurrentUser, L""), Status::InvalidInput);
    // The literal spells two separators in a row. An empty level inside a path is refused, unlike
    // the separators around a path, which are dropped.
    EXPECT_EQ(store.WriteDword(KeyHive::CurrentUser, L"A\\\\B", L"v", 1), Status::InvalidInput);

    // The first store is still alive here, so the deletes must have reached the file at once and
    // not wait for its destructor.
    const KeyStore reloaded(folder);
    EXPECT_EQ(reloaded.SubKeys(KeyHive::CurrentUser, L"A"), host::StringList{L"Bee"});
}

TEST(KeyStore, NeverRewritesAHiveFileItCouldNotRead)
{
    const auto folder = host::test::FreshFolder();
    const std::string text = "[Software]\n\"Good\" = dword 1\n\"Bad\" = dword lots\n";
    host::test::WriteBytes(folder / "CurrentUser.txt", text);
    // Capturing starts before the store exists, so the message is caught whether the file is read
    // on construction or on first use.
    host::test::CapturedLog log;

    KeyStore store(folder);
    EXPECT_FALSE(store.HasKey(KeyHive::CurrentUser, L"Software"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"CurrentUser.txt:3: value \"Bad\""), std::wstring::npos);
    // Saving now would write a hive without the lines that were not understood, so the write fails
    // and the file keeps its bytes.
    EXPECT_EQ(store.WriteDword(KeyHive::CurrentUser, L"Software", L"New", 2), Status::ReadFailed);
    EXPECT_EQ(host::test::ReadBytes(folder / "CurrentUser.txt"), text);
    // The other hive is not affected.
    EXPECT_EQ(store.WriteDword(KeyHive::LocalMachine, L"Software", L"New", 2), Status::Ok);
}

TEST(KeyStore, KeepsMemoryAsTheFileWhenAWriteFails)
{
    const auto folder = host::test::FreshFolder();
    KeyStore store(folder);
    ASSERT_EQ(store.WriteString(KeyHive::CurrentUser, L"K", L"v", L"old"), Status::Ok);
    const std::string before = host::test::ReadBytes(folder / "CurrentUser.txt");
    host::test::CapturedLog log;
    {
        // The limit equals the present file size. The new text is longer than "old", so the saved
        // hive cannot fit. The scope confines the limit to this one write.
        host::test::FileSizeLimit limit(before.size());
        EXPECT_EQ(store.WriteString(KeyHive::CurrentUser, L"K", L"v", L"a longer new value"),
                  Status::WriteFailed);
    }
    // Memory must not run ahead of the disk: after a failed save the store still answers with the
    // old text.
    EXPECT_EQ(store.ReadString(KeyHive::CurrentUser, L"K", L"v"), L"old");
    EXPECT_EQ(host::test::ReadBytes(folder / "CurrentUser.txt"), before);
}

TEST(KeyStore, WritesSeveralNumbersOfAKeyAsTheWritesOneByOneWould)
{
    // Both folders are taken before the first write and end in different names, so neither store
    // meets the other's files.
    const auto oneByOne = host::test::FreshFolder() / "one";
    const auto together = host::test::FreshFolder() / "together";
    {
        KeyStore store(oneByOne);
        ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"Sets\\ダクト", L"Left", 9), Status::Ok);
        ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"Sets\\ダクト", L"State", 1), Status::Ok);
        // The value "left" is the "Left" written first: 9 becomes 4, and the name keeps its first
        // spelling and its place before State.
        ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"Sets\\ダクト", L"left", 4), Status::Ok);
    }
    KeyStore store(together);
    // Written alone first, so that the batch below meets an existing value under another case as
    // well as a new one.
    ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"Sets\\ダクト", L"Left", 9), Status::Ok);
    ASSERT_EQ(
        store.WriteDwords(KeyHive::CurrentUser, L"sets\\ダクト", {{L"State", 1}, {L"left", 4}}),
        Status::Ok);
    EXPECT_EQ(store.ReadDword(KeyHive::CurrentUser, L"Sets\\ダクト", L"Left"), 4u);
    EXPECT_EQ(store.ValueNames(KeyHive::CurrentUser, L"Sets\\ダクト"),
              (host::StringList{L"Left", L"State"}));
    // Equal bytes mean that order, spelling and layout all agree with the single writes, not just
    // the numbers read back.
    EXPECT_EQ(host::test::ReadBytes(together / "CurrentUser.txt"),
              host::test::ReadBytes(oneByOne / "CurrentUser.txt"));
    EXPECT_EQ(store.WriteDwords(KeyHive::CurrentUser, L"a\\\\b", {{L"x", 1}}),
              Status::InvalidInput);
}

TEST(KeyStore, SetsNoneOfSeveralNumbersWhenTheFileCannotBeWritten)
{
    const auto folder = host::test::FreshFolder();
    KeyStore store(folder);
    ASSERT_EQ(store.WriteDword(KeyHive::CurrentUser, L"K", L"a", 1), Status::Ok);
    const std::string before = host::test::ReadBytes(folder / "CurrentUser.txt");
    host::test::CapturedLog log;
    {
        host::test::FileSizeLimit limit(before.size());
        // Changing a from 1 to 2 keeps the length; it is the added b that makes the file too long.
        // The change to a, first in the list, must be dropped with it.
        EXPECT_EQ(store.WriteDwords(KeyHive::CurrentUser, L"K", {{L"a", 2}, {L"b", 3}}),
                  Status::WriteFailed);
    }
    EXPECT_EQ(store.ReadDword(KeyHive::CurrentUser, L"K", L"a"), 1u);
    EXPECT_FALSE(store.ReadDword(KeyHive::CurrentUser, L"K", L"b").has_value());
    EXPECT_EQ(host::test::ReadBytes(folder / "CurrentUser.txt"), before);
}

TEST(KeyStore, GetUsesTheRegistryFolderOfTheCurrentRoot)
{
    const auto root = host::test::FreshFolder();
    // Has to come before Get, since the shared store takes its folder from the root then in force.
    host::test::ScopedHostRoot scoped(root);
    KeyStore& store = KeyStore::Get();
    EXPECT_EQ(store.Folder(), root / "Registry");
    ASSERT_EQ(store.WriteDword(KeyHive::LocalMachine, kLauncherKey, L"StartLog", 1), Status::Ok);
    EXPECT_TRUE(fs::exists(root / "Registry/LocalMachine.txt"));
    // While the root stays the same, Get hands out the same object, so its callers share one state
    // in memory.
    EXPECT_EQ(&KeyStore::Get(), &store);
}
