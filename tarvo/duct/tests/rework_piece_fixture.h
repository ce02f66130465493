// A drawing for the piece rework: single-line route pieces with a rectangular duct's records,
// duct fittings with connection marks, and readings of a piece's marks and attributes.
#pragma once

#include "duct_route_builder.h"
#include "duct_run_fixture.h"
#include "hatch_duct_piece_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

using ReworkItems = std::vector<std::pair<std::wstring, std::wstring>>;

// The fixture gives each test a drawing with a length layer, a route builder and known duct
// options. A test draws a piece with Piece and a fitting with Fitting, runs the duct call on their
// ids, then reads the drawing back through Marks and Attr, so results are judged by what the block
// and its record hold afterwards.
class ReworkPieceTest : public HatchDuctPieceTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in the base SetUp returns from that function alone; the wrapper
        // stops this one too, before a layer is added to a half-made drawing.
        ASSERT_NO_FATAL_FAILURE(HatchDuctPieceTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXLENGTH_LAYER));
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        // Tests change these options through the same accessor, so the values they start from are
        // set here, after the base class has had its turn.
        duct::DuctOptions().elRoute = false;
        duct::DuctOptions().rvmVariant = false;
        duct::DuctOptions().realDecimals = 0;
    }
    void TearDown() override
    {
        // The builder was made on Db(), so it is released before the base class tears down.
        builder.reset();
        HatchDuctPieceTest::TearDown();
    }

    // S016 must stay first, as the rebuild test replaces the shape through index 0. S304 starts at
    // "0", which lets a test tell an untouched piece from a refitted one.
    static ReworkItems PieceItems()
    {
        return {{L"S016", L"KAKU"}, {L"S121", L"400"},  {L"S122", L"300"},
                {L"S401", L"2500"}, {L"SELV", L"3500"}, {L"S304", L"0"}};
    }

    // The record is a header with the item count, then one string per item with a column number
    // that counts up from 10. PieceItems gives "6|RT-001|1.00|", "S016|KAKU|2|1|10|1|",
    // "S121|400|2|1|11|1|" and so on.
    static void WriteItems(host::ObjectId id, const ReworkItems& items)
    {
        host::StringList record{host::Format(L"%d|RT-001|1.00|", static_cast<int>(items.size()))};
        int column = 10;
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|2|1|" + std::to_wstring(column++) + L"|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }

    // A single-line route piece along start-end (inserted at start) with length points a, b.
    host::ObjectId Piece(host::Point3d start, host::Point3d end, host::Point3d a, host::Point3d b,
                         const ReworkItems& items = PieceItems())
    {
        host::Line line(start, end);
        host::ObjectId id;
        // ASSERT cannot be used in a function that returns a value, so a failure is recorded here
        // and the test goes on with whatever id holds.
        EXPECT_EQ(RuleComn_rootBlock(&line, a, b, &id, nullptr), 0);
        WriteItems(id, items);
        return id;
    }

    // A fitting at `at` with connection marks at the ports.
    host::ObjectId Fitting(host::Point3d at, const std::vector<host::Point3d>& ports,
                           const host::StringList& para = {})
    {
        return builder->Fitting(L"RBL-E01", at, ports, para, 400, 300, 2500);
    }

    // The part's marks on the layer in world points, in block order.
    static std::vector<host::Point3d> Marks(host::ObjectId part, const std::wstring& layer)
    {
        // Both lists are filled by the call and the world points are handed back. Its result is
        // dropped, so a part that cannot be read looks the same as one without marks.
        std::vector<host::Point3d> world;
        std::vector<host::Point3d> block;
        (void)DuctCore_CollectLayerPoints(part, world, block, layer);
        return world;
    }

    // Erases the first count marks on the layer from the part's block.
    static void EraseMarks(host::ObjectId part, const std::wstring& layer, int count)
    {
        // The block id is copied out so that the reference is closed again before the block and
        // its entities are opened.
        host::ObjectId blockId;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            ASSERT_TRUE(reference);
            blockId = reference->BlockRecordId();
        }
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        ASSERT_TRUE(block);
        // The count drops only on a point of the wanted layer. A count of 0 erases nothing, and a
        // count above the marks present ends without a failure, so a caller who needs them all
        // gone checks with Marks.
        for (const host::ObjectId id : block->EntityIds()) {
            if (count == 0)
                break;
            auto point = host::OpenForWrite<host::PointEntity>(id);
            if (point && host::EqualCaseless(point->Layer(), layer)) {
                ASSERT_EQ(point->Erase(), host::Status::Ok);
                --count;
            }
        }
    }

    // An attribute the record does not have reads as an empty string, which differs from the "0"
    // that S304 starts with.
    static std::wstring Attr(host::ObjectId id, const std::wstring& attributeId)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attributeId);
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
};

}  // namespace tarvo::testing
