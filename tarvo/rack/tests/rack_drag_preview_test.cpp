// The rack drag preview: the pieces and texts each kind appends, the slot it fills and the
// block definitions a new preview leaves behind.
#include "tarvo/rack/rack_drag_preview.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"

namespace tarvo::rack {
namespace {

// Each test builds previews of several kinds in one drag and reads the texts and block definitions
// left after each build. A build replaces what the one before it put into the drag, so no test
// clears the drag in between.
class RackDragPreviewTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The texts checked below begin with this parts folder, so the settings have to name the
        // file before a preview is built.
        tarvo::testing::WriteBytes(Root() / "Windows" / "Rack.ini",
                                   "[環境設定]\n標準部品=C:\\kx\\Parts\n");
        tarvo::Settings().settingsFile = L"Rack.ini";
        builder.emplace();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackRouteLevel = RackBranchLevel = 2500;
    }
    void TearDown() override
    {
        // The drag's entities are removed while the drawing that holds their blocks still exists.
        drag.RemoveAll(1);
        builder.reset();
        TarvoTest::TearDown();
    }
    // Counts all block definitions of the drawing, so a definition that stays behind after its
    // preview is gone shows as a surplus.
    std::size_t BlockCount()
    {
        host::Database& db = builder->Db();
        return db.OpenForRead<host::BlockTable>(db.BlockTableId())->Records().size();
    }
    std::wstring TextAt(int i)
    {
        std::wstring text;
        drag.At(i, nullptr, &text);
        return text;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    CDrag drag;
};

TEST_F(RackDragPreviewTest, ElbowThenTeeLeavesOnlyTheTee)
{
    CCRackView palette;
    // Style 1 selects the 子桁 folder and a code ending in A; style 0, set further down, selects the
    // 親桁 folder.
    palette.girderStyleChoice = 1;
    const std::size_t before = BlockCount();
    BuildRackDragPreview(0, drag, {5000, 0, 0}, {0, 0, 0}, {5000, 4000, 0}, {}, {}, palette);
    ASSERT_EQ(drag.Length(), 1);
    EXPECT_EQ(TextAt(0), L"LXX C:\\kx\\Parts\\経路部品\\ｹｰﾌﾞﾙﾗｯｸ\\子桁\\水平エルボ.csv");
    EXPECT_EQ(RackPieceTable[0].code, L"LJDF2A");
    EXPECT_EQ(RackPieceTable[0].level, 2500.0);
    EXPECT_EQ(RackPieceTable[0].count, 1.0);
    EXPECT_EQ(BlockCount(), before + 1);
    palette.girderStyleChoice = 0;
    BuildRackDragPreview(1, drag, {2500, 0, 0}, {0, 0, 0}, {5000, 0, 0}, {2500, -3000, 0}, {},
                         palette);
    ASSERT_EQ(drag.Length(), 1);
    // A result of 0 means that the text starts with the tag and the folder; the table's own file
    // name is left open.
    EXPECT_EQ(TextAt(0).rfind(L"TXX C:\\kx\\Parts\\経路部品\\ｹｰﾌﾞﾙﾗｯｸ\\親桁\\", 0), 0u);
    EXPECT_EQ(BlockCount(), before + 1) << "the elbow's definition is gone";
    // Kind 8 adds no piece but still removes the preview before it, so the block count falls back
    // to its starting value.
    BuildRackDragPreview(8, drag, {}, {}, {}, {}, {}, palette);
    EXPECT_EQ(drag.Length(), 0);
    EXPECT_EQ(BlockCount(), before);
}

// The number of tags is also the number of slots a kind fills: kind 5 fills four, the last two
// with the same tag. Only the first three characters are compared, as the table's path follows the
// tag.
TEST_F(RackDragPreviewTest, KindsCarryTheirTags)
{
    struct Case {
        int kind;
        std::vector<std::wstring> tags;
    } cases[] = {
        {3, {L"CXX"}},
        {4, {L"CXX", L"HXX"}},
        {5, {L"SLX", L"SDX", L"SUX", L"SUX"}},
        {7, {L"SLX", L"SDX"}},
    };
    CCRackView palette;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BuildRackDragPreview(c.kind, drag, {0, 0, 0}, {-1000, 0, 0}, {0, 1000, 0}, {1000, 0, 0}, {},
                             palette);
        ASSERT_EQ(drag.Length(), static_cast<int>(c.tags.size()));
        for (int i = 0; i < drag.Length(); ++i)
            EXPECT_EQ(TextAt(i).substr(0, 3), c.tags[i]);
    }
    EXPECT_TRUE(palette.sizeChangeElbowShown);
}

}  // namespace
}  // namespace tarvo::rack
