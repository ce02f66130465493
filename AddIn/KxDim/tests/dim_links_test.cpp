// The KX_DIMENSION links: the lists the link on commit writes on a dimension and on what it
// measures, the purge of stale handles, KX_DIM_HANDLE's selection and the replace reactor's
// relinking of a rebuilt piece.
#include "AddIn/KxDim/links/dim_links.h"

#include "AddIn/KxDim/links/dim_replace.h"
#include "AddIn/KxDim/tests/dim_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <memory>

namespace {

using kxdim_test::DimFixture;

// The builder sits in an optional because it needs the current document's database, which is there
// to hand over once the base fixture has been set up, not when the fixture object is constructed.
class DimLinks : public DimFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the next line dereferences the current document and takes
        // its database.
        DimFixture::SetUp();
        m_builder.emplace(Doc().GetDatabase());
    }
    void TearDown() override
    {
        // The builder works on the document's database, so it goes before the base fixture takes
        // its own set-up down.
        m_builder.reset();
        DimFixture::TearDown();
    }

    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::Database& Db() { return m_builder->Db(); }

    // A straight piece along X from x0 to x1 at y, length marks at its ends; rectangular when
    // asked.
    host::ObjectId Piece(double x0, double x1, double y = 0.0, bool rectangular = false)
    {
        // Marks are relative to the insertion point, hence x1 - x0: Piece(3100, 6000) is placed at
        // x = 3100 with marks at 0 and 2900.
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-D01";
        spec.at = {x0, y, 0};
        spec.connectMarks = {{0, 0, 0}, {x1 - x0, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {x1 - x0, 0, 0}};
        spec.linkKind = 2;
        if (rectangular)
            spec.attributes = {{L"S016", L"KAKU"}};
        return m_builder->Place(spec);
    }
    // A horizontal rotated dimension from x0 to x1, 500 above y = 0.
    host::ObjectId Dimension(double x0, double x1)
    {
        // The rotation 0 makes the dimension measure along X, so Dimension(3000, 3100) reads 100;
        // the last point gives the height of the dimension line.
        auto dimension = std::make_unique<host::RotatedDimension>(
            0.0, host::Point3d{x0, 0, 0}, host::Point3d{x1, 0, 0},
            host::Point3d{(x0 + x1) / 2, 500, 0});
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // A failed append yields a null id instead of stopping the test, so the failure shows up
        // in the checks that use the id.
        return space->AppendEntity(std::move(dimension)).ValueOr(host::ObjectId{});
    }
    // The records hold handles as text, so expected lists are built with the same conversion and
    // compared as strings.
    static std::wstring H(host::ObjectId id) { return id.GetHandle().ToText(); }

private:
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

// Both dimensions measure the same span, so nothing but the order of the two LinkDimension calls
// can decide the order of the piece's list. The link is kept on both sides: the piece lists its
// dimensions and each dimension lists the piece.
TEST_F(DimLinks, TwoDimensionsOnOnePieceAreListedInCommitOrder)
{
    const host::ObjectId piece = Piece(0, 3000);
    const host::ObjectId first = Dimension(0, 3000);
    const host::ObjectId second = Dimension(0, 3000);
    kxdim::LinkDimension(first, piece);
    kxdim::LinkDimension(second, piece);
    EXPECT_EQ(kxdim::DimensionRecord(piece), (host::StringList{H(first), H(second)}));
    EXPECT_EQ(kxdim::DimensionRecord(first), host::StringList{H(piece)});
    EXPECT_EQ(kxdim::DimensionRecord(second), host::StringList{H(piece)});
    // The element reads back as the piece through the host's handle text.
    EXPECT_EQ(kxdim::ObjectOfHandleText(kxdim::DimensionRecord(first)[0]), piece);
}

// The gap runs from 3000, the end of the left piece, to 3100, the start of the right one. The
// order in the dimension's record is the order of the arguments, and each piece gets the one
// dimension.
TEST_F(DimLinks, AGapDimensionCarriesBothHandlesFirstPieceFirst)
{
    const host::ObjectId left = Piece(0, 3000);
    const host::ObjectId right = Piece(3100, 6000);
    const host::ObjectId gap = Dimension(3000, 3100);
    kxdim::LinkDimension(gap, left, right);
    EXPECT_EQ(kxdim::DimensionRecord(gap), (host::StringList{H(left), H(right)}));
    EXPECT_EQ(kxdim::DimensionRecord(left), host::StringList{H(gap)});
    EXPECT_EQ(kxdim::DimensionRecord(right), host::StringList{H(gap)});
}

// A null id stands for an end picked as a point. It leaves no blank entry: with the first end
// null, the piece's handle is element 0 of the record. With both ends null the record is empty.
TEST_F(DimLinks, APickedPointEndLeavesOnlyTheOtherObjectAndTwoPointsNoRecord)
{
    const host::ObjectId piece = Piece(0, 3000);
    const host::ObjectId toPoint = Dimension(3000, 3500);
    kxdim::LinkDimension(toPoint, {}, piece);
    EXPECT_EQ(kxdim::DimensionRecord(toPoint), host::StringList{H(piece)});
    const host::ObjectId betweenPoints = Dimension(4000, 4500);
    kxdim::LinkDimension(betweenPoints, {}, {});
    EXPECT_TRUE(kxdim::DimensionRecord(betweenPoints).empty());
}

// Purging happens while a list is being extended, not at the erase: the piece's list goes from
// gone, kept to kept, added, and the surviving entry keeps its place ahead of the new one.
TEST_F(DimLinks, AStaleHandleIsDroppedOnTheNextAppend)
{
    const host::ObjectId piece = Piece(0, 3000);
    const host::ObjectId gone = Dimension(0, 3000);
    const host::ObjectId kept = Dimension(0, 3000);
    kxdim::LinkDimension(gone, piece);
    kxdim::LinkDimension(kept, piece);
    {
        // The inner block closes the write access to the dimension before the piece's record is
        // read and extended.
        auto dimension = Db().OpenForWrite<host::Entity>(gone);
        ASSERT_EQ(dimension->Erase(), host::Status::Ok);
    }
    // The record is plain data: the erase leaves it as it was.
    EXPECT_EQ(kxdim::DimensionRecord(piece).size(), 2u);
    const host::ObjectId added = Dimension(0, 3000);
    kxdim::LinkDimension(added, piece);
    EXPECT_EQ(kxdim::DimensionRecord(piece), (host::StringList{H(kept), H(added)}));
}

// The command works in both directions from one picked object, because pieces and dimensions carry
// the same kind of record: it selects whatever the handles in that record lead to.
TEST_F(DimLinks, DimHandleSelectsWhatTheFirstPickedRecordNames)
{
    const host::ObjectId piece = Piece(0, 3000);
    const host::ObjectId first = Dimension(0, 3000);
    const host::ObjectId second = Dimension(0, 3000);
    const host::ObjectId loose = Dimension(4000, 4500);
    kxdim::LinkDimension(first, piece);
    kxdim::LinkDimension(second, piece);
    // Linking two null ids leaves this dimension without a record, which the third case needs.
    kxdim::LinkDimension(loose, {}, {});
    struct Case {
        const char* what;
        host::ObjectId picked;
        host::ObjectIdList selected;
    };
    const Case cases[] = {
        {"a piece selects its dimensions", piece, {first, second}},
        {"a dimension selects what it measures", second, {piece}},
        {"a point-to-point dimension carries no record: nothing", loose, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its result in the pick-first selection. Without the reset, the case
        // that expects an empty selection could not tell an old result from a new one.
        Doc().SetPickFirst({});
        host::InputQueue::Get().Push(host::PickByHandle{{H(c.picked)}});
        // Enter ends the object selection; the pick alone would leave the command waiting for
        // more.
        host::InputQueue::Get().Push(host::EnterKey{});
        kxdim::DimHandle_Command();
        EXPECT_EQ(Doc().PickFirst(), c.selected);
        // Input that the command did not read must not reach the next case.
        host::InputQueue::Get().Clear();
    }
}

// The relink needs exactly one replacement whose length is close enough to the old one. Even then
// it changes just the first dimension in the old piece's list; the younger one keeps naming the
// old piece.
TEST_F(DimLinks, TheReactorRelinksTheOldestDimensionToOneNewPieceOfTheSameLength)
{
    struct Case {
        const char* what;
        double newLength;
        int newPieces;
        bool rectangular;
        bool relinked;
    };
    // The lengths enclose the tolerance without fixing it: differences of 0.1 and 0.19 are
    // accepted, 0.3 and 0.5 are refused, so the limit lies between 0.19 and 0.3. The split case
    // fails on the number of pieces although each has the right length.
    const Case cases[] = {
        {"one to one, 0.1 longer", 3000.1, 1, false, true},
        {"one to one, the same length", 3000, 1, false, true},
        {"one to one, 0.19 longer", 3000.19, 1, false, true},
        {"one to one, 0.3 longer", 3000.3, 1, false, false},
        {"one to one, 0.5 shorter", 2999.5, 1, false, false},
        {"a split into two", 3000, 2, false, false},
        {"a rectangular piece measured by its connection points", 3000, 1, true, true},
    };
    // One reactor serves all the cases, so this also shows that nothing from one replacement leaks
    // into the next.
    CDimReplace reactor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case creates its own pieces and dimensions. They lie on top of those of earlier
        // cases, which does no harm because the reactor is handed ids and follows records.
        const host::ObjectId old = Piece(0, 3000, 0, c.rectangular);
        const host::ObjectId oldest = Dimension(0, 3000);
        const host::ObjectId younger = Dimension(0, 3000);
        kxdim::LinkDimension(oldest, old);
        kxdim::LinkDimension(younger, old);
        host::ObjectIdList replacements;
        for (int i = 0; i < c.newPieces; ++i)
            replacements.push_back(Piece(0, c.newLength, 0, c.rectangular));
        // The reactor is called directly, with the old piece still in the drawing, so its record
        // and handle can still be read.
        reactor.terminated(old, replacements);
        // For the split case this is the old handle, so neither of the two new pieces may appear
        // in the record.
        const host::StringList expected{H(c.relinked ? replacements.front() : old)};
        EXPECT_EQ(kxdim::DimensionRecord(oldest), expected);
        EXPECT_EQ(kxdim::DimensionRecord(younger), host::StringList{H(old)});
        EXPECT_TRUE(kxdim::DimensionRecord(replacements.front()).empty())
            << "the new piece's own list is not touched";
    }
}

// A piece may be reported as its own replacement. Its dimension must then keep a single entry with
// the same handle, neither losing it nor getting it twice.
TEST_F(DimLinks, TheReactorLeavesAPieceThatStays)
{
    CDimReplace reactor;
    const host::ObjectId piece = Piece(0, 3000);
    const host::ObjectId dimension = Dimension(0, 3000);
    kxdim::LinkDimension(dimension, piece);
    reactor.terminated(piece, {piece});
    EXPECT_EQ(kxdim::DimensionRecord(dimension), host::StringList{H(piece)});
    reactor.terminated(Piece(0, 3000), {Piece(0, 3000)});  // no list: nothing
    EXPECT_EQ(kxdim::DimensionRecord(dimension), host::StringList{H(piece)});
}

}  // namespace
