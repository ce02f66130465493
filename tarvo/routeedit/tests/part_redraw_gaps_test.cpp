// Where a redrawn route part's notes and hidden-line gaps go: both follow the part's own route
// line when the caller's line runs beside it, and the gaps are widened for the cut by the part's
// drawing (rectangular duct, cast-in pipe, single-line round part); a part replacing another is
// hidden at the height the carry hands over.
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/plugin_settings.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

// Each test draws its parts through the hide fixture, hands RedrawRoutePartBetween a caller's
// line, and reads the result from the drawing: notes from the part's block, cuts from the pieces.
// Where gaps are tested, the result is the gaps vector itself, which the call changes in place. A
// gap is four corners in order around it, so corners 0 and 3 form one end and corners 1 and 2 the
// other. The height test also depends on two shared values, the auto-hide setting and the
// handed-over height text, and has to put both back.
class PartRedrawGapsTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function, so it is checked
        // here and nothing more is set up after it.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    }
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        // A part that cannot be opened gives a null id instead of failing here; the count a test
        // asserts on the texts then shows it.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    // The positions of the size texts in the part's block.
    static std::vector<host::Point3d> SizeTexts(host::ObjectId part)
    {
        std::vector<host::Point3d> at;
        // Only texts on the size layer are taken, so other texts in the block cannot upset the
        // count.
        if (auto record = host::OpenForRead<host::BlockRecord>(BlockOf(part)))
            for (const host::ObjectId id : record->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id);
                    text && text->Layer() == KXANNOSIZE_LAYER)
                    at.push_back(text->Position());
        return at;
    }
};

TEST_F(PartRedrawGapsTest, NotesAndGapsFollowThePartsOwnLineWhenTheCallersLineRunsBesideIt)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        double lineY;   // the caller's line, parallel to the piece at y 0
        double shiftY;  // what notes and gaps move by across the piece
    };
    // The shift brings the caller's line back to the piece at y 0. A line at -30 gives +30: the
    // note goes from 50 to 80 and the gap's centre from -30 to 0. The last row has the same
    // geometry under another name, and there nothing moves, so the gap stays centred on -30.
    const Case cases[] = {
        {"the caller's line on the piece", L"RT-P", 0, 0},
        {"30 below the piece", L"RT-P", -30, 30},
        {"20 above the piece", L"RT-P", 20, -20},
        {"a part with no route line of its own", L"KK-P", -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HidePartSpec spec;
        spec.name = c.name;
        spec.lines = {{{0, 0, 0}, {1000, 0, 0}}};
        spec.connects = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengths = spec.connects;
        const host::ObjectId piece = Part(spec);
        routeedit::EntityCopies copies;
        // The note starts at y 50 wherever the caller's line runs, so its final y shows the shift
        // alone.
        auto note = std::make_unique<host::Text>(host::Point3d(300, 50, 0), L"50A", 100);
        (void)note->SetLayer(KXANNOSIZE_LAYER);
        copies.push_back(std::move(note));
        std::vector<host::Point3d> linePoints;
        // A gap 100 along the piece, centred on the caller's line.
        const double y = c.lineY;
        std::vector<host::Point3d> gaps{
            {450, y + 60, 0}, {550, y + 60, 0}, {550, y - 60, 0}, {450, y - 60, 0}};

        // The move is zero, so a change in y can only come from the offset between the two lines.
        RedrawRoutePartBetween(piece, {0, y, 0}, {1000, y, 0}, {0, 0, 0}, copies, linePoints,
                               gaps, nullptr, nullptr, nullptr, nullptr);

        const auto texts = SizeTexts(piece);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].x, 300, 1e-9);
        EXPECT_NEAR(texts[0].y, 50 + c.shiftY, 1e-9);
        ASSERT_EQ(gaps.size(), 4u);
        // The mean of the two corners of one end is the gap's centre across the piece. The same
        // call may change the gap's width, so the centre is compared and not the single corners.
        EXPECT_NEAR((gaps[0].y + gaps[3].y) / 2, y + c.shiftY, 1e-9);
        EXPECT_NEAR(gaps[0].x, 450, 1e-9);
        EXPECT_NEAR(gaps[1].x, 550, 1e-9);
        // The next case draws its piece at the same place, so this one has to go first.
        if (auto entity = host::OpenForWrite<host::Entity>(piece))
            (void)entity->Erase();
    }
}

TEST_F(PartRedrawGapsTest, GapsAreWidenedForTheCutByThePartsDrawing)
{
    struct Case {
        const char* what;
        const wchar_t* link;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        double hideHalf;  // a hidden outline around the middle, none for 0
        double across;    // the gap's extent across the piece afterwards
    };
    // The gap comes in 120 across. Rows that set it add 2 to the width they name: the rectangular
    // duct ends at 252, and hideHalf 40 gives an outline of 80 and so 80 + 100 + 2 = 182. The
    // cast-in pipe ends at 102, so the gap can also get narrower. An outline of 80 around a part
    // of size 50 leaves it at 120.
    const Case cases[] = {
        {"a rectangular double-line duct: its width + 50", L"2|0|0|0|01|1|",
         {{L"S016", L"KAKU"}, {L"S121", L"200"}}, 0, 200 + 50 + 2},
        {"a round double-line duct: its drawn width", L"2|0|0|0|01|1|",
         {{L"S016", L"MARU"}, {L"S120", L"200"}}, 0, 200 + 2},
        {"a cast-in pipe: its drawn width, not its outline", L"1|0|0|0|CIP|1|",
         {{L"S120", L"100"}}, 80, 100 + 2},
        {"a single-line round part: its hidden outline + 100", L"0|0|0|0|01|0|",
         {{L"S016", L"MARU"}, {L"S120", L"200"}}, 40, 80 + 100 + 2},
        {"a single-line round part without an outline: its drawn width + 100", L"0|0|0|0|01|0|",
         {{L"S016", L"MARU"}, {L"S120", L"200"}}, 0, 200 + 100 + 2},
        {"a single-line round part whose outline is wider: kept", L"0|0|0|0|01|0|",
         {{L"S016", L"MARU"}, {L"S120", L"50"}}, 40, 120},
        {"a single-line pipe: kept", L"1|0|0|0|01|0|", {{L"S120", L"200"}}, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HidePartSpec spec;
        spec.lines = {{{0, 0, 0}, {1000, 0, 0}}};
        spec.connects = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengths = spec.connects;
        // The sixth field is 0 in the single-line rows and 1 in the others, and CIP in the fifth
        // sets the cast-in pipe apart.
        spec.link = c.link;
        spec.attributes = c.attributes;
        spec.centre = {500, 0, 0};
        spec.hideHalf = c.hideHalf;
        const host::ObjectId part = Part(spec);
        routeedit::EntityCopies copies;
        std::vector<host::Point3d> linePoints;
        std::vector<host::Point3d> gaps{{450, 60, 0}, {550, 60, 0}, {550, -60, 0}, {450, -60, 0}};

        RedrawRoutePartBetween(part, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, copies, linePoints, gaps,
                               nullptr, nullptr, nullptr, nullptr);

        ASSERT_EQ(gaps.size(), 4u);
        // Both ends are measured, so a gap changed at one end only would fail.
        EXPECT_NEAR(gaps[0].DistanceTo(gaps[3]), c.across, 1e-6);
        EXPECT_NEAR(gaps[1].DistanceTo(gaps[2]), c.across, 1e-6);
        EXPECT_NEAR(gaps[0].x, 450, 1e-6) << "the gap keeps its place along the part";
        EXPECT_NEAR(gaps[1].x, 550, 1e-6);
        if (auto entity = host::OpenForWrite<host::Entity>(part))
            (void)entity->Erase();
    }
}

TEST_F(PartRedrawGapsTest, APartIsHiddenAtTheReplacedBlocksHeightWhenOneIsHandedOver)
{
    struct Case {
        const char* what;
        const wchar_t* handed;
        bool redrawnCut, otherCut;
    };
    // The two pieces cross at (500, 0) and the lower one is cut. With nothing handed over, 2500
    // against 2200 cuts the other piece. With 2000 handed over, the redrawn piece counts as 2000
    // and is cut itself, although it was drawn with 2500.
    const Case cases[] = {
        {"its own height 2500 lies above the other's 2200", L"", false, true},
        {"the replaced block's 2000 lies below it", L"2000", true, false},
    };
    Settings().autoHide = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId redrawn = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        const host::ObjectId other = Piece({500, -500, 0}, {500, 500, 0}, L"2200");
        routeedit::EntityCopies copies;
        std::vector<host::Point3d> linePoints, gaps;
        {
            // This is a reference to the shared text, so it is set just before the call and put
            // back just after; a value left in it would reach later redraws too.
            std::wstring& height = annotation::RouteHeightText();
            const std::wstring saved = height;
            height = c.handed;
            RedrawRoutePartBetween(redrawn, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, copies,
                                   linePoints, gaps, nullptr, nullptr, nullptr, nullptr);
            height = saved;
        }
        EXPECT_EQ(IsCut(redrawn), c.redrawnCut);
        EXPECT_EQ(IsCut(other), c.otherCut);
        // A leftover piece would lie where the next case draws its own and could take part in the
        // hiding there.
        for (const host::ObjectId id : {redrawn, other})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
    // The loop has no fatal assertion of its own, so this reset is reached after a failed case as
    // well.
    Settings().autoHide = false;
}

}  // namespace
}  // namespace tarvo::testing
