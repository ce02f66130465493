// Part block services: restyling a part and its nested blocks, colour settings, the layer settings
// lookup, part-file paths, Unicode escapes, copies of a placed part, and layers.
#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/parts/part_file_path.h"

#include "gentani_test_support.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/ui/aci_match.h"

namespace gentani_test {
namespace {

// Fixture for the part services. It builds small blocks from lines and nested references, whose
// layers decide how restyling treats them, and reads the results back from the drawing.
// UseSettings supplies the settings file that the layer lookup and the path splitting depend on.
class PartBlocks : public DrawingTest {
protected:
    std::unique_ptr<host::Entity> LineOn(const std::wstring& layer, int colour = 256)
    {
        auto line = std::make_unique<host::Line>(At({0, 0}), At({100, 0}));
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        EXPECT_EQ(line->SetColorIndex(colour), host::Status::Ok);
        return line;
    }
    // The layer given here is that of the reference, not of the block's members. Restyling goes by
    // it when it decides whether to move the reference and enter its block.
    std::unique_ptr<host::Entity> NestedOn(const std::wstring& layer, host::ObjectId block)
    {
        auto ref = std::make_unique<host::BlockReference>(At({0, 0}), block);
        EXPECT_EQ(ref->SetLayer(layer), host::Status::Ok);
        return ref;
    }
    struct Member {
        std::wstring layer;
        int colour;
    };
    // Returns the members in the order they were added to the block, so an index into the result
    // matches the order of push_back in the test. Copies are returned, so no entity stays open
    // while the test goes on.
    std::vector<Member> Members(host::ObjectId block)
    {
        std::vector<Member> out;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            out.push_back({entity->Layer(), entity->ColorIndex()});
        }
        return out;
    }
    std::wstring LayerOf(host::ObjectId id)
    {
        return host::OpenForRead<host::Entity>(id)->Layer();
    }
    // A main settings file whose 環境設定 names the equipment layer table (none for an empty name).
    void UseSettings(const std::string& layerTable)
    {
        const fs::path ini = Folder() / "Main.ini";
        // Writing a setting keeps the others in the file. Without the removal, a case that names
        // no layer table would still find the one named by the case before it.
        fs::remove(ini);
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"標準部品", L"C:\\kx\\Parts"));
        if (!layerTable.empty())
            ASSERT_TRUE(host::WriteProfileString(
                ini, L"環境設定", L"機器画層",
                host::PathToText(fs::path(KX_TEST_DATA_DIR) / layerTable)));
        // The lookup reads the file named here, so this must be set before the call under test.
        gentani::MainSettingsFile() = host::PathToText(ini);
    }
};

TEST_F(PartBlocks, RestyleMovesMembersOnTheReferencesLayerAndRecursesIntoNestedBlocks)
{
    std::vector<std::unique_ptr<host::Entity>> inner, centre, part;
    // The nested blocks are built first, because a nested reference needs the id of an existing
    // block. Each starts with colour 1, which shows afterwards whether it was restyled.
    inner.push_back(LineOn(KXSLENDER_LAYER, 1));
    inner.push_back(LineOn(L"0", 1));
    const auto innerBlock = AddBlock(L"INNER", std::move(inner));
    centre.push_back(LineOn(KXSLENDER_LAYER, 1));
    const auto centreBlock = AddBlock(L"CENTRE", std::move(centre));
    part.push_back(LineOn(L"0", 1));
    part.push_back(LineOn(KXCONECT_LAYER, 1));
    part.push_back(LineOn(KXSLENDER_LAYER, 1));
    part.push_back(NestedOn(L"0", innerBlock));
    part.push_back(NestedOn(KXCENTERLINE_LAYER, centreBlock));
    const auto partBlock = AddBlock(L"LA-0001", std::move(part));
    const auto reference = AddReference(partBlock);

    // The reference and its members on the old layer go to E-照明, and the colour text "3" becomes
    // index 3. The definition itself is changed, so other references to the same block would show
    // it too.
    gentani::RestyleBlockMembers(reference, L"E-照明", L"3", L"");
    EXPECT_EQ(LayerOf(reference), L"E-照明");
    const auto members = Members(partBlock);
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[0].layer, L"E-照明");  // on "0" like the reference: follows it
    EXPECT_EQ(members[0].colour, 3);
    EXPECT_EQ(members[1].layer, KXCONECT_LAYER);  // connection points stay
    EXPECT_EQ(members[1].colour, 1);
    EXPECT_EQ(members[2].layer, KXSLENDER_LAYER);  // fine lines keep their layer, take the colour
    EXPECT_EQ(members[2].colour, 3);
    EXPECT_EQ(members[3].layer, L"E-照明");
    // The reference on the centre-line layer keeps its layer, and that is also what stops the
    // descent into its block.
    EXPECT_EQ(members[4].layer, KXCENTERLINE_LAYER);
    // The nested block is restyled against its own reference's layer, the new one: its fine line
    // takes the colour; the centre-line block is not entered.
    const auto nested = Members(innerBlock);
    EXPECT_EQ(nested[0].colour, 3);
    // This line stays on "0" because the nested reference already stands on E-照明 when its block is
    // entered, so "0" no longer matches. Were the block entered before its reference is moved, the
    // line would be carried along.
    EXPECT_EQ(nested[1].layer, L"0");
    EXPECT_EQ(Members(centreBlock)[0].colour, 1);
    Save("restyled.dxf");
}

TEST_F(PartBlocks, ColourTextInRangeIsTheIndexOtherwiseTheNearestOfThePackedColour)
{
    // Red is the low byte, green the next and blue the third: 255 + 128 × 256 = 33023. The same
    // colour is given to NearestColorIndex as three separate values.
    const int orange = 255 | 128 << 8 | 0 << 16;
    // Computed instead of written as a number, so the test does not depend on how the palette is
    // matched.
    const int nearest = host::NearestColorIndex({255, 128, 0});
    struct Case {
        const wchar_t* text;
        int index;
        // The text is changed in place. Within 0 to 255 it stays as it was; for "300" or "-1" it
        // is replaced by the index found from the packed colour.
        std::wstring textAfter;
    };
    const Case cases[] = {
        {L"7", 7, L"7"},     {L"0", 0, L"0"}, {L"255", 255, L"255"},
        {L"300", nearest, std::to_wstring(nearest)}, {L"-1", nearest, std::to_wstring(nearest)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        EXPECT_EQ(gentani::ColourIndexFromText(text, orange), c.index);
        EXPECT_EQ(text, c.textAfter);
    }
    // Makes sure that the first case proves something: if the nearest index were 7 as well, the
    // result would not show whether the text or the packed colour was used.
    EXPECT_NE(nearest, 7);
}

TEST_F(PartBlocks, LayerSettingsTakeTheRowOfTheLongestPrefix)
{
    struct Case {
        const char* what;
        // Naming no table differs from naming one that gives no match. Without a table the given
        // texts are kept and just the empty ones become 0; with a table that is missing or has no
        // fitting row, all five are overwritten with 0.
        std::string table;  // empty: no table named
        std::wstring part;
        std::array<std::wstring, 5> given;
        int matched;
        // Layer, colour, then red, green and blue. The last three make the packed colour: 255,
        // 128, 0 gives 255 + 128 × 256, and 16, 0, 0 gives 16.
        std::array<std::wstring, 5> texts;
        int packed;
    };
    // LA-123 begins with both L and LA, and the longer prefix wins; LB-1 fits L alone. The prefix
    // is compared without regard to case, so la-9 finds the LA row too.
    const Case cases[] = {
        {"LA beats L", "layers_L_LA_M.txt", L"LA-123", {}, 1,
         {L"E-照明A", L"300", L"255", L"128", L"0"}, 255 | 128 << 8},
        {"L only", "layers_L_LA_M.txt", L"LB-1", {}, 1, {L"E-照明", L"2", L"0", L"0", L"0"}, 0},
        {"case ignored", "layers_L_LA_M.txt", L"la-9", {}, 1,
         {L"E-照明A", L"300", L"255", L"128", L"0"}, 255 | 128 << 8},
        {"only M: five zeros", "layers_M.txt", L"LA-123", {L"x", L"1", L"2", L"3", L"4"}, 0,
         {L"0", L"0", L"0", L"0", L"0"}, 0},
        {"no table: the given texts, empty ones 0", "", L"LA-123", {L"E", L"", L"16", L"", L""}, 0,
         {L"E", L"0", L"16", L"0", L"0"}, 16},
        {"missing file", "nothing_here.txt", L"LA-123", {L"E", L"1", L"", L"", L""}, 0,
         {L"0", L"0", L"0", L"0", L"0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettings(c.table);
        // A copy, because the lookup writes its result over the texts it is given.
        std::array<std::wstring, 5> texts = c.given;
        CGentaniJob01& bar = gentani::GentaniBar();
        EXPECT_EQ(bar.LookupLayerSettings(c.part, texts, false), c.matched);
        EXPECT_EQ(texts, c.texts);
        // The result is also kept in the bar object, which the cases share. Each lookup must
        // therefore replace everything the one before it stored.
        EXPECT_EQ(bar.m_layerSettings.texts, c.texts);
        EXPECT_EQ(bar.m_layerSettings.packedColour, c.packed);
    }
}

TEST_F(PartBlocks, PartFilePathGivesTheTableAndTheViewSuffix)
{
    UseSettings("");
    struct Case {
        std::wstring path;
        std::wstring table, suffix, folder, relative;  // "-": left as given
    };
    const std::wstring f = host::PathToText(fs::path(KX_TEST_DATA_DIR) / "F");
    // A view suffix is a dash and two digits before .dxf: LA-01.dxf belongs to LA.csv, whereas -1A
    // is part of the name and stays. For a .kxf the whole name is kept, so LA-01.kxf belongs to
    // LA-01.csv. The relative folder is what follows the standard-parts folder: C:\kx\Parts has 11
    // characters, and cutting them leaves \照明\.
    const Case cases[] = {
        {f + L"\\LA-01.dxf", f + L"\\LA.csv", L"-01", f + L"\\", L"-"},
        {f + L"\\LA-1A.dxf", f + L"\\LA-1A.csv", L"-", f + L"\\", L"-"},
        {f + L"\\LA.DXF", f + L"\\LA.csv", L"-", f + L"\\", L"-"},
        {f + L"\\LA.csv", f + L"\\LA.csv", L"-", L"-", L"-"},
        {f + L"\\LA-01.kxf", f + L"\\LA-01.csv", L"-", L"-", L"-"},
        {L"C:\\kx\\Parts\\照明\\LA-02.dxf", L"C:\\kx\\Parts\\照明\\LA.csv", L"-02",
         L"C:\\kx\\Parts\\照明\\", L"\\照明\\"},
        // With the marker the standard-parts folder's length counts from the marker on.
        {L"D:\\cskPath\\y\\z\\w\\LA-03.dxf", L"D:\\cskPath\\y\\z\\w\\LA.csv", L"-03",
         L"D:\\cskPath\\y\\z\\w\\", L"w\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // Suffix, folder and relative start as "-", so an output that the function leaves alone
        // can be told from one it sets to empty. The table needs no such mark, as every case
        // expects it to be written.
        std::wstring table, suffix = L"-", folder = L"-", relative = L"-";
        gentani::SplitPartFilePath(c.path, table, suffix, folder, relative);
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(suffix, c.suffix);
        EXPECT_EQ(folder, c.folder);
        if (c.relative != L"-" || relative == L"-")
            EXPECT_EQ(relative, c.relative);
    }
    // The table of a drawing is the file beside it.
    std::wstring table, suffix, folder, relative;
    gentani::SplitPartFilePath(f + L"\\LA-01.dxf", table, suffix, folder, relative);
    // An unknown key and a missing table both give an empty text, so a caller cannot tell one from
    // the other by the result.
    EXPECT_EQ(gentani::ReadAttributeFromTable(table, L"S501"), L"照明");
    EXPECT_EQ(gentani::ReadAttributeFromTable(table, L"S999"), L"");
    EXPECT_EQ(gentani::ReadAttributeFromTable(f + L"\\none.csv", L"S501"), L"");
}

TEST(UnicodeEscape, FourHexadecimalDigitsAfterBackslashUPlus)
{
    struct Case {
        const char* text;
        bool valid;
        unsigned short code;
    };
    // Either case of the u and of the digits is accepted, and text after the fourth digit is
    // ignored. The backslash, the plus sign and all four digits are required.
    const Case cases[] = {
        {"\\U+30A2", true, 0x30A2}, {"\\u+30a2xyz", true, 0x30A2}, {"\\U+00g1", false, 0},
        {"\\U30A2", false, 0},      {"U+30A2", false, 0},          {"\\U+30A", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned short code = 0;
        EXPECT_EQ(gentani::ParseUnicodeEscape(c.text, code), c.valid);
        EXPECT_EQ(gentani::IsUnicodeEscape(c.text), c.valid);
        // The code is compared for valid escapes only; for the others the test lays down nothing
        // about its value.
        if (c.valid)
            EXPECT_EQ(code, c.code);
    }
}

TEST(DelimitedTable, SkipsLinesTrimsBlanksAndSelectsColumns)
{
    std::vector<host::StringList> rows;
    const std::wstring path =
        host::PathToText(fs::path(KX_TEST_DATA_DIR) / "layers_L_LA_M.txt");
    // The third argument is the number of leading lines to skip, and a null column list takes all
    // columns. Success is 0 and failure -1, so the result is not a row count.
    ASSERT_EQ(gentani::ReadDelimitedTable(path, rows, 2, nullptr, L'|'), 0);
    ASSERT_EQ(rows.size(), 4u);  // the empty line is not a row
    EXPECT_EQ(rows[1], (host::StringList{L"short", L"1", L"2"}));
    EXPECT_EQ(rows[2].back(), L"LA");
    // The same vector is passed again, and rows[0] now holds the two selected fields, which shows
    // that the earlier rows were replaced and not added to.
    ASSERT_EQ(gentani::ReadDelimitedTable(path, rows, 2, L"1,7", L'|'), 0);
    EXPECT_EQ(rows[0], (host::StringList{L"E-照明", L"L"}));
    // A null character cannot separate fields and is refused even though the file exists. A file
    // that cannot be found gives the same -1.
    EXPECT_EQ(gentani::ReadDelimitedTable(path, rows, 2, nullptr, L'\0'), -1);
    EXPECT_EQ(gentani::ReadDelimitedTable(path + L".none", rows, 0, nullptr, L'|'), -1);
    EXPECT_TRUE(gentani::ColumnSelected(nullptr, 3));
    // Blanks after the comma in a column list do not matter, and a null list selects any column.
    EXPECT_TRUE(gentani::ColumnSelected(L"2, 3", 3));
    EXPECT_FALSE(gentani::ColumnSelected(L"2,4", 3));
}

TEST_F(PartBlocks, DuplicateCopiesTheDefinitionWithTheFourRecordsOnly)
{
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(LineOn(L"0"));
    members.push_back(LineOn(KXCONECT_LAYER));
    const auto source = AddReference(AddBlock(L"LA-0001", std::move(members)), {500, 500});
    Write(source, L"KX_LINK", {L"1", L"LA"});
    Write(source, L"KX_ATTR", {L"SSNM", L"LA"});
    Write(source, L"KX_PLANE", {L"0"});
    // This record is written so that its absence from the copy can be checked: the copy carries
    // over a fixed set of records, not whatever the source holds.
    Write(source, L"KX_GENTANIPARA", {L"照明"});

    const auto copy = gentani::DuplicatePartBlock(source);
    ASSERT_FALSE(copy.IsNull());
    // The ids are carried out of the block below, so both references are closed again before their
    // definitions are read.
    host::ObjectId sourceBlock, copyBlock;
    {
        auto from = host::OpenForRead<host::BlockReference>(source);
        auto to = host::OpenForRead<host::BlockReference>(copy);
        sourceBlock = from->BlockRecordId();
        copyBlock = to->BlockRecordId();
        ExpectNear(to->Position(), {500, 500});
    }
    // The copy needs a definition of its own, because restyling changes the members inside the
    // definition. With a shared one, restyling the copy would change the source as well.
    EXPECT_NE(copyBlock, sourceBlock);
    EXPECT_EQ(Members(copyBlock).size(), 2u);
    EXPECT_EQ(Read(copy, L"KX_LINK"), (host::StringList{L"1", L"LA"}));
    EXPECT_EQ(Read(copy, L"KX_ATTR"), (host::StringList{L"SSNM", L"LA"}));
    EXPECT_EQ(Read(copy, L"KX_PLANE"), host::StringList{L"0"});
    EXPECT_FALSE(hostutil::HasXData(copy, L"KX_REPORT"));
    EXPECT_FALSE(hostutil::HasXData(copy, L"KX_GENTANIPARA"));
    // The copy's part name comes from the part name cut before its "-".
    wchar_t partName[260] = L"";
    KxComn_GetIDByBlockName(copy, partName);
    // Searching backwards from position 0 can match at the start alone, so this tests for the
    // prefix LA-. What follows the dash is left open, since the copy gets a name of its own.
    EXPECT_EQ(std::wstring(partName).rfind(L"LA-", 0), 0u) << host::ToUtf8(partName);
    EXPECT_EQ(gentani::GetHandleText(copy), gentani::GetObjectHandleText(copy));
    EXPECT_FALSE(gentani::GetHandleText(copy).empty());
    // A null source is answered with a null id, which callers have to check for.
    EXPECT_TRUE(gentani::DuplicatePartBlock({}).IsNull());
    Save("duplicated.dxf");
}

TEST_F(PartBlocks, PutOnLayerCreatesOrUnlocksAndEraseLayersRemovesThem)
{
    const auto line = AddToModelSpace(LineOn(L"0"));
    // The layer does not exist yet, so it is created with the values given: not plottable, colour
    // 5, frozen.
    ASSERT_EQ(gentani::PutOnLayer(line, L"NEW", false, 5, true), 0);
    EXPECT_EQ(LayerOf(line), L"NEW");
    host::ObjectId layerId;
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        layerId = table->GetId(L"NEW").value();
    }
    {
        auto layer = host::OpenForWrite<host::LayerRecord>(layerId);
        EXPECT_FALSE(layer->IsPlottable());
        EXPECT_TRUE(layer->IsFrozen());
        EXPECT_EQ(layer->GetColor().Index(), 5);
        // Locked by hand, so that the next call meets an existing layer which it has to unlock.
        // The block closes the layer before that call.
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
        ASSERT_EQ(layer->SetFrozen(false), host::Status::Ok);
    }
    const auto other = AddToModelSpace(LineOn(L"0"));
    // No plot setting and no colour are given this time, as the layer already exists. The entity
    // must still move to it, and the lock must be gone afterwards.
    ASSERT_EQ(gentani::PutOnLayer(other, L"NEW", std::nullopt, std::nullopt, false), 0);
    EXPECT_EQ(LayerOf(other), L"NEW");
    EXPECT_FALSE(host::OpenForRead<host::LayerRecord>(layerId)->IsLocked());

    (void)AddToModelSpace(LineOn(L"GONE"));
    // Neither name exists at this point, so the call must pass over unknown layers without
    // failing.
    gentani::EraseLayers({L"UNUSED-NONE", L"GONE2"});
    {
        // The table is open for write just within this block; EraseLayers has to open it itself
        // afterwards.
        auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(L"GONE2")));
    }
    gentani::EraseLayers({L"GONE2"});
    auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
    EXPECT_FALSE(table->Has(L"GONE2"));
    // GONE came into being with the line put on it and was not in the list, so it must survive
    // while GONE2 goes.
    EXPECT_TRUE(table->Has(L"GONE"));
}

}  // namespace
}  // namespace gentani_test
