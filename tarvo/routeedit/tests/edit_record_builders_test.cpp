// The edit model's record builders and the small record and part services, on drawings built
// here: which end a stretched piece hangs on, the equipment's offset from the axis, the preview
// copies in the drag, the riser run edit's values, and the look-ups.
#include "tarvo/routeedit/edit/edit_record_builders.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/parts/fitting_shape_change.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/routeedit/edit/model_services.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using routeedit::kNoRecordIndex;
using routeedit::RouteEditModel;

// Fixture for tests that append records to a model and previews to a drag. The route edit state is
// shared between calls, so it is reset after each test; otherwise run values set in one test would
// turn up in the records of the next.
class EditRecordBuildersTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // Name of the block the drag's preview at index shows.
    static std::wstring PreviewBlockName(const CDrag& drag, int index)
    {
        // An entry that is not a block reference gives an empty name, so a comparison with an
        // expected name fails instead of reading through a null pointer.
        auto* reference = host::Cast<host::BlockReference>(drag.At(index));
        if (reference == nullptr)
            return {};
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block ? block->Name() : std::wstring();
    }
};

TEST_F(EditRecordBuildersTest, AStretchedPieceHangsOnTheEndNearerTheReferencePoint)
{
    struct Case {
        const char* what;
        host::Point3d reference;
        bool first;
    };
    // The piece runs from x = 0 to x = 1000. The point (100, 10) is about 100 from the first end
    // and 900 from the second. The midway point (500, 300) is about 583 from both, and such a tie
    // goes to the first end.
    const Case cases[] = {
        {"nearer the first end", {100, 10, 0}, true},
        {"exactly midway", {500, 300, 0}, true},
        {"nearer the second end", {900, -10, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        CDrag drag;
        RouteEditModel model;
        // The counter starts at 4 while the drag is empty, so a preview index taken from the
        // drag's length would show up as 0. The record must take the counter's value before it is
        // raised to 5.
        int counter = 4;
        // The values 7, 3 and 2 are the group, the linked part's record index and that part's
        // point number. They differ from one another so that swapped fields are noticed.
        routeedit::AppendStretchedPieceRecord(drag, counter, model, 7, piece, 3, 2, c.reference);
        ASSERT_EQ(model.pieces.size(), 1u);
        const routeedit::RouteEditPiece& record = *model.pieces[0];
        EXPECT_EQ(record.type, 2);
        EXPECT_EQ(record.group, 7);
        EXPECT_EQ(record.previewIndex, 4u);
        EXPECT_EQ(record.piece, piece);
        EXPECT_TRUE(record.ends[0].IsEqualTo(host::Point3d(0, 0, 0)));
        EXPECT_TRUE(record.ends[1].IsEqualTo(host::Point3d(1000, 0, 0)));
        // One end takes the link and the three fields of the other must hold kNoRecordIndex. Zero
        // would not do as a mark for "no link", since it is a valid record index and a valid end
        // number. The last field of each trio is the piece's own end, 0 or 1.
        if (c.first) {
            EXPECT_EQ(record.startPart, 3u);
            EXPECT_EQ(record.startPartPoint, 2u);
            EXPECT_EQ(record.startEnd, 0u);
            EXPECT_EQ(record.endPart, kNoRecordIndex);
            EXPECT_EQ(record.endPartPoint, kNoRecordIndex);
            EXPECT_EQ(record.endEnd, kNoRecordIndex);
        } else {
            EXPECT_EQ(record.endPart, 3u);
            EXPECT_EQ(record.endPartPoint, 2u);
            EXPECT_EQ(record.endEnd, 1u);
            EXPECT_EQ(record.startPart, kNoRecordIndex);
            EXPECT_EQ(record.startPartPoint, kNoRecordIndex);
            EXPECT_EQ(record.startEnd, kNoRecordIndex);
        }
        EXPECT_EQ(record.bothEndsLinked, 0);
        ASSERT_EQ(model.members, host::ObjectIdList{piece});
        EXPECT_EQ(counter, 5) << "the preview copy joined the drag";
        ASSERT_EQ(drag.Length(), 1);
        // The preview shows a copy of the definition named with "CL" in front, not the piece's own
        // block.
        EXPECT_EQ(PreviewBlockName(drag, 0), L"CLRT-001");
        // The preview is taken out before the drag and the model go out of scope; the next pass
        // makes a copy under the same name.
        drag.RemoveAll(1);
    }
}

TEST_F(EditRecordBuildersTest, PartsWithOneOrNoConnectionPoint)
{
    // A one-point symbol is linked at its first end whatever the reference point.
    const host::ObjectId cap = builder->PartAt(L"RB-CAP", {50, 0, 0}, {{50, 0, 0}}, 1);
    // No connection marks are given, so there is no end that could be compared with the reference
    // point.
    kxcomn_test::PartSpec bare{.name = L"RB-BARE", .at = {80, 0, 0}, .linkKind = 1};
    const host::ObjectId unmarked = builder->Place(bare);
    CDrag drag;
    RouteEditModel model;
    int counter = 0;
    // The reference point lies 4950 away from the cap's single point, and the link still goes to
    // end 0: with one point there is no other end to choose.
    routeedit::AppendStretchedPieceRecord(drag, counter, model, 0, cap, 1, 0, {5000, 0, 0});
    routeedit::AppendStretchedPieceRecord(drag, counter, model, 0, unmarked, 1, 0, {0, 0, 0});
    ASSERT_EQ(model.pieces.size(), 2u);
    EXPECT_EQ(model.pieces[0]->startPart, 1u);
    EXPECT_EQ(model.pieces[0]->startEnd, 0u);
    EXPECT_EQ(model.pieces[0]->endPart, kNoRecordIndex);
    // Part index 1 was passed in, but it is not stored on either side. The record is still
    // appended, so callers can meet a piece record that has no link at all.
    for (unsigned field :
         {model.pieces[1]->startPart, model.pieces[1]->endPart, model.pieces[1]->startPartPoint,
          model.pieces[1]->endPartPoint, model.pieces[1]->startEnd, model.pieces[1]->endEnd})
        EXPECT_EQ(field, kNoRecordIndex) << "no connection points: no end takes the link";
    // An end without a connection point reads as the origin, so a zero point here does not prove
    // that the part has an end there.
    EXPECT_TRUE(model.pieces[1]->ends[0].IsEqualTo(host::Point3d()));
    drag.RemoveAll(1);
}

TEST_F(EditRecordBuildersTest, MovedPartsTakeTheirPointsAndEquipmentItsOffsetFromTheAxis)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // Equipment whose insertion point lies 50 above the axis, its port at the piece's end.
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {1200, 50, 0}, {{1000, 0, 0}}, 0);
    // The third point lies off the axis, which lets the test tell a point that was really read
    // from one that was filled in as the origin.
    const host::ObjectId tee =
        builder->PartAt(L"RBT-001", {1100, 0, 0}, {{1000, 0, 0}, {1200, 0, 0}, {1100, 100, 0}}, 1);
    CDrag drag;
    RouteEditModel model;
    int counter = 2;
    // The out values start at 9 and 99, which no correct result has, so an output left unwritten
    // fails the checks.
    host::Point3d o1(9, 9, 9), o2(9, 9, 9), o3(9, 9, 9);
    unsigned index = 99;
    // The piece is passed for its axis only. It lies on y = 0 and the pump is inserted at y = 50,
    // so the offset is 50 towards positive y. Added to the given (300, 400, 25) this makes (300,
    // 450), and the z of 25 is dropped.
    routeedit::AppendMovedPartRecord(drag, counter, model, piece, pump, 3, {300, 400, 25}, o1, o2,
                                     o3, index);
    EXPECT_EQ(index, 0u);
    EXPECT_TRUE(o1.IsEqualTo(host::Point3d(1000, 0, 0)));
    EXPECT_TRUE(o2.IsEqualTo(host::Point3d())) << "missing points read as the origin";
    EXPECT_TRUE(o3.IsEqualTo(host::Point3d()));
    // The same arguments with a fitting show the other branch: the given point goes in unchanged,
    // its z included. The index now comes back as 1, the position of this second record in the
    // model's parts.
    routeedit::AppendMovedPartRecord(drag, counter, model, piece, tee, 3, {300, 400, 25}, o1, o2,
                                     o3, index);
    EXPECT_EQ(index, 1u);
    EXPECT_TRUE(o3.IsEqualTo(host::Point3d(1100, 100, 0)));
    ASSERT_EQ(model.parts.size(), 2u);
    const routeedit::RouteEditPart& equipment = *model.parts[0];
    EXPECT_EQ(equipment.pointSource, 5);
    EXPECT_EQ(equipment.previewIndex, 2u);
    EXPECT_EQ(equipment.connectCount, 1);
    EXPECT_TRUE(equipment.referencePoint.IsEqualTo(host::Point3d(300, 450, 0)))
        << "50 beside the given point on the equipment's side, z 0";
    EXPECT_EQ(equipment.routeKind, 0);
    const routeedit::RouteEditPart& fitting = *model.parts[1];
    EXPECT_TRUE(fitting.referencePoint.IsEqualTo(host::Point3d(300, 400, 25)))
        << "a fitting keeps the point";
    ASSERT_EQ(fitting.movedPoints.size(), 3u);
    ASSERT_EQ(fitting.initialPoints.size(), 3u);
    // Nothing has been dragged yet, so the moved points must start as an exact copy of the initial
    // ones; later movement is then measured from a true start.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(fitting.movedPoints[i].IsEqualTo(fitting.initialPoints[i]));
    // The counter began at 2: the equipment took 2, the fitting took 3, and 4 is left for the next
    // preview.
    EXPECT_EQ(fitting.previewIndex, 3u);
    EXPECT_EQ(fitting.routeKind, 1);
    EXPECT_EQ(fitting.symbolKind, 3) << "the full part class of a tee";
    EXPECT_EQ(fitting.scale[0], 1.0);
    EXPECT_EQ(counter, 4);
    // The moved parts become members in the order of the calls. The piece that gave the axis is
    // not among them.
    EXPECT_EQ((host::ObjectIdList{pump, tee}), model.members);
    drag.RemoveAll(1);
}

TEST_F(EditRecordBuildersTest, APartWithoutPreviewKeepsItsRecordWithoutRouteData)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // Not a block reference: no preview copy can be made.
    const host::ObjectId group = builder->Group(L"*", {piece});
    CDrag drag;
    RouteEditModel model;
    int counter = 0;
    host::Point3d o1, o2, o3;
    unsigned index = 99;
    // The record is appended although no preview could be made. The counter and the drag both stay
    // at 0, which keeps later preview indexes in step with the drag's entries. The route kind,
    // symbol kind and point count keep their zeros.
    routeedit::AppendMovedPartRecord(drag, counter, model, piece, group, 0, {1, 2, 3}, o1, o2, o3,
                                     index);
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(drag.Length(), 0);
    EXPECT_EQ(model.parts[0]->routeKind, 0);
    EXPECT_EQ(model.parts[0]->symbolKind, 0);
    EXPECT_EQ(model.parts[0]->connectCount, 0);
}

TEST_F(EditRecordBuildersTest, TheRiserRunEditsValuesGoIntoItsRecords)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 100, 0}}, 1);
    // This is a reference to the shared state, not a copy, so the values set here are what the
    // record builders read below. They have to be set before the records are added.
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.runPairValue = 1;
    state.runKindValue = 8;
    state.runSideValue = 1;
    CDrag drag;
    RouteEditModel model;
    int counter = 0;
    host::Point3d o1, o2, o3;
    unsigned index = 0;
    // The part record comes first because its index, returned in the last argument, is what the
    // two piece records link to.
    routeedit::AddLinkedPartRecord(drag, counter, model, piece, elbow, 1, {}, o1, o2, o3, index);
    // The point (990, 0) is 10 from the second end and 990 from the first, so the anchor is end 1.
    // For (10, 0) in the next call it is the other way round and the anchor is end 0.
    routeedit::AddPieceRecord(drag, counter, model, 1, piece, index, 0, {990, 0, 0});
    routeedit::AddPieceRecord(drag, counter, model, 1, piece, index, 0, {10, 0, 0});
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_EQ(model.parts[0]->pointSource, 5);
    EXPECT_EQ(model.parts[0]->runPair, 1);
    EXPECT_EQ(model.parts[0]->runKind, 8);
    ASSERT_EQ(model.pieces.size(), 2u);
    EXPECT_EQ(model.pieces[0]->bothEndsLinked, 1);
    EXPECT_EQ(model.pieces[0]->anchorEnd, 1) << "the second end took the link";
    EXPECT_EQ(model.pieces[0]->endPart, 0u);
    EXPECT_EQ(model.pieces[1]->anchorEnd, 0);
    EXPECT_EQ(model.pieces[1]->runSide, 1);
    EXPECT_EQ(model.pieces[1]->runKind, 8);
    // One part and two pieces were added, each with a preview, which takes the counter from 0 to
    // 3.
    EXPECT_EQ(counter, 3);
    drag.RemoveAll(1);

    // Outside the run edit the records carry zeros.
    routeedit::ResetRouteEditState();
    // The same part and piece go into a new model, so the zeros below can come from the reset
    // state alone.
    RouteEditModel plain;
    CDrag other;
    routeedit::AddLinkedPartRecord(other, counter, plain, piece, elbow, 1, {}, o1, o2, o3, index);
    routeedit::AddPieceRecord(other, counter, plain, 1, piece, index, 0, {10, 0, 0});
    EXPECT_EQ(plain.parts[0]->runPair, 0);
    EXPECT_EQ(plain.pieces[0]->runSide, 0);
    other.RemoveAll(1);
}

TEST_F(EditRecordBuildersTest, PreviewDefinitionsGoWithTheDrag)
{
    const host::ObjectId piece = builder->Piece(L"RT-077", {0, 0, 0}, {1000, 0, 0}, 1);
    {
        CDrag drag;
        RouteEditModel model;
        int counter = 0;
        routeedit::AppendStretchedPieceRecord(drag, counter, model, 0, piece, 0, 0, {});
        EXPECT_TRUE(hostutil::BlockExists(L"CLRT-077"));
        drag.RemoveAll(1);
    }
    EXPECT_FALSE(hostutil::BlockExists(L"CLRT-077"));
}

TEST_F(EditRecordBuildersTest, LinkFieldsAndRecordLookUps)
{
    // Fields are parted by bars and counted from 0: field 0 is "2" and field 3 is "c" without its
    // blanks. Nothing follows the last bar, so field 4 is empty. A negative number or a null id
    // also gives an empty text.
    kxcomn_test::PartSpec valve{.name = L"RBV-001", .linkRecord = L"2|a|b|c  |"};
    const host::ObjectId valveId = builder->Place(valve);
    EXPECT_EQ(GetLinkField(valveId, 0), L"2");
    EXPECT_EQ(GetLinkField(valveId, 3), L"c") << "trailing blanks trimmed";
    EXPECT_EQ(GetLinkField(valveId, 4), L"");
    EXPECT_EQ(GetLinkField(valveId, -1), L"");
    EXPECT_EQ(GetLinkField(host::ObjectId(), 0), L"");

    const host::ObjectId a = builder->Piece(L"RT-A", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-B", {10, 0, 0}, {20, 0, 0}, 1);
    host::Point3d point(5, 5, 5);
    host::ObjectId other = a;
    // The valve is not in the key list. The outputs are then cleared to the origin and a null id,
    // not left at (5, 5, 5) and a, so a caller cannot take an old value for a hit.
    routeedit::LookupParallelEntry({a, b}, valveId, {{1, 1, 1}, {2, 2, 2}}, {b, a}, point, other);
    EXPECT_TRUE(point.IsEqualTo(host::Point3d()));
    EXPECT_TRUE(other.IsNull());
    // The key b stands at position 1, and the same position is read from the other two lists: (2,
    // 2, 2) and a. The three lists must therefore be kept in the same order.
    routeedit::LookupParallelEntry({a, b}, b, {{1, 1, 1}, {2, 2, 2}}, {b, a}, point, other);
    EXPECT_TRUE(point.IsEqualTo(host::Point3d(2, 2, 2)));
    EXPECT_EQ(other, a);

    RouteEditModel model;
    // Record 0 links parts 0 and 1, record 1 has part 2 at its end, and record 2 has part 2 at its
    // start. Part 2 is thus found from either side.
    for (auto [start, end] : {std::pair{0u, 1u}, {kNoRecordIndex, 2u}, {2u, kNoRecordIndex}}) {
        auto record = std::make_unique<routeedit::RouteEditPiece>();
        // The list is still empty on the first pass, so record 0 gets a and the later two get b.
        record->piece = model.pieces.empty() ? a : b;
        record->startPart = start;
        record->endPart = end;
        model.pieces.push_back(std::move(record));
    }
    // The second argument is a record to pass over and the third the part index sought. With -1
    // nothing is passed over and record 1 is the first match; passing over 1 leads on to record 2.
    // No match gives -1.
    EXPECT_EQ(routeedit::FindRecordLinkedTo(model, -1, 2), 1);
    EXPECT_EQ(routeedit::FindRecordLinkedTo(model, 1, 2), 2) << "the skipped record is passed";
    EXPECT_EQ(routeedit::FindRecordLinkedTo(model, -1, 5), -1);
    EXPECT_EQ(routeedit::FindRecordLinkedTo(RouteEditModel(), -1, 0), -1);
    // The second argument picks the record list, 0 for pieces and 1 for moved parts, and the third
    // the position in it. A position past the end or another list number gives an empty name.
    EXPECT_EQ(routeedit::GetModelRecordPartName(model, 0, 0), L"RT-A");
    EXPECT_EQ(routeedit::GetModelRecordPartName(model, 0, 1), L"RT-B");
    EXPECT_EQ(routeedit::GetModelRecordPartName(model, 0, 3), L"");
    EXPECT_EQ(routeedit::GetModelRecordPartName(model, 1, 0), L"") << "no moved-part records";
    EXPECT_EQ(routeedit::GetModelRecordPartName(model, 2, 0), L"");
}

TEST_F(EditRecordBuildersTest, ShapeParameterSets)
{
    const host::ObjectId a = builder->Piece(L"RT-A", {0, 0, 0}, {10, 0, 0}, 2);
    const host::ObjectId b = builder->Piece(L"RT-B", {10, 0, 0}, {20, 0, 0}, 2);
    const host::ObjectId c = builder->Piece(L"RT-C", {20, 0, 0}, {30, 0, 0}, 2);
    // The writes are asserted, since a failed one would leave b or c just like a and the checks
    // below would fail for a misleading reason.
    ASSERT_EQ(hostutil::WriteXDataStrings(b, L"KX_DUCTPARA_KAKU", {L"W1:400"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(c, L"KX_DUCTPARA_MARU", {L"D1:200"}),
              hostutil::XDataWrite::Written);
    // The result is 1 for lacking. Either set by itself is enough for 0, as b and c carry one
    // each, and a null id counts as lacking.
    EXPECT_EQ(routeedit::LacksShapeParameterSets(a), 1);
    EXPECT_EQ(routeedit::LacksShapeParameterSets(b), 0);
    EXPECT_EQ(routeedit::LacksShapeParameterSets(c), 0);
    EXPECT_EQ(routeedit::LacksShapeParameterSets(host::ObjectId()), 1);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(EditRecordBuildersTest, DuctNotesFollowTheRecordAndTheShapeChange)
{
    // Both layers are made before the parts are placed, because the spec puts its old texts on
    // them.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOVARIOUS_LAYER));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
    struct Case {
        const char* what;
        const wchar_t* record;
        int converting;
        const wchar_t* uses;  // the text on the uses layer afterwards; nullptr: gone
        const wchar_t* size;  // the text on the size layer afterwards; nullptr: gone
    };
    // Field 0 of the record must be "2" and field 3 holds the note. An empty field 3 removes the
    // note, but a record that stops before that field leaves both texts alone. The size text
    // changes only under conversion: 1 writes S120, here 300, and 2 writes S121 and S122 joined as
    // 400X250.
    const Case cases[] = {
        {"a note, no conversion", L"2|a|b|SA|c|", 0, L"SA", L"old size"},
        {"an empty note goes", L"2|a|b||c|", 0, nullptr, L"old size"},
        {"going round", L"2|a|b|SA|c|", 1, L"SA", L"300"},
        {"going rectangular", L"2|a|b|SA|c|", 2, L"SA", L"400X250"},
        {"a pipe is left alone", L"1|a|b|SA|c|", 1, L"old note", L"old size"},
        {"a short record is left alone", L"2|a|b|", 1, L"old note", L"old size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxcomn_test::PartSpec spec{
            .name = L"RT-001",
            .linkRecord = c.record,
            .attributes = {{L"S120", L"300"}, {L"S121", L"400"}, {L"S122", L"250"}},
            .texts = {{KXANNOVARIOUS_LAYER, {0, 50, 0}, L"old note"},
                      {KXANNOSIZE_LAYER, {0, -50, 0}, L"old size"}}};
        const host::ObjectId part = builder->Place(spec);
        // The conversion is passed through a shared value, not as an argument. It is set just
        // before the call and put back to 0 right after, so the next placement and later tests do
        // not run as conversions.
        ShapeBeingLeft() = c.converting;
        routeedit::RefreshDuctSizeTexts(part);
        ShapeBeingLeft() = 0;
        // Both stay without a value unless a text is found, which tells a removed text from one
        // that is there but empty.
        std::optional<std::wstring> uses, size;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The texts belong to the block definition, so they are looked for there and not in model
        // space. Entities that are no text are passed over.
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id)) {
                if (text->Layer() == KXANNOVARIOUS_LAYER)
                    uses = text->TextString();
                else if (text->Layer() == KXANNOSIZE_LAYER)
                    size = text->TextString();
            }
        EXPECT_EQ(uses, c.uses ? std::optional<std::wstring>(c.uses) : std::nullopt);
        EXPECT_EQ(size, c.size ? std::optional<std::wstring>(c.size) : std::nullopt);
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(EditRecordBuildersTest, LinkedBlocksAreBareSymbolsAndPartsOfKindZeroOrThree)
{
    const host::ObjectId bare =
        builder->Place({.name = L"RB-001", .connectMarks = {{0, 0, 0}}, .at = {100, 100, 0}});
    const host::ObjectId recorded = builder->Place({.name = L"RB-002",
                                                    .connectMarks = {{0, 0, 0}},
                                                    .at = {200, 100, 0},
                                                    .linkKind = 1,
                                                    .attributes = {{L"S120", L"50"}}});
    const host::ObjectId equipment = builder->PartAt(L"KK-001", {300, 100, 0}, {{300, 100, 0}}, 0);
    const host::ObjectId wire = builder->Piece(L"RT-001", {400, 100, 0}, {500, 100, 0}, 3);
    const host::ObjectId pipe = builder->Piece(L"RT-002", {400, 200, 0}, {500, 200, 0}, 1);
    // The queue is shared, so input left over from elsewhere is cleared first. The answers are
    // queued before the call because the selection reads them while it runs: a window around the
    // five blocks, then Enter to finish.
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Crossing, {{-1000, -1000, 0}, {1000, 1000, 0}}});
    host::InputQueue::Get().Push(host::EnterKey{});
    PipeComn_RemoveXData(bare, L"KX_ATTR");  // the builder gives every part one
    // Here 0 means yes and -1 means no. The bare symbol qualifies only after its KX_ATTR record
    // has been removed.
    ASSERT_EQ(IsPlainRBDash(bare), 0) << "a symbol block without records";
    ASSERT_EQ(IsPlainRBDash(recorded), -1);
    // The equipment is already in the list and lies in the window as well, so it would appear
    // twice if the selection were simply appended.
    host::ObjectIdList ids{equipment};
    EXPECT_EQ(routeedit::SelectLinkedBlocks(ids), 0);
    // Both lists are sorted because the order of the result is not part of what is tested.
    std::sort(ids.begin(), ids.end());
    host::ObjectIdList expected{bare, equipment, wire};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected) << "kept once each, the recorded symbol and the pipe dropped";
    (void)recorded;
    (void)pipe;

    // Escape gives -1 and Enter with nothing selected gives -2, so a caller can tell a cancelled
    // selection from an empty one. The list stays empty in both cases.
    host::InputQueue::Get().Push(host::EscapeKey{});
    host::ObjectIdList none;
    EXPECT_EQ(routeedit::SelectLinkedBlocks(none), -1);
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(routeedit::SelectLinkedBlocks(none), -2);
    EXPECT_TRUE(none.empty());
    host::InputQueue::Get().Clear();
}

}  // namespace
}  // namespace tarvo::testing
