// The two tables as blocks, measured numerically: sizes in units of the text height b and the
// character width c, the titles' width factor, the room table's top row, the layers the members
// take, and sizes that follow the text height.
#include "AddIn/KxAinSeikiList/tables/table_making.h"

#include "AddIn/KxAinSeikiList/tests/seiki_fixture.h"
#include "kxcomn/data/current_properties.h"

#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"

#include <map>

namespace {

using seikilist::ListRow;
using seikilist::RoomRow;
using seikilist::TableScale;
using seikilist_test::SeikiTest;

// Every text measures its length in characters times c: shorter than any starting width.
seikilist::TextMeasure CharacterMeasure()
{
    // With b 150 and r 0.8 one character measures 120, so "VHS" gives 360. A full-width character
    // such as 室 counts the same as a Latin one, which keeps the expected widths simple multiples
    // of c.
    return [](const std::wstring& text, double b, double r) {
        return static_cast<double>(text.size()) * b * r;
    };
}

// What a table's block holds, sorted by entity kind. The texts are keyed by their string, so two
// texts that read the same share one entry and a count of 1 shows presence, not uniqueness.
struct Members {
    std::vector<host::Point3d> frame;
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    std::map<std::wstring, std::pair<host::Point3d, double>> texts;  // alignment, width factor
    std::vector<std::wstring> layers;
};

// Walks the block behind the reference and tries each entity as polyline, line and text in turn.
// Frame vertices and lines keep the block's order, and the tests rely on it when they pick lines
// by index.
Members MembersOf(const host::BlockReference& table)
{
    Members members;
    auto block = host::OpenForRead<host::BlockRecord>(table.BlockRecordId());
    for (host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        members.layers.push_back(entity->Layer());
        if (auto* frame = host::Cast<host::Polyline>(entity.get())) {
            for (int i = 0; i < frame->NumVerts(); ++i)
                members.frame.push_back(*frame->PointAt(i));
        } else if (auto* line = host::Cast<host::Line>(entity.get())) {
            members.lines.emplace_back(line->Start(), line->End());
        } else if (auto* text = host::Cast<host::Text>(entity.get())) {
            // Assignment, not insertion: a later text with the same string replaces the earlier
            // one.
            members.texts[text->TextString()] = {text->AlignmentPoint(), text->WidthFactor()};
        }
    }
    return members;
}

// A row whose texts all fit the starting column widths, so a test that changes one field sees only
// the effect of that field.
ListRow OneRow()
{
    return {.room = L"101",
            .kindCode = L"1",
            .designation = L"VHS",
            .grade = L"U",
            .size = L"(300)",
            .count = 1,
            .airflow = L"200",
            .remarks = L""};
}

class TableMaking : public SeikiTest {};

TEST_F(TableMaking, AListTableOfOneOutletIsTwoRowsHighAndAHundredCharactersWide)
{
    // The height 1.5 times the scale 100 gives b, and b times the width factor 0.8 gives c.
    const TableScale scale{1.5, 0.8, 100};  // b 150, c 120
    auto table = seikilist::MakeListTable({OneRow()}, 1, 2, scale, CharacterMeasure());
    ASSERT_NE(table, nullptr);
    const Members m = MembersOf(*table);
    ASSERT_EQ(m.frame.size(), 4u);
    // Vertex 2 is the corner opposite the origin, so it holds the table's width and, as a negative
    // y, its height. Seven columns add 7 x 4c = 28c to the 72c, which makes 100c or 12000.
    EXPECT_DOUBLE_EQ(m.frame[2].x, 100 * 120) << "72c of starting widths and 4c a column";
    // Two rows of 2b each, the titles and the one outlet: 600 downwards from the origin.
    EXPECT_DOUBLE_EQ(m.frame[2].y, -4 * 150);
    // One row line and six column lines from top to bottom.
    ASSERT_EQ(m.lines.size(), 7u);
    // The row line comes first in the block, one row height below the top; the column lines follow
    // it from index 1.
    EXPECT_DOUBLE_EQ(m.lines[0].first.y, -2 * 150);
    EXPECT_DOUBLE_EQ(m.lines[1].first.x, 14 * 120) << "X1 = 10c + 4c";
    EXPECT_DOUBLE_EQ(m.lines[1].first.y, 0);
    // The titles but 室名 are 1.3 times wider than the row texts.
    EXPECT_DOUBLE_EQ(m.texts.at(L"室名").second, 0.8);
    EXPECT_DOUBLE_EQ(m.texts.at(L"吹出口").second, 1.3 * 0.8);
    EXPECT_DOUBLE_EQ(m.texts.at(L"風量m3／h").second, 1.3 * 0.8);
    EXPECT_DOUBLE_EQ(m.texts.at(L"VHS").second, 0.8);
    EXPECT_EQ(m.texts.count(L"U  (300)"), 1u) << "grade, two blanks, size";
    // The first five columns end at 14 + 12 + 12 + 24 + 8 = 70c, or 8400, and the text is aligned
    // at 8400 - 120 = 8280.
    EXPECT_DOUBLE_EQ(m.texts.at(L"1").first.x, (14 + 12 + 12 + 24 + 8) * 120 - 120)
        << "the count right-aligned one c inside its column";
}

TEST_F(TableMaking, ASupplyDesignationGoesToItsColumnAndAWideTextWidensIt)
{
    ListRow row = OneRow();
    row.kindCode = L"2";
    // The remarks column grows by 20c - 12c = 8c while the other columns keep their starting
    // widths, so the table becomes 108c or 12960 wide.
    row.remarks = std::wstring(20, L'x');  // 20c against the starting 12c
    auto table =
        seikilist::MakeListTable({row}, 1, 2, TableScale{1.5, 0.8, 100}, CharacterMeasure());
    ASSERT_NE(table, nullptr);
    const Members m = MembersOf(*table);
    EXPECT_DOUBLE_EQ(m.frame[2].x, (100 + 8) * 120);
    // Kind code 2 moves the designation from the second column to the third, which starts at 14c +
    // 12c = 26c. The text sits one c inside it, at 27c or 3240.
    EXPECT_DOUBLE_EQ(m.texts.at(L"VHS").first.x, (14 + 12) * 120 + 120) << "in 吸込口";
}

// Only the height differs between the two tables. Since c is derived from b, the widths must
// double along with the heights: the far corner goes from (12000, -600) to (24000, -1200).
TEST_F(TableMaking, DoublingTheTextHeightDoublesEverySize)
{
    auto single =
        seikilist::MakeListTable({OneRow()}, 1, 2, TableScale{1.5, 0.8, 100}, CharacterMeasure());
    auto doubled =
        seikilist::MakeListTable({OneRow()}, 1, 2, TableScale{3, 0.8, 100}, CharacterMeasure());
    ASSERT_NE(single, nullptr);
    ASSERT_NE(doubled, nullptr);
    const Members a = MembersOf(*single), b = MembersOf(*doubled);
    for (std::size_t i = 0; i < a.frame.size(); ++i) {
        EXPECT_DOUBLE_EQ(b.frame[i].x, 2 * a.frame[i].x);
        EXPECT_DOUBLE_EQ(b.frame[i].y, 2 * a.frame[i].y);
    }
}

TEST_F(TableMaking, TheRoomTablesTopRowHoldsTheRoomNameOnly)
{
    const std::vector<RoomRow> rows = {{.use = L"SA",
                                        .size = L"(300x150)",
                                        .airflow = L"200CMH",
                                        .count = 2,
                                        .designation = L"VHS"}};
    auto table =
        seikilist::MakeRoomTable(rows, L"101会議室", TableScale{1.5, 0.8, 100}, CharacterMeasure());
    ASSERT_NE(table, nullptr);
    const Members m = MembersOf(*table);
    const double b = 150, c = 120, d = 4 * b;
    // The top row and one outlet row, each d = 600 high, end at -1200.
    EXPECT_DOUBLE_EQ(m.frame[2].y, -2 * d);
    // One row line and two column lines, for three columns: the use, the designation with airflow
    // and size, and the count.
    ASSERT_EQ(m.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(m.lines[1].first.y, -d) << "the column lines start below the top row";
    EXPECT_DOUBLE_EQ(m.lines[2].first.y, -d);
    const auto& room = m.texts.at(L"101会議室");
    EXPECT_DOUBLE_EQ(room.first.x, c);
    // Half of the top row's height, -300, so the name is centred vertically while it starts one c
    // from the left edge.
    EXPECT_DOUBLE_EQ(room.first.y, -d / 2);
    // The designation and airflow above the size, in the second column.
    const double x1 = 2 * c + 4 * c;   // "SA" measures 2c
    // The joined text has 3 + 2 + 6 = 11 characters against the 9 of "(300x150)". The wider of the
    // two sets the column, here 15c or 1800.
    const double w2 = 11 * c + 4 * c;  // "VHS  200CMH"
    // The middle of the second column: 6c + 7.5c = 13.5c, or 1620.
    EXPECT_DOUBLE_EQ(m.texts.at(L"VHS  200CMH").first.x, x1 + w2 / 2);
    // The outlet row spans -600 to -1200 with its middle at -900. The two texts lie a quarter of d
    // to either side of it, at -750 and -1050.
    EXPECT_DOUBLE_EQ(m.texts.at(L"VHS  200CMH").first.y, -1.5 * d + d / 4);
    EXPECT_DOUBLE_EQ(m.texts.at(L"(300x150)").first.y, -1.5 * d - d / 4);
    EXPECT_EQ(m.texts.count(L"2"), 1u);
}

TEST_F(TableMaking, PlacedMembersTakeTheTableLayers)
{
    auto table =
        seikilist::MakeListTable({OneRow()}, 1, 2, TableScale{1.5, 0.8, 100}, CharacterMeasure());
    ASSERT_NE(table, nullptr);
    // The table commands make both layers before any table.
    for (const wchar_t* layer : {L"_KX_作表枠", L"_KX_作表文字"})
        ASSERT_EQ(KxComn_createLayer(layer, nullptr), 0);
    // Given the block reference, but the effect is checked on the entities of its block, which are
    // reopened below.
    seikilist::SeikiList_SetTableLayers(table.get());
    auto block = host::OpenForRead<host::BlockRecord>(table->BlockRecordId());
    for (host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        const bool text = host::Cast<host::Text>(entity.get()) != nullptr;
        EXPECT_EQ(entity->Layer(), text ? L"_KX_作表文字" : L"_KX_作表枠");
        EXPECT_EQ(entity->ColorIndex(), 256);
    }
}

TEST_F(TableMaking, NoRowsOrNoMeasureMakeNoTable)
{
    // The two refusals are tried apart, first no rows with a usable measure, then a row with an
    // empty measure, so that each null result has a single cause.
    EXPECT_EQ(seikilist::MakeListTable({}, 1, 2, TableScale{}, CharacterMeasure()), nullptr);
    EXPECT_EQ(seikilist::MakeListTable({OneRow()}, 1, 2, TableScale{}, {}), nullptr);
    // Without the main plug-in the measure itself is empty, which is the very case that the line
    // above shows to make no table.
    EXPECT_EQ(seikilist::MainPlugInMeasure(), nullptr) << "no main plug-in loaded";
}

}  // namespace
