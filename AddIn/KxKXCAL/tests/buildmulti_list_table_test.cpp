// The refrigerant pipe list table built from a sized pipe list: its grid heights at a drawing
// scale of 1:100, three or four columns, the row labels counted on from the start symbol, and
// the empty list that makes no table.
#include "AddIn/KxKXCAL/buildmulti/pipe_list_table.h"
#include "AddIn/KxKXCAL/tests/buildmulti_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"

#include <algorithm>
#include <set>

namespace {

struct ListCell {
    std::wstring text;
    double x, y;
};

class BuildMultiListTableTest : public kxcal_test::BuildMultiFixture {
protected:
    void SetUp() override
    {
        BuildMultiFixture::SetUp();
        KxComn_SetScale(100.0);
    }
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        BuildMultiFixture::TearDown();
    }
    // A chain of pipes, each sized for its capacity from the table of its mark (2: three pipes).
    void SizePipes(const std::vector<std::pair<double, int>>& pipes)
    {
        host::ObjectId parent;
        int n = 0;
        for (const auto& [capacity, mark] : pipes) {
            const host::ObjectId pipe = Run(++n, L"CU");
            ASSERT_TRUE(m_calc.AddElement(pipe, parent));
            m_calc.ElementOf(pipe)->branchFlag = mark;
            ASSERT_TRUE(m_calc.SizeRefrigerantPipe(pipe, m_settings, capacity, 1));
            parent = pipe;
        }
        ASSERT_TRUE(m_calc.BuildRefrigerantPipeList(m_settings));
    }
    // The table's texts (aligned ones at their alignment point), horizontal line heights, vertical
    // line positions and the labels of its symbol references.
    void Read(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        m_origin = record->Origin();
        for (const host::ObjectId id : record->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(id)) {
                const bool aligned = text->HorizontalMode() != host::TextHorzMode::Left;
                const host::Point3d at = aligned ? text->AlignmentPoint() : text->Position();
                m_texts.push_back({text->TextString(), at.x, at.y});
                EXPECT_EQ(text->Layer(), L"_KX_作表文字");
            } else if (auto line = host::OpenForRead<host::Line>(id)) {
                EXPECT_EQ(line->Layer(), L"_KX_作表枠");
                if (line->Start().y == line->End().y)
                    m_rowLines.insert(line->Start().y);
                else
                    m_columnLines.insert(line->Start().x);
            } else if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                EXPECT_EQ(reference->Layer(), L"_KX_作表文字");
                for (const CalSymbolBlockEntry& entry : m_calc.SymbolBlocks())
                    if (entry.block == reference->BlockRecordId())
                        m_labels.push_back(entry.text);
            }
        }
    }
    bool Shows(const std::wstring& text) const
    {
        return std::any_of(m_texts.begin(), m_texts.end(),
                           [&](const ListCell& c) { return c.text == text; });
    }

    cKXCAL_ComFunc m_calc{5};
    host::Point3d m_origin;
    std::vector<ListCell> m_texts;
    std::set<double> m_rowLines, m_columnLines;
    std::vector<std::wstring> m_labels;
};

TEST_F(BuildMultiListTableTest, TwoRowsAtScaleHundredSpanFromTwentyFourToSixHundred)
{
    const kxcal::PipeListGrid grid = kxcal::PipeListGridFor(2, 100.0);
    EXPECT_EQ(grid.top, 2400.0);
    EXPECT_EQ(grid.headerBottom, 1800.0);
    EXPECT_EQ(grid.bottom, 600.0);

    SizePipes({{11.2, 0}, {5.6, 0}});
    host::ObjectId block;
    ASSERT_TRUE(kxcal::BuildRefrigerantListTable(m_calc, m_settings, block));
    Read(block);
    EXPECT_EQ(m_rowLines, (std::set<double>{600.0, 1200.0, 1800.0, 2400.0}));
    EXPECT_EQ(m_origin.y, 2400.0 + 0.5 * 2.5 * 100) << "half a text height above the grid";
    ASSERT_TRUE(Shows(L"冷媒管リスト"));
}

TEST_F(BuildMultiListTableTest, TwoPipeRowsGiveThreeColumnsAndOneThreePipeRowFour)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> pipes;
        std::set<double> columnLines;  // x of every vertical line
        std::vector<const wchar_t*> headers, absent;
    };
    const Case cases[] = {
        {"two-pipe rows only",
         {{11.2, 0}, {5.6, 0}},
         {0, 1500, 3500, 5500},
         {L"記号", L"液管", L"ガス管"},
         {L"吐出ガス管", L"吸込ガス管"}},
        {"one three-pipe row",
         {{11.2, 2}, {5.6, 0}},
         {0, 1500, 3500, 5500, 7500},
         {L"記号", L"液管", L"吐出ガス管", L"吸込ガス管"},
         {L"ガス管"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calc.ResetTables();
        m_texts.clear();
        m_rowLines.clear();
        m_columnLines.clear();
        SizePipes(c.pipes);
        host::ObjectId block;
        ASSERT_TRUE(kxcal::BuildRefrigerantListTable(m_calc, m_settings, block));
        Read(block);
        EXPECT_EQ(m_columnLines, c.columnLines);
        for (const wchar_t* header : c.headers)
            EXPECT_TRUE(Shows(header)) << host::ToUtf8(header);
        for (const wchar_t* header : c.absent)
            EXPECT_FALSE(Shows(header)) << host::ToUtf8(header);
    }
    // In the four-column table the two-pipe row (5.6 kW, sorted first) has no text in column 4,
    // the three-pipe row its suction gas size there, right-aligned 0.5 text heights inside.
    const auto inFourth = [&](double rowBottom) {
        return std::count_if(m_texts.begin(), m_texts.end(), [&](const ListCell& cell) {
            return cell.x > 5500 && cell.y == rowBottom + 0.25 * 2.5 * 100;
        });
    };
    EXPECT_EQ(inFourth(1200.0), 0) << "the two-pipe row";
    EXPECT_EQ(inFourth(600.0), 1) << "the three-pipe row";
    EXPECT_TRUE(std::any_of(m_texts.begin(), m_texts.end(), [](const ListCell& cell) {
        return cell.text == L"19.05" && cell.x == 7500 - 0.5 * 2.5 * 100;
    }));
}

TEST_F(BuildMultiListTableTest, RowsAreLabelledOnFromTheStartSymbol)
{
    struct Case {
        const wchar_t* start;
        std::vector<std::wstring> labels;
    };
    const Case cases[] = {
        {L"1", {L"1", L"2", L"3"}},
        {L"A", {L"A", L"B", L"C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.start));
        m_calc.ResetTables();
        m_labels.clear();
        m_settings.startSymbol = c.start;
        SizePipes({{11.2, 0}, {5.6, 0}, {0.0, 0}});
        host::ObjectId block;
        ASSERT_TRUE(kxcal::BuildRefrigerantListTable(m_calc, m_settings, block));
        Read(block);
        std::sort(m_labels.begin(), m_labels.end());
        EXPECT_EQ(m_labels, c.labels);
    }
}

TEST_F(BuildMultiListTableTest, AnEmptyListMakesNoTableAndSaysSo)
{
    host::ObjectId block;
    EXPECT_FALSE(kxcal::BuildRefrigerantListTable(m_calc, m_settings, block));
    EXPECT_TRUE(block.IsNull());
    EXPECT_NE(Said().find("数量表情報が検索できませんでした。"), std::string::npos);
}

}  // namespace
