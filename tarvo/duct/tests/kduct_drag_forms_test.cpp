// The flexible-duct route core services the drag relies on: the last-piece comparison, the
// palette height from the route, the 3D model queue, the palette's D text and its template.
#include "queued_models_3d.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"
#include "host/ui/dialog_template.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

// Tests on this fixture call the route services directly and send no drag messages. They set the
// palette, the drag state or the engine by hand, make one call, and read back what it changed.
class KDuctDragFormsTest : public KDuctDragTest {
protected:
    // Name, ends and the kind 2 are the same for every piece, so rows differ only by their
    // attributes. Calling it twice must give two separate ids, since the queue test tells its two
    // parts apart by id.
    host::ObjectId PieceWith(const Attrs& attributes)
    {
        return builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, attributes);
    }
};

TEST_F(KDuctDragFormsTest, TheLastPieceIsComparedWithThePaletteByShapeSizeAndHeight)
{
    // The piece most rows start from: rectangular, 300 wide, 200 high, at level 2500. A row then
    // changes one thing on the palette side or in currentHeight, so the expected flags can be
    // traced to that change.
    const Attrs square = {
        {L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}, {L"S401", L"2500"}};
    struct Case {
        const char* why;
        Attrs attributes;
        int shapeKind;
        int reference;  // 0 top, 1 centre, 2 bottom
        const wchar_t* w;
        const wchar_t* h;
        const wchar_t* d;
        double currentHeight;
        KDuctLastPieceChange expected;
    };
    // The height rows grow the step from level 2500 with H at 200: 100 sets heightChanged,
    // smallStep and offsetStep, 500 drops smallStep, 700 drops offsetStep too. With the top
    // reference and H 300 the levels agree, but the tops are 2600 and 2650, so a step of 50 is
    // reported. A different shape reports nothing but shapeChanged, and a slope gives only its
    // sign although the levels differ by 200.
    const Case cases[] = {
        {"same", square, 1, 1, L"300", L"200", L"", 2500, {}},
        {"step below H",
         square,
         1,
         1,
         L"300",
         L"200",
         L"",
         2600,
         {false, false, true, true, true, 0}},
        {"step for an offset",
         square,
         1,
         1,
         L"300",
         L"200",
         L"",
         3000,
         {false, false, true, false, true, 0}},
        {"a level change",
         square,
         1,
         1,
         L"300",
         L"200",
         L"",
         3200,
         {false, false, true, false, false, 0}},
        {"top reference: the tops compared",
         square,
         1,
         0,
         L"300",
         L"300",
         L"",
         2500,
         {false, true, true, true, true, 0}},
        {"bottom reference: the levels compared",
         square,
         1,
         2,
         L"300",
         L"300",
         L"",
         2500,
         {false, true, false, false, false, 0}},
        {"the palette is round",
         square,
         0,
         1,
         L"300",
         L"200",
         L"",
         2500,
         {true, false, false, false, false, 0}},
        {"round sizes",
         {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}},
         0,
         1,
         L"",
         L"",
         L"200",
         2700,
         {false, true, true, false, false, 0}},
        {"a sloped piece gives its sign",
         {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}, {L"S402", L"-0.2"}},
         0,
         1,
         L"",
         L"",
         L"150",
         2700,
         {false, false, false, false, false, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const host::ObjectId piece = PieceWith(c.attributes);
        State().shapeKind = c.shapeKind;
        State().currentHeight = c.currentHeight;
        palette.m_heightReference.selection = c.reference;
        palette.m_strSizeW = c.w;
        palette.m_strSizeH = c.h;
        palette.m_strSizeD = c.d;
        // A new result for each row, so that a flag raised by the row before cannot pass for this
        // one's.
        KDuctLastPieceChange change;
        ASSERT_EQ(KDuctCore_CompareLastPiece(nullptr, {piece}, palette, change), 0);
        EXPECT_EQ(change.shapeChanged, c.expected.shapeChanged);
        EXPECT_EQ(change.sizeChanged, c.expected.sizeChanged);
        EXPECT_EQ(change.heightChanged, c.expected.heightChanged);
        EXPECT_EQ(change.smallStep, c.expected.smallStep);
        EXPECT_EQ(change.offsetStep, c.expected.offsetStep);
        EXPECT_EQ(change.slopeSign, c.expected.slopeSign);
    }
    // A round part whose S120 reads 0 is measured by the D1 of its parameter list.
    const host::ObjectId listed =
        PieceWith({{L"S016", L"MARU"}, {L"S120", L"0"}, {L"S401", L"2500"}});
    // The list holds D1 as 200 while S120 still reads 0. Palette text 200 must then compare as
    // equal and 0 as changed; if S120 were taken as it stands, both answers would be the other way
    // round.
    ASSERT_EQ(hostutil::WriteXDataStrings(listed, L"KX_DUCTPARA", {L"VsNo:1", L"D1:200"}),
              hostutil::XDataWrite::Written);
    State().shapeKind = 0;
    State().currentHeight = 2500;
    for (const auto& [diameter, changed] : {std::pair{L"200", false}, std::pair{L"0", true}}) {
        palette.m_strSizeD = diameter;
        KDuctLastPieceChange change;
        ASSERT_EQ(KDuctCore_CompareLastPiece(nullptr, {listed}, palette, change), 0);
        EXPECT_EQ(change.sizeChanged, changed) << host::ToUtf8(diameter);
    }
    KDuctLastPieceChange untouched;
    // 7 is no sign the comparison gives, so finding it again shows that an empty part list returns
    // -1 before anything is written to the result.
    untouched.slopeSign = 7;
    EXPECT_EQ(KDuctCore_CompareLastPiece(nullptr, {}, palette, untouched), -1);
    EXPECT_EQ(untouched.slopeSign, 7);
}

TEST_F(KDuctDragFormsTest, ThePaletteHeightFollowsTheRoutesLastPart)
{
    struct Case {
        const char* why;
        Attrs attributes;
        int shapeKind;
        int reference;
        const wchar_t* expected;
    };
    // The first row gives 2500 + 300 / 2 = 2650. In the second, 2500.7 is cut to 2500 and half of
    // 301 to 150, which again makes 2650; with the fractions kept it would be 2651.2. Round parts
    // use half the palette's own H of 200, so top is 2500 + 100 and bottom 2500 - 100.
    const Case cases[] = {
        {"rectangular: S401 + S122 / 2",
         {{L"S016", L"KAKU"}, {L"S401", L"2500"}, {L"S122", L"300"}},
         1,
         1,
         L"2650"},
        {"S041 when S016 is empty; whole numbers",
         {{L"S041", L"KAKU"}, {L"S401", L"2500.7"}, {L"S122", L"301"}},
         1,
         1,
         L"2650"},
        {"round, top", {{L"S016", L"MARU"}, {L"S401", L"2500"}}, 1, 0, L"2600"},
        {"round, centre", {{L"S016", L"MARU"}, {L"S401", L"2500"}}, 1, 1, L"2500"},
        {"round, bottom", {{L"S016", L"MARU"}, {L"S401", L"2500"}}, 1, 2, L"2400"},
        {"another shape leaves it", {{L"S016", L"OVAL"}, {L"S401", L"2500"}}, 1, 1, L"1000"},
        {"a round drag leaves it", {{L"S016", L"KAKU"}, {L"S401", L"2500"}}, 0, 1, L"1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const host::ObjectId part = PieceWith(c.attributes);
        // Set again for each row, because the call overwrites it. 1000 is a level no computed row
        // arrives at, so a row expecting 1000 proves the palette was left alone.
        palette.m_strFL = L"1000";
        palette.m_strSizeH = L"200";
        palette.m_heightReference.selection = c.reference;
        State().shapeKind = c.shapeKind;
        KDuctCore_SyncPaletteHeight({part}, palette);
        EXPECT_EQ(palette.m_strFL, c.expected);
    }
    State().shapeKind = 1;
    palette.m_strFL = L"1000";
    // An empty part list must leave the height as it is, even with a rectangular drag, where a
    // part would have set it.
    KDuctCore_SyncPaletteHeight({}, palette);
    EXPECT_EQ(palette.m_strFL, L"1000");
}

TEST_F(KDuctDragFormsTest, ModelsAreQueuedOutsideLinkedSectionDrawings)
{
    HoldQueued3DModels();
    const host::ObjectId a = PieceWith({{L"S016", L"MARU"}});
    const host::ObjectId b = PieceWith({{L"S016", L"MARU"}});
    // Set before anything is queued, so that the entries are still in gbl3DParamList when the test
    // looks at them.
    Queue3D().gbl3DSuspend = 1;
    KDuctCore_Make3DModel(a, 2, 1);
    KDuctCore_Make3DModels({b, {}}, 0, 0);
    // Three entries for two parts: the null id in the second call takes a place in the queue as
    // well. TakeQueued3DModels then gives back only a and b.
    ASSERT_EQ(Queue3D().gbl3DParamList.size(), 3u);
    EXPECT_EQ(Queue3D().gbl3DParamList[0].mode, 2) << "the mode is the change kind";
    EXPECT_EQ(Queue3D().gbl3DParamList[1].mode, 0);
    EXPECT_EQ(TakeQueued3DModels(), (host::ObjectIdList{a, b}));
    host::ObjectIdList list{a, b};
    KDuctCore_Draw3DListInPlan(list, 0, 0);
    EXPECT_TRUE(list.empty()) << "the list is taken over";
    EXPECT_EQ(TakeQueued3DModels(), (host::ObjectIdList{a, b}));

    // In a linked section drawing nothing is queued and the list is freed all the same.
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = manager.Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    // The plan is registered first, without a section, and then linked to the test's drawing under
    // the name A. From here on the test's drawing counts as a section.
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    // The model calls take part ids and no document, so the section has to be the current drawing
    // when they are made.
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    KDuctCore_Make3DModel(a, 0, 0);
    host::ObjectIdList more{a, b};
    KDuctCore_Draw3DListInPlan(more, 0, 0);
    EXPECT_TRUE(more.empty());
    EXPECT_TRUE(TakeQueued3DModels().empty());

    // The suspension set from the section acts in its plan: the plan is current for it and the
    // section current again after, its lock released.
    Queue3D().gbl3DSuspend = 0;
    // Read before the first suspension call, so that the lock afterwards is compared with what the
    // plan had at the start and not with an assumed mode.
    const host::LockMode planLock = plan->CurrentLock();
    KDuctCore_Suspend3DLinked(1);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 1);
    EXPECT_EQ(manager.Current(), doc);
    EXPECT_EQ(plan->CurrentLock(), planLock);
    KDuctCore_Suspend3DLinked(0);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    EXPECT_EQ(manager.Current(), doc);
}

TEST_F(KDuctDragFormsTest, TheDiameterTextIsMadeWholeAndSelectedInOrder)
{
    struct Case {
        const wchar_t* text;
        int flag;
        const wchar_t* expected;
        host::StringList items;
        int selection;
    };
    // 174.5 becomes 175 and goes in between 150 and 200, at index 2; 50.2 becomes 50 and goes in
    // front, at index 0. A size already in the list is selected and not added twice. With flag 1
    // the text keeps its fraction, the list does not grow and nothing is selected.
    const Case cases[] = {
        {L"150", 0, L"150", {L"100", L"150", L"200"}, 1},
        {L"174.5", 0, L"175", {L"100", L"150", L"175", L"200"}, 2},
        {L"250", 0, L"250", {L"100", L"150", L"200", L"250"}, 3},
        {L"50.2", 0, L"50", {L"50", L"100", L"150", L"200"}, 0},
        {L"174.5", 1, L"174.5", {L"100", L"150", L"200"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // The list is built anew for each row, since the call may insert into it and a size added
        // by one row would shift the next row's index.
        palette.m_diameterList = {{L"100", L"150", L"200"}, -1};
        palette.m_strSizeD = c.text;
        CKDuctView_SelectDiameterText(palette, c.flag);
        EXPECT_EQ(palette.m_strSizeD, c.expected);
        EXPECT_EQ(palette.m_diameterList.items, c.items);
        EXPECT_EQ(palette.m_diameterList.selection, c.selection);
    }
}

TEST(KDuctViewTemplate, HoldsTheListsTheRouteDragReads)
{
    const host::DialogTemplate t = KDuctViewTemplate();
    EXPECT_EQ(t.id, 11000);
    EXPECT_EQ(t.caption, L"可とう配管経路作図");
    for (const int id : {11021, 11024, 11026, 11029, 11030, 11031, 11032, 11033, 11045, 265}) {
        SCOPED_TRACE(id);
        // A count of exactly 1 catches an id that is missing and also one given to two items,
        // where a lookup by id would be ambiguous.
        EXPECT_EQ(std::count_if(t.items.begin(), t.items.end(),
                                [id](const host::DialogItem& item) { return item.id == id; }),
                  1);
    }
}

TEST_F(KDuctDragFormsTest, ClearingThePartTablesEmptiesEveryListAndTheKind)
{
    // The engine is reached by reference and outlives the call, so lists 0 and 5 and the kind are
    // filled first; otherwise empty tables would prove nothing.
    auto& engine = duct::flex::KDuctEngine();
    engine.paraLists[0] = {L"a"};
    engine.paraLists[5] = {L"b"};
    engine.routeAttrKind = 3;
    KDuctCore_ClearPartTables();
    for (const host::StringList& list : engine.paraLists)
        EXPECT_TRUE(list.empty());
    EXPECT_EQ(engine.routeAttrKind, 0);
}

}  // namespace
}  // namespace tarvo::testing
