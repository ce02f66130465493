// The X/Y swing elbow's parameter list: the calculator's geometry through the X/Y elbow writer.
#include "tarvo/duct/symbols/xy_elbow_para.h"

#include "ductform/model/entity_model.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/palette/duct_palette_state.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using tarvo::duct::FittingGeometry;

// Reports an X/Y elbow with a generated group, so that a maker that does not free it leaks,
// and keeps the arguments it was handed.
class XYElbowCalculator : public tarvo::duct::FittingCalculator {
public:
    int calls = 0;
    int upDownSeen = -1;
    int swingNoSeen = -1;
    double arm1Seen = 0.0;
    double arm2Seen = 0.0;
    int swhTypeSeen = -1;

    void CalcXYElbowGeometry(int, int, int, int upDown, int swingNo, double arm1, double arm2,
                             int swhType, FittingGeometry& out) override
    {
        ++calls;
        upDownSeen = upDown;
        swingNoSeen = swingNo;
        arm1Seen = arm1;
        arm2Seen = arm2;
        swhTypeSeen = swhType;
        KXEntity item{};
        out.groups = KXGrpAppendEntity(nullptr, &item);
        out.result = 1;
        out.code = L"LJD420Y";
        out.vsNo = 5;
        out.doubleLineAngleDeg = 45.0;
        for (int i = 0; i < tarvo::duct::kFittingSizeSlots; ++i)
            out.sizes[static_cast<std::size_t>(i)] = 200.0 + i;
    }
};

class XYElbowParaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        DuctCore_SetSymbolLength(200.0);
        DuctCore_SetDisplayScale(1.0);
        tarvo::duct::DuctOptions().realDecimals = 8;
    }
    void TearDown() override { tarvo::ResetProcessState(); }
    static bool Has(const wchar_t* item)
    {
        const host::StringList& list = DuctCore_GetRouteAttrArray();
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(XYElbowParaTest, TheCalculatorsElbowIsWrittenThroughTheXYWriter)
{
    auto calculator = std::make_shared<XYElbowCalculator>();
    tarvo::duct::SetFittingCalculator(calculator);
    EXPECT_EQ(DuctCore_MakeXYElbowDuctPara(0, 0, 0, 0, 1, 1, 30.0, 120.0, 2, 0), 0);
    EXPECT_EQ(calculator->calls, 1);
    EXPECT_EQ(calculator->upDownSeen, 1);
    EXPECT_EQ(calculator->swingNoSeen, 1);
    EXPECT_EQ(calculator->arm1Seen, 30.0);
    EXPECT_EQ(calculator->arm2Seen, 120.0);
    EXPECT_EQ(calculator->swhTypeSeen, 2);
    EXPECT_TRUE(Has(L"複線PG:LJD420Y"));
    EXPECT_TRUE(Has(L"VsNo:5"));
    EXPECT_TRUE(Has(L"ARM1:30.000000"));
    EXPECT_TRUE(Has(L"D1:200.000000"));

    // The same list the writer gives for that geometry.
    const host::StringList made = DuctCore_GetRouteAttrArray();
    FittingGeometry geometry;
    for (int i = 0; i < tarvo::duct::kFittingSizeSlots; ++i)
        geometry.sizes[static_cast<std::size_t>(i)] = 200.0 + i;
    DuctCore_WriteXYElbowPara(0, 0, 0, 0, 0, 1, 1, 30.0, 120.0, 2, L"LJD420Y", 5, 45.0,
                              geometry.sizes);
    EXPECT_EQ(DuctCore_GetRouteAttrArray(), made);
}

TEST_F(XYElbowParaTest, WithoutAFittingTheHeaderAloneIsWritten)
{
    tarvo::duct::SetFittingCalculator(nullptr);
    EXPECT_EQ(DuctCore_MakeXYElbowDuctPara(0, 0, 0, 0, 0, 0, 0.0, 90.0, 0, 0), 0);
    EXPECT_TRUE(Has(L"複線PG:"));
    EXPECT_TRUE(Has(L"VsNo:0"));
    EXPECT_FALSE(Has(L"D1:200.000000"));
}

}  // namespace
