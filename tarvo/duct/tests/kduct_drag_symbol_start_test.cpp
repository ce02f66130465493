// The flexible-duct route start at symbols, the riser's size list, the pending point of a linked
// document, the riser-list reset message, and the section join's drawn width.
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/flex_start_forms.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

// Runs route starts through the drag and checks where the route begins and what the pick leaves in
// the palette, the rubber band and the engine state. A test places pieces and symbols with the
// builder, sets the palette, calls PrepareDrag and then PickAt, and reads the results. The palette
// outlives each row of a case table, so rows reset the fields they check, above all the list of
// route parts. Tests with a linked document call LinkOtherDocument first and write their KX_PLANE
// links before the drag is prepared.
class KDuctSymbolStartTest : public KDuctDragTest {
protected:
    // The link is one-way: it stores the target's handle text and the side letter on the first
    // object only. A test that needs both directions calls it twice with the arguments swapped.
    static void Link(host::ObjectId from, host::ObjectId to, const std::wstring& letter)
    {
        // A failed assertion returns from this helper only, and the calling test runs on with the
        // failure recorded.
        ASSERT_EQ(hostutil::WriteXDataStrings(from, L"KX_PLANE",
                                              {to.GetHandle().ToText(), letter}),
                  hostutil::XDataWrite::Written);
    }
};

// The symbol's kind and its joined state together choose the start; nearness of the pick counts
// only among free ports. The pick 1020,20 lies next to the port 1000,0, yet the joined rows expect
// 1500,500.
TEST_F(KDuctSymbolStartTest, SymbolsStartAtTheirPositionOrTheirFreePoint)
{
    // The diameter 125 differs from the palette's 150, so the check on the size proves that the
    // pick copied it.
    const Attrs sizes = {{L"S016", L"MARU"}, {L"S120", L"125"}, {L"S401", L"2700"}};
    struct Case {
        const wchar_t* name;
        bool joined;  // a route piece joins the port at 1000,0
        host::Point3d pick;
        host::Point3d start;
    };
    // The symbol sits at 1000,500 with ports at 1000,0 and 1500,500.
    const Case cases[] = {
        {L"RBL-0001", false, {1480, 500, 0}, {1000, 500, 0}},  // free elbow: its position
        {L"RBL-0002", true, {1020, 20, 0}, {1500, 500, 0}},    // joined: the free port
        {L"RBC-0003", false, {1020, 20, 0}, {1000, 0, 0}},     // crossing: the nearest free port
        {L"RBC-0004", true, {1020, 20, 0}, {1500, 500, 0}},    // the joined port is passed
        // A tee's arms come from the arm lines of its block, which these blocks lack: its free
        // point, as for a symbol without arms.
        {L"RBT-0005", false, {1480, 500, 0}, {1500, 500, 0}},
        {L"RBT-0006", true, {1020, 20, 0}, {1500, 500, 0}},    // joined tee: the free port
    };
    // Counts only the joined rows, so each group made here gets its own name: RTGR00001, RTGR00002
    // and so on.
    int group = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        palette.m_strSizeD = L"150";
        // Route parts left from the row before would make this pick something other than a fresh
        // start.
        palette.m_routePartIds.clear();
        // Both ports lie 500 from the position 1000,500, so the position and the two ports are
        // three distinct possible starts.
        const host::ObjectId symbol =
            builder->PartAt(c.name, {1000, 500, 0}, {{1000, 0, 0}, {1500, 500, 0}}, 2, sizes);
        // The piece ends exactly on the first port and shares a group with the symbol; this is
        // what makes the port count as joined.
        if (c.joined) {
            const host::ObjectId piece =
                builder->Piece(L"RT-0009", {1000, -1000, 0}, {1000, 0, 0}, 2, sizes);
            (void)builder->Group(L"RTGR0000" + std::to_wstring(++group), {piece, symbol});
        }
        PrepareDrag();
        ASSERT_EQ(PickAt(symbol, c.pick), 0);
        EXPECT_TRUE(SegmentCallbackRuns());
        EXPECT_TRUE(Same(palette.m_dragBasePoint, c.start));
        // Fatal, because the next check dereferences the rubber band.
        ASSERT_NE(RubberBand(), nullptr);
        EXPECT_TRUE(Same(RubberBand()->Start(), c.start));
        EXPECT_EQ(palette.m_strSizeD, L"125");  // filled from the symbol
        // The last id is read only when there is one, as back() on an empty list is undefined.
        if (!palette.m_routePartIds.empty()) {
            EXPECT_EQ(palette.m_routePartIds.back(), symbol);
        }
    }
}

// With Shift the pick 1500,20 is dropped onto the axis y = 0, which gives the branch point 1500,0,
// and the engine is told that it starts from a piece with preview kind 1.
TEST_F(KDuctSymbolStartTest, APieceSidePickedWithShiftBranchesWithATeeAtTheFootOfThePick)
{
    const Attrs round = {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}};
    struct Case {
        bool shift;
        host::Point3d start;
        int previewKind;
    };
    // Without Shift the landed start at the piece's nearest end stays.
    const Case cases[] = {{true, {1500, 0, 0}, 1}, {false, {0, 0, 0}, 0}};
    // The pick is halfway along the piece, equally far from both ends. The expected start without
    // Shift is 0,0, the end that the second piece does not touch.
    int group = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        palette.m_routePartIds.clear();
        const host::ObjectId piece = builder->Piece(L"RT-0001", {0, 0, 0}, {3000, 0, 0}, 2, round);
        // Occupies the end 3000,0, which leaves 0,0 as the only open end of the picked piece.
        const host::ObjectId next =
            builder->Piece(L"RT-0002", {3000, 0, 0}, {3000, 2000, 0}, 2, round);
        (void)builder->Group(L"RTGR0000" + std::to_wstring(++group), {piece, next});
        // The engine object is shared between rows. Without this reset the values set by the Shift
        // row could still be there when the row without Shift expects zeros.
        tarvo::duct::flex::KDuctEngine().startFromPiece = 0;
        tarvo::duct::flex::KDuctEngine().previewKind = 0;
        PrepareDrag();
        // The modifier is held for the pick alone. The result is kept in a variable so that the
        // keys are released before the assertion, which could otherwise leave the test with Shift
        // still down.
        host::KeyModifiers held;
        held.shift = c.shift;
        host::SetHeldModifiers(held);
        const int picked = PickAt(piece, {1500, 20, 0});
        host::SetHeldModifiers({});
        ASSERT_EQ(picked, 0);
        EXPECT_TRUE(Same(palette.m_dragBasePoint, c.start))
            << palette.m_dragBasePoint.x << "," << palette.m_dragBasePoint.y;
        ASSERT_NE(RubberBand(), nullptr);
        EXPECT_TRUE(Same(RubberBand()->Start(), c.start));
        EXPECT_EQ(tarvo::duct::flex::KDuctEngine().startFromPiece, c.shift ? 1 : 0);
        EXPECT_EQ(tarvo::duct::flex::KDuctEngine().previewKind, c.previewKind);
    }
}

// The same elbow and pick as in the plan case, where the start was the position 1000,500. In a
// section the free port nearest the pick is used instead, here 1500,500.
TEST_F(KDuctSymbolStartTest, AnElbowInALinkedSectionStartsAtItsFreePoint)
{
    // Must come before the pick: true puts the drag in section mode, which the check on
    // sectionMode confirms.
    LinkOtherDocument(true);
    const host::ObjectId elbow = builder->PartAt(L"RBL-0001", {1000, 500, 0},
                                                 {{1000, 0, 0}, {1500, 500, 0}}, 2,
                                                 {{L"S016", L"MARU"}, {L"S120", L"125"}});
    PrepareDrag();
    ASSERT_EQ(PickAt(elbow, {1480, 500, 0}), 0);
    EXPECT_TRUE(State().sectionMode);
    EXPECT_TRUE(Same(palette.m_dragBasePoint, host::Point3d(1500, 500, 0)));
}

// A pick on a riser replaces the list of diameters with the rows of the size table and then makes
// sure that the riser's own diameter can be selected.
TEST_F(KDuctSymbolStartTest, ARiserStartReloadsTheSizeListFromTheSizeTable)
{
    // The table holds 100 and 125 but not the riser's 175, so the riser's size has to be appended
    // rather than found.
    WriteTable("丸ダクト/フレキ/アルミ/アルミ.csv", L"# diameter|thickness\r\n100|0.5\r\n125|0.5\r\n");
    const host::ObjectId riser =
        builder->PartAt(L"RBS-0001", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}}, 2,
                        {{L"S016", L"MARU"}, {L"S120", L"175"}, {L"S401", L"2000"}});
    // Neither 150 nor 200 is in the table, so any entry that survives the reload would show up in
    // the comparison.
    palette.m_diameterList = {{L"150", L"200"}, 0};
    PrepareDrag();
    ASSERT_EQ(PickAt(riser, {0, 10, 0}), 0);
    // The table's sizes, then the riser's own D added and chosen.
    EXPECT_EQ(palette.m_diameterList.items, (host::StringList{L"100", L"125", L"175"}));
    // Zero-based: 175 is the third entry after 100 and 125.
    EXPECT_EQ(palette.m_diameterList.selection, 2);

    // Without a size table the list stays as it was.
    palette.m_material = {{L"無い材質"}, 0};
    // Selection 1 rather than 0, so that a reload which falls back to the first entry would be
    // noticed.
    palette.m_diameterList = {{L"150", L"200"}, 1};
    palette.m_strSizeD = L"200";
    palette.m_routePartIds.clear();
    EXPECT_EQ(KDuctCore_ReloadPaletteSizeLists(palette, 3), -1);
    EXPECT_EQ(palette.m_diameterList.items, (host::StringList{L"150", L"200"}));
    EXPECT_EQ(palette.m_diameterList.selection, 1);
}

// The pending point mixes coordinates of the start 400,0 and of the linked piece's free end
// 7000,300. The side letter decides which coordinate is kept and which is replaced, and with what
// sign.
TEST_F(KDuctSymbolStartTest, APieceStartKeepsTheLinkedDocumentsPendingPoint)
{
    const Attrs round = {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}};
    struct Case {
        bool inSection;
        const wchar_t* letter;  // on the linked object (plan) or on the piece (section)
        host::Point3d pending;  // from the linked piece's free end 7000,300 and start 400,0
    };
    // In plan, A puts the start's x in front of the 300 of the free end, C puts its negative
    // there, and B gives 0, equal to the start's y. In a section, A and C do the same, while B and
    // D keep the 7000 and replace the second coordinate with 400 or -400.
    const Case cases[] = {
        {false, L"A", {400, 300, 0}},   {false, L"B", {0, 300, 0}},
        {false, L"C", {-400, 300, 0}},  {true, L"A", {400, 300, 0}},
        {true, L"B", {7000, 400, 0}},   {true, L"C", {-400, 300, 0}},
        {true, L"D", {7000, -400, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inSection) + host::ToUtf8(c.letter));
        // The section control keeps static state, so what the last row linked is cleared before
        // the documents are linked again.
        CSecCtrl::Clear();
        LinkOtherDocument(c.inSection);
        palette.m_routePartIds.clear();
        // Emptied so that an id left by the previous row cannot satisfy the check after the pick.
        palette.m_planEndId = {};
        host::ObjectId linked;
        const host::ObjectId piece =
            builder->Piece(L"RT-0001", {400, 0, 0}, {1400, 0, 0}, 2, round);
        {
            // The other document is written only under its lock, and the block ends before the
            // pick so that the lock is not held during the drag.
            const host::DocumentLock lock(*other);
            linked = otherBuilder->Piece(L"RT-0002", {6000, 300, 0}, {7000, 300, 0}, 2, round);
            // Joins the linked piece at 6000,300, which leaves 7000,300 as its free end.
            const host::ObjectId linkedBefore =
                otherBuilder->Piece(L"RT-0003", {5000, 300, 0}, {6000, 300, 0}, 2, round);
            (void)otherBuilder->Group(L"RTGR00001", {linkedBefore, linked});
            // Only plan rows get a link back from the other document, and it carries the letter
            // under test.
            if (!c.inSection)
                Link(linked, piece, c.letter);
        }
        // In plan this letter is A throughout, so the differing results can only come from the
        // letter on the linked piece. In a section the tested letter sits here.
        Link(piece, linked, c.inSection ? c.letter : L"A");
        PrepareDrag();
        ASSERT_EQ(PickAt(piece, {420, 0, 0}), 0);
        EXPECT_EQ(palette.m_planEndId, linked);
        EXPECT_TRUE(Same(palette.m_planEndPoint, c.pending))
            << palette.m_planEndPoint.x << "," << palette.m_planEndPoint.y;
    }
}

// Picking equipment in a section sets the riser choice back to the first entry, and the engine
// state follows it.
TEST_F(KDuctSymbolStartTest, EquipmentInASectionResetsTheRiserListAndTheRiserFlag)
{
    LinkOtherDocument(true);
    const host::ObjectId fan =
        builder->PartAt(L"KK-FAN1", {0, 0, 0}, {{500, 0, 0}}, 0, {{L"S401", L"2000"}});
    // Starts away from 0, otherwise the reset would not be visible.
    palette.m_equipmentRiser.selection = 1;  // "有"
    PrepareDrag();
    ASSERT_EQ(PickAt(fan, {480, 0, 0}), 0);
    EXPECT_EQ(palette.m_equipmentRiser.selection, 0);
    EXPECT_EQ(State().riserSelection, 0);
    EXPECT_EQ(State().riserFlag, 0);

    // The message on its own: the selection is taken and riser flag and mode cleared.
    palette.m_equipmentRiser.selection = 2;
    // Flag and mode start non-zero so that clearing them can be told from leaving them alone.
    State().riserFlag = 1;
    State().riserMode = 2;
    // The relay reads the palette's selection and does not force it to 0: the 2 set above arrives
    // in the state. It reuses the data of the drag prepared earlier in this test.
    EXPECT_EQ(CKDuctView_RelayDragMessage(palette, kKDuctRiserListReset, &drag->Data()), 0);
    EXPECT_EQ(State().riserSelection, 2);
    EXPECT_EQ(State().riserFlag, 0);
    EXPECT_EQ(State().riserMode, 0);
}

// The width seen in a section depends on the shape, on the direction of the drawn piece and, for a
// vertical rectangular piece, on the side letter.
TEST_F(KDuctSymbolStartTest, TheSectionJoinHandsThePiecesDrawnWidth)
{
    // The rows overwrite the first two entries by index, so S016 and S120 must stay in these
    // places.
    const Attrs rect = {{L"S016", L"KAKU"}, {L"S120", L"0"}, {L"S121", L"400"}, {L"S122", L"250"}};
    struct Case {
        const wchar_t* shape;
        host::Point3d end;  // from 0,0
        host::StringList plane;
        double width;
    };
    // Width 400, height 250 and diameter 150 all differ, so a wrong choice shows at once. B and D
    // look at the 400 face, A and C at the 250 face; the level row has side B and still gives 250.
    const Case cases[] = {
        {L"MARU", {0, 1000, 0}, {L"1A2", L"B"}, 150},  // round: the diameter
        {L"KAKU", {1000, 0, 0}, {L"1A2", L"B"}, 250},  // level: the height
        {L"KAKU", {0, 1000, 0}, {L"1A2", L"B"}, 400},  // vertical, side B: the width
        {L"KAKU", {0, -1000, 0}, {L"1A2", L"D"}, 400},
        {L"KAKU", {0, 1000, 0}, {L"1A2", L"A"}, 250},  // vertical, side A: the height
        {L"KAKU", {0, 1000, 0}, {L"1A2", L"C"}, 250},
        {L"KAKU", {0, 1000, 0}, {L"1A2"}, 400},        // no side: the width
        {L"KAKU", {0, 1000, 0}, {}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.shape) + std::to_string(c.end.y));
        Attrs attrs = rect;
        attrs[0].second = c.shape;
        attrs[1].second = L"150";
        const host::ObjectId piece = builder->Piece(L"RT-0001", {0, 0, 0}, c.end, 2, attrs);
        // With an empty list no record is written at all, which tests a missing record apart from
        // a record without a side letter.
        if (!c.plane.empty()) {
            ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE", c.plane),
                      hostutil::XDataWrite::Written);
        }
        EXPECT_DOUBLE_EQ(duct::flex::SectionJoinWidth(piece), c.width);
        // The cutter joins nothing yet: the lists stay as they were and the answer is 0.
        host::ObjectIdList made{piece};
        // Both lists go in with known contents, one holding the piece and one empty, so that an
        // added or removed id would be noticed.
        host::ObjectIdList second;
        EXPECT_EQ(KDuctCore_JoinSectionPieceToPart(nullptr, piece, {}, made, second, 2), 0);
        EXPECT_EQ(made, host::ObjectIdList{piece});
        EXPECT_TRUE(second.empty());
    }
}

// The record of the port nearest the pick supplies type, material and diameter. A field that
// cannot be used leaves the palette's value or, for the material, the first of the list.
TEST_F(KDuctSymbolStartTest, AnEquipmentStartFillsThePaletteFromThePortRecord)
{
    struct Case {
        Attrs records;
        int type;             // selection of list 11031 afterwards
        int material;         // of list 11033
        const wchar_t* diameter;
    };
    palette.m_material = {{L"アルミ", L"布"}, 0};
    // The row with 250 has no material, so its diameter stands one place earlier than in the
    // eight-field records. A dash or 300x200 is not taken as a diameter and 150 stays. A record
    // that starts with P, or that ends after four fields, changes nothing.
    const Case cases[] = {
        // The nearest port is the second: its record, not the first port's.
        {{{L"SPP1", L"D,丸ダクト,フレキ,,布,125,0,X"},
          {L"SPP2", L"D,丸ダクト,フレキ,消音フレキシブルダクト,布,200,0,X"}},
         2, 1, L"200"},
        {{{L"SPPX", L"D,丸ダクト,フレキ,消音フレキシブルダクト,布,-,0,X"}}, 2, 1, L"150"},
        {{{L"SPPX", L"D,丸ダクト,フレキ,一般,250,0,X"}}, 1, 0, L"250"},  // six fields
        // 布 is no material of フレキシブルダクト: the reloaded list's first is chosen.
        {{{L"SPPX", L"D,丸ダクト,フレキ,未知,布,300x200,0,X"}}, 1, 0, L"150"},
        {{{L"SPPX", L"P,丸ダクト,フレキ,消音フレキシブルダクト,布,200,0,X"}}, 1, 0, L"150"},
        {{{L"SPPX", L"D,丸ダクト,フレキ,200"}}, 1, 0, L"150"},  // too short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.records.back().second));
        // These are the values expected from a record that is not used, so such rows show that
        // nothing was changed. Only the selections are reset; the material items carry over from
        // row to row.
        palette.m_type.selection = 1;
        palette.m_material.selection = 0;
        palette.m_strSizeD = L"150";
        palette.m_routePartIds.clear();
        Attrs records = c.records;
        // Added to a copy because the table is const and its rows hold only the port records.
        records.emplace_back(L"S401", L"2000");
        // The pick 480,20 is about 28 from the second port and 980 from the first, so the second
        // port's record applies.
        const host::ObjectId fan = builder->PartAt(L"KK-FAN1", {0, 0, 0},
                                                   {{-500, 0, 0}, {500, 0, 0}}, 0, records);
        PrepareDrag();
        ASSERT_EQ(PickAt(fan, {480, 20, 0}), 0);
        EXPECT_EQ(palette.m_type.selection, c.type);
        EXPECT_EQ(palette.m_material.selection, c.material);
        EXPECT_EQ(palette.m_strSizeD, c.diameter);
        EXPECT_TRUE(State().equipmentStart);
    }
}

// The link sits on the elbow at the piece's far end, not on the picked piece, so the start has to
// reach the partner through the group.
TEST_F(KDuctSymbolStartTest, ASlopedPlanPieceRemembersThePartnersSectionPoint)
{
    LinkOtherDocument(false);
    const Attrs round = {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"},
                         {L"S304", L"1000"}, {L"S402", L"0.1"}};
    const host::ObjectId sloped = builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, round);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}}, 2, round);
    (void)builder->Group(L"RTGR00001", {sloped, elbow});
    host::ObjectId partner;
    {
        const host::DocumentLock lock(*other);
        // The x distances to 1000 are 700, 100 and 200, so 900,2550 wins; neither the first nor
        // the last point would pass.
        partner = otherBuilder->PartAt(L"RBL-0002", {0, 0, 0},
                                       {{300, 2550, 0}, {900, 2550, 0}, {1200, 2600, 0}}, 2);
        Link(partner, elbow, L"A");
    }
    Link(elbow, partner, L"A");
    // The remembered point is static, so one left by an earlier test is overwritten first.
    CSecCtrl::RememberSectionPoint({});
    PrepareDrag();
    ASSERT_EQ(PickAt(sloped, {10, 0, 0}), 0);
    // The far end is 1000,0: the partner's connection point whose x is nearest 1000.
    EXPECT_TRUE(Same(CSecCtrl::RememberedSectionPoint(), host::Point3d(900, 2550, 0)));
}

// A riser start looks at what its link points to: a route piece becomes the pending object,
// anything else clears it.
TEST_F(KDuctSymbolStartTest, ARiserLinkedToAPieceContinuesItInTheLinkedDocument)
{
    LinkOtherDocument(false);
    const Attrs round = {{L"S016", L"MARU"}, {L"S120", L"150"}};
    const host::ObjectId riser =
        builder->PartAt(L"RBS-0001", {300, 0, 0}, {{300, 0, 0}, {300, 100, 0}}, 2, round);
    const host::ObjectId symbol =
        builder->PartAt(L"RBS-0002", {900, 0, 0}, {{900, 0, 0}, {900, 100, 0}}, 2, round);
    host::ObjectId piece;
    host::ObjectId elbow;
    {
        const host::DocumentLock lock(*other);
        piece = otherBuilder->Piece(L"RT-0002", {6000, 300, 0}, {7000, 300, 0}, 2, round);
        const host::ObjectId before =
            otherBuilder->Piece(L"RT-0003", {5000, 300, 0}, {6000, 300, 0}, 2, round);
        (void)otherBuilder->Group(L"RTGR00001", {before, piece});
        elbow = otherBuilder->PartAt(L"RBL-0001", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}}, 2);
    }
    // Only the picked objects carry links here; the objects in the other document have none back.
    Link(riser, piece, L"A");
    Link(symbol, elbow, L"A");
    PrepareDrag();
    ASSERT_EQ(PickAt(riser, {300, 10, 0}), 0);
    EXPECT_EQ(palette.m_planEndId, piece);
    // The piece's free end 7000,300 with its first coordinate from the start point 300,0.
    EXPECT_TRUE(Same(palette.m_planEndPoint, host::Point3d(300, 300, 0)));

    // A riser linked to anything but a route piece leaves no pending object.
    palette.m_routePartIds.clear();
    // The palette still holds the piece from the first pick at this point, so the null id below
    // proves that the second pick cleared it.
    PrepareDrag();
    ASSERT_EQ(PickAt(symbol, {900, 10, 0}), 0);
    EXPECT_TRUE(palette.m_planEndId.IsNull());
}

// The materials offered are the folders with a size table below the chosen use or type. The old
// choice is kept if it is still listed, otherwise the first entry is taken.
TEST_F(KDuctSymbolStartTest, AnEquipmentStartReloadsTheMaterialsOfTheChosenType)
{
    // Adds 布 directly below the use. It is therefore offered without a type but not for フレキシブルダクト.
    WriteTable("丸ダクト/フレキ/布/布.csv", L"# diameter|thickness\r\n100|0.5\r\n");
    // A folder that holds no table must not become a material, and 空 is indeed in neither expected
    // list.
    WriteTable("丸ダクト/フレキ/空/説明.txt", L"no size table\r\n");
    struct Case {
        int type;  // 0 none (materials below the use), 1 フレキシブルダクト
        const wchar_t* chosen;
        host::StringList materials;
        int selection;
    };
    const Case cases[] = {
        {0, L"布", {L"アルミ", L"布"}, 1},
        {1, L"布", {L"アルミ"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        palette.m_type.selection = c.type;
        palette.m_material = {{L"アルミ", L"布"}, 1};
        palette.m_routePartIds.clear();
        const host::ObjectId fan =
            builder->PartAt(L"KK-FAN1", {0, 0, 0}, {{500, 0, 0}}, 0, {{L"S401", L"2000"}});
        PrepareDrag();
        ASSERT_EQ(PickAt(fan, {480, 0, 0}), 0);
        // Both lists are sorted before comparing, so the test does not rely on the order in which
        // folders are read. For the same reason the selection is compared by its text and not by
        // its index.
        host::StringList items = palette.m_material.items;
        std::sort(items.begin(), items.end());
        host::StringList expected = c.materials;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(items, expected);
        EXPECT_EQ(palette.m_material.SelectedText(), c.materials[c.selection]);
    }
    // A type without a folder leaves the lists.
    palette.m_type.selection = 2;
    // The second entry is selected, so both a reloaded list and a selection set back to 0 would be
    // caught.
    palette.m_material = {{L"アルミ", L"布"}, 1};
    EXPECT_EQ(KDuctCore_ReloadPaletteLists(palette), -1);
    EXPECT_EQ(palette.m_material.items, (host::StringList{L"アルミ", L"布"}));
    EXPECT_EQ(palette.m_material.selection, 1);
}

}  // namespace
}  // namespace tarvo::testing
