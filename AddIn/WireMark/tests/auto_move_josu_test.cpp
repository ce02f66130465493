// The main plug-in's automatic move of a placed mark or size text (export AutoMoveJosu): without
// a palette the moved note keeps its scales and height, and only its own copy leaves the piece.
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/tests/placement_fixture.h"

#include "host/db/coded_value.h"
#include "host/db/entities/text.h"

namespace {

using wiremark_test::PlacementFixture;

class AutoMoveJosuTest : public PlacementFixture {
protected:
    // The KX_JOSU_INDEX values of the piece's marks numbered number.
    std::vector<host::CodedList> IndexesOf(host::ObjectId piece, int number)
    {
        std::vector<host::CodedList> found;
        for (const host::ObjectId mark : Marks(piece)) {
            auto entity = host::OpenForRead<host::Entity>(mark);
            // The first value is the mark's number as text, so 1 is compared as "1"; an entity
            // without this data, or with an empty list, is passed over.
            const auto index = hostutil::XDataValues(*entity, L"KX_JOSU_INDEX");
            if (index && !index->empty() &&
                host::TextOf(index->front().value) == std::to_wstring(number))
                found.push_back(*index);
        }
        return found;
    }
};

TEST_F(AutoMoveJosuTest, AMovedMarkKeepsItsScalesAndLeavesTheOtherMarksWhereTheyWere)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {3000, 0, 0}, L"IV1.6-3");
    // Two marks at x 1000 and 2000 share the wire, so that moving number 1 can be seen to leave
    // number 2 in place.
    for (const int number : {1, 2}) {
        auto context = Context(wiremark::kMarkMode, wire);
        context->symbolPath = SymbolPath(L"3.dxf");
        context->sizeText = L"IV1.6-3";
        context->markIndex = number;
        context->paletteMarkScale = 2.0;
        // The palette's 2.0 times this 1.5 gives the block scale 3 expected below, while the
        // wire-count scale stays 2.
        context->drawingScaleFactor = 1.5;
        context->fixedPoint = {number * 1000.0, 0, 0};
        ASSERT_EQ(context->Place(), 0);
    }
    ASSERT_FALSE(IndexesOf(wire, 1).empty());
    // One mark can consist of several entities with the same index. Their count is compared after
    // the move: more would mean that old ones stayed, fewer that some were lost.
    const std::size_t markSize = IndexesOf(wire, 1).size();
    // One entity is enough to name the whole mark, so the first with index 1 is taken.
    const host::ObjectId note = [&] {
        for (const host::ObjectId mark : Marks(wire))
            if (hostutil::XDataStrings(mark, L"KX_JOSU_INDEX")->front() == L"1")
                return mark;
        return host::ObjectId{};
    }();

    // The target lies 40 beside the wire; the stored point is its foot on the run, so (2500, 40)
    // becomes (2500, 0).
    EXPECT_EQ(wiremark::AutoMoveJosuNote(wire, note, {2500, 40, 0}, wiremark::kMarkMode), 0);
    const auto moved = IndexesOf(wire, 1);
    ASSERT_EQ(moved.size(), markSize) << "the old copy went, the new one came";
    for (const host::CodedList& index : moved) {
        EXPECT_EQ(host::TextOf(index[2].value), L"2") << "wire-count scale kept";
        EXPECT_EQ(host::TextOf(index[3].value), L"3") << "block scale kept";
        EXPECT_TRUE(host::PointOf(index[5].value)->IsEqualTo({2500, 0, 0}));
    }
    for (const host::CodedList& index : IndexesOf(wire, 2))
        EXPECT_TRUE(host::PointOf(index[5].value)->IsEqualTo({2000, 0, 0}));
    // The wire's own entry writes the scale with a decimal, "2.0", where the mark's index has "2".
    EXPECT_EQ(hostutil::XDataStrings(wire, L"KX_WIREJOSU"), (host::StringList{L"3", L"2.0"}));
}

TEST_F(AutoMoveJosuTest, AMovedSizeTextKeepsItsHeight)
{
    // With no clearance the text's alignment point is expected exactly on the run, at (2000, 0).
    wiremark::Handover().clearance = 0.0;
    const host::ObjectId wire = Wire({0, 0, 0}, {3000, 0, 0}, L"IV1.6-3");
    auto context = Context(wiremark::kSizeTextMode, wire);
    context->sizeText = L"IV1.6-3";
    context->textHeight = 3.5;
    context->markIndex = 1;
    context->fixedPoint = {1000, 0, 0};
    ASSERT_EQ(context->Place(), 0);
    const host::ObjectIdList texts = Marks(wire);
    ASSERT_EQ(texts.size(), 1u);

    EXPECT_EQ(
        wiremark::AutoMoveJosuNote(wire, texts.front(), {2000, 0, 0}, wiremark::kSizeTextMode), 0);
    const host::ObjectIdList after = Marks(wire);
    ASSERT_EQ(after.size(), 1u);
    auto text = host::OpenForRead<host::Text>(after.front());
    ASSERT_TRUE(text);
    // The 3.5 given at placement stands in the drawing as 350, a factor of 100 that the move must
    // not apply a second time.
    EXPECT_DOUBLE_EQ(text->Height(), 350.0);
    EXPECT_EQ(text->TextString(), L"IV1.6-3");
    EXPECT_TRUE(text->AlignmentPoint().IsEqualTo({2000, 0, 0}));
    EXPECT_TRUE(hostutil::HasXData(wire, L"KX_WIRESIZE"));
}

TEST_F(AutoMoveJosuTest, ANoteWithoutIndexOrABadModeIsRefused)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {3000, 0, 0});
    EXPECT_EQ(wiremark::AutoMoveJosuNote(wire, wire, {10, 0, 0}, wiremark::kMarkMode), -1);
    EXPECT_EQ(wiremark::AutoMoveJosuNote(wire, wire, {10, 0, 0}, 3), -1);
}

}  // namespace
