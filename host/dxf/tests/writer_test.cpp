// The writer: a new drawing written, its sections and key groups; a reference to a missing block
// never reaches the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>
#include <sys/resource.h>

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/solid/solid_model.h"

namespace host::dxf {
namespace {

// Builds small drawings in memory, passes them to Write, WriteText or WriteTextPieces, and judges
// the result by its text, its bytes on disk, its status or its message. Where content matters, the
// output is read back and entities are looked up by handle, because the writer stores each one's
// handle. The tests of refused and failed saves also compare the target's bytes before and after.
// The log sink, the locked folder's permissions and the file-size limit are put back before the
// result is asserted, so a failing assertion there does not affect later tests.
TEST(DxfWriter, WritesEveryStandardSectionOfANewDrawing)
{
    Database db = Database::CreateDefault();
    auto text = WriteText(db);
    ASSERT_TRUE(text) << ToUtf8(text.error().message);
    // The $ACADVER part covers three lines: the name, group code 1 padded to three columns, and
    // the value. It therefore checks the default version and the layout of a group as well.
    for (const char* part : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS",
                             "$ACADVER\n  1\nAC1032", "*Model_Space", "*Paper_Space"})
        EXPECT_NE(text->find(part), std::string::npos) << part;
    // For this version Write streams header, classes and body to the file one after the other,
    // while WriteText joins them in memory, so the file route needs its own run.
    ASSERT_EQ(Write(db, testing::OutputDir() / "new.dxf").status(), Status::Ok);
}

TEST(DxfWriter, LeavesErasedObjectsOut)
{
    Database db = Database::CreateDefault();
    ObjectId kept, erased;
    {
        auto model = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        kept = *model->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
        erased = *model->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 1, 0)));
    }
    // The id outlives the erasing, so its handle can still be asked for below.
    ASSERT_EQ(db.OpenForWrite(erased)->Erase(), Status::Ok);
    auto text = WriteText(db);
    ASSERT_TRUE(text);
    auto read = ReadText(*text, L"erased.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    // The kept line is the control: without it, a read that lost every entity would also pass the
    // next check.
    EXPECT_TRUE(read->db.IdFromHandle(kept.GetHandle()));
    EXPECT_FALSE(read->db.IdFromHandle(erased.GetHandle()));
}

// The sink lambda captures nothing and reaches the lines through this function. The vector lives
// as long as the process, so a test clears it before it installs the sink.
std::vector<std::wstring>& CapturedLog()
{
    static std::vector<std::wstring> lines;
    return lines;
}

TEST(DxfWriter, LeavesOutAReferenceToAMissingBlockAndSaysSo)
{
    Database db = Database::CreateDefault();
    ObjectId block, missing, kept;
    {
        auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<BlockRecord>(L"KX_WAKU"));
    }
    ASSERT_TRUE(db.OpenForWrite<BlockRecord>(block)->AppendEntity(
        std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    {
        auto model = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        missing = *model->AppendEntity(std::make_unique<BlockReference>(Point3d(), block));
        kept = *model->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 1, 0)));
    }
    ASSERT_EQ(db.OpenForWrite(block)->Erase(), Status::Ok);  // the reference stays behind

    CapturedLog().clear();
    SetLogSink([](const std::wstring& line) { CapturedLog().push_back(line); });
    auto saved = Write(db, testing::OutputDir() / "missing_block.dxf");
    // Taken out before the first assertion on the save, since a failing ASSERT returns at once and
    // would leave the sink in place.
    SetLogSink(nullptr);
    ASSERT_EQ(saved.status(), Status::Ok);
    auto read = Read(testing::OutputDir() / "missing_block.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_FALSE(read->db.IdFromHandle(missing.GetHandle()));
    EXPECT_TRUE(read->db.IdFromHandle(kept.GetHandle()));
    // One reference gives one line: the reference lies in model space, whose entities are written
    // in ENTITIES and not a second time under its BLOCK record.
    ASSERT_EQ(CapturedLog().size(), 1u);
    // The first part matches the end of the full path that starts the line. The block's name is
    // expected although the block is erased, because the message takes it from the reference.
    for (const std::wstring& part : {std::wstring(L"missing_block.dxf: INSERT "),
                                     missing.GetHandle().ToText(), std::wstring(L"\"KX_WAKU\""),
                                     std::wstring(L"left out")})
        EXPECT_NE(CapturedLog().front().find(part), std::wstring::npos) << ToUtf8(part);
    EXPECT_TRUE(db.OpenForRead(missing));  // the drawing keeps it
}

TEST(DxfWriter, WritesTheVersionAskedAndRefusesOthers)
{
    Database db = Database::CreateDefault();
    WriteOptions options;
    options.version = L"AC1027";
    const auto path = testing::OutputDir() / "ac1027.dxf";
    ASSERT_EQ(Write(db, path, options).status(), Status::Ok);
    // The raw bytes are checked first, so that the version is proved to be in the file and not
    // supplied by the reader.
    EXPECT_NE(testing::ReadBytes(path).find("$ACADVER\n  1\nAC1027\n"), std::string::npos);
    auto read = Read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(TextOf(read->db.HeaderVar(L"ACADVER")->value), L"AC1027");

    // CheckOptions does not accept this version, and it runs before the target is opened, which is
    // why no file may appear.
    options.version = L"AC1012";
    EXPECT_EQ(Write(db, testing::OutputDir() / "ac1012.dxf", options).status(),
              Status::Unsupported);
    EXPECT_FALSE(std::filesystem::exists(testing::OutputDir() / "ac1012.dxf"));
}

TEST(DxfWriter, NeverWritesUnderADwgName)
{
    Database db = Database::CreateDefault();
    const auto dir = testing::OutputDir();
    // The extension is compared without regard to case, and templates count as drawings too. The
    // name is checked before anything else, so these saves touch nothing on disk.
    for (const char* name : {"plan.dwg", "plan.DWG", "plan.dwt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Write(db, dir / name).status(), Status::InvalidInput);
        EXPECT_FALSE(std::filesystem::exists(dir / name));
    }
}

// Each refused save says which file and why, and what was there stays as it was.
TEST(DxfWriter, ARefusedSaveNamesThePathAndTheReason)
{
    namespace fs = std::filesystem;
    const Database db = Database::CreateDefault();
    const auto dir = testing::OutputDir();
    // The content need not be DXF: a refused save never reads it, and the test only compares
    // bytes.
    testing::WriteBytes(dir / "read_only.dxf", "kept");
    // Without a perm_options argument the permissions are replaced, not reduced, so the owner
    // loses the right to write.
    fs::permissions(dir / "read_only.dxf", fs::perms::owner_read | fs::perms::group_read);
    // The folder carries a .dxf name so that it passes the name check and is refused only when the
    // target itself is examined.
    fs::create_directories(dir / "a folder.dxf");
    testing::WriteBytes(dir / "old.dxf", "kept");

    WriteOptions r13;
    r13.version = L"AC1012";
    struct Case {
        fs::path path;
        WriteOptions options;
        Status status;
        std::string reason;  // after "<path>: "
    };
    const Case cases[] = {
        {dir / "read_only.dxf", {}, Status::WriteFailed, "read-only"},
        {dir / "missing" / "new.dxf", {}, Status::FileNotFound,
         "cannot create a file beside it: No such file or directory"},
        {dir / "a folder.dxf", {}, Status::WriteFailed, "cannot replace: Is a directory"},
        {dir / "plan.dwg", {}, Status::InvalidInput, "DXF is never written under a DWG name"},
        {dir / "old.dxf", r13, Status::Unsupported, "DXF version AC1012 cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const std::string before = testing::ReadBytes(c.path);
        auto written = Write(db, c.path, c.options);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.status(), c.status);
        // The whole message is compared, not a part of it: for the first case it is the path, then
        // a colon and a space, then "read-only".
        EXPECT_EQ(ToUtf8(written.error().message), c.path.string() + ": " + c.reason);
        EXPECT_EQ(testing::ReadBytes(c.path), before);
    }
    // Gives the owner the right to write again, so the file can be replaced by a later run.
    fs::permissions(dir / "read_only.dxf", fs::perms::owner_write, fs::perm_options::add);
}

TEST(DxfWriter, ARefusedSaveIntoAReadOnlyFolderSaysPermissionDenied)
{
    namespace fs = std::filesystem;
    const auto folder = testing::OutputDir() / "locked";
    fs::create_directories(folder);
    const auto path = folder / "old.dxf";
    testing::WriteBytes(path, "kept");
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write |
                                fs::perms::others_write, fs::perm_options::remove);
    // Root passes this check whatever the mode bits say, and then the save would succeed and prove
    // nothing.
    const bool locked = ::access(folder.c_str(), W_OK) != 0;
    // The zero result only fills the variable when the folder could not be locked; the test is
    // skipped before it is looked at.
    auto written = locked ? Write(Database::CreateDefault(), path) : Result<std::size_t>(0);
    // Must come before the skip and the assertions, since each of them can leave the test with the
    // folder still locked.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    if (!locked)
        GTEST_SKIP() << "the user may write into a folder without write permission (root)";
    ASSERT_FALSE(written);
    EXPECT_EQ(written.status(), Status::WriteFailed);
    // The old file itself is writable. The refusal comes from the folder, where the save has to
    // create its new file before it can replace the old one.
    EXPECT_EQ(ToUtf8(written.error().message),
              path.string() + ": cannot create a file beside it: Permission denied");
    EXPECT_EQ(testing::ReadBytes(path), "kept");
}

// A file-size limit makes the write fail part way, as a full disk would.
TEST(DxfWriter, FailedSaveLeavesThePreviousFileWhole)
{
    const auto dir = testing::OutputDir();
    const auto path = dir / "kept.dxf";
    Database small = Database::CreateDefault();
    ASSERT_EQ(Write(small, path).status(), Status::Ok);
    const std::string before = testing::ReadBytes(path);

    Database big = Database::CreateDefault();
    // Each name adds a record of several lines to the APPID table, so the 200 records together far
    // exceed the 100 spare bytes allowed below.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(RegisterApp(big, L"APP_" + std::to_wstring(i)), Status::Ok);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with EFBIG instead, the "File too large" of the message.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit is lowered, so an ordinary user may raise it again. If the small file
    // has 9000 bytes, the limit is 9100: the save starts normally and fails on the way.
    limited.rlim_cur = before.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    auto written = Write(big, path);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    ASSERT_FALSE(written);
    EXPECT_EQ(written.status(), Status::WriteFailed);
    EXPECT_EQ(ToUtf8(written.error().message), path.string() + ": cannot write: File too large");
    EXPECT_EQ(testing::ReadBytes(path), before);
    std::size_t files = 0;
    // The count relies on the output folder holding nothing but this test's file.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1u);  // no temporary file left behind
}

TEST(DxfWriter, TheTextInPiecesIsTheWholeTextCutAtLineEnds)
{
    Database db = Database::CreateDefault();
    {
        auto layers = db.OpenForWrite<SymbolTable>(db.LayerTableId());
        // A name outside ASCII makes the CP932 conversion matter: converting piece by piece must
        // give the same bytes as converting the whole text.
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"配管")));
    }
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < 200; ++i) {
            auto line = std::make_unique<Line>(Point3d{i * 1.5, 0, 0}, Point3d{i * 1.5, 7, 0});
            ASSERT_EQ(line->SetLayer(i % 3 == 0 ? L"配管" : L"0"), Status::Ok);
            ASSERT_TRUE(space->AppendEntity(std::move(line)));
        }
        ASSERT_TRUE(space->AppendEntity(std::make_unique<Solid3d>(*SolidModel::Box(10, 20, 30))));
    }
    // The first version is converted to CP932, the second is written without conversion, and the
    // third is converted and takes the reduced R12 form.
    for (const wchar_t* version : {L"AC1018", L"AC1032", L"AC1009"}) {
        WriteOptions options;
        options.version = version;
        const auto whole = WriteText(db, options);
        ASSERT_TRUE(whole.HasValue());
        // One byte drains as early as possible, 700 cuts the body into many pieces, and 1 GiB is
        // never reached, which leaves two pieces: header with classes, and the body.
        for (std::size_t pieceBytes : {std::size_t{1}, std::size_t{700}, std::size_t{1} << 30}) {
            SCOPED_TRACE(::testing::Message() << std::string(version, version + 6) << " "
                                            << pieceBytes);
            const auto pieces = WriteTextPieces(db, options, pieceBytes);
            ASSERT_TRUE(pieces.HasValue());
            std::string joined;
            for (const std::string& piece : *pieces) {
                // The last piece is what remains in the body's buffer after the final drain, and
                // that may be nothing.
                EXPECT_TRUE(piece.empty() || piece.ends_with('\n'));
                joined += piece;
            }
            EXPECT_EQ(joined, *whole);
            if (pieceBytes == 700)
                EXPECT_GT(pieces->size(), 10u);
        }
    }
    WriteOptions unknown;
    unknown.version = L"AC1099";
    EXPECT_FALSE(WriteTextPieces(db, unknown, 100).HasValue());
}

}  // namespace
}  // namespace host::dxf
