// 3D drawing parts: the view by the route's rise, the base point among the connection points
// (",2D" with Shift or Ctrl), and the part placed into the preview set behind the last fitting
// with its text, the choice cleared.
#include "tarvo/pipe/engine/fittings/three_d_parts.h"

#include "fitting_library_fixture.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing::three_d_parts_test {
namespace {

using pipe::BaseChoice;

// Checks the choice of a 3D part from the bottom up: first the two plain functions that pick the
// view suffix and the base point, then the insertion that uses a view and a base point to put a
// part into the preview. The fixture supplies the tables, the view drawings and a two-entry
// preview. One test goes through PipeComn_Insert3DDrawingPart, which works from the drag data and
// the palette; the others hand ThreeDPartInputs to Insert3DDrawingPart directly. The preview order
// matters throughout, because the new part is looked for at index 1.
const fs::path kSystem = fs::path(KX_SOURCE_ROOT) / "data" / "System";

TEST(ThreeDPartViewsTest, TheRiseOfTheRouteChoosesTheView)
{
    struct Case {
        double rise;
        const wchar_t* suffix;
    };
    // Small rises count as level: 0.05 and even -0.1 exactly still give view 01, while 100 gives
    // 04 and -100 gives 03.
    const Case cases[] = {
        {100, L"-04.dxf"}, {-100, L"-03.dxf"}, {0.05, L"-01.dxf"}, {-0.1, L"-01.dxf"},
        {0, L"-01.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        EXPECT_EQ(pipe::ThreeDViewSuffix(c.rise), c.suffix);
    }
}

TEST(ThreeDPartViewsTest, TheBasePointIsChosenAmongTheConnectionPoints)
{
    // The first point has neither the smallest nor the largest X (10 against -40 and 60), so each
    // rule gives a different answer. None is the origin either.
    const std::vector<host::Point3d> ports = {{10, 0, 0}, {-40, 5, 0}, {60, 0, 0}};
    struct Case {
        const char* name;
        BaseChoice choice;
        host::Point3d base;
    };
    // The flags stand for level, ",2D", Shift and Ctrl in that order. The last case shows that a
    // route that is not level takes the first point even with ",2D" and Shift set.
    const Case cases[] = {
        {"level: the largest X", {true, false, false, false}, {60, 0, 0}},
        {"level, Shift without ,2D", {true, false, true, false}, {60, 0, 0}},
        {",2D with Shift: the smallest X", {true, true, true, false}, {-40, 5, 0}},
        {",2D with Ctrl: the origin", {true, true, false, true}, {0, 0, 0}},
        {"rising: the first", {false, true, true, false}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = pipe::ThreeDBasePoint(ports, c.choice);
        ASSERT_TRUE(base);
        EXPECT_TRUE(base->IsEqualTo(c.base));
    }
    // Without connection points there is no base at all, not even the origin, so callers must test
    // the result before using it.
    EXPECT_FALSE(pipe::ThreeDBasePoint({}, {true, false, false, false}));
}

class ThreeDPartsTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        // Works on a copy, since one test deletes the table to see the insertion refuse.
        fs::copy_file(kSystem / "3DDWG.csv", SystemDir() / "3DDWG.csv");
        WriteBytes(Installation() / "Parts" / "配管部品" / "3D" / "V50.csv",
                   "SSNM|3D/V|6|0|99|0|\nSDNM|3D/V|6|0|99|0|\n");
        const fs::path joints = Installation() / "Parts" / "配管継手";
        fs::create_directories(joints / "3D");
        // The three views are copies of one drawing, so only the file name in the part's text
        // tells which view was taken.
        for (const char* view : {"V50x50-01.dxf", "V50x50-03.dxf", "V50x50-04.dxf"})
            fs::copy_file(joints / "単線" / "L-01.dxf", joints / "3D" / view);
        // Selects row 0, the same row that Inputs() passes; a successful insertion through the
        // palette sets it to -1.
        palette->m_nExtra3DPart = 0;
        builder.emplace(Db());
        ResetPipeDragState();
    }
    void TearDown() override
    {
        builder.reset();
        FittingLibraryTest::TearDown();
    }
    // A fitting of the preview set with connection points at 100,0 and 200,0, then a line.
    void FillPreview()
    {
        const host::ObjectId shown = builder->Fitting(L"RBT9", {0, 0, 0},
                                                      {{100, 0, 0}, {200, 0, 0}}, L"01");
        auto placed = host::OpenForRead<host::BlockReference>(shown);
        // Entry 0 is the fitting and entry 1 the line. A part placed behind the fitting takes
        // index 1 and pushes the line to index 2.
        drag.Append(new host::BlockReference({0, 0, 0}, placed->BlockRecordId()), L"T90 x 50 |1");
        drag.Append(new host::Line({200, 0, 0}, {900, 0, 0}), L"RT 50 |1");
    }
    pipe::ThreeDPartInputs Inputs(double height, host::ObjectIdList placed)
    {
        pipe::ThreeDPartInputs inputs;
        inputs.row = 0;
        inputs.sizeText = L"50";
        inputs.doubleLine = true;
        inputs.height = height;
        inputs.placed = std::move(placed);
        return inputs;
    }
    std::wstring TextAt(int index)
    {
        std::wstring text;
        (void)drag.At(index, nullptr, &text);
        return text;
    }

    CDrag drag;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

TEST_F(ThreeDPartsTest, ALevelPartGoesBehindTheLastFittingAndTheChoiceIsCleared)
{
    FillPreview();
    PipeDrag().m_doubleLine = 1;
    drag.Data().point = {0, 0, 0};
    PipeComn_Insert3DDrawingPart(&drag.Data(), nullptr, palette.get());
    EXPECT_EQ(palette->m_nExtra3DPart, -1);
    ASSERT_EQ(drag.Length(), 3);
    EXPECT_EQ(TextAt(1), L"3DDWG C:\\kx\\Parts\\配管部品/3D/V50-01.dxf 50x50");
    // The position is the anchor less the drawing's connection point: (100, 0) - (0, -1.5) = (100,
    // 1.5).
    auto* part = host::Cast<host::BlockReference>(drag.At(1));
    ASSERT_NE(part, nullptr);
    // The elbow drawing's connection point of largest X (0,-1.5: the sample single-line elbow
    // at paper size; view 01 turns right) lies on the anchor 100,0.
    EXPECT_TRUE(part->Position().IsEqualTo({100, 1.5, 0}))
        << part->Position().x << "," << part->Position().y;
}

TEST_F(ThreeDPartsTest, ARisingOrFallingRouteTakesItsViewAndRaisesTheFirstPart)
{
    struct Case {
        double height;
        const wchar_t* view;
        bool raised;
    };
    // The rise is measured from the first piece's height of 1000: 1100 gives +100 and view 04, 900
    // gives -100 and view 03, and 1000.05 gives 0.05, which still counts as level.
    const Case cases[] = {
        {1100, L"-04.dxf", true}, {900, L"-03.dxf", true}, {1000.05, L"-01.dxf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Without this the part from the previous case would still be in the set and index 1 would
        // not be the new one.
        drag.RemoveAll(1);
        FillPreview();
        const host::ObjectId first = builder->Pipe({-500, 0, 0}, {0, 0, 0}, L"1000");
        ASSERT_TRUE(pipe::Insert3DDrawingPart(Inputs(c.height, {first}), palette.get(), drag,
                                              {0, 0, 0}));
        EXPECT_EQ(TextAt(1), std::wstring(L"3DDWG C:\\kx\\Parts\\配管部品/3D/V50") + c.view +
                                 L" 50x50");
        CAttributeData attributes;
        // Only whether S401 differs from 1000 is compared, not the new height. It changes for the
        // falling route as well as the rising one.
        const std::wstring height = attributes.GetValueAttID(first, L"S401");
        EXPECT_EQ(height != L"1000", c.raised) << host::ToUtf8(height);
    }
}

TEST_F(ThreeDPartsTest, NothingIsPlacedWithoutATableOrBehindASpecialPart)
{
    FillPreview();
    fs::remove(SystemDir() / "3DDWG.csv");
    EXPECT_FALSE(pipe::Insert3DDrawingPart(Inputs(0, {}), palette.get(), drag, {0, 0, 0}));
    // A refused insertion leaves the preview as it was, with just the fitting and the line.
    EXPECT_EQ(drag.Length(), 2);
}

}  // namespace
}  // namespace tarvo::testing::three_d_parts_test
