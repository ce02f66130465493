// Placed notes after a scale change (exports ChangeTextScale and ChangeBrokenSymbolScale): size
// texts and marks grow to the new scale in place and their records say so.
#include "AddIn/WireMark/placement/note_rescale.h"

#include "AddIn/WireMark/tests/placement_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/coded_value.h"
#include "host/db/entities/text.h"

namespace {

using wiremark_test::PlacementFixture;

// Both tests place a note, change the drawing scale afterwards and then call the rescale function.
// The results are checked on the entity and in its KX_JOSU_INDEX record, which have to agree.
class NoteRescaleTest : public PlacementFixture {
protected:
    // Returns a copy of the record's values. The entity must carry the record, since the result is
    // used without a check.
    host::CodedList IndexOf(host::ObjectId entity)
    {
        return *hostutil::XDataValues(*host::OpenForRead<host::Entity>(entity), L"KX_JOSU_INDEX");
    }
};

TEST_F(NoteRescaleTest, ASizeTextGrowsToTheNewScaleAndKeepsItsClearanceInMillimetres)
{
    // The clearance comes from shared handover state and not from the context, so it is set before
    // the placement.
    wiremark::Handover().clearance = 1.0;
    const host::ObjectId wire = Wire({0, 0, 0}, {3000, 0, 0});
    auto context = Context(wiremark::kSizeTextMode, wire);
    context->sizeText = L"IV1.6-3";
    context->textHeight = 3.0;
    context->fixedPoint = {1000, 0, 0};
    ASSERT_EQ(context->Place(), 0);
    const host::ObjectIdList texts = Marks(wire);
    ASSERT_EQ(texts.size(), 1u);

    KxComn_SetScale(200.0);
    EXPECT_EQ(wiremark::RescaleSizeTexts({wire}), 1);
    auto text = host::OpenForRead<host::Text>(texts.front());
    // The paper height of 3.0 times the scale of 200 gives 600.
    EXPECT_DOUBLE_EQ(text->Height(), 600.0);
    EXPECT_TRUE(text->AlignmentPoint().IsEqualTo({1000, 200, 0})) << "1 mm at scale 200";
    // Closed before IndexOf opens the same entity again.
    text.Close();
    const host::CodedList index = IndexOf(texts.front());
    EXPECT_EQ(host::TextOf(index[3].value), L"200");
    // The record must follow the text to its new point: y has moved to 1.0 x 200 = 200 and x is
    // still 1000.
    EXPECT_TRUE(host::PointOf(index[5].value)->IsEqualTo({1000, 200, 0}));
    // The return value counts the texts changed, so a second call at the same scale gives 0 and
    // does no harm.
    EXPECT_EQ(wiremark::RescaleSizeTexts({wire}), 0) << "already at the scale";
    EXPECT_EQ(wiremark::RescaleMarks({wire}), 0) << "no mark on the piece";
}

TEST_F(NoteRescaleTest, AMarkGrowsAboutItsInsertionPointToItsScaleTimesTheDrawingScale)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {3000, 0, 0});
    auto context = Context(wiremark::kMarkMode, wire);
    context->symbolPath = SymbolPath(L"3.dxf");
    context->sizeText = L"IV1.6-3";
    context->paletteMarkScale = 1.0;
    context->drawingScaleFactor = 1.0;
    context->fixedPoint = {1000, 0, 0};
    ASSERT_EQ(context->Place(), 0);
    const host::ObjectIdList marks = Marks(wire);
    ASSERT_FALSE(marks.empty());

    KxComn_SetScale(50.0);
    // Marks are counted by entity, so the result is compared with the number found after placing.
    EXPECT_EQ(wiremark::RescaleMarks({wire}), static_cast<int>(marks.size()));
    for (const host::ObjectId mark : marks) {
        const host::CodedList index = IndexOf(mark);
        // The mark's own scale of 1.0 times 50 / 100 gives 0.5.
        EXPECT_EQ(host::TextOf(index[3].value), L"0.5");
        // A mark has no clearance to scale, so its recorded point stays on the wire, unlike that
        // of a size text.
        EXPECT_TRUE(host::PointOf(index[5].value)->IsEqualTo({1000, 0, 0}));
    }
}

}  // namespace
