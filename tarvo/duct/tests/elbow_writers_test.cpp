// The elbow parameter writers: the case table of writer, code, shape and options, the canonical
// full lists, the angles, and the route writers over a test calculator and the default one.
#include "tarvo/duct/params/elbow_writers.h"

#include "para_writers_fixture.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using tarvo::duct::FittingGeometry;
using tarvo::duct::FittingSizeRecord;

using TestCalculator = tarvo_test::ReportingCalculator;

class ElbowWritersTest : public tarvo_test::ParaWritersTest {};

enum class Writer { Plain, XY, Make, Rise, Slope, InclineDown, InclineUp, At45 };

const char* Name(Writer writer)
{
    switch (writer) {
        case Writer::Plain:
            return "plain";
        case Writer::XY:
            return "X/Y swing";
        case Writer::Make:
            return "plain from the calculator";
        case Writer::Rise:
            return "rise";
        case Writer::Slope:
            return "slope";
        case Writer::InclineDown:
            return "incline down";
        case Writer::InclineUp:
            return "incline up";
        case Writer::At45:
            return "45-degree";
    }
    return "";
}

// Runs a writer with the code (the given geometry, or the test calculator's) and update 0.
void RunWriter(Writer writer, TestCalculator& calculator, const std::wstring& code, int shape,
               int upDown, double arm1, double arm2, const FittingSizeRecord& sizes)
{
    calculator.code = code;
    calculator.sizes = sizes;
    const host::Point3d origin{};
    double angle = 45.0;
    switch (writer) {
        case Writer::Plain:
            DuctCore_WritePlainElbowPara(0, shape, 0, 0, arm1, arm2, code, 3, 0, 45.0, sizes);
            break;
        case Writer::XY:
            DuctCore_WriteXYElbowPara(0, shape, 0, 0, 0, upDown, 0, arm1, arm2, 0, code, 3, 45.0,
                                      sizes);
            break;
        case Writer::Make:
            DuctCore_MakeElbowDuctPara({}, shape, 0, 0, 0, arm1, arm2, 0, 0, 0, 0);
            break;
        case Writer::Rise:
            DuctCore_WriteElbowPara({}, shape, 0, 0, 0, upDown, 0, arm1, 0, 0, 0, 0);
            break;
        case Writer::Slope:
            DuctCore_WriteElbowParaEx({}, shape, 0, 0, 0, upDown, 0, arm1, 0, 0, angle, 0);
            break;
        case Writer::InclineDown:
            DuctCore_WriteInclineDownElbowPara({}, shape, 0, 0, 0, upDown, arm1, origin, origin,
                                               0.0, 0, 0, 0);
            break;
        case Writer::InclineUp:
            DuctCore_WriteInclineUpElbowPara({}, shape, 0, 0, 0, upDown, arm1, origin, origin, 0.0,
                                             0, 0, 0);
            break;
        case Writer::At45:
            DuctCore_Write45ElbowPara({}, shape, 0, 0, upDown, 0, 0, arm1, arm2, origin, origin,
                                      angle, 0, 0);
            break;
    }
}

TEST_F(ElbowWritersTest, EachWriterGivesEachCodeItsHeaderAndBlock)
{
    struct Case {
        Writer writer;
        const wchar_t* code;
        int shape;
        bool rvm;
        const wchar_t* partName;
        const wchar_t* program;
        std::size_t blockStart;
        const wchar_t* firstSizeItem;  // null: header alone
        std::size_t blockItems;
    };
    const Case cases[] = {
        {Writer::Plain, L"LJD120", 1, false, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 12},
        {Writer::Plain, L"LJD120", 1, true, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 15},
        {Writer::Plain, L"ljd120t", 1, false, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 12},
        {Writer::Plain, L"LJD121K", 1, true, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 12},
        {Writer::Plain, L"LJD420", 0, false, L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"D1:100", 7},
        {Writer::Plain, L"LJD420X", 0, false, L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, nullptr, 0},
        {Writer::Plain, L"LJD421", 0, false, L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"D1:100", 5},
        {Writer::Plain, L"LMJD12A", 1, false, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 13},
        {Writer::Plain, L"LJD126", 1, false, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 12},
        {Writer::Plain, L"LJD121", 1, false, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 12},
        {Writer::Make, L"LJD120", 1, false, L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", 16, L"W1:100", 12},
        {Writer::XY, L"LJD120T", 1, false, L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, L"W1:100", 12},
        {Writer::XY, L"LJD121K", 1, false, L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, nullptr, 0},
        {Writer::XY, L"LJD420Y", 0, false, L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, L"D1:100", 7},
        {Writer::XY, L"LJD421X", 0, false, L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, L"D1:100", 5},
        {Writer::Rise, L"LJD120", 1, true, L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, L"W1:100", 15},
        {Writer::Rise, L"LJD120", 1, false, L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, L"W1:100", 12},
        {Writer::Rise, L"LJD121K", 1, false, L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, L"W1:100", 12},
        {Writer::Rise, L"LJD421", 0, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, L"D1:100", 5},
        {Writer::Rise, L"LJD420X", 0, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, nullptr, 0},
        {Writer::Slope, L"LJD120T", 1, false, L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, L"W1:100", 12},
        {Writer::Slope, L"LJD421", 0, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, nullptr, 0},
        {Writer::InclineDown, L"LJD420", 0, false, L"丸立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", 17, L"D1:100",
         7},
        {Writer::InclineUp, L"LJD120", 1, false, L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", 17, L"W1:100",
         12},
        {Writer::At45, L"LJD421Y", 0, false, L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, L"D1:100", 5},
        {Writer::At45, L"LJD121K", 1, false, L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, L"W1:100", 12},
        {Writer::At45, L"LJD126", 1, false, L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", 18, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.writer)) + " " + host::ToUtf8(c.code) +
                     (c.rvm ? " RVM" : ""));
        tarvo::duct::DuctOptions().rvmEngineVariant = c.rvm;
        RunWriter(c.writer, *m_calculator, c.code, c.shape, 1, 90.0, 180.0, Sizes());
        const host::StringList& list = List();
        ASSERT_EQ(list.size(), c.blockStart + c.blockItems);
        EXPECT_EQ(list[0], c.partName);
        EXPECT_EQ(list[1], c.program);
        EXPECT_EQ(list[c.blockStart - 1], L"複線倍率:1.0");
        EXPECT_EQ(list[c.blockStart - 2].rfind(L"複線角度:", 0), 0u);
        if (c.firstSizeItem != nullptr) {
            EXPECT_EQ(list[c.blockStart].rfind(c.firstSizeItem, 0), 0u)
                << host::ToUtf8(list[c.blockStart]);
        }
    }
}

TEST_F(ElbowWritersTest, TheRiseElbowOfLJD120IsWrittenInFull)
{
    DuctCore_SetElbowSide(1);
    tarvo::duct::DuctEngine().route.DisplayFactor = 1.5;
    FittingSizeRecord sizes{};
    const double values[] = {400, 250, 400, 250, 100, 120, 200, 90, 150, 0, 30, 30, 50, 10, 20};
    for (std::size_t i = 0; i < std::size(values); ++i)
        sizes[i] = values[i];
    m_calculator->vsNo = 5;
    const host::StringList common = {
        L"角立ｴﾙﾎﾞｰ",     L"単線PG:SUElbow", L"単線角度:0.0",    L"単線倍率:1.500000",
        L"直付二又:二又", L"髭有無:有",      L"ARM1:270.000000", L"ARM2:270.000000",
        L"UPDOWN:0",      L"SWHTYPE:0",      L"ARML:200.000000", L"複線PG:LJD120",
        L"VsNo:5",        L"材質:2",         L"Hatch:",          L"複線角度:90.000000",
        L"複線倍率:1.0",  L"W1:400.000000",  L"H1:250.000000",   L"W2:400.000000",
        L"H2:250.000000", L"L1:100.000000",  L"L2:120.000000",   L"R2:200.000000",
        L"A2:90.000000",  L"Z2:150",         L"-9:0.000000",     L"F1:30.000000",
        L"F2:30.000000"};
    struct Case {
        bool rvm;
        host::StringList expected;
    };
    host::StringList withRvm = common;
    withRvm.insert(withRvm.end(), {L"R1:50.000000", L"SL:10.000000", L"EL:20.000000"});
    const Case cases[] = {{false, common}, {true, withRvm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rvm ? "RVM" : "standard");
        tarvo::duct::DuctOptions().rvmEngineVariant = c.rvm;
        m_calculator->code = L"LJD120";
        m_calculator->sizes = sizes;
        DuctCore_WriteElbowPara({}, 1, 1, 1, 2, 0, 0, 270.0, 0, 0, 0, 0);
        EXPECT_EQ(List(), c.expected);
        EXPECT_EQ(List().size(), c.rvm ? 32u : 29u);
    }
}

TEST_F(ElbowWritersTest, TheRoundLJD420ElbowIsWrittenInFull)
{
    DuctCore_SetElbowSide(2);
    FittingSizeRecord sizes{};
    const double values[] = {200, 200, 150, 150, 50, 300, 90};
    for (std::size_t i = 0; i < std::size(values); ++i)
        sizes[i] = values[i];
    DuctCore_WritePlainElbowPara(0, 0, 0, 0, 0.0, 90.0, L"LJD420", 1, 0, 360.0004, sizes);
    const host::StringList expected = {
        L"丸ｴﾙﾎﾞｰ",         L"単線PG:Elbow",  L"単線角度:0.0",        L"単線倍率:1.000000",
        L"直付二又:直付",   L"髭有無:無",     L"ARM1:0.000000",       L"ARM2:90.000000",
        L"ARML:200.000000", L"ELBRL:2",       L"複線PG:LJD420",       L"VsNo:1",
        L"材質:0",          L"Hatch:",        L"複線角度:360.000000", L"複線倍率:1.0",
        L"D1:200.000000",   L"D2:200.000000", L"L1:150.000000",       L"L2:150.000000",
        L"B:50.000000",     L"R2:300.000000", L"A2:90.000000"};
    EXPECT_EQ(List(), expected);
}

TEST_F(ElbowWritersTest, ArmsAndDoubleLineAnglesFollowEachWritersRule)
{
    struct Case {
        const char* what;
        Writer writer;
        int shape;
        int upDown;
        bool routeJoin;
        double arm1;
        const wchar_t* arm2Item;
        const wchar_t* angleItem;
    };
    const Case cases[] = {
        {"rise up keeps ARM1", Writer::Rise, 1, 1, false, 270.0, L"ARM2:270.000000",
         L"複線角度:270.000000"},
        {"rise down with ARM1 270 gives 90", Writer::Rise, 1, 0, false, 270.0, L"ARM2:270.000000",
         L"複線角度:90.000000"},
        {"rise down with ARM1 90 gives 270", Writer::Rise, 0, 0, false, 90.0, L"ARM2:90.000000",
         L"複線角度:270.000000"},
        {"incline ARM2 is 0", Writer::InclineDown, 1, 1, false, 30.0, L"ARM2:0.000000",
         L"複線角度:30.000000"},
        {"rectangular incline joined onto a route turns up elbows", Writer::InclineUp, 1, 1, true,
         30.0, L"ARM2:0.000000", L"複線角度:210.000000"},
        {"rectangular incline joined, down", Writer::InclineDown, 1, 0, true, 30.0,
         L"ARM2:0.000000", L"複線角度:30.000000"},
        {"rectangular incline not joined, down", Writer::InclineDown, 1, 0, false, 270.0,
         L"ARM2:0.000000", L"複線角度:90.000000"},
        {"round incline ignores the join", Writer::InclineUp, 0, 1, true, 30.0, L"ARM2:0.000000",
         L"複線角度:30.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tarvo::duct::DuctEngine().routeJoin = c.routeJoin;
        RunWriter(c.writer, *m_calculator, L"LJD120", c.shape, c.upDown, c.arm1, 0.0, Sizes());
        EXPECT_EQ(List()[7], c.arm2Item);
        EXPECT_EQ(List()[8], L"UPDOWN:" + std::to_wstring(c.upDown));
        EXPECT_EQ(List()[15], c.angleItem);
    }
}

TEST_F(ElbowWritersTest, PlainElbowsNameTheirLengthsByCodeAndSwingElbowsAlwaysLowerCase)
{
    struct Case {
        Writer writer;
        const wchar_t* code;
        std::size_t lengthAt;
        const wchar_t* first;
        const wchar_t* second;
    };
    const Case cases[] = {
        {Writer::Plain, L"LJD120T", 20, L"L1:", L"L2:"},
        {Writer::Plain, L"LJD120", 20, L"l1:", L"l2:"},
        {Writer::XY, L"LJD120T", 22, L"l1:", L"l2:"},
        {Writer::XY, L"LJD120", 22, L"l1:", L"l2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.writer)) + " " + host::ToUtf8(c.code));
        RunWriter(c.writer, *m_calculator, c.code, 1, 0, 0.0, 90.0, Sizes());
        EXPECT_EQ(List()[c.lengthAt].rfind(c.first, 0), 0u);
        EXPECT_EQ(List()[c.lengthAt + 1].rfind(c.second, 0), 0u);
    }
}

TEST_F(ElbowWritersTest, TheSlopeAnd45DegreeWritersHandTheirAngleBack)
{
    const host::Point3d origin{};
    m_calculator->code = L"LJD120";
    m_calculator->angleDeg = 400.12345;
    double angle = 0.0;
    DuctCore_WriteElbowParaEx({}, 1, 0, 0, 0, 1, 0, 90.0, 0, 0, angle, 0);
    EXPECT_DOUBLE_EQ(angle, 40.123);
    EXPECT_EQ(List()[15], L"複線角度:40.123000");

    // The 45-degree writer: ARM1 turning up, ARM2 turning down; 0 when there is no fitting.
    struct Case {
        const char* what;
        int upDown;
        int result;
        double expectedAngle;
        const wchar_t* angleItem;
    };
    const Case cases[] = {
        {"up takes ARM1", 1, 1, 315.0, L"複線角度:315.000000"},
        {"down takes ARM2 below 360", 0, 1, 45.0, L"複線角度:45.000000"},
        {"no fitting hands back 0 whatever the list holds", 1, 0, 0.0, L"複線角度:315.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_calculator->result = c.result;
        angle = 12.0;
        DuctCore_Write45ElbowPara({}, 1, 0, 0, c.upDown, 1, 0, 315.0, 405.0, origin, origin, angle,
                                  2, 0);
        EXPECT_DOUBLE_EQ(angle, c.expectedAngle);
        EXPECT_EQ(List()[16], c.angleItem);
        EXPECT_EQ(List()[9], L"SWHTYPE:2");
        EXPECT_EQ(List()[10], L"SWINGNO:1");
    }
}

TEST_F(ElbowWritersTest, RouteWritersWriteTheCalculatorsSizesAndFreeItsGroupsEveryTime)
{
    // With a fitting reported the sizes are the calculator's; with "no fitting" still the list
    // is written, and the generated groups are freed in both cases (the sanitizer's leak check
    // fails the run otherwise).
    const Writer routeWriters[] = {Writer::Make,        Writer::Rise,      Writer::Slope,
                                   Writer::InclineDown, Writer::InclineUp, Writer::At45};
    for (const int result : {1, 0}) {
        for (const Writer writer : routeWriters) {
            SCOPED_TRACE(std::string(Name(writer)) + (result != 0 ? " fitting" : " no fitting"));
            m_calculator->result = result;
            const int before = m_calculator->calls;
            RunWriter(writer, *m_calculator, L"LJD121K", 1, 1, 90.0, 180.0, Sizes());
            EXPECT_EQ(m_calculator->calls, before + 1);
            const host::StringList& list = List();
            ASSERT_GE(list.size(), 12u);
            EXPECT_EQ(list[list.size() - 12], L"W1:100.000000");
            EXPECT_EQ(list.back(), L"F2:111.000000");
            EXPECT_NE(std::find(list.begin(), list.end(), L"VsNo:3"), list.end());
        }
    }
}

TEST_F(ElbowWritersTest, TheDefaultCalculatorFindsNoFittingAndTheWritersWriteNoSizes)
{
    tarvo::duct::SetFittingCalculator(nullptr);
    const Writer routeWriters[] = {Writer::Make,        Writer::Rise,      Writer::Slope,
                                   Writer::InclineDown, Writer::InclineUp, Writer::At45};
    for (const Writer writer : routeWriters) {
        SCOPED_TRACE(Name(writer));
        RunWriter(writer, *m_calculator, L"LJD120", 1, 1, 90.0, 180.0, Sizes());
        const host::StringList& list = List();
        EXPECT_EQ(m_calculator->calls, 0);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.back(), L"複線倍率:1.0");  // header only: no code, no size block
        EXPECT_NE(std::find(list.begin(), list.end(), L"複線PG:"), list.end());
        EXPECT_NE(std::find(list.begin(), list.end(), L"VsNo:0"), list.end());
    }
    const host::Point3d origin{};
    double angle = 30.0;
    DuctCore_Write45ElbowPara({}, 1, 0, 0, 1, 0, 0, 90.0, 0.0, origin, origin, angle, 0, 0);
    EXPECT_EQ(angle, 0.0);
}

TEST_F(ElbowWritersTest, UpdatingAnElbowInPlaceKeepsTheTailOfTheOlderList)
{
    host::StringList& list = DuctCore_GetRouteAttrArray();
    list.assign(35, L"tail");
    m_calculator->code = L"LJD420";
    m_calculator->sizes = Sizes();
    DuctCore_WriteElbowPara({}, 0, 0, 0, 0, 1, 0, 90.0, 0, 0, 0, 1);
    ASSERT_EQ(list.size(), 35u);
    EXPECT_EQ(list[0], L"丸立ｴﾙﾎﾞｰ");
    EXPECT_EQ(list[17], L"D1:100.000000");
    EXPECT_EQ(list[23], L"A2:106.000000");
    EXPECT_EQ(list[24], L"tail");
    EXPECT_EQ(list[34], L"tail");
}

}  // namespace
