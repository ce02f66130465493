// External-reference blocks read from a file: resolved, unresolved, overlaid and bound, found
// from the drawing's own folder, and their flags and paths kept through a save.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

// Checks how block records describe external references after a read, after a save and when made
// in code. One table of expected rows serves both file tests: ExpectBlocks compares a database
// with it, and the status is left out once the drawing has moved away from its referenced files.
// The status depends on whether a file is found from the drawing's folder, whereas flags and path
// belong to the block and must survive the save. The last two tests check the file search and the
// status rules without reading a drawing.
struct XrefRow {
    const wchar_t* block;
    XrefStatus status;
    bool reference;
    bool overlaid;
    std::int16_t flags;
    const wchar_t* path;
};

// The fixture: a drawing with a folder "parts" beside it that holds ref_a.dxf.
const XrefRow kFixtureBlocks[] = {
    {L"RESOLVED_REF", XrefStatus::Resolved, true, false, 20, L"parts\\ref_a.dwg"},
    {L"MISSING_REF", XrefStatus::Unresolved, true, false, 20, L"parts\\missing.dwg"},
    {L"OVERLAY_REF", XrefStatus::Resolved, true, true, 12, L"PARTS\\REF_A.DXF"},
    {L"BOUND_REF", XrefStatus::Bound, false, false, 0, L"parts\\ref_a.dwg"},
    {L"PLAIN", XrefStatus::NotAnXref, false, false, 0, L""},
};

// A failed ASSERT in here returns from this function only; the calling test goes on.
void ExpectBlocks(const Database& db, std::span<const XrefRow> rows, bool statusToo)
{
    auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
    ASSERT_TRUE(table);
    for (const XrefRow& row : rows) {
        SCOPED_TRACE(ToUtf8(row.block));
        auto id = table->GetId(row.block);
        ASSERT_TRUE(id);
        auto block = db.OpenForRead<BlockRecord>(*id);
        ASSERT_TRUE(block);
        if (statusToo) {
            EXPECT_EQ(block->GetXrefStatus(), row.status);
        }
        EXPECT_EQ(block->IsFromExternalReference(), row.reference);
        EXPECT_EQ(block->IsOverlaidReference(), row.overlaid);
        // Compared as an optional, so a block with no flags stored does not pass for one whose
        // flags are 0.
        EXPECT_EQ(block->BlockFlags(), std::optional<std::int16_t>(row.flags));
        EXPECT_EQ(block->PathName(), row.path);
    }
}

TEST(XrefBlocks, AreResolvedUnresolvedOrBoundAsTheFileAndItsFolderSay)
{
    auto read = Read(testing::DataDir() / "xrefs" / "xrefs.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    ExpectBlocks(read->db, kFixtureBlocks, true);
}

TEST(XrefBlocks, KeepTheirFlagsAndPathsThroughASave)
{
    auto read = Read(testing::DataDir() / "xrefs" / "xrefs.dxf");
    ASSERT_TRUE(read);
    const auto saved = testing::OutputDir() / "xrefs_saved.dxf";
    ASSERT_TRUE(Write(read->db, saved));
    // The written BLOCK record of the resolved reference says so (32) besides its own flags.
    const std::string bytes = testing::ReadBytes(saved);
    // The writer adds the resolved bit to the stored flags: 20 | 32 = 52. The missing reference
    // keeps its plain 20. The name stands directly before group 70 in the BLOCK record, which lets
    // one search string tie the two together.
    EXPECT_NE(bytes.find("RESOLVED_REF\n 70\n52\n"), std::string::npos);
    EXPECT_NE(bytes.find("MISSING_REF\n 70\n20\n"), std::string::npos);

    auto again = Read(saved);
    ASSERT_TRUE(again);
    // Saved elsewhere, the relative paths no longer lead to a file: flags and paths only.
    ExpectBlocks(again->db, kFixtureBlocks, false);
    auto table = again->db.OpenForRead<SymbolTable>(again->db.BlockTableId());
    auto resolved = again->db.OpenForRead<BlockRecord>(*table->GetId(L"RESOLVED_REF"));
    // The file says 52, resolved, yet the status is Unresolved: it comes from looking for the file
    // beside the saved drawing, not from the stored bit.
    EXPECT_EQ(resolved->GetXrefStatus(), XrefStatus::Unresolved);
}

TEST(XrefBlocks, FilesAreLookedForBesideTheDrawingThenAsGiven)
{
    const auto parts = testing::DataDir() / "xrefs" / "parts";
    const std::wstring drawing = PathToText(testing::DataDir() / "xrefs" / "xrefs.dxf");
    const std::wstring elsewhere = PathToText(testing::OutputDir() / "other.dxf");
    // Names a .dwg on purpose; the search has to arrive at ref_a.dxf in the same folder.
    const std::wstring absolute = PathToText(parts / "ref_a.dwg");
    struct Case {
        const char* name;
        std::wstring path;
        std::wstring drawingFile;
        bool found;
    };
    const Case cases[] = {
        {"relative to the drawing, .dwg read as the .dxf beside", L"parts\\ref_a.dwg", drawing, true},
        {"relative, caseless", L"PARTS/Ref_A.dxf", drawing, true},
        {"relative from another folder", L"parts\\ref_a.dwg", elsewhere, false},
        {"absolute, from any drawing", absolute, elsewhere, true},
        {"absolute, for a drawing never saved", absolute, L"", true},
        {"missing", L"parts\\missing.dwg", drawing, false},
        {"empty path", L"", drawing, false},
        {"a folder is no file", L"parts", drawing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = FindXrefFile(c.path, c.drawingFile);
        EXPECT_EQ(found.has_value(), c.found);
        if (found) {
            // The name is the one on disk, whatever case or extension the path asked for:
            // PARTS/Ref_A.dxf also ends at ref_a.dxf.
            EXPECT_EQ(found->filename(), "ref_a.dxf");
        }
    }
}

TEST(XrefBlocks, ABlockMadeHereIsAReferenceWhenItHasAPathUnlessItsFlagsSayOtherwise)
{
    BlockRecord made(L"MADE");
    EXPECT_EQ(made.GetXrefStatus(), XrefStatus::NotAnXref);
    ASSERT_EQ(made.SetPathName(L"nowhere.dwg"), Status::Ok);
    // No flags have been set yet, so the path alone makes the block a reference.
    EXPECT_TRUE(made.IsFromExternalReference());
    EXPECT_EQ(made.GetXrefStatus(), XrefStatus::Unresolved);
    // Once flags are set they decide instead of the path. Both bits given here are dropped, which
    // leaves 0: a block with a path but no reference flag, and that counts as bound, like
    // BOUND_REF in the fixture.
    ASSERT_EQ(made.SetBlockFlags(block_flags::kAnonymous | block_flags::kResolved), Status::Ok);
    EXPECT_EQ(made.BlockFlags(), std::optional<std::int16_t>(0));  // neither is kept
    EXPECT_EQ(made.GetXrefStatus(), XrefStatus::Bound);
}

}  // namespace
}  // namespace host::dxf
