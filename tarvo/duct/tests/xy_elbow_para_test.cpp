// The X/Y swing elbow's parameter list: the calculator's geometry through the X/Y elbow writer.
#include "tarvo/duct/symbols/xy_elbow_para.h"

#include "para_writers_fixture.h"

#include "tarvo/duct/params/elbow_writers.h"

namespace tarvo_test {
namespace {

class XYElbowParaTest : public ParaWritersTest {};

TEST_F(XYElbowParaTest, TheCalculatorsElbowIsWrittenThroughTheXYWriter)
{
    m_calculator->code = L"LJD420Y";
    m_calculator->vsNo = 5;
    m_calculator->sizes = Sizes();
    m_calculator->angleDeg = 45.0;
    EXPECT_EQ(DuctCore_MakeXYElbowDuctPara(0, 0, 0, 0, 1, 1, 30.0, 120.0, 2, 0), 0);
    EXPECT_EQ(m_calculator->calls, 1);
    EXPECT_EQ(m_calculator->angleSeen, 30.0);
    EXPECT_TRUE(Holds(L"複線PG:LJD420Y"));
    EXPECT_TRUE(Holds(L"VsNo:5"));
    EXPECT_TRUE(Holds(L"ARM1:30.000000"));
    EXPECT_TRUE(Holds(L"D1:100.000000"));

    // The list the writer gives for that geometry, the generated groups freed (the sanitizer's
    // leak check fails the run otherwise).
    const host::StringList made = List();
    DuctCore_WriteXYElbowPara(0, 0, 0, 0, 0, 1, 1, 30.0, 120.0, 2, L"LJD420Y", 5, 45.0, Sizes());
    EXPECT_EQ(List(), made);
}

TEST_F(XYElbowParaTest, WithoutAFittingTheHeaderAloneIsWritten)
{
    tarvo::duct::SetFittingCalculator(nullptr);
    EXPECT_EQ(DuctCore_MakeXYElbowDuctPara(0, 0, 0, 0, 0, 0, 0.0, 90.0, 0, 0), 0);
    EXPECT_EQ(m_calculator->calls, 0);
    ExpectHeaderWithoutFitting();
}

}  // namespace
}  // namespace tarvo_test
