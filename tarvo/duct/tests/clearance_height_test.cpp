// The clearance height of a new duct dragged past a route piece: below the piece when the new
// duct is not above the route, above it otherwise, put into the palette's FL list.
#include "tarvo/duct/drag/clearance_height.h"

#include "duct_palette_drawing_fixture.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class ClearanceHeightTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        // A 400 x 300 piece with its bottom at 2500: its top is at 2800.
        piece = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        Fill(ids::kFLList, {L"1000", L"2500"});
    }
    host::ObjectId piece;
};

TEST_F(ClearanceHeightTest, TheNewDuctPassesBelowOrAboveThePiece)
{
    struct Case {
        const char* what;
        int division, reference, levelFlag, branchMode;
        double allowance;
        const wchar_t* fl;
    };
    const Case cases[] = {
        // Rectangular 400 x 200 below: centre 2500 - 25 - 100, bottom 2275, top 2475.
        {"rectangular below, bottom reference", 0, 2, 1, 3, 25.0, L"2275"},
        {"rectangular below, top reference", 0, 0, 1, 3, 25.0, L"2475"},
        {"rectangular below without allowance", 0, 2, 1, 3, 0.0, L"2300"},
        // Above: centre 2800 + 25 + 100, bottom 2825.
        {"rectangular above, bottom reference", 0, 2, 0, 3, 25.0, L"2825"},
        {"rectangular above, centre reference", 0, 1, 0, 3, 25.0, L"2925"},
        // Round 250 below: centre 2500 - 25 - 125.
        {"round below", 1, 1, 1, 0, 25.0, L"2350"},
        {"round above", 1, 1, 0, 0, 25.0, L"2950"},
        // Other modes leave the FL alone.
        {"rectangular in mode 0", 0, 2, 1, 0, 25.0, L"1000"},
        {"round in mode 3", 1, 1, 1, 3, 25.0, L"1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.division, c.reference, L"1000", L"200");
        Choose(ids::kFLList, 0);
        const int rectangular = c.division == 0 ? 1 : 0;
        const DuctClearanceSizes sizes{400.0, 200.0, 250.0};
        EXPECT_EQ(0, DuctCore_SetClearanceHeight(&Palette(), piece, c.levelFlag, c.branchMode,
                                                 rectangular, sizes, 0, host::Point3d{}, 300.0,
                                                 c.allowance));
        EXPECT_EQ(host::ToUtf8(Palette().m_strFL), host::ToUtf8(c.fl));
        EXPECT_EQ(host::ToUtf8(SelectedText(ids::kFLList)), host::ToUtf8(c.fl));
    }
}

TEST_F(ClearanceHeightTest, APartWithoutDuctSizesChangesNothing)
{
    Show(0, 2, L"1000", L"200");
    const DuctClearanceSizes sizes{400.0, 200.0, 250.0};
    EXPECT_EQ(0, DuctCore_SetClearanceHeight(&Palette(), host::ObjectId{}, 1, 3, 1, sizes, 0,
                                             host::Point3d{}, 0.0, 25.0));
    EXPECT_EQ(host::ToUtf8(Palette().m_strFL), "1000");
    EXPECT_EQ(0, DuctCore_SetClearanceHeight(nullptr, piece, 1, 3, 1, sizes, 0, host::Point3d{},
                                             0.0, 25.0));
}

}  // namespace
}  // namespace tarvo::testing
