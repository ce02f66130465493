// The duct height change's entries: one piece changes its height items and label only, an empty
// stretch or a missing pick changes nothing, the straight-piece pass, the riser stretch asking
// once for the route's reconstruction, the picked piece moved by itself, and the changed drawing
// saved and audited.
#include "rework_height_change_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/rework/height_change.h"
#include "tarvo/duct/rework/height_change_segments.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

class ReworkHeightChange : public ReworkHeightChangeTest {
protected:
    // A piece with a size text and a height text, its records a rectangular duct's at 2500.
    ObjectId LabelledPiece()
    {
        return builder->Place({.name = L"RT-001",
                               .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
                               .at = {0, 3000, 0},
                               .linkKind = 0,
                               .attributes = {{L"S016", L"KAKU"},
                                              {L"S121", L"400"},
                                              {L"S122", L"300"},
                                              {L"S401", L"2500"},
                                              {L"SELV", L"3500"},
                                              {L"S304", L"1000"}},
                               .texts = {{KXANNOSIZE_LAYER, {100, 50, 0}, L"  400X300"},
                                         {KXANNOFL_LAYER, {100, -50, 0}, L"FL+2500"}}});
    }

    static std::wstring TextOnLayer(ObjectId piece, const std::wstring& layer)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return L"(no piece)";
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return L"(no block)";
        for (const ObjectId id : block->EntityIds()) {
            auto text = host::OpenForRead<host::Text>(id);
            if (text && text->Layer() == layer)
                return text->TextString();
        }
        return L"(no text)";
    }

    static host::StringList AttrRecord(ObjectId id)
    {
        return hostutil::XDataStrings(id, kxcomn::kAttributeApp).value_or(host::StringList());
    }
};

TEST_F(ReworkHeightChange, OnePieceChangesItsHeightItemsAndHeightLabelOnly)
{
    struct Case {
        bool elevations;
        const wchar_t* elevation;
    };
    for (const Case c : {Case{false, L"3500"}, Case{true, L"3800"}}) {
        SCOPED_TRACE(c.elevations ? "elevations kept" : "no elevations");
        duct::DuctOptions().elRoute = c.elevations;
        const ObjectId piece = LabelledPiece();
        const ObjectId elbow = Fitting({1100, 3000, 0}, {{1000, 3000, 0}, {1100, 3100, 0}});
        const host::StringList before = AttrRecord(piece);
        ObjectIdList listA{piece};
        ObjectIdList listB{elbow};

        EXPECT_EQ(DuctCore_ChangeDuctHeight(0, 2800, {piece}, {}, listA, listB), 0);

        EXPECT_EQ(Attr(piece, L"S401"), L"2800");
        EXPECT_EQ(Attr(piece, L"SELV"), c.elevation);
        const host::StringList after = AttrRecord(piece);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool heightItem = before[i].rfind(L"S401|", 0) == 0 ||
                                    before[i].rfind(L"SELV|", 0) == 0;
            if (!heightItem) {
                EXPECT_EQ(after[i], before[i]);
            }
        }
        EXPECT_EQ(TextOnLayer(piece, KXANNOSIZE_LAYER), L"  400X300");
        EXPECT_EQ(TextOnLayer(piece, KXANNOFL_LAYER), L"FL+2800");
        EXPECT_EQ(Attr(elbow, L"S401"), L"2500") << "no fitting is touched";
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
        ClearDrawing();
    }
}

TEST_F(ReworkHeightChange, OnePieceWithoutRecordAnswersTheFailedWrite)
{
    const ObjectId picked = Segment({0, 0, 0}, {1000, 0, 0});
    const ObjectId bare = builder->Place({.name = L"RT-009",
                                          .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
                                          .at = {0, 500, 0},
                                          .linkKind = 0});
    ASSERT_EQ(hostutil::RemoveXData(bare, kxcomn::kAttributeApp), hostutil::XDataWrite::Written);
    ObjectIdList listA{bare};
    ObjectIdList listB;
    EXPECT_EQ(DuctCore_ChangeDuctHeight(0, 2800, {picked}, {}, listA, listB), -1);
    EXPECT_EQ(Attr(picked, L"S401"), L"2500");
}

// Without a picked piece there is no old height, and an empty stretch holds nothing to move:
// both leave the drawing as it was, resume the 3D updates and send nothing.
TEST_F(ReworkHeightChange, NoPickOrAnEmptyStretchChangesNothing)
{
    const ObjectId first = Segment({0, 0, 0}, {1800, 0, 0});
    const ObjectId elbow = Fitting({2000, 0, 0}, {{1800, 0, 0}, {2000, 200, 0}});
    const ObjectId second = Segment({2000, 200, 0}, {2000, 2000, 0});
    ASSERT_NO_FATAL_FAILURE(ShowPalette());
    struct Case {
        const char* name;
        ObjectIdList picked;
        ObjectIdList listA;
        int result;
    };
    for (const Case& c : {Case{"no pick", {}, {first, elbow, second}, 1},
                          Case{"empty stretch", {first}, {}, 0}}) {
        SCOPED_TRACE(c.name);
        ObjectIdList listA = c.listA;
        ObjectIdList listB;
        EXPECT_EQ(DuctCore_ChangeDuctHeight(0, 2800, c.picked, {}, listA, listB), c.result);
        for (const ObjectId id : {first, elbow, second})
            EXPECT_EQ(Attr(id, L"S401"), L"2500");
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
        EXPECT_TRUE(TakeSentCommands().empty());
        const duct::ConnectLevelSearch& search = duct::DuctEngine().connectLevelSearch;
        EXPECT_EQ(search.firstLevel, 0.0);
        EXPECT_EQ(search.secondLevel, 0.0);
    }
}

// The first piece always moves; the last one only when picked or when it runs on in the
// direction of the piece two places before it (either sense).
TEST_F(ReworkHeightChange, TheSegmentsPassKeepsALastPieceThatTurnsAway)
{
    struct Case {
        const char* name;
        Point3d lastStart, lastEnd;
        bool lastPicked;
        bool lastMoves;
    };
    const Case cases[] = {
        {"turning away, not picked", {4200, 0, 0}, {4200, 2000, 0}, false, false},
        {"turning away, picked", {4200, 0, 0}, {4200, 2000, 0}, true, true},
        {"running on", {4200, 0, 0}, {6000, 0, 0}, false, true},
        {"drawn the other way along the line", {6000, 0, 0}, {4200, 0, 0}, false, true},
        {"turning by a hair", {4200, 0, 0}, {6000, 0.5, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjectId first = Segment({0, 0, 0}, {1800, 0, 0});
        const ObjectId elbow1 = Fitting({2000, 0, 0}, {{1800, 0, 0}, {2200, 0, 0}});
        const ObjectId middle = Segment({2200, 0, 0}, {4000, 0, 0});
        const ObjectId elbow2 = Fitting({4100, 0, 0}, {{4000, 0, 0}, {4200, 0, 0}});
        const ObjectId last = Segment(c.lastStart, c.lastEnd);
        ObjectIdList listA{first, elbow1, middle, elbow2, last};
        ObjectIdList listB;
        duct::HeightChangeRun run = Run(listA, listB);
        run.picked = c.lastPicked ? ObjectIdList{middle, last} : ObjectIdList{middle};

        duct::ShiftStretchSegments(run, false);

        EXPECT_EQ(Attr(first, L"S401"), L"2800") << "the first piece moves unpicked";
        EXPECT_EQ(Attr(middle, L"S401"), L"2800");
        EXPECT_EQ(Attr(last, L"S401"), c.lastMoves ? L"2800" : L"2500");
        EXPECT_EQ(Attr(elbow1, L"S401"), L"2500") << "fittings wait for their own pass";
        EXPECT_EQ(duct::LastSegmentMoves(run), c.lastMoves);
        ClearDrawing();
    }
}

// A riser stretch anywhere in the stretch has the route reconstructed, once, and only by a duct
// palette in plan mode.
TEST_F(ReworkHeightChange, ARiserStretchSendsTheReconstructionOnceFromAPlanPalette)
{
    struct Case {
        const char* name;
        bool palette;
        int sectionMode;
        int riserStretches;
        std::size_t sent;
    };
    const Case cases[] = {
        {"plan palette, one", true, 0, 1, 1},
        {"plan palette, two", true, 0, 2, 1},
        {"section palette", true, 1, 1, 0},
        {"no palette", false, 0, 1, 0},
        {"plan palette, no riser stretch", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::SetDuctPalette(nullptr);
        if (c.palette) {
            ASSERT_NO_FATAL_FAILURE(ShowPalette());
        }
        duct::DuctPaletteGlobals().sectionMode = c.sectionMode;
        const ObjectId first = Segment({0, 0, 0}, {1800, 0, 0});
        ObjectIdList listA{first};
        ObjectIdList risers;
        for (int i = 0; i < 2; ++i) {
            const double x = 2000 + 2400 * i;
            const std::wstring name = i < c.riserStretches ? L"RBSTR-00" : L"RBC-00";
            listA.push_back(PartAt(name + std::to_wstring(i + 1), {x, 0, 0},
                                   {{x - 200, 0, 0}, {x + 200, 0, 0}}, L"2500"));
            listA.push_back(Segment({x + 200, 0, 0}, {x + 2200, 0, 0}));
            risers.push_back(PartAt(L"RBS-00" + std::to_wstring(i + 1), {x, 0, 0}, {{x, 0, 0}},
                                    L"2500", L"-500"));
        }
        ObjectIdList listB = risers;
        ASSERT_EQ(DuctCore_ChangeDuctHeight(0, 2800, {first}, {}, listA, listB), 0);
        const std::vector<std::wstring> sent = TakeSentCommands();
        EXPECT_EQ(sent.size(), c.sent);
        for (const std::wstring& command : sent)
            EXPECT_EQ(command, L"KX_DUCT_RECONST ");
        EXPECT_EQ(Attr(listA[1], L"S401"), L"2800");
        for (int i = 0; i < 2; ++i) {
            // The risers of list B based at the first riser stretch's level move with it and
            // keep their foot; the second stretch, moved meanwhile, finds none at its level.
            const bool moved = c.riserStretches > 0;
            EXPECT_EQ(Attr(risers[static_cast<std::size_t>(i)], L"S401"),
                      moved ? L"2800" : L"2500");
            EXPECT_EQ(Attr(risers[static_cast<std::size_t>(i)], L"S304"), moved ? L"-800" : L"-500");
        }
        ClearDrawing();
    }
}

// Any other mode moves the picked piece alone and regenerates the fittings at its ends.
TEST_F(ReworkHeightChange, AnotherModeMovesThePickedPieceByItself)
{
    const ObjectId piece = Segment({0, 0, 0}, {1800, 0, 0});
    const ObjectId other = Segment({2000, 200, 0}, {2000, 2000, 0});
    ObjectIdList listA{piece};
    ObjectIdList listB{other};
    EXPECT_EQ(DuctCore_ChangeDuctHeight(1, 2800, {}, {}, listA, listB), 0);
    EXPECT_EQ(Attr(piece, L"S401"), L"2500") << "nothing picked, nothing moved";
    EXPECT_EQ(DuctCore_ChangePieceHeight(2800, {}, {}, listA, listB), 1);

    EXPECT_EQ(DuctCore_ChangeDuctHeight(1, 2800, {piece}, {}, listA, listB), 0);
    EXPECT_EQ(Attr(piece, L"S401"), L"2800");
    EXPECT_EQ(Attr(other, L"S401"), L"2500");
    EXPECT_EQ(duct::DuctEngine().pieceHeightChangeRunning, 0);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

// A whole stretch through the entry: pieces in line with a fitting and a riser stretch between
// them move, the risers follow, and the saved drawing audits clean with no definition left that
// nothing uses.
TEST_F(ReworkHeightChange, TheChangedStretchIsSavedClean)
{
    ASSERT_NO_FATAL_FAILURE(ShowPalette());
    const ObjectId first = Segment({0, 0, 0}, {1800, 0, 0});
    const ObjectId reducer = PartAt(L"RBC-001", {2000, 0, 0}, {{1800, 0, 0}, {2200, 0, 0}},
                                    L"2500");
    const ObjectId middle = Segment({2200, 0, 0}, {4000, 0, 0});
    const ObjectId stretch = PartAt(L"RBSTR-001", {4200, 0, 0}, {{4000, 0, 0}, {4400, 0, 0}},
                                    L"2500");
    const ObjectId last = Segment({4400, 0, 0}, {6000, 0, 0});
    const ObjectId riser = PartAt(L"RBS-001", {4200, 0, 0}, {{4200, 0, 0}}, L"2500", L"-1000");
    (void)builder->Group(L"RTGR09003", {first, reducer, middle, stretch, last, riser});
    ObjectIdList listA{first, reducer, middle, stretch, last};
    ObjectIdList listB{riser};

    ASSERT_EQ(DuctCore_ChangeDuctHeight(0, 2800, {first}, {}, listA, listB), 0);

    for (const ObjectId id : listA)
        EXPECT_EQ(Attr(id, L"S401"), L"2800");
    EXPECT_EQ(Attr(riser, L"S401"), L"2800");
    EXPECT_EQ(Attr(riser, L"S304"), L"-1300") << "the riser's foot stays at 1500";
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    if (EzdxfPresent()) {
        EXPECT_EQ(SavedAuditComplaints("height_change_stretch"), "");
    }
}

// The stretch a change started from inside a drag's accept step, and what it answered.
struct ChangeInDrag {
    ObjectIdList listA;
    int result = 0;
};
ChangeInDrag& InDrag()
{
    static ChangeInDrag inDrag;
    return inDrag;
}

int ChangeOnAccept(dragdata* /*data*/)
{
    ObjectIdList listB;
    InDrag().result =
        DuctCore_ChangeDuctHeight(0, 2800, {InDrag().listA.front()}, {}, InDrag().listA, listB);
    return 0;
}

// The change shares the engine state with the route preview: while a drag runs it is refused.
TEST_F(ReworkHeightChange, WhileADragRunsTheChangeIsRefused)
{
    const ObjectId first = Segment({0, 0, 0}, {1800, 0, 0});
    const ObjectId elbow = Fitting({2000, 0, 0}, {{1800, 0, 0}, {2000, 200, 0}});
    const ObjectId second = Segment({2000, 200, 0}, {2000, 2000, 0});
    InDrag() = {{first, elbow, second}, 0};
    host::InputQueue::Get().Push(host::PickAtPoint{{1, 1, 0}});
    CDrag drag;
    drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    ASSERT_EQ(drag.Dynamic(L"P", &ChangeOnAccept, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(InDrag().result, -1);
    for (const ObjectId id : {first, elbow, second})
        EXPECT_EQ(Attr(id, L"S401"), L"2500") << "nothing changed";
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    InDrag() = {};
}

// A whole stretch moved from 2500 to 2800 through the entry: the plain elbow between the moved
// piece and the one that keeps its height becomes a level change that both legs meet, whether the
// kept piece lies beside the stretch or ends it turning away.
TEST_F(ReworkHeightChange, TheElbowBetweenAMovedAndAKeptPieceBecomesALevelChange)
{
    struct Case {
        const char* name;
        bool keptInStretch;
    };
    const Case cases[] = {
        {"kept piece beside the stretch", false},
        {"kept piece ending the stretch", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        const CornerDrawing drawing = PlainElbow(L"2500", L"2500");
        ObjectIdList listA{drawing.leg1, drawing.joint};
        ObjectIdList listB;
        if (c.keptInStretch)
            listA.push_back(drawing.leg2);
        else
            listB.push_back(drawing.leg2);

        ASSERT_EQ(DuctCore_ChangeDuctHeight(0, 2800, {drawing.leg1}, {}, listA, listB), 0);

        EXPECT_EQ(Attr(drawing.leg1, L"S401"), L"2800");
        EXPECT_EQ(Attr(drawing.leg2, L"S401"), L"2500");
        EXPECT_FALSE(Exists(drawing.joint));
        EXPECT_TRUE(PartsOfCode(kElbowCode).empty());
        const ObjectId up = OnlyPartOfCode(kUpCode);
        const ObjectId down = OnlyPartOfCode(kDownCode);
        ASSERT_FALSE(up.IsNull());
        ASSERT_FALSE(down.IsNull());
        EXPECT_EQ(Attr(up, L"S401"), L"2800");
        EXPECT_EQ(Attr(down, L"S401"), L"2500");
        EXPECT_TRUE(Meets(drawing.leg1, up));
        EXPECT_TRUE(Meets(drawing.leg2, down));
        const ObjectId stand = OnlyPartOfCode(kStandCode);
        EXPECT_EQ(host::WtoF(Attr(stand, L"S304")), -300.0);
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

}  // namespace
}  // namespace tarvo::testing
