// Elevation and rise of vertical straight pieces from the pieces their ends' tags name.
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include <gtest/gtest.h>

using namespace kxceq;
using kxceq_test::CeqFixture;

namespace {

class RiserHeights : public CeqFixture {
protected:
    // A piece the tags can name: its id and elevation.
    void Neighbour(const wchar_t* id, const wchar_t* elevation)
    {
        auto& e = CurrentImport(kDuctElement);
        e.elementId = id;
        e.elevationText = elevation;
    }
    ImportElementRecord& Riser(const wchar_t* shape, const wchar_t* tag1, const wchar_t* tag2)
    {
        auto& e = CurrentImport(kDuctElement);
        e.shapeWord = shape;
        e.verticalStraight = 1;
        ++state.verticalStraightCount;
        e.points[0] = {L"0", L"0", L"1000", tag1, L""};
        e.points[1] = {L"0", L"0", L"4000", tag2, L""};
        return e;
    }
};

TEST_F(RiserHeights, TheTaggedPiecesOrTheOwnEndsGiveElevationAndRise)
{
    Neighbour(L"D00001AAAAAAAAAAAAAA", L"3500");
    Neighbour(L"D00002AAAAAAAAAAAAAA", L"1200.5");
    struct Case {
        const wchar_t* shape;
        const wchar_t* tag1;
        const wchar_t* tag2;
        const wchar_t* elevation;
        const wchar_t* rise;
    };
    const Case cases[] = {
        {L"角ダクト", L"D00001", L"D00002", L"1200.5", L"2299.5"},  // the lower, |h2 - h1|
        {L"丸ダクト", L"D00001", L"D00002", L"3500", L"-2299.5"},   // h1, h2 - h1 with sign
        {L"配管", L"D00001", L"D00002", L"1200.5", L"+2299.5"},     // the lower, "+" |h2 - h1|
        {L"角ダクト", L"", L"D00002", L"1000", L"200.5"},           // no tag: its own end's z
        {L"丸ダクト", L"D00009", L"", L"1000", L"3000"},            // a tag of no piece: the same
    };
    std::vector<ImportElementRecord*> risers;
    for (const Case& c : cases)
        risers.push_back(&Riser(c.shape, c.tag1, c.tag2));
    ComputeRiserHeights(state);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(risers[i]->elevationText, cases[i].elevation);
        EXPECT_EQ(risers[i]->riseText, cases[i].rise);
    }
}

TEST_F(RiserHeights, OnlyAsManyAsTheReaderCountedAreHandled)
{
    ImportElementRecord& first = Riser(L"角ダクト", L"", L"");
    ImportElementRecord& second = Riser(L"角ダクト", L"", L"");
    state.verticalStraightCount = 1;
    ComputeRiserHeights(state);
    EXPECT_EQ(first.riseText, L"3000");
    EXPECT_EQ(second.riseText, L"");
    EXPECT_EQ(second.elevationText, L"0");  // as a new record holds it
}

}  // namespace
