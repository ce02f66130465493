// The box-route slope dialog: its template, the pipe shown, and the levels written from its two
// forms.
#include "tarvo/rack/box/box_slope_dialog.h"

#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_slope_levels.h"
#include "tarvo/rack/box/box_slope_texts.h"
#include "tarvo/rack/box/box_slope_values.h"

#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/input_points.h"
#include "host/editor/redraw.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <cmath>

namespace {

namespace slope_ids = tarvo::rack::box::box_slope;

// The %s takes the slope text as typed, so the user sees which entry was refused; SetFromSlope
// prints this and leaves the pipe unwritten.
constexpr wchar_t kSlopeRefusedRatio[] = L"\n勾配 %s は設定できません。";
constexpr wchar_t kSlopeRefusedLength[] = L"\n長さのない管には勾配を設定できません。";

// Offered in the start, end and base level fields alike. These fields also accept typed text, so a
// level outside the list can still be set.
constexpr const wchar_t* kSlopeDialogLevels[] = {
    L"-300",  L"-350",  L"-400",  L"-425",  L"-450",  L"-500",  L"-550",  L"-600",
    L"-650",  L"-700",  L"-750",  L"-800",  L"-850",  L"-900",  L"-1000", L"-1100",
    L"-1200", L"-1250", L"-1300", L"-1350", L"-1400", L"-1500", L"-2000"};
// OnInit preselects index 4, "1/100"; inserting or reordering entries before it changes that
// default.
constexpr const wchar_t* kSlopeDialogSlopes[] = {L"0", L"1/1", L"1/50", L"1/75", L"1/100",
                                                 L"1/200"};

void AddSlopeItem(host::WindowHandle combo, const wchar_t* text)
{
    (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text));
}

void SelectSlopeItem(host::WindowHandle combo, int index)
{
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
}

// The cast drops the fraction toward zero instead of rounding: "-800.7" gives -800. Levels are
// whole numbers from here on.
int SlopeLevelOf(const host::Dialog& dialog, int id)
{
    return static_cast<int>(host::WtoF(dialog.Item(id).Text()));
}

// The drawing window takes the focus back and shows what changed.
void ActivateSlopeDrawing()
{
    // There may be no active view, in which case only the refresh below runs.
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
    KxceComn_RefreshWorkingDocDisplay();
}

}  // namespace

namespace tarvo::rack::box {

host::DialogTemplate BoxSlopeTemplate()
{
    using namespace host::style;
    using namespace box_slope;
    // The level and slope fields take typed values as well as list entries, whereas the sign is a
    // pure list. That limits it to the two strings OnInit adds, which SetFromSlope relies on when
    // it compares the text with "-".
    const unsigned dropDown = kComboDropDown | kVScroll | kTabStop;
    const unsigned dropList = kComboDropList | kVScroll | kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"桝勾配設定";
    t.fontFace = L"ＭＳ Ｐゴシック";
    t.fontPt = 9;
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 196, 134};
    // Labels share the id -1 because no code addresses them. "-800" and "1/100" are placeholders
    // that BoxSlope_ShowSegment overwrites when the first pipe is shown.
    t.items = {
        {-1, L"Static", L"始端ＧＬ", {7, 9, 45, 17}},
        {kStartLevel, L"ComboBox", L"", {47, 7, 97, 90}, dropDown},
        {-1, L"Static", L"終端ＧＬ", {103, 9, 141, 17}},
        {kEndLevel, L"ComboBox", L"", {141, 7, 189, 90}, dropDown},
        {kSetLevels, L"Button", L"設定", {141, 23, 189, 37}, kTabStop},
        {-1, L"Static", L"基準値", {7, 47, 45, 55}},
        {kBaseLevel, L"ComboBox", L"", {47, 45, 97, 130}, dropDown},
        {kSign, L"ComboBox", L"", {103, 45, 125, 90}, dropList},
        {-1, L"Static", L"勾配", {103, 61, 125, 69}},
        {kSlope, L"ComboBox", L"", {127, 59, 189, 130}, dropDown},
        {kSetSlope, L"Button", L"設定", {141, 75, 189, 89}, kTabStop},
        {kShownInvert, L"Static", L"-800", {7, 63, 45, 71}},
        {kShownSlope, L"Static", L"1/100", {47, 63, 97, 71}},
        {kAlignDirection, L"Button", L"自動で経路の方向を合わせる", {7, 95, 189, 105},
         kButtonAutoCheckBox | kTabStop},
        {kKeepTexts, L"Button", L"勾配参照", {7, 75, 55, 89}, kTabStop},
        {kClearTexts, L"Button", L"文字クリア", {59, 75, 107, 89}, kTabStop},
        {kPrevious, L"Button", L"▲", {7, 113, 29, 127}, kTabStop},
        {kNext, L"Button", L"▼", {31, 113, 53, 127}, kTabStop},
        {host::kIdOk, L"Button", L"選択", {89, 113, 137, 127}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {141, 113, 189, 127}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::rack::box

// Only the run is stored here. The controls do not exist yet, so filling them waits for OnInit and
// showing the first pipe for the posted kShowFirst.
CBoxSlope::CBoxSlope(const host::ObjectIdList& segments, host::Window* parent)
    : host::Dialog(tarvo::rack::box::BoxSlopeTemplate(), parent)
{
    BoxSlope_SetSegments(segments);
}

void CBoxSlope::BoxSlope_SetSegments(const host::ObjectIdList& segments)
{
    // Handles are kept as text and looked up again at each use, because the dialog is modeless and
    // the drawing can change under it. Appending leaves m_index valid, and the triples stay
    // aligned as long as the added list is a multiple of three long.
    for (host::ObjectId id : segments)
        m_segments.push_back(KxceComn_GetHandleStringById(id));
}

bool CBoxSlope::OnInit()
{
    (void)host::Dialog::OnInit();
    std::wstring groundDifference;
    (void)KxceComn_GetLevel(&groundDifference, nullptr, nullptr);
    // Read once per dialog; the same reference then serves both the inverts shown and the levels
    // written, so the two stay comparable.
    m_reference = static_cast<int>(host::WtoF(groundDifference));
    for (int id : {slope_ids::kStartLevel, slope_ids::kEndLevel, slope_ids::kBaseLevel}) {
        for (const wchar_t* level : kSlopeDialogLevels)
            AddSlopeItem(Item(id), level);
        SelectSlopeItem(Item(id), 0);
    }
    AddSlopeItem(Item(slope_ids::kSign), L"-");
    AddSlopeItem(Item(slope_ids::kSign), L"+");
    SelectSlopeItem(Item(slope_ids::kSign), 0);
    for (const wchar_t* slope : kSlopeDialogSlopes)
        AddSlopeItem(Item(slope_ids::kSlope), slope);
    SelectSlopeItem(Item(slope_ids::kSlope), 4);
    // The pipe is always turned to run from the start pit before its levels are written.
    (void)host::Send(Item(slope_ids::kAlignDirection), host::msg::kButtonSetCheck, 1);
    (void)Item(slope_ids::kAlignDirection).Enable(false);
    (void)host::Post(Handle(), slope_ids::kShowFirst);
    return true;
}

// Checks the whole run, not just the triple in use, so one erased pit or pipe anywhere closes the
// dialog. The close is posted rather than called, which lets the method that asked return before
// the window ends; the message then arrives in OnMessage and goes through OnDismiss.
bool CBoxSlope::ListIntact()
{
    for (const std::wstring& handle : m_segments)
        if (tarvo::rack::box::BoxSlopeIdFromHandle(handle).IsNull()) {
            (void)host::Post(Handle(), host::msg::kClose);
            return false;
        }
    return true;
}

bool CBoxSlope::CurrentTriple(host::ObjectId& start, host::ObjectId& pipe, host::ObjectId& end)
{
    // The index is tested first, so a dialog that has shown nothing yet (-1) fails here without
    // ListIntact posting a close.
    if (m_index < 0 || m_index + 2 >= static_cast<int>(m_segments.size()) || !ListIntact())
        return false;
    using tarvo::rack::box::BoxSlopeIdFromHandle;
    start = BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(m_index)]);
    pipe = BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(m_index) + 1]);
    end = BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(m_index) + 2]);
    return !start.IsNull() && !pipe.IsNull() && !end.IsNull();
}

// Tolerates -1 and skips entries that no longer resolve, so BoxSlope_Finish can call it even when
// the dialog is closing because a part was erased.
void CBoxSlope::HighlightTriple(int n, bool on)
{
    if (n < 0)
        return;
    const int mode = static_cast<int>(on ? host::RedrawMode::Highlight : host::RedrawMode::Unhighlight);
    for (int k = n; k < n + 3 && k < static_cast<int>(m_segments.size()); ++k)
        if (const host::ObjectId id =
                tarvo::rack::box::BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(k)]);
            !id.IsNull())
            (void)host::Redraw(id, mode);
}

void CBoxSlope::BoxSlope_ShowSegment(int n, bool activate)
{
    using namespace tarvo::rack::box;
    if (n < 0 || n + 2 >= static_cast<int>(m_segments.size()) || !ListIntact())
        return;
    // The old triple is unhighlighted before the new one is highlighted. Neighbouring triples of a
    // picked run share a pit (entries 2 and 3 are the same one), and the reverse order would take
    // the highlight off it again.
    HighlightTriple(m_index, false);
    const host::ObjectId start = BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(n)]);
    const host::ObjectId pipe = BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(n) + 1]);
    const host::ObjectId end = BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(n) + 2]);
    if (start.IsNull() || pipe.IsNull() || end.IsNull())
        return;
    // The pipe's own inverts are a at the start pit and c at the end pit. The start and base
    // fields get b instead, the invert at which the previous pipe reaches the start pit, so the
    // run can be continued from there. For n = 3 the previous pipe is entry 1 (n - 2). If it
    // arrives at -850 and this pipe leaves at -900, the fields offer -850 while kShownInvert reads
    // -900. The first triple has no predecessor, so b is a.
    const std::optional<int> a = BoxInvertAtPit(start, pipe, m_reference);
    const std::optional<int> c = BoxInvertAtPit(end, pipe, m_reference);
    std::optional<int> b = a;
    if (n > 0)
        if (const host::ObjectId previous =
                BoxSlopeIdFromHandle(m_segments[static_cast<std::size_t>(n) - 2]);
            !previous.IsNull())
            b = BoxInvertAtPit(start, previous, m_reference);
    // Without a size row for the pipe its inverts are unknown: the fields are left empty.
    auto text = [](const std::optional<int>& level) {
        return level ? host::Format(L"%d", *level) : std::wstring();
    };
    (void)Item(box_slope::kStartLevel).SetText(text(b));
    (void)Item(box_slope::kEndLevel).SetText(text(c));
    (void)Item(box_slope::kBaseLevel).SetText(text(b));
    (void)Item(box_slope::kShownInvert).SetText(text(a));
    const std::wstring slope = BoxSlopeText(host::WtoF(tarvo::pipe::PartAttribute(pipe, L"S402")));
    (void)Item(box_slope::kShownSlope).SetText(slope);
    // Set only after the early returns, so a refused index leaves the current triple as it was. No
    // other method moves m_index.
    m_index = n;
    HighlightTriple(n, true);
    (void)ShowBoxSlopeTexts(start, pipe, end, text(a), text(c), slope, m_texts);
    if (activate)
        ActivateSlopeDrawing();
}

// Both forms end here. The triple is resolved again from m_index, and nothing is written when one
// of its parts is missing.
void CBoxSlope::BoxSlope_ApplyLevels(int start, int end, double ratio)
{
    using namespace tarvo::rack::box;
    BoxSlopeWrite write;
    if (!CurrentTriple(write.startPit, write.pipe, write.endPit))
        return;
    write.startInvert = start;
    write.endInvert = end;
    write.ratio = ratio;
    write.reference = m_reference;
    // The allowance settings are read at each write, so a change to them counts from the next one
    // without reopening the dialog.
    write.allowance = BoxLevelAllowance(tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME"),
                                        tarvo::ReadSetting(L"CUSTOM", L"桝深さ補正値"));
    (void)BoxApplyPipeLevels(write);
}

void CBoxSlope::SetFromLevels()
{
    using namespace tarvo::rack::box;
    host::ObjectId start, pipe, end;
    if (!CurrentTriple(start, pipe, end))
        return;
    const int b = SlopeLevelOf(*this, box_slope::kStartLevel);
    const int c = SlopeLevelOf(*this, box_slope::kEndLevel);
    const std::vector<host::Point3d> ends = BoxPipeLengthPoints(pipe);
    // Fewer than two length points give no ratio, just as a refusal by BoxSlopeRatioOf does; both
    // end in the message below with the pipe untouched.
    const std::optional<double> ratio =
        ends.size() < 2 ? std::nullopt : BoxSlopeRatioOf(b, c, ends[0].DistanceTo(ends[1]));
    if (!ratio) {
        host::Print(kSlopeRefusedLength);
        return;
    }
    BoxSlope_ApplyLevels(b, c, *ratio);
    // Moves on to the next pipe, or shows the last one again with its new values. With two pipes
    // (6 entries), index 0 gives 3 < 4 and goes to 3; from 3, 6 < 4 fails and it stays. Writing
    // comes first because the next pipe's start field is read from the pipe just written.
    BoxSlope_ShowSegment(m_index + 3 < static_cast<int>(m_segments.size()) - 2 ? m_index + 3 : m_index,
                         true);
}

void CBoxSlope::SetFromSlope()
{
    using namespace tarvo::rack::box;
    host::ObjectId start, pipe, end;
    if (!CurrentTriple(start, pipe, end))
        return;
    const int d = SlopeLevelOf(*this, box_slope::kBaseLevel);
    const std::wstring text = Item(box_slope::kSlope).Text();
    // The sign comes from its own list and is handed over separately from the slope text.
    const std::optional<double> ratio = BoxSlopeFormRatio(text, Item(box_slope::kSign).Text() == L"-");
    if (!ratio) {
        host::Print(host::Format(kSlopeRefusedRatio, text));
        return;
    }
    const std::vector<host::Point3d> ends = BoxPipeLengthPoints(pipe);
    const double length = ends.size() < 2 ? 0.0 : ends[0].DistanceTo(ends[1]);
    // The ratio carries the sign, so the length enters as a plain distance. From -800 over 5000 at
    // a ratio of -0.01 the end level is -850. The result is rounded to a whole level, but the
    // unrounded ratio is what gets passed on.
    const int e = static_cast<int>(std::round(std::abs(length) * *ratio + d));
    BoxSlope_ApplyLevels(d, e, *ratio);
    BoxSlope_ShowSegment(m_index + 3 < static_cast<int>(m_segments.size()) - 2 ? m_index + 3 : m_index,
                         true);
}

// Shared by both ways out, and called before End while the dialog is still up. It erases just the
// texts still listed in m_texts; those released with kKeepTexts stay in the drawing.
void CBoxSlope::BoxSlope_Finish()
{
    tarvo::rack::box::EraseBoxSlopeTexts(m_texts);
    HighlightTriple(m_index, false);
    ActivateSlopeDrawing();
}

void CBoxSlope::OnAccept()
{
    // This dialog is cleaned up and ended before the command is sent again to pick another run.
    BoxSlope_Finish();
    End(host::kIdOk);
    (void)ApiComn_sendCommand(L"KX_BOX_SLOPE", false, true, false);
}

void CBoxSlope::OnDismiss()
{
    BoxSlope_Finish();
    End(host::kIdCancel);
}

host::LResult CBoxSlope::OnMessage(host::Message& m)
{
    using namespace tarvo::rack::box;
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The first display and the close are handled ahead of the drag test below, so a running drag
    // does not block them.
    if (m.id == box_slope::kShowFirst) {
        BoxSlope_ShowSegment(0, true);
        return 0;
    }
    if (m.id == host::msg::kClose) {
        OnDismiss();
        return 0;
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    // A host drag has the drawing: the dialog waits.
    if (host::InputPoints().IsDragging())
        return 0;
    const int id = static_cast<int>(host::LowWord(m.wParam));
    // Other notifications, such as those of the combo boxes, go to the base class; levels are
    // written only on a button click.
    if (static_cast<int>(host::HighWord(m.wParam)) != host::notify::kButtonClicked)
        return host::Dialog::OnMessage(m);
    switch (id) {
        case box_slope::kSetLevels: SetFromLevels(); return 0;
        case box_slope::kSetSlope: SetFromSlope(); return 0;
        // Forgetting the handles is what keeps the texts: later displays and BoxSlope_Finish no
        // longer know of them.
        case box_slope::kKeepTexts: m_texts.clear(); return 0;
        case box_slope::kClearTexts:
            ClearKeptBoxSlopeTexts(m_texts);
            // No pipe is shown anew here, so the drawing has to be refreshed explicitly.
            ActivateSlopeDrawing();
            return 0;
        // Steps back one triple and stops at the first: 3 goes to 0, and 0 shows itself again.
        case box_slope::kPrevious: BoxSlope_ShowSegment(m_index - 3 < 0 ? 0 : m_index - 3, true); return 0;
        case box_slope::kNext:
            BoxSlope_ShowSegment(
                m_index + 3 < static_cast<int>(m_segments.size()) - 2 ? m_index + 3 : m_index, true);
            return 0;
        default: return host::Dialog::OnMessage(m);
    }
}
