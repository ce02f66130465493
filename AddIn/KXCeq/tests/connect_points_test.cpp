#include "AddIn/KXCeq/import/connect_points.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace kxceq;
using kxceq_test::CeqFixture;

namespace {

class ConnectPoints : public CeqFixture {
protected:
    // The " 10" and " 20" values of the last POINT written.
    std::pair<std::wstring, std::wstring> LastPoint() const
    {
        const host::StringList lines = host::Split(state.importDxfText, L"\n");
        std::pair<std::wstring, std::wstring> xy;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] == L" 10")
                xy.first = lines[i + 1];
            if (lines[i] == L" 20")
                xy.second = lines[i + 1];
        }
        return xy;
    }
};

TEST_F(ConnectPoints, PlanPointsTurnIntoTheBlockFrame)
{
    auto& e = CurrentImport(kDuctElement);
    e.insertRotation = std::numbers::pi / 2;
    CeqImport_WritePlanPoint(state, 100, 0, 0, 1);
    EXPECT_EQ(state.importDxfText, L" 10\n0.0\n 20\n-100.0\n");
    state.importDxfText.clear();
    CeqImport_WritePlanPoint(state, 100, 0, 1, 1);
    EXPECT_EQ(state.importDxfText, L"1040\n0.0\n1040\n100.0\n");
    state.importDxfText.clear();
    // Shifted: the base point (500, 0) of the file, the reference at (40, 0) of a block based
    // at (10, 0): the point moves by -(500 - 30) before it turns.
    e.insertRotation = 0.0;
    e.workX = L"500";
    e.workY = L"0";
    e.insertX = L"40";
    e.blockBaseX = L"10";
    CeqImport_WritePlanPoint(state, 600, -0.0000001, 2, 0);
    EXPECT_EQ(state.importDxfText, L" 11\n130.0\n 21\n0.0\n");  // "-0.000000" is "0.0"
}

TEST(ArmAngles, TextOfEachDirection)
{
    struct Case {
        double dx, dy;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, 250, L"90.000000"},     {-100, 100, L"135.000000"}, {-100, 50, L"153.434949"},
        {100, -50, L"333.434949"},  {0, 0, L"0"},               {100, 0, L"0.000000"},
        {-5, 0.000001, L"180.000000"}, {0, -3, L"270.000000"},
    };
    for (const Case& c : cases) {
        int axis = -1, quadrant = -1;
        CeqImport_ClassifyArmVector(c.dx, c.dy, axis, quadrant);
        std::wstring text;
        CeqImport_ArmAngleText(text, axis, quadrant, c.dx, c.dy);
        EXPECT_EQ(text, c.text) << c.dx << "," << c.dy;
    }
}

TEST_F(ConnectPoints, EndsOfFittingsKeepTheirArmAngles)
{
    auto& e = CurrentImport(kDuctElement);
    e.kindCode = L"1";
    e.subCode2 = L"1";
    e.elementKey = L"|1|1";
    e.workX = L"0";
    e.workY = L"0";
    e.points[0] = {L"-100", L"100", L"0", L"", L""};
    e.points[1] = {L"0", L"250", L"0", L"", L""};
    CeqImport_WriteConnectPoint(state, L"1A", L"1F", 1);
    CeqImport_WriteConnectPoint(state, L"1B", L"1F", 2);
    EXPECT_EQ(e.armTexts[0], L"135.000000");
    EXPECT_EQ(e.armTexts[1], L"90.000000");
    EXPECT_EQ(state.importDxfText.substr(0, state.importDxfText.find(L"AcDbPoint")),
              L"  0\nPOINT\n  5\n1A\n330\n1F\n100\nAcDbEntity\n  8\n_KX_CONNECT\n"
              L"  6\nByBlock\n 62\n     0\n370\n    15\n100\n");
    const std::wstring before = state.importDxfText;
    CeqImport_WriteConnectPoint(state, L"1C", L"1F", 5);
    EXPECT_EQ(state.importDxfText, before);  // end 5 writes nothing
}

TEST_F(ConnectPoints, EquipmentAndBoxesTakeFixedEnds)
{
    auto& e = CurrentImport(kDuctElement);
    e.kindCode = L"6";
    e.subCode2 = L"3";
    e.elementKey = L"|6|3";
    e.variant = 3;
    e.parameterList = L"WA=300;HA=200;TW=35;";
    e.workX = L"1000";
    e.workY = L"0";
    e.points[1] = {L"1000", L"70", L"0", L"", L""};
    CeqImport_WriteConnectPoint(state, L"2", L"1", 2);
    EXPECT_EQ(LastPoint(), std::make_pair(std::wstring(L"-185.0"), std::wstring(L"0.0")));
    CeqImport_WriteConnectPoint(state, L"3", L"1", 3);  // where end 2 lies in the file
    EXPECT_EQ(LastPoint(), std::make_pair(std::wstring(L"0.0"), std::wstring(L"70.0")));
    CeqImport_WriteConnectPoint(state, L"4", L"1", 4);
    EXPECT_EQ(LastPoint(), std::make_pair(std::wstring(L"185.0"), std::wstring(L"0.0")));
    EXPECT_EQ(e.armTexts[1], L"");  // equipment keeps no arm angles

    e.elementKey = L"|7|2";
    e.parameterList = L"LA=1000;WA=600;";
    e.variant = 1;
    CeqImport_WriteConnectPoint(state, L"5", L"1", 2);
    EXPECT_EQ(LastPoint(), std::make_pair(std::wstring(L"0.0"), std::wstring(L"-300.0")));
    CeqImport_WriteConnectPoint(state, L"6", L"1", 3);
    EXPECT_EQ(LastPoint(), std::make_pair(std::wstring(L"500.0"), std::wstring(L"0.0")));
    e.variant = 7;  // no fixed place: the rotated position
    CeqImport_WriteConnectPoint(state, L"7", L"1", 2);
    EXPECT_EQ(LastPoint(), std::make_pair(std::wstring(L"0.0"), std::wstring(L"70.0")));
}

TEST_F(ConnectPoints, TheLineStyleFollowsThePiece)
{
    struct Case {
        int kind;
        const wchar_t *code1, *code3, *style;
    };
    const Case cases[] = {
        {kPipeElement, L"A01", L"01", L"  6\nContinuous\n100\n"},
        {kPipeElement, L"C02", L"01", L"  6\nContinuous\n370\n    25\n100\n"},
        {kDuctElement, L"13", L"1", L"  6\nContinuous\n 62\n     2\n100\n"},
    };
    for (const Case& c : cases) {
        state.importList.Free();
        state.importDxfText.clear();
        auto& e = CurrentImport(c.kind);
        e.kindCode = c.code1;
        e.subCode2 = c.code3;
        CeqImport_WriteConnectPoint(state, L"A", L"B", 1);
        EXPECT_NE(state.importDxfText.find(std::wstring(L"_KX_CONNECT\n") + c.style),
                  std::wstring::npos)
            << state.importDxfText.size();
    }
}

}  // namespace
