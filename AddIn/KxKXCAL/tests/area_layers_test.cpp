// The calculation-area layer switches: both layers on or off together, a layer the drawing lacks
// left alone, and the ventilation command leaving both off whatever they were before.
#include "AddIn/KxKXCAL/commands/area_layers.h"

#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <optional>

namespace {

constexpr wchar_t kNValueLayer[] = L"_KX_N値計算区画";
constexpr wchar_t kGasLayer[] = L"_KX_ガス使用量計算区画";

class AreaLayersTest : public kxcal_test::CalTablesFixture {
protected:
    void AddLayer(const wchar_t* name, bool off)
    {
        auto record = std::make_unique<host::LayerRecord>(name);
        ASSERT_EQ(record->SetOff(off), host::Status::Ok);
        ASSERT_TRUE(
            host::OpenForWrite<host::SymbolTable>(Db().LayerTableId())->Add(std::move(record)));
    }
    // Whether the layer is off; nullopt when the drawing has no such layer.
    std::optional<bool> IsOff(const wchar_t* name)
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        const auto id = table->GetId(name);
        if (!id)
            return std::nullopt;
        return host::OpenForRead<host::LayerRecord>(*id)->IsOff();
    }
};

TEST_F(AreaLayersTest, BothLayersSwitchTogetherAndAMissingOneIsLeftAlone)
{
    AddLayer(kNValueLayer, true);
    kxcal::RunLayersOn();
    EXPECT_EQ(IsOff(kNValueLayer), false);
    EXPECT_EQ(IsOff(kGasLayer), std::nullopt) << "the missing layer is not made";
    kxcal::RunLayersOff();
    EXPECT_EQ(IsOff(kNValueLayer), true);
    EXPECT_EQ(IsOff(kGasLayer), std::nullopt);

    AddLayer(kGasLayer, true);
    kxcal::RunLayersOn();
    EXPECT_EQ(IsOff(kNValueLayer), false);
    EXPECT_EQ(IsOff(kGasLayer), false);
}

TEST_F(AreaLayersTest, AfterTheVentilationCommandBothLayersAreOff)
{
    AddLayer(kNValueLayer, false);
    AddLayer(kGasLayer, false);
    // No answer queued: the main dialog is cancelled at once.
    kxcal::RunVentilationWithAreaLayers();
    EXPECT_EQ(IsOff(kNValueLayer), true);
    EXPECT_EQ(IsOff(kGasLayer), true);
}

}  // namespace
