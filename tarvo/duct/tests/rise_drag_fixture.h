// The rise, drop, incline and riser drag updates' fixture: the drag-update fixture with a preview
// of straight piece blocks standing in for the pieces the route preview made, so that each row
// chooses how many pieces there are and which text piece 0 carries.
#pragma once

#include "drag_update_fixture.h"
#include "duct_run_fixture.h"
#include "hostutil/drag/drag.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"

#include "host/db/entities/block_reference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

class RiseDragTest : public DragUpdateTest {
protected:
    // A preview of count straight pieces, all on; piece 0's text is pieceZeroText. What the
    // handler must leave as it was is remembered, and the record and parameter lists emptied.
    void UsePreview(int count, const std::wstring& pieceZeroText = L"RBT C:\\kx\\片側分岐.csv")
    {
        drag->RemoveAll(1);
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<host::BlockReference> piece;
            ASSERT_EQ(DuctCore_MakeStraightPiece(piece, {0, 0, 0}, {100, 0, 0}), 0);
            const std::wstring text = i == 0 ? pieceZeroText : L"RT " + std::to_wstring(i);
            ASSERT_EQ(drag->Append(piece.release(), text.c_str(), 1), 1);
        }
        Remember();
        DuctCore_ClearParaLists();
    }

    // Piece index redrawn in place at position as the elbow of program, with a connection point
    // away from position along armDeg (whole degrees).
    void ExpectElbowAt(int index, const wchar_t* program, const host::Point3d& position, int armDeg)
    {
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag->At(index));
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(NearPoint(reference->Position(), position))
            << reference->Position().x << ", " << reference->Position().y;
        EXPECT_TRUE(HasParaItem(index, program)) << Narrow(program);
        EXPECT_FALSE(NearPoint(PortToward(index, position, armDeg), position)) << armDeg;
    }
};

}  // namespace tarvo::testing
