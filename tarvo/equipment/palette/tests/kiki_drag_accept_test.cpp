// Placing the palette's part at an accepted point: the preview becomes a model-space part with its
// KX_LINK and KX_ATTR records, in a route group of its own and in the drag's undo list; a missing
// table leaves the attributes out with a message; Shift or Alt at the click places nothing; the
// parts' section views and 3D follow outside a section drawing; no preview block stays behind.
#include "hostutil/drag/drag.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/kiki_replace.h"
#include "tarvo/equipment/engine/nozzle_shape_items.h"
#include "tarvo/equipment/engine/through_hole_info.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_item_completion.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_through_hole_finish.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/ui/controls/history_bar.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/frame_window.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>
#include <set>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;
namespace ids = equipment::kiki;

// Runs the equipment palette's placement drag on queued input and then reads model space and the
// placed parts' records back. A test writes a table, opens the palette, queues cursor moves and
// points and calls StartPlacementDrag, which uses up that queue; what must happen in the middle of
// a drag is queued or read from the drag wait hook. Other tests skip the queue and call
// OnDragAccept on a palette made directly, with a drag of their own. The palette, placement
// settings, chosen part and hooks are shared state that outlives a test, so it is put back after
// use.
class KikiDragAcceptTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // The separator set here has to match the rows given to WriteTable, which part their
        // fields with "|".
        UseSettingsText("区切り記号=|");
        // Comes after UseSettingsText, since the path is read from Settings(); TearDown sets an
        // empty path again.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The drawing is written as .kxf, while Open() asks for the same name with .dxf: both
        // stand for one part. Tests that need further views or symbols add files of this form
        // beside it.
        WriteBytes(Installation() / "Parts" / "機器" / "ポンプ-01.kxf",
                   "H 0 0 400 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
                   "2 0 0 0\r\n0 400 0 0\r\n2 0 0 0\r\n0 0 300 0\r\n");
    }
    void TearDown() override
    {
        // The wait hook's lambdas hold references to locals of the test, so the hook is dropped
        // here even when a test returned early. Held keys, palette and settings path follow, and
        // the base fixture goes last because the palette is still closed against its drawing.
        host::SetHeldModifiers({});
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // Writes the whole table anew, so a test can call it again for its next case. The table lies
    // beside the drawing and has its name without "-01"; Open() passes no table path. Its text is
    // CP932. An ASSERT in here leaves this helper, not the test that called it.
    void WriteTable(const std::wstring& rows)
    {
        ASSERT_EQ(host::WriteTextFile(host::PathArg(L"C:\\kx\\Parts\\機器\\ポンプ.csv"), rows,
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    // The palette belongs to the palette host: the reference holds until ResetKikiPalette, which
    // the tests with several cases call between rounds so that the next Open() starts from a new
    // palette.
    CKikiDlg& Open()
    {
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 0, 0);
        EXPECT_NE(palette, nullptr);
        // Lets a test read the palette's members, and start a second drag on it, after
        // StartPlacementDrag has returned.
        palette->m_handlers.staysOpen = true;
        return *palette;
    }
    // The cursor moved near each point and onto it, the point typed there; then Esc.
    static void Place(std::initializer_list<host::Point3d> points, host::KeyModifiers held = {})
    {
        // Two moves go before the point, so the drag sees the cursor travel and then stand on it:
        // for (100, 50) the moves are (95, 45) and (100, 50), and the text typed is "100,50". The
        // held keys go with the moves.
        for (const host::Point3d& point : points) {
            host::InputQueue::Get().Push(host::CursorMove{point - host::Vector3d(5, 5, 0), held});
            host::InputQueue::Get().Push(host::CursorMove{point, held});
            // Z is left out of the text. %g keeps six significant digits, which is enough for the
            // whole coordinates used here.
            host::InputQueue::Get().Push(
                host::TypedText{host::Format(L"%g,%g", point.x, point.y)});
        }
        // A drag goes on after an accepted point, so the batch closes with an Esc that ends it. A
        // test that wants more input after its points uses the wait hook and pushes the Esc
        // itself.
        host::InputQueue::Get().Push(host::EscapeKey{});
    }
    // Takes every block reference in model space, also those a test put there itself, such as a
    // riser or a duct piece; tests with such parts compare through AddedSince. Erased parts are
    // not in the list, and the newest comes last, which the grouped-part test relies on when it
    // takes back().
    std::vector<host::ObjectId> PlacedParts()
    {
        std::vector<host::ObjectId> parts;
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                parts.push_back(id);
        return parts;
    }
    // A part without records of the application gives an empty list, so "no records" is checked
    // with empty() and not through an optional.
    static host::StringList Records(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList());
    }
    // The palette, made directly, dragging one preview of a block of the name.
    void StartDrag(CKikiDlg& palette, CDrag& drag, const wchar_t* blockName = L"KKVARIABLE")
    {
        // The window has to exist before OnDragAccept is called by hand, since no opener has made
        // it here.
        ASSERT_TRUE(palette.CreateModeless(&host::MainFrame()));
        // A block with one line of 200 is enough for a preview. Tests that call this in a loop
        // pass another name each round, because the block of the round before is in the same
        // drawing.
        const host::ObjectId block = MakeBlock(
            blockName, List(On<host::Line>(L"0", host::Point3d{0, 0, 0},
                                           host::Point3d{200, 0, 0})));
        // The count of 1 shows that the preview is in the drag, at index 0, before the palette is
        // given the drag.
        ASSERT_EQ(drag.Append(new host::BlockReference(host::Point3d{0, 0, 0}, block)), 1);
        // The palette only borrows the drag, which is a local of the test: the caller sets m_drag
        // back to null before the drag goes out of scope.
        palette.m_drag = &drag;
    }
    // The references an accepted point added to model space.
    std::vector<host::ObjectId> AddedSince(const std::vector<host::ObjectId>& before)
    {
        // Compares ids and not counts, so that parts the test placed itself, before the drag, stay
        // out of the result. The order of PlacedParts is kept.
        std::vector<host::ObjectId> added;
        for (const host::ObjectId id : PlacedParts())
            if (std::find(before.begin(), before.end(), id) == before.end())
                added.push_back(id);
        return added;
    }
};

// Two points in one drag give two parts. The palette's values are set between Open() and the drag,
// so the records show what the palette held at the click and not what it opened with.
TEST_F(KikiDragAcceptTest, EachAcceptedPointPlacesThePartWithItsRecordsInAGroupOfItsOwn)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n"
               L"ポンプ|機器|S401|0|0|0|2|1|\n");
    // Set before Open(), which takes the line mode over into m_doubleLine; the ASSERT below makes
    // sure of that before the single-line results are checked.
    ChosenPart().ChosenDoubleLine = false;
    CKikiDlg& palette = Open();
    ASSERT_EQ(palette.m_doubleLine, 0);
    palette.m_scale = 2;
    // The fraction is there to be cut: with TCB off 1500.75 is written as 1500. The table's own
    // S401 is 0, so 1500 can only come from the palette.
    palette.m_height = 1500.75;
    Place({{100, 50, 0}, {300, 50, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));

    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 2u) << "one part per accepted point";
    // The undo list must hold the same ids in the same order as model space; a part left out of it
    // would stay behind when the drag is undone.
    EXPECT_EQ(palette.m_handlers.placedParts, host::ObjectIdList(parts.begin(), parts.end()))
        << "both offered to the drag's undo";
    const host::Point3d expected[] = {{100, 50, 0}, {300, 50, 0}};
    std::set<host::ObjectId> groups;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        auto part = host::OpenForRead<host::BlockReference>(parts[i]);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->Position().IsEqualTo(expected[i]))
            << part->Position().x << "," << part->Position().y;
        const std::wstring blockName = hostutil::BlockNameOf(*part).value_or(L"");
        EXPECT_EQ(blockName.substr(0, 1), L"*") << "the placed block is anonymous";
        const host::StringList link = Records(parts[i], L"KX_LINK");
        ASSERT_EQ(link.size(), 1u);
        // View and folder are taken from the palette's work data instead of being spelled out. The
        // last field is 0 for a single-line part; the double-line test expects 1 there.
        EXPECT_EQ(link[0], host::Format(L"0|||%s|%s|0|", palette.m_work.viewLinkText.c_str(),
                                        palette.m_work.partFolderText.c_str()));
        const host::StringList attributes = Records(parts[i], L"KX_ATTR");
        CAttributeData data;
        std::wstring item;
        // GetAtAtt returns 0 when it found the item and hands the item back whole, with its id and
        // the fields after the value.
        ASSERT_EQ(data.GetAtAtt(&attributes, L"S401", item), 0);
        // The id and its separator take five characters, so a search from index 5 finds the end of
        // the value: in "S401|1500|..." that is index 9, and the ten characters up to it are
        // "S401|1500|". The same cut is used in the tests below.
        EXPECT_EQ(item.substr(0, item.find(L'|', 5) + 1), L"S401|1500|")
            << "the height keeps its integer part without TCB";
        ASSERT_EQ(data.GetAtAtt(&attributes, L"$P01", item), 0);
        EXPECT_EQ(item, L"$P01|2.0|6|0|99|0|") << "a single-line part takes the palette's scale";
        const host::ObjectId group = RootComn_GetRootGroups2(parts[i], 0);
        EXPECT_FALSE(group.IsNull());
        // A set keeps equal ids once, so two parts that shared a group would leave a size of 1.
        groups.insert(group);
    }
    EXPECT_EQ(groups.size(), 2u) << "each part in a route group of its own";
}

// The linked sections of a plan take the list of the parts placed: the recent-parts bar still
// hears of every placement.
TEST_F(KikiDragAcceptTest, EachPlacementGoesOnTheRecentPartsBar)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    std::unique_ptr<CHistoryBar> made = ui::CreateHistoryBar();
    ASSERT_NE(made, nullptr);
    // The plain pointer is taken before ownership moves to the registry; it holds until
    // DestroyPalette.
    CHistoryBar* bar = made.get();
    RegisterPalette(PaletteKind::HistoryBar, std::move(made));
    // Takes the bar out of the registry on each way out of the test, also after a failed ASSERT,
    // so that later tests place parts without it.
    struct DropBar {
        ~DropBar() { DestroyPalette(PaletteKind::HistoryBar); }
    } const dropBar;
    ChosenPart().ChosenDoubleLine = false;
    CKikiDlg& palette = Open();
    ChosenPart().ChosenPartDrawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
    // Neither 1200 nor 2400 is in this description, so the height found in the history entry below
    // must have been put in from the palette at the placement.
    ChosenPart().ChosenPartToolTip = ui::DescriptionOf(L"ポンプ", L"1", L"0", L"平面");
    palette.m_scale = 1;
    palette.m_height = 1200;
    Place({{100, 50, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    ASSERT_EQ(PlacedParts().size(), 1u);
    ASSERT_EQ(bar->History().size(), 1u);
    EXPECT_EQ(ui::ParseDescription(bar->History().front().description).height, L"1200");
    // Same part, same palette, another height: the entries count as different by height, so the
    // bar grows from one to two.
    palette.m_height = 2400;
    Place({{300, 50, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    EXPECT_EQ(bar->History().size(), 2u) << "another height: another entry";
}

// The table has a $P01 of 3.0 already. It stays as it is, and a second $P01 of 1.0 is added behind
// it, so the order of the two matters as well as their values.
TEST_F(KikiDragAcceptTest, ADoubleLinePartEndsItsLinkInOneAndGetsTheSingleLineFactorAppended)
{
    WriteTable(L"ポンプ|機器|$P01|3.0|0|0|1|0|\n");
    ChosenPart().ChosenDoubleLine = true;
    CKikiDlg& palette = Open();
    ASSERT_EQ(palette.m_doubleLine, 1);
    Place({{10, 10, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 1u);
    const host::StringList link = Records(parts[0], L"KX_LINK");
    ASSERT_EQ(link.size(), 1u);
    EXPECT_TRUE(link[0].ends_with(L"|1|")) << host::ToUtf8(link[0]);
    host::StringList scales;
    // GetAtAtt hands back a single item, so the list is walked by hand to find both items with the
    // same id, in the order they were written.
    for (const std::wstring& item : Records(parts[0], L"KX_ATTR"))
        if (item.starts_with(L"$P01|"))
            scales.push_back(item.substr(0, item.find(L'|', 5) + 1));
    EXPECT_EQ(scales, (host::StringList{L"$P01|3.0|", L"$P01|1.0|"}));
}

// One palette places a part before and a part after InstallPlacedPartItems, so the sole difference
// between the two is the completion that call registers.
TEST_F(KikiDragAcceptTest, PlacedPartsTakeTheirNozzleShapesFromTheSystemTableOnceTheLoadRegisters)
{
    // NOZ1 holds the row to look up, 3, and the four NZ items hold "-" until they are filled from
    // that row.
    WriteTable(L"ポンプ|機器|NOZ1|3|0|0|1|0|\n"
               L"ポンプ|機器|NZA1|-|0|0|1|0|\n"
               L"ポンプ|機器|NZB1|-|0|0|1|0|\n"
               L"ポンプ|機器|NZC1|-|0|0|1|0|\n"
               L"ポンプ|機器|NZD1|-|0|0|1|0|\n");
    // The row's first field is the key NOZ1 names; the four after it go to NZA1, NZB1, NZC1 and
    // NZD1 in this order, so 3 gives 50A, RF, 10K and SUS.
    WriteBytes(SystemDir() / "Custom" / fs::u8path("ノズル_形状テーブル.txt"),
               "3|50A|RF|10K|SUS\n");
    const auto nozzleItems = [&](host::ObjectId part) {
        host::StringList values;
        const host::StringList attributes = Records(part, L"KX_ATTR");
        for (const wchar_t* id : {L"NZA1", L"NZB1", L"NZC1", L"NZD1"}) {
            std::wstring item;
            (void)CAttributeData().GetAtAtt(&attributes, id, item);
            const host::StringList fields = host::Split(item, L"|");
            // Field 0 is the id and field 1 the value. An item that is not there gives an empty
            // text, which differs from the "-" of an unfilled one.
            values.push_back(fields.size() > 1 ? fields[1] : L"");
        }
        return values;
    };
    ChosenPart().ChosenDoubleLine = false;
    CKikiDlg& palette = Open();
    Place({{10, 10, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    ASSERT_EQ(PlacedParts().size(), 1u);
    EXPECT_EQ(nozzleItems(PlacedParts()[0]), (host::StringList{L"-", L"-", L"-", L"-"}))
        << "nothing completes the items before the load registers it";

    equipment::InstallPlacedPartItems();
    Place({{300, 10, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    // The completion is shared by all placements, so it is taken out right after the drag, before
    // an ASSERT can end the test with it still registered.
    equipment::SetPlacedItemsCompletion(nullptr);
    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(nozzleItems(parts[1]), (host::StringList{L"50A", L"RF", L"10K", L"SUS"}));
}

// The arrangement is handed over when the part has a nozzle set and a request is pending; with one
// of the two lacking, the drag goes on as usual.
TEST_F(KikiDragAcceptTest, APartWithANozzleSetHandsThePendingArrangementOverAndEndsTheDrag)
{
    struct Case {
        const wchar_t* nozzleSet;
        bool pending;
        std::size_t placed;
        bool handedOver;
    };
    // Two points are queued in each case. With "N-1" and a request the first click ends the drag,
    // so one part is placed and the ready flag is set; with no set, or no request, both points
    // place a part and the flag stays false.
    for (const Case& c : {Case{L"N-1", true, 1, true}, Case{L"", true, 2, false},
                          Case{L"N-1", false, 2, false}}) {
        SCOPED_TRACE(host::ToUtf8(c.nozzleSet) + (c.pending ? " pending" : ""));
        WriteTable(std::wstring(L"ポンプ|機器|NSET|") + c.nozzleSet + L"|0|0|1|0|\n");
        // The parts of the case before are erased, because the count below takes in all of model
        // space.
        for (const host::ObjectId id : PlacedParts())
            if (auto part = host::OpenForWrite<host::Entity>(id))
                (void)part->Erase();
        (void)TakeSentCommands();
        CKikiDlg& palette = Open();
        equipment::KikiVariablePart& variable = KikiPlacement().variablePart;
        // Set after Open() and before the drag; the ready flag starts false, so a true after the
        // drag comes from this placement.
        variable.nozzleRequestPending = c.pending;
        variable.nozzleRequestReady = false;
        Place({{10, 10, 0}, {300, 10, 0}});
        (void)palette.StartPlacementDrag(0, nullptr);
        // A drag that ended at the first click leaves the second point and the Esc in the queue,
        // where the next case would take them for its own input.
        host::InputQueue::Get().Clear();
        EXPECT_EQ(PlacedParts().size(), c.placed);
        EXPECT_EQ(variable.nozzleRequestReady, c.handedOver);
        const std::vector<std::wstring> sent = TakeSentCommands();
        // Counted rather than compared with the whole list, as the order and number of other
        // commands sent does not matter here.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), L"KX_ARG_NOZZLE "), c.handedOver ? 1 : 0);
        equipment::ResetKikiPalette();
    }
}

// A through-hole placed from the variable-part palette shows none of its drawing and gets its
// information box on a leader, grouped with it, once the next preview is on the cursor.
TEST_F(KikiDragAcceptTest, APlacedThroughHoleIsHiddenAndNotedInABoxGroupedWithIt)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    // This flag and the finish installed below are both shared state; they are set before the
    // palette opens and undone right after the drag, ahead of the first ASSERT.
    ChosenPart().PenetrationLayoutFlag = 1;
    KikiPlacement().variablePart.holeNumber = L"H-3";
    KikiPlacement().variablePart.holeType = L"VU";
    equipment::InstallThroughHoleFinish();
    KikiPartRecord part;
    part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
    // Mode 5 is the variable-part placement, whose hole number and type were set in the placement
    // settings above.
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 5, 0);
    ASSERT_NE(palette, nullptr);
    palette->m_handlers.staysOpen = true;
    Place({{1000, 2000, 0}});
    (void)palette->StartPlacementDrag(0, nullptr);
    equipment::SetThroughHoleFinish({});
    ChosenPart().PenetrationLayoutFlag = 0;

    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 1u);
    auto hole = host::OpenForRead<host::BlockReference>(parts[0]);
    ASSERT_TRUE(hole);
    auto record = host::OpenForRead<host::BlockRecord>(hole->BlockRecordId());
    ASSERT_TRUE(record);
    // Without this an empty block would pass the loop below with nothing looked at.
    ASSERT_FALSE(record->EntityIds().empty());
    for (const host::ObjectId id : record->EntityIds())
        EXPECT_FALSE(host::OpenForRead<host::Entity>(id)->IsVisible()) << "lines only: all hidden";

    // The leader is not in the undo list the test reads, so it is looked for in model space by its
    // type; a null id left here makes the open below fail and stops the test.
    host::ObjectId leaderId;
    {
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::MLeader>(id))
                leaderId = id;
    }
    auto leader = host::OpenForRead<host::MLeader>(leaderId);
    ASSERT_TRUE(leader) << "the box's leader";
    // at() throws when the leader has no line, so the reads below never go past the end.
    const std::vector<host::Point3d>& line = leader->Leaders().at(0).lines.at(0).vertices;
    // The leader starts 5 to the right of and 5 above the placed point: (1000, 2000) gives (1005,
    // 2005).
    EXPECT_TRUE(line.front().IsEqualTo({1005, 2005, 0}));
    const host::ObjectIdList groups = host::GroupsOf(leaderId);
    // Exactly one group: the leader shares it with the hole, so the two are picked and moved
    // together.
    ASSERT_EQ(groups.size(), 1u);
    auto group = host::OpenForRead<host::Group>(groups.front());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->Has(parts[0]));
    EXPECT_TRUE(palette->m_update.placedThroughHole.IsNull()) << "the next placement starts clean";
}

// A table that cannot be read costs the part its attributes, not its placement: the drag still
// returns true and the part is there with its link.
TEST_F(KikiDragAcceptTest, AMissingTableLeavesTheAttributesOutWithAMessage)
{
    CKikiDlg& palette = Open();
    // Set after Open(), so that it replaces the path the opened palette works with; no file of
    // this name is written.
    KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\無い.csv";
    Place({{10, 10, 0}});
    EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(Records(parts[0], L"KX_LINK").size(), 1u) << "the link is written still";
    EXPECT_TRUE(Records(parts[0], L"KX_ATTR").empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"CSVファイルが見つかりません。"),
              std::wstring::npos);
}

// Enter as the first input ends the drag without a part. The follow-up command is sent with a
// blank behind it, which ends it on the command line as Enter would.
TEST_F(KikiDragAcceptTest, EnterWithoutAPointSendsTheFollowUpCommandOnlyWhenItIsOneName)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    struct Case {
        const wchar_t* command;
        std::vector<std::wstring> sent;
    };
    // "KX_DUCT_PARTS" is one name and goes out as "KX_DUCT_PARTS "; the text with a blank inside
    // is not one name and sends nothing, as does the empty one.
    const Case cases[] = {{L"KX_DUCT_PARTS", {L"KX_DUCT_PARTS "}},
                          {L"KX_DUCT_PARTS X", {}},
                          {L"", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.command));
        CKikiDlg& palette = Open();
        // Set after Open() in each round, and commands sent while the palette opened are taken
        // away next, so what is read after the drag comes from the Enter.
        KikiPlacement().partsCommand = c.command;
        (void)TakeSentCommands();
        host::InputQueue::Get().Push(host::EnterKey{});
        EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
        EXPECT_EQ(TakeSentCommands(), c.sent);
        EXPECT_TRUE(PlacedParts().empty());
        equipment::ResetKikiPalette();
    }
}

// With the mode on, 300 is written as -300, while the palette's own field must read 300 again
// afterwards; a sign left on it would be turned back at the next placement.
TEST_F(KikiDragAcceptTest, PlusMinusModeNegatesTheHeightForThePlacementOnly)
{
    WriteTable(L"ポンプ|機器|S401|0|0|0|1|1|\n");
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // The setting is shared by the whole add-in, so it is set back to 0 after the loop.
        AddInSettings().plusMinusMode = mode;
        CKikiDlg& palette = Open();
        palette.m_height = 300;
        Place({{10, 10, 0}});
        EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
        const std::vector<host::ObjectId> parts = PlacedParts();
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(CAttributeData().GetValueAttID(parts[0], L"S401"), mode != 0 ? L"-300" : L"300");
        EXPECT_DOUBLE_EQ(palette.m_height, 300) << "the palette's height is back";
        equipment::ResetKikiPalette();
        (void)host::OpenForWrite<host::Entity>(parts[0])->Erase();
    }
    AddInSettings().plusMinusMode = 0;
}

// The key changes the part on the cursor instead of placing it, and the drag goes on. The result
// must therefore be read while the drag still waits, not after it returned.
TEST_F(KikiDragAcceptTest, ShiftAtTheClickTurnsThePartAndAltShowsItsNextViewPlacingNothing)
{
    // The part is drawn in every view.
    WriteTable(L"S001|P-1|1|0|1|1|\nSVSS|1,3|6|0|99|0|\n");
    // SetUp wrote view 01; this adds 02 to 19, so that whichever view comes next has a drawing to
    // show.
    for (int drawn = 2; drawn < 20; ++drawn)
        WriteBytes(Installation() / "Parts" / "機器" / host::ToUtf8(host::Format(L"ポンプ-%02d.kxf", drawn)),
                   "H 0 0 400 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 400 0 0\r\n");
    struct Case {
        const char* name;
        bool shift;
        bool turns, changesView;
    };
    // Shift must change the turn and leave the view, Alt the other way round; both flags are
    // checked in each case.
    for (const Case c : {Case{"Shift", true, true, false}, Case{"Alt", false, false, true}}) {
        SCOPED_TRACE(c.name);
        CKikiDlg& palette = Open();
        const double turn = palette.m_turnAngle;
        const int view = palette.m_view;
        host::KeyModifiers held;
        held.shift = c.shift;
        held.alt = !c.shift;
        int waits = 0;
        // Start as the values before the click, so they differ at the end only if the hook read
        // something else.
        double turnAfter = turn;
        int viewAfter = view;
        // The point is clicked with the key held; the palette is read while the drag waits for
        // the next input, then the drag is cancelled.
        host::SetDragWaitHook([&] {
            // The hook runs whenever the drag has no input left. At the first wait the click is
            // queued; the second comes after that click was dealt with, so the palette is read
            // there and the Esc then ends the drag.
            if (++waits == 1) {
                host::InputQueue::Get().Push(host::CursorMove{host::Point3d{5, 5, 0}, held});
                host::InputQueue::Get().Push(host::CursorMove{host::Point3d{10, 10, 0}, held});
                host::InputQueue::Get().Push(host::TypedText{L"10,10"});
            } else if (waits == 2) {
                turnAfter = palette.m_turnAngle;
                viewAfter = palette.m_view;
                host::InputQueue::Get().Push(host::EscapeKey{});
            }
        });
        // A plain move without keys comes first, so the part hangs on the cursor before the key is
        // held.
        host::InputQueue::Get().Push(host::CursorMove{host::Point3d{0, 0, 0}, {}});
        EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
        host::SetDragWaitHook({});
        host::SetHeldModifiers({});
        // With fewer than two waits the values after the click would still be the starting ones,
        // and the checks for "unchanged" would pass for nothing.
        EXPECT_GE(waits, 2);
        EXPECT_TRUE(PlacedParts().empty());
        EXPECT_TRUE(palette.m_handlers.placedParts.empty());
        EXPECT_EQ(turnAfter != turn, c.turns) << turn << " -> " << turnAfter;
        EXPECT_EQ(viewAfter != view, c.changesView) << view << " -> " << viewAfter;
        equipment::ResetKikiPalette();
    }
}

// Three counts along the row and two in depth give 3 x 2 = 6 parts from one accepted point, and
// each copy is treated as a placement of its own.
TEST_F(KikiDragAcceptTest, CountsThreeByTwoPlaceSixPartsEachInItsOwnGroupAndTheUndoList)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    CKikiDlg& palette = Open();
    // "連結" offers both rows; the counts and pitches are typed while the part hangs on the
    // cursor, as the user does, then one point is accepted.
    palette.SetPlacementMethod(2);
    bool typed = false;
    host::SetDragWaitHook([&] {
        // The hook is called again at later waits; the counts and the point must go in once, or
        // more parts would be placed.
        if (typed)
            return;
        typed = true;
        for (const auto& [id, text] : {std::pair{ids::kCountFrontEdit, L"3"},
                                       std::pair{ids::kCountDepthEdit, L"2"},
                                       std::pair{ids::kPitchFrontEdit, L"500"},
                                       std::pair{ids::kPitchDepthEdit, L"300"}})
            EXPECT_TRUE(palette.Item(id).SetText(text));
        // Takes the typed texts from the fields into the palette's members. It must follow the
        // SetText calls and come before the point, because the placement reads the members.
        EXPECT_TRUE(palette.TransferData(true));
        Place({{1000, 1000, 0}});
    });
    host::InputQueue::Get().Push(host::CursorMove{host::Point3d{0, 0, 0}, {}});
    (void)palette.StartPlacementDrag(0, nullptr);
    host::SetDragWaitHook({});
    // If the hook never ran, no point was queued, and the counts below would say nothing about the
    // rows.
    ASSERT_TRUE(typed);

    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 6u) << "three along the row, two rows";
    EXPECT_EQ(palette.m_handlers.placedParts, host::ObjectIdList(parts.begin(), parts.end()));
    std::set<host::ObjectId> groups;
    // Places are rounded to whole units so that they compare exactly in a set. The pitches are 500
    // and 300, so rounding cannot make two copies fall together.
    std::set<std::pair<long, long>> places;
    for (const host::ObjectId id : parts) {
        const host::ObjectId group = RootComn_GetRootGroups2(id, 0);
        EXPECT_FALSE(group.IsNull());
        groups.insert(group);
        const host::Point3d at = host::OpenForRead<host::BlockReference>(id)->Position();
        places.insert({std::lround(at.x), std::lround(at.y)});
        EXPECT_EQ(Records(id, L"KX_LINK").size(), 1u);
    }
    EXPECT_EQ(groups.size(), 6u) << "a route group per part";
    EXPECT_EQ(places.size(), 6u) << "every copy at its own place";
}

// The drag is bound to a part already in the drawing. If that part is in a route group, the new
// one must not get another; if it is in none, the new one gets its own as usual.
TEST_F(KikiDragAcceptTest, APartPlacedOnAGroupedEquipmentPartFormsNoGroupOfItsOwn)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    // An equipment part already in the drawing that the drag is bound to, first in no group.
    host::ObjectId existing;
    {
        // The block keeps model space open for writing just as long as the append takes; the calls
        // after it open the drawing's objects themselves.
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        ASSERT_TRUE(id);
        existing = *id;
    }
    // The KX_LINK record is what makes the plain line count as an equipment part for the
    // placement.
    const host::StringList link{L"0|||01|\\機器\\|0|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(existing, L"KX_LINK", &link, false), 0);
    struct Case {
        const char* name;
        bool grouped;
        std::size_t newGroups;
    };
    // The order of the cases matters: the line is ungrouped in the first, and the group made in
    // the second stays on it.
    for (const Case c : {Case{"on an ungrouped equipment part: a group of its own", false, 1},
                         Case{"on a grouped equipment part: none", true, 0}}) {
        SCOPED_TRACE(c.name);
        if (c.grouped) {
            // The name goes in as a prefix and comes back as a full name that is not in use, which
            // the group is then made with.
            std::wstring name = L"RTGR";
            ASSERT_EQ(RootComn_GetNewGroupName(name), 0);
            host::ObjectId group;
            ASSERT_EQ(RootComn_CreateNewGroup(name, existing, group, false), 0);
        }
        CKikiDlg& palette = Open();
        // Set after Open() and before the drag, as if the user had bound the part while it hung on
        // the cursor.
        palette.m_locate.boundPiece = existing;
        Place({{500, 500, 0}});
        (void)palette.StartPlacementDrag(0, nullptr);
        const std::vector<host::ObjectId> parts = PlacedParts();
        ASSERT_FALSE(parts.empty());
        // The part of the first case is still in the drawing, so the newest one, last in the list,
        // is taken.
        const host::ObjectId placed = parts.back();
        EXPECT_EQ(Records(placed, L"KX_LINK").size(), 1u);
        EXPECT_EQ(static_cast<std::size_t>(RootComn_GetRootGroups3(placed, 0)), c.newGroups);
    }
}

// The accepted point is used to hand the preview over, not to place it. The request is used up: it
// goes from 2 to 0, and the 2 turns up as the pending replacement's mode.
TEST_F(KikiDragAcceptTest, APendingReplaceHandsThePreviewToTheReplaceCommandAndPlacesNothing)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    CKikiDlg& palette = Open();
    palette.m_replaceRequest = 2;
    Place({{10, 10, 0}});
    (void)palette.StartPlacementDrag(0, nullptr);
    EXPECT_TRUE(PlacedParts().empty());
    EXPECT_EQ(palette.m_replaceRequest, 0);
    ASSERT_TRUE(PendingReplacement().pending);
    EXPECT_EQ(PendingReplacement().replaceMode, 2);
    ASSERT_NE(PendingReplacement().templatePart, nullptr);
    // The preview's own block goes with the drag, so a template that still pointed to it could not
    // be opened here.
    EXPECT_TRUE(host::OpenForRead<host::BlockRecord>(
        PendingReplacement().templatePart->BlockRecordId()))
        << "the template keeps a block of its own after the drag erased the preview's";
    // The pending replacement is shared state and holds the template part; it is dropped so that
    // no later test finds it.
    equipment::ClearPendingReplacement();
}

// These two methods take two picks first and place at a third. Each is run twice: with two points,
// which must place nothing, and with three, which must place one part.
TEST_F(KikiDragAcceptTest, PickedOperationsPlaceAtTheThirdClick)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    struct Case {
        int method;  // index of the operation list
        const char* name;
    };
    for (const Case c : {Case{4, "2部品間"}, Case{3, "一括"}}) {
        SCOPED_TRACE(c.name);
        for (const host::ObjectId id : PlacedParts())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        // Makes sure the erase above worked, since the counts below are of all of model space.
        ASSERT_TRUE(PlacedParts().empty());
        CKikiDlg& picking = Open();
        picking.SetPlacementMethod(c.method);
        Place({{0, 0, 0}, {400, 300, 0}});
        (void)picking.StartPlacementDrag(0, nullptr);
        EXPECT_TRUE(PlacedParts().empty()) << "two clicks only pick";
        // Ends the first palette with its two picks; otherwise the next one's first point might
        // count as the third.
        equipment::ResetKikiPalette();
        CKikiDlg& placing = Open();
        placing.SetPlacementMethod(c.method);
        Place({{0, 0, 0}, {400, 300, 0}, {200, 150, 0}});
        (void)placing.StartPlacementDrag(0, nullptr);
        EXPECT_EQ(PlacedParts().size(), 1u) << "the third click places";
        equipment::ResetKikiPalette();
    }
}

// Model space holds no lines, so the rectangle of the first two clicks finds no crossing and the
// third click has nothing to place on.
TEST_F(KikiDragAcceptTest, CrossPointsWithoutCrossingLinesGoBackToTheFirstPick)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    CKikiDlg& palette = Open();
    // Method 5 takes two corners of a rectangle, looks for crossings of the lines inside it and
    // then places on them.
    palette.SetPlacementMethod(5);
    Place({{0, 0, 0}, {400, 300, 0}, {200, 150, 0}});
    (void)palette.StartPlacementDrag(0, nullptr);
    EXPECT_TRUE(PlacedParts().empty());
    // A count of 1 means one corner is picked. The clicks take it from 0 to 1, back to 0 and to 1
    // again, so a 1 after three clicks shows the restart.
    EXPECT_EQ(palette.m_layoutRect.crossCount, 1)
        << "no crossings: the second click went back to the start, the third is a first corner";
    EXPECT_TRUE(palette.m_layoutRect.crossPoints.empty());
}

TEST_F(KikiDragAcceptTest, CrossPointsPlaceThePartOnTheCrossingOfTheLinesInTheRectangle)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    {
        // The two diagonals of a square of 100 cross at (50, 50), and the rectangle from -10 to
        // 110 takes both in whole.
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 100, 0))));
        ASSERT_TRUE(model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 100, 0), host::Point3d(100, 0, 0))));
    }
    CKikiDlg& palette = Open();
    palette.SetPlacementMethod(5);
    // The third point lies far from the crossing, so a part at (50, 50) shows that the click
    // starts the placement but does not give its place.
    Place({{-10, -10, 0}, {110, 110, 0}, {300, 300, 0}});
    (void)palette.StartPlacementDrag(0, nullptr);
    const std::vector<host::ObjectId> parts = PlacedParts();
    ASSERT_EQ(parts.size(), 1u);
    const host::Point3d at = host::OpenForRead<host::BlockReference>(parts[0])->Position();
    EXPECT_TRUE(at.IsEqualTo({50, 50, 0})) << at.x << "," << at.y;
    EXPECT_EQ(palette.m_layoutRect.crossCount, 0) << "back to the first pick";
    EXPECT_TRUE(palette.Item(ids::kPickAngleButton).IsEnabled());
}

// The palette holds two factors, 1.25 for the route and 2 for the scale, so the value written
// tells which was used.
TEST_F(KikiDragAcceptTest, ASingleLineDuctPartWithoutAScaleItemTakesTheRouteFactorWithThreeDecimals)
{
    struct Case {
        const wchar_t* table;
        const wchar_t* item;
    };
    // Without a $P01 in the table one is added from the route factor, with three decimals: 1.25
    // becomes "1.250". With a $P01 of 9 in the table, that item takes the palette's scale instead
    // and reads "2.0".
    const Case cases[] = {
        {L"ポンプ|機器|S001|P-1|1|0|1|1|\n", L"$P01|1.250|6|0|99|0|"},
        {L"ポンプ|機器|S001|P-1|1|0|1|1|\nポンプ|機器|$P01|9|6|0|99|0|\n", L"$P01|2.0|"},
    };
    ChosenPart().ChosenDoubleLine = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.item));
        for (const host::ObjectId id : PlacedParts())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        WriteTable(c.table);
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        // Given before the palette opens, because this test opens mode 2 itself instead of going
        // through Open().
        KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 2, 1);
        ASSERT_NE(palette, nullptr);
        palette->m_handlers.staysOpen = true;
        palette->m_routeFactor = 1.25;
        palette->m_scale = 2;
        Place({{100, 100, 0}});
        (void)palette->StartPlacementDrag(0, nullptr);
        const std::vector<host::ObjectId> parts = PlacedParts();
        ASSERT_EQ(parts.size(), 1u);
        const host::StringList attributes = Records(parts[0], L"KX_ATTR");
        std::wstring item;
        ASSERT_EQ(CAttributeData().GetAtAtt(&attributes, L"$P01", item), 0);
        // Compared over the length of the expected text, as the second case gives the item's
        // beginning and no more.
        EXPECT_EQ(item.substr(0, std::wcslen(c.item)), c.item);
        equipment::ResetKikiPalette();
    }
}


// The same placement is run twice with the current drawing once as the plan and once as the
// section. Section view and 3D are followed in the first case and left alone in the second.
TEST_F(KikiDragAcceptTest, APlanDrawsTheSectionOfEachPlacedPartAndShowsFlangedOnesIn3DASectionNeither)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    auto& manager = host::DocumentManager::Get();
    host::Document* drawing = manager.Current();
    ASSERT_NE(drawing, nullptr);
    host::Document* other = *manager.New();
    // The drag has to run in the first drawing, so it is made current again after the second one
    // was added.
    ASSERT_EQ(manager.SetCurrent(*drawing), host::Status::Ok);
    host::ObjectIdList sectioned;
    // Records the parts it is asked to draw and draws nothing, so the test sees which placement
    // asked for a section view.
    SectionMakerRegistry().equipmentDrawer = [&](SectionDrawing& d, SectionWork&) {
        sectioned.insert(sectioned.end(), d.objects.begin(), d.objects.end());
    };
    // The 3D queue is held so that what the placement reports stays readable.
    KxceComn_Suspend3D(1, false);
    struct Restore {
        // The queue is emptied before 3D is resumed, so nothing this test queued is carried out.
        // As a destructor it runs on a failed ASSERT too.
        ~Restore()
        {
            CSecCtrl::Clear();
            ResetSectionMakers();
            Queue3D().gbl3DParamList.clear();
            KxceComn_Suspend3D(0, false);
        }
    } const restore;
    // The registered flange record makes the part on the cursor a flanged one.
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto line = model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        ASSERT_TRUE(line);
        model.Close();
        // The write registers the KX_FLANGE name in the drawing, which data under that name needs;
        // the line itself is of no more use and is erased, while the name stays.
        ASSERT_EQ(hostutil::WriteXDataStrings(*line, L"KX_FLANGE", {L"0"}),
                  hostutil::XDataWrite::Written);
        (void)host::OpenForWrite<host::Entity>(*line)->Erase();
    }
    struct Case {
        const char* name;
        bool inSection;
    };
    for (const Case c : {Case{"in the plan", false}, Case{"in its section drawing", true}}) {
        SCOPED_TRACE(c.name);
        for (const host::ObjectId id : PlacedParts())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        CSecCtrl::Clear();
        // The first entry is the plan, the last its section drawings. With "other" as the plan,
        // the current drawing is one of its sections; the other way round, it is the plan.
        if (c.inSection)
            CSecCtrl::RegisterPlan({other, {L"A"}, {drawing}});
        else
            CSecCtrl::RegisterPlan({drawing, {L"A"}, {other}});
        sectioned.clear();
        Queue3D().gbl3DParamList.clear();
        CKikiDlg& palette = Open();
        bool marked = false;
        host::SetDragWaitHook([&] {
            // The hook can be called before a preview is on the cursor, so it waits for one, and
            // acts on it once.
            if (marked || palette.m_drag == nullptr || palette.m_drag->Length() == 0)
                return;
            // The mark goes on the preview, since the placed part is made from it; it has to be
            // there before the point is queued. Code 1001 names the application and 1000 holds a
            // text.
            const host::Status status = palette.m_drag->At(0)->SetXData(
                {{1001, std::wstring(L"KX_FLANGE")}, {1000, std::wstring(L"0")}});
            marked = true;
            EXPECT_EQ(status, host::Status::Ok);
            Place({{10, 10, 0}});
        });
        host::InputQueue::Get().Push(host::CursorMove{host::Point3d{0, 0, 0}, {}});
        (void)palette.StartPlacementDrag(0, nullptr);
        host::SetDragWaitHook({});
        // An unmarked preview would mean no point was queued, and the section case would then find
        // nothing for the wrong reason.
        ASSERT_TRUE(marked);
        const std::vector<host::ObjectId> parts = PlacedParts();
        ASSERT_EQ(parts.size(), 1u);
        host::ObjectIdList shown;
        for (const KX3DParam& queued : Queue3D().gbl3DParamList)
            shown.push_back(queued.id);
        if (c.inSection) {
            EXPECT_TRUE(sectioned.empty());
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(sectioned, host::ObjectIdList{parts[0]}) << "its section view is drawn";
            EXPECT_EQ(shown, host::ObjectIdList{parts[0]}) << "the flanged part goes to 3D";
        }
        equipment::ResetKikiPalette();
    }
}

// The symbol in SSNM decides whether a port record is written, and SSD0 gives the size in it. The
// palette's chosen part stays the same in both cases.
TEST_F(KikiDragAcceptTest, APipeSizePartIsPlacedWithThePortRecordsOfItsSize)
{
    struct Case {
        const wchar_t* symbol;
        const wchar_t* port;  // the SPP1 written, or none
    };
    // PQV10031 with the size 50 gets one SPP1 that carries 50 and 103.400000; with PUMP, the same
    // table and size give no SPP1.
    const Case cases[] = {{L"PQV10031", L"SPP1|P,,,,50,103.400000,E|6|0|99|1|"},
                          {L"PUMP", nullptr}};
    ChosenPart().ChosenDoubleLine = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.symbol));
        for (const host::ObjectId id : PlacedParts())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        WriteTable(host::Format(L"ポンプ|機器|SSNM|%s|6|0|99|0|\nポンプ|機器|SSD0|50|6|0|99|1|\n",
                                c.symbol));
        // The file is named after the symbol with "-01", so that the part has a drawing under its
        // symbol in both cases.
        WriteBytes(Installation() / "Parts" / "機器" / (host::ToUtf8(c.symbol) + "-01.kxf"),
                   "H 0 0 400 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 400 0 0\r\n");
        CKikiDlg& palette = Open();
        Place({{10, 10, 0}});
        (void)palette.StartPlacementDrag(0, nullptr);
        const std::vector<host::ObjectId> parts = PlacedParts();
        ASSERT_EQ(parts.size(), 1u);
        const host::StringList attributes = Records(parts[0], L"KX_ATTR");
        // Makes sure the records were written at all; otherwise the case without a port would pass
        // on an empty list.
        ASSERT_FALSE(attributes.empty());
        std::wstring item;
        if (c.port == nullptr) {
            // A result other than 0 says the item was not found, and the text streamed is what was
            // found instead when this fails.
            EXPECT_NE(CAttributeData().GetAtAtt(&attributes, L"SPP1", item), 0) << host::ToUtf8(item);
        } else {
            ASSERT_EQ(CAttributeData().GetAtAtt(&attributes, L"SPP1", item), 0);
            EXPECT_EQ(item, c.port);
        }
        equipment::ResetKikiPalette();
    }
}

// Names are compared before and after the drag, so blocks from SetUp or the case before do not
// count.
TEST_F(KikiDragAcceptTest, NoPreviewBlockStaysBehindWhenTheDragIsCancelled)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    const auto blockNames = [&] {
        std::set<std::wstring> names;
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        // Layout blocks such as model space are left out, so the set holds just named and
        // anonymous part blocks.
        for (const host::ObjectId id : table->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id); block && !block->IsLayout())
                names.insert(block->Name());
        return names;
    };
    struct Case {
        const char* name;
        std::vector<host::Point3d> points;
    };
    for (const Case& c :
         {Case{"cancelled at once", {}}, Case{"cancelled after a placement", {{10, 10, 0}}}}) {
        SCOPED_TRACE(c.name);
        for (const host::ObjectId id : PlacedParts())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        // Taken before Open(), so that blocks made while the palette opens count as well.
        const std::set<std::wstring> before = blockNames();
        CKikiDlg& palette = Open();
        if (c.points.empty())
            host::InputQueue::Get().Push(host::EscapeKey{});
        else
            Place({c.points.front()});
        (void)palette.StartPlacementDrag(0, nullptr);
        // The palette must let its drag go when the drag ends, or it would keep a pointer to
        // something finished.
        EXPECT_EQ(palette.m_drag, nullptr);
        std::set<std::wstring> left;
        // The part previews' own blocks ("KK…" for equipment, "RB…" for route symbols).
        for (const std::wstring& name : blockNames())
            if (!before.contains(name) && (name.rfind(L"KK", 0) == 0 || name.rfind(L"RB", 0) == 0))
                left.insert(name);
        // The message is built only when the check fails, and then the set has a first name to
        // show.
        EXPECT_TRUE(left.empty()) << host::ToUtf8(*left.begin());
        EXPECT_EQ(PlacedParts().size(), c.points.size());
        equipment::ResetKikiPalette();
    }
}

// The palette is made directly and the drag's answer given by hand, so that the return value
// itself can be checked.
TEST_F(KikiDragAcceptTest, EnterWithoutAPointEndsAVariablePartsRequestTextsAndLetsItsSourceGo)
{
    KikiPlacement().variableRequest = {true, L"1200", L"5200", L"2F", L"E-1"};
    CKikiDlg variable(KikiPartRecord{}, nullptr, 5, 0);
    ASSERT_TRUE(variable.CreateModeless(&host::MainFrame()));
    // An id made from bits, with no object behind it: on this path the palette drops its pointer
    // to it and the test compares no more than that.
    host::ObjectId source = host::ObjectId::FromBits(0x100000051);
    variable.m_riserId = &source;
    CDrag drag;
    variable.m_drag = &drag;
    dragdata data;
    // A status of -1 tells OnDragAccept that the drag ended without a point, here by Enter.
    data.status = -1;
    // 0 ends the drag and 1 lets it go on; the riser test without a riser expects the 1.
    EXPECT_EQ(variable.OnDragAccept(data), 0) << "the drag ends";
    variable.m_drag = nullptr;
    const equipment::KikiVariableRequest& request = KikiPlacement().variableRequest;
    EXPECT_TRUE(request.height.empty() && request.elevation.empty() && request.floor.empty() &&
                request.number.empty());
    EXPECT_EQ(variable.m_riserId, nullptr);
    EXPECT_FALSE(variable.IsContinuing());
    (void)variable.DestroyWindow();
    KikiPlacement().variableRequest = {};
}

// What was picked for one placement must not steer the next, so the guide lists are empty again
// while a new preview already hangs on the cursor.
TEST_F(KikiDragAcceptTest, APlacementForgetsItsGuidePicksAndGoesOnWithTheNextPreview)
{
    WriteTable(L"ポンプ|機器|S001|P-1|1|0|1|1|\n");
    CKikiDlg& palette = Open();
    const host::ObjectId guide = host::ObjectId::FromBits(0x100000051);
    int waits = 0;
    // Starts at 99, which no placement here can give, so a second wait that never came cannot be
    // taken for an emptied list.
    std::size_t linesAfter = 99, curvesAfter = 99;
    int previewsAfter = 0;
    bool continuing = false;
    host::SetDragWaitHook([&] {
        if (++waits == 1) {
            // Guides picked while the part hung on the cursor, then the click.
            palette.m_locate.lines = {guide};
            palette.m_locate.curves = {guide};
            host::InputQueue::Get().Push(host::TypedText{L"10,10"});
        } else if (waits == 2) {
            // Read at the second wait, after the click was handled and before the Esc: once the
            // drag is over, the preview is gone and the palette no longer continues.
            linesAfter = palette.m_locate.lines.size();
            curvesAfter = palette.m_locate.curves.size();
            // -1 stands for no drag at all, to tell it from a drag with no preview in it.
            previewsAfter = palette.m_drag != nullptr ? palette.m_drag->Length() : -1;
            continuing = palette.IsContinuing();
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    host::InputQueue::Get().Push(host::CursorMove{host::Point3d{0, 0, 0}, {}});
    (void)palette.StartPlacementDrag(0, nullptr);
    host::SetDragWaitHook({});
    ASSERT_GE(waits, 2);
    EXPECT_EQ(PlacedParts().size(), 1u);
    EXPECT_EQ(linesAfter, 0u);
    EXPECT_EQ(curvesAfter, 0u);
    EXPECT_EQ(previewsAfter, 1) << "the next part hangs on the cursor";
    EXPECT_TRUE(continuing) << "the palette says the drag goes on";
}

// A riser drag started from the cable-rack palette locks that palette's size controls. Both ways
// out, Enter without a point and cancel, must unlock them.
TEST_F(KikiDragAcceptTest, EnterOrCancelGivesTheRackPaletteItsSizePanelBackAfterARiser)
{
    // Replaces the settings of SetUp, so the path is handed on once more; the rack palette is
    // reset and made after this, to be built with the route dialog on.
    UseSettingsText("区切り記号=|", "SPA_ROUTE_DIALOG=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    rack::ResetRackPalette();
    (void)EnsureCRackView();
    CCRackView* rackPalette = rack::RackPaletteWindow();
    ASSERT_NE(rackPalette, nullptr);
    constexpr int kRackWidthCombo = 601;
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "Enter");
        rack::RackSizeControlFlags held;
        // Every flag at 1 locks the size controls; the ASSERT below proves that they were locked,
        // so the later check cannot pass on controls that were never disabled.
        std::fill(std::begin(held.flags), std::end(held.flags), 1);
        rack::EnableRouteSizeControls(*rackPalette, held);
        ASSERT_FALSE(rackPalette->Item(kRackWidthCombo).IsEnabled());
        // Mode 8 is the riser placed from the rack palette.
        CKikiDlg riser(KikiPartRecord{}, nullptr, 8, 1);
        ASSERT_TRUE(riser.CreateModeless(&host::MainFrame()));
        CDrag drag;
        riser.m_drag = &drag;
        dragdata data;
        data.status = -1;
        if (cancelled)
            (void)riser.OnDragCancel(data);
        else
            EXPECT_EQ(riser.OnDragAccept(data), 0);
        riser.m_drag = nullptr;
        EXPECT_TRUE(rackPalette->Item(kRackWidthCombo).IsEnabled());
        (void)riser.DestroyWindow();
    }
    rack::ResetRackPalette();
}

// A riser placed from the cable-rack palette takes the palette's width and height and the kind,
// material and pair code of its size choice; without a choice the table's stay.
TEST_F(KikiDragAcceptTest, ARackRiserIsPlacedWithTheRackPalettesSizesAndSizeChoice)
{
    UseSettingsText("区切り記号=|", "SPA_ROUTE_DIALOG=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    rack::ResetRackPalette();
    (void)EnsureCRackView();
    CCRackView* rackPalette = rack::RackPaletteWindow();
    ASSERT_NE(rackPalette, nullptr);
    // The control numbers of the rack palette's lists, which the test fills as a loaded palette
    // would.
    constexpr int kRackWidthList = 603, kRackHeightList = 604, kRackKindList = 403,
                  kRackMaterialList = 266;
    const host::WindowHandle kinds = rackPalette->Item(kRackKindList);
    const host::WindowHandle materials = rackPalette->Item(kRackMaterialList);
    duct::controls::Reset(kinds);
    duct::controls::Reset(materials);
    // The lists go by the same index: entry 0 is one kind, one material and one pair code. The
    // material's text is then looked up in s041Texts, and s041Values at that place gives what is
    // written, here "1".
    rackPalette->kindTexts = {L"鋼製"};
    rackPalette->materialTexts = {L"溶融亜鉛めっき"};
    rackPalette->pairCodes = {L"K1"};
    rackPalette->s041Texts = {L"溶融亜鉛めっき"};
    rackPalette->s041Values = {L"1"};
    (void)duct::controls::Add(kinds, L"鋼製");
    (void)duct::controls::Add(materials, L"溶融亜鉛めっき");
    (void)rackPalette->Item(kRackWidthList).SetText(L"600");
    (void)rackPalette->Item(kRackHeightList).SetText(L"100");
    // The table's 200 and 50 differ from the palette's 600 and 100, and the three choice items
    // hold "-", so each value found on the part tells where it came from.
    WriteTable(L"ポンプ|機器|S121|200|6|1|99|1|\n"
               L"ポンプ|機器|S122|50|6|1|99|1|\n"
               L"ポンプ|機器|S016|-|9|1|21|1|\n"
               L"ポンプ|機器|S041|-|9|1|4|1|\n"
               L"ポンプ|機器|SNET|-|2|0|50|0|\n");
    struct Case {
        const char* what;
        bool chosen;
        const wchar_t *kind, *material, *code;
    };
    const Case cases[] = {{"with a size choice", true, L"鋼製", L"1", L"K1"},
                          {"without a size choice", false, L"-", L"-", L"-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const host::ObjectId id : PlacedParts())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        // Index 0 picks the one entry; -1 takes the choice away while the lists stay filled.
        duct::controls::Select(kinds, c.chosen ? 0 : -1);
        duct::controls::Select(materials, c.chosen ? 0 : -1);
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 8, 1);
        ASSERT_NE(palette, nullptr);
        palette->m_handlers.staysOpen = true;
        Place({{100, 100, 0}});
        (void)palette->StartPlacementDrag(0, nullptr);
        const std::vector<host::ObjectId> parts = PlacedParts();
        ASSERT_EQ(parts.size(), 1u);
        const host::StringList attributes = Records(parts[0], L"KX_ATTR");
        // Gives the field after the id, or "(none)" when the part lacks the item, so that a
        // missing item is not mistaken for one that kept its "-".
        const auto value = [&](const wchar_t* id) {
            std::wstring item;
            return CAttributeData().GetAtAtt(&attributes, id, item) == 0
                       ? host::Split(item, L"|")[1]
                       : std::wstring(L"(none)");
        };
        // Width and height come from the palette in both cases; kind, material and code need the
        // choice.
        EXPECT_EQ(value(L"S121"), L"600");
        EXPECT_EQ(value(L"S122"), L"100");
        EXPECT_EQ(value(L"S016"), c.kind);
        EXPECT_EQ(value(L"S041"), c.material);
        EXPECT_EQ(value(L"SNET"), c.code);
        equipment::ResetKikiPalette();
    }
    rack::ResetRackPalette();
}

// A variable part that follows a riser: its table's symbol begins "PQV10001".
class KikiRiserFollowingAcceptTest : public KikiDragAcceptTest {
protected:
    void SetUp() override
    {
        // The base comes first, since its settings give the separator these rows are read with.
        KikiDragAcceptTest::SetUp();
        WriteTable(L"ポンプ|機器|SSNM|PQV10001-A|6|0|99|0|\n"
                   L"ポンプ|機器|SNAM|V-0|6|0|99|1|\n"
                   L"ポンプ|機器|S401|0|0|0|2|1|\n"
                   L"ポンプ|機器|SELV|FL+0|6|0|99|1|\n"
                   L"ポンプ|機器|SFLN|1F|6|0|99|1|\n");
        // The tests that make the palette directly pass an empty part record, so the table's path
        // has to be in the placement settings already.
        KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
        KikiPlacement().currentPart.doubleLine = 0;
    }
    void TearDown() override
    {
        // The table path set in SetUp would otherwise be found by the next test.
        KikiPlacement().currentPart = {};
        KikiDragAcceptTest::TearDown();
    }
    host::ObjectId RiserPart()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBRD-1";
        spec.at = {500, 500, 0};
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkRecord = L"1|a|b|||01|0|";
        spec.rotationDeg = 30;
        // The values differ from the table's V-0, 0, FL+0 and 1F, so a placed part that shows them
        // has taken them from the riser.
        spec.attributes = {{L"SMFG", L"ACME"}, {L"SNAM", L"R-7"},   {L"S401", L"2300"},
                           {L"SELV", L"FL+2300"}, {L"SFLN", L"2F"}};
        return builder->Place(spec);
    }
    // The pump palette in placing mode 5 at height 900, kept open; null when it does not open.
    static CKikiDlg* OpenPumpPalette()
    {
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 5, 0);
        // A null is handed back to the test, which stops on it with an ASSERT. The height 900 is
        // neither the riser's 2300 nor the table's 0.
        if (palette != nullptr) {
            palette->m_handlers.staysOpen = true;
            palette->m_height = 900;
        }
        return palette;
    }
    // The placed part stands on RiserPart(): at its point, turned as it is, with its name.
    static void ExpectOnTheRiser(host::ObjectId placed)
    {
        auto reference = host::OpenForRead<host::BlockReference>(placed);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->Position().IsEqualTo({500, 500, 0}))
            << reference->Position().x << "," << reference->Position().y;
        // The turn is held in radians and compared in degrees with a small tolerance, because the
        // conversion is not exact.
        EXPECT_NEAR(reference->RotationRad() * 180 / std::numbers::pi, 30, 1e-9);
        const host::StringList attributes = Records(placed, L"KX_ATTR");
        CAttributeData records;
        std::wstring item;
        ASSERT_EQ(records.GetAtAtt(&attributes, L"SNAM", item), 0);
        EXPECT_EQ(item, L"SNAM|R-7|6|0|99|1|");
    }
    // Equipment beside the riser, with a height and a turn of its own.
    host::ObjectId Equipment()
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.at = {200, 200, 0};
        spec.connectMarks = {{0, 0, 0}};
        // Turn, height and name all differ from the riser's, so a part that took them from here
        // would be told at once.
        spec.rotationDeg = 45;
        spec.attributes = {{L"SNAM", L"P-1"}, {L"S401", L"1500"}};
        return builder->Place(spec);
    }
    // The height typed into the palette's field, as the user leaves it.
    static void TypeHeight(CKikiDlg& palette, const wchar_t* text)
    {
        (void)palette.Item(ids::kHeightEdit).SetText(text);
        (void)host::Send(
            palette.Handle(), host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(ids::kHeightEdit), host::notify::kEditKillFocus),
            palette.Item(ids::kHeightEdit).AsLParam());
    }
    // Where the dragged part stands and how it is turned (degrees); nullopt without a preview.
    struct PreviewPlace {
        host::Point3d at;
        double rotationDeg = 0;
    };
    static std::optional<PreviewPlace> Preview(const CKikiDlg& palette)
    {
        // Asked from the wait hook, where a drag may have no preview yet; a test gets nullopt then
        // and fails on it, instead of reading entry 0 of an empty drag.
        if (palette.m_drag == nullptr || palette.m_drag->Length() == 0)
            return std::nullopt;
        const auto* reference = host::Cast<host::BlockReference>(palette.m_drag->At(0));
        if (reference == nullptr)
            return std::nullopt;
        return PreviewPlace{reference->Position(),
                            reference->RotationRad() * 180 / std::numbers::pi};
    }
    // A click of the mouse (a picked point, not a typed one) after the cursor came there.
    static void Click(const host::Point3d& point)
    {
        // Unlike Place it pushes no Esc, so a hook can click at one wait, look at the result at
        // the next and end the drag itself.
        host::InputQueue::Get().Push(host::CursorMove{point - host::Vector3d(5, 5, 0)});
        host::InputQueue::Get().Push(host::CursorMove{point});
        host::InputQueue::Get().Push(host::MouseAction{.point = point});
    }
};

// Through the drag as the user clicks: a click on nothing places nothing; a click on the riser
// puts the part onto it, turned as the riser is; the next click, wherever it is, places it there
// with the riser's records; a click on the riser itself after that places the next one.
TEST_F(KikiRiserFollowingAcceptTest, InTheDragAClickOnARiserPutsThePartOnItAndTheNextPlacesIt)
{
    const host::ObjectId riser = RiserPart();
    CKikiDlg* palette = OpenPumpPalette();
    ASSERT_NE(palette, nullptr);
    const std::vector<host::ObjectId> before = PlacedParts();
    // -1 cannot be a count, so a hook that never got that far fails the check for 0.
    int placedAfterFirstClick = -1, placedAfterRiserClick = -1;
    int waits = 0;
    // One click per wait, so the effect of each can be read at the next. (900, 100) does nothing,
    // (500, 500) puts the part on the riser, (700, 300) places the first; (500, 500) puts the next
    // part on it and (500, 500) once more places the second. The Esc then ends the drag.
    host::SetDragWaitHook([&] {
        ++waits;
        if (waits == 1) {
            Click({900, 100, 0});
        } else if (waits == 2) {
            placedAfterFirstClick = static_cast<int>(AddedSince(before).size());
            Click({500, 500, 0});
        } else if (waits == 3) {
            placedAfterRiserClick = static_cast<int>(AddedSince(before).size());
            Click({700, 300, 0});
        } else if (waits == 4) {
            Click({500, 500, 0});
        } else if (waits == 5) {
            Click({500, 500, 0});
        } else {
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    EXPECT_TRUE(palette->StartPlacementDrag(0, nullptr));
    host::SetDragWaitHook({});

    EXPECT_EQ(placedAfterFirstClick, 0) << "on no riser nothing is placed and the drag goes on";
    EXPECT_EQ(placedAfterRiserClick, 0) << "the first click on the riser only puts the part on it";
    const std::vector<host::ObjectId> placed = AddedSince(before);
    ASSERT_EQ(placed.size(), 2u) << "a click away and a second click on the riser each place one";
    for (const host::ObjectId id : placed) {
        // Both stand at (500, 500), the first too, though its click was at (700, 300).
        ExpectOnTheRiser(id);
        const host::StringList attributes = Records(id, L"KX_ATTR");
        CAttributeData records;
        std::wstring item;
        ASSERT_EQ(records.GetAtAtt(&attributes, L"S401", item), 0);
        EXPECT_EQ(item.substr(0, item.find(L'|', 5) + 1), L"S401|2300|");
        ASSERT_EQ(records.GetAtAtt(&attributes, L"SFLN", item), 0);
        EXPECT_EQ(item, L"SFLN|2F|6|0|99|1|");
    }
    EXPECT_EQ(palette->m_riserId, nullptr);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(riser)) << "the riser stays";
}

// While the part is dragged after a click put it on the riser, the cursor elsewhere: the part
// stands at the riser's insertion point, turned as the riser is, at the riser's S401; a height the
// user typed stays.
TEST_F(KikiRiserFollowingAcceptTest, WhileDraggedThePartStandsOnItsRiserAtTheRisersHeight)
{
    struct Case {
        bool heightTyped;
        double height;
    };
    // The palette opens at 900. Untyped, the height becomes the riser's 2300; typed as 1200, it
    // stays 1200. Place and turn come from the riser in both cases.
    for (const Case c : {Case{false, 2300}, Case{true, 1200}}) {
        SCOPED_TRACE(c.heightTyped ? "a typed height" : "no typed height");
        // Each case has a riser of its own, erased at the end, so that two never lie on top of
        // each other at the clicked point.
        const host::ObjectId riser = RiserPart();
        // Part contact on: a height typed then is locked.
        KikiPlacement().partContactState = c.heightTyped ? 1 : 0;
        CKikiDlg* palette = OpenPumpPalette();
        ASSERT_NE(palette, nullptr);
        if (c.heightTyped)
            TypeHeight(*palette, L"1200");
        std::optional<PreviewPlace> before, after;
        double heightAfter = 0;
        int waits = 0;
        host::SetDragWaitHook([&] {
            // Waits 1 and 3 move the cursor to the same place, before and after the click on the
            // riser, so the two previews read at waits 2 and 4 differ by that click alone.
            ++waits;
            if (waits == 1) {
                host::InputQueue::Get().Push(host::CursorMove{{890, 110, 0}});
                host::InputQueue::Get().Push(host::CursorMove{{900, 100, 0}});
            } else if (waits == 2) {
                before = Preview(*palette);
                Click({500, 500, 0});
            } else if (waits == 3) {
                host::InputQueue::Get().Push(host::CursorMove{{890, 110, 0}});
                host::InputQueue::Get().Push(host::CursorMove{{900, 100, 0}});
            } else if (waits == 4) {
                after = Preview(*palette);
                heightAfter = palette->m_height;
                host::InputQueue::Get().Push(host::EscapeKey{});
            } else {
                host::InputQueue::Get().Push(host::EscapeKey{});
            }
        });
        (void)palette->StartPlacementDrag(0, nullptr);
        host::SetDragWaitHook({});

        // Both must have been read before they are used below; a preview that was not there leaves
        // its optional empty.
        ASSERT_TRUE(before && after);
        EXPECT_TRUE(before->at.IsEqualTo({900, 100, 0}))
            << "before the click the part is at the cursor: " << before->at.x << ","
            << before->at.y;
        EXPECT_NEAR(before->rotationDeg, 0, 1e-9);
        EXPECT_TRUE(after->at.IsEqualTo({500, 500, 0}))
            << "the cursor away, the part stays on the riser: " << after->at.x << ","
            << after->at.y;
        EXPECT_NEAR(after->rotationDeg, 30, 1e-9);
        EXPECT_DOUBLE_EQ(heightAfter, c.height);
        // The typed height changes these shared settings; left on, they would lock the height of
        // the next case.
        KikiPlacement().partContactState = 0;
        KikiPlacement().keepHeightMode = false;
        KikiPlacement().heightTyped = false;
        equipment::ResetKikiPalette();
        (void)host::OpenForWrite<host::Entity>(riser)->Erase();
    }
}

// With the riser held, equipment clicked: the part stands on the riser, not on the equipment, and
// the next click places it there with the riser's point, turn and records; the equipment, which
// the part only passed over, keeps its place.
TEST_F(KikiRiserFollowingAcceptTest, ClickedOnEquipmentThePartStillStandsOnItsRiser)
{
    (void)RiserPart();
    const host::ObjectId equipment = Equipment();
    CKikiDlg* palette = OpenPumpPalette();
    ASSERT_NE(palette, nullptr);
    const std::vector<host::ObjectId> before = PlacedParts();
    std::optional<PreviewPlace> onEquipment;
    int waits = 0;
    // The first click takes the riser, the second goes to the equipment and the third, at (700,
    // 300), is on nothing. The preview is read after the second, and the single part placed shows
    // that the click on the equipment did not place one beside it.
    host::SetDragWaitHook([&] {
        ++waits;
        if (waits == 1) {
            Click({500, 500, 0});
        } else if (waits == 2) {
            Click({200, 200, 0});
        } else if (waits == 3) {
            onEquipment = Preview(*palette);
            Click({700, 300, 0});
        } else {
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    (void)palette->StartPlacementDrag(0, nullptr);
    host::SetDragWaitHook({});

    ASSERT_TRUE(onEquipment);
    EXPECT_TRUE(onEquipment->at.IsEqualTo({500, 500, 0}))
        << "over the equipment the part stays on the riser: " << onEquipment->at.x << ","
        << onEquipment->at.y;
    EXPECT_NEAR(onEquipment->rotationDeg, 30, 1e-9);
    const std::vector<host::ObjectId> placed = AddedSince(before);
    ASSERT_EQ(placed.size(), 1u);
    ExpectOnTheRiser(placed.front());
    EXPECT_TRUE(host::OpenForRead<host::Entity>(equipment)) << "the equipment keeps its place";
}

// Without a riser clicked the part keeps its own height: over equipment it takes neither the
// equipment's S401 nor its records, and nothing is placed.
TEST_F(KikiRiserFollowingAcceptTest, WithoutAHeldRiserOverEquipmentThePartKeepsItsHeight)
{
    (void)Equipment();
    CKikiDlg* palette = OpenPumpPalette();
    ASSERT_NE(palette, nullptr);
    const std::vector<host::ObjectId> before = PlacedParts();
    // Both start as the opposite of what is expected, so a hook that never reached the third wait
    // makes the test fail.
    double heightAfter = 0;
    bool riserHeld = true;
    int waits = 0;
    host::SetDragWaitHook([&] {
        ++waits;
        if (waits == 1) {
            Click({200, 200, 0});
        } else if (waits == 2) {
            // A small move after the click, still by the equipment, gives the drag a chance to
            // take its height before the values are read.
            host::InputQueue::Get().Push(host::CursorMove{{210, 190, 0}});
        } else if (waits == 3) {
            heightAfter = palette->m_height;
            riserHeld = palette->m_riserId != nullptr;
            host::InputQueue::Get().Push(host::EscapeKey{});
        } else {
            host::InputQueue::Get().Push(host::EscapeKey{});
        }
    });
    (void)palette->StartPlacementDrag(0, nullptr);
    host::SetDragWaitHook({});

    EXPECT_DOUBLE_EQ(heightAfter, 900);
    EXPECT_FALSE(riserHeld);
    EXPECT_TRUE(AddedSince(before).empty()) << "a riser-following part needs its riser";
}

// The variable part's preview: its drawing, as the parametric builder would draw its block.
int DrawingAsParamBlock(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                        const std::wstring& /*prefix*/)
{
    // The prefix is not used: the part's entity is built from the palette and its mode alone.
    return KikiDlg_MakePartEntity(palette, out, palette.m_mode);
}

// A variable part chosen double-line is told by its double-line symbol (SDNM): PQV10001 there
// makes it follow the riser; chosen single-line its SSNM, another symbol, places it where clicked,
// without the riser's name.
TEST_F(KikiRiserFollowingAcceptTest, AVariablePartChosenDoubleLineIsToldByItsDoubleLineSymbol)
{
    // Replaces the table of SetUp. SSNM now names a symbol that does not follow a riser and SDNM
    // one that does, so the line mode decides between them.
    WriteTable(L"ポンプ|機器|SSNM|PQV20000-A|6|0|99|0|\n"
               L"ポンプ|機器|SDNM|PQV10001-D|6|0|99|0|\n"
               L"ポンプ|機器|SNAM|V-0|6|0|99|1|\n"
               L"ポンプ|機器|S401|0|0|0|2|1|\n"
               L"ポンプ|機器|SELV|FL+0|6|0|99|1|\n"
               L"ポンプ|機器|SFLN|1F|6|0|99|1|\n");
    // The drawings the two symbols name, as the part's own.
    for (const char* name : {"PQV20000-A-01.kxf", "PQV10001-D-01.kxf"})
        WriteBytes(Installation() / "Parts" / "機器" / name,
                   "H 0 0 400 300\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n"
                   "2 0 0 0\r\n0 400 0 0\r\n2 0 0 0\r\n0 0 300 0\r\n");
    struct Case {
        bool doubleLine;
        double rotationDeg;  // the riser's turn when the part follows it
    };
    // Double-line, the first click puts the part on the riser and the second, away from it, places
    // it there at 30 degrees. Single-line, the first click on the same point places it at once
    // with a turn of 0.
    for (const Case c : {Case{true, 30}, Case{false, 0}}) {
        SCOPED_TRACE(c.doubleLine ? "chosen double-line" : "chosen single-line");
        const host::ObjectId riser = RiserPart();
        tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
        chosen.ChosenPartDrawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        chosen.ParamPartTable = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
        // False in both cases, so the difference can come only from ParamDoubleLine.
        chosen.ChosenDoubleLine = false;
        chosen.ParamDoubleLine = c.doubleLine;
        const std::vector<host::ObjectId> before = PlacedParts();
        int waits = 0;
        // The single-line part is placed after one click, so its second wait already brings the
        // Esc; the double-line part needs a further click before it.
        host::SetDragWaitHook([&] {
            ++waits;
            if (waits == 1)
                Click({500, 500, 0});
            else if (waits == 2 && c.doubleLine)
                Click({700, 300, 0});
            else
                host::InputQueue::Get().Push(host::EscapeKey{});
        });
        ::SetParamBlockBuilder(&DrawingAsParamBlock);
        // Opens the palette and runs its drag in one call, so the builder and the hook have to be
        // set before it, and both are taken out after it.
        equipment::RunVariablePartPlacement();
        ::SetParamBlockBuilder(nullptr);
        host::SetDragWaitHook({});

        const std::vector<host::ObjectId> placed = AddedSince(before);
        ASSERT_EQ(placed.size(), 1u);
        if (auto reference = host::OpenForRead<host::BlockReference>(placed.front())) {
            // The position is the same in both cases, since the click is on the riser's point; the
            // turn and the name are what tells them apart.
            EXPECT_TRUE(reference->Position().IsEqualTo({500, 500, 0}))
                << reference->Position().x << "," << reference->Position().y;
            EXPECT_NEAR(reference->RotationRad() * 180 / std::numbers::pi, c.rotationDeg, 1e-9);
        } else {
            ADD_FAILURE() << "the placed part is a block reference";
        }
        const host::StringList attributes = Records(placed.front(), L"KX_ATTR");
        CAttributeData records;
        std::wstring item;
        ASSERT_EQ(records.GetAtAtt(&attributes, L"SNAM", item), 0);
        EXPECT_EQ(item == L"SNAM|R-7|6|0|99|1|", c.doubleLine) << "the riser's name: " << item;
        for (const host::ObjectId id : placed)
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        (void)host::OpenForWrite<host::Entity>(riser)->Erase();
        equipment::ResetKikiPalette();
    }
    tarvo::ResetChosenPart();
}

// The riser pointer is null, as when the cursor is on no riser. Accepting a point then returns 1
// and keeps the preview, so the user can click again.
TEST_F(KikiRiserFollowingAcceptTest, WithoutARiserUnderItNothingIsPlacedAndTheDragGoesOn)
{
    CKikiDlg variable(KikiPartRecord{}, nullptr, 5, 0);
    CDrag drag;
    StartDrag(variable, drag);
    const std::size_t before = PlacedParts().size();
    dragdata data;
    data.point = {100, 50, 0};

    EXPECT_EQ(variable.OnDragAccept(data), 1) << "the drag goes on";
    EXPECT_EQ(PlacedParts().size(), before) << "nothing is placed";
    EXPECT_EQ(drag.Length(), 1) << "the preview stays on the cursor";
    variable.m_drag = nullptr;
    (void)variable.DestroyWindow();
}

TEST_F(KikiRiserFollowingAcceptTest, OnARiserThePartTakesTheRisersRecordsAndHeight)
{
    host::ObjectId riser = RiserPart();
    CKikiDlg variable(KikiPartRecord{}, nullptr, 5, 0);
    CDrag drag;
    StartDrag(variable, drag);
    variable.m_height = 900;
    // Points to the test's own id, which therefore has to live until the palette lets go of it.
    variable.m_riserId = &riser;  // as the drag leaves it when the cursor is on the riser
    const std::vector<host::ObjectId> before = PlacedParts();
    dragdata data;
    data.point = {500, 500, 0};

    (void)variable.OnDragAccept(data);

    const std::vector<host::ObjectId> placed = AddedSince(before);
    ASSERT_EQ(placed.size(), 1u);
    // Four items are rewritten from the riser. Each keeps the table's fields behind the value:
    // "SNAM|V-0|6|0|99|1|" becomes "SNAM|R-7|6|0|99|1|".
    const host::StringList attributes = Records(placed[0], L"KX_ATTR");
    CAttributeData records;
    std::wstring item;
    ASSERT_EQ(records.GetAtAtt(&attributes, L"SNAM", item), 0);
    EXPECT_EQ(item, L"SNAM|R-7|6|0|99|1|") << "the riser's name";
    ASSERT_EQ(records.GetAtAtt(&attributes, L"S401", item), 0);
    EXPECT_EQ(item.substr(0, item.find(L'|', 5) + 1), L"S401|2300|") << "the riser's height";
    ASSERT_EQ(records.GetAtAtt(&attributes, L"SELV", item), 0);
    EXPECT_EQ(item, L"SELV|FL+2300|6|0|99|1|");
    ASSERT_EQ(records.GetAtAtt(&attributes, L"SFLN", item), 0);
    EXPECT_EQ(item, L"SFLN|2F|6|0|99|1|");
    // The palette's height follows too, from 900 to 2300, and not just the record.
    EXPECT_DOUBLE_EQ(variable.m_height, 2300);
    EXPECT_EQ(variable.m_riserId, nullptr) << "the riser is let go after the placement";
    EXPECT_FALSE(host::OpenForRead<host::Entity>(riser).get() == nullptr) << "the riser stays";
    variable.m_drag = nullptr;
    (void)variable.DestroyWindow();
}

// A duct fitting from the duct palette's fitting choice placed on a duct route piece takes the
// piece's use, code, height and levels; placed on nothing, the use code of the route being drawn
// and the palette's height. Both get the fitting's parameter list.
TEST_F(KikiDragAcceptTest, ADuctFittingTakesTheRoutesValuesOrThoseOfTheRouteBeingDrawn)
{
    WriteTable(L"継手|ダクト|S501||1|1|99|1|\n"
               L"継手|ダクト|S303||1|1|99|1|\n"
               L"継手|ダクト|S401|0|6|1|99|1|\n"
               L"継手|ダクト|SELV||6|1|99|1|\n"
               L"継手|ダクト|SFLN||2|1|99|1|\n");
    KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
    // The fitting's program code is shared state from the duct palette and is cleared at the end
    // of the test.
    duct::PartState().programCode = L"LJD120";
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    spec.at = {0, 0, 0};
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.linkRecord = L"2|角ダクト|給気|SA||1|";
    // These are the values the fitting should take over; the table leaves its own empty or 0.
    spec.attributes = {{L"S016", L"KAKU"}, {L"S501", L"SA"},   {L"S303", L"03"},
                       {L"S401", L"2800"}, {L"SELV", L"5800"}, {L"SFLN", L"2F"}};
    const host::ObjectId piece = builder->Place(spec);
    struct Case {
        const char* what;
        bool onPiece;
        const wchar_t* use;
        const wchar_t* code;
        const wchar_t* height;
        const wchar_t* floor;
    };
    // On the piece the fitting gets SA, 03, 2800 and 2F from it. On nothing the code is the
    // palette's 05, the height is 1750.25 cut to 1750, and use and floor stay empty as in the
    // table.
    const Case cases[] = {{"on the piece", true, L"SA", L"03", L"2800", L"2F"},
                          {"on nothing", false, L"", L"05", L"1750", L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKikiDlg fitting(KikiPartRecord{}, nullptr, 6, 0);
        CDrag drag;
        StartDrag(fitting, drag, c.onPiece ? L"KKDAMPER1" : L"KKDAMPER2");
        fitting.m_height = 1750.25;
        fitting.m_category3 = L"05";
        dragdata data;
        data.point = {500, 0, 0};
        if (c.onPiece) {
            // Kind and ids go together: they tell the accept that the point lies on this route
            // piece. In the other case both keep their defaults.
            fitting.m_contactKind = 2;
            data.locate.ids = {piece};
        }
        const std::vector<host::ObjectId> before = PlacedParts();
        (void)fitting.OnDragAccept(data);
        const std::vector<host::ObjectId> placed = AddedSince(before);
        ASSERT_EQ(placed.size(), 1u);
        const host::StringList attributes = Records(placed[0], L"KX_ATTR");
        // Gives an empty text for an item with an empty value and "(none)" for one that is not
        // there; the case on nothing expects the first.
        const auto value = [&](const wchar_t* id) {
            const std::wstring prefix = std::wstring(id) + L"|";
            for (const std::wstring& item : attributes)
                if (item.starts_with(prefix))
                    return host::Split(item, L"|")[1];
            return std::wstring(L"(none)");
        };
        EXPECT_EQ(value(L"S501"), c.use);
        EXPECT_EQ(value(L"S303"), c.code);
        EXPECT_EQ(value(L"S401"), c.height) << "TCB off keeps the integer part";
        EXPECT_EQ(value(L"SFLN"), c.floor);
        const host::StringList parameters = Records(placed[0], L"KX_DUCTPARA");
        EXPECT_FALSE(parameters.empty()) << "the fitting's parameter list";
        EXPECT_NE(std::find(parameters.begin(), parameters.end(), L"複線倍率:1.0"),
                  parameters.end())
            << "a single-line fitting's double-line scale";
        fitting.m_drag = nullptr;
        (void)fitting.DestroyWindow();
    }
    duct::PartState().programCode.clear();
    KikiPlacement().currentPart = {};
}

// A duct-side part placed on a duct piece takes the piece's sizes and texts into its records.
TEST_F(KikiDragAcceptTest, ADuctSidePartOnAPieceTakesItsSizesAndTexts)
{
    // The values in the table are empty, so whatever is found on the placed part was taken from
    // the piece.
    WriteTable(L"吹出口|ダクト|S501||1|1|99|1|\n"
               L"吹出口|ダクト|S121||6|1|99|1|\n"
               L"吹出口|ダクト|S122||6|1|99|1|\n"
               L"吹出口|ダクト|SSP1||1|1|99|1|\n");
    KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    spec.linkRecord = L"2|角ダクト|排気|EA||1|";
    spec.attributes = {{L"S016", L"KAKU"}, {L"S501", L"EA"}, {L"S121", L"400"},
                       {L"S122", L"300"}};
    const host::ObjectId piece = builder->Place(spec);
    CKikiDlg outlet(KikiPartRecord{}, nullptr, 2, 0);
    CDrag drag;
    StartDrag(outlet, drag, L"KKOUTLET");
    outlet.m_contactKind = 2;
    dragdata data;
    data.point = {500, 0, 0};
    data.locate.ids = {piece};
    const std::vector<host::ObjectId> before = PlacedParts();
    (void)outlet.OnDragAccept(data);
    const std::vector<host::ObjectId> placed = AddedSince(before);
    ASSERT_EQ(placed.size(), 1u);
    const host::StringList attributes = Records(placed[0], L"KX_ATTR");
    // S501 and S121 are copied as they are; SSP1 is put together from the piece's two sizes, 400
    // and 300, as "400x300".
    for (const auto& [prefix, expected] :
         {std::pair{L"S501|", L"S501|EA|"}, std::pair{L"SSP1|", L"SSP1|400x300|"},
          std::pair{L"S121|", L"S121|400|"}}) {
        const auto item = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) {
            return a.starts_with(prefix);
        });
        ASSERT_NE(item, attributes.end()) << host::ToUtf8(prefix);
        // The value ends with its separator in the expected text, so "400" does not pass for the
        // beginning of a longer number.
        EXPECT_EQ(item->substr(0, std::wcslen(expected)), expected);
    }
    outlet.m_drag = nullptr;
    (void)outlet.DestroyWindow();
    KikiPlacement().currentPart = {};
}

// The branch angle in the duct palette's size table decides which of the two tables is read,
// although the path names the T one.
TEST_F(KikiDragAcceptTest, ATeeFittingAtAFortyFiveDegreeBranchTakesTheYPieceTable)
{
    struct Case {
        const wchar_t* angle;
        const wchar_t* name;  // the S001 of the table read
    };
    const Case cases[] = {{L"45", L"Y-1"}, {L"90", L"T-1"}};
    // Each table's S001 begins with the first letter of its name, giving "T-1" and "Y-1", so the
    // record on the part tells which table was read.
    for (const wchar_t* table : {L"T字管", L"Y字管"})
        ASSERT_EQ(host::WriteTextFile(
                      host::PathArg(host::Format(L"C:\\kx\\Parts\\機器\\%s.csv", table)),
                      host::Format(L"%s|機器|S001|%s-1|1|0|1|1|\n", table,
                                   std::wstring(1, table[0]).c_str()),
                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    // Set once before the loop, with the 45 degree case first: the second case then also shows
    // that the T table is read again after the Y one.
    KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\T字管.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        // The duct palette's fitting choice: its header, seven values and the branch angle.
        duct::DuctPartSizeTable& rows = duct::PartState().sizeTable;
        // Nine rows in all: the header, V1 to V7 with 300 each, and A2 with the angle last. The
        // table is filled afresh each round because the angle changes.
        rows = {{L"1", L"LJD130", L"T字管"}};
        for (int i = 1; i <= 7; ++i)
            rows.push_back({L"V" + std::to_wstring(i), L"300"});
        rows.push_back({L"A2", c.angle});
        CKikiDlg fitting(KikiPartRecord{}, nullptr, 6, 0);
        CDrag drag;
        StartDrag(fitting, drag, c.angle[0] == L'4' ? L"KKTEE45" : L"KKTEE90");
        const std::vector<host::ObjectId> before = PlacedParts();
        dragdata data;
        data.point = {100, 100, 0};
        (void)fitting.OnDragAccept(data);
        const std::vector<host::ObjectId> placed = AddedSince(before);
        ASSERT_EQ(placed.size(), 1u);
        const host::StringList attributes = Records(placed[0], L"KX_ATTR");
        std::wstring item;
        ASSERT_EQ(CAttributeData().GetAtAtt(&attributes, L"S001", item), 0);
        // Cut before the separator this time: in "S001|Y-1|..." the search from 5 stops at index
        // 8, which leaves "S001|Y-1".
        EXPECT_EQ(item.substr(0, item.find(L'|', 5)), std::wstring(L"S001|") + c.name);
        fitting.m_drag = nullptr;
        (void)fitting.DestroyWindow();
    }
    // The rows and the part path are shared with the other placement tests, so both are emptied
    // here.
    duct::PartState().sizeTable.clear();
    KikiPlacement().currentPart = {};
}

}  // namespace
}  // namespace tarvo::testing
