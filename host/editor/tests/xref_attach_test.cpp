// Attaching drawing files as external references and detaching them: the block and its one
// reference, the referenced contents, the refusals that leave the drawing as it was, and the
// saved drawing as an independent reader audits it.
#include "host/editor/xref_attach.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/xref_content.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// Attaches a small drawing written by SetUp to fresh databases, then checks the block, its
// reference, the refusals and detaching. AuditsClean hands saved files to ezdxf in a separate
// Python process, so writer and reader share no code. Each test has its own folder, and
// process-wide state is reset after each one.
class XrefAttachTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named after the running test and emptied first, so tests and earlier runs can't see each
        // other's files.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "xref-attach" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Database arch = Database::CreateDefault();
        auto space = OpenForWrite<BlockRecord>(arch.ModelSpaceId());
        // The drawing's single entity, which is why the attached block is later expected to have
        // exactly one content item.
        auto wall = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(4000, 0, 0));
        (void)wall->SetLayer(L"WALL");
        (void)space->AppendEntity(std::move(wall));
        // Releases the write access to model space before the database is written out.
        space.Close();
        ASSERT_TRUE(dxf::Write(arch, m_folder / "arch.dxf"));
        // Group code 10 is a coordinate and "x" is not a number, so the file exists but can't be
        // read. That sets it apart from the missing file.
        std::ofstream(m_folder / "broken.dxf")
            << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx\n";
    }
    void TearDown() override { ResetProcessState(); }

    // The default path ends in .dwg although SetUp writes only arch.dxf, so attaching relies on
    // the .dxf of the same name being found beside it.
    XrefAttachment Arch(const char* file = "arch.dwg") const
    {
        return {.path = FromUtf8((m_folder / file).string()),
                .name = L"arch",
                .position = {900, 1800, 0},
                .rotationRad = 0.5,
                .scale = Scale3d(2.0)};
    }
    static std::size_t Blocks(const Database& db)
    {
        // Counts every record in the block table, including the layout blocks a new drawing starts
        // with. Tests therefore compare counts instead of expecting fixed ones.
        return db.OpenForRead<SymbolTable>(db.BlockTableId())->Records().size();
    }
    static std::size_t ModelEntities(const Database& db)
    {
        return db.OpenForRead<BlockRecord>(db.ModelSpaceId())->EntityIds().size();
    }
    // ezdxf's recovering load and audit of the file; its output, and whether it was clean.
    static bool AuditsClean(const fs::path& file, std::string& output)
    {
        // The script prints the errors found, then one line per block with its name, whether it is
        // an external reference and its path. It exits with 0 only if both the recovery and the
        // audit are free of errors. Python's own messages join the output through 2>&1, so a
        // failed test can show them.
        const std::string command =
            "/usr/bin/python3 -B -c 'import sys\nfrom ezdxf import recover\n"
            "doc, auditor = recover.readfile(sys.argv[1])\naudit = doc.audit()\n"
            "for e in list(auditor.errors) + list(audit.errors): print(e)\n"
            "for b in doc.blocks:\n    print(b.name, b.block.is_xref, b.block.dxf.xref_path)\n"
            "sys.exit(1 if auditor.has_errors or audit.has_errors else 0)' \"" +
            file.string() + "\" 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return false;
        char buffer[512];
        // A line longer than the buffer arrives in pieces, which appending joins again. Reading
        // goes on to the end of the output before the pipe is closed.
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        // Zero only when the command ran and exited with 0, so a missing interpreter or module
        // counts as not clean.
        return pclose(pipe) == 0;
    }

    fs::path m_folder;
};

TEST_F(XrefAttachTest, AttachingMakesTheBlockAndOneReferenceShowingTheDrawing)
{
    Database db = Database::CreateDefault();
    auto attached = AttachXref(db, Arch());
    ASSERT_TRUE(attached) << ToUtf8(attached.error().message);
    auto reference = OpenForRead<BlockReference>(*attached);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Position().x, 900.0);
    EXPECT_EQ(reference->Position().y, 1800.0);
    EXPECT_EQ(reference->RotationRad(), 0.5);
    EXPECT_EQ(reference->ScaleFactors().sx, 2.0);
    // Taken while the reference is open, because the checks after Close need it.
    const ObjectId block = reference->BlockRecordId();
    reference.Close();
    EXPECT_TRUE(IsXrefBlock(block));
    EXPECT_EQ(OpenForRead<BlockRecord>(block)->GetXrefStatus(), XrefStatus::Resolved);
    EXPECT_EQ(XrefContents(block).size(), 1u);
}

TEST_F(XrefAttachTest, RefusalsSayWhyAndLeaveTheDrawingAsItWas)
{
    Database db = Database::CreateDefault();
    // Attached once up front, so that the repeated name has something to clash with. The counts
    // below include this attachment.
    ASSERT_TRUE(AttachXref(db, Arch()));
    const std::size_t blocks = Blocks(db);
    const std::size_t entities = ModelEntities(db);
    struct Case {
        const char* what;
        XrefAttachment attachment;
        Status status;
        const wchar_t* message;  // a part of it
    };
    XrefAttachment other = Arch();
    // Every new drawing has this block, and the file itself is good, so the name alone causes the
    // refusal.
    other.name = L"*Model_Space";
    XrefAttachment unnamed = Arch();
    unnamed.name.clear();
    XrefAttachment missing = Arch("none.dwg");
    // A name of its own gets past the duplicate check, so the refusal is about the file; the same
    // goes for the broken one.
    missing.name = L"none";
    XrefAttachment broken = Arch("broken.dwg");
    broken.name = L"broken";
    // The path asked for is broken.dwg, but the message names broken.dxf, the file that was
    // actually read. For the missing file neither form exists, and the message keeps the name as
    // given.
    const Case cases[] = {
        {"the same name again", Arch(), Status::DuplicateKey, L"arch: already attached"},
        {"a block's name", other, Status::DuplicateKey, L"a block of that name exists"},
        {"no name", unnamed, Status::InvalidInput, L"a path and a name"},
        {"a missing file", missing, Status::FileNotFound, L"none.dwg: not found"},
        {"a file that does not read", broken, Status::ReadFailed, L"broken.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto refused = AttachXref(db, c.attachment);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().status, c.status);
        EXPECT_NE(refused.error().message.find(c.message), std::wstring::npos)
            << ToUtf8(refused.error().message);
        // Compared after every row, so a failed attachment may not leave a block or reference
        // behind, even when it fails as late as reading the file.
        EXPECT_EQ(Blocks(db), blocks);
        EXPECT_EQ(ModelEntities(db), entities);
    }
}

TEST_F(XrefAttachTest, TheSavedDrawingKeepsTheReferenceAndAuditsClean)
{
    Database db = Database::CreateDefault();
    ASSERT_TRUE(AttachXref(db, Arch()));
    const fs::path saved = m_folder / "plan.dxf";
    ASSERT_TRUE(dxf::Write(db, saved));
    std::string output;
    EXPECT_TRUE(AuditsClean(saved, output)) << output;
    // The script's line for the block: its name, then True for an external reference.
    EXPECT_NE(output.find("arch True"), std::string::npos) << output;
    auto read = dxf::Read(saved);
    ASSERT_TRUE(read);
    auto table = read->db.OpenForRead<SymbolTable>(read->db.BlockTableId());
    auto block = read->db.OpenForRead<BlockRecord>(*table->GetId(L"arch"));
    EXPECT_TRUE(block->IsFromExternalReference());
    // The path is kept as it was asked for, with .dwg, although the contents came from the .dxf.
    EXPECT_EQ(block->PathName(), Arch().path);
}

TEST_F(XrefAttachTest, DetachingTakesEveryReferenceAndTheBlock)
{
    Database db = Database::CreateDefault();
    // Counted before attaching, so after the detach only HOLDER may be added to it.
    const std::size_t blocks = Blocks(db);
    ASSERT_TRUE(AttachXref(db, Arch()));
    // A second reference to the same block, inside another block.
    ObjectId xref;
    {
        // The scope ends the read access to the block table before it is opened for writing below.
        auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
        xref = *table->GetId(L"arch");
    }
    ObjectId holder;
    {
        auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        holder = *table->Add(std::make_unique<BlockRecord>(L"HOLDER"));
    }
    {
        auto record = OpenForWrite<BlockRecord>(holder);
        ASSERT_TRUE(record->AppendEntity(std::make_unique<BlockReference>(Point3d{}, xref)));
    }
    // Attached as "arch" and detached as "ARCH": names match whatever their case.
    EXPECT_EQ(DetachXref(db, L"ARCH"), Status::Ok);
    EXPECT_FALSE(IsXrefBlock(xref));
    EXPECT_EQ(ModelEntities(db), 0u);
    // The reference nested in HOLDER must go as well, or it would point to a block that no longer
    // exists.
    EXPECT_TRUE(OpenForRead<BlockRecord>(holder)->EntityIds().empty());
    EXPECT_EQ(Blocks(db), blocks + 1) << "HOLDER stays";
    EXPECT_EQ(DetachXref(db, L"arch"), Status::KeyNotFound);
    EXPECT_EQ(DetachXref(db, L"HOLDER"), Status::KeyNotFound) << "not an external reference";
    const fs::path saved = m_folder / "detached.dxf";
    ASSERT_TRUE(dxf::Write(db, saved));
    std::string output;
    EXPECT_TRUE(AuditsClean(saved, output)) << output;
    // The script prints the name and path of every block, so a leftover block or path would show
    // up here.
    EXPECT_EQ(output.find("arch"), std::string::npos) << output;
}

}  // namespace
}  // namespace host
