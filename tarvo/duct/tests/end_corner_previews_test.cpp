// The end and corner previews of the duct drag: the riser, slope and reducer ends with their
// straight piece and reducer, the 45-degree corner and the 90-degree rise or drop.
#include "tarvo/duct/preview/end_corner_previews.h"

#include "placement_fixture.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Far from the drawing origin, so a point left in block coordinates would show.
const Point3d kEnd(8000.0, 6000.0, 0.0);

// Adds two helpers to the placement fixture: one counts block definitions by name, the other
// measures distance in plan. The tests mostly derive expected positions from points the preview
// itself reports, so they check how the points relate and not fixed symbol sizes.
class EndCornerPreviews : public PlacementTest {
protected:
    // Walks the whole block table of the test drawing, so it counts definitions left by earlier
    // calls as well as new ones. A record that does not open is skipped.
    std::size_t DefinitionsNamed(const std::wstring& prefix)
    {
        std::size_t count = 0;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (record && IsCounterName(record->Name(), prefix))
                ++count;
        }
        return count;
    }

    // Leaves z out, so a symbol point at another level still gives the distance along the plan.
    static double PlanDistance(const Point3d& a, const Point3d& b)
    {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
};

TEST_F(EndCornerPreviews, StandEndPieceStartsAtTheRiser)
{
    // The single-line and double-line forms share every expectation below except the one for slot
    // 3.
    for (const int doubleLine : {0, 1}) {
        SCOPED_TRACE(doubleLine);
        duct::PreviewSlots slots;
        duct::EndPreviewPoints points;
        duct::PieceTableNames names;
        // Starts at a value other than 0, so the 0 expected after the call must have been written
        // by it.
        double length = 7.0;
        const Point3d toward = Along(kEnd, 0.0, 1000);
        EXPECT_EQ(DuctCore_MakeStandEndPreview(slots, length, 1, 0, 0, 0, kEnd, toward, points,
                                               doubleLine, 0, 0, 0, &names),
                  0);
        EXPECT_EQ(length, 0.0);
        EXPECT_TRUE(HoldsBlock(slots, 0, L"RBSTH")) << NameIn(slots, 0);
        // The riser's third point is in drawing coordinates: the piece starts as far from the
        // route end as that point, not as far as the drawing origin.
        const double reach = PlanDistance(kEnd, points.symbol[2]);
        // kEnd lies 10000 from the drawing origin (8000 and 6000 as the two sides), so a symbol
        // point left near that origin would give a reach of about 10000 and fail here.
        EXPECT_LT(reach, 1000.0);
        EXPECT_TRUE(Near(points.pieceStart, Along(kEnd, 0.0, reach)));
        // Half the reducer length estimated for the current sizes + 100.
        double reducerLength = 0.0;
        (void)DuctCore_CalcReducerLength(1, 0, reducerLength, nullptr);
        // Guards the next check: with an estimate of 0 the expected end would contain only the
        // fixed 100, and the halved length would go untested.
        EXPECT_GT(reducerLength, 0.0);
        // A reducer length of 300, for example, would put the end 300 * 0.5 + 100 = 250 beyond the
        // piece's start.
        EXPECT_TRUE(Near(points.pieceEnd, Along(kEnd, 0.0, reach + reducerLength * 0.5 + 100.0)));
        EXPECT_TRUE(slots[1] != nullptr);
        EXPECT_TRUE(HoldsBlock(slots, 2, L"RBHP")) << NameIn(slots, 2);
        // The reducer's insertion point has to be the end of the straight piece, otherwise the two
        // would be drawn apart.
        EXPECT_TRUE(Near(RefIn(slots, 2)->Position(), points.pieceEnd));
        EXPECT_EQ(slots[3] != nullptr, doubleLine == 1);  // the double-line piece's line
        EXPECT_FALSE(names[0].empty());
        EXPECT_EQ(names[2], L"拡大縮小.csv");
        EXPECT_FALSE(ParaList(3).empty());  // the reducer's list
    }
}

// The rectangular case passes 1 as the first number after the length and the round case below
// passes 0. They also differ in the last number before the route end, where 1 goes with RBSLD here
// and 0 with RBSLU there.
TEST_F(EndCornerPreviews, SlopeEndOfARectangularDuctIsTheSymbolAlone)
{
    duct::PreviewSlots slots;
    duct::EndPreviewPoints points;
    duct::PieceTableNames names;
    double length = 0.0;
    EXPECT_EQ(DuctCore_MakeSlopeEndPreview(slots, length, 1, 0, 0, 1, kEnd, Along(kEnd, 90.0, 800),
                                           points, 0, 0, 0, &names),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RBSLD")) << NameIn(slots, 0);
    EXPECT_FALSE(slots[1]);
    EXPECT_FALSE(slots[2]);
    EXPECT_FALSE(slots[3]);
    EXPECT_EQ(names[0], L"エルボ９０゜.csv");
    // With no reducer drawn, its table name stays empty too; the names follow the slots'
    // numbering.
    EXPECT_TRUE(names[2].empty());
}

TEST_F(EndCornerPreviews, SlopeEndOfARoundDuctStartsThePieceAtTheEndOfTheLeg)
{
    duct::PreviewSlots slots;
    duct::EndPreviewPoints points;
    duct::PieceTableNames names;
    double length = 0.0;
    EXPECT_EQ(DuctCore_MakeSlopeEndPreview(slots, length, 0, 0, 0, 0, kEnd,
                                           Along(kEnd, 180.0, 800), points, 0, 0, 0, &names),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RBSLU")) << NameIn(slots, 0);
    // The leg is measured to the symbol's second point, whereas the riser end takes its reach from
    // the third.
    const double leg = PlanDistance(kEnd, points.symbol[1]);
    // A leg of 0 would let the next check pass with the piece starting on the route end itself.
    EXPECT_GT(leg, 0.0);
    EXPECT_TRUE(Near(points.pieceStart, Along(kEnd, 180.0, leg)));
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RBHP")) << NameIn(slots, 2);
    EXPECT_EQ(names[2], L"レジューサ.csv");
}

TEST_F(EndCornerPreviews, ReducerEndHasNoSymbolAndStartsAtTheGivenPoint)
{
    duct::PreviewSlots slots;
    duct::EndPreviewPoints points;
    // An input here, unlike in the riser test where the call fills it. The point lies at 45
    // degrees and the route runs at 270, so the piece must start at (8000, 5750): 250 from the
    // end, but in the route's direction.
    points.symbol[2] = Along(kEnd, 45.0, 250);  // only its distance counts
    duct::PieceTableNames names;
    double length = 0.0;
    EXPECT_EQ(DuctCore_MakeReducerEndPreview(slots, length, 1, 0, 0, kEnd,
                                             Along(kEnd, 270.0, 900), points, 0, 0, 0, &names),
              0);
    EXPECT_FALSE(slots[0]);
    EXPECT_TRUE(Near(points.pieceStart, Along(kEnd, 270.0, 250)));
    EXPECT_TRUE(HoldsBlock(slots, 2, L"RBHP")) << NameIn(slots, 2);
    // The first table name is filled although slot 0 stays empty, so a name does not prove that a
    // symbol was drawn.
    EXPECT_FALSE(names[0].empty());
    EXPECT_EQ(names[2], L"拡大縮小.csv");
}

// The arms leave the corner at 180 and 45 degrees, 135 apart, which makes the route turn by 45.
TEST_F(EndCornerPreviews, CornerAt45DegreesIsOneElbow)
{
    duct::PreviewSlots slots;
    duct::EndPreviewPoints points;
    duct::PieceTableNames names;
    EXPECT_EQ(DuctCore_Make45CornerPreview(slots, 1, 0, 0, 0, 0, kEnd, Along(kEnd, 180.0, 500),
                                           Along(kEnd, 45.0, 500), points, 0, 0, 0, &names),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RB45L")) << NameIn(slots, 0);
    for (int slot = 1; slot < duct::kPreviewSlotCount; ++slot)
        EXPECT_FALSE(slots[slot]) << slot;
    EXPECT_EQ(names[0], L"エルボ４５゜.csv");
}

TEST_F(EndCornerPreviews, RiseDropOrderChoosesTheSlotsAndDropsTheCornersOtherPieces)
{
    struct Case {
        int order;
        const wchar_t* second;
        const wchar_t* third;
    };
    for (const Case c : {Case{0, L"RB90LU", L"RB90LD"}, Case{1, L"RB90LD", L"RB90LU"}}) {
        SCOPED_TRACE(c.order);
        // The names are optional: a null pointer must give the same slots and the same number of
        // definitions.
        for (const bool withNames : {true, false}) {
            SCOPED_TRACE(withNames);
            // Taken before the call, as the checks below compare against it both after drawing and
            // after clearing.
            const std::size_t before = Definitions();
            duct::PreviewSlots slots;
            duct::EndPreviewPoints points;
            duct::PieceTableNames names;
            double length = 3.0;
            // The corner is the middle one of the three points here, while the 45-degree call
            // takes it first.
            EXPECT_EQ(DuctCore_Make90RiseDropPreview(slots, length, 1, 0, 0, c.order,
                                                     Along(kEnd, 180.0, 900), kEnd,
                                                     Along(kEnd, 90.0, 900), points, 0, 0, 0,
                                                     withNames ? &names : nullptr),
                      0);
            EXPECT_EQ(length, 0.0);
            EXPECT_TRUE(HoldsBlock(slots, 0, L"RBL")) << NameIn(slots, 0);
            EXPECT_TRUE(HoldsBlock(slots, 1, c.second)) << NameIn(slots, 1);
            EXPECT_TRUE(HoldsBlock(slots, 2, c.third)) << NameIn(slots, 2);
            EXPECT_FALSE(slots[3]);
            // Three new definitions: the elbow and the two level symbols; the corner's reducer
            // and 45-degree halves left none behind.
            EXPECT_EQ(Definitions(), before + 3);
            // The total alone would not tell which definitions remain, so the two kinds that must
            // be gone are also looked up by name.
            EXPECT_EQ(DefinitionsNamed(L"RBHPRR"), 0u);
            EXPECT_EQ(DefinitionsNamed(L"RB45L"), 0u);
            if (withNames) {
                for (int slot = 0; slot < 3; ++slot)
                    EXPECT_EQ(names[slot], L"エルボ９０゜.csv") << slot;
            }
            duct::ClearPreviewSlots(slots);
            // Clearing the slots must remove the definitions as well as the references. Otherwise
            // every pass of the loops would leave three more in the drawing.
            EXPECT_EQ(Definitions(), before);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
