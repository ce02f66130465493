// The route piece operations of the duct route drag and commit: a piece rebuilt up to the route's
// last part (the new line, the maker's arguments, the id array, the erase and the 3D report) and a
// picked piece taken over into the palette and the current line settings.
#include "tarvo/duct/piece/drag_commit_pieces.h"

#include "duct_palette_drawing_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/current_line_settings.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/pipe/common/pipe_replace.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using host::test::ExpectPointNear;

// One call of a maker of these tests: the piece, the line it is rebuilt along and its two
// length points.
struct MakerCall {
    host::ObjectId piece;
    Point3d start;
    Point3d end;
    Point3d length1;
    Point3d length2;
};

// The makers are plain functions with a fixed signature and have no object to write to, so their
// calls end up in this shared list. It outlives each test and has to be cleared before calls are
// counted.
std::vector<MakerCall>& MakerCalls()
{
    static std::vector<MakerCall> calls;
    return calls;
}

// The piece maker of these tests: records its call, then makes a plain route-line block along
// the line.
int LineBlockMaker(host::ObjectId oldLine, host::Line* line, Point3d a, Point3d b,
                   host::ObjectId* id, double* length)
{
    // Recorded before the block is made, so the entry holds the line exactly as the caller passed
    // it.
    MakerCalls().push_back({oldLine, line->Start(), line->End(), a, b});
    return RuleComn_rootBlock(line, a, b, id, length);
}

// A maker that answers success without making anything.
int EmptyHandedMaker(host::ObjectId oldLine, host::Line* line, Point3d a, Point3d b,
                     host::ObjectId*, double*)
{
    // The id is left unset although the result says success. A caller must therefore look at both
    // before it gives up the old piece.
    MakerCalls().push_back({oldLine, line->Start(), line->End(), a, b});
    return 0;
}

// Adds to the palette fixture the two things a rebuild leaves behind besides the route: an erased
// piece and a report in the 3D queue.
class DragCommitPieces : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        Queue3D().gbl3DSuspend = 1;  // reports stay in the queue to be read
    }
    // Tells erasure by a failed open, so an id that cannot be read for another reason counts as
    // erased too.
    static bool IsErased(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
    static host::ObjectIdList Reported()
    {
        host::ObjectIdList ids;
        for (const KX3DParam& record : Queue3D().gbl3DParamList)
            ids.push_back(record.id);
        return ids;
    }
};

// The end of the piece nearer to the part's insertion point is replaced by the part's nearer port,
// and the other end stays. The line keeps the direction of the piece: in the first row the end at
// 1000 becomes 1200 and the line runs from 0 to 1200; with the ends reversed it runs from 1200 to
// 0. With both ends 500 away, the first end is the one replaced.
TEST_F(DragCommitPieces, ThePieceIsRebuiltToTheFacingConnectPointOfTheLastPart)
{
    struct Case {
        const char* what;
        Point3d a0, a1;                 // the piece's connection points, in order
        Point3d partAt;                 // the last part's insertion point
        std::vector<Point3d> partEnds;  // its connection points, in order
        Point3d start, end;             // the new line
    };
    const Case cases[] = {
        {"first end away from the part: from it to the near port",
         {0, 0, 0},
         {1000, 0, 0},
         {1500, 0, 0},
         {{1200, 0, 0}, {1800, 0, 0}},
         {0, 0, 0},
         {1200, 0, 0}},
        {"first end at the part: from the near port to the second end",
         {1000, 0, 0},
         {0, 0, 0},
         {1500, 0, 0},
         {{1200, 0, 0}, {1800, 0, 0}},
         {1200, 0, 0},
         {0, 0, 0}},
        {"the part's ports listed far first",
         {0, 0, 0},
         {1000, 0, 0},
         {1500, 0, 0},
         {{1800, 0, 0}, {1200, 0, 0}},
         {0, 0, 0},
         {1200, 0, 0}},
        {"far first, the piece reversed",
         {1000, 0, 0},
         {0, 0, 0},
         {1500, 0, 0},
         {{1800, 0, 0}, {1200, 0, 0}},
         {1200, 0, 0},
         {0, 0, 0}},
        {"up into an elbow",
         {0, 0, 0},
         {0, 1000, 0},
         {100, 1100, 0},
         {{0, 1100, 0}, {100, 1200, 0}},
         {0, 0, 0},
         {0, 1100, 0}},
        {"ties take the first port and keep the second end",
         {0, 0, 0},
         {1000, 0, 0},
         {500, 0, 0},
         {{500, 300, 0}, {500, -300, 0}},
         {500, 300, 0},
         {1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded calls and the 3D queue would otherwise still hold the entries of the row
        // before.
        MakerCalls().clear();
        Queue3D().gbl3DParamList.clear();
        // Sits in front of the piece, so the rebuild works at index 1 and a mix-up with the first
        // element of the route would show.
        const host::ObjectId before =
            duct->DuctPiece(L"RT-D01", {-3000, 0, 0}, {-2000, 0, 0}, 400, 300, 2500);
        const host::ObjectId piece = duct->DuctPiece(L"RT-D02", c.a0, c.a1, 400, 300, 2500);
        const host::ObjectId part =
            duct->Fitting(L"RBT-T01", c.partAt, c.partEnds, {}, 400, 300, 2500);
        host::ObjectIdList route{before, piece, part};

        ASSERT_TRUE(duct::RebuildPieceToLastPart(&LineBlockMaker, 1, route));

        const auto& calls = MakerCalls();
        // Fatal, because the checks below read the first recorded call.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].piece, piece);
        ExpectPointNear(calls[0].start, c.start);
        ExpectPointNear(calls[0].end, c.end);
        // The measure points: the line's end, then its start.
        ExpectPointNear(calls[0].length1, c.end);
        ExpectPointNear(calls[0].length2, c.start);

        // The new id takes the old one's place: the route keeps its length, and the neighbours
        // keep their positions.
        ASSERT_EQ(route.size(), 3u);
        EXPECT_EQ(route[0], before);
        EXPECT_EQ(route[2], part);
        const host::ObjectId rebuilt = route[1];
        EXPECT_NE(rebuilt, piece);
        Point3d start;
        Point3d end;
        // The ends are read back from the new block, which checks the drawn piece as well as the
        // line handed to the maker.
        ASSERT_EQ(RuleComn_rootPoint(rebuilt, start, end, false), 0);
        ExpectPointNear(start, c.start, 1e-6);
        ExpectPointNear(end, c.end, 1e-6);
        EXPECT_TRUE(IsErased(piece));
        EXPECT_FALSE(IsErased(before));
        EXPECT_FALSE(IsErased(part));
        // Exactly one report, and it names the new piece; the erased one is not reported.
        EXPECT_EQ(Reported(), host::ObjectIdList{rebuilt});
        EXPECT_EQ(Queue3D().gbl3DParamList[0].mode, 2);
    }
}

// A linked section suppresses the report and nothing else: the piece is still replaced in the
// route, and the old one is still erased.
TEST_F(DragCommitPieces, InALinkedSectionTheRebuiltPieceIsNotReportedTo3D)
{
    MakeLinkedSection();
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 0);
    const host::ObjectId part =
        duct->Fitting(L"RBH-H01", {1500, 0, 0}, {{1200, 0, 0}, {1800, 0, 0}}, {}, 400, 300, 0);
    host::ObjectIdList route{piece, part};
    ASSERT_TRUE(duct::RebuildPieceToLastPart(&LineBlockMaker, 0, route));
    EXPECT_NE(route[0], piece);
    EXPECT_TRUE(IsErased(piece));
    EXPECT_TRUE(Reported().empty());
}

TEST_F(DragCommitPieces, NothingChangesWithoutWhatTheRebuildNeeds)
{
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 0);
    const host::ObjectId part =
        duct->Fitting(L"RBH-H01", {1500, 0, 0}, {{1200, 0, 0}, {1800, 0, 0}}, {}, 400, 300, 0);
    // Usable neither as the piece nor as the last part, since choosing an end or a port takes two
    // connection points. The rows put it in both places.
    const host::ObjectId onePort =
        duct->Fitting(L"RBS-S01", {1500, 0, 0}, {{1200, 0, 0}}, {}, 400, 300, 0);
    host::ObjectId plainLine;
    {
        // The inner scope closes the model space again before the rows run. The line serves as an
        // id that exists and can be opened but is not a block reference.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        plainLine = space
                        ->AppendEntity(
                            std::make_unique<host::Line>(Point3d{1200, 0, 0}, Point3d{1800, 0, 0}))
                        .value();
    }
    struct Case {
        const char* what;
        RouteLineMaker maker;
        int index;
        host::ObjectIdList route;
        // True for the one row that gets as far as the maker. The other rows have to be turned
        // down before it, so that no new piece is left over in the drawing.
        bool makerCalled;
    };
    const Case cases[] = {
        {"index below the array", &LineBlockMaker, -1, {piece, part}, false},
        {"index past the array", &LineBlockMaker, 2, {piece, part}, false},
        {"empty array", &LineBlockMaker, 0, {}, false},
        {"the piece has one connection point", &LineBlockMaker, 0, {onePort, part}, false},
        {"the last part has one connection point", &LineBlockMaker, 0, {piece, onePort}, false},
        {"the last element is no block reference", &LineBlockMaker, 0, {piece, plainLine}, false},
        {"the maker answers success with no piece", &EmptyHandedMaker, 0, {piece, part}, true},
        {"no maker", nullptr, 0, {piece, part}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakerCalls().clear();
        Queue3D().gbl3DParamList.clear();
        // The route is passed by reference and may be changed, so the call gets a copy to compare
        // with the row's own list.
        host::ObjectIdList route = c.route;
        EXPECT_FALSE(duct::RebuildPieceToLastPart(c.maker, c.index, route));
        EXPECT_EQ(route, c.route);
        EXPECT_EQ(MakerCalls().size(), c.makerCalled ? 1u : 0u);
        // This matters most for the maker that returns no piece: the old piece may be erased only
        // once a new one exists, or the route would lose an element.
        for (const host::ObjectId id : c.route) {
            EXPECT_FALSE(IsErased(id));
        }
        EXPECT_TRUE(Reported().empty());
    }
}

// The duct piece maker puts a new single-line piece along the line to the last part: the old
// piece is erased, and the new one carries its sizes as texts and its material item.
TEST_F(DragCommitPieces, TheDuctPieceMakerPutsANewPieceAlongTheLineInTheOldOnesPlace)
{
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 0);
    const host::ObjectId part =
        duct->Fitting(L"RBH-H01", {1500, 0, 0}, {{1200, 0, 0}, {1800, 0, 0}}, {}, 400, 300, 0);
    host::ObjectIdList route{piece, part};
    // This entry takes no maker from outside and its outcome is judged by the route alone. The
    // part's near port is at 1200, so the piece that ended at 1000 must now reach 1200.
    DuctCore_RebuildPieceToLastPart(0, route);

    ASSERT_EQ(route.size(), 2u);
    const host::ObjectId rebuilt = route[0];
    EXPECT_NE(rebuilt, piece);
    EXPECT_EQ(route[1], part);
    EXPECT_TRUE(IsErased(piece));
    host::Point3d start;
    host::Point3d end;
    ASSERT_EQ(RuleComn_rootPoint(rebuilt, start, end, false), 0);
    ExpectPointNear(start, {0, 0, 0});
    ExpectPointNear(end, {1200, 0, 0});
    std::vector<std::wstring> texts;
    {
        auto reference = host::OpenForRead<host::BlockReference>(rebuilt);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The size labels are entities inside the block's definition, not attached to the
        // reference, so the definition has to be searched.
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
    }
    // The label shows that the sizes 400 and 300 of the old piece were carried over to the new
    // one.
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"400X300"), texts.end());
    std::array<wchar_t, 260> name{};
    ASSERT_EQ(KxComn_GetIDByBlockName(rebuilt, name.data()), 0);
    EXPECT_TRUE(std::wstring_view(name.data()).starts_with(L"RT"));
    const auto para = hostutil::XDataStrings(rebuilt, L"KX_DUCTPARA");
    // Fatal, because the record is dereferenced on the next line.
    ASSERT_TRUE(para.has_value());
    EXPECT_NE(std::find(para->begin(), para->end(), L"材質:0"), para->end());
    EXPECT_EQ(Reported(), host::ObjectIdList{rebuilt});
}

// The palette starts with values that differ from the piece's: diameter 200 against 250 and level
// 2800 against 2000. Each check can therefore pass only if the value was taken over from the
// piece.
TEST_F(DragCommitPieces, APickedPieceGivesThePaletteItsValuesAndTheDrawingItsLineSettings)
{
    CopySampleLibrary();
    Fill(ids::kDiameterList, {L"200", L"250"});
    // The piece's level of 2000 is missing from this list, yet it is expected in the palette: a
    // value need not be among the choices to be taken over.
    Fill(ids::kFLList, {L"2500", L"2800"});
    Choose(ids::kUseList, 0);
    Palette().m_strSizeD = L"200";
    Show(0, 0, L"2800");
    // The layer has to exist before the piece can be put on it.
    ASSERT_EQ(KxComn_createLayer(L"DUCT-A", nullptr), 0);
    const host::ObjectId piece =
        duct->Piece(L"RT-M01", {-200, 0, 0}, {200, 0, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S401", L"2000"}});
    duct->SetLink(piece, L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
    {
        // The scope ends the write access before the piece is read by the call below.
        auto opened = host::OpenForWrite<host::Entity>(piece);
        ASSERT_TRUE(host::Succeeded(opened->SetLayer(L"DUCT-A")));
        ASSERT_TRUE(host::Succeeded(opened->SetColorIndex(3)));
        ASSERT_TRUE(host::Succeeded(opened->SetLineWeight(host::LineWeight::W050)));
    }

    EXPECT_EQ(DuctCore_TakeOverPickedPiece(piece, &Palette()), 0);
    EXPECT_EQ(SelectedText(ids::kDivisionList), L"丸ダクト");
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_EQ(Palette().m_strFL, L"2000");
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2000);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentDiameter, 0) << "mode 0 keeps the engine's size";
    EXPECT_EQ(CurrentLayerOf(Db()), L"DUCT-A");
    EXPECT_EQ(Header16(Db(), L"CECOLOR"), 3);
    // The line weight W050 reads back from the drawing's header as 50.
    EXPECT_EQ(Header16(Db(), L"CELWEIGHT"), 50);
}

// A null palette is allowed: the layer still becomes current, and the call still answers 0.
TEST_F(DragCommitPieces, WithoutAPaletteOnlyTheLineSettingsAreTaken)
{
    ASSERT_EQ(KxComn_createLayer(L"DUCT-B", nullptr), 0);
    const host::ObjectId piece = duct->DuctPiece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 600, 300, 0);
    {
        auto opened = host::OpenForWrite<host::Entity>(piece);
        ASSERT_TRUE(host::Succeeded(opened->SetLayer(L"DUCT-B")));
    }
    // Kept from before the call and compared afterwards, to show that the existing palette is not
    // changed behind the caller's back when none is passed.
    const std::wstring sizeW = Palette().m_strSizeW;
    EXPECT_EQ(DuctCore_TakeOverPickedPiece(piece, nullptr), 0);
    EXPECT_EQ(CurrentLayerOf(Db()), L"DUCT-B");
    EXPECT_EQ(Palette().m_strSizeW, sizeW);
}

}  // namespace
}  // namespace tarvo::testing
