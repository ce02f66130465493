// A sheet's page frames: the closed polylines of the page layer, in reading order.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/editor/page_frames.h"

#include <gtest/gtest.h>

#include <memory>

namespace host {
namespace {

void AddBox(Database& db, double left, double top, std::wstring_view layer, bool closed = true)
{
    auto box = std::make_unique<Polyline>();
    const Point2d corners[] = {{left, top}, {left + 10, top}, {left + 10, top - 8}, {left, top - 8}};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(box->AddVertexAt(i, corners[i]), Status::Ok);
    ASSERT_EQ(box->SetClosed(closed), Status::Ok);
    ASSERT_TRUE(FindOrAddLayer(db, layer));
    ASSERT_EQ(box->SetLayer(layer), Status::Ok);
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space->AppendEntity(std::move(box)));
}

TEST(PageFrames, AreTheLayersClosedBoxesRowByRowFromTheTopLeft)
{
    Database db = Database::CreateDefault();
    AddBox(db, 20, -10, L"PAGE");  // second row, right
    AddBox(db, 20, 0, L"PAGE");    // first row, right
    AddBox(db, 0, -10, L"page");   // second row, left: the layer in another case
    AddBox(db, 0, 0, L"PAGE");     // first row, left
    AddBox(db, 40, 0, L"OTHER");   // another layer
    AddBox(db, 60, 0, L"PAGE", false);  // open: no frame
    const std::vector<Extents2d> frames = PageFrames(db, L"Page");
    const Point2d topLefts[] = {{0, 0}, {20, 0}, {0, -10}, {20, -10}};
    ASSERT_EQ(frames.size(), std::size(topLefts));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(frames[i].Min().x, topLefts[i].x);
        EXPECT_DOUBLE_EQ(frames[i].Max().y, topLefts[i].y);
        EXPECT_DOUBLE_EQ(frames[i].Max().x - frames[i].Min().x, 10.0);
    }
    EXPECT_TRUE(PageFrames(db, L"NONE").empty());
}

}  // namespace
}  // namespace host
