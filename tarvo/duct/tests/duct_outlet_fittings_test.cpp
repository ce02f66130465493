// The air-outlet fitting command: the switch, the refusals, the picks that are passed over, the
// size slots put back on every way out, the fitting's height, position and records.
#include "tarvo/duct/commands/duct_outlet_fittings.h"

#include "duct_palette_drawing_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_outlet_records.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/palette/duct_wind_hole_dialog.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvo::testing {
namespace {

using duct::OutletFittingHeight;
using duct::OutletFittingPosition;

// The expected values show the rule. 2500 is the duct's underside, so the top face gives 2500 +
// 400 + 150 = 3050 and the bottom face 2500 - 150 = 2350. A side face starts from mid-height, 2500
// + 200, and adds the offset: 2750 for 50. A rectangular outlet gives up half its own height,
// hence 3050 - 100 = 2950 and 2700 - 50 = 2650, while a round one is not lowered.
TEST(DuctOutletPlacement, HeightByFace)
{
    struct Case {
        const char* name;
        int face;
        double offset, arm;
        bool rectangular;
        double outletHeight, expected;
    };
    // A duct at S401 2500, 400 high.
    const Case cases[] = {
        {"top face, round outlet, arm 150", 1, 0, 150, false, 0, 3050},
        {"top face, rectangular outlet 200 high", 1, 0, 150, true, 200, 2950},
        {"bottom face", 2, 0, 150, false, 0, 2350},
        {"side face with an offset", 0, 50, 150, false, 0, 2750},
        {"side face, rectangular outlet", 0, 0, 150, true, 100, 2650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(
            OutletFittingHeight(c.face, 2500, 400, c.offset, c.arm, c.rectangular, c.outletHeight),
            c.expected);
    }
}

// On a side face the outlet stands half the duct width plus the arm away from the axis, 200 + 150
// = 350, and the offset of 30 plays no part here. On the top and bottom faces the arm drops out
// and only the offset shifts the foot sideways: side 2 goes left of the axis, side 1 right, so on
// a northward axis side 1 gives x = 1030.
TEST(DuctOutletPlacement, PositionByFaceAndSide)
{
    struct Case {
        const char* name;
        int face, side;
        double axisDeg;
        host::Point3d expected;
    };
    // Foot (1000, 0); duct 400 wide; arm 150; offset 30.
    const Case cases[] = {
        {"side face, side 1: to the right of an eastward axis", 0, 1, 0, {1000, -350, 0}},
        {"side face, side 2: to the left", 0, 2, 0, {1000, 350, 0}},
        {"top face moves by the offset", 1, 2, 0, {1000, 30, 0}},
        {"bottom face on a northward axis", 2, 1, 90, {1030, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::Point3d at =
            OutletFittingPosition(c.face, {1000, 0, 0}, c.axisDeg, c.side, 400, 150, 30);
        // The tolerance absorbs the rounding that turning by an angle in degrees brings in. Only x
        // and y are compared; the height has its own test above.
        EXPECT_NEAR(at.x, c.expected.x, 1e-9);
        EXPECT_NEAR(at.y, c.expected.y, 1e-9);
    }
}

// Queued window actions find the dialog by this title, so it has to match the caption exactly.
constexpr wchar_t kOutletDialogCaption[] = L"ダクト制気口継手配置";

class DuctOutletFittingsTest : public DuctPaletteDrawingTest {
protected:
    // The base fixture comes first because the rest works on what it sets up. The six slots get
    // distinct values, so a slot that is left changed or swapped with another shows up in a
    // comparison with kSlots. The transcript is cleared last so that the tests count only what the
    // commands print.
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        UseOutletSwitch("DUCT_SEIKIKOPARTS=ON");
        DuctCore_SetCurrentSizes(1, 2, 3, 4, 5, 6);
        host::Transcript::Get().Clear();
    }
    // Rewrites the settings and loads them again. The cache has to be emptied between the two
    // steps, or the load could still see the previous text. The closing check expects the switch
    // to be on for exactly the ON text and off for anything else, including empty options.
    void UseOutletSwitch(const std::string& options)
    {
        UseSettingsText("", options);
        host::ClearFileCache();  // the settings are read through the file cache
        DuctView_LoadOptions();
        ASSERT_EQ(duct::DuctOptions().outletFittings, options == "DUCT_SEIKIKOPARTS=ON");
    }
    static std::array<double, 6> Slots()
    {
        std::array<double, 6> s{};
        DuctCore_GetSixSizes(s[0], s[1], s[2], s[3], s[4], s[5]);
        return s;
    }
    // Counts how often the resource text with this id occurs in the transcript text. One leading
    // line break is dropped from the pattern, since otherwise a message that opens a new line
    // would not be found.
    static std::size_t Count(const std::wstring& text, unsigned id)
    {
        // The transcript starts a line where the text starts with a line break.
        std::wstring what = LoadText(id);
        if (what.starts_with(L"\n"))
            what.erase(0, 1);
        std::size_t count = 0;
        for (auto at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }
    // The pick names the part by its handle, so it does not depend on the view or on parts lying
    // close together. Like the other input helpers it only queues the answer; the command takes it
    // when it asks, so answers are pushed before the call and in the order of the prompts.
    static void PickPart(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void Type(const wchar_t* text) { host::InputQueue::Get().Push(host::TypedText{text}); }
    static void Esc() { host::InputQueue::Get().Push(host::EscapeKey{}); }
    static void ClickOk()
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = kOutletDialogCaption,
                                                    .controlId = host::kIdOk,
                                                    .verb = host::UiVerb::Click});
    }
    // Returns the command strings waiting on the document and empties the list, so a second call
    // in the same test reports only what was sent since the first.
    std::vector<std::wstring> Sent()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc->PendingStrings())
            sent.push_back(pending.text);
        doc->PendingStrings().clear();
        return sent;
    }
    static constexpr std::array<double, 6> kSlots{1, 2, 3, 4, 5, 6};
};

// An OK click is queued in advance so that a dialog opened by mistake would be answered and the
// run would go on to leave traces. With the switch off nobody takes the click, which is why the
// queue is cleared before the next round.
TEST_F(DuctOutletFittingsTest, NothingAtAllWithoutTheSwitch)
{
    for (const char* options : {"", "DUCT_SEIKIKOPARTS=OFF"}) {
        SCOPED_TRACE(options);
        UseOutletSwitch(options);
        ClickOk();
        DuctView_PlaceAirOutletFittings();
        EXPECT_TRUE(host::Transcript::Get().Text().empty());
        EXPECT_TRUE(Sent().empty());
        host::InputQueue::Get().Clear();
    }
}

TEST_F(DuctOutletFittingsTest, RefusedInASectionDrawingAndWhileRunning)
{
    MakeLinkedSection();
    // Makes sure the section drawing really is the current document; otherwise the refusal below
    // would not be what is tested.
    ASSERT_EQ(CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()), 2);
    DuctView_PlaceAirOutletFittings();
    EXPECT_EQ(Count(host::Transcript::Get().Text(), res::kOutletInSectionRefused), 1u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DuctOutletFittingsTest, TheDialogsValuesAreKeptAndTheRebuildFollowsOk)
{
    // A value preset on the palette has to survive the dialog untouched. Of the three checked
    // below, 25 comes from here, 45 is typed into the rotation field, and 90 is there without any
    // input from the test.
    Palette().m_outletParams[0] = 25;
    host::InputQueue::Get().Push(host::UiAction{.windowCaption = kOutletDialogCaption,
                                                .controlId = duct::wind_hole::kRotationEdit,
                                                .verb = host::UiVerb::Set,
                                                .value = std::wstring(L"45")});
    // OK has to be queued after the rotation edit, because the actions are taken in order and the
    // click closes the dialog.
    ClickOk();
    DuctView_PlaceAirOutletFittings();  // the pick then finds nothing to answer
    EXPECT_DOUBLE_EQ(Palette().m_outletParams[0], 25);
    EXPECT_DOUBLE_EQ(Palette().m_outletParams[1], 90);
    EXPECT_DOUBLE_EQ(Palette().m_outletParams[2], 45);
    EXPECT_EQ(Sent(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));
    EXPECT_FALSE(duct::DuctCommands().outletRunning);
    EXPECT_EQ(Slots(), kSlots);

    // The second run ends with Cancel: no rebuild command may be sent, and the running flag has to
    // be down again. The Sent() call above has already drained the first run's command, so an
    // empty list here speaks for this run alone.
    host::InputQueue::Get().Push(host::UiAction{.windowCaption = kOutletDialogCaption,
                                                .controlId = host::kIdCancel,
                                                .verb = host::UiVerb::Click});
    DuctView_PlaceAirOutletFittings();
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(duct::DuctCommands().outletRunning);
}

// The flag is raised by hand to stand for a run in progress. The refused start must leave it
// raised, since it belongs to the outer run, and must not send the rebuild command.
TEST_F(DuctOutletFittingsTest, NestedStartIsRefused)
{
    duct::DuctCommands().outletRunning = true;
    ClickOk();
    DuctView_PlaceAirOutletFittings();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(duct::DuctCommands().outletRunning);
}

TEST_F(DuctOutletFittingsTest, WrongPartsArePassedOverAndEveryEndPutsTheSlotsBack)
{
    const host::ObjectId rect =
        duct->DuctPiece(L"RT-0001", {0, 0, 0}, {2000, 0, 0}, 400, 400, 2500);
    const host::ObjectId round = duct->Piece(L"RT-0002", {0, 1000, 0}, {2000, 1000, 0}, 2,
                                             {{L"S016", L"MARU"}, {L"S401", L"2500"}});
    // Rectangular by its S016 value just like an ordinary duct; the $BD1 record is what sets it
    // apart.
    const host::ObjectId bus = duct->Piece(L"RT-0003", {0, 2000, 0}, {2000, 2000, 0}, 2,
                                           {{L"S016", L"KAKU"}, {L"$BD1", L"1"}});
    const host::ObjectId pump = duct->Equipment(L"KK-PUMP", {0, 3000, 0}, {{0, 3000, 0}});
    struct Case {
        const char* name;
        std::function<void()> input;
    };
    // The inputs are functions, not ready-made queue entries, so each case fills the queue just
    // before its own run.
    const Case cases[] = {
        {"a round duct, a bus duct and equipment, then Escape",
         [&] {
             PickPart(round);
             PickPart(bus);
             PickPart(pump);
             Esc();
         }},
        {"Escape at the pick", [&] { Esc(); }},
        {"nothing more to answer", [] {}},
        {"the side point cancelled",
         [&] {
             PickPart(rect);
             Esc();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        c.input();
        EXPECT_EQ(DuctView_PlaceOutletFitting(0, 90, 0, 1, 150, 300, 200), 0);
        EXPECT_EQ(Count(host::Transcript::Get().Text(), res::kOutletPlaced), 0u);
        EXPECT_EQ(Slots(), kSlots);
        // An empty queue shows that a wrong part leads to another pick and does not end the
        // command: had the round duct stopped it, the two later picks and the Escape would still
        // be waiting.
        EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "every answer was taken";
        host::InputQueue::Get().Clear();
    }
}

TEST_F(DuctOutletFittingsTest, TopFacePlacementWritesTheRecordsAndTheFL)
{
    Show(1, 1, L"300");  // 丸ダクト: a round outlet
    Palette().m_strDivision = L"丸ダクト";
    const host::ObjectId rect =
        duct->DuctPiece(L"RT-0001", {0, 0, 0}, {2000, 0, 0}, 400, 400, 2500);
    duct->TurnIn3D(rect);
    const host::ObjectId route = duct->Group(L"*", {rect});
    ASSERT_FALSE(route.IsNull());
    // The arm of a round elbow of 90 degrees at D 150.
    DuctCore_SetCurrentSizes(150, 150, 300, 300, 200, 200);
    // The arm is worked out by the same elbow calculation, which reads the current size slots;
    // that is why they are set to the outlet's sizes first. Afterwards the marker values go back
    // in, so the later comparison with kSlots tests the command and not this preparation.
    double arm = 0.0;
    (void)DuctCore_CalcElbowLength(0, 0, 90, arm, 1);
    DuctCore_SetCurrentSizes(1, 2, 3, 4, 5, 6);

    const host::ObjectId round = duct->Piece(L"RT-0002", {0, 1000, 0}, {2000, 1000, 0}, 2,
                                             {{L"S016", L"MARU"}, {L"S401", L"2500"}});
    const host::ObjectId bus = duct->Piece(L"RT-0003", {0, 2000, 0}, {2000, 2000, 0}, 2,
                                           {{L"S016", L"KAKU"}, {L"$BD1", L"1"}});
    // The round and the bus duct are passed over: the fitting stands on the rectangular one.
    PickPart(round);
    PickPart(bus);
    PickPart(rect);
    // This point answers the side prompt. Its y of 300 lies left of the axis running from (0, 0)
    // to (2000, 0), which gives side 2, and its foot on the axis is (1000, 0).
    Type(L"1000,300");
    // Taken after all ducts are drawn, so that whatever is in model space later but not in this
    // list was made by the command.
    const host::ObjectIdList before =
        host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds();
    const int placed = DuctView_PlaceOutletFitting(0, 90, 0, 1, 150, 300, 200);
    EXPECT_EQ(Slots(), kSlots);
    // The top face with a round outlet: underside 2500 plus height 400 plus the arm, with nothing
    // taken off for the outlet's height. The palette holds it as text, so the expected value goes
    // through the same formatting and decimals setting.
    EXPECT_EQ(Palette().m_strFL,
              KxComn_RealFormat(2500 + 400 + arm, duct::DuctOptions().realDecimals, 1));
    ASSERT_EQ(placed, 1);
    EXPECT_EQ(Count(host::Transcript::Get().Text(), res::kOutletPlaced), 1u);

    host::ObjectIdList made =
        host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds();
    // Removing the earlier ids leaves the new entities; there must be exactly one, and the record
    // checks below rely on that.
    std::erase_if(made, [&](host::ObjectId id) {
        return std::find(before.begin(), before.end(), id) != before.end();
    });
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(RuleComn_getGroupID(made.front(), 2), route) << "the fitting joins the duct's route";
    // Side 2 (the point lies left of the eastward axis), the foot at (1000, 0).
    EXPECT_EQ(hostutil::XDataStrings(made.front(), duct::kPlanConnectDuctApp),
              (host::StringList{rect.GetHandle().ToText(), L"ADJ:0", L"A2:90", L"ROT:0", L"PSID:1",
                                L"SIDE:2", L"LRA:0"}));
    // The duct was drawn in 3D (three zero angles, no slope record).
    EXPECT_EQ(hostutil::XDataStrings(made.front(), duct::kOutletRotationApp),
              (host::StringList{L"0", L"0", L"0", L"1"}));
    // Only the presence of this record is checked, not its content.
    EXPECT_TRUE(hostutil::XDataStrings(made.front(), duct::kConnect3dApp));
}

}  // namespace
}  // namespace tarvo::testing
