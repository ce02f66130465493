// The wiring drag's corner arc and branch marks: the arc fitted between two segments with D moved
// to its end, none without an arc; the marks at the branch distance (5 without the settings key)
// with their disc, and the entities a branch on a bend or on a tee symbol leaves for the commit.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_preview_marks.h"
#include "tarvo/wiring/wiring_view.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/ui/pump.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Checks the geometry that the drag derives from a frame of four points, where 0 and 1 span the
// first segment and 2 and 3 the second. Both functions under test change the frame's last point in
// place, so each case builds its own frame. Results are read from the drag's parallel lists of
// entities, texts and enabled flags, where the position in the list identifies an entity, because
// several share one text.
class WiringPreviewMarksTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
                 fs::copy_options::recursive);
        UseEnvironment("");
        drag.Data().drag = &drag;
    }
    // The drag is a fixture member and is destroyed after this has run, so it outlives the palette
    // reset here.
    void TearDown() override
    {
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // The lines go to the environment part of the settings, while the option part stays the same
    // in each call.
    void UseEnvironment(const std::string& lines)
    {
        UseSettingsText(lines, "SPA_ROUTE_DIALOG=ON\n");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    CWiringView& Palette()
    {
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        CWiringView* palette = wiring::WiringPalette();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    std::vector<std::wstring> Texts() { return drag.Data().entityTexts; }
    std::vector<unsigned> Drawn() { return drag.Data().entityEnabled; }

    CDrag drag{0};
};

TEST_F(WiringPreviewMarksTest, WithoutAnArcNothingIsFittedAndDStays)
{
    CWiringView& palette = Palette();
    // Two legs meet at a right angle in the origin, one from the left and one going up. The drag
    // holds no entity yet, so there is no arc to fit and the result is -1.
    wiring::SegmentFrame frame{{{-1000, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1000, 0}}};
    EXPECT_EQ(FitWiringCornerArc(drag.Data(), palette, frame, {-10, 500, 0}), -1);
    EXPECT_EQ(frame[3].y, 1000);
}

TEST_F(WiringPreviewMarksTest, TheCornerArcTakesTheBendRadiusAndDMovesToItsEnd)
{
    CWiringView& palette = Palette();
    palette.m_dRadius = 150;
    // The fit reshapes an arc that is already in the drag and does not create one, so an arc
    // without geometry is put in first.
    ASSERT_EQ(drag.Append(new host::Arc(), L"RT", 1), 1);
    wiring::SegmentFrame frame{{{-1000, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1000, 0}}};
    ASSERT_EQ(FitWiringCornerArc(drag.Data(), palette, frame, {-10, 500, 0}), 0);
    const auto* arc = static_cast<host::Arc*>(drag.Data().entities[0]);
    EXPECT_DOUBLE_EQ(arc->Radius(), 150);
    // An arc of radius 150 touching both legs has its centre 150 away from each, at (-150, 150).
    // It meets the second leg at (0, 150), so D drops from y 1000 to y 150 and the remaining line
    // starts where the arc ends.
    EXPECT_NEAR(arc->Center().x, -150, 1e-6);
    EXPECT_NEAR(arc->Center().y, 150, 1e-6);
    EXPECT_NEAR(frame[3].x, 0, 1e-6);
    EXPECT_NEAR(frame[3].y, 150, 1e-6);
}

TEST_F(WiringPreviewMarksTest, TheMarksLieAtTheBranchDistanceWithADiscOfThatRadius)
{
    CWiringView& palette = Palette();
    const host::ObjectId piece = builder->Piece(L"RT-W", {-1000, 0, 0}, {1000, 0, 0}, 3);
    const struct {
        const char* what;
        const char* environment;
        double distance;
    } cases[] = {{"no key", "", 5}, {"配線分岐 8", "配線分岐=8", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings change while the palette is already open, and the new distance still
        // applies to the next drawing of the marks.
        UseEnvironment(c.environment);
        // Without this the marks of the previous case would stay in front and the fixed indexes
        // below would point at them.
        drag.RemoveAll(0);
        wiring::SegmentFrame frame{{{-1000, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {0, 1000, 0}}};
        DrawTeeMarks(drag.Data(), frame, palette, piece, true);
        // The order matters to the checks below: index 1 is the point towards A and index 4 the
        // disc, though both carry the text Tees1.
        EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Tees0", L"Tees1", L"Tees1", L"Tees2",
                                                      L"Tees1"}));
        EXPECT_EQ(Drawn(), (std::vector<unsigned>(5, 1u)));
        EXPECT_NEAR(frame[3].x, 0, 1e-9);
        // The branch runs up from the origin, so D is cut back from y 1000 to the branch distance,
        // 5 or 8. The point towards A lies equally far along negative x.
        EXPECT_NEAR(frame[3].y, c.distance, 1e-9);
        const auto* toA = static_cast<host::PointEntity*>(drag.Data().entities[1]);
        EXPECT_NEAR(toA->Position().x, -c.distance, 1e-9);
        const auto* disc = static_cast<host::Hatch*>(drag.Data().entities[4]);
        const auto loop = disc->LoopAt(0);
        ASSERT_TRUE(loop);
        // One edge with the branch distance as its radius bounds the whole disc.
        ASSERT_EQ(loop->edges.size(), 1u);
        EXPECT_DOUBLE_EQ(loop->edges[0].radius, c.distance);
    }
}

TEST_F(WiringPreviewMarksTest, ABranchOnABendLeavesALineAndAnArcOnATeeOnlyAnArc)
{
    CWiringView& palette = Palette();
    const host::ObjectId bend = builder->PartAt(L"RB-1", {0, 0, 0}, {{0, 0, 0}, {10, 10, 0}}, 3);
    const host::ObjectId tee =
        builder->PartAt(L"RBT-1", {0, 0, 0}, {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}}, 3);
    // The text carries the id of the part branched from after its tag, so the expected texts are
    // built from the ids created above.
    const auto text = [](const wchar_t* tag, host::ObjectId id) {
        return host::Format(L"%s %llu", tag, static_cast<unsigned long long>(id.Bits()));
    };
    const struct {
        const char* what;
        host::ObjectId part;
        std::vector<std::wstring> after;
    } cases[] = {
        {"a bend", bend, {text(L"RB2", bend), text(L"RB2", bend)}},
        {"a tee", tee, {text(L"RB3", tee)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drag.RemoveAll(0);
        wiring::SegmentFrame frame{{{-1000, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {0, 1000, 0}}};
        // With the last argument false the same entities are put into the drag, but their enabled
        // flags are 0.
        DrawTeeMarks(drag.Data(), frame, palette, c.part, false);
        std::vector<std::wstring> expected{L"Tees0", L"Tees1", L"Tees1", L"Tees2", L"Tees1"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(Texts(), expected);
        EXPECT_EQ(Drawn(), std::vector<unsigned>(expected.size(), 0u)) << "nothing drawn";
        // The first five entities are the marks, so the bend's line is at 5 and its arc at 6,
        // while the tee's arc is itself at 5. The line has no length at this stage, since both its
        // ends coincide.
        if (c.after.size() == 2) {
            const auto* line = dynamic_cast<host::Line*>(drag.Data().entities[5]);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->Start().DistanceTo(line->End()), 0);
        }
        EXPECT_NE(dynamic_cast<host::Arc*>(drag.Data().entities.back()), nullptr);
    }
}

}  // namespace
}  // namespace tarvo::testing
