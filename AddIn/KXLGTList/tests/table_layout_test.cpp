// The table's geometry: sizes at the defaults, the title row's dividers, where cell texts sit and
// how long texts are squeezed.
#include "AddIn/KXLGTList/common/symboltable/table_layout.h"

#include <gtest/gtest.h>

namespace {

using symboltable::CellAlign;
using symboltable::TableLayout;

TEST(TableLayout, AtScale100TheDefaultsGiveCharactersOf200AndRowsOf700)
{
    const TableLayout layout(symboltable::ElectricalTable(), {}, 100, 3);
    EXPECT_DOUBLE_EQ(layout.CharacterWidth(), 200);
    EXPECT_DOUBLE_EQ(layout.RowHeight(), 700);
    EXPECT_DOUBLE_EQ(layout.TextHeight(), 250);
    EXPECT_DOUBLE_EQ(layout.Width(), 14400);
    EXPECT_DOUBLE_EQ(layout.Height(), 3500);
    EXPECT_EQ(layout.Columns(), 5);
}

TEST(TableLayout, TheSanitaryTableHasFourColumnsAndRowsOf400)
{
    symboltable::TableSettings settings;
    settings.lineSpacingMm = 4.0;
    const TableLayout layout(symboltable::SanitaryTable(), settings, 100, 2);
    EXPECT_EQ(layout.Columns(), 4);
    EXPECT_DOUBLE_EQ(layout.RowHeight(), 400);
    EXPECT_DOUBLE_EQ(layout.Width(), 62 * 200.0);
    EXPECT_DOUBLE_EQ(layout.Height(), 1600);
    EXPECT_EQ(layout.TextColumn(0), 0);
}

TEST(TableLayout, TheTitleRowHasNoInnerDividers)
{
    const TableLayout layout(symboltable::ElectricalTable(), {}, 100, 3);
    const auto lines = layout.Lines();
    ASSERT_EQ(lines.size(), 6u + 6u);  // n + 3 horizontals, six verticals
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto& vertical = lines[6 + static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(vertical.from.y, (k == 0 || k == 5) ? 0 : -700);
        EXPECT_DOUBLE_EQ(vertical.to.y, -3500);
    }
    EXPECT_DOUBLE_EQ(lines[6 + 1].from.x, 2000);
    EXPECT_DOUBLE_EQ(lines[5].from.y, -3500);
}

TEST(TableLayout, PlacesHeadersOnTheColumnCentreAndCountsAtTheRightEdge)
{
    const TableLayout layout(symboltable::ElectricalTable(), {}, 100, 1);
    // The category column spans 2000 to 5200: its centre is 3600.
    EXPECT_DOUBLE_EQ(layout.CellPoint(true, 1, 0).x, 2000 + 100 + 15 * 200 * 0.5);
    EXPECT_EQ(layout.CellAlignment(true, 1), CellAlign::MiddleCentre);
    // The count column spans 11600 to 12400; its text ends 0.7 characters before the edge.
    EXPECT_DOUBLE_EQ(layout.CellPoint(false, 3, 0).x, 12400 - 0.7 * 200);
    EXPECT_EQ(layout.CellAlignment(false, 3), CellAlign::MiddleRight);
    EXPECT_EQ(layout.CellAlignment(false, 2), CellAlign::MiddleLeft);
    EXPECT_DOUBLE_EQ(layout.RowCentre(2), -1750);
}

TEST(TableLayout, SqueezesOnlyTextsLongerThanTheirColumn)
{
    const TableLayout layout(symboltable::ElectricalTable(), {}, 100, 1);
    // The fixture-name column has room for 31 characters: 6200.
    EXPECT_DOUBLE_EQ(layout.SqueezedFactor(2, 6000), 0.8);
    EXPECT_DOUBLE_EQ(layout.SqueezedFactor(2, 9800), 0.8 * 6200 / (200 + 9800));
    EXPECT_DOUBLE_EQ(layout.SqueezedFactor(2, 0), 0.8);
}

}  // namespace
