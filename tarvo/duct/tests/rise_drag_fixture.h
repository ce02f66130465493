// The rise, drop, incline and riser drag updates' fixture: the route preview's palette and
// drawing, a preview of straight piece blocks standing in for the pieces the route preview made,
// the dragged line, and the checks every handler row makes: no preview entity appended or erased
// and the fitting size set as it was.
#pragma once

#include "duct_run_fixture.h"
#include "route_preview_fixture.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/drag/preview_redraw_seams.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class RiseDragTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        duct::ResetRecordedRedraws();
    }

    // A preview of count straight pieces, all on; piece 0's text is pieceZeroText.
    void UsePreview(int count, const std::wstring& pieceZeroText = L"RBT C:\\kx\\片側分岐.csv")
    {
        drag->RemoveAll(1);
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<host::BlockReference> piece;
            ASSERT_EQ(DuctCore_MakeStraightPiece(piece, {0, 0, 0}, {100, 0, 0}), 0);
            const std::wstring text = i == 0 ? pieceZeroText : L"RT " + std::to_wstring(i);
            ASSERT_EQ(drag->Append(piece.release(), text.c_str(), 1), 1);
        }
        Keep();
    }
    // Remembers the preview entities and the fitting size set the row must leave as they are.
    void Keep()
    {
        keptEntities = Entities();
        keptSizes = duct::DuctEngine().fittingSizeSet;
        duct::ResetRecordedRedraws();
    }
    std::vector<const host::Entity*> Entities() const
    {
        std::vector<const host::Entity*> entities;
        for (int i = 0; i < drag->Length(); ++i)
            entities.push_back(drag->At(i));
        return entities;
    }
    void ExpectPreviewAndSizesKept() const
    {
        EXPECT_EQ(Entities(), keptEntities) << "no preview entity appended or erased";
        const duct::FittingSizeSet& now = duct::DuctEngine().fittingSizeSet;
        EXPECT_EQ(now.widthA, keptSizes.widthA);
        EXPECT_EQ(now.heightA, keptSizes.heightA);
        EXPECT_EQ(now.diameterA, keptSizes.diameterA);
        EXPECT_EQ(now.widthB, keptSizes.widthB);
        EXPECT_EQ(now.heightB, keptSizes.heightB);
        EXPECT_EQ(now.diameterB, keptSizes.diameterB);
        EXPECT_EQ(now.rise, keptSizes.rise);
    }
    // The on/off flags of the preview pieces, in order.
    std::vector<int> Enabled() const
    {
        std::vector<int> flags;
        for (const PreviewPiece& piece : Pieces())
            flags.push_back(piece.enabled);
        return flags;
    }
    dragdata* Record() { return &drag->Data(); }

    // The recorded calls of routine; fails the test when there are not count of them.
    std::vector<duct::RecordedRedraw> Calls(const std::string& routine, std::size_t count) const
    {
        std::vector<duct::RecordedRedraw> calls = duct::RecordedRedrawsOf(routine);
        EXPECT_EQ(calls.size(), count) << routine;
        calls.resize(count);
        return calls;
    }

    std::vector<const host::Entity*> keptEntities;
    duct::FittingSizeSet keptSizes;
};

}  // namespace tarvo::testing
