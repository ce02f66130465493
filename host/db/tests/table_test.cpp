// Tables: size, cells, explosion into a grid and texts, and the ACAD_TABLE fields.
#include "host/db/entities/table.h"

#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using test::ExpectPointNear;

TEST(Table, KeepsCellsWhenResized)
{
    Table table(Point3d(0, 0, 0), 2, 2, 8.0, 20.0);
    ASSERT_EQ(table.SetTextString(0, 0, L"No."), Status::Ok);
    ASSERT_EQ(table.SetTextString(1, 1, L"PUMP"), Status::Ok);
    EXPECT_EQ(table.SetTextString(2, 0, L"x"), Status::InvalidInput);
    ASSERT_EQ(table.SetSize(3, 1), Status::Ok);
    EXPECT_EQ(table.TextString(0, 0), L"No.");
    EXPECT_EQ(table.TextString(1, 1), L"");  // the column is gone
    EXPECT_EQ(table.TextString(2, 0), L"");
    EXPECT_DOUBLE_EQ(table.RowHeight(2), 8.0);
    EXPECT_EQ(table.SetSize(0, 1), Status::InvalidInput);
    EXPECT_EQ(table.SetRowHeight(0, 0.0), Status::InvalidInput);
}

TEST(Table, ExplodesIntoAGridAndCellTexts)
{
    Table table(Point3d(10, 50, 0), 2, 3, 5.0, 20.0);
    ASSERT_EQ(table.SetColumnWidth(0, 10.0), Status::Ok);
    ASSERT_EQ(table.SetTextString(1, 0, L"A"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(table.Explode(parts), Status::Ok);
    int lines = 0;
    const MText* cell = nullptr;
    for (const auto& part : parts) {
        lines += Cast<Line>(part.get()) != nullptr;
        if (const auto* text = Cast<MText>(part.get()))
            cell = text;
    }
    EXPECT_EQ(lines, 3 + 4);
    ASSERT_NE(cell, nullptr);
    ExpectPointNear(cell->Location(), Point3d(15, 42.5, 0));  // middle of row 1, column 0
    auto box = table.GeomExtents();
    ASSERT_TRUE(box);
    ExpectPointNear(box->Min(), Point3d(10, 40, 0));
    ExpectPointNear(box->Max(), Point3d(60, 50, 0));
}

TEST(Table, KeepsItsGridThroughDxf)
{
    Table table(Point3d(1, 2, 0), 2, 2, 6.0, 25.0);
    ASSERT_EQ(table.SetRowHeight(1, 9.0), Status::Ok);
    ASSERT_EQ(table.SetTextString(0, 1, L"FLOW"), Status::Ok);
    ASSERT_EQ(table.SetTextString(1, 0, L"{\\C1;12}"), Status::Ok);
    auto back = test::RoundTrip(table);
    EXPECT_EQ(back->NumRows(), 2);
    EXPECT_EQ(back->NumColumns(), 2);
    EXPECT_DOUBLE_EQ(back->RowHeight(1), 9.0);
    EXPECT_DOUBLE_EQ(back->ColumnWidth(0), 25.0);
    EXPECT_EQ(back->TextString(0, 1), L"FLOW");
    EXPECT_EQ(back->TextString(1, 0), L"{\\C1;12}");
    ExpectPointNear(back->Position(), Point3d(1, 2, 0));

    CodedList groups;
    table.AppendDxfFields(groups);
    for (CodedValue& g : groups) {
        if (g.code == 91) {
            g.value = std::int32_t{3};  // three rows but two heights
            break;
        }
    }
    Table refused;
    EXPECT_EQ(refused.ReadDxfFields(DxfRecord(groups)), Status::InvalidInput);
}

}  // namespace
}  // namespace host
