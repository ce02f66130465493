// The rack drag's call-backs on the saved rack scenes and on an empty drawing: how a route
// starts (free point, piece, bend, locked layer, section drawing), what the point call-back does
// with the cursor, the end part and accepted points, the commit's parts, records and 3D reports,
// the undo keyword, and KX_CHGE_CRACK's change of beam representation on a route drawn that way.
#include "tarvo/rack/rack_route_callbacks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "rack_route_scenes.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/tests/queued_models_3d.h"
#include "tarvo/rack/palette/rack_beam_change.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_finish_on_part.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_part_records.h"
#include "tarvo/rack/rack_preview_commit.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_route_entry.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_riser_start_sizes.h"
#include "tarvo/rack/rack_section_route.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

namespace fs = std::filesystem;
using testing::RackScene;

constexpr wchar_t kMainTable[] =
    L"C:\\kx\\Parts\\経路\\配線\\強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv";

class RackRouteCallbacksTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The sample's rack part and fitting tables.
        const fs::path parts = fs::path(KX_SOURCE_ROOT) / "data" / "Parts";
        for (const char* folder : {"経路/配線/強電/幹線設備/ｹｰﾌﾞﾙﾗｯｸ", "経路部品/ｹｰﾌﾞﾙﾗｯｸ"}) {
            fs::create_directories(Installation() / "Parts" / folder);
            fs::copy(parts / folder, Installation() / "Parts" / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        palette.partTablePath = kMainTable;
        palette.categoryText = L"強電";
        palette.divisionText = L"幹線設備";
        palette.widthText = L"300";
        palette.heightText = L"100";
        palette.currentHeightText = L"2500";
        RackPalette = &palette;
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        drag.Data().drag = &drag;
        InstallRackRouteDrawing();
        RackCore_Setup(palette);
    }
    void TearDown() override
    {
        RackRouteEntry = nullptr;
        drag.RemoveAll(1);
        lock.reset();
        CSecCtrl::Clear();
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }
    void Open(RackScene scene)
    {
        lock.reset();
        drawing = testing::OpenRackScene(scene, Root() / "scenes");
        ASSERT_NE(drawing.document, nullptr) << drawing.file;
        lock.emplace(*drawing.document);
    }
    // The scene's document as the section drawing of a plan of its own.
    void MakeSectionDrawing()
    {
        host::Document* plan =
            host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(plan, nullptr);
        CSecCtrl::RegisterPlan({plan, {L"A"}, {drawing.document}});
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    host::ObjectId Part(const wchar_t* name) const { return drawing.Part(name); }
    // The drag's first preview: the drawing command's route mark and zero line.
    void FirstPreview() { (void)AppendRackStraightPreview({}, {}, drag, palette); }
    // One notification as the palette hands it over: the list's call-backs in order.
    int Notify(const host::Point3d& at, int accept, host::ObjectId located = {})
    {
        drag.Data().point = at;
        drag.Data().locate.ids.clear();
        drag.Data().locate.points.clear();
        if (!located.IsNull()) {
            drag.Data().locate.ids.push_back(located);
            drag.Data().locate.points.push_back(at);
        }
        const std::vector<RackDragCallback> callbacks = RackDragCallbacks();
        int answer = 0;
        for (const RackDragCallback& callback : callbacks) {
            answer = callback(drag.Data(), palette.m_ids, palette, accept);
            if (answer == 0 || accept != 0)
                break;
        }
        return answer;
    }
    // A point the way the mouse gives it: moves, then the click.
    int Click(const host::Point3d& at)
    {
        (void)Notify(at, 0);
        return Notify(at, 1);
    }
    host::Line* Band() const
    {
        return drag.Length() > 0 ? dynamic_cast<host::Line*>(drag.At(drag.Length() - 1))
                                 : nullptr;
    }
    std::wstring PreviewName(int index) const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(index));
        return reference != nullptr ? GetRackPartTypeOfBlock(*reference) == 1
                                          ? std::wstring(L"RT")
                                          : std::to_wstring(GetRackPartTypeOfBlock(*reference))
                                    : std::wstring(L"line");
    }
    static std::wstring Link(host::ObjectId id)
    {
        host::StringList values;
        (void)hostutil::ReadXDataStrings(id, L"KX_LINK", values);
        return values.empty() ? std::wstring() : values.front();
    }
    static std::wstring Report(host::ObjectId id)
    {
        host::StringList values;
        (void)hostutil::ReadXDataStrings(id, L"KX_REPORT", values);
        return values.empty() ? std::wstring() : values.front();
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        return CAttributeData().GetValueAttID(id, item);
    }
    // The drawn parts of a type, in the drawing.
    static int CountOfType(const host::ObjectIdList& ids, int type)
    {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [type](host::ObjectId id) {
            return GetRackPartType(id) == type;
        }));
    }
    bool CallbackIs(int (*callback)(dragdata&, host::ObjectIdList&, CCRackView&, int)) const
    {
        const auto& list = RackDragCallbacks();
        return list.size() == 1 && list.front().target<decltype(callback)>() != nullptr &&
               *list.front().target<decltype(callback)>() == callback;
    }
    // The scene's empty copy: a drawing of no parts to draw a route in.
    void OpenEmpty()
    {
        ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
        (void)RuleComn_eraseAll(Part(L"KK-001"));
    }

    testing::RackSceneDrawing drawing;
    std::optional<host::DocumentLock> lock;
    CDrag drag;
    CCRackView palette;
};

// The commands the palette window received during a drag.
std::vector<host::WParam>& RackPaletteCommands()
{
    static std::vector<host::WParam> received;
    return received;
}

host::LResult RecordRackPaletteCommand(host::WindowHandle window, host::MessageId id,
                                       host::WParam wParam, host::LParam lParam)
{
    if (id == host::msg::kCommand)
        RackPaletteCommands().push_back(wParam);
    return host::DefaultProcedure(window, id, wParam, lParam);
}

TEST_F(RackRouteCallbacksTest, SetUpPutsTheStartCallBackFirst)
{
    EXPECT_TRUE(CallbackIs(&RackCore_StartCallback));
}

TEST_F(RackRouteCallbacksTest, FreeStartTakesTheLevelAsAWholeNumber)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    palette.currentHeightText = L"2500.5";
    // A cursor move without a pick begins nothing.
    EXPECT_EQ(Notify({100, 200, 0}, 0), 0);
    EXPECT_TRUE(CallbackIs(&RackCore_StartCallback));
    EXPECT_EQ(Notify({100, 200, 0}, 1), 0);
    EXPECT_EQ(RackRouteLevel, 2500.0);
    EXPECT_TRUE(CallbackIs(&RackCore_PointCallback));
    ASSERT_NE(Band(), nullptr);
    EXPECT_EQ(Band()->Start().x, 100.0);
    EXPECT_EQ(Band()->Start().y, 200.0);
}

TEST_F(RackRouteCallbacksTest, LockedCurrentLayerStartsNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    host::Database& db = drawing.document->GetDatabase();
    ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(db.CurrentLayer())->SetLocked(true),
              host::Status::Ok);
    host::Transcript::Get().Clear();
    EXPECT_EQ(Notify({100, 200, 0}, 1), 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ロック"), std::wstring::npos);
    EXPECT_TRUE(CallbackIs(&RackCore_StartCallback));
}

TEST_F(RackRouteCallbacksTest, FreeStartInASectionDrawingKeepsWaiting)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    FirstPreview();
    host::Transcript::Get().Clear();
    EXPECT_EQ(Notify({100, 200, 0}, 1), 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面から新規経路は作成できません。"),
              std::wstring::npos);
    EXPECT_TRUE(CallbackIs(&RackCore_StartCallback));
}

// The main dialog bar's rack lists (its cable-rack page's level, route-kind, width and height
// lists) are enabled by a start in a plan and disabled by one in a section drawing; the drag's
// preview takes the drawing's current colour.
TEST_F(RackRouteCallbacksTest, TheStartSwitchesTheDialogBarsRackListsByTheDrawing)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    bar->ShowCableRackPage();
    const int lists[] = {12102, 13000, 12104, 12105};
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    FirstPreview();
    EXPECT_EQ(Notify({100, 200, 0}, 1), 0);
    for (const int id : lists)
        EXPECT_FALSE(bar->Control(id).IsEnabled()) << id << " in a section drawing";
    CSecCtrl::Clear();
    kxcomn::SetCurrentColour(3);
    RackCore_Setup(palette);
    EXPECT_EQ(Notify({100, 200, 0}, 1), 0);
    for (const int id : lists)
        EXPECT_TRUE(bar->Control(id).IsEnabled()) << id << " in a plan";
    EXPECT_EQ(RackState().colourIndex, 3);
    (void)Notify({2000, 200, 0}, 0);
    ASSERT_NE(Band(), nullptr);
    EXPECT_EQ(Band()->ColorIndex(), 3) << "the preview in the drawing's current colour";
    DestroyPalette(PaletteKind::MainDialogBar);
}

TEST_F(RackRouteCallbacksTest, PieceConnectedAtOneEndContinuesFromItsFreeEnd)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    FirstPreview();
    EXPECT_EQ(Notify({2000, 0, 0}, 1, Part(L"RTM-001")), 0);
    ASSERT_NE(Band(), nullptr);
    EXPECT_NEAR(Band()->Start().x, 0.0, 1e-6) << "the end away from RTM-002";
    EXPECT_NEAR(Band()->Start().y, 0.0, 1e-6);
    EXPECT_EQ(palette.m_ids, host::ObjectIdList{Part(L"RTM-001")});
    EXPECT_EQ(PreviewName(0), L"2") << "a bend at the free end";
    EXPECT_EQ(palette.widthText, L"300");
    EXPECT_EQ(RackRouteLevel, 2500.0);
}

TEST_F(RackRouteCallbacksTest, SlopedPieceGoesOnInSlopeMode)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    const host::ObjectId piece = Part(L"RTM-001");
    host::StringList record;
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, L"KX_ATTR", record), hostutil::XDataRead::Found);
    SetRackRecordItem(record, L"S402", L"0.5", true);
    SetRackRecordItem(record, L"S304", L"5000", true);
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", record),
              hostutil::XDataWrite::Written);
    FirstPreview();
    EXPECT_EQ(Notify({2000, 0, 0}, 1, piece), 0);
    ASSERT_NE(Band(), nullptr);
    EXPECT_NEAR(Band()->Start().x, 0.0, 1e-6);
    EXPECT_TRUE(palette.slopeFlag);
    EXPECT_EQ(palette.slopeDirection, 2) << "down from the rising piece's first end";
    // 2500 + 5000 x 0.5 x 0.5.
    EXPECT_DOUBLE_EQ(RackRouteLevel, 3750.0);
}

// A sloped piece's far end joined to a piece drawn in the linked section: the section route
// starts at that section piece's connection point nearest the far end (along the view's
// horizontal); without a counterpart, or with the duct palette's plan/section switch on, the
// stored point stays as it was.
TEST_F(RackRouteCallbacksTest, ASlopedStartStoresTheSectionPointOfItsFarNeighbour)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    const host::ObjectId piece = Part(L"RTM-001");
    const host::ObjectId neighbour = Part(L"RTM-002");
    host::StringList record;
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, L"KX_ATTR", record), hostutil::XDataRead::Found);
    SetRackRecordItem(record, L"S402", L"0.5", true);
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", record),
              hostutil::XDataWrite::Written);
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    struct Case {
        const char* what;
        const wchar_t* letter;  // the section piece's view letter; null: no counterpart
        int switchOn;           // the duct palette's plan/section switch
        bool stored;
        host::Point3d point;
    } cases[] = {
        {"seen from A: x nearest 5000", L"A", 0, true, {4000, 2550, 0}},
        {"seen from C: x nearest -5000", L"C", 0, true, {1000, 2550, 0}},
        {"no counterpart", nullptr, 0, false, {}},
        {"the plan/section switch on", L"A", 1, false, {}},
    };
    const host::Point3d untouched{-7, -7, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)hostutil::WriteXDataStrings(neighbour, L"KX_PLANE", {L""});
        if (c.letter != nullptr) {
            const host::DocumentLock sectionLock(*section);
            kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
            const host::ObjectId copy = builder.PartAt(
                L"RTM-S1", {1000, 2550, 0}, {{1000, 2550, 0}, {4000, 2550, 0}}, 4);
            ASSERT_EQ(hostutil::WriteXDataStrings(copy, L"KX_PLANE",
                                                  {neighbour.GetHandle().ToText(), c.letter}),
                      hostutil::XDataWrite::Written);
            host::SetWorkingDatabase(&drawing.document->GetDatabase());
            ASSERT_EQ(hostutil::WriteXDataStrings(neighbour, L"KX_PLANE",
                                                  {copy.GetHandle().ToText(), c.letter}),
                      hostutil::XDataWrite::Written);
        }
        duct::DuctPaletteGlobals().sectionMode = c.switchOn;
        duct::DuctEngine().route.SectionStartPoint = untouched;
        drag.RemoveAll(1);
        palette.m_ids.clear();
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({2000, 0, 0}, 1, piece), 0);
        ASSERT_TRUE(palette.slopeFlag) << "the start goes on in slope mode";
        const host::Point3d expected = c.stored ? c.point : untouched;
        EXPECT_LT(duct::DuctEngine().route.SectionStartPoint.DistanceTo(expected), 1e-9);
        EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    }
    duct::DuctPaletteGlobals().sectionMode = 0;
}

TEST_F(RackRouteCallbacksTest, EquipmentPortGivesTheLevelAndTheRiser)
{
    UseSettingsText("", "CABLERACK_SLOPEROUTE=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
    const host::ObjectId equipment = Part(L"KK-001");
    FirstPreview();
    EXPECT_EQ(Notify({0, 0, 0}, 1, equipment), 0);
    // S401 1000 and the port's offset "$S401" (1000 more).
    EXPECT_DOUBLE_EQ(RackBranchLevel, 2000.0);
    ASSERT_GE(drag.Length(), 3) << "the level change and a piece";
    int shown = 0;
    (void)drag.At(0, &shown);
    EXPECT_NE(shown, 0) << "the port's \"E\" shows the riser";
    EXPECT_EQ(palette.m_ids, host::ObjectIdList{equipment});
}

// Equipment whose port has no riser mark ("E") but a 45-degree bend joined at it: the bend's
// sub beam, 400 x 150 and level 3000 go into the palette and the drawing, and the level change
// at the port is shown.
TEST_F(RackRouteCallbacksTest, EquipmentWithItsFortyFiveBendStartsWithTheBendsSizes)
{
    UseSettingsText("", "CABLERACK_SLOPEROUTE=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    host::ObjectId equipment, bend;
    {
        kxcomn_test::RouteDrawingBuilder builder(drawing.document->GetDatabase());
        equipment = builder.PartAt(L"KK-002", {0, 0, 0}, {{0, 0, 0}}, 4,
                                   {{L"SPP1", L"R,強電,幹線設備,K1,1,0,"}, {L"S401", L"1000"}});
        bend = builder.PartAt(L"RB45L-002", {0, 0, 0}, {{0, 0, 0}, {300, 300, 0}}, 4,
                              {{L"SSP1", L"400 150 400 150"}, {L"S401", L"3000"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(bend, L"KX_LINK", {L"4|1|01|LJDF30|強電|幹線設備"}),
                  hostutil::XDataWrite::Written);
        (void)builder.Group(L"*", {equipment, bend});
    }
    for (const bool joined : {true, false}) {
        SCOPED_TRACE(joined);
        if (!joined)  // the bend taken out of the equipment's route group
            (void)RootComn_DelGroupMember(RuleComn_getGroupID(bend, kRackRouteKind), bend);
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.widthText = L"300";
        palette.heightText = L"100";
        palette.currentHeightText = L"2500";
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({0, 0, 0}, 1, equipment), 0);
        EXPECT_EQ(RackState().startPartFound, joined);
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        RackCore_GetSizeState(w1, h1, w2, h2);
        EXPECT_EQ(palette.widthText, joined ? L"400" : L"300");
        EXPECT_EQ(palette.heightText, joined ? L"150" : L"100");
        EXPECT_EQ(w2, joined ? 400 : 300);
        EXPECT_EQ(h1, joined ? 150 : 100);
        EXPECT_DOUBLE_EQ(RackRouteLevel, joined ? 3000.0 : 2500.0);
        ASSERT_GE(drag.Length(), 3);
        int shown = 0;
        (void)drag.At(0, &shown);
        EXPECT_EQ(shown != 0, joined) << "the riser shows only with the bend found";
    }
}

// A riser section at (5000,0) with a 45-degree bend joined at its connection point: the start
// goes to the bend, which becomes the located part and the route's first part, and the drag
// starts at its connection point nearest the pick with a plain piece.
TEST_F(RackRouteCallbacksTest, ARiserSectionWithItsFortyFiveBendHandsTheStartToTheBend)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::RiserSection));
    const host::ObjectId riser = Part(L"RBS-001");
    host::ObjectId bend;
    {
        kxcomn_test::RouteDrawingBuilder builder(drawing.document->GetDatabase());
        bend = builder.PartAt(L"RB45L-002", {5000, 0, 0}, {{5000, 0, 0}, {5300, 300, 0}}, 4,
                              {{L"SSP1", L"400 150 400 150"}, {L"S401", L"3000"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(bend, L"KX_LINK", {L"4|0|01|LJDF30|強電|幹線設備"}),
                  hostutil::XDataWrite::Written);
        (void)builder.Group(L"*", {riser, bend});
    }
    FirstPreview();
    drag.Data().point = {5010, 0, 0};
    drag.Data().locate.ids = {riser};
    drag.Data().locate.points = {{5010, 0, 0}};
    const std::vector<RackDragCallback> callbacks = RackDragCallbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    ASSERT_EQ(callbacks.front()(drag.Data(), palette.m_ids, palette, 1), 0);
    EXPECT_TRUE(RackState().startPartFound);
    ASSERT_FALSE(palette.m_ids.empty());
    EXPECT_EQ(palette.m_ids.front(), bend) << "the bend, not the riser section";
    ASSERT_NE(Band(), nullptr);
    EXPECT_NEAR(Band()->Start().x, 5000.0, 1e-6);
    EXPECT_NEAR(Band()->Start().y, 0.0, 1e-6);
    EXPECT_EQ(drag.Length(), 2) << "a plain piece, no riser preview";
}

// A plan with a section: a start on the riser section RBS-001 at (5000,0) goes on from its
// section counterpart when that is a riser section too, at the counterpart's link point with the
// start's x unless the counterpart is seen from "F".
TEST_F(RackRouteCallbacksTest, ARiserStartInAPlanGoesOnFromItsRiserCounterpartInTheSection)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::RiserSection));
    const host::ObjectId riser = Part(L"RBS-001");
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    struct Case {
        const char* what;
        const wchar_t* name;    // the counterpart's part name
        const wchar_t* letter;  // its view letter
        bool target;
        double x;
    } cases[] = {
        {"a riser seen from A", L"RBS-S1", L"A", true, 5000.0},
        {"a riser seen from F", L"RBS-S2", L"F", true, 800.0},
        {"a straight piece", L"RTM-S3", L"A", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId copy;
        {
            const host::DocumentLock sectionLock(*section);
            kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
            copy = builder.PartAt(c.name, {800, 1000, 0}, {{800, 1000, 0}, {800, 700, 0}}, 4);
            ASSERT_EQ(hostutil::WriteXDataStrings(copy, L"KX_PLANE",
                                                  {riser.GetHandle().ToText(), c.letter}),
                      hostutil::XDataWrite::Written);
            host::SetWorkingDatabase(&drawing.document->GetDatabase());
        }
        ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_PLANE",
                                              {copy.GetHandle().ToText(), c.letter}),
                  hostutil::XDataWrite::Written);
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.linkedObject = {};
        palette.linkedPoint = {};
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({5010, 0, 0}, 1, riser), 0);
        ASSERT_NE(Band(), nullptr);
        EXPECT_NEAR(Band()->Start().x, 5000.0, 1e-6);
        EXPECT_EQ(palette.shapeChangeMode, 3) << "the riser start";
        EXPECT_EQ(palette.linkedObject, c.target ? copy : host::ObjectId{});
        if (c.target) {
            EXPECT_NEAR(palette.linkedPoint.x, c.x, 1e-6);
            EXPECT_NEAR(palette.linkedPoint.y, 1000.0, 1e-6) << "the link point's own y";
        }
        EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    }
}

// Drawn on in the other drawing (the plan/section switch on), a riser start takes its sizes
// and level from the riser's counterpart there; a counterpart riser also gives the point the
// route goes on from: its connection point nearest the pick.
TEST_F(RackRouteCallbacksTest, ARiserStartWithTheSwitchOnTakesItsCounterpartsSizes)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::RiserSection));
    const host::ObjectId riser = Part(L"RBS-001");  // 300 x 100 at S401 1000
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    SecPlanRecord pair;
    ASSERT_NE(CSecCtrl::FindPlanOfDocument(&pair, drawing.document), 0);
    host::Document* plan = pair.plan;
    ASSERT_NE(plan, nullptr);
    struct Case {
        const char* what;
        const wchar_t* name;  // the counterpart in the plan; null: none
        int answer;
        int width, height;
        double level;
    } cases[] = {
        {"a plan riser", L"RBS-P1", 1, 400, 150, 3000.0},
        {"a plan piece", L"RTM-P1", 0, 400, 150, 3000.0},
        {"no counterpart", nullptr, -1, 250, 80, 700.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)hostutil::WriteXDataStrings(riser, L"KX_PLANE", {L""});
        host::ObjectId counterpart;
        if (c.name != nullptr) {
            const host::DocumentLock planLock(*plan);
            kxcomn_test::RouteDrawingBuilder builder(plan->GetDatabase());
            counterpart = builder.PartAt(
                c.name, {6000, 0, 0}, {{6000, 0, 0}, {6000, 900, 0}}, 4,
                {{L"S121", L"400"}, {L"S122", L"150"}, {L"S401", L"3000"}});
            host::SetWorkingDatabase(&drawing.document->GetDatabase());
            ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_PLANE",
                                                  {counterpart.GetHandle().ToText(), L"A"}),
                      hostutil::XDataWrite::Written);
        }
        RackCore_SetSizeState(250, 80, 250, 80);
        RackRouteLevel = 700.0;
        palette.widthText = L"250";
        palette.heightText = L"80";
        host::Point3d point{-1, -1, 0};
        EXPECT_EQ(TakeRiserStartSizesFromLink(riser, {6100, 800, 0}, palette, point), c.answer);
        EXPECT_EQ(palette.widthText, std::to_wstring(c.width));
        EXPECT_EQ(palette.heightText, std::to_wstring(c.height));
        EXPECT_EQ(RackMainWidth, c.width);
        EXPECT_EQ(RackBranchHeight, c.height);
        EXPECT_DOUBLE_EQ(RackRouteLevel, c.level);
        EXPECT_EQ(palette.currentHeightText, L"2500") << "the palette's FL is kept";
        const host::Point3d expected = c.answer == 1 ? host::Point3d{6000, 900, 0}
                                                     : host::Point3d{-1, -1, 0};
        EXPECT_LT(point.DistanceTo(expected), 1e-9);
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    }
    // Through the start call-back: with the switch on the plan riser's sizes, off the riser's own.
    {
        const host::DocumentLock planLock(*plan);
        kxcomn_test::RouteDrawingBuilder builder(plan->GetDatabase());
        const host::ObjectId planRiser =
            builder.PartAt(L"RBS-P2", {6000, 0, 0}, {{6000, 0, 0}}, 4,
                           {{L"S121", L"500"}, {L"S122", L"200"}, {L"S401", L"3500"}});
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
        ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_PLANE",
                                              {planRiser.GetHandle().ToText(), L"A"}),
                  hostutil::XDataWrite::Written);
    }
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        palette.planSectionSwitch = on;
        drag.RemoveAll(1);
        palette.m_ids.clear();
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({5010, 0, 0}, 1, riser), 0);
        EXPECT_EQ(palette.widthText, on ? L"500" : L"300");
        EXPECT_EQ(palette.heightText, on ? L"200" : L"100");
        EXPECT_DOUBLE_EQ(RackRouteLevel, on ? 3500.0 : 1000.0);
        EXPECT_EQ(palette.shapeChangeMode, 3) << "the riser start";
    }
    palette.planSectionSwitch = false;
}

// In a plan, the counterpart riser's point nearest the pick is where the route goes on there.
TEST_F(RackRouteCallbacksTest, ARiserStartInAPlanWithTheSwitchOnGoesOnFromTheCounterpartsPoint)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::RiserSection));
    const host::ObjectId riser = Part(L"RBS-001");
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    host::ObjectId copy;
    {
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        copy = builder.PartAt(L"RBS-S1", {800, 1000, 0}, {{800, 1000, 0}, {800, 700, 0}}, 4,
                              {{L"S121", L"450"}, {L"S122", L"120"}, {L"S401", L"1800"}});
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_PLANE", {copy.GetHandle().ToText(), L"A"}),
              hostutil::XDataWrite::Written);
    palette.planSectionSwitch = true;
    (void)host::RegisterWindowClass(
        {.name = L"RackRiserPaletteProbe", .proc = &RecordRackPaletteCommand});
    const host::WindowHandle window = host::NewWindow({.className = L"RackRiserPaletteProbe"});
    ASSERT_TRUE(window.Exists());
    palette.window = window;
    RackPaletteCommands().clear();
    FirstPreview();
    ASSERT_EQ(Notify({5010, 0, 0}, 1, riser), 0);
    palette.window = {};
    (void)window.Destroy();
    // CBN_SELCHANGE (1) of 605, 603 and 604 end the riser start.
    const std::vector<host::WParam> sent = RackPaletteCommands();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<host::WParam>(sent.end() - 3, sent.end()),
              (std::vector<host::WParam>{0x1025D, 0x1025B, 0x1025C}));
    EXPECT_EQ(palette.linkedObject, copy);
    EXPECT_LT(palette.linkedPoint.DistanceTo({800, 700, 0}), 1e-9)
        << "the counterpart's connection point nearest the pick, not the link point with s.x";
    EXPECT_EQ(palette.widthText, L"450");
    EXPECT_EQ(palette.heightText, L"120");
    EXPECT_DOUBLE_EQ(RackRouteLevel, 1800.0);
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    palette.planSectionSwitch = false;
}

TEST_F(RackRouteCallbacksTest, EquipmentWithoutTheSlopeOptionStartsAPlainPiece)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
    FirstPreview();
    EXPECT_EQ(Notify({0, 0, 0}, 1, Part(L"KK-001")), 0);
    EXPECT_EQ(drag.Length(), 2) << "the route mark and its line only";
}

// The point call-back's end on equipment while the palette's equipment-riser list says 有 (the
// test palette has no window, so the finish is called as the call-back calls it).
TEST_F(RackRouteCallbacksTest, FinishingOnEquipmentDrawsTheLastPieceToItsPort)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
    const host::ObjectId equipment = Part(L"KK-001");
    FirstPreview();
    ASSERT_EQ(Notify({3000, 0, 0}, 1), 0);
    ASSERT_EQ(Click({1000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    (void)Notify({200, 0, 0}, 0);
    RackState().endPart = equipment;
    drag.Data().point = {200, 0, 0};
    EXPECT_TRUE(RackCore_FinishOnPart(drag.Data(), equipment, palette, palette.m_ids));

    const host::ObjectIdList& ids = palette.m_ids;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), equipment), 1) << "the equipment joins once";
    EXPECT_TRUE(RackState().endPart.IsNull());
    // The port record at the equipment's connection point gives the level: S401 1000 and the
    // offset "$S401" (1000 more).
    EXPECT_DOUBLE_EQ(RackRouteLevel, 2000.0);
    EXPECT_DOUBLE_EQ(RackBranchLevel, 2000.0);
    // The last piece now runs from its start to the equipment's connection point (0,0).
    const auto last = std::find_if(ids.rbegin(), ids.rend(), [](host::ObjectId id) {
        return GetRackPartType(id) == kStraightType;
    });
    ASSERT_NE(last, ids.rend());
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(*last, a, b, false), 0);
    EXPECT_LT(std::min(a.DistanceTo({0, 0, 0}), b.DistanceTo({0, 0, 0})), 0.1)
        << a.x << "," << a.y << " " << b.x << "," << b.y;
    EXPECT_LT(std::min(a.DistanceTo({3000, 0, 0}), b.DistanceTo({3000, 0, 0})), 0.1);
    EXPECT_NE(std::find(palette.m_madeIds.begin(), palette.m_madeIds.end(), *last),
              palette.m_madeIds.end())
        << "the redrawn piece stays in the undo list";
}

// The same finish in a plan with a section and a rack section drawer: the last piece's section
// counterpart goes and the route's section is drawn again, the last time with the piece drawn on
// to the port.
TEST_F(RackRouteCallbacksTest, FinishingOnEquipmentInAPlanRedrawsTheSection)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    const host::ObjectId equipment = Part(L"KK-001");
    FirstPreview();
    ASSERT_EQ(Notify({3000, 0, 0}, 1), 0);
    ASSERT_EQ(Click({1000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    (void)Notify({200, 0, 0}, 0);
    host::ObjectId copy;
    {
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        copy = builder.PartAt(L"RTM-S1", {1000, 2550, 0}, {{1000, 2550, 0}, {3000, 2550, 0}}, 4);
        ASSERT_EQ(hostutil::WriteXDataStrings(palette.m_ids.front(), L"KX_PLANE",
                                              {copy.GetHandle().ToText(), L"A"}),
                  hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    // The drawer notes whether the route's commit is under way and, as a section drawer does,
    // reports what it touched to the 3D view without a refresh.
    std::vector<host::ObjectIdList> drawn;
    std::vector<bool> committing;
    SectionMakerRegistry().rackDrawer = [&](SectionDrawing& request, SectionWork&) {
        drawn.push_back(request.objects);
        committing.push_back(RackState().routeCommitInProgress);
        KxceComn_Draw3D(equipment, 0, 0);
    };
    RackState().endPart = equipment;
    drag.Data().point = {200, 0, 0};
    tarvo::testing::HoldQueued3DModels();
    EXPECT_TRUE(RackCore_FinishOnPart(drag.Data(), equipment, palette, palette.m_ids));
    EXPECT_EQ(committing, (std::vector<bool>{true, false}));
    EXPECT_FALSE(RackState().routeCommitInProgress);
    // What the last drawing queued goes to the 3D view as changed, and nothing stays queued.
    const std::wstring reports = host::Transcript::Get().Text();
    const std::wstring changed = L"add3DParam: Name = [" +
                                 equipment.GetHandle().ToText() + L"]";
    const std::size_t lastReport = reports.rfind(L"add3DParam: Name = [");
    ASSERT_NE(lastReport, std::wstring::npos);
    EXPECT_EQ(reports.substr(lastReport, changed.size()), changed);
    EXPECT_NE(reports.find(L"Mode = 2 Flag = 0", lastReport), std::wstring::npos)
        << host::ToUtf8(reports.substr(lastReport));
    EXPECT_TRUE(Queue3D().gbl3DParamList.empty());
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    SetDebugLevel(0);
    const auto last =
        std::find_if(palette.m_ids.rbegin(), palette.m_ids.rend(),
                     [](host::ObjectId id) { return GetRackPartType(id) == kStraightType; });
    ASSERT_NE(last, palette.m_ids.rend());
    {
        const host::DocumentLock sectionLock(*section);
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(copy)) << "the old counterpart went";
    }
    // Drawn after the commit at the port and again after the piece was drawn on to it.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(std::find(drawn.back().begin(), drawn.back().end(), *last), drawn.back().end());
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    EXPECT_EQ(host::DocumentManager::Get().Current(), drawing.document);
}

TEST_F(RackRouteCallbacksTest, FinishingOnAPartAfterAFittingChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Bends));
    host::ObjectIdList picked{Part(L"RTM-001"), Part(L"RBL-001")};
    const host::ObjectIdList before = picked;
    EXPECT_TRUE(RackCore_FinishOnPart(drag.Data(), Part(L"RTM-002"), palette, picked));
    EXPECT_EQ(picked, before);
}

// Two risers at (500,500) in one route group, 1200 and 1500 high: the shorter one committed at
// the end part goes; with no riser after the end part nothing does.
TEST_F(RackRouteCallbacksTest, TheShorterDuplicateRiserAtTheEndPartGoes)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::StackedRisers));
    const host::ObjectId shorter = Part(L"RBS-001"), longer = Part(L"RBS-002");
    host::ObjectIdList picked{longer};
    EXPECT_FALSE(DropShorterRiserBesidePart(longer, picked, palette)) << "no riser after it";
    EXPECT_FALSE(DropShorterRiserBesidePart(shorter, picked, palette)) << "not in the list";
    picked = {longer, shorter};
    palette.m_madeIds = {shorter};
    EXPECT_TRUE(DropShorterRiserBesidePart(longer, picked, palette));
    EXPECT_EQ(picked, host::ObjectIdList{longer});
    EXPECT_TRUE(palette.m_madeIds.empty());
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(shorter)) << "erased";
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(longer));
}

TEST_F(RackRouteCallbacksTest, FortyFiveBendWithoutRackPartGivesItsFirstSizePair)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::FortyFiveBend));
    const host::ObjectId bend = Part(L"RB45L-001");
    double width = 0, height = 0;
    ParseFourNumbers(Attr(bend, L"SSP1"), &width, &height);
    ASSERT_GT(width, 0.0);
    palette.widthText = L"999";
    palette.heightText = L"999";
    FirstPreview();
    EXPECT_EQ(Notify({5000, 0, 0}, 1, bend), 0);
    EXPECT_EQ(palette.widthText, std::to_wstring(static_cast<int>(width)));
    EXPECT_EQ(palette.heightText, std::to_wstring(static_cast<int>(height)));
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    EXPECT_EQ(w1, static_cast<int>(width));
    EXPECT_EQ(w2, static_cast<int>(width));
}

// A tee's arm whose width differs from the run goes into the palette, whichever arm it is; the
// run's two arms become the engine's start and current size.
TEST_F(RackRouteCallbacksTest, ATeeStartGivesThePaletteTheArmThatDiffersFromTheRun)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Tee));
    const host::ObjectId tee = Part(L"RBT-001");
    struct Case {
        const wchar_t* ssp1;  // arms 0 and 1
        const wchar_t* ssp2;  // arm 2 (and an unused fourth)
    } cases[] = {
        {L"300 100 300 100", L"200 100 0 0"},
        {L"300 100 200 100", L"300 100 0 0"},
        {L"200 100 300 100", L"300 100 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << host::ToUtf8(c.ssp1) << " / " << host::ToUtf8(c.ssp2));
        host::StringList record;
        ASSERT_EQ(hostutil::ReadXDataStrings(tee, L"KX_ATTR", record), hostutil::XDataRead::Found);
        SetRackRecordItem(record, L"SSP1", c.ssp1, true);
        SetRackRecordItem(record, L"SSP2", c.ssp2, true);
        ASSERT_EQ(hostutil::WriteXDataStrings(tee, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        palette.widthText = L"300";
        drag.RemoveAll(1);
        palette.m_ids.clear();
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({4750, 0, 0}, 1, tee), 0);
        EXPECT_EQ(palette.widthText, L"200");
        EXPECT_EQ(RackMainWidth, 300) << "the run's arm as start size";
        EXPECT_EQ(RackBranchWidth, 300) << "and as current size";
    }
}

TEST_F(RackRouteCallbacksTest, BendWithBothEndsConnectedStartsATee)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Bends));
    FirstPreview();
    EXPECT_EQ(Notify({5000, 0, 0}, 1, Part(L"RBL-001")), 0);
    EXPECT_EQ(PreviewName(0), L"3") << "the tee the bend becomes";
    EXPECT_EQ(palette.shapeChangeMode, 1);
    ASSERT_NE(Band(), nullptr);
    EXPECT_NEAR(Band()->Start().x, 5000.0, 1e-6);
    EXPECT_NEAR(Band()->Start().y, 0.0, 1e-6);
}

TEST_F(RackRouteCallbacksTest, BendWithOneFreeEndStartsAPlainPieceThere)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Bends));
    (void)RuleComn_eraseAll(Part(L"RTM-002"));
    ASSERT_TRUE(Part(L"RTM-002").IsNull() || Part(L"RTM-002").IsErased());
    ASSERT_FALSE(Part(L"RTM-001").IsErased()) << "the bend stays joined at (4700,0)";
    FirstPreview();
    // Picked nearer the joined end: the start still goes to the free one.
    EXPECT_EQ(Notify({4750, 50, 0}, 1, Part(L"RBL-001")), 0);
    EXPECT_EQ(drag.Length(), 2) << "a route mark and its line, no fitting";
    EXPECT_EQ(PreviewName(0), L"RT");
    EXPECT_EQ(palette.shapeChangeMode, 0);
    ASSERT_NE(Band(), nullptr);
    EXPECT_LT(Band()->Start().DistanceTo({5000, 300, 0}), 1e-6) << "the free end";
}

TEST_F(RackRouteCallbacksTest, TeeFromABendReplacesItAndRemakesItsPieces)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Bends));
    const host::ObjectId bend = Part(L"RBL-001");
    const host::ObjectId group = RuleComn_getGroupID(bend, kRackRouteKind);
    ASSERT_FALSE(group.IsNull());
    FirstPreview();
    ASSERT_EQ(Notify({5000, 0, 0}, 1, bend), 0);
    (void)Notify({6500, 0, 0}, 0);
    ASSERT_EQ(Click({8000, 0, 0}), 0);
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(bend)) << "the bend went";
    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
    EXPECT_EQ(CountOfType(members, kBendType), 0);
    ASSERT_EQ(CountOfType(members, kTeeType), 1);
    EXPECT_EQ(CountOfType(members, kStraightType), 3) << "the bend's two pieces and the new one";
    for (const host::ObjectId id : members)
        if (GetRackPartType(id) == kTeeType)
            EXPECT_NE(Link(id).find(L"|強電|幹線設備"), std::wstring::npos) << Link(id);
}

TEST_F(RackRouteCallbacksTest, ShiftPickOnAPieceBranchesOffItsMiddle)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    FirstPreview();
    host::SetHeldModifiers({.shift = true});
    const int answer = Notify({2500, 0, 0}, 1, Part(L"RTM-001"));
    host::SetHeldModifiers({});
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(PreviewName(0), L"3") << "a tee into the piece";
    EXPECT_EQ(palette.shapeChangeMode, 1);
    ASSERT_NE(Band(), nullptr);
    EXPECT_NEAR(Band()->Start().x, 2500.0, 1e-6);
}

TEST_F(RackRouteCallbacksTest, BranchOffAPieceInASectionDrawingIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    FirstPreview();
    host::Transcript::Get().Clear();
    host::SetHeldModifiers({.shift = true});
    const int answer = Notify({2500, 0, 0}, 1, Part(L"RTM-001"));
    host::SetHeldModifiers({});
    EXPECT_EQ(answer, 1);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"断面からは作図することはできません。《チーズ》");
    EXPECT_EQ(boxes.front().icon, host::MessageBoxIcon::Error);
    EXPECT_TRUE(palette.m_ids.empty());
    EXPECT_TRUE(CallbackIs(&RackCore_StartCallback));
}

TEST_F(RackRouteCallbacksTest, AcceptedPointsCommitPiecesBendAndRecords)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    // On in the same direction: the piece is lengthened, no second piece.
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(palette.m_ids.front(), a, b, false), 0);
    EXPECT_NEAR(b.x - a.x, 5000.0, 1e-6);
    // A corner: the bend cuts the piece and a new piece leaves it.
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    EXPECT_EQ(CountOfType(ids, kStraightType), 2);
    ASSERT_EQ(CountOfType(ids, kBendType), 1);
    const host::ObjectId bend = *std::find_if(ids.begin(), ids.end(), [](host::ObjectId id) {
        return GetRackPartType(id) == kBendType;
    });
    EXPECT_EQ(Link(bend).substr(0, 4), L"4|0|");
    EXPECT_NE(Link(bend).find(L"|LJDF20|強電|幹線設備"), std::wstring::npos) << Link(bend);
    EXPECT_EQ(Attr(bend, L"S401"), L"2500.00");
    for (const host::ObjectId id : ids) {
        if (GetRackPartType(id) != kStraightType)
            continue;
        EXPECT_EQ(Link(id), L"4|0|1|LRDF0|強電|幹線設備|0.0|0");
        EXPECT_EQ(Attr(id, L"S401"), L"2500");
        EXPECT_EQ(Attr(id, L"S121"), L"300");
    }
    // One route group holds them all.
    const host::ObjectId group = RuleComn_getGroupID(ids.front(), kRackRouteKind);
    host::ObjectIdList members;
    ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
    EXPECT_EQ(members.size(), ids.size());
}

TEST_F(RackRouteCallbacksTest, EmptyPartTableGivesNoRecordsButTheGroup)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    palette.partTablePath.clear();
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({2500, 1500, 0}, 0);
    ASSERT_EQ(Click({2500, 3000, 0}), 0);
    ASSERT_GE(palette.m_ids.size(), 2u);
    const host::ObjectId piece = palette.m_ids.back();
    EXPECT_EQ(Link(piece), L"") << "no records from an empty part table path";
    EXPECT_FALSE(RuleComn_getGroupID(piece, kRackRouteKind).IsNull());
}

TEST_F(RackRouteCallbacksTest, LevelChangeOfATenthBuildsTheSlopeSet)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({2500, 1000, 0}, 0);
    const int before = drag.Length();
    palette.currentHeightText = L"2500.05";
    (void)Notify({2500, 1200, 0}, 0);
    EXPECT_EQ(drag.Length(), before) << "under 0.1 nothing is rebuilt";
    palette.currentHeightText = L"2600";
    (void)Notify({2500, 1400, 0}, 0);
    RackPreviewSymbolCounts counts;
    (void)CountRackPreviewSymbols(drag, counts);
    EXPECT_GT(drag.Length(), before) << "the slope set";
    EXPECT_EQ(RackRisingFlag, 1);
}

// The slope set a level change builds is committed with its slope symbols: each repeats one
// size pair in SSP1 and has SSP2 "90.0", whatever the slope.
TEST_F(RackRouteCallbacksTest, ALevelChangeCommitsSlopeSymbolsWithTheirFixedSecondSize)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({2500, 1000, 0}, 0);
    palette.currentHeightText = L"3000";
    ASSERT_EQ(Click({2500, 3000, 0}), 0);
    int symbols = 0;
    for (const host::ObjectId id : palette.m_ids) {
        if (GetRackPartType(id) != kSlopeSymbolType)
            continue;
        ++symbols;
        EXPECT_EQ(Attr(id, L"SSP2"), L"90.0");
        const std::wstring ssp1 = Attr(id, L"SSP1");
        std::vector<double> sizes;
        for (std::size_t at = 0; at < ssp1.size();) {
            const std::size_t end = std::min(ssp1.find(L' ', at), ssp1.size());
            if (end > at)
                sizes.push_back(host::WtoF(ssp1.substr(at, end - at)));
            at = end + 1;
        }
        ASSERT_EQ(sizes.size(), 4u) << host::ToUtf8(ssp1);
        EXPECT_GT(sizes[0], 0.0);
        EXPECT_EQ(sizes[0], sizes[2]) << host::ToUtf8(ssp1);
        EXPECT_EQ(sizes[1], sizes[3]) << host::ToUtf8(ssp1);
    }
    EXPECT_GE(symbols, 1) << "the level change's slope symbols are committed";
    // Every port of a slope symbol meets a port of a part of the route other than the symbols
    // (the two share the riser's point): the bend before them, the riser, the piece after
    // them; as drawn and again once the sub beam is applied.
    const host::ObjectId group = RuleComn_getGroupID(palette.m_ids.front(), kRackRouteKind);
    ASSERT_FALSE(group.IsNull());
    const auto symbolsMeetTheirNeighbours = [&](const char* when) {
        SCOPED_TRACE(when);
        host::ObjectIdList members;
        ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
        struct Port {
            host::ObjectId part;
            host::Point3d at;
        };
        std::vector<Port> ports;
        for (const host::ObjectId id : members) {
            std::vector<host::Point3d> points;
            host::ObjectId part = id;
            (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
            for (const host::Point3d& p : points)
                ports.push_back({id, host::Point3d(p.x, p.y, 0.0)});
        }
        int checked = 0;
        for (const Port& port : ports) {
            if (GetRackPartType(port.part) != kSlopeSymbolType)
                continue;
            ++checked;
            const bool met = std::any_of(ports.begin(), ports.end(), [&](const Port& other) {
                return GetRackPartType(other.part) != kSlopeSymbolType &&
                       other.at.DistanceTo(port.at) <= 0.1;
            });
            EXPECT_TRUE(met) << "slope symbol port (" << port.at.x << "," << port.at.y
                             << ") meets nothing";
        }
        EXPECT_EQ(checked, 2 * symbols);
    };
    symbolsMeetTheirNeighbours("drawn");
    ASSERT_EQ(ApplyRackBeamRepresentation(palette.m_ids.front(), 1), RackBeamChangeResult::Changed);
    symbolsMeetTheirNeighbours("after the sub beam");
}

TEST_F(RackRouteCallbacksTest, ASizeChangeDuringTheDragSettlesTheLevelWidthAndHeightLists)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    (void)host::RegisterWindowClass(
        {.name = L"RackDragPaletteProbe", .proc = &RecordRackPaletteCommand});
    const host::WindowHandle window = host::NewWindow({.className = L"RackDragPaletteProbe"});
    ASSERT_TRUE(window.Exists());
    palette.window = window;
    RackPaletteCommands().clear();
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({4000, 0, 0}, 0);
    EXPECT_TRUE(RackPaletteCommands().empty()) << "nothing changed: nothing sent";
    palette.widthText = L"200";
    (void)Notify({4500, 300, 0}, 0);
    // CBN_SELCHANGE (1) of 605, 603 and 604.
    EXPECT_EQ(RackPaletteCommands(), (std::vector<host::WParam>{0x1025D, 0x1025B, 0x1025C}));
    RackPaletteCommands().clear();
    (void)Notify({4600, 300, 0}, 0);
    EXPECT_TRUE(RackPaletteCommands().empty()) << "the new width is the engine's now";
    palette.window = {};
    (void)window.Destroy();
}

// A width change on a bend gives a reducer after it; the piece after the reducer is drawn on the
// line through the reducer's far connection point, from the feet of the bend's position and of
// the drag point on it. The sample reducer is 2 long (its far point 5 or less from its position:
// the piece starts at the bend); scaled up, its far point lies off the rubber band's line.
TEST_F(RackRouteCallbacksTest, AStartOnAPieceTellsThePaletteWhichSizeListsItChanged)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    const host::ObjectId piece = Part(L"RTM-001");  // 300 x 100 at S401 2500
    (void)host::RegisterWindowClass(
        {.name = L"RackStartPaletteProbe", .proc = &RecordRackPaletteCommand});
    const host::WindowHandle window = host::NewWindow({.className = L"RackStartPaletteProbe"});
    ASSERT_TRUE(window.Exists());
    palette.window = window;
    AddInSettings().realDecimals = 1;
    struct Case {
        const char* what;
        const wchar_t* width;      // the palette's width before the start
        const wchar_t* pieceLevel;  // the piece's S401
        std::vector<host::WParam> sent;
        const wchar_t* item;   // the level list's selected entry afterwards
        const wchar_t* shown;  // its text and the palette's level
    } cases[] = {
        // CBN_SELCHANGE (1) of the width list 603 (changed); not of the height list 604 (the
        // same); the level the same: 605 is left alone.
        {"a changed width", L"200", L"2500", {0x1025B}, L"2500", L"2500"},
        // A changed level at the real-number decimals becomes 605's text, its entry added as a
        // whole number when missing, and 605's CBN_KILLFOCUS (4) follows.
        {"a changed level", L"300", L"2650.54", {0x4025D}, L"2650", L"2650.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList record;
        ASSERT_EQ(hostutil::ReadXDataStrings(piece, L"KX_ATTR", record),
                  hostutil::XDataRead::Found);
        SetRackRecordItem(record, L"S401", c.pieceLevel, true);
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        palette.widthText = c.width;
        palette.currentHeightText = L"2500";
        palette.LevelList().ResetContent();
        (void)palette.LevelList().AddString(L"2500");
        (void)palette.LevelList().SetSelection(0);
        drag.RemoveAll(1);
        palette.m_ids.clear();
        RackCore_Setup(palette);
        RackPaletteCommands().clear();
        FirstPreview();
        EXPECT_EQ(Notify({2000, 0, 0}, 1, piece), 0);
        EXPECT_EQ(RackPaletteCommands(), c.sent);
        const host::ComboBox& list = palette.LevelList();
        EXPECT_EQ(list.ItemText(list.Selection()), c.item);
        EXPECT_EQ(list.Handle().Text(), c.shown);
        EXPECT_EQ(palette.currentHeightText, c.shown);
    }
    palette.window = {};
    (void)window.Destroy();
}

TEST_F(RackRouteCallbacksTest, ThePieceAfterAReducerRunsOnFromItsFarConnectionPoint)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({4000, 0, 0}, 0);
    palette.widthText = L"200";
    const host::Point3d at{4500, 300, 0};
    (void)Notify(at, 0);
    ASSERT_EQ(drag.Length(), 4);
    auto* bend = dynamic_cast<host::BlockReference*>(drag.At(0));
    auto* reducer = dynamic_cast<host::BlockReference*>(drag.At(1));
    auto* mark = dynamic_cast<host::BlockReference*>(drag.At(2));
    ASSERT_NE(bend, nullptr);
    ASSERT_NE(reducer, nullptr);
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(GetRackPartTypeOfBlock(*reducer), kHopperType);
    const auto markEnds = [&] {
        std::vector<host::Point3d> ends;
        (void)KxComn_GetConnectPoint(mark, ends, KXCONECT_LAYER.c_str(), nullptr);
        return ends;
    };
    std::vector<host::Point3d> ends = markEnds();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LT(ends[0].DistanceTo(bend->Position()), 1e-6) << "a short reducer: from the bend";
    EXPECT_LT(ends[1].DistanceTo(at), 1e-6);

    ASSERT_EQ(reducer->SetScaleFactors({200, 200, 1}), host::Status::Ok);
    (void)Notify(at, 0);
    std::vector<host::Point3d> ports;
    (void)KxComn_GetConnectPoint(reducer, ports, KXCONECT_LAYER.c_str(), nullptr);
    ASSERT_GE(ports.size(), 2u);
    const host::Point3d r = reducer->Position();
    const host::Point3d w = bend->Position();
    // The far point: the one away from the bend (the reducer sits on its middle).
    const host::Point3d c = ports[0].DistanceTo(w) > ports[1].DistanceTo(w) ? ports[0] : ports[1];
    ASSERT_GT(c.DistanceTo(r), 5.0);
    const host::Vector3d d = (w - at).Normal();
    ends = markEnds();
    ASSERT_EQ(ends.size(), 2u);
    const auto across = [&](const host::Point3d& p) {
        const host::Vector3d v = p - c;
        return v.x * d.y - v.y * d.x;
    };
    EXPECT_NEAR(across(ends[0]), 0.0, 1e-6) << "on the line through the far point";
    EXPECT_NEAR(across(ends[1]), 0.0, 1e-6);
    EXPECT_NEAR((w - ends[0]).DotProduct(d), 0.0, 1e-6) << "the foot of the bend's position";
    EXPECT_NEAR((at - ends[1]).DotProduct(d), 0.0, 1e-6) << "the foot of the drag point";
    EXPECT_GT(std::abs(across(at)), 1.0) << "the drag point itself lies off that line";
}

// The piece committed after a committed reducer (scaled up so that its connection points lie
// apart) ends at the foot of the accepted point on the reducer's axis, not at the point itself.
TEST_F(RackRouteCallbacksTest, APieceCommittedAfterAReducerEndsOnTheReducersAxis)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({4000, 0, 0}, 0);
    palette.widthText = L"200";
    const host::Point3d at{4500, 300, 0};
    (void)Notify(at, 0);
    ASSERT_EQ(drag.Length(), 4);
    auto* preview = dynamic_cast<host::BlockReference*>(drag.At(1));
    ASSERT_NE(preview, nullptr);
    // Longer along its axis only: its extents stay short of the accepted point.
    ASSERT_EQ(preview->SetScaleFactors({200, 1, 1}), host::Status::Ok);
    ASSERT_EQ(Click(at), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    const auto reducerAt = std::find_if(ids.begin(), ids.end(), [](host::ObjectId id) {
        return GetRackPartType(id) == kHopperType;
    });
    ASSERT_NE(reducerAt, ids.end());
    ASSERT_EQ(GetRackPartType(ids.back()), kStraightType);
    double rotation = 0.0;
    {
        auto reducer = host::OpenForRead<host::BlockReference>(*reducerAt);
        ASSERT_TRUE(reducer);
        rotation = reducer->RotationRad();
    }
    host::ObjectId reducerId = *reducerAt;
    std::vector<host::Point3d> ports;
    (void)KxComn_GetConnectPoint(reducerId, ports, KXCONECT_LAYER.c_str(), nullptr);
    ASSERT_GE(ports.size(), 2u);
    const host::Point3d c = ports[0].DistanceTo(at) < ports[1].DistanceTo(at) ? ports[0] : ports[1];
    const host::Vector3d d(std::cos(rotation), std::sin(rotation), 0.0);
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(ids.back(), a, b, false), 0);
    const host::Point3d end = a.DistanceTo(at) < b.DistanceTo(at) ? a : b;
    const host::Vector3d off = end - c;
    EXPECT_NEAR(off.x * d.y - off.y * d.x, 0.0, 1e-6) << "on the reducer's axis";
    EXPECT_NEAR((at - end).DotProduct(d), 0.0, 1e-6) << "the foot of the accepted point";
    EXPECT_GT(end.DistanceTo(at), 1.0);
}

TEST_F(RackRouteCallbacksTest, TheLastPieceIsNeverTheEndPart)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    ASSERT_EQ(Notify({1200, 0, 0}, 0, palette.m_ids.back()), 0);
    EXPECT_TRUE(RackState().endPart.IsNull());
    EXPECT_EQ(drag.Data().locateMode, 0);
}

// A piece at 45 degrees, (6000,1000)-(9000,4000), then a new route along x to (3000,0): the
// lines meet at (5000,0) in a 135-degree corner.
TEST_F(RackRouteCallbacksTest, RightAngleSwitchSnapsA135DegreeCornerUntilTheFirstPoint)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({6000, 1000, 0}, 1), 0);
    ASSERT_EQ(Click({9000, 4000, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId slanted = palette.m_ids.front();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.m_madeIds.clear();
        RackCore_Setup(palette);
        palette.rightAngleConnection = on;
        FirstPreview();
        ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
        ASSERT_EQ(Click({3000, 0, 0}), 0);
        if (on)
            EXPECT_FALSE(palette.rightAngleConnection)
                << "the switch from the option lasts until the first accepted point";
        palette.rightAngleConnection = on;
        drag.Data().terminate = 0;
        ASSERT_EQ(Notify({7000, 2000, 0}, 0, slanted), 0);
        EXPECT_EQ(RackState().endPart, slanted);
        EXPECT_EQ(drag.Data().terminate, 1);
        const host::Point3d expected = on ? host::Point3d(5000, 0, 0) : host::Point3d(7000, 2000, 0);
        EXPECT_NEAR(drag.Data().terminatePoint.x, expected.x, 0.5);
        EXPECT_NEAR(drag.Data().terminatePoint.y, expected.y, 0.5);
    }
}

// A piece along y at x 6000 and a new route along x to (3000,0): the rubber band reaches the
// piece at (6000,2000); with the drag's snap angle 90 the junction turns to (6000,0).
TEST_F(RackRouteCallbacksTest, TheSnapAngleTurnsTheJunctionOnALocatedPiece)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({6000, -2000, 0}, 1), 0);
    ASSERT_EQ(Click({6000, 4000, 0}), 0);
    const host::ObjectId upright = palette.m_ids.front();
    for (const double snap : {0.0, 90.0}) {
        SCOPED_TRACE(snap);
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.m_madeIds.clear();
        RackCore_Setup(palette);
        if (snap > 0)
            drag.SetSnapAngle(snap, nullptr);
        FirstPreview();
        ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
        ASSERT_EQ(Click({3000, 0, 0}), 0);
        drag.Data().terminate = 0;
        ASSERT_EQ(Notify({6000, 2000, 0}, 0, upright), 0);
        EXPECT_EQ(RackState().endPart, upright);
        ASSERT_EQ(drag.Data().terminate, 1);
        const double y = snap > 0 ? 0.0 : 2000.0;
        EXPECT_NEAR(drag.Data().terminatePoint.x, 6000.0, 0.5);
        EXPECT_NEAR(drag.Data().terminatePoint.y, y, 0.5);
    }
}

// A route down x 3000 to (3000,1000) toward the equipment's port at (0,0): with the drag's snap
// angle 90 the rubber band's start slides down the last piece to (3000,0), the preview with it.
TEST_F(RackRouteCallbacksTest, TheSnapAngleSlidesTheBandStartTowardALocatedPort)
{
    for (const double snap : {0.0, 90.0}) {
        SCOPED_TRACE(snap);
        ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.m_madeIds.clear();
        RackCore_Setup(palette);
        if (snap > 0)
            drag.SetSnapAngle(snap, nullptr);
        FirstPreview();
        ASSERT_EQ(Notify({3000, 3000, 0}, 1), 0);
        ASSERT_EQ(Click({3000, 1000, 0}), 0);
        ASSERT_EQ(palette.m_ids.size(), 1u);
        (void)Notify({1000, 1000, 0}, 0);
        ASSERT_GE(drag.Length(), 3);
        auto* bend = dynamic_cast<host::BlockReference*>(drag.At(0));
        ASSERT_NE(bend, nullptr);
        const host::Point3d bendAt = bend->Position();
        drag.Data().terminate = 0;
        ASSERT_EQ(Notify({100, 0, 0}, 0, Part(L"KK-001")), 0);
        EXPECT_EQ(drag.Data().terminate, 1);
        EXPECT_NEAR(drag.Data().terminatePoint.x, 0.0, 0.5) << "the equipment's port";
        ASSERT_NE(Band(), nullptr);
        const double y = snap > 0 ? 0.0 : 1000.0;
        EXPECT_NEAR(Band()->Start().x, 3000.0, 1e-6);
        EXPECT_NEAR(Band()->Start().y, y, 1e-6);
        EXPECT_NEAR(bend->Position().y - bendAt.y, y - 1000.0, 1e-6) << "the preview moves along";
    }
}

TEST_F(RackRouteCallbacksTest, LocatingInASectionDrawingIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Pieces));
    FirstPreview();
    ASSERT_EQ(Notify({-3000, 0, 0}, 1), 0);
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    host::Transcript::Get().Clear();
    EXPECT_EQ(Notify({2000, 0, 0}, 0, Part(L"RTM-001")), -1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面からは繋げません。"), std::wstring::npos);
    EXPECT_TRUE(RackState().endPart.IsNull());
}

TEST_F(RackRouteCallbacksTest, ARiserSectionEndsTheRouteOnlyThroughItsFortyFiveBend)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    // Two riser sections with their one connection point taken: one by a 45-degree bend, one by
    // a plain piece.
    host::ObjectId withBend, bend, withPiece;
    {
        kxcomn_test::RouteDrawingBuilder builder(drawing.document->GetDatabase());
        withBend = builder.PartAt(L"RBS-901", {6000, 0, 0}, {{6000, 0, 0}}, 4);
        bend = builder.PartAt(L"RB45L-901", {6000, 0, 0}, {{6000, 0, 0}, {6300, 300, 0}}, 4,
                              {{L"SSP1", L"300 100 300 100"}, {L"S401", L"2500"}});
        (void)builder.Group(L"*", {withBend, bend});
        withPiece = builder.PartAt(L"RBS-902", {6000, -4000, 0}, {{6000, -4000, 0}}, 4);
        const host::ObjectId piece = builder.PartAt(
            L"RTM-902", {6000, -4000, 0}, {{6000, -4000, 0}, {9000, -4000, 0}}, 4);
        (void)builder.Group(L"*", {withPiece, piece});
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2000, 0, 0}), 0);
    ASSERT_EQ(Notify({5900, -3900, 0}, 0, withPiece), 0);
    EXPECT_TRUE(RackState().endPart.IsNull()) << "no free point and no 45-degree bend";
    ASSERT_EQ(Notify({5900, 0, 0}, 0, withBend), 0);
    ASSERT_EQ(RackState().endPart, withBend) << "its 45-degree bend keeps it";
    // Accepted there, the route ends on the bend's route group.
    EXPECT_EQ(Notify({6000, 0, 0}, 1), 1);
    EXPECT_NE(std::find(palette.m_ids.begin(), palette.m_ids.end(), bend), palette.m_ids.end());
    EXPECT_TRUE(RackState().endPart.IsNull());
}

TEST_F(RackRouteCallbacksTest, UndoTakesTheLastPieceAndItsBendBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    ASSERT_EQ(CountOfType(palette.m_ids, kBendType), 1);
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u) << "the piece up and the bend went";
    EXPECT_EQ(GetRackPartType(palette.m_ids.front()), kStraightType);
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(palette.m_ids.front(), a, b, false), 0);
    EXPECT_NEAR(std::min(a.x, b.x), 0.0, 0.5) << "the start stays";
    EXPECT_NEAR(std::max(a.x, b.x), 5000.0, 0.5) << "drawn out to the corner again";
    ASSERT_NE(Band(), nullptr);
    EXPECT_NEAR(Band()->Start().x, 5000.0, 0.5);
    // Once more: the last piece goes and the drag starts again where it began.
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    EXPECT_TRUE(palette.m_ids.empty());
    EXPECT_TRUE(palette.m_madeIds.empty());
    // Nothing left: nothing happens.
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    EXPECT_TRUE(palette.m_ids.empty());
}

// The undo puts the level of the piece left into the palette's level list and the main dialog
// bar's (its cable-rack page's 12102).
TEST_F(RackRouteCallbacksTest, UndoShowsTheLevelOfThePieceLeftInTheDialogBar)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    bar->ShowCableRackPage();
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    ASSERT_EQ(Attr(palette.m_ids.front(), L"S401"), L"2500");
    palette.currentHeightText = L"1800";
    ASSERT_TRUE(bar->Control(12102).SetText(L"1800"));
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    EXPECT_EQ(palette.currentHeightText, L"2500");
    EXPECT_EQ(bar->Control(12102).Text(), L"2500");
    DestroyPalette(PaletteKind::MainDialogBar);
}

TEST_F(RackRouteCallbacksTest, UndoInAPlanWithASectionErasesTheCounterpartsThere)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    // The drawing is a plan with a section drawing of its own.
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    ASSERT_EQ(CountOfType(palette.m_ids, kBendType), 1);
    // Each drawn part has its counterpart in the section, named by its KX_PLANE.
    std::vector<std::pair<host::ObjectId, host::ObjectId>> counterparts;
    {
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        int n = 0;
        for (const host::ObjectId part : palette.m_ids) {
            const host::Point3d at{n * 1000.0, 2550, 0};
            const host::ObjectId copy = builder.PartAt(L"RTM-S" + std::to_wstring(++n), at,
                                                       {at, {at.x + 500, at.y, 0}}, 4);
            ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE",
                                                  {copy.GetHandle().ToText(), L"A"}),
                      hostutil::XDataWrite::Written);
            counterparts.emplace_back(part, copy);
        }
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u) << "the piece up and the bend went";
    const host::ObjectId left = palette.m_ids.front();
    {
        const host::DocumentLock sectionLock(*section);
        // The erased parts' counterparts go; the first piece's is re-made to its second length
        // point, and the route goes on there.
        for (const auto& [part, copy] : counterparts)
            EXPECT_FALSE(host::OpenForRead<host::BlockReference>(copy));
        ASSERT_FALSE(palette.linkedObject.IsNull());
        EXPECT_TRUE(host::OpenForRead<host::BlockReference>(palette.linkedObject));
        EXPECT_NEAR(palette.linkedPoint.x, 500.0, 1e-6);
        EXPECT_NEAR(palette.linkedPoint.y, 2550.0, 1e-6);
        // Linked both ways: the plan piece names it with the view letter, it names the piece.
        EXPECT_EQ(
            hostutil::XDataStrings(palette.linkedObject, L"KX_PLANE").value_or(host::StringList{}),
            host::StringList{left.GetHandle().ToText()});
    }
    EXPECT_EQ(hostutil::XDataStrings(left, L"KX_PLANE").value_or(host::StringList{}),
              (host::StringList{palette.linkedObject.GetHandle().ToText(), L"A"}));
    EXPECT_FALSE(palette.planSectionSwitch) << "the switch is back as it was";
    EXPECT_EQ(host::DocumentManager::Get().Current(), drawing.document);
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(RackRouteCallbacksTest, AnAcceptedPointInAPlanGoesOnFromTheCounterpartInTheSection)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2000, 0, 0}), 0);
    EXPECT_TRUE(palette.linkedObject.IsNull()) << "no counterpart yet";
    ASSERT_EQ(palette.m_ids.size(), 1u);
    host::ObjectId copy;
    {
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        copy = builder.PartAt(L"RTM-S1", {0, 2550, 0}, {{0, 2550, 0}, {2000, 2550, 0}}, 4);
        ASSERT_EQ(hostutil::WriteXDataStrings(palette.m_ids.front(), L"KX_PLANE",
                                              {copy.GetHandle().ToText(), L"A"}),
                  hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    // On in the same direction, with no rack section drawer: the lengthened piece keeps its
    // link (the section is not redrawn, so it loses nothing).
    SectionMakerRegistry().rackDrawer = nullptr;
    ASSERT_EQ(Click({4000, 0, 0}), 0);
    EXPECT_EQ(palette.linkedObject, copy);
    EXPECT_DOUBLE_EQ(palette.linkedPoint.x, 4000.0) << "view A: the accepted point's x";
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(RackRouteCallbacksTest, ALengthenedSectionPieceReMakesItsPlanPieceAndRecordsTheRouteEnd)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    InstallRackSectionRoute();
    // A piece at level 2500 (y 2550 with height 100), drawn while the drawing was a plan.
    FirstPreview();
    ASSERT_EQ(Notify({0, 2550, 0}, 1), 0);
    ASSERT_EQ(Click({2000, 2550, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId sectionPiece = palette.m_ids.front();
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    host::Document* plan = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(drawing.document, plan));
    // The plan piece the section piece stands for, linked both ways.
    host::ObjectId planPiece;
    {
        const host::DocumentLock planLock(*plan);
        kxcomn_test::RouteDrawingBuilder builder(plan->GetDatabase());
        planPiece = builder.PartAt(L"RT-100", {0, 0, 0}, {{0, 0, 0}, {2000, 0, 0}}, 4,
                                   {{L"S401", L"2500"}, {L"S122", L"100"}});
        (void)builder.Group(L"RACKROUTE", {planPiece});
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    ASSERT_EQ(
        hostutil::WriteXDataStrings(sectionPiece, L"KX_PLANE", {planPiece.GetHandle().ToText()}),
        hostutil::XDataWrite::Written);
    // On in the same direction in the section: the piece is lengthened and the plan follows.
    ASSERT_EQ(Click({4000, 2550, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId longer = palette.m_ids.front();
    const host::StringList plane =
        hostutil::XDataStrings(longer, L"KX_PLANE").value_or(host::StringList{});
    ASSERT_EQ(plane.size(), 1u) << "the lengthened piece names the re-made plan piece";
    EXPECT_NE(plane.front(), planPiece.GetHandle().ToText());
    host::ObjectId remade;
    {
        const host::DocumentLock planLock(*plan);
        const auto handle = host::Handle::FromText(plane.front());
        ASSERT_TRUE(handle);
        const auto id = plan->GetDatabase().IdFromHandle(*handle);
        ASSERT_TRUE(id);
        remade = *id;
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(planPiece))
            << "the old plan piece went";
        host::Point3d a, b;
        ASSERT_EQ(RuleComn_rootPoint(remade, a, b, false), 0);
        EXPECT_NEAR(std::min(a.x, b.x), 0.0, 1e-6);
        EXPECT_NEAR(std::max(a.x, b.x), 4000.0, 1e-6) << "view A: the section x";
        EXPECT_EQ(hostutil::XDataStrings(remade, L"KX_PLANE").value_or(host::StringList{}).front(),
                  longer.GetHandle().ToText());
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    // The section controller's route end is the plan piece the route goes on from.
    SecPlanRecord* record = nullptr;
    ASSERT_EQ(CSecCtrl::FindLivePlanOfDocument(record, drawing.document),
              CSecCtrl::kSectionDrawingRole);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lastObjectId, remade);
    EXPECT_NEAR(record->lastPoint.x, 4000.0, 1e-6);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    EXPECT_EQ(host::DocumentManager::Get().Current(), drawing.document);
}

TEST_F(RackRouteCallbacksTest, APlanCommitRedrawsTheSectionThroughItsDrawerOnly)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const auto linkCopy = [&](host::ObjectId part, const wchar_t* name) {
        host::ObjectId copy;
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        copy = builder.PartAt(name, {0, 2550, 0}, {{0, 2550, 0}, {2000, 2550, 0}}, 4);
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE", {copy.GetHandle().ToText(), L"A"}),
                  hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
        return copy;
    };
    const auto alive = [&](host::ObjectId id) {
        const host::DocumentLock sectionLock(*section);
        return bool(host::OpenForRead<host::BlockReference>(id));
    };
    // The counterpart goes and the route's section is drawn again by the drawer in place.
    std::vector<host::ObjectIdList> drawn;
    SectionMakerRegistry().rackDrawer = [&](SectionDrawing& request, SectionWork&) {
        drawn.push_back(request.objects);
    };
    const host::ObjectId replaced = linkCopy(palette.m_ids.front(), L"RTM-S2");
    ASSERT_EQ(Click({4000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId longer = palette.m_ids.front();
    EXPECT_FALSE(alive(replaced));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(std::find(drawn.front().begin(), drawn.front().end(), longer), drawn.front().end());
    // The plan's route end is the lengthened piece's far end.
    SecPlanRecord* record = nullptr;
    ASSERT_EQ(CSecCtrl::FindLivePlanOfDocument(record, drawing.document),
              CSecCtrl::kPlanWithSectionsRole);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lastObjectId, longer);
    EXPECT_NEAR(record->lastPoint.x, 4000.0, 1e-6);
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    EXPECT_EQ(host::DocumentManager::Get().Current(), drawing.document);
}

// A route begun in a plan on a piece whose counterpart lies in the section: the route can go on
// there, from the counterpart at the start's section distance (the counterpart's view C: the
// start's negated x), and the section controller records the piece and the start.
TEST_F(RackRouteCallbacksTest, AStartOnAPieceInAPlanGoesOnFromItsCounterpartInTheSection)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({3000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId piece = palette.m_ids.front();
    host::ObjectId copy;
    {
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        copy = builder.PartAt(L"RTM-S1", {0, 2550, 0}, {{0, 2550, 0}, {3000, 2550, 0}}, 4);
        ASSERT_EQ(
            hostutil::WriteXDataStrings(piece, L"KX_PLANE", {copy.GetHandle().ToText(), L"A"}),
            hostutil::XDataWrite::Written);
        ASSERT_EQ(
            hostutil::WriteXDataStrings(copy, L"KX_PLANE", {piece.GetHandle().ToText(), L"C"}),
            hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    // A new route from the piece's end at (3000,0).
    drag.RemoveAll(1);
    palette.m_ids.clear();
    palette.m_madeIds.clear();
    palette.linkedObject = {};
    RackCore_Setup(palette);
    FirstPreview();
    ASSERT_EQ(Notify({2900, 0, 0}, 1, piece), 0);
    ASSERT_NE(Band(), nullptr);
    const host::Point3d start = Band()->Start();
    EXPECT_EQ(palette.linkedObject, copy);
    ASSERT_GT(start.x, 1000.0);
    EXPECT_DOUBLE_EQ(palette.linkedPoint.x, -start.x)
        << "view C (the counterpart's): the start's -x";
    EXPECT_DOUBLE_EQ(palette.linkedPoint.y, 2550.0) << "the link point's own y";
    SecPlanRecord* record = nullptr;
    ASSERT_EQ(CSecCtrl::FindLivePlanOfDocument(record, drawing.document),
              CSecCtrl::kPlanWithSectionsRole);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lastObjectId, piece);
    EXPECT_LT(record->lastPoint.DistanceTo(start), 1e-9);
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
}

// A start on a piece whose counterpart's view letter is "F": with a section route's frame set
// the start is converted along the route, at the palette's level; without one the link point is
// kept.
TEST_F(RackRouteCallbacksTest, AStartInAPlanOnAnFPieceGoesOnAtTheRoutePositionOfTheStart)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({3000, 0, 0}), 0);
    const host::ObjectId piece = palette.m_ids.front();
    host::ObjectId copy;
    {
        const host::DocumentLock sectionLock(*section);
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        copy = builder.PartAt(L"RTM-S1", {0, 2550, 0}, {{0, 2550, 0}, {3000, 2550, 0}}, 4);
        ASSERT_EQ(
            hostutil::WriteXDataStrings(piece, L"KX_PLANE", {copy.GetHandle().ToText(), L"F"}),
            hostutil::XDataWrite::Written);
        ASSERT_EQ(
            hostutil::WriteXDataStrings(copy, L"KX_PLANE", {piece.GetHandle().ToText(), L"F"}),
            hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    for (const bool frameSet : {false, true}) {
        SCOPED_TRACE(frameSet ? "a route frame" : "no route frame");
        duct::DuctEngine().routeFrame =
            frameSet ? duct::RouteFrame{{-500, -1000, 0}, 0.0, 1000.0, 2} : duct::RouteFrame{};
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.m_madeIds.clear();
        palette.linkedObject = {};
        palette.currentHeightText = L"2500";
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({2900, 0, 0}, 1, piece), 0);
        ASSERT_NE(Band(), nullptr);
        const host::Point3d start = Band()->Start();
        EXPECT_EQ(palette.linkedObject, copy);
        if (frameSet) {
            // 500 from the frame's origin to x = 0, then the start's x along the axis.
            EXPECT_NEAR(palette.linkedPoint.DistanceTo({start.x + 500.0, 2500.0, 0}), 0.0, 1e-9)
                << palette.linkedPoint.x << "," << palette.linkedPoint.y;
        } else {
            EXPECT_NEAR(palette.linkedPoint.y, 2550.0, 1e-9) << "the link point kept";
        }
    }
    duct::DuctEngine().routeFrame = duct::RouteFrame{};
}

// A start on a piece in a section drawing: the drawing's entry of the continuation record gets
// the piece and the start, and an "F" piece's counterpart is met at the start converted into
// the plan (the origin without a route frame).
TEST_F(RackRouteCallbacksTest, AStartInASectionOnAnFPieceGoesOnAtThePlanPointOfTheStart)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 2550, 0}, 1), 0);
    ASSERT_EQ(Click({3000, 2550, 0}), 0);
    const host::ObjectId piece = palette.m_ids.front();
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    host::Document* plan = nullptr;
    ASSERT_TRUE(CSecCtrl::GetPlanRecord(drawing.document, plan));
    ASSERT_NE(plan, nullptr);
    host::ObjectId counterpart;
    {
        const host::DocumentLock planLock(*plan);
        kxcomn_test::RouteDrawingBuilder builder(plan->GetDatabase());
        counterpart = builder.PartAt(L"RTM-P1", {0, 0, 0}, {{0, 0, 0}, {3000, 0, 0}}, 4);
        ASSERT_EQ(hostutil::WriteXDataStrings(counterpart, L"KX_PLANE",
                                              {piece.GetHandle().ToText(), L"F"}),
                  hostutil::XDataWrite::Written);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE",
                                          {counterpart.GetHandle().ToText(), L"F"}),
              hostutil::XDataWrite::Written);
    for (const bool frameSet : {false, true}) {
        SCOPED_TRACE(frameSet ? "a route frame" : "no route frame");
        duct::DuctEngine().routeFrame =
            frameSet ? duct::RouteFrame{{100, -1000, 0}, 0.0, 1000.0, 2} : duct::RouteFrame{};
        drag.RemoveAll(1);
        palette.m_ids.clear();
        palette.m_madeIds.clear();
        palette.linkedObject = {};
        RackCore_Setup(palette);
        FirstPreview();
        ASSERT_EQ(Notify({2900, 2550, 0}, 1, piece), 0);
        ASSERT_NE(Band(), nullptr);
        const host::Point3d start = Band()->Start();
        EXPECT_EQ(palette.linkedObject, counterpart);
        // Along the axis from (100,-1000) by the start's x, then 1000 to its left side.
        const host::Point3d expected =
            frameSet ? host::Point3d{100.0 + start.x, 0.0, 0.0} : host::Point3d{};
        EXPECT_NEAR(palette.linkedPoint.DistanceTo(expected), 0.0, 1e-6)
            << palette.linkedPoint.x << "," << palette.linkedPoint.y;
        SecPlanRecord* record = nullptr;
        int index = -1;
        ASSERT_EQ(CSecCtrl::FindLivePlanOfDocument(record, drawing.document, &index),
                  CSecCtrl::kSectionDrawingRole);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(index, 0);
        ASSERT_GE(record->objectIds.size(), 1u);
        EXPECT_EQ(record->objectIds[0], piece);
        EXPECT_LT(record->origins[0].DistanceTo(start), 1e-9);
        EXPECT_TRUE(record->lastObjectId.IsNull()) << "the plan's own entry is left";
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    }
    duct::DuctEngine().routeFrame = duct::RouteFrame{};
}

TEST_F(RackRouteCallbacksTest, UndoInASectionDrawingWithOnePieceDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    ASSERT_EQ(palette.m_madeIds.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    EXPECT_EQ(palette.m_madeIds.size(), 1u);
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(palette.m_ids.front()));
}

TEST_F(RackRouteCallbacksTest, PieceAfterAFortyFiveBendRisesOnTheSlope)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::FortyFiveBend));
    palette.m_ids = {Part(L"RTM-001"), Part(L"RB45L-001")};
    palette.slopeFlag = true;
    palette.slopeDirection = 1;
    palette.currentHeightText = L"2000";
    (void)AppendRackStraightPreview({5000, 0, 0}, {6000, 0, 0}, drag, palette);
    ASSERT_EQ(RackCore_CommitPreview(drag.Data(), palette.m_ids, palette, nullptr, true), 0);
    ASSERT_EQ(palette.m_ids.size(), 3u);
    const host::ObjectId riser = palette.m_ids.back();
    ASSERT_EQ(GetRackPartType(riser), kStraightType);
    // 45 degrees over 1000: a rise of 1000, the piece at its middle.
    EXPECT_EQ(Attr(riser, L"S401"), L"2500");
    EXPECT_DOUBLE_EQ(RackRouteLevel, 3000.0) << "the next level";
    EXPECT_EQ(Link(riser), L"4|0|1|LRDF0|強電|幹線設備|45.0|1");
    // Off the palette's new level: S402 the ratio of its 45 degrees, with 17 decimals.
    const std::wstring s402 = Attr(riser, L"S402");
    EXPECT_NEAR(host::WtoF(s402), 1.0, 1e-12) << s402;
    ASSERT_NE(s402.find(L'.'), std::wstring::npos) << s402;
    EXPECT_EQ(s402.size() - s402.find(L'.') - 1, 17u) << s402;
    EXPECT_EQ(drag.Length(), 0) << "the preview is emptied";
}

TEST_F(RackRouteCallbacksTest, ACommittedPlainBendEndsTheSlopeMode)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({2500, 1500, 0}, 0);
    BeginRackSlopeMode(palette);
    SetRackSlopeUp(palette);
    ASSERT_TRUE(IsRackSlopeMode(palette));
    // The corner's bend comes from the horizontal elbow table, not the free-connection elbow.
    ASSERT_EQ(Click({2500, 3000, 0}), 0);
    ASSERT_EQ(CountOfType(palette.m_ids, kBendType), 1);
    EXPECT_FALSE(IsRackSlopeMode(palette));
    EXPECT_EQ(GetRackSlopeStep(palette), 0);
}

TEST_F(RackRouteCallbacksTest, TheSlopeButtonsDrawASlopeBetweenTwoFreeConnectionElbows)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    // "上り勾配" as the palette's button 11047 sets it (the angle edit is absent: 45 degrees).
    SetRackSlopeUp(palette);
    BeginRackSlopeMode(palette);
    // Straight on: the slope leaves the level piece through a free-connection elbow.
    ASSERT_EQ(Click({4500, 0, 0}), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(GetRackPartType(ids[1]), kFortyFiveType);
    EXPECT_NE(Link(ids[1]).find(L"|LJDF30|"), std::wstring::npos) << Link(ids[1]);
    EXPECT_EQ(Report(ids[1]), L"0") << "a 45-degree bend is left out of the reports";
    EXPECT_EQ(Report(ids[0]), L"") << "a piece is not";
    const host::ObjectId slope = ids[2];
    ASSERT_EQ(GetRackPartType(slope), kStraightType);
    const std::wstring link = Link(slope);
    EXPECT_TRUE(link.ends_with(L"|45.0|1")) << link;
    EXPECT_TRUE(IsRackSlopeMode(palette)) << "the slope is drawn until its second elbow";
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(slope, a, b, false), 0);
    const double run = a.DistanceTo(b);
    EXPECT_GT(run, 1000.0);
    // The slope's level is its middle; its end rises by the run at 45 degrees.
    EXPECT_NEAR(host::WtoF(Attr(slope, L"S401")), 2500.0 + host::WtoF(Attr(slope, L"S304")) / 2,
                1.0);
    const double top = RackRouteLevel;
    EXPECT_GT(top, 2500.0 + 1000.0);
    // On again: the second elbow ends the slope and the piece after it is level at the top.
    ASSERT_EQ(Click({7000, 0, 0}), 0);
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(GetRackPartType(ids[3]), kFortyFiveType);
    EXPECT_EQ(Report(ids[3]), L"0");
    EXPECT_FALSE(IsRackSlopeMode(palette));
    EXPECT_EQ(Link(ids[4]), L"4|0|1|LRDF0|強電|幹線設備|0.0|0");
    EXPECT_NEAR(host::WtoF(Attr(ids[4], L"S401")), top, 1e-6);
}

// The undo after a slope's second elbow: the last piece, the elbow and, for that 45-degree bend,
// the slope piece before it go; the first elbow goes too but takes nothing more (once per undo),
// so the first level piece is left.
TEST_F(RackRouteCallbacksTest, UndoAfterAFortyFiveBendTakesThePieceBeforeItOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    SetRackSlopeUp(palette);
    BeginRackSlopeMode(palette);
    ASSERT_EQ(Click({4500, 0, 0}), 0);
    ASSERT_EQ(Click({7000, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 5u);
    ASSERT_EQ(palette.m_madeIds.size(), 5u) << "every part of this drag is in the undo list";
    const host::ObjectIdList drawn = palette.m_ids;
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    EXPECT_EQ(GetRackPartType(palette.m_ids.front()), kStraightType);
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_TRUE(drawn[i].IsErased()) << "part " << i;
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(palette.m_ids.front(), a, b, false), 0);
    EXPECT_NEAR(std::min(a.x, b.x), 0.0, 0.5) << "the first piece, from the route's start";
}

// The lines across a sub-beam piece drawn along x (its rungs, layer 0), counted in its block.
int RackRungLinesOfBlock(host::ObjectId blockId)
{
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    int rungs = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (line && line->Layer() == L"0" && std::abs(line->End().x - line->Start().x) < 1e-6 &&
            std::abs(line->End().y - line->Start().y) > 1.0)
            ++rungs;
    }
    return rungs;
}

int RackRungLines(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    return reference ? RackRungLinesOfBlock(reference->ReferencedBlockId()) : -1;
}

// On sub beams the slope piece is drawn at the slope angle, in the preview and committed: its
// rungs come closer (pitch times cos 45) than those of a level piece of about the same length.
TEST_F(RackRouteCallbacksTest, ASubBeamSlopePieceIsDrawnAtTheSlopeAngle)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    palette.girderStyleChoice = 1;
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({5000, 0, 0}, 0);
    ASSERT_GE(drag.Length(), 2);
    auto* mark = dynamic_cast<host::BlockReference*>(drag.At(drag.Length() - 2));
    ASSERT_NE(mark, nullptr);
    const int levelBand = RackRungLinesOfBlock(mark->ReferencedBlockId());
    EXPECT_GT(levelBand, 0);
    SetRackSlopeUp(palette);
    BeginRackSlopeMode(palette);
    (void)Notify({5000, 0, 0}, 0);
    mark = dynamic_cast<host::BlockReference*>(drag.At(drag.Length() - 2));
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(RackRungLinesOfBlock(mark->ReferencedBlockId()), levelBand + 2)
        << "the rubber piece before the slope's first elbow";
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_EQ(GetRackPartType(ids[0]), kStraightType);
    ASSERT_EQ(GetRackPartType(ids[2]), kStraightType);
    const int level = RackRungLines(ids[0]);
    const int slope = RackRungLines(ids[2]);
    EXPECT_GT(level, 0);
    EXPECT_GT(slope, level + 2) << level << " level, " << slope << " sloped";
}

// The level texts in a piece's block (the height layer), as the numbers after their "+".
std::vector<double> RackLevelTexts(host::ObjectId piece)
{
    std::vector<double> levels;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return levels;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return levels;
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(id);
        if (!text || text->Layer() != KXANNOFL_LAYER)
            continue;
        const std::wstring& shown = text->TextString();
        const std::size_t plus = shown.find(L'+');
        if (plus != std::wstring::npos)
            levels.push_back(host::WtoF(shown.substr(plus + 1)));
    }
    return levels;
}

// With the rack's size and level texts on, the slope piece's level text is laid out again at its
// own level (the middle of the slope), not at the palette's new level at the slope's top.
TEST_F(RackRouteCallbacksTest, ASlopePieceShowsItsOwnLevel)
{
    AutoAnno_Settings().rack.sizeEntry = true;
    AutoAnno_Settings().rack.heightEntry = true;
    AutoAnno_Settings().rack.heightPrefix = L"FL";
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    SetRackSlopeUp(palette);
    BeginRackSlopeMode(palette);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(RackLevelTexts(ids[0]), std::vector<double>{2500.0}) << "the level piece";
    const double own = host::WtoF(Attr(ids[2], L"S401"));
    ASSERT_GT(RackRouteLevel, own + 100.0) << "the palette is at the slope's top";
    const std::vector<double> shown = RackLevelTexts(ids[2]);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown.front(), own, 1.0);
}

// The texts in a piece's block on the size-text layer.
std::vector<std::wstring> RackSizeTextsOf(host::ObjectId piece)
{
    std::vector<std::wstring> sizes;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return sizes;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return sizes;
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == KXANNOSIZE_LAYER)
            sizes.push_back(text->TextString());
    return sizes;
}

// The piece the undo draws out again keeps the user's size and level texts, once each.
TEST_F(RackRouteCallbacksTest, UndoRedrawsThePieceLeftWithItsSizeAndLevelTexts)
{
    AutoAnno_Settings().rack.sizeEntry = true;
    AutoAnno_Settings().rack.heightEntry = true;
    AutoAnno_Settings().rack.heightPrefix = L"FL";
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    const host::ObjectId first = palette.m_ids.front();
    ASSERT_EQ(RackLevelTexts(first), std::vector<double>{2500.0}) << "committed with its texts";
    ASSERT_EQ(RackSizeTextsOf(first), std::vector<std::wstring>{L"300X100 "});
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId left = palette.m_ids.front();
    EXPECT_EQ(RackLevelTexts(left), std::vector<double>{2500.0});
    EXPECT_EQ(RackSizeTextsOf(left), std::vector<std::wstring>{L"300X100 "});
}

// The unerased lines on layer in the part's block.
static int UndoLinesOnLayer(host::ObjectId part, const wchar_t* layer)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    int count = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id);
            line && !line->IsErased() && host::EqualCaseless(line->Layer(), layer))
            ++count;
    return count;
}

// Whether one of the part's unerased lines on layer spans x (block coordinates).
static bool UndoLineSpans(host::ObjectId part, const wchar_t* layer, double x)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id);
            line && !line->IsErased() && host::EqualCaseless(line->Layer(), layer) &&
            std::min(line->Start().x, line->End().x) < x && std::max(line->Start().x, line->End().x) > x)
            return true;
    return false;
}

// A pipe below the route crosses both pieces of (0,0)-(5000,0)-(5000,3000): the undo closes its
// gap under the piece it erases and keeps the one under the piece left.
TEST_F(RackRouteCallbacksTest, UndoMendsTheHiddenLinesUnderTheErasedPiece)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    SetHideSwitch(true);
    struct HideOff {
        ~HideOff() { SetHideSwitch(false); }
    } hideOff;
    kxcomn_test::RouteDrawingBuilder builder(drawing.document->GetDatabase());
    (void)host::FindOrAddLayer(builder.Db(), L"PIPE");
    Settings().hideWidth1 = 50;
    Settings().hideWidth2 = 100;
    KxComn_SetScale(1.0);
    // Along y = x - 4000: under the first piece at x 4000, under the piece up at y 1000.
    const double length = 5000.0 * std::sqrt(2.0);
    kxcomn_test::PartSpec pipe;
    pipe.name = L"RT-P01";
    pipe.at = {2500, -1500, 0};
    pipe.rotationDeg = 45;
    pipe.connectMarks = {{0, 0, 0}, {length, 0, 0}};
    pipe.codeLayerLines = {{L"PIPE", {length, 0, 0}}};
    pipe.hiddenOutline = {{0, -25}, {length, -25}, {length, 25}, {0, 25}};
    pipe.linkKind = 1;
    pipe.attributes = {{L"S401", L"1000"}, {L"PMSK", L"1"}};
    pipe.layer = L"PIPE";
    const host::ObjectId crossing = builder.Place(pipe);
    ASSERT_EQ(UndoLinesOnLayer(crossing, L"PIPE"), 1);
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 3u);
    EXPECT_EQ(UndoLinesOnLayer(crossing, L"PIPE"), 3) << "cut under both pieces";
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    EXPECT_EQ(UndoLinesOnLayer(crossing, L"PIPE"), 2) << "one gap left";
    // Along the pipe: the first piece at 1500·√2, the erased piece at 2500·√2.
    EXPECT_FALSE(UndoLineSpans(crossing, L"PIPE", 1500.0 * std::sqrt(2.0))) << "still cut";
    EXPECT_TRUE(UndoLineSpans(crossing, L"PIPE", 2500.0 * std::sqrt(2.0))) << "mended";
    EXPECT_GT(UndoLinesOnLayer(crossing, L"_KX_RECOVER"), 0);
}

// The linked half of that undo: in a plan with a section drawing, a pipe of the section crosses
// below the counterpart of the piece the undo erases; the counterpart goes and the pipe's gap
// under it closes, and the section's graphics are flushed.
TEST_F(RackRouteCallbacksTest, UndoMendsTheHiddenLinesUnderTheCounterpartsItErases)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    SetHideSwitch(true);
    struct HideOff {
        ~HideOff() { SetHideSwitch(false); }
    } hideOff;
    Settings().hideWidth1 = 50;
    Settings().hideWidth2 = 100;
    KxComn_SetScale(1.0);
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    CSecCtrl::RegisterPlan({drawing.document, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
    host::SetWorkingDatabase(&drawing.document->GetDatabase());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({5000, 0, 0}), 0);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 3u);
    const host::ObjectId erasedPiece = palette.m_ids.back();
    ASSERT_EQ(GetRackPartType(erasedPiece), kStraightType);
    // In the section: each part's counterpart at level 2500, 1000 apart along x (the erased
    // piece's from 2000 to 2500), and a pipe at 1000 across the erased piece's counterpart.
    host::ObjectId crossing, erasedCopy;
    {
        // The section current for the build: its hidden lines are worked out there.
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
        const host::DocumentLock sectionLock(*section);
        host::SetWorkingDatabase(&section->GetDatabase());
        kxcomn_test::RouteDrawingBuilder builder(section->GetDatabase());
        (void)host::FindOrAddLayer(builder.Db(), L"PIPE");
        kxcomn_test::PartSpec pipe;
        pipe.name = L"RT-P01";
        pipe.at = {2250, 2000, 0};
        pipe.rotationDeg = 90;
        pipe.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        pipe.codeLayerLines = {{L"PIPE", {1000, 0, 0}}};
        pipe.hiddenOutline = {{0, -25}, {1000, -25}, {1000, 25}, {0, 25}};
        pipe.linkKind = 1;
        pipe.attributes = {{L"S401", L"1000"}, {L"PMSK", L"1"}};
        pipe.layer = L"PIPE";
        crossing = builder.Place(pipe);
        int n = 0;
        for (const host::ObjectId part : palette.m_ids) {
            kxcomn_test::PartSpec copy;
            copy.name = L"RTM-S" + std::to_wstring(n + 1);
            copy.at = {n * 1000.0, 2500, 0};
            copy.connectMarks = {{0, 0, 0}, {500, 0, 0}};
            copy.hiddenOutline = {{0, -50}, {500, -50}, {500, 50}, {0, 50}};
            copy.linkKind = 4;
            copy.attributes = {{L"S401", L"2500"}};
            const host::ObjectId placed = builder.Place(copy);
            ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE",
                                                  {placed.GetHandle().ToText(), L"A"}),
                      hostutil::XDataWrite::Written);
            if (part == erasedPiece)
                erasedCopy = placed;
            ++n;
        }
        ASSERT_EQ(UndoLinesOnLayer(crossing, L"PIPE"), 1);
        (void)KxceComn_AutoHideEntity(erasedCopy);
        ASSERT_EQ(UndoLinesOnLayer(crossing, L"PIPE"), 2) << "cut under the counterpart";
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*drawing.document), host::Status::Ok);
        host::SetWorkingDatabase(&drawing.document->GetDatabase());
    }
    const int flushesBefore = section->Counters().flushes;
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 1u);
    {
        const host::DocumentLock sectionLock(*section);
        EXPECT_FALSE(host::OpenForRead<host::BlockReference>(erasedCopy));
        EXPECT_EQ(UndoLinesOnLayer(crossing, L"PIPE"), 1) << "mended where the counterpart was";
        EXPECT_TRUE(UndoLineSpans(crossing, L"PIPE", 500.0));
    }
    EXPECT_GT(section->Counters().flushes, flushesBefore);
    EXPECT_EQ(host::DocumentManager::Get().Current(), drawing.document);
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
}

// The same for a slope piece: drawn out again, it shows its own level.
TEST_F(RackRouteCallbacksTest, UndoRedrawsASlopePieceWithItsOwnLevelText)
{
    AutoAnno_Settings().rack.sizeEntry = true;
    AutoAnno_Settings().rack.heightEntry = true;
    AutoAnno_Settings().rack.heightPrefix = L"FL";
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    SetRackSlopeUp(palette);
    BeginRackSlopeMode(palette);
    ASSERT_EQ(Click({4500, 0, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 3u);
    const double own = host::WtoF(Attr(palette.m_ids[2], L"S401"));
    ASSERT_EQ(RackLevelTexts(palette.m_ids[2]).size(), 1u);
    (void)Notify({5000, 1500, 0}, 0);
    ASSERT_EQ(Click({5000, 3000, 0}), 0);
    ASSERT_GT(palette.m_ids.size(), 3u);
    RackCore_UndoKeyword(drag.Data(), palette.m_ids, palette);
    ASSERT_EQ(palette.m_ids.size(), 3u) << "back to the slope piece";
    const host::ObjectId slope = palette.m_ids[2];
    const std::vector<double> shown = RackLevelTexts(slope);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown.front(), own, 1.0);
    EXPECT_EQ(RackSizeTextsOf(slope), std::vector<std::wstring>{L"300X100 "});
}

TEST_F(RackRouteCallbacksTest, RiserSectionWithoutSpanReachesFrom4000DownTo1200Below)
{
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::RiserSection));
    const host::ObjectId riser = Part(L"RBS-001");
    drag.Data().locate.ids = {riser};
    (void)RackCore_BuildPreview(6, drag, {5000, 0, 0}, {5000, 2000, 0}, {5000, 0, 0}, {}, {},
                                palette);
    drag.Data().locate.ids.clear();
    ASSERT_GE(drag.Length(), 2);
    auto* first = dynamic_cast<host::BlockReference*>(drag.At(0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(GetRackPartTypeOfBlock(*first), kRiserType);
    // The riser without level or span, the outside elbow at 2500 above it.
    RackPieceTable[0] = {L"LRDF0", 0.0, {}, 0.0};
    RackPieceTable[1] = {L"LJDF21", 2500.0, {}, 1.0};
    drag.SetEntEnable(0, 1);
    drag.SetEntEnable(1, 0);
    palette.m_ids = {riser};
    palette.upDownCaption = L"上";
    ASSERT_EQ(RackCore_CommitPreview(drag.Data(), palette.m_ids, palette, nullptr, true), 0);
    // The riser the route began on gives way to the one committed.
    ASSERT_EQ(palette.m_ids.size(), 1u);
    EXPECT_FALSE(host::OpenForRead<host::BlockReference>(riser)) << "the starting riser is erased";
    EXPECT_EQ(palette.upDownCaption, L"<<");
    const host::ObjectId made = palette.m_ids.back();
    ASSERT_NE(made, riser);
    ASSERT_EQ(GetRackPartType(made), kRiserType);
    EXPECT_EQ(Attr(made, L"S401"), L"2500") << "the elbow's level";
    EXPECT_EQ(Attr(made, L"S304"), L"-3700") << "down to -1200 from the elbow";
}

TEST_F(RackRouteCallbacksTest, APieceSwallowedByTheNextBendGoesAndTheBendMovesOntoThePort)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({2500, 1500, 0}, 0);
    // The corner's bend reaches to 600 up; the piece after it runs on only to 700.
    ASSERT_EQ(Click({2500, 700, 0}), 0);
    ASSERT_EQ(palette.m_ids.size(), 3u);
    const host::ObjectId shortPiece = palette.m_ids.back();
    const host::ObjectId firstBend = palette.m_ids[1];
    host::Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(shortPiece, a, b, false), 0);
    ASSERT_NEAR(a.DistanceTo({2500, 600, 0}), 0.0, 1e-6);
    ASSERT_NEAR(b.DistanceTo({2500, 700, 0}), 0.0, 1e-6);
    // The next bend's arm toward the short piece ends inside the first bend: the piece has
    // collapsed.
    (void)Notify({4000, 700, 0}, 0);
    ASSERT_EQ(Click({5000, 700, 0}), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    EXPECT_TRUE(shortPiece.IsErased());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), shortPiece), 0);
    EXPECT_EQ(std::count(palette.m_madeIds.begin(), palette.m_madeIds.end(), shortPiece), 0);
    EXPECT_EQ(palette.m_madeIds.size(), 4u) << "both pieces and both bends";
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[1], firstBend);
    ASSERT_EQ(GetRackPartType(ids[2]), kBendType);
    ASSERT_EQ(GetRackPartType(ids[3]), kStraightType);
    // The bend moved by the piece's start less its port: the port sits on the first bend's.
    EXPECT_NEAR(RuleComn_getInsertPos(ids[2]).DistanceTo({2500, 1200, 0}), 0.0, 1e-6);
    host::Point3d port;
    double distance = 0.0;
    ASSERT_EQ(RootComn_GetNearConnectPoint(ids[2], {2500, 600, 0}, port, distance), 0);
    EXPECT_NEAR(port.DistanceTo({2500, 600, 0}), 0.0, 1e-6);
    // The piece after it is drawn from the moved line.
    ASSERT_EQ(RuleComn_rootPoint(ids[3], a, b, false), 0);
    EXPECT_NEAR(a.DistanceTo({3100, 1200, 0}), 0.0, 1e-6);
    EXPECT_NEAR(b.DistanceTo({5000, 1200, 0}), 0.0, 1e-6);
}

TEST_F(RackRouteCallbacksTest, APieceLongerThanTheNextBendsArmIsCutAtTheBend)
{
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    (void)Notify({2500, 1500, 0}, 0);
    ASSERT_EQ(Click({2500, 1400, 0}), 0);
    const host::ObjectId piece = palette.m_ids.back();
    (void)Notify({4000, 1400, 0}, 0);
    ASSERT_EQ(Click({5000, 1400, 0}), 0);
    const host::ObjectIdList& ids = palette.m_ids;
    ASSERT_EQ(ids.size(), 5u) << "piece, bend, piece, bend, piece";
    EXPECT_TRUE(piece.IsErased()) << "re-made against the bend";
    host::Point3d a, b;
    ASSERT_EQ(GetRackPartType(ids[2]), kStraightType);
    ASSERT_EQ(RuleComn_rootPoint(ids[2], a, b, false), 0);
    EXPECT_NEAR(a.DistanceTo({2500, 600, 0}), 0.0, 1e-6);
    EXPECT_NEAR(b.DistanceTo({2500, 800, 0}), 0.0, 1e-6);
    EXPECT_NEAR(RuleComn_getInsertPos(ids[3]).DistanceTo({2500, 1400, 0}), 0.0, 1e-6);
}

// A route of a piece, a bend and a piece: (0,0)-(5000,0) and up to (5000,3000).
class RackBeamChangeTest : public RackRouteCallbacksTest {
protected:
    void DrawRoute()
    {
        ASSERT_NO_FATAL_FAILURE(OpenEmpty());
        FirstPreview();
        ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
        ASSERT_EQ(Click({5000, 0, 0}), 0);
        (void)Notify({5000, 1500, 0}, 0);
        ASSERT_EQ(Click({5000, 3000, 0}), 0);
        route = palette.m_ids;
        group = RuleComn_getGroupID(route.front(), kRackRouteKind);
        ASSERT_FALSE(group.IsNull());
        ASSERT_EQ(CountOfType(route, kBendType), 1);
        ASSERT_EQ(CountOfType(route, kStraightType), 2);
    }
    host::ObjectIdList Members() const
    {
        host::ObjectIdList members;
        (void)RootComn_GetGroupMember(group, members);
        return members;
    }
    host::ObjectId Bend() const
    {
        for (const host::ObjectId id : Members())
            if (GetRackPartType(id) == kBendType)
                return id;
        return {};
    }
    static std::wstring AttrHead(host::ObjectId id)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", record);
        return record.empty() ? std::wstring() : record.front();
    }
    static void SetLink(host::ObjectId id, const std::wstring& link)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
    }
    host::ObjectIdList route;
    host::ObjectId group;
};

TEST_F(RackBeamChangeTest, SubBeamRewritesEveryPart)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    const std::wstring bendName = AttrHead(Bend());
    ASSERT_NE(bendName.find(L"親桁"), std::wstring::npos) << bendName;
    EXPECT_EQ(ApplyRackBeamRepresentation(route.front(), 1), RackBeamChangeResult::Changed);
    const host::ObjectIdList members = Members();
    EXPECT_EQ(members.size(), 3u) << "the redrawn pieces stay in the route group";
    for (const host::ObjectId id : members) {
        SCOPED_TRACE(Link(id));
        if (GetRackPartType(id) == kStraightType)
            EXPECT_EQ(Link(id), L"4|1|1|LRDF1|強電|幹線設備|0.0|0");
        else
            EXPECT_EQ(Link(id).substr(0, 4), L"4|1|");
    }
    EXPECT_NE(Link(Bend()).find(L"|LJDF2A|"), std::wstring::npos);
    // A plain bend's name goes by its family: 子桁 -> 親桁, whatever was applied.
    EXPECT_EQ(AttrHead(Bend()), bendName);
}

TEST_F(RackBeamChangeTest, SameRepresentationRedrawsEveryPiece)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    const host::ObjectIdList before = Members();
    EXPECT_EQ(ApplyRackBeamRepresentation(route.front(), 0), RackBeamChangeResult::Changed);
    const host::ObjectIdList after = Members();
    ASSERT_EQ(after.size(), before.size());
    for (const host::ObjectId id : after) {
        if (GetRackPartType(id) != kStraightType)
            continue;
        EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << "redrawn as a new piece";
        EXPECT_EQ(Link(id), L"4|0|1|LRDF0|強電|幹線設備|0.0|0");
    }
}

TEST_F(RackBeamChangeTest, OutsideBendOnMainBeamTakesTheSubBeamWord)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    ASSERT_NO_FATAL_FAILURE(SetLink(Bend(), L"4|1|1|LJDF2Z|強電|幹線設備|extra"));
    EXPECT_EQ(ApplyRackBeamRepresentation(route.front(), 0), RackBeamChangeResult::Changed);
    EXPECT_EQ(Link(Bend()), L"4|0|1|LJDF29|強電|幹線設備") << "fields past 5 dropped";
    EXPECT_NE(AttrHead(Bend()).find(L"子桁"), std::wstring::npos) << AttrHead(Bend());
}

// A straight piece's record of more than seven fields comes back as eight with the new flag and
// code, a ninth dropped; one of seven is left as it was.
TEST_F(RackBeamChangeTest, OnlyAStraightRecordOfMoreThanSevenFieldsIsRewrittenAsEight)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    host::ObjectIdList pieces;
    for (const host::ObjectId id : Members())
        if (GetRackPartType(id) == kStraightType)
            pieces.push_back(id);
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(SetLink(pieces[0], L"4|0|1|LRDF0|強電|幹線設備|0.0"));
    ASSERT_NO_FATAL_FAILURE(SetLink(pieces[1], L"4|0|1|LRDF0|強電|幹線設備|0.0|0|extra"));
    EXPECT_EQ(ApplyRackBeamRepresentation(route.front(), 1), RackBeamChangeResult::Changed);
    std::vector<std::wstring> links;
    for (const host::ObjectId id : Members())
        if (GetRackPartType(id) == kStraightType)
            links.push_back(Link(id));
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::wstring>{L"4|0|1|LRDF0|強電|幹線設備|0.0",
                                                L"4|1|1|LRDF1|強電|幹線設備|0.0|0"}));
}

TEST_F(RackBeamChangeTest, LockedMemberRefusesTheRouteWithNothingChanged)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    const host::ObjectIdList before = Members();
    std::vector<std::wstring> links;
    for (const host::ObjectId id : before)
        links.push_back(Link(id));
    // The last member's layer is locked: no member may change.
    host::ObjectId layer;
    if (auto entity = host::OpenForRead<host::Entity>(before.back()))
        layer = entity->LayerId();
    ASSERT_FALSE(layer.IsNull());
    ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(layer)->SetLocked(true), host::Status::Ok);
    EXPECT_EQ(ApplyRackBeamRepresentation(route.front(), 1), RackBeamChangeResult::LockedMember);
    EXPECT_EQ(Members(), before);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Link(before[i]), links[i]);
}

TEST_F(RackBeamChangeTest, RouteOfAnotherKindIsUntouched)
{
    ASSERT_NO_FATAL_FAILURE(DrawRoute());
    const host::ObjectId piece = route.front();
    ASSERT_NO_FATAL_FAILURE(SetLink(piece, L"2|角ダクト|給気|SA"));
    EXPECT_EQ(ApplyRackBeamRepresentation(piece, 1), RackBeamChangeResult::NotARack);
    EXPECT_EQ(Link(piece), L"2|角ダクト|給気|SA");
    EXPECT_NE(Link(Bend()).find(L"|LJDF20|"), std::wstring::npos);
}

TEST(RackBeamCodesTest, CodesAndNamesByFamily)
{
    struct Case {
        int type;
        const wchar_t* code;
        int beam;
        const wchar_t* newCode;
        const wchar_t* name;
        const wchar_t* newName;
    } cases[] = {
        {1, L"LRDF0", 1, L"LRDF1", L"", L""},
        {2, L"LJDF2Z", 0, L"LJDF29", L"ﾗｯｸ/親桁", L"ﾗｯｸ/子桁"},
        {2, L"LJDF20", 1, L"LJDF2A", L"ﾗｯｸ/子桁", L"ﾗｯｸ/親桁"},
        {3, L"LJDF5A", 1, L"LJDF50", L"ﾗｯｸ/子桁", L"ﾗｯｸ/親桁"},
        {4, L"LJDF7B", 0, L"LJDF7C", L"ﾗｯｸ/子桁", L"ﾗｯｸ/親桁"},
        {5, L"LJDF21", 1, L"LJDF2B", L"ﾗｯｸ/親桁", L"ﾗｯｸ/子桁"},
        {5, L"LJDF2C", 0, L"LJDF22", L"ﾗｯｸ/子桁", L"ﾗｯｸ/親桁"},
        {5, L"LJDF30", 1, L"LJDF30", L"ﾗｯｸ/子桁", L"ﾗｯｸ/親桁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.code)));
        EXPECT_EQ(RackBeamPartCode(c.type, c.code, c.beam), c.newCode);
        EXPECT_EQ(RackBeamPartName(c.type, c.code, c.beam, c.name), c.newName);
    }
}

// The 3D view's test add-in, listed in the Addin folder: each refresh prints the records it is
// handed, with the 3D part fields of those that carry them.
class RackCommit3DRecordTest : public RackRouteCallbacksTest {
protected:
    void ListTheTestView(const char* options)
    {
        UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program", options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        host::ClearFileCache();
        const fs::path addins = Installation() / "Program" / "Addin";
        fs::create_directories(addins);
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx",
                      fs::copy_options::overwrite_existing);
        WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
    }
    // What the refreshes since the transcript was last cleared handed over, their lines joined.
    static std::wstring HandedOver()
    {
        std::wstring all;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.starts_with(L"TestRefresh3D"))
                all += line + L" ";
        return all;
    }
    // The part's last record as the add-in printed it ("<handle>/<block>/<mode>[/...]"); empty
    // when none was handed over.
    static std::wstring RecordOf(const std::wstring& handed, host::ObjectId id)
    {
        const std::wstring start = L" " + id.GetHandle().ToText() + L"/";
        const std::size_t at = handed.rfind(start);
        if (at == std::wstring::npos)
            return {};
        const std::size_t end = handed.find(L' ', at + 1);
        return handed.substr(at + 1, end == std::wstring::npos ? std::wstring::npos : end - at - 1);
    }
    // The fields after the block name: "<mode>/<3D name>/<VsNo>/<part type>".
    static std::wstring FieldsAfterBlock(const std::wstring& record)
    {
        std::size_t at = record.find(L'/');
        at = at == std::wstring::npos ? at : record.find(L'/', at + 1);
        return at == std::wstring::npos ? std::wstring() : record.substr(at + 1);
    }
    static std::wstring LinkField(host::ObjectId id, std::size_t index)
    {
        const std::wstring link = Link(id);
        std::size_t from = 0;
        for (std::size_t i = 0; i < index && from != std::wstring::npos; ++i)
            from = link.find(L'|', from) == std::wstring::npos ? std::wstring::npos
                                                                : link.find(L'|', from) + 1;
        if (from == std::wstring::npos)
            return {};
        return link.substr(from, link.find(L'|', from) - from);
    }
};

// The parts an accepted point commits reach the 3D view when the commit resumes the updates:
// every piece and fitting with its code from KX_LINK as the 3D name, field 2 as its view number
// and its part type.
TEST_F(RackCommit3DRecordTest, CommittedPartsReachThe3DViewWithNameViewNumberAndType)
{
    ListTheTestView("");
    ASSERT_NO_FATAL_FAILURE(OpenEmpty());
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1), 0);
    host::Transcript::Get().Clear();
    ASSERT_EQ(Click({2500, 0, 0}), 0);
    std::wstring heard = HandedOver();
    ASSERT_EQ(palette.m_ids.size(), 1u);
    const host::ObjectId first = palette.m_ids.front();
    EXPECT_EQ(FieldsAfterBlock(RecordOf(heard, first)), L"0/LRDF0/1/1")
        << host::ToUtf8(heard);

    (void)Notify({2500, 1500, 0}, 0);
    host::Transcript::Get().Clear();
    ASSERT_EQ(Click({2500, 3000, 0}), 0);
    heard = HandedOver();
    const host::ObjectIdList& ids = palette.m_ids;
    int bends = 0, pieces = 0;
    for (const host::ObjectId id : ids) {
        const int type = GetRackPartType(id);
        const std::wstring record = RecordOf(heard, id);
        ASSERT_FALSE(record.empty()) << "part of type " << type << " not handed over: "
                                     << host::ToUtf8(heard);
        const std::wstring expected = L"0/" + LinkField(id, 3) + L"/" +
                                      std::to_wstring(host::WtoI(LinkField(id, 2))) + L"/" +
                                      std::to_wstring(type);
        EXPECT_EQ(FieldsAfterBlock(record), expected);
        bends += type == kBendType ? 1 : 0;
        pieces += type == kStraightType ? 1 : 0;
    }
    EXPECT_EQ(bends, 1);
    EXPECT_EQ(pieces, 2) << "the cut piece and the new one";
    const auto bend = std::find_if(ids.begin(), ids.end(), [](host::ObjectId id) {
        return GetRackPartType(id) == kBendType;
    });
    ASSERT_NE(bend, ids.end());
    EXPECT_TRUE(FieldsAfterBlock(RecordOf(heard, *bend)).starts_with(L"0/LJDF20/"));
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

// A route that rises from equipment: the committed riser section is recorded with its fields,
// and the equipment under it is handed over too (no rack record: mode 0 and nothing more).
TEST_F(RackCommit3DRecordTest, TheEquipmentARouteRisesFromIsHandedOverWithTheRiser)
{
    ListTheTestView("CABLERACK_SLOPEROUTE=ON");
    ASSERT_NO_FATAL_FAILURE(Open(RackScene::Equipment));
    const host::ObjectId equipment = Part(L"KK-001");
    FirstPreview();
    ASSERT_EQ(Notify({0, 0, 0}, 1, equipment), 0);
    host::Transcript::Get().Clear();
    // Accepted without a move first: a move shows the level change only with the palette's
    // equipment-riser list at 有, which the test palette (no window) does not have.
    ASSERT_EQ(Notify({3000, 0, 0}, 1), 0);
    const std::wstring heard = HandedOver();
    const host::ObjectIdList& ids = palette.m_ids;
    const auto riser = std::find_if(ids.begin(), ids.end(), [](host::ObjectId id) {
        return GetRackPartType(id) == kRiserType;
    });
    ASSERT_NE(riser, ids.end()) << "the level change at the port is committed";
    EXPECT_EQ(FieldsAfterBlock(RecordOf(heard, *riser)),
              L"0/" + LinkField(*riser, 3) + L"/" +
                  std::to_wstring(host::WtoI(LinkField(*riser, 2))) + L"/6");
    EXPECT_TRUE(LinkField(*riser, 3).starts_with(L"LRDF")) << host::ToUtf8(Link(*riser));
    EXPECT_EQ(FieldsAfterBlock(RecordOf(heard, equipment)), L"0")
        << host::ToUtf8(heard);
}

}  // namespace
}  // namespace tarvo::rack
