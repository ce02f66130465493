// The flexible-pipe palette as KX_VIEW_KPIPE makes it on the sample parts library: the divisions
// and uses of the folders, the part table's height, the materials and their diameters and tee
// folders, the fields normalised when they are left, the entities a route drag may locate, the
// take-over of a picked pipe part's settings, and the engine's small rules (display factor, part
// kinds, the branch fitting an angle calls for). A locked current layer refuses a route's start.
#include "route_drawing_fixture.h"

#include "tarvo/flexduct/pipe/kpipe_engine_state.h"
#include "tarvo/flexduct/pipe/kpipe_palette_host.h"
#include "tarvo/flexduct/pipe/kpipe_route_engine.h"
#include "tarvo/flexduct/pipe/kpipe_route_values.h"
#include "tarvo/flexduct/pipe/kpipe_tees.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"
#include "tarvo/flexduct/pipe/kpipe_view_ids.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/chosen_part.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/file_cache.h"

#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = flexpipe::view_ids;
namespace ctl = duct::controls;

// The texts come back in the order of the list, so the comparisons in the tests check the order as
// well as the content.
std::vector<std::wstring> ItemsOf(host::WindowHandle list)
{
    std::vector<std::wstring> items;
    for (int i = 0; i < ctl::Count(list); ++i)
        items.push_back(ctl::ItemText(list, i));
    return items;
}

// Each test gets a fresh palette built from copied sample folders. The tests drive it through the
// window messages its controls would send and then read back the controls, its members and the
// entities drawn.
class KPipePaletteTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The settings, the settings file name and the sample folders have to be in place before
        // the palette is shown, because it fills its lists from them as it opens.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\経路部品\\配管部品\n");
        m_savedSettingsFile = KXCE_INIFILE;
        KXCE_INIFILE = L"QZMEAEEEE2017.ini";
        // Files cached by an earlier test are dropped, so that the palette reads this test's
        // copies.
        host::ClearFileCache();
        CopySampleFolders({"Parts/経路/可とう配管", "Parts/経路部品/配管部品/可とう配管継手",
                           "System/材質/可とう配管"});
        // A fatal failure inside the copying helper returns only from that helper. Without this
        // check the palette would be opened on incomplete folders.
        if (HasFatalFailure())
            return;
        flexpipe::ShowFlexPipePalette();
        palette = flexpipe::PipePaletteWindow();
        ASSERT_NE(palette, nullptr);
    }
    void TearDown() override
    {
        // The palette goes first, while the settings and the drawing it was opened on still exist.
        // The settings file name is shared beyond this fixture and is put back for the tests that
        // follow.
        flexpipe::ResetFlexPipePalette();
        // A route's start switches document activation off until its command ends.
        (void)host::DocumentManager::Get().EnableActivation();
        KXCE_INIFILE = m_savedSettingsFile;
        RouteDrawingTest::TearDown();
    }

    host::WindowHandle List(int id) const { return palette->Item(id); }
    // Selecting the entry and announcing it are separate steps. The announcement is what lets the
    // palette reload the lists that depend on the choice.
    void Choose(int id, int index)
    {
        ctl::Select(List(id), index);
        ctl::AnnounceSelection(palette->Handle(), id, List(id));
    }
    // The text is set directly and the message a combo box sends on losing the focus follows, so
    // the palette's normalising runs without any real change of focus.
    void Leave(int id, const std::wstring& text)
    {
        List(id).SetText(text);
        (void)host::Send(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kComboKillFocus)),
                         List(id).AsLParam());
    }

    // This points to the palette's one shared window, which the fixture does not own. It must not
    // be used after the reset in TearDown.
    CKPipeView* palette = nullptr;
    std::wstring m_savedSettingsFile;
};

// The lists depend on one another from the top down: the division gives the uses, the use gives
// the part table with its height, and the material gives the diameters and the tee folder. Each
// takes its first entry here, so the height 2800 belongs to 給水 and 架橋ポリ管.
TEST_F(KPipePaletteTest, OpensWithTheFirstDivisionUseAndMaterialOfTheFolders)
{
    EXPECT_EQ(ItemsOf(List(ids::kDivisionList)), (std::vector<std::wstring>{L"給水", L"ガス"}));
    EXPECT_EQ(ItemsOf(List(ids::kUseList)),
              (std::vector<std::wstring>{L"架橋ポリ管", L"ポリブテン管"}));
    EXPECT_EQ(ItemsOf(List(ids::kMaterialList)), (std::vector<std::wstring>{L"CF", L"PB"}));
    EXPECT_EQ(ItemsOf(List(ids::kDiameterList)),
              (std::vector<std::wstring>{L"10", L"13", L"16", L"20"}));
    EXPECT_EQ(ctl::SelectedText(List(ids::kHeightList)), L"2800");
    EXPECT_EQ(ctl::SelectedText(List(ids::kRadiusList)), L"400");
    EXPECT_EQ(palette->m_strBendKey, L"CF");
    EXPECT_EQ(palette->m_strTeeFolder, L"可とう配管継手\\CF");
    EXPECT_TRUE(palette->m_strPartTable.ends_with(L"\\給水\\架橋ポリ管\\架橋ポリ管.csv"))
        << host::ToUtf8(palette->m_strPartTable);
    ASSERT_EQ(palette->m_useRows.size(), 2u);
    EXPECT_EQ(palette->m_useRows[0][0], L"KP01");
    // A second opening shows the same palette.
    flexpipe::ShowFlexPipePalette();
    EXPECT_EQ(flexpipe::PipePaletteWindow(), palette);
}

TEST_F(KPipePaletteTest, TheRiserButtonSendsTheSingleLineRiserDrawingWhenItExists)
{
    const auto pressRiser = [this] {
        (void)host::Send(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kRiser),
                                          static_cast<unsigned>(host::notify::kButtonClicked)),
                         List(ids::kRiser).AsLParam());
    };
    (void)TakeSentCommands();
    // Both values are set to something the button would not produce, so the checks can tell a
    // value that was changed from one that was left alone.
    ChosenPart().ChosenDoubleLine = true;
    ChosenPart().ChosenPartDrawing = L"earlier.dxf";
    pressRiser();
    EXPECT_FALSE(ChosenPart().ChosenDoubleLine) << "single-line even when nothing is placed";
    EXPECT_EQ(ChosenPart().ChosenPartDrawing, L"earlier.dxf") << "no riser drawing in the library";
    EXPECT_TRUE(TakeSentCommands().empty());

    // SetUp does not copy this folder, which is why the first press found no drawing.
    const fs::path others = Installation() / fs::u8path("Parts/経路部品/配管部品/その他部品");
    std::error_code error;
    fs::create_directories(others, error);
    // The copy reports through the same error code as the folder creation. If the folder could not
    // be made, the copy into it fails too, so one check covers both.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" /
                      fs::u8path("Parts/経路部品/配管部品/その他部品/単線立管-01.dxf"),
                  others / fs::u8path("単線立管-01.dxf"), fs::copy_options::overwrite_existing,
                  error);
    ASSERT_FALSE(error) << error.message();
    // The first press has already looked for the drawing. Clearing the cache makes the second
    // press see the file that has been added since.
    host::ClearFileCache();
    ChosenPart().ChosenDoubleLine = true;
    pressRiser();
    EXPECT_FALSE(ChosenPart().ChosenDoubleLine);
    EXPECT_TRUE(ChosenPart().ChosenPartDrawing.ends_with(L"\\その他部品\\単線立管-01.dxf"))
        << host::ToUtf8(ChosenPart().ChosenPartDrawing);
    // The blank at the end is part of the command string and has to be kept in the comparison.
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_KPIPE_STAND "}));
    // The chosen part is shared state, so it is reset to keep the riser drawing from reaching
    // other tests.
    ResetChosenPart();
}

TEST_F(KPipePaletteTest, ADivisionChangeReloadsUsesTableHeightAndMaterials)
{
    // Entry 1 is ガス. One announced change has to carry through the whole chain, down to the
    // diameters and the tee folder, with no further action on the lists below.
    Choose(ids::kDivisionList, 1);
    EXPECT_EQ(ItemsOf(List(ids::kUseList)),
              (std::vector<std::wstring>{L"ガスフレキ", L"被覆フレキ"}));
    EXPECT_EQ(ctl::SelectedText(List(ids::kUseList)), L"ガスフレキ");
    EXPECT_EQ(ctl::SelectedText(List(ids::kHeightList)), L"2600");
    EXPECT_EQ(ItemsOf(List(ids::kMaterialList)), (std::vector<std::wstring>{L"CS"}));
    EXPECT_EQ(ItemsOf(List(ids::kDiameterList)),
              (std::vector<std::wstring>{L"15", L"20", L"25", L"40"}));
    EXPECT_EQ(palette->m_strBendKey, L"CS");
    EXPECT_EQ(palette->m_strTeeFolder, L"可とう配管継手\\CS");
    // A product text beginning "%" shows four blanks; an empty height in the table gives "0".
    ASSERT_EQ(palette->m_useRows.size(), 2u);
    EXPECT_EQ(palette->m_useRows[1][0], L"    ");
    // The second use has its own part table. Its empty height must replace the 2600 of the first
    // use and not leave it standing.
    Choose(ids::kUseList, 1);
    EXPECT_EQ(ctl::SelectedText(List(ids::kHeightList)), L"0");
    EXPECT_TRUE(palette->m_strPartTable.ends_with(L"\\被覆フレキ.csv"));
}

TEST_F(KPipePaletteTest, AMaterialChangeKeepsTheDiameterAndTakesItsTeeFolder)
{
    Choose(ids::kDiameterList, 2);  // 16
    // This stores the chosen diameter in the palette before the material change refills the list.
    palette->ReadControls();
    Choose(ids::kMaterialList, 1);  // PB
    EXPECT_EQ(ItemsOf(List(ids::kDiameterList)),
              (std::vector<std::wstring>{L"13", L"16", L"20"}));
    // The diameter is kept by its text and not by its position: 16 is entry 2 for CF but entry 1
    // for PB. Keeping the index would select 20.
    EXPECT_EQ(ctl::SelectedText(List(ids::kDiameterList)), L"16");
    EXPECT_EQ(palette->m_strTeeFolder, L"可とう配管継手\\PB");
    // A diameter the new material lacks gives way to its first.
    Choose(ids::kMaterialList, 0);
    Choose(ids::kDiameterList, 0);  // 10
    palette->ReadControls();
    Choose(ids::kMaterialList, 1);
    EXPECT_EQ(ctl::SelectedText(List(ids::kDiameterList)), L"13");
}

TEST_F(KPipePaletteTest, FieldsLeftShowWholeNumbersAndARadiusAboveZero)
{
    struct Case {
        int id;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    // A radius that is zero, negative or not a number becomes 150. A height may be negative, and
    // its fraction is cut towards zero, so -300.5 gives -300 and not -301. Blanks around a number
    // are ignored.
    const Case cases[] = {
        {ids::kRadiusList, L"0", L"150"},        {ids::kRadiusList, L"-20", L"150"},
        {ids::kRadiusList, L" 250.9 ", L"250"},  {ids::kRadiusList, L"abc", L"150"},
        {ids::kHeightList, L"2550.7", L"2550"},  {ids::kHeightList, L"-300.5", L"-300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        Leave(c.id, c.typed);
        EXPECT_EQ(List(c.id).Text(), c.shown);
    }
}

TEST_F(KPipePaletteTest, ARouteDragLocatesEquipmentAndPipePartsOnly)
{
    struct Case {
        std::optional<int> kind;
        host::LResult answer;
    };
    // An answer of 0 accepts the entity and 1 refuses it. Kinds 0 and 1 are accepted, while kinds
    // 2 and 3 and a part without any kind are refused.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {std::nullopt, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? *c.kind : -1);
        const host::ObjectId part =
            builder->Piece(L"RT-" + std::to_wstring(c.kind.value_or(9)), {0, 0, 0},
                           {100, 0, 0}, c.kind);
        // The message carries the address of this local record. That works because Send returns
        // the answer only after the palette has handled the message.
        dragdata data;
        data.locate.id = part;
        EXPECT_EQ(host::Send(palette->Handle(), DRAGMSG_LOCATE, 0,
                             reinterpret_cast<host::LParam>(&data)),
                  c.answer);
    }
}

TEST_F(KPipePaletteTest, APickedPipePartHandsItsSettingsToThePalette)
{
    // SSP1 "25x40x8" without S120: the diameter is 40.
    const host::ObjectId pipe = builder->Place(
        {.name = L"RT-500",
         .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
         .linkRecord = L"1|ガス|ガスフレキ|GF01|CS|0|",
         .attributes = {{L"S401", L"3000"}, {L"SSP1", L"25x40x8"}, {L"S120", L""}}});
    // The link record supplies division, use and material, and the attributes supply height and
    // diameter. The palette was opened on 給水, so its lists must be reloaded for ガス before the
    // other values can be selected. The picked height 3000 has to win over the 2600 that this
    // reload takes from the part table.
    EXPECT_EQ(KPipeCore_TakeOverPartSettings(pipe, *palette), 0);
    EXPECT_EQ(ctl::SelectedText(List(ids::kDivisionList)), L"ガス");
    EXPECT_EQ(ctl::SelectedText(List(ids::kUseList)), L"ガスフレキ");
    EXPECT_EQ(ctl::SelectedText(List(ids::kMaterialList)), L"CS");
    EXPECT_EQ(ctl::SelectedText(List(ids::kHeightList)), L"3000");
    EXPECT_EQ(ctl::SelectedText(List(ids::kDiameterList)), L"40");

    // Equipment changes nothing; parts without a link or of other kinds are refused.
    const host::ObjectId equipment =
        builder->Place({.name = L"KK-1", .linkRecord = L"0|x|y|", .attributes = {{L"S401", L"10"}}});
    // The result 0 means only that the part is not refused. The equipment's own level of 10 must
    // not replace the 3000 taken from the pipe.
    EXPECT_EQ(KPipeCore_TakeOverPartSettings(equipment, *palette), 0);
    EXPECT_EQ(ctl::SelectedText(List(ids::kHeightList)), L"3000");
    const host::ObjectId duct = builder->Place({.name = L"RT-2", .linkRecord = L"2|a|b|"});
    EXPECT_EQ(KPipeCore_TakeOverPartSettings(duct, *palette), -1);
    const host::ObjectId bare = builder->Place({.name = L"RT-3"});
    EXPECT_EQ(KPipeCore_TakeOverPartSettings(bare, *palette), -1);
}

TEST_F(KPipePaletteTest, ALockedCurrentLayerRefusesTheStart)
{
    // This puts the start callback at the front of the route callbacks. Each test that runs a
    // route from its start needs it first, since a successful start replaces that entry.
    KPipeCore_SetUp();
    CDrag drag;
    (void)drag.Append(new host::Line(), L"RT x", 1);
    // The palette keeps a plain pointer to this local drag. It is set back to null at the end,
    // before the drag goes out of scope.
    palette->m_pDrag = &drag;
    drag.Data().drag = &drag;
    drag.Data().point = host::Point3d(10, 10, 0);
    host::ObjectIdList drawn;
    {
        // The inner block closes the layer before the callback runs, so the callback does not meet
        // a layer still open for writing.
        auto layer = host::OpenForWrite<host::LayerRecord>(Db().CurrentLayer());
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    // A refused start returns 1 and leaves itself at the front of the callbacks, so the same step
    // can be tried again. After the layer is unlocked the identical call returns 0 and hands over
    // to tracking.
    EXPECT_EQ(KPipeCore_StartCallback(&drag.Data(), drawn, *palette, 1), 1);
    EXPECT_EQ(KPipeCore_RouteCallbacks().front(), &KPipeCore_StartCallback);
    {
        auto layer = host::OpenForWrite<host::LayerRecord>(Db().CurrentLayer());
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(false), host::Status::Ok);
    }
    EXPECT_EQ(KPipeCore_StartCallback(&drag.Data(), drawn, *palette, 1), 0);
    EXPECT_EQ(KPipeCore_RouteCallbacks().front(), &KPipeCore_TrackCallback);
    palette->m_pDrag = nullptr;
}

TEST_F(KPipePaletteTest, APieceFromEquipmentRecordsTheRiseOnlyWhenTheHeightsDiffer)
{
    struct Case {
        const wchar_t* equipmentLevel;
        const char* rise;  // S390, empty for none
    };
    // The palette's height is 2800, from the table it opened with. The rise is the size of the
    // difference without a sign: 3300 and 2300 both give 500. At 2800 there is no difference and
    // S390 reads as empty.
    const Case cases[] = {{L"2800", ""}, {L"3300", "500"}, {L"2300", "500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.equipmentLevel));
        const host::ObjectId equipment =
            builder->Place({.name = L"KK-1",
                            .connectMarks = {{0, 0, 0}},
                            .at = {0, 0, 0},
                            .linkRecord = L"0|機器|FCU|",
                            .attributes = {{L"S401", c.equipmentLevel}}});
        // The callbacks are set up again in each round, because the previous round left tracking
        // at the front.
        KPipeCore_SetUp();
        CDrag drag;
        (void)drag.Append(new host::Line(), L"RT x", 1);
        palette->m_pDrag = &drag;
        dragdata& data = drag.Data();
        data.drag = &drag;
        host::ObjectIdList drawn;
        data.point = host::Point3d(5, 5, 0);
        // The equipment is passed as the located entity, and this is what makes it the origin of
        // the route. The start puts nothing else in the list, so after one tracked piece it holds
        // the equipment and then the piece.
        data.locate.ids = {equipment};
        ASSERT_EQ(KPipeCore_StartCallback(&data, drawn, *palette, 0), 0);
        data.point = host::Point3d(1000, 0, 0);
        ASSERT_EQ(KPipeCore_TrackCallback(&data, drawn, *palette, 1), 0);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn.front(), equipment);
        CAttributeData attributes;
        EXPECT_EQ(host::ToUtf8(attributes.GetValueAttID(drawn.back(), L"S390")), c.rise);
        palette->m_pDrag = nullptr;
    }
}

TEST_F(KPipePaletteTest, AnEndAtEquipmentTurnsAtACornerOnTheLastPieceAtTheSnapAngle)
{
    // The last piece runs from (0,0) to (1000,0); the equipment's connection point is (1500,300):
    // at 45 degrees the route turns at (1200,0) toward it.
    const host::ObjectId piece = builder->Piece(L"RT-7", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId equipment = builder->Place(
        {.name = L"KK-2", .connectMarks = {{1500, 300, 0}}, .linkRecord = L"0|機器|FCU|"});
    KPipeCore_SetUp();
    // The route is taken as already running, so tracking is installed directly and the start
    // callback is skipped. The list of drawn entities is filled by hand with the last piece for
    // the same reason.
    KPipeCore_RouteCallbacks().assign({&KPipeCore_TrackCallback});
    CDrag drag;
    palette->m_pDrag = &drag;
    dragdata& data = drag.Data();
    data.drag = &drag;
    const host::Point3d snapBase(1000, 0, 0);
    // The snap base is the end of the last piece. The connection point lies 300 off the line of
    // that piece, and at 45 degrees the slanted leg also covers 300 along it, so the corner is at
    // 1500 - 300 = 1200.
    drag.SetSnapAngle(45.0, &snapBase);
    (void)drag.Append(new host::Line({1000, 0, 0}, {1000, 0, 0}), L"RT x", 1);
    host::ObjectIdList drawn{piece};
    // The cursor is only near the connection point. The end point must still become exactly
    // (1500,300), taken from the equipment and not from the cursor.
    data.point = host::Point3d(1490, 290, 0);
    data.locate.ids = {equipment};
    // Tracking does not draw the end itself. It replaces its own entry with the corrected-end
    // callback and asks the drag to terminate at the connection point.
    ASSERT_EQ(KPipeCore_TrackCallback(&data, drawn, *palette, 0), 0);
    ASSERT_EQ(KPipeCore_RouteCallbacks().size(), 1u);
    EXPECT_EQ(KPipeCore_RouteCallbacks().front(), &KPipeCore_CorrectedEndCallback);
    EXPECT_EQ(data.terminate, 1);
    EXPECT_TRUE(data.terminatePoint.IsEqualTo(host::Point3d(1500, 300, 0)));

    // No drag loop runs here, so the test passes the termination point on itself.
    data.point = data.terminatePoint;
    EXPECT_EQ(KPipeCore_CorrectedEndCallback(&data, drawn, *palette, 1), 1);
    host::Point3d s, e;
    // The existing piece is lengthened from 1000 to 1200 and no separate straight piece is added.
    // The list therefore gains only the slanted piece and the equipment, which comes last.
    ASSERT_EQ(RuleComn_rootPoint(piece, s, e, false), 0);
    EXPECT_TRUE(s.IsEqualTo(host::Point3d(0, 0, 0)));
    EXPECT_TRUE(e.IsEqualTo(host::Point3d(1200, 0, 0))) << e.x << "," << e.y;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.back(), equipment);
    ASSERT_EQ(RuleComn_rootPoint(drawn[1], s, e, false), 0);
    EXPECT_TRUE(s.IsEqualTo(host::Point3d(1200, 0, 0))) << s.x << "," << s.y;
    EXPECT_TRUE(e.IsEqualTo(host::Point3d(1500, 300, 0))) << e.x << "," << e.y;
    palette->m_pDrag = nullptr;
    drag.RemoveAll(1);
}

// The tee previews' texts and shown flags, tag first.
std::vector<std::pair<std::wstring, int>> TeePreviews(const CDrag& drag)
{
    std::vector<std::pair<std::wstring, int>> previews;
    for (int i = 0; i < drag.Length(); ++i) {
        int flag = 0;
        std::wstring text;
        // The drag also holds other entities, such as the line labelled "RT x". The first letter
        // of the text tells the tee previews from them.
        if (drag.At(i, &flag, &text) != nullptr && text.starts_with(L"T"))
            previews.emplace_back(text, flag);
    }
    return previews;
}

TEST_F(KPipePaletteTest, ABranchShowsTheFittingItsAngleCallsForFromTheMaterialsTeeFolder)
{
    const host::ObjectId route = builder->Piece(L"RT-9", {0, 0, 0}, {3000, 0, 0}, 1);
    KPipeCore_SetUp();
    CDrag drag;
    palette->m_pDrag = &drag;
    drag.Data().drag = &drag;
    const host::Point3d base(1500, 0, 0);
    // The previews go into the drag through the palette's pointer, so m_pDrag has to be set before
    // this call. The returned line stands for the new branch piece, and the loop below turns it.
    host::Line* line = KPipeCore_MakeTeePreviews(base, *palette);
    ASSERT_NE(line, nullptr);
    auto previews = TeePreviews(drag);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(previews[0].first.starts_with(L"T45 ") &&
                previews[0].first.ends_with(L"\\CF\\Y.csv"))
        << host::ToUtf8(previews[0].first);
    EXPECT_TRUE(previews[1].first.starts_with(L"T90 ") &&
                previews[1].first.ends_with(L"\\CF\\T.csv"))
        << host::ToUtf8(previews[1].first);

    // The angle between the route line and the new piece decides which one is shown.
    struct Case {
        double degrees;
        int fortyFive, ninety;
    };
    // The direction of the route line does not matter: 135 and 225 are both 45 degrees off it, and
    // 270 is as square to it as 90. At 60 and 0 degrees no fitting applies, so both previews must
    // be hidden.
    const Case cases[] = {{45, 1, 0}, {135, 1, 0}, {225, 1, 0}, {90, 0, 1}, {270, 0, 1},
                          {60, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double r = c.degrees * 3.14159265358979323846 / 180.0;
        // The end is computed with sine and cosine, so it is not exactly on the axis at 90 or 270
        // degrees. The choice of fitting has to tolerate that rounding.
        line->SetEnd(host::Point3d(base.x + 1000 * std::cos(r), base.y + 1000 * std::sin(r), 0));
        KPipeCore_OrientTeePreview(*palette, *line, route);
        previews = TeePreviews(drag);
        ASSERT_EQ(previews.size(), 2u);
        EXPECT_EQ(previews[0].second, c.fortyFive);
        EXPECT_EQ(previews[1].second, c.ninety);
    }

    // A new material's tee folder rebuilds the previews at the next move of a branch.
    flexpipe::KPipeEngine().teeStart = true;
    flexpipe::KPipeEngine().teeBase = base;
    KPipeCore_RouteCallbacks().assign({&KPipeCore_TrackCallback});
    Choose(ids::kMaterialList, 1);  // PB
    ASSERT_EQ(palette->m_strTeeFolder, L"可とう配管継手\\PB");
    host::ObjectIdList drawn{route};
    drag.Data().point = host::Point3d(1500, -1000, 0);
    // Tracking notices the new folder at this move. There must still be exactly two previews
    // afterwards, so the old pair has to be removed and not merely added to.
    EXPECT_EQ(KPipeCore_TrackCallback(&drag.Data(), drawn, *palette, 0), 0);
    previews = TeePreviews(drag);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(previews[0].first.ends_with(L"\\PB\\Y.csv")) << host::ToUtf8(previews[0].first);
    EXPECT_TRUE(previews[1].first.ends_with(L"\\PB\\T.csv")) << host::ToUtf8(previews[1].first);
    // Straight down from the route: the tee.
    EXPECT_EQ(previews[0].second, 0);
    EXPECT_EQ(previews[1].second, 1);
    palette->m_pDrag = nullptr;
    drag.RemoveAll(1);
}

TEST(KPipeRouteValues, DisplayFactorsFollowTheScaleBands)
{
    // As quotients, 50 and 30 are divided by 80, then 20, 100 and 150 by 100, and 250 and 0.5 by
    // 125. The divisor does not simply grow with the scale, so a change to one band needs its
    // neighbours checked.
    const std::pair<double, double> cases[] = {{50, 0.625}, {20, 0.2}, {150, 1.5}, {250, 2.0},
                                               {100, 1.0}, {0.5, 0.004}, {30, 0.375}};
    for (const auto& [scale, factor] : cases)
        EXPECT_DOUBLE_EQ(flexpipe::DisplayFactor(scale), factor) << scale;
}

TEST(KPipeRouteValues, PartKindsByPartName)
{
    using namespace flexpipe;
    // Longer prefixes have to be tested before shorter ones: RBSL and RBST before RBS, and all of
    // these before the plain RB, which takes whatever is left. RBT9-2 is a T bend because its T
    // comes before the digit.
    const std::pair<const wchar_t*, PartKind> cases[] = {
        {L"KK-FCU", kPartEquipment}, {L"RT-1", kPartRouteLine}, {L"RBL-1", kPartBendL},
        {L"RBT9-2", kPartBendT},     {L"RBC", kPartBendC},      {L"RBSL", kPartStandL},
        {L"RBST", kPartStandT},      {L"RBS-3", kPartRiser},    {L"RBR", kPartReducer},
        {L"RBE", kPartEnd},          {L"RB4", kPartFortyFive},  {L"RB9", kPartNinety},
        {L"RB-3", kPartOtherBend},   {L"RB", kPartOtherBend},   {L"XX", kPartNone},
        {L"", kPartNone}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(PartKindOfName(name), kind) << host::ToUtf8(name);
}

TEST(KPipeRouteValues, TheAngleBetweenRouteAndBranchChoosesTheFitting)
{
    using flexpipe::TeeChoice;
    struct Case {
        int route, piece;
        TeeChoice choice;
    };
    // Only the angle between the two lines counts. 170 and 35 differ by 135, which is 45 on the
    // other side. 350 and 35 differ by 315, which is 45 across the full turn.
    const Case cases[] = {{0, 45, TeeChoice::FortyFive},  {0, 135, TeeChoice::FortyFive},
                          {0, 90, TeeChoice::Ninety},     {0, 270, TeeChoice::Ninety},
                          {170, 35, TeeChoice::FortyFive}, {350, 35, TeeChoice::FortyFive},
                          {0, 60, TeeChoice::None},       {0, 0, TeeChoice::None},
                          {90, 180, TeeChoice::Ninety},   {10, 100, TeeChoice::Ninety}};
    for (const Case& c : cases)
        EXPECT_EQ(flexpipe::TeeForAngles(c.route, c.piece), c.choice) << c.route << " " << c.piece;
}

// Short texts are filled up with blanks on the right. A text beginning with "%" is blanked
// entirely, so GX does not show, and it looks the same as an empty one.
TEST(KPipeRouteValues, ProductColumnsAreFourWide)
{
    EXPECT_EQ(flexpipe::ProductColumn(L"KP01"), L"KP01");
    EXPECT_EQ(flexpipe::ProductColumn(L"AB"), L"AB  ");
    EXPECT_EQ(flexpipe::ProductColumn(L"%GX"), L"    ");
    EXPECT_EQ(flexpipe::ProductColumn(L""), L"    ");
}

}  // namespace
}  // namespace tarvo::testing
