// A bus-duct piece (its $BD1 set) rebuilt along its ends after an edit is drawn as a bus duct
// again: without flanges, where an ordinary duct piece gets them back.
#include "hatch_duct_piece_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Draws a rectangular piece, writes the link and attribute records that go with it, rebuilds it
// through the route-edit code and counts the fine lines of the result. CollectRouteRun must fill
// the snapshot before RebuildRoutePart can use it. The two cases differ only in the $BD1 item, so
// a different line count after the rebuild can come only from that record.
class BusDuctRebuildTest : public HatchDuctPieceTest {
protected:
    // A drawn rectangular double-line piece 3000 long and 400 wide in model space, with its
    // route record and its items.
    host::ObjectId DrawnPiece(const wchar_t* bd1)
    {
        // The bd1 value goes into the attribute record below and not into this request, so both
        // cases start out drawn alike, with flanges.
        duct::DuctPieceRequest request = Rectangular(3000, 400);
        EXPECT_EQ(Draw(request), 0);
        // The drawn piece is moved out of m_piece here, so every call has to draw a new one first.
        const host::ObjectId id = duct::preview::AddSymbolToModelSpace(std::move(m_piece));
        EXPECT_FALSE(id.IsNull());
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, L"KX_LINK", {L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|1|"}),
                  hostutil::XDataWrite::Written);
        const std::vector<std::pair<std::wstring, std::wstring>> items{
            {L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
            {L"S401", L"2700"}, {L"S303", L"SA"},  {L"$BD1", bd1}};
        // The first field is the number of items that follow, taken from the list so that the two
        // stay in step. Columns count up from 10: the second item becomes "S121|400|2|1|11|1|".
        host::StringList record{host::Format(L"%d|RT-001|1.00|", static_cast<int>(items.size()))};
        int column = 10;
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|2|1|" + std::to_wstring(column++) + L"|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
        return id;
    }
};

TEST_F(BusDuctRebuildTest, ABusDuctPieceRebuiltAfterAnEditKeepsItsFlangesOff)
{
    struct Case {
        const char* what;
        const wchar_t* bd1;
        bool flanges;
    };
    const Case cases[] = {
        {"an ordinary duct piece", L"0", true},
        {"a bus-duct piece", L"1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = DrawnPiece(c.bd1);
        ASSERT_GT(CountOf(Lines(), IsFineLine), 0u) << "drawn with flanges at first";
        routeedit::RoutePieceSnapshot snapshot;
        ASSERT_EQ(CollectRouteRun(piece, snapshot, nullptr), 0);

        RebuildRoutePart(piece, snapshot.origin, snapshot, nullptr, nullptr, nullptr);

        // The block is looked up again through the reference, so that the lines counted next are
        // those the piece shows after the rebuild and not those of the first drawing.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        m_block = reference->BlockRecordId();
        reference.Close();
        EXPECT_EQ(CountOf(Lines(), IsFineLine) > 0, c.flanges);
        EXPECT_EQ(duct::DuctEngine().BusDuctMode, 0) << "the switch is put back";
    }
}

}  // namespace
}  // namespace tarvo::testing
