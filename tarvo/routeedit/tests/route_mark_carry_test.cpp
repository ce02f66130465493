// The route signs of two pieces about to be joined: taken from both whatever the duct palette's
// options say, and put into the drawing at a point with the sign mode only.
#include "tarvo/routeedit/edit/route_mark_carry.h"

#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class RouteMarkCarryTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        for (const std::wstring& layer : {KXANNOSIZE_LAYER, KXRTSIGN_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        duct::DuctOptions().keepRouteSymbols = false;
        duct::DuctOptions().routeSuccession = false;
    }
    // A single-line piece based at its start from x0 to x0 + 1000 at y 0 with a size note and a
    // route sign in its block.
    host::ObjectId PieceWithSign(double x0, double signX, const wchar_t* sign)
    {
        HidePartSpec spec;
        spec.at = {x0, 0, 0};
        spec.lines = {{{x0, 0, 0}, {x0 + 1000, 0, 0}}};
        spec.connects = {{x0, 0, 0}, {x0 + 1000, 0, 0}};
        spec.lengths = spec.connects;
        const host::ObjectId piece = Part(spec);
        AddBlockText(piece, KXANNOSIZE_LAYER, {200, 100, 0}, L"50A");
        AddBlockText(piece, KXRTSIGN_LAYER, {signX, 0, 0}, sign);
        return piece;
    }
    // The texts standing in model space, by layer, text and x.
    std::vector<std::tuple<std::wstring, std::wstring, double>> LooseTexts()
    {
        std::vector<std::tuple<std::wstring, std::wstring, double>> texts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.emplace_back(text->Layer(), text->TextString(), text->Position().x);
        return texts;
    }
};

TEST_F(RouteMarkCarryTest, BothPiecesSignsAreTakenWithThePaletteOptionsOffAndPlacedAtThePoint)
{
    const host::ObjectId a = PieceWithSign(0, 300, L"SA");
    const host::ObjectId b = PieceWithSign(1000, 700, L"RA");
    routeedit::RouteMarkLists lists;
    RouteEdit_CollectMarks(a, b, lists);
    EXPECT_FALSE(duct::DuctOptions().keepRouteSymbols) << "the palette's switch is put back";
    ASSERT_FALSE(lists.copies.empty());
    EXPECT_FALSE(lists.linePoints.empty());

    // Only the signs go into the drawing, moved from the first piece's block to the point.
    const host::Point3d point{5000, 0, 0};
    EXPECT_EQ(RouteEdit_PlaceMarks(routeedit::kPlaceRouteSymbols, point, lists), 2);
    const std::vector<std::tuple<std::wstring, std::wstring, double>> want{
        {KXRTSIGN_LAYER, L"SA", 5300}, {KXRTSIGN_LAYER, L"RA", 6700}};
    EXPECT_EQ(LooseTexts(), want);
    EXPECT_TRUE(lists.copies.empty());
    EXPECT_TRUE(lists.linePoints.empty());
}

TEST_F(RouteMarkCarryTest, AnotherModePlacesNothingAndStillUsesTheListsUp)
{
    const host::ObjectId a = PieceWithSign(0, 300, L"SA");
    const host::ObjectId b = PieceWithSign(1000, 700, L"RA");
    for (const int mode : {0, 1, 2, 4}) {
        SCOPED_TRACE(mode);
        routeedit::RouteMarkLists lists;
        RouteEdit_CollectMarks(a, b, lists);
        ASSERT_FALSE(lists.copies.empty());
        EXPECT_EQ(RouteEdit_PlaceMarks(mode, {0, 0, 0}, lists), -1);
        EXPECT_TRUE(lists.copies.empty());
        EXPECT_TRUE(LooseTexts().empty());
    }
}

TEST_F(RouteMarkCarryTest, PiecesThatAreNoBlockReferencesGiveNothingToPlace)
{
    routeedit::RouteMarkLists lists;
    RouteEdit_CollectMarks({}, {}, lists);
    EXPECT_TRUE(lists.copies.empty());
    EXPECT_EQ(RouteEdit_PlaceMarks(routeedit::kPlaceRouteSymbols, {0, 0, 0}, lists), 0);
    EXPECT_TRUE(LooseTexts().empty());
}

}  // namespace
}  // namespace tarvo::testing
