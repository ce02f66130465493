// The current size setters by the connected fitting's type, the route size setter and the drag
// and join flags.
#include "tarvo/duct/core/current_duct_sizes.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using duct::DuctEngine;

// Calls the current-size setters and reads the outcome from the shared state behind DuctEngine().
// The main, second and third sizes are expected to move together, so MainToThird folds them into
// one pair, while the fourth is checked on its own. SetAll gives known starting values before a
// fitting's sizes are applied, because a setter may leave some of them alone. The last test sets
// the drag and join flags in the same state and reads them through their getters.
class CurrentDuctSizes : public TarvoTest {
protected:
    // Every main, second and third size: (width, height); -2 when they disagree.
    static std::pair<double, double> MainToThird()
    {
        const duct::DuctEngineState& e = DuctEngine();
        const double w = e.fittingSizeSet.widthA;
        const double h = e.fittingSizeSet.heightA;
        const bool same = e.fittingSizeSet.widthB == w && e.portSizes.width1 == w &&
                          e.fittingSizeSet.heightB == h && e.portSizes.height1 == h;
        return same ? std::make_pair(w, h) : std::make_pair(-2.0, -2.0);
    }
    // The fourth size starts at 11 by 12, different from the other sizes, so a test can tell
    // whether it was overwritten.
    static void SetAll(double w, double h)
    {
        (void)DuctCore_SetRouteSizes(w, h, 11, 12, 0, 0);
    }
};

TEST_F(CurrentDuctSizes, SizesFromTheConnectedFittingByItsType)
{
    // The call passes 400 by 300 as the first pair and 500 by 250 as the fitting's. Types 3 and 4
    // swap the fitting's pair to 250 by 500 when it is taken, and types 5 and 6 swap the first
    // pair to 300 by 400 when it is not.
    const struct {
        int type, take;
        double width, height;  // the main to third sizes after the call
    } rows[] = {
        {1, 0, 400, 300}, {2, 0, 400, 300}, {1, 1, 500, 250}, {2, 1, 500, 250},
        {3, 0, 400, 300}, {4, 0, 400, 300}, {3, 1, 250, 500}, {4, 1, 250, 500},
        {5, 0, 300, 400}, {6, 0, 300, 400}, {5, 1, 500, 250}, {6, 1, 500, 250},
        {0, 0, 100, 90},  {7, 1, 100, 90},  // no sizes from these types
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + (row.take != 0 ? " taking the fitting's" : ""));
        SetAll(100, 90);
        DuctEngine().fittingType = row.type;
        std::wstring widthText = L"w", heightText = L"h";
        DuctCore_SetSizesFromFitting(widthText, heightText, row.take, 400, 300, 500, 250);
        EXPECT_EQ(std::make_pair(row.width, row.height), MainToThird());
        // The texts are rewritten even for types 0 and 7, where they show the sizes already
        // current, 100 and 90, instead of the placeholder letters.
        EXPECT_EQ(std::to_wstring(static_cast<int>(row.width)), widthText);
        EXPECT_EQ(std::to_wstring(static_cast<int>(row.height)), heightText);
        EXPECT_EQ(500.0, DuctEngine().portSizes.width2) << "the fourth width";
        EXPECT_EQ(250.0, DuctEngine().portSizes.height2) << "the fourth height";
    }
}

TEST_F(CurrentDuctSizes, NegativeSizesLeaveTheirSizeAndText)
{
    SetAll(100, 90);
    DuctEngine().fittingType = 1;
    std::wstring widthText = L"w", heightText = L"h";
    // Only the first height is usable here. The text drops the fraction, but the stored size keeps
    // 300.7.
    DuctCore_SetSizesFromFitting(widthText, heightText, 0, -1, 300.7, -1, -1);
    EXPECT_EQ(L"w", widthText);
    EXPECT_EQ(L"300", heightText) << "the whole part";
    EXPECT_EQ(std::make_pair(100.0, 300.7), MainToThird());
    // The fourth size comes from the fitting's pair, which is negative here, so the 11 and 12 set
    // at the start remain.
    EXPECT_EQ(11.0, DuctEngine().portSizes.width2);
    EXPECT_EQ(12.0, DuctEngine().portSizes.height2);
}

TEST_F(CurrentDuctSizes, RouteSizesAndFurtherValues)
{
    // The return value is the fifth argument, the same 7.5 that is stored in routeSizeA.
    EXPECT_EQ(7.5, DuctCore_SetRouteSizes(600, 450, 300, 200, 7.5, 9));
    EXPECT_EQ(std::make_pair(600.0, 450.0), MainToThird());
    EXPECT_EQ(300.0, DuctEngine().portSizes.width2);
    EXPECT_EQ(200.0, DuctEngine().portSizes.height2);
    EXPECT_EQ(7.5, DuctEngine().routeSizeA);
    EXPECT_EQ(9.0, DuctEngine().routeSizeB);
}

TEST_F(CurrentDuctSizes, DragAndJoinFlags)
{
    EXPECT_EQ(0, DuctCore_GetDragStarted());
    EXPECT_EQ(0, DuctCore_GetPieceJoinCommitFlag());
    EXPECT_EQ(0, DuctCore_GetPartJoinCommitFlag());
    DuctEngine().firstPointFlag = 1;
    DuctEngine().pieceJoinCommit = 1;
    EXPECT_EQ(1, DuctCore_GetDragStarted());
    EXPECT_EQ(1, DuctCore_GetPieceJoinCommitFlag());
    // The two join flags are separate: setting the one for pieces leaves the one for parts at 0.
    EXPECT_EQ(0, DuctCore_GetPartJoinCommitFlag());
    DuctEngine().partJoinCommit = 1;
    EXPECT_EQ(1, DuctCore_GetPartJoinCommitFlag());
}

}  // namespace
}  // namespace tarvo::testing
