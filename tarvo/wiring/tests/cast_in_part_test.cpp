// The cast-in conduit part's display scale at each drawing scale, and the part drawing named by
// its table's SSNM (a name that would leave the table's folder is refused).
#include "tarvo/wiring/wiring_cast_in.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tarvo::wiring::CastInPartDrawing;
using tarvo::wiring::CastInPartScale;

TEST(CastInPartTest, ThePartScaleFollowsTheDrawingScaleBand)
{
    struct Case {
        double drawingScale;
        double partScale;
    };
    // Below 30 the scale is s / 100, from 30 it is s * 1.25 / 100, from 100 s / 100 again and from
    // 200 s * 0.8 / 100: 50 gives 0.625 and 250 gives 2.0. The pairs 29/30, 99/100 and 199/200 pin
    // the band edges; zero gives 0.01 rather than a part of no size.
    const Case cases[] = {
        {20.0, 0.2},   {29.0, 0.29}, {30.0, 0.375}, {50.0, 0.625}, {99.0, 1.2375},
        {100.0, 1.0},  {150.0, 1.5}, {199.0, 1.99}, {200.0, 1.6},  {250.0, 2.0},
        {0.0, 0.01},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CastInPartScale(c.drawingScale), c.partScale, 1e-12) << "1:" << c.drawingScale;
}

TEST(CastInPartTest, ThePartDrawingSitsBesideItsTable)
{
    // The folder and its slash style come from the table's path; the table's own name plays no
    // part.
    EXPECT_EQ(CastInPartDrawing(L"C:\\kx\\Parts\\経路部品\\打込\\BOX\\BOX.csv", L"BOX"),
              std::optional<std::wstring>(L"C:\\kx\\Parts\\経路部品\\打込\\BOX\\BOX-01.dxf"));
    EXPECT_EQ(CastInPartDrawing(L"C:/kx/Parts/X/Y.csv", L"Z"),
              std::optional<std::wstring>(L"C:/kx/Parts/X/Z-01.dxf"));
}

TEST(CastInPartTest, AnSsnmThatWouldLeaveTheFolderIsRefused)
{
    const std::wstring table = L"C:\\kx\\Parts\\X\\Y.csv";
    // Names leading down into a subfolder are refused like those leading up, and so is a drive
    // prefix.
    for (const wchar_t* ssnm : {L"", L"..", L"..\\BOX", L"sub\\BOX", L"sub/BOX", L"D:BOX",
                                L"\\BOX", L"/BOX"})
        EXPECT_FALSE(CastInPartDrawing(table, ssnm).has_value()) << "SSNM [" << ssnm << "]";
    EXPECT_FALSE(CastInPartDrawing(L"Y.csv", L"BOX").has_value()) << "a table without a folder";
}

}  // namespace
