/*
 * Checks how Windows-style paths are mapped onto real folders, matched without regard to case,
 * taken apart, listed and used in file operations. Drive letters lead to folders below a host root
 * that is shared by the whole process, so tests of that mapping set a ScopedHostRoot first. File
 * operations report twice: by a returned Status and by a platform error number kept in
 * LastSystemError. The tests read that number right after the call, and compare folder contents to
 * show what a failed call left alone.
 */
#include "host/base/paths.h"

#include "host/base/tests/test_files.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using host::Status;
namespace syserr = host::syserr;

}  // namespace

TEST(NormalizePath, MapsDrivesUnderTheRootAndKeepsRelativePathsRelative)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    struct Case {
        const wchar_t* given;
        fs::path expected;
    };
    // A drive becomes the folder drive- plus its small letter, so C: and c: meet. Steps are
    // resolved from the text: in C:\a\.\x\..\b.txt the folder x need not exist. Relative paths are
    // not put below the root and keep a leading "..", and a path that starts with a slash is taken
    // as it is.
    const Case cases[] = {
        {L"C:\\a\\b.txt", root / "drive-c/a/b.txt"},
        {L"c:/a/b.txt", root / "drive-c/a/b.txt"},
        {L"D:\\", root / "drive-d"},
        {L"C:\\a\\.\\x\\..\\b.txt", root / "drive-c/a/b.txt"},
        {L"a\\b.txt", "a/b.txt"},
        {L"..\\up.csv", "../up.csv"},
        {L"/var/tmp/x", "/var/tmp/x"},
        {L"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.given));
        EXPECT_EQ(host::NormalizePath(c.given), c.expected);
    }
}

TEST(NormalizePath, MatchesExistingComponentsCaselessly)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    // Spelling is corrected from what is on disk, so these files must exist before the first path
    // is normalized.
    host::test::WriteBytes(root / "drive-c/KX/Data/Foo.CSV", "x");
    host::test::WriteBytes(root / "drive-c/KX/Data/配管.txt", "x");
    struct Case {
        const wchar_t* given;
        fs::path expected;
    };
    // Each component is matched in turn. In C:\kx\data\New\foo.csv, kx becomes KX and data becomes
    // Data; New matches nothing, so foo.csv keeps its small letters although Foo.CSV exists one
    // level higher.
    const Case cases[] = {
        {L"C:\\kx\\DATA\\foo.csv", root / "drive-c/KX/Data/Foo.CSV"},
        // The folder there as spelled, only the file's name differs or is missing.
        {L"C:\\KX\\Data\\FOO.csv", root / "drive-c/KX/Data/Foo.CSV"},
        {L"C:\\KX\\Data\\none.csv", root / "drive-c/KX/Data/none.csv"},
        {L"c:\\KX\\data\\配管.TXT", root / "drive-c/KX/Data/配管.txt"},
        // From the first component that matches nothing, the rest stays as given.
        {L"C:\\kx\\data\\New\\foo.csv", root / "drive-c/KX/Data/New/foo.csv"},
        // An empty level of a built path ("\\") is no folder of its own.
        {L"C:\\kx\\\\data\\foo.csv", root / "drive-c/KX/Data/Foo.CSV"},
        {L"C:\\kx\\data\\\\配管.txt", root / "drive-c/KX/Data/配管.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.given));
        EXPECT_EQ(host::NormalizePath(c.given), c.expected);
    }
}

TEST(FindCaseless, FindsAnExistingFileWhateverItsCase)
{
    const auto folder = host::test::FreshFolder();
    host::test::WriteBytes(folder / "Foo.CSV", "x");
    const auto found = host::FindCaseless(host::PathToText(folder) + L"/foo.csv");
    ASSERT_TRUE(found);
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(*found, folder / "Foo.CSV");
    EXPECT_FALSE(host::FindCaseless(host::PathToText(folder) + L"/foo.txt"));
    // A backslash after a path written with slashes works as well, and PathExists ignores case in
    // the same way.
    EXPECT_TRUE(host::PathExists(host::PathToText(folder) + L"\\FOO.csv"));
}

TEST(FindCaseless, FindsFittingTablesWithPointsInTheirNamesBelowJapaneseFolders)
{
    const auto folder = host::test::FreshFolder();
    host::test::WriteBytes(folder / "\u6EB6\u63A5" / "30.00L.csv", "x");
    host::test::WriteBytes(folder / "\u6EB6\u63A5" / "45ll.csv", "x");
    // The same two characters are UTF-8 in the narrow literal above and wide characters here, so a
    // match also shows that the conversion between them fits.
    const std::wstring welded = host::PathToText(folder) + L"\\\u6EB6\u63A5\\";
    EXPECT_TRUE(host::FindCaseless(welded + L"30.00l.csv"));
    EXPECT_TRUE(host::FindCaseless(welded + L"45LL.csv"));
    // The point is part of the name, not a wildcard or an extension boundary.
    EXPECT_FALSE(host::FindCaseless(welded + L"30.0L.csv"));
    EXPECT_FALSE(host::FindCaseless(welded + L"60.00L.csv"));
}

TEST(StaysBelowRoot, RefusesStepsUpAndAbsolutePathsWithoutADrive)
{
    struct Case {
        const wchar_t* path;
        bool stays;
    };
    // Two dots are a step up only when they form a whole component, so a..b\..c passes.
    // Tools/../../a goes down one level and up two, ending one above the start. A drive does not
    // excuse a step up, as C:..\a shows.
    const Case cases[] = {
        {L"経路画層.lay", true},       {L"Tools\\Draw.lsp", true},  {L"C:\\kx\\a.arx", true},
        {L"a..b\\..c", true},        {L"", true},                 {L"..\\..\\a.lay", false},
        {L"Tools/../../a", false},    {L"..", false},              {L"\\kx\\a.arx", false},
        {L"/etc/passwd", false},      {L"C:..\\a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::StaysBelowRoot(c.path), c.stays) << host::ToUtf8(c.path);
}

TEST(ResolvesBelowRoot, TellsFromTheTextWhereAPathLeads)
{
    // The answer comes from the text alone, so this root does not have to exist.
    host::test::ScopedHostRoot scoped("/srv/kx/data");
    struct Case {
        const wchar_t* path;
        bool below;
    };
    const Case cases[] = {
        {L"C:\\kx\\Other\\Absolute.arx", true}, {L"c:", true},
        {L"/srv/kx/data/System/a.lay", true},    {L"/srv/kx/database/a", false},
        {L"/etc/passwd", false},                  {L"C:\\..\\..\\..\\a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::ResolvesBelowRoot(c.path), c.below) << host::ToUtf8(c.path);
}

TEST(SplitPath, GivesDriveFolderBaseNameAndExtension)
{
    struct Case {
        const wchar_t* path;
        host::PathParts parts;
    };
    // Each part keeps its own mark: the drive its colon, the folder its last separator, the
    // extension its dot. Only the last dot of the file name starts the extension, so parts.v2.csv
    // splits into parts.v2 and .csv, and .profile is all extension.
    const Case cases[] = {
        {L"C:\\KX\\System\\KxConfig.ini", {L"C:", L"\\KX\\System\\", L"KxConfig", L".ini"}},
        {L"data/parts.v2.csv", {L"", L"data/", L"parts.v2", L".csv"}},
        {L"README", {L"", L"", L"README", L""}},
        {L"C:file.txt", {L"C:", L"", L"file", L".txt"}},
        {L"\\dir.x\\noext", {L"", L"\\dir.x\\", L"noext", L""}},
        {L".profile", {L"", L"", L"", L".profile"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        const auto parts = host::SplitPath(c.path);
        EXPECT_EQ(parts.drive, c.parts.drive);
        EXPECT_EQ(parts.folder, c.parts.folder);
        EXPECT_EQ(parts.baseName, c.parts.baseName);
        EXPECT_EQ(parts.extension, c.parts.extension);
        // Since the parts keep their marks, joining them must give back the exact text, including
        // the kind of separator.
        EXPECT_EQ(host::MakePath(parts), c.path);
    }
}

TEST(FileNameDot, FindsTheExtensionsDotInTheFileNameOnly)
{
    struct Case { const wchar_t* path; std::optional<std::size_t> dot; };
    // The index counts from the start of the whole path, not of the file name: in lib.v2/part.dxf
    // the folder takes 7 characters and part takes 4, so the dot is at 11.
    const Case cases[] = {
        {L"a.dxf", 1},
        {L"parts.v2.csv", 8},                  // the last dot of the name
        {L"C:\\lib.v2\\part", std::nullopt},    // a folder's dot is no extension
        {L"lib.v2/part", std::nullopt},
        {L"C:\\a.b\\c.d/e", std::nullopt},
        {L"lib.v2/part.dxf", 11},
        {L"a.b/c\\d.e", 7},                     // either separator ends the folder part
        {L".profile", 0},                      // all extension, as SplitPath has it
        {L"dir.x/", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(host::FileNameDot(c.path), c.dot);
    }
}

TEST(MakePath, AddsTheMissingSeparators)
{
    // The drive lacks its colon, the folder its last separator and the extension its dot; all
    // three are added. Empty parts add nothing, as the next line shows.
    EXPECT_EQ(host::MakePath({L"C", L"\\KX\\System", L"Kx", L"ini"}), L"C:\\KX\\System\\Kx.ini");
    EXPECT_EQ(host::MakePath({L"", L"", L"name", L""}), L"name");
}

TEST(ListFiles, MatchesPatternsCaselesslyAndSortsByName)
{
    const auto folder = host::test::FreshFolder();
    // Created out of order and in mixed case, so that a sorted result cannot come about by chance.
    for (const char* name :
         {"b.dxf", "A.DXF", "c.Dxf", "notes.txt", "a.dxf.bak", "x1.ain", "x22.ain"})
        host::test::WriteBytes(folder / name, "  0\nEOF\n");  // the smallest drawing there is
    // A folder named like a drawing: the pattern matches it, so the kind asked for has to decide
    // whether it is listed.
    fs::create_directories(folder / "Sub.dxf");
    fs::create_directories(folder / "other");

    struct Case {
        const wchar_t* pattern;
        host::ListKind kind;
        host::StringList names;
    };
    // The pattern must cover the whole name, so *.DXF leaves out a.dxf.bak, and ? stands for
    // exactly one character, so x?.ain leaves out x22.ain. Sorting ignores case and mixes files
    // with folders: Sub.dxf comes after c.Dxf.
    const Case cases[] = {
        {L"*.DXF", host::ListKind::Files, {L"A.DXF", L"b.dxf", L"c.Dxf"}},
        {L"*.dxf", host::ListKind::Folders, {L"Sub.dxf"}},
        {L"*.dxf", host::ListKind::Both, {L"A.DXF", L"b.dxf", L"c.Dxf", L"Sub.dxf"}},
        {L"x?.ain", host::ListKind::Files, {L"x1.ain"}},
        {L"*", host::ListKind::Folders, {L"other", L"Sub.dxf"}},
        {L"*.*",
         host::ListKind::Files,
         {L"A.DXF", L"a.dxf.bak", L"b.dxf", L"c.Dxf", L"notes.txt", L"x1.ain", L"x22.ain"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.pattern));
        EXPECT_EQ(host::ListFiles(folder, c.pattern, c.kind), c.names);
    }

    EXPECT_TRUE(host::ListFiles(folder / "missing", L"*").empty());
    // The list is empty for a missing folder and for one without matches; the error number tells
    // that the folder was missing.
    EXPECT_EQ(host::LastSystemError(), syserr::kPathNotFound);
}

TEST(HostFolders, LiveUnderTheRootAndExistOnceAsked)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    EXPECT_EQ(host::HostRoot(), root);
    EXPECT_EQ(host::WindowsFolder(), root / "Windows");
    EXPECT_EQ(host::SystemFolder(), root / "System");
    EXPECT_EQ(host::TempFolder(), root / "Temp");
    // Nothing in this test created Temp, so asking for the folder must have made it.
    EXPECT_TRUE(fs::is_directory(root / "Temp"));

    // An existing folder of another case is used, not doubled.
    const auto other = root / "other";
    fs::create_directories(other / "SYSTEM");
    // The root changes in the middle of the test, so SystemFolder has to follow the new one and
    // not an answer remembered from above.
    host::SetHostRoot(other);
    EXPECT_EQ(host::SystemFolder(), other / "SYSTEM");
}

TEST(ReplaceFileAtomically, WritesTheNewBytesOrLeavesTheOldFileWhole)
{
    const auto folder = host::test::FreshFolder();
    const auto file = folder / "table.csv";
    // The first call creates the file, the second replaces it.
    ASSERT_EQ(host::ReplaceFileAtomically(file, "first"), Status::Ok);
    ASSERT_EQ(host::ReplaceFileAtomically(file, "second"), Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(file), "second");

    host::test::CapturedLog log;
    {
        // Three bytes are far fewer than the 13 of the new text, so writing breaks off partway.
        // The scope lifts the limit before the checks read the folder.
        host::test::FileSizeLimit limit(3);
        EXPECT_EQ(host::ReplaceFileAtomically(file, "third, longer"), Status::WriteFailed);
    }
    EXPECT_EQ(host::test::ReadBytes(file), "second");
    // No partly written helper file may stay beside the table after the failure.
    EXPECT_EQ(host::test::EntriesOf(folder), std::vector<std::string>{"table.csv"});
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ReplaceFileAtomically, RefusesAFolderAndAMissingFolder)
{
    const auto folder = host::test::FreshFolder();
    fs::create_directories(folder / "target");
    host::test::WriteBytes(folder / "target/inside.txt", "kept");
    host::test::CapturedLog log;

    // A folder is never replaced by a file: the call fails with the access error, and what is
    // inside stays.
    EXPECT_EQ(host::ReplaceFileAtomically(folder / "target", "x"), Status::WriteFailed);
    EXPECT_EQ(host::LastSystemError(), syserr::kAccessDenied);
    EXPECT_EQ(host::test::ReadBytes(folder / "target/inside.txt"), "kept");

    // The missing parent folder is not created for the caller; its absence is reported as a path
    // error.
    EXPECT_EQ(host::ReplaceFileAtomically(folder / "none/x.txt", "x"), Status::FileNotFound);
    EXPECT_EQ(host::LastSystemError(), syserr::kPathNotFound);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(FileCalls, FailWithThePlatformErrorNumbersAndTouchNothing)
{
    const auto folder = host::test::FreshFolder();
    // Ends in a separator, so a name can be appended directly; the calls thus get paths that mix
    // slashes and backslashes.
    const std::wstring f = host::PathToText(folder) + L"\\";
    host::test::WriteBytes(folder / "a.txt", "a");
    host::test::WriteBytes(folder / "b.txt", "b");
    fs::create_directories(folder / "sub");

    struct Case {
        const char* what;
        // The call is stored and runs only inside the loop, after the error number has been reset.
        std::function<Status()> call;
        Status status;
        int error;
    };
    // The status tells which side failed, the number tells why. A missing source is FileNotFound,
    // with one number for the file and another for its folder, while a target in a missing folder
    // is WriteFailed. An existing target also has two numbers: kFileExists for a copy,
    // kAlreadyExists for a move. B.TXT hits b.txt, so targets are matched without regard to case
    // too.
    const Case cases[] = {
        {"copy onto an existing file without overwrite",
         [&] { return host::CopyFileTo(f + L"a.txt", f + L"b.txt", false); }, Status::WriteFailed,
         syserr::kFileExists},
        {"copy a missing file",
         [&] { return host::CopyFileTo(f + L"none.txt", f + L"c.txt", true); },
         Status::FileNotFound, syserr::kFileNotFound},
        {"copy from a missing folder",
         [&] { return host::CopyFileTo(f + L"none\\a.txt", f + L"c.txt", true); },
         Status::FileNotFound, syserr::kPathNotFound},
        {"copy onto a folder", [&] { return host::CopyFileTo(f + L"a.txt", f + L"sub", true); },
         Status::WriteFailed, syserr::kAccessDenied},
        {"move onto an existing file", [&] { return host::MovePath(f + L"a.txt", f + L"B.TXT"); },
         Status::WriteFailed, syserr::kAlreadyExists},
        {"move a missing file", [&] { return host::MovePath(f + L"none.txt", f + L"c.txt"); },
         Status::FileNotFound, syserr::kFileNotFound},
        {"move into a missing folder",
         [&] { return host::MovePath(f + L"a.txt", f + L"none\\a.txt"); }, Status::WriteFailed,
         syserr::kPathNotFound},
        {"remove a missing file", [&] { return host::RemoveFile(f + L"none.txt"); },
         Status::FileNotFound, syserr::kFileNotFound},
        {"remove a folder", [&] { return host::RemoveFile(f + L"sub"); }, Status::WriteFailed,
         syserr::kAccessDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each call, so a number left by the case before cannot pass for this
        // one's.
        host::SetLastSystemError(0);
        EXPECT_EQ(c.call(), c.status);
        EXPECT_EQ(host::LastSystemError(), c.error);
    }
    EXPECT_EQ(host::test::ReadBytes(folder / "a.txt"), "a");
    EXPECT_EQ(host::test::ReadBytes(folder / "b.txt"), "b");
    // The listing also shows that no failed copy or move left a c.txt behind.
    EXPECT_EQ(host::test::EntriesOf(folder), (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
}

TEST(FileCalls, CopyMoveAndRemoveFilesFoundCaselessly)
{
    const auto folder = host::test::FreshFolder();
    const std::wstring f = host::PathToText(folder) + L"\\";
    host::test::WriteBytes(folder / "Plan.txt", "plan");
    host::test::WriteBytes(folder / "old.bak", "old");

    // The target old.BAK is found as old.bak and overwritten under that name, so no second file
    // appears that differs only in case.
    EXPECT_EQ(host::CopyFileTo(f + L"PLAN.TXT", f + L"old.BAK", true), Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(folder / "old.bak"), "plan");
    EXPECT_EQ(host::CopyFileTo(f + L"plan.txt", f + L"copy.txt", false), Status::Ok);
    EXPECT_EQ(host::MovePath(f + L"copy.txt", f + L"Moved.txt"), Status::Ok);
    // Here the target name finds the source file itself. That must not count as an existing
    // target, which MovePath refuses elsewhere.
    EXPECT_EQ(host::MovePath(f + L"moved.txt", f + L"MOVED.txt"), Status::Ok);  // a change of case
    EXPECT_EQ(host::RemoveFile(f + L"OLD.bak"), Status::Ok);
    EXPECT_EQ(host::test::EntriesOf(folder), (std::vector<std::string>{"MOVED.txt", "Plan.txt"}));
    EXPECT_EQ(host::test::ReadBytes(folder / "MOVED.txt"), "plan");
}

TEST(FileCalls, OnlyRegularFilesCountAsRegularAndAreRemovedSo)
{
    const auto folder = host::test::FreshFolder();
    const std::wstring f = host::PathToText(folder) + L"\\";
    host::test::WriteBytes(folder / "part.pat", "A|1");
    // The link points to a regular file, so a check that followed it would wrongly accept it; the
    // link itself has to be judged.
    std::filesystem::create_symlink(folder / "part.pat", folder / "link.pat");
    std::filesystem::create_directory(folder / "sub.pat");
    EXPECT_TRUE(host::IsRegularFile(f + L"part.pat"));
    // A link, a folder and a missing name: none is a regular file, and RemoveRegularFile must
    // refuse each one without touching it.
    for (const wchar_t* name : {L"link.pat", L"sub.pat", L"none.pat"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_FALSE(host::IsRegularFile(f + name));
        EXPECT_NE(host::RemoveRegularFile(f + name), Status::Ok);
    }
    EXPECT_EQ(host::test::EntriesOf(folder),
              (std::vector<std::string>{"link.pat", "part.pat", "sub.pat"}))
        << "the link and what it names are both kept";
    EXPECT_EQ(host::RemoveRegularFile(f + L"part.pat"), Status::Ok);
    // The link now points to nothing but is still an entry of the folder, so it stays in the
    // listing.
    EXPECT_EQ(host::test::EntriesOf(folder), (std::vector<std::string>{"link.pat", "sub.pat"}));
}
