#include "AddIn/KXOStdInfo/size/size_table.h"

#include "AddIn/KXOStdInfo/size/table_lines.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"

#include <cmath>
#include <numbers>

namespace kxostd_test {
namespace {

using kxostd::SizeRowValues;

constexpr double kTop = 5000.0;
constexpr double kCell = 1000.0;
constexpr int kColumnLines = 5;
const kxostd::TableColumns kColumns = {0, 1, 2, 3};  // symbol, two sizes, count

class SizeTableTest : public StdInfoFixture {
public:
    // A fresh drawing for the next case of a table.
    void Fresh()
    {
        TearDown();
        SetUp();
        columns.clear();
        rowLines.clear();
    }
    // The frame whose bottom-left corner is at x.
    static std::vector<host::Point3d> Frame(double x = 0.0)
    {
        return {host::Point3d(x, 0, 0), host::Point3d(x + 28000, 0, 0),
                host::Point3d(x + 28000, 19800, 0), host::Point3d(x, 19800, 0),
                host::Point3d(x, 0, 0)};
    }
    static host::ObjectId AddPoint(double x, double y)
    {
        return Append(std::make_unique<host::PointEntity>(host::Point3d(x, y, 0)), L"4");
    }
    // A table at left x with rows apart: the column lines from a heading above the placement
    // point down to the last row line, the row lines across, the texts in the cells.
    void Draw(double left, double rowGap, const std::vector<SizeRowValues>& rows,
              const std::wstring& layer = L"0")
    {
        AddPoint(left, kTop);
        const double bottom = kTop - rowGap * static_cast<double>(rows.size());
        // Right to left, so that the look-up has to order them.
        for (int c = kColumnLines - 1; c >= 0; --c)
            columns.insert(columns.begin(),
                           AddLine(left + c * kCell, kTop + 800, left + c * kCell, bottom, layer));
        for (std::size_t i = 0; i <= rows.size(); ++i) {
            const double y = kTop - rowGap * static_cast<double>(i);
            rowLines.push_back(AddLine(left, y, left + (kColumnLines - 1) * kCell, y, layer));
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t k = 0; k < rows[i].size(); ++k)
                AddText(left + k * kCell + 300, kTop - rowGap * static_cast<double>(i + 1) + 75,
                        rows[i][k], layer);
    }
    static std::optional<std::wstring> Locate(kxostd::SizeTableGeometry& geometry, double x = 0.0)
    {
        return kxostd::LocateSizeTable(Frame(x), L"4", geometry);
    }
    // The texts of the drawing: string and insertion point.
    static std::vector<std::pair<std::wstring, host::Point3d>> Texts()
    {
        std::vector<std::pair<std::wstring, host::Point3d>> texts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (const auto text = host::OpenForRead<host::Text>(id))
                texts.emplace_back(text->TextString(), text->Position());
        return texts;
    }
    static host::Point3d LowEnd(host::ObjectId id)
    {
        const auto line = host::OpenForRead<host::Line>(id);
        return line->Start().y < line->End().y ? line->Start() : line->End();
    }
    // A line through the point in the direction.
    static host::ObjectId AddLineAt(double x, double y, double angleDeg, double length)
    {
        const double rad = angleDeg * std::numbers::pi / 180.0;
        return AddLine(x - std::cos(rad) * length / 2, y - std::sin(rad) * length / 2,
                       x + std::cos(rad) * length / 2, y + std::sin(rad) * length / 2);
    }
    // A picture of the table drawn at left x 10000, for a look at the rewrite.
    void Picture(const char* name) const
    {
        host::DrawingPicture picture;
        host::ApplyPictureStyle(picture, host::PictureStyle::Paper);
        picture.window = host::Extents2d{{9000, kTop - 2500}, {15000, kTop + 1200}};
        EXPECT_EQ(host::RenderDrawing(Db(), picture, Folder() / name), host::Status::Ok);
    }
    host::ObjectIdList columns;
    host::ObjectIdList rowLines;
};

TEST_F(SizeTableTest, TheLookUpFindsTheLinesInOrderAndReadsTheCells)
{
    Draw(10000, 500, {{L"P-1", L"25", L"50", L"2"}, {L"P-2", L"32", L"", L"1"}});
    kxostd::SizeTableGeometry geometry;
    ASSERT_EQ(Locate(geometry), std::nullopt);
    EXPECT_EQ(geometry.columnLines, columns);
    EXPECT_EQ(geometry.rowLines, rowLines);
    EXPECT_EQ(geometry.topLine, rowLines.front());
    const std::vector<SizeRowValues> read =
        kxostd::ReadSizeTable(geometry, kColumns, kxostd::SizeTableText{});
    EXPECT_EQ(read, (std::vector<SizeRowValues>{{L"P-1", L"25", L"50", L"2"},
                                                {L"P-2", L"32", L"", L"1"}}));
}

TEST_F(SizeTableTest, EachMissingPartOfTheTableHasItsMessage)
{
    const struct {
        const char* what;
        std::function<void(SizeTableTest&)> draw;
        const wchar_t* message;
    } cases[] = {
        {"no placement point", [](SizeTableTest&) {}, kxostd::kNoPlacementMessage},
        {"two placement points",
         [](SizeTableTest& t) {
             t.Draw(10000, 500, {{L"P"}});
             AddPoint(2000, 2000);
         },
         kxostd::kNoPlacementMessage},
        {"no line at the point", [](SizeTableTest&) { AddPoint(10000, kTop); },
         kxostd::kNoTopLineMessage},
        {"a top line without column lines",
         [](SizeTableTest&) {
             AddPoint(10000, kTop);
             AddLine(10000, kTop, 14000, kTop);
         },
         kxostd::kNoColumnLinesMessage},
        {"column lines ending above the top line",
         [](SizeTableTest&) {
             AddPoint(10000, kTop);
             AddLine(10000, kTop, 14000, kTop);
             AddLine(12000, kTop + 100, 12000, kTop + 800);
         },
         kxostd::kNoColumnLinesMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.draw(*this);
        kxostd::SizeTableGeometry geometry;
        EXPECT_EQ(Locate(geometry), std::optional<std::wstring>(c.message));
    }
}

TEST_F(SizeTableTest, TheTopLineIsFoundByEitherEnd)
{
    const struct {
        const char* what;
        host::Point3d start, end;
        bool found;
    } cases[] = {
        {"its left end at the point", {10000, kTop, 0}, {14000, kTop, 0}, true},
        {"its right end at the point", {6000, kTop, 0}, {10000, kTop, 0}, true},
        {"its end 3.0 away", {6000, kTop, 0}, {9997, kTop, 0}, true},
        {"its start 3.0 away", {10003, kTop, 0}, {14000, kTop, 0}, false},
        {"its start 2.9 away", {10002.9, kTop, 0}, {14000, kTop, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const host::ObjectId line = AddLine(c.start.x, c.start.y, c.end.x, c.end.y);
        host::ObjectId found;
        EXPECT_EQ(kxostd::SizeTable_FindTopLine(Frame(), host::Point3d(10000, kTop, 0), found),
                  c.found);
        if (c.found)
            EXPECT_EQ(found, line);
    }
}

TEST_F(SizeTableTest, LinesCountByTheirFoldedDirection)
{
    const struct {
        const char* what;
        double angleDeg;
        bool column;  // crosses the top line (else the diagonal)
        bool counts;
    } cases[] = {
        {"a column line tilted by 1 degree", 91, true, true},
        {"a column line tilted by 3 degrees", 93, true, false},
        {"a row line at 1 degree", 1, false, true},
        {"a row line at 181 degrees", 181, false, true},
        {"a row line at 179 degrees", 179, false, false},
        {"a row line at 359 degrees", 359, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Draw(10000, 500, {{L"P"}, {L"Q"}});
        const host::ObjectId extra = c.column ? AddLineAt(11500, kTop, c.angleDeg, 1000)
                                              : AddLineAt(12000, kTop - 500, c.angleDeg, 1000);
        kxostd::SizeTableGeometry geometry;
        ASSERT_EQ(Locate(geometry), std::nullopt);
        const host::ObjectIdList& found = c.column ? geometry.columnLines : geometry.rowLines;
        EXPECT_EQ(std::count(found.begin(), found.end(), extra), c.counts ? 1 : 0);
    }
}

TEST_F(SizeTableTest, ARewriteErasesByTheDrawnRowsAndDrawsTheSizeRowsApart)
{
    Draw(10000, 480, {{L"F-1", L"25", L"50", L"2"}, {L"F-2", L"32", L"40", L"1"}});
    const std::vector<SizeRowValues> rows = {
        {L"P-1", L"65", L"", L"3"}, {L"", L"", L"", L""}, {L"P-3", L"80", L"100", L"4"}};
    const kxostd::SizeTableText text;  // H 350, W 0.8, S 500
    kxostd::SizeTableGeometry geometry;
    // Both drawings are audited by an independent reader after the run.
    ASSERT_TRUE(host::dxf::Write(Db(), Folder() / "before.dxf"));
    Picture("before.png");
    ASSERT_EQ(kxostd::DrawSizeTable(Frame(), L"4", kColumns, rows, text, geometry), std::nullopt);
    ASSERT_TRUE(host::dxf::Write(Db(), Folder() / "after.dxf"));
    Picture("after.png");

    std::vector<std::wstring> strings;
    for (const auto& [string, at] : Texts()) {
        strings.push_back(string);
        if (string == L"P-1")
            EXPECT_DOUBLE_EQ(at.y, kTop - 500 + 75) << "B + (S - H) / 2 of the first row";
        if (string == L"P-3") {
            EXPECT_DOUBLE_EQ(at.y, kTop - 1500 + 75);
            EXPECT_DOUBLE_EQ(at.x, 10000 - 5 + 350 * 0.8) << "the symbol from its left line";
        }
    }
    std::sort(strings.begin(), strings.end());
    EXPECT_EQ(strings,
              (std::vector<std::wstring>{L"100", L"3", L"4", L"65", L"80", L"P-1", L"P-3"}));
    ASSERT_EQ(geometry.rowLines.size(), 4u) << "three rows, four row lines";
    for (int i = 0; i < 4; ++i) {
        double y = 0.0;
        ASSERT_TRUE(kxostd::SizeTable_LineStartY(geometry.rowLines[i], y));
        EXPECT_DOUBLE_EQ(y, kTop - 500 * i);
    }
    for (const host::ObjectId column : columns)
        EXPECT_DOUBLE_EQ(LowEnd(column).y, kTop - 1500) << "stretched to the new bottom";

    // Once more with one row: the column lines are cut back.
    ASSERT_EQ(
        kxostd::DrawSizeTable(Frame(), L"4", kColumns, {{L"P-9", L"", L"", L""}}, text, geometry),
        std::nullopt);
    EXPECT_EQ(geometry.rowLines.size(), 2u);
    EXPECT_DOUBLE_EQ(LowEnd(columns.front()).y, kTop - 500);
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(SizeTableTest, ASizeColumnPastTheLastCellGivesTheErrorLineAndNoText)
{
    Draw(10000, 500, {SizeRowValues{}});  // one row, no texts
    kxostd::SizeTableGeometry geometry;
    ASSERT_EQ(kxostd::DrawSizeTable(Frame(), L"4", {0, kColumnLines - 1, 3},
                                    {{L"P-1", L"25", L"2"}}, kxostd::SizeTableText{}, geometry),
              std::nullopt);
    EXPECT_TRUE(PrintedLine(L"error:ｻｲｽﾞ表の項目数が足りません。")) << Printed();
    std::vector<std::wstring> strings;
    for (const auto& [string, at] : Texts())
        strings.push_back(string);
    std::sort(strings.begin(), strings.end());
    EXPECT_EQ(strings, (std::vector<std::wstring>{L"2", L"P-1"}));
}

TEST_F(SizeTableTest, ATableLeftOfTheOriginIsOrderedTheSame)
{
    Draw(-20000, 500, {{L"P-1", L"25", L"50", L"2"}});
    kxostd::SizeTableGeometry geometry;
    ASSERT_EQ(Locate(geometry, -28000), std::nullopt);
    EXPECT_EQ(geometry.columnLines, columns);
    EXPECT_EQ(kxostd::ReadSizeTable(geometry, kColumns, kxostd::SizeTableText{}),
              (std::vector<SizeRowValues>{{L"P-1", L"25", L"50", L"2"}}));
}

TEST_F(SizeTableTest, LockedLayersAreUnlockedForTheEraseAndLockedAgain)
{
    AddLayer(L"L");
    Draw(10000, 500, {{L"OLD", L"25", L"50", L"2"}}, L"L");
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(L"L"));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    kxostd::SizeTableGeometry geometry;
    ASSERT_EQ(kxostd::DrawSizeTable(Frame(), L"4", kColumns, {{L"NEW", L"", L"", L""}},
                                    kxostd::SizeTableText{}, geometry),
              std::nullopt);
    std::vector<std::wstring> strings;
    for (const auto& [string, at] : Texts())
        strings.push_back(string);
    EXPECT_EQ(strings, (std::vector<std::wstring>{L"NEW"}));
    for (const host::ObjectId old : rowLines)
        EXPECT_TRUE(host::OpenForRead<host::Entity>(old, true)->IsErased());
    auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
    EXPECT_TRUE(host::OpenForRead<host::LayerRecord>(*table->GetId(L"L"))->IsLocked());
}

}  // namespace
}  // namespace kxostd_test
