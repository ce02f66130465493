// The equipment wiring commit's reading of its records: the equipment ids of a wire resolved
// only through the working drawing, and the rise text of a straight piece.
#include "tarvo/wiring/equipment_wiring_commit.h"

#include "tarvo/wiring/wiring_item_groups.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

class EquipmentWiringCommitTest : public RouteDrawingTest {
protected:
    host::ObjectId AddLine()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space
            ->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d(10, 0, 0)))
            .value();
    }
};

TEST_F(EquipmentWiringCommitTest, AWireRecordNamesOnlyALiveObjectOfTheDrawing)
{
    const host::ObjectId live = AddLine();
    EXPECT_EQ(wiring::EquipmentOfWireRecord(wiring::WiringEquipmentIdText(live)), live);

    const host::ObjectId erased = AddLine();
    ASSERT_EQ(host::OpenForWrite<host::Entity>(erased)->Erase(), host::Status::Ok);
    const host::ObjectId unknown = host::ObjectId::FromBits(live.Bits() + 100000);
    const host::ObjectId otherDrawing =
        host::ObjectId::FromBits(((live.Bits() >> 32) + 7) << 32 | (live.Bits() & 0xffffffffu));
    for (const std::wstring& text :
         {wiring::WiringEquipmentIdText(erased), wiring::WiringEquipmentIdText(unknown),
          wiring::WiringEquipmentIdText(otherDrawing), std::wstring(L""), std::wstring(L"12x"),
          std::wstring(L"-5"), std::wstring(L"99999999999999999999999")}) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_TRUE(wiring::EquipmentOfWireRecord(text).IsNull());
    }
}

TEST(EquipmentWireRise, TheRiseSumsBothEquipmentsDistanceFromThePieceHeight)
{
    const double level = 2400;
    const double higher = 2900;
    EXPECT_EQ(wiring::WireRiseText(2400, nullptr, nullptr), L"0");
    EXPECT_EQ(wiring::WireRiseText(2400, &level, &level), L"0.000000");
    EXPECT_EQ(wiring::WireRiseText(2400, &level, &higher), L"500.000000");
    EXPECT_EQ(wiring::WireRiseText(2400, nullptr, &higher), L"500.000000");
    EXPECT_EQ(wiring::WireRiseText(3000, &higher, &level), L"700.000000");
}

}  // namespace
}  // namespace tarvo::testing
