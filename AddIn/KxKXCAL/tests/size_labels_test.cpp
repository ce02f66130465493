// The labels a sizing run leaves, on parts drawn in the test with the real Tarvo.arx: size texts
// of rectangular and round ducts, symbol blocks made once per symbol file and text, and the pipe
// symbol stamp with its number and three-pipe flag.
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/size_check_layer.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>

namespace {

using kxcal_test::Attributes;

// The table is written by the test itself, so its rows and the expected numbers below belong
// together.
constexpr wchar_t kTable[] = L"冷媒2管T.csv";

// Provides a symbol file and tables of its own, so that these tests know each row, together with
// helpers that draw sized pipes and read back what the stamping wrote.
class SizeLabelsTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        const auto folder = OwnSystemFolder() / "Addin" / "計算機能";
        // The symbol: a circle.
        host::Database symbol = host::Database::CreateDefault();
        {
            // The circle goes into a separate database, not the test drawing. The braces close its
            // model space before that database is written to a file.
            auto space = host::OpenForWrite<host::BlockRecord>(symbol.ModelSpaceId());
            (void)space->AppendEntity(
                std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d(0, 0, 1), 300.0));
        }
        ASSERT_TRUE(host::dxf::Write(symbol, folder / "A01.dxf"));
        // The symbol is named without its extension here and as A01.dxf in the size table.
        WriteTable(folder / "記号文字サイズ.csv", L"A01|2.5\n");
        // A title line comes first, then one row for each capacity from 1 to 4. The third and
        // fourth fields joined by an x give a pipe's S120, such as L2xG2. All rows name the same
        // symbol file, so symbol blocks can differ only in their text.
        WriteTable(folder / host::ToUtf8(kTable),
                   L"2管式\n"
                   L"1|1|L1|G1|記号1|A01.dxf\n"
                   L"2|1|L2|G2|記号2|A01.dxf\n"
                   L"3|1|L3|G3|記号3|A01.dxf\n"
                   L"4|1|L4|G4|記号4|A01.dxf\n");
        m_settings.unitKind = 1;
        // All three places hold the same table, so whichever one a pipe is looked up in, the same
        // rows are found.
        m_settings.tableTexts = {kTable, kTable, kTable};
    }
    // A refrigerant pipe sized for capacity n (1 to 4): its S120 names its row.
    host::ObjectId SizedPipe(cKXCAL_ComFunc& calc, int n, Attributes more = {})
    {
        const std::wstring number = std::to_wstring(n);
        Attributes attributes = {
            {L"S040", L"CU"}, {L"S120", L"L" + number + L"xG" + number}, {L"S480", L""}};
        // Extra attributes go behind the standard three, which lets one pipe start out with a $P05
        // and the others without it.
        attributes.insert(attributes.end(), more.begin(), more.end());
        const host::ObjectId pipe = Pipe(L"RT-" + number, {0, 1000.0 * n, 0}, {1000, 1000.0 * n, 0},
                                         1, std::move(attributes));
        // EXPECT is needed here, since GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns an id.
        EXPECT_TRUE(calc.AddElement(pipe, {}));
        EXPECT_TRUE(calc.SizeRefrigerantPipe(pipe, m_settings, n, 1));
        return pipe;
    }
    // Gives the raw stored record with all its fields, where PartAttribute gives a single value.
    // The separator is part of the search, so a longer key with the same beginning does not match,
    // and "(none)" makes a failed comparison readable.
    std::wstring Entry(host::ObjectId id, const std::wstring& key)
    {
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", texts);
        for (const std::wstring& text : texts)
            if (text.starts_with(key + L"|"))
                return text;
        return L"(none)";
    }
    // Counts all records of the block table, including those the drawing already had, so it is
    // useful only as a difference between two moments.
    std::size_t BlockCount()
    {
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->Records().size();
    }

    CalRefrigerantSettings m_settings;
};

TEST_F(SizeLabelsTest, DuctLabelsShowTheSizeAsDrawn)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId rect = Pipe(L"RD-1", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId round = Pipe(L"RD-2", {0, 500, 0}, {1000, 500, 0}, 2);
    CalElement element;
    element.id = rect;
    element.width = 400;
    element.height = 250;
    ASSERT_TRUE(calc.WriteRectSizeLabel(element));
    element.id = round;
    element.width = 200;
    // A height of 0 goes with the round duct, whose label is then the width alone: 200, without a
    // diameter sign.
    element.height = 0;
    ASSERT_TRUE(calc.WriteRoundSizeLabel(element));
    std::vector<std::wstring> texts;
    for (const host::ObjectId id : TextsOnLayer(kxcomn::kSizeCheckLayer))
        texts.push_back(host::OpenForRead<host::Text>(id)->TextString());
    // The texts are compared in the order written, the rectangular duct first.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"400×250", L"200"}));
}

TEST_F(SizeLabelsTest, ASymbolBlockIsMadeOncePerFileAndText)
{
    cKXCAL_ComFunc calc(5);
    const std::size_t before = BlockCount();
    host::ObjectId first, second, other;
    ASSERT_TRUE(calc.CreateSymbolBlock(L"A01.dxf", L"4", 2.5, first));
    ASSERT_TRUE(calc.CreateSymbolBlock(L"A01.dxf", L"4", 2.5, second));
    // Equal ids together with a count raised by one show that the second call found the existing
    // block and did not build another under a new name.
    EXPECT_EQ(first, second);
    EXPECT_EQ(BlockCount(), before + 1);
    ASSERT_TRUE(calc.CreateSymbolBlock(L"A01.dxf", L"5", 2.5, other));
    EXPECT_NE(other, first);
    auto block = host::OpenForRead<host::BlockRecord>(first);
    ASSERT_TRUE(block);
    std::vector<std::wstring> layers;
    for (const host::ObjectId id : block->EntityIds())
        layers.push_back(host::OpenForRead<host::Entity>(id)->Layer());
    // Sorting makes the check independent of the order in which the circle and the text were added
    // to the block.
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(layers, (std::vector<std::wstring>{L"_KX_作表文字", L"_KX_作表枠"}))
        << "the text and the circle";
    host::ObjectId none;
    EXPECT_FALSE(calc.CreateSymbolBlock(L"B99.dxf", L"4", 2.5, none)) << "no such symbol file";
    EXPECT_NE(Said().find("DXFファイルが検索できません"), std::string::npos);
}

TEST_F(SizeLabelsTest, TheStampNumbersThePieceFromTheStartAndSetsItsThreePipeFlag)
{
    cKXCAL_ComFunc calc(5);
    // The pipes are made in the order 3, 1, 2, 4 on purpose. Numbering by order of creation would
    // give this one the first symbol; the C expected below is possible only if it stands third in
    // the list.
    const host::ObjectId withFlag = SizedPipe(calc, 3, {{L"$P05", L"0"}});
    SizedPipe(calc, 1);
    SizedPipe(calc, 2);
    const host::ObjectId last = SizedPipe(calc, 4);
    // The list gives each pipe its place for the numbering, so it is built after all four are
    // sized and before the first stamp.
    ASSERT_TRUE(calc.BuildRefrigerantPipeList(m_settings));
    ASSERT_EQ(calc.PipeList().size(), 4u);

    m_settings.startSymbol = L"1";
    // This is a copy, so the flag set on it reaches the stamp through the argument and not through
    // the element that calc holds.
    CalElement element = *calc.ElementOf(last);
    element.threePipe = 1;
    ASSERT_TRUE(calc.StampPipeSymbol(element, m_settings)) << Said();
    EXPECT_EQ(kxcal::PartAttribute(last, L"S480"), L"4") << "1 and three on";
    // This pipe had no $P05, so a complete record is added with 1 in its first field. The other
    // pipe starts with 0 there and has that value exchanged.
    EXPECT_EQ(Entry(last, L"$P05"), L"$P05|1|6|0|99|0|") << "appended whole";

    m_settings.startSymbol = L"A";
    element = *calc.ElementOf(withFlag);
    element.threePipe = 1;
    ASSERT_TRUE(calc.StampPipeSymbol(element, m_settings)) << Said();
    EXPECT_EQ(kxcal::PartAttribute(withFlag, L"S480"), L"C") << "A and two on";
    EXPECT_EQ(kxcal::PartAttribute(withFlag, L"$P05"), L"1") << "replaced";
    // The stamps 4 and C use the same symbol file but different texts, which makes two blocks.
    EXPECT_EQ(calc.SymbolBlocks().size(), 2u) << "one block per number";
}

}  // namespace

namespace {

// The sample data's refrigerant tables and their symbol, as the building-multi jobs use them.
TEST_F(SizeLabelsTest, TheSampleDataOffersTheRefrigerantTablesAndTheirSymbol)
{
    // Replaces the folder prepared in SetUp before any table is read, so the rows below come from
    // the sample data.
    UseSystemFolder(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System");
    cKXCAL_ComFunc calc(5);
    std::vector<CalUnitPipeSizeRow> rows;
    for (const int unitKind : {1, 2}) {
        SCOPED_TRACE(unitKind);
        ASSERT_TRUE(calc.GetRefrigerantRows(unitKind, rows));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().tableNames[2], L"冷媒3管.csv");
    }
    for (const wchar_t* table : {L"冷媒2管.csv", L"冷媒3管.csv"}) {
        SCOPED_TRACE(host::ToUtf8(table));
        CalPipeSymbolRow row;
        ASSERT_TRUE(calc.SelectRefrigerantSizeRow(1, table, 7.0, row));
        // A demand of 7.0 gets the row for 5.6, and a demand of 0 the row for 0: in neither case
        // is a row above the demand chosen.
        EXPECT_EQ(row.capacity, 5.6);
        ASSERT_TRUE(calc.SelectRefrigerantSizeRow(1, table, 0.0, row));
        EXPECT_EQ(row.capacity, 0.0);
        EXPECT_EQ(row.symbolFile, L"A01.dxf");
    }
    host::ObjectId block;
    ASSERT_TRUE(calc.CreateSymbolBlock(L"A01.dxf", L"1", 2.5, block)) << Said();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->EntityIds().size(), 2u) << "the circle and the text";
}

}  // namespace
