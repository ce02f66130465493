// The pipe material table of the export: which row gives a piece its three materials, the keys
// of parts, nominal sizes, and rows too short to read.
#include "AddIn/KXIfc/values/pipe_material.h"

#include "value_fixture.h"

namespace {

// Runs the material look-up against a table each test writes below the fixture's root, at the path
// where the look-up expects it.
class IfcPipeMaterials : public kxifc_test::ValueFixture {
protected:
    void Table(const std::wstring& rows)
    {
        WriteFile(root / "System" / "IFC" / "PipeComnMaterial.csv", rows);
    }
    host::StringList Materials(host::ObjectId piece)
    {
        // Table data is kept until the reset. Without it a case would still be answered from the
        // table of the case before.
        kxifc::ResetExportPieceState();
        // Index 0 to 2 selects the fourth to sixth column of the row that applies.
        return {kxifc::GetPipeMaterialValue(piece, 0), kxifc::GetPipeMaterialValue(piece, 1),
                kxifc::GetPipeMaterialValue(piece, 2)};
    }
};

// A conditional row that holds beats an unconditional one on either side of it: B wins after the
// star row and D wins before it. Between unconditional rows the later wins, so C replaces A. The
// key * fits any piece, and the hyphen fits a piece without a part file.
TEST_F(IfcPipeMaterials, RowsApplyInFileOrder)
{
    const host::ObjectId kaku = Piece(L"RT-001", 1, {{L"S016", L"KAKU"}});
    const host::ObjectId maru = Piece(L"RT-001", 1, {{L"S016", L"MARU"}});
    // The condition *GP holds for SGP-W although that value does not end in GP, so the star does
    // not tie the rest to the end of the value.
    const host::ObjectId part =
        Piece(L"RBL-01", 1, {{L"SDNM", L"配管\\継手\\NAME-"}, {L"S016", L"SGP-W"}});
    struct Case {
        const char* what;
        std::wstring table;
        host::ObjectId piece;
        host::StringList materials;
    };
    // In the last case the H row would win as the later unconditional row, but END stops the
    // reading before it.
    const Case cases[] = {
        {"a star row, then a conditional row that holds",
         L"*|||A1|A2|A3\n-|S016|KAKU|B1|B2|B3\n",
         kaku,
         {L"B1", L"B2", L"B3"}},
        {"the conditional row does not hold",
         L"*|||A1|A2|A3\n-|S016|KAKU|B1|B2|B3\n",
         maru,
         {L"A1", L"A2", L"A3"}},
        {"a later unconditional row wins",
         L"*|||A1|A2|A3\n-|||C1|C2|C3\n",
         maru,
         {L"C1", L"C2", L"C3"}},
        {"a conditional row before an unconditional one wins",
         L"-|S016|MARU|D1|D2|D3\n*|||A1|A2|A3\n",
         maru,
         {L"D1", L"D2", L"D3"}},
        {"a part's key is its file name without the folders and the trailing '-'",
         L"NAME|S016|*GP|E1|E2|E3\n-|||F1|F2|F3\n",
         part,
         {L"E1", L"E2", L"E3"}},
        {"no row applies", L"OTHER|||X|Y|Z\n", maru, {L"", L"", L""}},
        {"comments and the end line",
         L"# part|id|value\n*|||G1|G2|G3\nEND\n*|||H1|H2|H3\n",
         maru,
         {L"G1", L"G2", L"G3"}},
    };
    for (const Case& c : cases) {
        Table(c.table);
        EXPECT_EQ(Materials(c.piece), c.materials) << c.what;
    }
    EXPECT_EQ(kxifc::PipeMaterialKey(part), L"NAME");
    EXPECT_EQ(kxifc::PipeMaterialKey(maru), L"-");
    // An unmatched key or a condition that does not hold is an ordinary result and leaves no
    // message.
    EXPECT_TRUE(kxifc::PieceState().messages.empty());
}

// A row needs six columns. The first row here splits into four, key, two empty fields and A1, so
// it is passed over although its star fits the piece.
TEST_F(IfcPipeMaterials, AShortRowNeverAppliesAndIsReportedOnce)
{
    const host::ObjectId piece = Piece(L"RT-001", 1, {});
    Table(L"*|||A1\n*|||B1|B2|B3\n");
    EXPECT_EQ(Materials(piece), host::StringList({L"B1", L"B2", L"B3"}));
    EXPECT_EQ(Materials(piece), host::StringList({L"B1", L"B2", L"B3"}));
    ASSERT_EQ(kxifc::PieceState().messages.size(), 1u)
        << "one entry for the row, however often read";
    const std::wstring& message = kxifc::PieceState().messages.front();
    EXPECT_NE(message.find(L"PipeComnMaterial.csv"), std::wstring::npos);
    // Rows are counted from 1 in the message.
    EXPECT_NE(message.find(L"row 1"), std::wstring::npos);
}

TEST_F(IfcPipeMaterials, TheTableIsReadOncePerPieceAndAMissingOneGivesNothing)
{
    const host::ObjectId piece = Piece(L"RT-001", 1, {});
    EXPECT_EQ(Materials(piece), host::StringList({L"", L"", L""})) << "no table";
    // A missing file is told from a table without a fitting row by this cache, since the values
    // are empty in both cases.
    EXPECT_TRUE(kxifc::PieceState().materials.empty()) << "the cache stays empty";
    Table(L"*|||A1|A2|A3\n");
    kxifc::ResetExportPieceState();
    EXPECT_EQ(kxifc::GetPipeMaterialValue(piece, 1), L"A2");
    // The file changes while the piece is still current. The next value must come from the old
    // table, so that the three materials of one piece never mix two tables.
    Table(L"*|||Z1|Z2|Z3\n");
    EXPECT_EQ(kxifc::GetPipeMaterialValue(piece, 2), L"A3") << "kept until the piece ends";
    kxifc::ResetExportPieceState();
    EXPECT_EQ(kxifc::GetPipeMaterialValue(piece, 2), L"Z3");
}

TEST_F(IfcPipeMaterials, TheSampleTableGivesSteelCopperAndReportsItsShortRow)
{
    // copy_file does not create folders, so the target folder has to exist first.
    std::filesystem::create_directories(root / "System" / "IFC");
    std::filesystem::copy_file(
        std::filesystem::path(KX_SAMPLE_DATA_DIR) / "System" / "IFC" / "PipeComnMaterial.csv",
        root / "System" / "IFC" / "PipeComnMaterial.csv");
    const host::ObjectId copper = Piece(L"RT-001", 1, {{L"S040", L"被覆銅管"}});
    const host::ObjectId vinyl = Piece(L"RT-001", 1, {{L"S040", L"VP"}});
    EXPECT_EQ(Materials(copper), host::StringList({L"銅管", L"銅管", L"銅管"}));
    const host::StringList steel(3, L"配管用炭素鋼鋼管");
    // No row of its own is found for VP, so the piece ends with the general steel row. The short
    // row must not blank or replace that result.
    EXPECT_EQ(Materials(vinyl), steel) << "the short row never applies";
    ASSERT_EQ(kxifc::PieceState().messages.size(), 1u);
    EXPECT_NE(kxifc::PieceState().messages.front().find(L"row 3 has 4 of the six columns"),
              std::wstring::npos);
}

// A part's size is the nth piece of SSP1, empty past the last. A straight piece gives the same
// size for any n. The $P40 suffix belongs to pipes: the duct, route kind 2, has the record too and
// still gives plain 300.
TEST_F(IfcPipeMaterials, NominalSizes)
{
    const host::ObjectId part = Piece(L"RBT-01", 1, {{L"SSP1", L"50x40x25"}});
    const host::ObjectId pipe = Piece(L"RT-001", 1, {{L"S120", L"50"}, {L"$P40", L"T"}});
    const host::ObjectId duct = Piece(L"RT-001", 2, {{L"S120", L"300"}, {L"$P40", L"T"}});
    struct Case {
        host::ObjectId piece;
        int n;
        const wchar_t* size;
    };
    const Case cases[] = {{part, 1, L"50"},   {part, 2, L"40"},   {part, 3, L"25"}, {part, 4, L""},
                          {pipe, 1, L"50,T"}, {pipe, 4, L"50,T"}, {duct, 2, L"300"}};
    for (const Case& c : cases)
        EXPECT_EQ(kxifc::GetNominalSizeText(c.piece, c.n), c.size) << c.n;
}

}  // namespace
