// The main dialog bar kept in step with the duct palette, run against the stand-in duct palette
// and against the real one opened by its own opener with the sample parts library: a bar
// selection reaches the palette, which hears its own control's notification first; a palette
// selection reaches the bar; typed heights and ELs land in the palette's list and records. The
// real palette also answers the bar's calls: its records, its hatching reload and its route drag.
#include "bar_palette_fixture.h"
#include "tarvo/duct/tests/common_settings_name.h"
#include "stand_in_palettes.h"
#include "tarvo/app/bar/mirroring.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/duct/commands/duct_make_route.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/standin/pending_calls.h"

#include "hostutil/drag/drag_data.h"

#include "host/base/file_cache.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// OpenDuctPalette, HeightRecord and ElRecord branch on this value, so one test body runs unchanged
// against either palette.
enum class DuctSource { StandIn, Real };

// The commands the duct palette window received, in order, whichever palette it is.
struct DuctCommandLog {
    std::vector<PaletteNotification> commands;
    // The procedure the palette window had before LogDuctCommands replaced it. LogDuctCommands
    // calls it without a null check, so OpenDuctPalette has to store it before the window gets its
    // next message.
    host::WindowProc next = nullptr;
};
// A window procedure takes no context argument, so the log is a static that LogDuctCommands can
// reach. It outlives a single test, which is why SetUp resets it.
DuctCommandLog& DuctLog()
{
    static DuctCommandLog log;
    return log;
}
// Records the command before passing it on. Commands the palette triggers while handling this one
// therefore land behind it, and front() is the first notification the palette heard.
host::LResult LogDuctCommands(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                              host::LParam lParam)
{
    if (id == host::msg::kCommand)
        DuctLog().commands.push_back({static_cast<int>(host::LowWord(wParam)),
                                      static_cast<int>(host::HighWord(wParam))});
    return DuctLog().next(w, id, wParam, lParam);
}

class BarDuctPaletteTest : public BarPaletteTest, public ::testing::WithParamInterface<DuctSource> {
protected:
    void SetUp() override
    {
        BarPaletteTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        // Drops the commands and the saved procedure that an earlier test's window left in the
        // static log.
        DuctLog() = {};
        // The palette's folder lists read the main settings file under the common library's name.
        m_settingsName.emplace();
    }
    void TearDown() override
    {
        // Ended here and not left to the destructor, which would run only after the base class has
        // torn down. The order is the reverse of SetUp.
        m_settingsName.reset();
        host::ClearFileCache();
        BarPaletteTest::TearDown();
    }

    // Opens the duct palette of the source and starts logging its commands. The stand-in records
    // what the bar hands its records; the real palette keeps them itself.
    host::Dialog& OpenDuctPalette(DuctSource source)
    {
        if (source == DuctSource::StandIn) {
            PaletteCalls calls;
            // The two callbacks capture the fixture and write into its members, so HeightRecord
            // and ElRecord can read back what the bar handed over.
            calls.setHeightText = [this](const std::wstring& text) { m_heightRecord = text; };
            calls.setElText = [this](const std::wstring& text) { m_elRecord = text; };
            StandInPalette* palette = RegisterStandInPalette(PaletteKind::Duct, "duct", calls);
            CTarvoDlgBar* shown = bar;
            palette->SetForward([shown](host::WParam w) { tarvo::bar::OnDuctPaletteCommand(shown, w); });
        } else {
            EXPECT_EQ(DuctView_EnsureDuctPalette(), 1) << host::ToUtf8(TranscriptText());
            // The opener's list changes are posted: the palette fills its lists with them.
            host::DispatchPosted();
        }
        const host::WindowHandle window = PaletteWindow(PaletteKind::Duct);
        EXPECT_FALSE(window.IsNull());
        auto* dialog = dynamic_cast<host::Dialog*>(host::Window::FromHandle(window));
        EXPECT_NE(dialog, nullptr);
        // Logging starts only once the palette is open and its posted changes are dispatched, so
        // commands from the opening stay out of the log.
        DuctLog().next = window.ReplaceProcedure(&LogDuctCommands);
        return *dialog;
    }
    std::wstring HeightRecord() const
    {
        return GetParam() == DuctSource::StandIn ? m_heightRecord : duct::DuctPalette()->m_strFL;
    }
    std::wstring ElRecord() const
    {
        return GetParam() == DuctSource::StandIn ? m_elRecord : duct::DuctPalette()->m_strEL;
    }
    static std::wstring TranscriptText();

    // Asks the bar for its page window on every call, so no page from before a ShowDuctPage is
    // held on to.
    host::Dialog& Page() const
    {
        return *dynamic_cast<host::Dialog*>(host::Window::FromHandle(bar->PageWindow()));
    }
    // Imitates typing: puts the text into the control, then sends the page the notification by
    // hand, with the id in the low word, the code in the high word and the control as lParam. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    void BarType(int id, const std::wstring& text, int code)
    {
        const host::WindowHandle control = bar->Control(id);
        ASSERT_TRUE(control.SetText(text));
        (void)host::Send(bar->PageWindow(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         control.AsLParam());
    }

private:
    std::optional<CommonSettingsName> m_settingsName;
    std::wstring m_heightRecord;
    std::wstring m_elRecord;
};

std::wstring BarDuctPaletteTest::TranscriptText()
{
    std::wstring text;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        text += line + L"\n";
    return text;
}

// For each pair, selects a different entry in the bar's combo and expects the palette's combo to
// hold the same index. The log then shows whether the palette was told as if its own control had
// changed, with its own id and not the bar's.
TEST_P(BarDuctPaletteTest, ABarSelectionReachesThePaletteWhichHearsItsOwnControlFirst)
{
    host::Dialog& palette = OpenDuctPalette(GetParam());
    struct Case {
        const char* what;
        int barId;
        int paletteId;
    };
    const Case cases[] = {
        {"use", 12107, 402},         {"width", 12104, 409}, {"reference", 12134, 431},
        {"kind", 12106, 401},        {"view direction", 13000, 265},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->ShowDuctPage(false);
        const host::WindowHandle target = palette.Item(c.paletteId);
        // With fewer than two entries there would be no other index to switch to.
        ASSERT_GE(tarvo::bar::ComboItems(target).size(), 2u);
        ASSERT_EQ(tarvo::bar::ComboItems(bar->Control(c.barId)), tarvo::bar::ComboItems(target))
            << "the page copies the palette's list";
        // Takes an index that differs from the current one: 0 gives 1, anything else, say 3, gives
        // 0. Without a real change the comparison below could hold although nothing was passed on.
        const int index = tarvo::bar::ComboSelection(target) == 0 ? 1 : 0;
        // Cleared after the page is shown, so that commands caused by showing it cannot be taken
        // for the first reaction to the selection.
        DuctLog().commands.clear();
        ASSERT_TRUE(Page().ApplyAction(
            {.controlId = c.barId, .verb = host::UiVerb::Select, .value = index}));
        EXPECT_EQ(tarvo::bar::ComboSelection(target), index);
        ASSERT_FALSE(DuctLog().commands.empty());
        // Only the first entry is pinned; further commands may follow it.
        EXPECT_EQ(DuctLog().commands.front(),
                  (PaletteNotification{c.paletteId, host::notify::kComboSelChange}));
    }
}

TEST_P(BarDuctPaletteTest, APaletteSelectionReachesTheBar)
{
    host::Dialog& palette = OpenDuctPalette(GetParam());
    struct Case {
        const char* what;
        int paletteId;
        std::vector<std::pair<int, int>> copies;  // palette control -> bar control
    };
    // The first pair of each row is the changed control itself, the others depend on it: a new
    // choice in 402 must refresh 12107 and also 12162 and 12163.
    const Case cases[] = {
        {"use brings type and material", 402, {{402, 12107}, {430, 12162}, {435, 12163}}},
        {"height brings EL", 406, {{406, 12102}, {460, 12111}}},
        {"width", 409, {{409, 12104}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->ShowDuctPage(false);
        // Showing the page may already have filled these combos. Emptying them means that matching
        // entries below come from the palette's selection.
        for (const auto& [paletteId, barId] : c.copies)
            (void)host::Send(bar->Control(barId), host::msg::kComboResetContent);
        const host::WindowHandle changed = palette.Item(c.paletteId);
        ASSERT_GE(tarvo::bar::ComboItems(changed).size(), 2u);
        const int index = tarvo::bar::ComboSelection(changed) == 0 ? 1 : 0;
        ASSERT_TRUE(palette.ApplyAction(
            {.controlId = c.paletteId, .verb = host::UiVerb::Select, .value = index}));
        for (const auto& [paletteId, barId] : c.copies) {
            SCOPED_TRACE(barId);
            const host::WindowHandle source = palette.Item(paletteId);
            EXPECT_EQ(tarvo::bar::ComboItems(bar->Control(barId)), tarvo::bar::ComboItems(source));
            EXPECT_EQ(tarvo::bar::ComboSelection(bar->Control(barId)), tarvo::bar::ComboSelection(source));
        }
    }
}

// Types into the bar and sends the focus-loss notification, then looks for the value in three
// places: the palette's selected list entry, its record and the bar's own selected entry.
TEST_P(BarDuctPaletteTest, TypedHeightAndElGoIntoThePalettesListsAndRecords)
{
    host::Dialog& palette = OpenDuctPalette(GetParam());
    struct Case {
        const char* what;
        int barId;
        const wchar_t* typed;
        int paletteId;
        const wchar_t* stored;
        bool height;  // else the EL
    };
    // The height is also normalised: "2750.0" must be stored as "2750" in all three places, while
    // the EL "1500" stays as typed.
    const Case cases[] = {
        {"height", 12102, L"2750.0", 406, L"2750", true},
        {"EL", 12111, L"1500", 460, L"1500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->ShowDuctPage(false);
        DuctLog().commands.clear();
        BarType(c.barId, c.typed, host::notify::kComboKillFocus);
        const host::WindowHandle list = palette.Item(c.paletteId);
        // Reading the text at the selected index checks both that the value is in the list and
        // that it is the chosen entry.
        EXPECT_EQ(tarvo::bar::ComboItemText(list, tarvo::bar::ComboSelection(list)), c.stored);
        EXPECT_EQ(c.height ? HeightRecord() : ElRecord(), c.stored);
        EXPECT_EQ(tarvo::bar::ComboItemText(bar->Control(c.barId),
                                     tarvo::bar::ComboSelection(bar->Control(c.barId))),
                  c.stored);
        ASSERT_FALSE(DuctLog().commands.empty());
        EXPECT_EQ(DuctLog().commands.front(),
                  (PaletteNotification{c.paletteId, host::notify::kComboKillFocus}));
    }
    EXPECT_TRUE(PendingCalls().empty()) << "nothing is left for a stand-in to record";
}

INSTANTIATE_TEST_SUITE_P(BothDuctPalettes, BarDuctPaletteTest,
                         ::testing::Values(DuctSource::StandIn, DuctSource::Real),
                         [](const ::testing::TestParamInfo<DuctSource>& info) {
                             // The returned text becomes part of the test name, so it has to be
                             // unique per value and made of letters, digits or underscores.
                             return info.param == DuctSource::StandIn ? "StandIn" : "Real";
                         });

using RealDuctPaletteCallsTest = BarDuctPaletteTest;

// A TEST_F on the parameterised fixture has no parameter. The source is therefore passed
// explicitly, and the records are read from the palette object, since HeightRecord and ElRecord
// would call GetParam.
TEST_F(RealDuctPaletteCallsTest, ThePalettesRecordsFollowTheBarAndItsHatchingIsReloaded)
{
    (void)OpenDuctPalette(DuctSource::Real);
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::Duct);
    ASSERT_NE(calls, nullptr);
    // The entries are checked before any is called. refreshSystemMode is only checked for
    // presence.
    ASSERT_TRUE(calls->setHeightText && calls->setElText && calls->reloadHatchingPatterns &&
                calls->isDragging && calls->refreshSystemMode);
    CDuctView& palette = *duct::DuctPalette();
    calls->setHeightText(L"3100");
    calls->setElText(L"-200");
    EXPECT_EQ(palette.m_strFL, L"3100");
    EXPECT_EQ(palette.m_strEL, L"-200");

    // The hatching list emptied behind the palette's back comes back as the palette's own
    // choices made it.
    const host::WindowHandle hatching = palette.Item(duct::duct_view::kHatchPatternList);
    // Kept as the expected result. It must not be empty, or an emptied list would compare equal
    // without any reload.
    const std::vector<std::wstring> before = tarvo::bar::ComboItems(hatching);
    ASSERT_FALSE(before.empty());
    (void)host::Send(hatching, host::msg::kComboResetContent);
    // Cleared along with the list, so that a filled table afterwards can only come from the
    // reload.
    palette.m_strPartsTable.clear();
    calls->reloadHatchingPatterns();
    EXPECT_EQ(tarvo::bar::ComboItems(hatching), before);
    EXPECT_FALSE(palette.m_strPartsTable.empty()) << "the size table of the choices";

    // Once the palette's window is gone the calls do nothing.
    DestroyPalette(PaletteKind::Duct);
    // The lookup is made anew; the pointer fetched at the start is not used after the window is
    // destroyed.
    EXPECT_EQ(FindPaletteCalls(PaletteKind::Duct), nullptr);
}

// The drag state sampled each time the route drag moves the cursor.
std::vector<bool>& DraggingAtMoves()
{
    static std::vector<bool> seen;
    return seen;
}
host::WindowProc nextDragProc = nullptr;
// Passes the message on first and samples afterwards, so the value is the state after the palette
// handled the move. If the calls or the isDragging entry are missing, false is recorded, which
// fails the test.
host::LResult SampleDragging(host::WindowHandle w, host::MessageId id, host::WParam wParam,
                             host::LParam lParam)
{
    const host::LResult result = nextDragProc(w, id, wParam, lParam);
    if (id == DRAGMSG_MOVE) {
        const PaletteCalls* calls = FindPaletteCalls(PaletteKind::Duct);
        DraggingAtMoves().push_back(calls != nullptr && calls->isDragging && calls->isDragging());
    }
    return result;
}

TEST_F(RealDuctPaletteCallsTest, ItIsDraggingWhileADuctRouteIsDrawn)
{
    (void)OpenDuctPalette(DuctSource::Real);
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::Duct);
    ASSERT_NE(calls, nullptr);
    EXPECT_FALSE(calls->isDragging());
    DraggingAtMoves().clear();
    // Goes on top of the logging procedure, so messages run through SampleDragging, then
    // LogDuctCommands, then the palette's own procedure.
    nextDragProc = PaletteWindow(PaletteKind::Duct).ReplaceProcedure(&SampleDragging);
    // The whole input is queued before the command starts, because the command reads it while it
    // runs: a start point, two cursor moves, then Esc in place of an end point.
    host::InputQueue::Get().Push(host::TypedText{L"0,0"});
    host::InputQueue::Get().Push(host::CursorMove{.point = {1500, 0, 0}});
    host::InputQueue::Get().Push(host::CursorMove{.point = {3000, 0, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    DuctView_MakeDuctRoute();
    // Without a recorded move the loop below would pass without checking anything.
    ASSERT_FALSE(DraggingAtMoves().empty()) << host::ToUtf8(TranscriptText());
    for (const bool dragging : DraggingAtMoves())
        EXPECT_TRUE(dragging);
    EXPECT_FALSE(calls->isDragging()) << "the drag is over";
}

}  // namespace
}  // namespace tarvo::testing
