// 情報取得: the texts for each missing item, and what a picked appliance gives the dialog.
#include "AddIn/KXEC/commands/appliance_reading.h"
#include "AddIn/KXEC/tests/appliance_fixture.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

using namespace kxec_test;

TEST(ApplianceReading, EachMissingItemHasItsText)
{
    EXPECT_EQ(MissingItemText(MissingItem::Capacity), L"容量が未設定です");
    EXPECT_EQ(MissingItemText(MissingItem::Number), L"番号が未設定です");
    EXPECT_EQ(MissingItemText(MissingItem::Voltage), L"電圧が未設定です");
    EXPECT_EQ(MissingItemText(MissingItem::PowerKind), L"電源種別が未設定です");
    EXPECT_EQ(MissingItemText(MissingItem::None), L"未設定項目が存在します");
}

TEST(ApplianceReading, IncompleteOrUnlabelledAppliancesGiveNothing)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    // Without the main plug-in the power kinds cannot be read: a complete appliance has no label.
    const auto complete = Appliance(drawing, L"EQ-1", Complete());
    const auto noNumber = Appliance(drawing, L"EQ-2", With(Complete(), L"S007", L"－"));
    EXPECT_FALSE(ReadBackCircuitInfo(complete, CircuitContext{}));
    EXPECT_FALSE(ReadBackCircuitInfo(noNumber, CircuitContext{}));
    EXPECT_FALSE(ReadBackCircuitInfo(host::ObjectId(), CircuitContext{}));
}

}  // namespace
}  // namespace kxec
