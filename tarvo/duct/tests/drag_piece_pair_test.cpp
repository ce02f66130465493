// The preview pair of a dragged duct segment: block and line appended with the size-table tag,
// and the switch between them.
#include "tarvo/duct/drag/drag_piece_pair.h"

#include "duct_palette_drawing_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// This path goes into the palette's parts table, and the tag expected on both entities is "RT "
// followed by the whole of it, so the Japanese folder names have to come through the append
// unchanged.
constexpr const wchar_t* kSizeTable =
    L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\一般\\低圧\\亜鉛鉄板\\亜鉛鉄板.csv";

class DragPiecePairTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        // Stops here if the base set-up fails, before the palette is written to.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        Palette().m_strPartsTable = kSizeTable;
        // The record only points at the fixture's drag, so what the calls append can be read back
        // from that drag.
        record.drag = &drag;
    }
    bool Enabled(int index)
    {
        // Only a written 0 counts as hidden: with -1 as the start value, an entity whose flag At
        // does not fill in reads as shown.
        int flag = -1;
        (void)drag.At(index, &flag);
        return flag != 0;
    }

    CDrag drag;
    dragdata record;
};

TEST_F(DragPiecePairTest, ThePairIsABlockThenTheLineBothTaggedWithTheSizeTable)
{
    // Takes index 0, so the pair must land at 1 and 2 and the length come to 3; appending has to
    // go after what is already there.
    drag.Append(new host::Line({0, 0, 0}, {1, 0, 0}), L"earlier");
    const host::Line* line = DuctCore_MakeDragLine({100, 200, 0}, {1100, 200, 0}, &record,
                                                   &Palette());
    // Fatal, because the line is dereferenced further down.
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(drag.Length(), 3);
    std::wstring text;
    EXPECT_NE(dynamic_cast<host::BlockReference*>(drag.At(1, nullptr, &text)), nullptr);
    EXPECT_EQ(text, std::wstring(L"RT ") + kSizeTable);
    // The returned pointer is the entity the drag holds, not a copy, so a change made through it
    // shows in the drag.
    EXPECT_EQ(drag.At(2, nullptr, &text), line);
    EXPECT_EQ(text, std::wstring(L"RT ") + kSizeTable);
    const auto start = line->StartPoint();
    const auto end = line->EndPoint();
    ASSERT_TRUE(start && end);
    EXPECT_DOUBLE_EQ(start->x, 100);
    EXPECT_DOUBLE_EQ(start->y, 200);
    EXPECT_DOUBLE_EQ(end->x, 1100);
    EXPECT_DOUBLE_EQ(end->y, 200);
}

TEST_F(DragPiecePairTest, WithoutADragOrAPaletteNothingIsAppended)
{
    EXPECT_EQ(DuctCore_MakeDragLine({0, 0, 0}, {1, 0, 0}, nullptr, &Palette()), nullptr);
    EXPECT_EQ(DuctCore_MakeDragLine({0, 0, 0}, {1, 0, 0}, &record, nullptr), nullptr);
    // A record whose drag is never set; the call must answer null for it just as for a null
    // record.
    dragdata orphan;
    EXPECT_EQ(DuctCore_MakeDragLine({0, 0, 0}, {1, 0, 0}, &orphan, &Palette()), nullptr);
    // One check covers all three refused calls: none may leave half a pair behind.
    EXPECT_EQ(drag.Length(), 0);
}

TEST_F(DragPiecePairTest, TheSwitchShowsTheBlockOrTheLineOfTheLastPair)
{
    drag.Append(new host::Line({0, 0, 0}, {1, 0, 0}), L"earlier");
    ASSERT_NE(DuctCore_MakeDragLine({0, 0, 0}, {500, 0, 0}, &record, &Palette()), nullptr);
    // 1 shows the block and 0 the line. The pair is the last two entries, here indexes 1 and 2 of
    // three.
    DuctCore_SetDragPieceVisibility(&drag, 1);
    EXPECT_TRUE(Enabled(0)) << "entities before the pair are left alone";
    EXPECT_TRUE(Enabled(1));
    EXPECT_FALSE(Enabled(2));
    DuctCore_SetDragPieceVisibility(&drag, 0);
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_EQ(drag.Length(), 3) << "nothing appended or removed";

    CDrag single;
    single.Append(new host::Line({0, 0, 0}, {1, 0, 0}));
    DuctCore_SetDragPieceVisibility(&single, 1);  // fewer than two: left as it is
    int flag = -1;
    (void)single.At(0, &flag);
    EXPECT_NE(flag, 0);
    // A null drag has no result to compare; the call just has to return.
    DuctCore_SetDragPieceVisibility(nullptr, 1);
}

}  // namespace
}  // namespace tarvo::testing
