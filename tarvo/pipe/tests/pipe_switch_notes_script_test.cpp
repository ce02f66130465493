// The notes of a pipe group switched between double and single line as a user runs it: hostcad
// with the plug-in over a noted pipe group, whose size note the user rewrote;
// KX_CHGE_SINGLE and KX_CHGE_MULTI bring each note back where, as large and as written as it
// stood. The saved drawing is read back and audited by an independent reader.
#include "pipe_route_builder.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/pipe/common/piece_notes.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A text of a piece's block as the drawing shows it.
struct ShownNote {
    std::wstring layer, contents;
    host::Point3d at;  // the text's position in the drawing
    double height = 0.0;
};

class PipeSwitchNotesScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質", SystemDir() / "材質",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        fs::create_directories(Root() / "out");
    }

    // Two noted SGP 50 pieces (S501 "P") 6000 long in one route group along y = 0, saved as
    // in.dxf; the first one's handle.
    std::string SaveGroup()
    {
        host::Database db = host::Database::CreateDefault();
        host::SetWorkingDatabase(&db);
        KxComn_SetScale(1.0);
        pipe::testing::PipeRouteBuilder pipes(db);
        const host::ObjectId a = pipes.PieceWith({0, 0, 0}, {6000, 0, 0}, L"RT-001",
                                                 {{L"S401", L"1000"}, {L"S501", L"P"}});
        const host::ObjectId b = pipes.PieceWith({6000, 0, 0}, {12000, 0, 0}, L"RT-002",
                                                 {{L"S401", L"1000"}, {L"S501", L"P"}});
        for (const host::ObjectId piece : {a, b})
            EXPECT_EQ(PipeComn_MakeSizeHeightNote(piece, {0, 0, 0}, {6000, 0, 0}, L"50", L"1000",
                                                  -1, nullptr, nullptr),
                      0);
        (void)pipes.Group(L"*", {a, b});
        const std::string handle = host::ToUtf8(a.GetHandle().ToText());
        EXPECT_TRUE(host::dxf::Write(db, Root() / "in.dxf"));
        host::SetWorkingDatabase(nullptr);
        return handle;
    }

    host::test::HostcadRun Run(const std::string& script, const fs::path& saved)
    {
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        return host::test::RunHostcad({"--root", Root().string(), "--open",
                                       (Root() / "in.dxf").string(), "--load",
                                       KX_TARVO_MODULE_PATH, "--script",
                                       (Root() / "job.scr").string(), "--save-as", saved.string()},
                                      Root() / "stderr.txt");
    }

    static host::ObjectId PieceOf(host::Database& db, const std::string& handle)
    {
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (space)
            for (const host::ObjectId id : space->EntityIds())
                if (host::ToUtf8(id.GetHandle().ToText()) == handle)
                    return id;
        return {};
    }
    // The size and height notes of the piece, in block order.
    static std::vector<ShownNote> NotesOf(host::ObjectId piece)
    {
        std::vector<ShownNote> notes;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return notes;
        const host::Matrix3d toDrawing = reference->BlockTransform();
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id);
                    text && (text->Layer() == KXANNOSIZE_LAYER || text->Layer() == KXANNOFL_LAYER))
                    notes.push_back({text->Layer(), text->TextString(),
                                     toDrawing * text->Position(), text->Height()});
        return notes;
    }

    // The user rewrites the piece's size note in the drawing read from `from`, saved as in.dxf;
    // the piece's notes as they then stand.
    void RewriteSizeNote(const fs::path& from, const std::string& handle, ShownNote& size,
                         ShownNote& height)
    {
        auto read = host::dxf::Read(from);
        ASSERT_TRUE(read);
        const host::ObjectId piece = PieceOf(read->db, handle);
        ASSERT_FALSE(piece.IsNull());
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        bool rewritten = false;
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto text = host::OpenForWrite<host::Text>(id);
                    text && text->Layer() == KXANNOSIZE_LAYER) {
                    ASSERT_EQ(text->SetTextString(L"50A 給水"), host::Status::Ok);
                    rewritten = true;
                }
        reference.Close();
        ASSERT_TRUE(rewritten) << "the piece is noted";
        for (const ShownNote& note : NotesOf(piece))
            (note.layer == KXANNOSIZE_LAYER ? size : height) = note;
        ASSERT_EQ(height.contents, L"FL+1000");
        ASSERT_TRUE(host::dxf::Write(read->db, Root() / "in.dxf"));
    }

    // The piece in the saved drawing holds one size and one height note, each as it stood.
    void ExpectNotesAsBefore(const fs::path& saved, const std::string& handle,
                             const ShownNote& sizeBefore, const ShownNote& heightBefore)
    {
        auto read = host::dxf::Read(saved);
        ASSERT_TRUE(read);
        const host::ObjectId piece = PieceOf(read->db, handle);
        ASSERT_FALSE(piece.IsNull()) << "the piece keeps its handle";
        const std::vector<ShownNote> notes = NotesOf(piece);
        ASSERT_EQ(notes.size(), 2u) << "one size and one height note";
        for (const ShownNote& note : notes) {
            const ShownNote& before = note.layer == KXANNOSIZE_LAYER ? sizeBefore : heightBefore;
            SCOPED_TRACE(host::ToUtf8(before.contents));
            EXPECT_EQ(note.contents, before.contents) << "as written";
            EXPECT_NEAR(note.height, before.height, 1e-6) << "as large";
            EXPECT_NEAR(note.at.x, before.at.x, 1e-6) << "where it stood";
            EXPECT_NEAR(note.at.y, before.at.y, 1e-6) << "where it stood";
        }
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }
};

TEST_F(PipeSwitchNotesScriptTest, SwitchingToSingleLineKeepsTheNotesAsTheyStood)
{
    const std::string handle = SaveGroup();
    const auto doubled =
        Run("KX_CHGE_MULTI\n@pick " + handle + "\n\n50\n", Root() / "out" / "double.dxf");
    ASSERT_EQ(doubled.exitCode, 0) << doubled.out << doubled.err;
    ShownNote size, height;
    ASSERT_NO_FATAL_FAILURE(RewriteSizeNote(Root() / "out" / "double.dxf", handle, size, height));

    const auto single =
        Run("KX_CHGE_SINGLE\n@pick " + handle + "\n\n\n", Root() / "out" / "single.dxf");
    ASSERT_EQ(single.exitCode, 0) << single.out << single.err;
    ExpectNotesAsBefore(Root() / "out" / "single.dxf", handle, size, height);
}

TEST_F(PipeSwitchNotesScriptTest, SwitchingToDoubleLineKeepsTheNotesAsTheyStood)
{
    const std::string handle = SaveGroup();
    ShownNote size, height;
    ASSERT_NO_FATAL_FAILURE(RewriteSizeNote(Root() / "in.dxf", handle, size, height));

    const auto doubled =
        Run("KX_CHGE_MULTI\n@pick " + handle + "\n\n50\n", Root() / "out" / "double.dxf");
    ASSERT_EQ(doubled.exitCode, 0) << doubled.out << doubled.err;
    ExpectNotesAsBefore(Root() / "out" / "double.dxf", handle, size, height);
}

}  // namespace
}  // namespace tarvo::testing
