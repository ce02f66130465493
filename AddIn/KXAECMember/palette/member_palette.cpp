/*
 * Builds the modeless palette that supplies the drawing commands with their input and keeps it in
 * one static holder between commands. PlotMemberCommand shows the existing windows again, or reads
 * catalogues, styles and heights into the holder and then creates the dialog and the palette set
 * around it. OnInit fills the controls from that data, and OnMessage routes clicks and list
 * changes. In EL mode Derive keeps each height list and its elevation list in step for the
 * selected floor. Buttons change the shared MemberState, queue a command or do both, and
 * AecMember_ReadPalette turns the controls into values.
 */
#include "AddIn/KXAECMember/palette/member_palette.h"

#include "AddIn/KXAECMember/palette/details_dialog.h"
#include "AddIn/KXAECMember/palette/palette_values.h"
#include "AddIn/KXAECMember/placement/member_el.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/floor_selector.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_catalogues.h"
#include "AddIn/Steel3D/steel_command_start.h"
#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/shared/dialog_item_at.h"
#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>
#include <memory>

namespace {

namespace pid = aecmember::palette_ids;

constexpr unsigned kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr wchar_t kPaletteTitle[] = L"鋼材作図";
constexpr int kElRowPx = 10;  // the palette is this much lower outside EL mode
// The position in this array is the value handed on as PaletteValues::anchor, so 基準線 is 0, 中央 is 5
// and 右下 is 9. Reordering the captions changes the justification that a choice stands for.
constexpr const wchar_t* kAnchors[] = {L"基準線", L"左上",   L"中心上", L"右上", L"左中央",
                                       L"中央",   L"右中央", L"左下",   L"中心下", L"右下"};

// What the palette is made from, read once when it is first made.
struct PaletteData {
    steel3d::SteelCatalogues catalogues;
    host::StringList templateStyles;
    aecmember::HeightLists heights;
};

// Owns both windows' objects and the data they were filled from. The set is built on a raw pointer
// to the dialog, so the two are created and dropped together.
struct PaletteHolder {
    std::unique_ptr<CAECMemberDlg> dialog;
    std::unique_ptr<CPaletteDialog> set;
    PaletteData data;
};

// The data must be reachable here before the dialog is stored: OnInit and FillSizes read it while
// holder.dialog is still null.
PaletteHolder& Holder()
{
    static PaletteHolder holder;  // main thread only
    return holder;
}

// Builds one template item; the id -1 below marks labels and lines that no code addresses. The
// labels of the EL row have ids of their own because OnInit hides them outside EL mode.
constexpr auto Control = kxaddin::DialogItemAt;

// The icon buttons show a short caption in place of their picture.
host::DialogTemplate PaletteTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = pid::kResource,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kChild,
                           .rectDlu = {0, 0, 238, 71}};
    // A drop list accepts only its entries, whereas the editable kind also takes typed text.
    // Heights and elevations use the latter, so their text need not match any list entry. For both
    // kinds the template height of about 115 includes the dropped-down list.
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    const unsigned editable = kComboDropDown | kVScroll | kTabStop;
    const unsigned push = kButtonPush | kTabStop;
    const auto line = kBorder;
    t.items = {
        Control(pid::kKind, host::kComboBoxClass, L"", 10, 2, 81, 115, list),
        Control(pid::kSize, host::kComboBoxClass, L"", 102, 2, 108, 114, list),
        Control(pid::kHorizontal, host::kButtonClass, L"水", 3, 19, 15, 12, push),
        Control(pid::kVertical, host::kButtonClass, L"垂", 19, 19, 15, 12, push),
        Control(pid::kAnchor, host::kComboBoxClass, L"", 39, 19, 43, 112, list),
        Control(-1, host::kStaticClass, L"角度", 89, 21, 18, 12, 0),
        Control(pid::kAngle, host::kEditClass, L"", 109, 19, 22, 12,
                kBorder | kTabStop | kEditAutoHScroll),
        Control(pid::kGrouping, host::kButtonClass, L"群", 139, 19, 15, 12, push),
        Control(pid::kRotateLeft, host::kButtonClass, L"左", 155, 19, 15, 12, push),
        Control(pid::kRotateRight, host::kButtonClass, L"右", 171, 19, 15, 12, push),
        Control(pid::kGrating, host::kButtonClass, L"格", 187, 19, 15, 12, push),
        Control(pid::kBentBar, host::kButtonClass, L"曲", 204, 19, 15, 12, push),
        Control(-1, host::kStaticClass, L"", 1, 35, 235, 1, line),
        Control(pid::kHeightPick, host::kButtonClass, L"高", 2, 39, 15, 12, push),
        Control(pid::kMountingHeight, host::kComboBoxClass, L"", 17, 38, 47, 115, editable),
        Control(-1, host::kStaticClass, L"始端高さ", 65, 40, 30, 12, 0),
        Control(pid::kStartHeight, host::kComboBoxClass, L"", 95, 38, 47, 112, editable),
        Control(-1, host::kStaticClass, L"終端高さ", 144, 40, 30, 11, 0),
        Control(pid::kEndHeight, host::kComboBoxClass, L"", 174, 38, 47, 115, editable),
        Control(pid::kDetails, host::kButtonClass, L"詳", 221, 38, 15, 14, push),
        Control(pid::kElSeparator, host::kStaticClass, L"", 1, 54, 235, 1, line),
        Control(pid::kFloorLabel, host::kStaticClass, L"階：", 4, 57, 21, 12, 0),
        Control(pid::kFloor, host::kComboBoxClass, L"", 17, 55, 47, 115, list),
        Control(pid::kStartElLabel, host::kStaticClass, L"始端ＥＬ", 65, 57, 28, 12, 0),
        Control(pid::kStartEl, host::kComboBoxClass, L"", 95, 55, 47, 112, editable),
        Control(pid::kEndElLabel, host::kStaticClass, L"終端ＥＬ", 145, 57, 27, 11, 0),
        Control(pid::kEndEl, host::kComboBoxClass, L"", 174, 55, 47, 115, editable),
    };
    return t;
}

// Resetting a combo box also clears its selection and its edit text. Callers that refill a box in
// use therefore save the text first and put it back, or select an entry afterwards.
void Fill(host::WindowHandle combo, const host::StringList& items)
{
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& item : items)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(item.c_str()));
}

// Gives -1 when nothing is selected, which ItemText turns into an empty string.
int Selection(host::WindowHandle combo)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

std::wstring ItemText(host::WindowHandle combo, int index)
{
    // The length comes back without the terminating null, and is negative for an index the list
    // does not have.
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (index < 0 || length < 0)
        return {};
    // One extra character leaves room for the null that the control writes; the resize below
    // removes it again from the string.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

host::StringList Items(host::WindowHandle combo)
{
    // Takes the list as it stands in the control, including values inserted since it was first
    // filled.
    host::StringList items;
    const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount));
    for (int i = 0; i < count; ++i)
        items.push_back(ItemText(combo, i));
    return items;
}

// Queues the command after an Esc to a running one, with the drawing made current for it.
void SendCommand(const wchar_t* name)
{
    (void)ApiComn_sendCommand(name, true, true, true);
}

// Reads what the palette is made from: the steel paths, the support template's member styles,
// the catalogues of the five kinds, the height table and the drawing settings.
void ReadPaletteData(PaletteData& data)
{
    (void)Steel3D_FormSteelPaths();
    // Taken after Steel3D_FormSteelPaths, because the template, system folder and settings file
    // used below are all paths from this state.
    const steel3d::SteelState& steel = steel3d::Steel3D_State();
    // The holder's data outlives a destroyed palette, so the styles of an earlier read are dropped
    // first. If the template path is empty or the drawing does not open, the list stays empty and
    // the palette is still made.
    data.templateStyles.clear();
    SteelStyleDrawing drawing;
    if (!steel.supportTemplate.empty() &&
        Steel3D_OpenDrawing(steel.supportTemplate, true, drawing))
        Steel3D_ListMemberStyles(drawing.db, data.templateStyles);
    steel3d::LoadSteelCatalogues(data.catalogues, aecmember::kSteelKinds);
    std::wstring system = steel.systemFolder;
    // Adds the separator only where it is needed: "D:\sys" gets one, "D:\sys\" is kept as it is.
    // An empty folder stays empty, which leaves the bare file name.
    if (!system.empty() && system.back() != L'\\')
        system += L'\\';
    data.heights = aecmember::ReadHeightTable(system + aecmember::kHeightTableName);
    // The drawing settings go into the shared state rather than into PaletteData, since the
    // details dialog updates the same copy later.
    aecmember::ReadDrawingSettings(steel.configIni, aecmember::State().settings);
}

}  // namespace

CAECMemberDlg::CAECMemberDlg() : host::Dialog(PaletteTemplate(), nullptr) {}

CAECMemberDlg::~CAECMemberDlg() = default;

bool CAECMemberDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // PlotMemberCommand has to fill this data and set m_elMode and m_precision before it creates
    // the window, because everything below depends on them.
    const PaletteData& data = Holder().data;
    host::StringList kinds(aecmember::kSteelKinds.begin(), aecmember::kSteelKinds.end());
    // The kind is filled and selected before FillSizes runs, since FillSizes looks up its
    // catalogue by the selected kind.
    Fill(Item(pid::kKind), kinds);
    (void)host::Send(Item(pid::kKind), host::msg::kComboSetCurSel, 0);
    FillSizes();
    Fill(Item(pid::kAnchor), host::StringList(std::begin(kAnchors), std::end(kAnchors)));
    (void)host::Send(Item(pid::kAnchor), host::msg::kComboSetCurSel, 0);
    Fill(Item(pid::kMountingHeight), data.heights.mounting);
    Fill(Item(pid::kStartHeight), data.heights.start);
    Fill(Item(pid::kEndHeight), data.heights.end);
    // The text is set rather than an entry selected, so each height starts at 0 whether or not its
    // list contains that value.
    for (const int id : {pid::kMountingHeight, pid::kStartHeight, pid::kEndHeight})
        (void)Item(id).SetText(L"0");
    (void)Item(pid::kAngle).SetText(L"0");
    // The EL row is the lowest row of the template. Outside EL mode its controls are hidden and
    // the dialog's bottom edge moves up by kElRowPx; the controls still exist, so their ids remain
    // valid.
    if (!m_elMode) {
        for (const int id : {pid::kElSeparator, pid::kFloorLabel, pid::kFloor, pid::kStartElLabel,
                             pid::kStartEl, pid::kEndElLabel, pid::kEndEl})
            (void)Item(id).Show(host::ShowCommand::Hide);
        const host::RectPx placed = Handle().PlacedRect();
        (void)Handle().Place(
            {placed.left, placed.top, placed.right, placed.bottom - kElRowPx});
    }
    // Comes last because the refresh may call back into RecomputeEls, which derives elevations
    // from the height boxes filled above.
    RefreshFloors();
    return true;
}

// Runs at start and after each change of kind. The list is emptied before the lookup, so a kind
// without a catalogue leaves no sizes from the previous kind behind.
void CAECMemberDlg::FillSizes()
{
    PaletteData& data = Holder().data;
    const host::WindowHandle sizes = Item(pid::kSize);
    (void)host::Send(sizes, host::msg::kComboResetContent);
    const std::wstring kind = ItemText(Item(pid::kKind), Selection(Item(pid::kKind)));
    const host::StringList* catalogue =
        steel3d::CatalogueOfKind(data.catalogues, aecmember::kSteelKinds, kind);
    // With no entry to select, AecMember_ReadPalette then reports an empty size.
    if (catalogue == nullptr)
        return;
    Fill(sizes, steel3d::BuildSizeList(*catalogue, data.templateStyles));
    (void)host::Send(sizes, host::msg::kComboSetCurSel, 0);
}

std::wstring CAECMemberDlg::SelectedFloor() const
{
    const host::WindowHandle floors = Item(pid::kFloor);
    return ItemText(floors, Selection(floors));
}

// Passes the palette's floor data through a temporary form to the shared floor code and takes the
// result back. The selector is bound to the existing control only for the duration of the call; if
// binding fails, the stored floors stay unchanged.
void CAECMemberDlg::RefreshFloors()
{
    host::ComboBox selector;
    if (!selector.Bind(Item(pid::kFloor)))
        return;
    steel3d::FloorForm form{.floorSelector = &selector, .project = m_project};
    // Called from inside steel3d::RefreshFloors, before the copies below are made. The names and
    // storey heights must reach the members first, because RecomputeEls finds the floor's
    // elevation from them.
    form.recomputeLevels = [this, &form] {
        m_floorNames = form.floorNames;
        m_storeyHeights = form.storeyHeights;
        RecomputeEls();
    };
    form.floorNames = m_floorNames;
    form.storeyHeights = m_storeyHeights;
    steel3d::RefreshFloors(form, m_elMode);
    // Copied back again here because the form can change without the callback having run.
    m_project = form.project;
    m_floorNames = form.floorNames;
    m_storeyHeights = form.storeyHeights;
    (void)selector.Unbind();
}

double CAECMemberDlg::SelectedFloorElevation() const
{
    return aecmember::FloorElevation(SelectedFloor(), m_floorNames, m_storeyHeights);
}

// Rebuilds one pair of lists. The direction indexes both tables: 2 reads the start height and
// fills the start elevation, 0 does the reverse, and 1 and 3 do the same for the end. It must be 0
// to 3, as nothing checks it.
void CAECMemberDlg::Derive(int direction, const std::wstring& valueText)
{
    // Directions 0 and 1 make the heights from the elevations, 2 and 3 the other way.
    static constexpr int kTargets[] = {pid::kStartHeight, pid::kEndHeight, pid::kStartEl,
                                       pid::kEndEl};
    static constexpr int kSources[] = {pid::kStartEl, pid::kEndEl, pid::kStartHeight,
                                       pid::kEndHeight};
    const host::WindowHandle sourceBox = Item(kSources[direction]);
    const host::WindowHandle targetBox = Item(kTargets[direction]);
    // The source passes its entries, selection and text together, because an editable box may hold
    // typed text that matches no entry.
    aecmember::ValueList source{Items(sourceBox), Selection(sourceBox), sourceBox.Text()};
    aecmember::ValueList target;
    aecmember::DeriveList(direction, SelectedFloorElevation(), valueText, source, target,
                          m_precision);
    // Refilling clears the edit field, so the text is read before Fill and set again after it. The
    // target needs no such step, as it gets a new selection.
    const std::wstring shown = sourceBox.Text();
    Fill(sourceBox, source.items);
    (void)sourceBox.SetText(shown);
    Fill(targetBox, target.items);
    (void)host::Send(targetBox, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(target.selection));
}

// The heights are the fixed side here: when the floor changes they keep their values and both
// elevations are worked out anew. Their current texts are passed explicitly, unlike in
// SynchroniseLevels.
void CAECMemberDlg::RecomputeEls()
{
    if (!m_elMode)
        return;
    Derive(2, Item(pid::kStartHeight).Text());
    Derive(3, Item(pid::kEndHeight).Text());
}

// Updates only the partner of the box that changed, so the start and end pairs stay independent.
void CAECMemberDlg::SynchroniseLevels(int changedId)
{
    if (!m_elMode || m_busy)
        return;
    // Held while the lists are refilled, so a notification raised by that work returns at the
    // check above instead of deriving back in the other direction.
    m_busy = true;
    switch (changedId) {
        case pid::kStartHeight:
            Derive(2, L"");
            break;
        case pid::kEndHeight:
            Derive(3, L"");
            break;
        case pid::kStartEl:
            Derive(0, L"");
            break;
        case pid::kEndEl:
            Derive(1, L"");
            break;
        default:
            break;
    }
    m_busy = false;
}

void CAECMemberDlg::OnAccept() {}

// Only hides the window and does not call the base class. The window goes on existing, so
// MemberPalette still returns it and the next PlotMemberCommand can show it with its values.
void CAECMemberDlg::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

// State is set before the command is sent, because the queued command runs later and finds there
// what the button chose.
void CAECMemberDlg::OnButton(int id)
{
    aecmember::MemberState& state = aecmember::State();
    switch (id) {
        case pid::kHorizontal:
        case pid::kVertical:
            // Both buttons start the same command; only verticalMode tells them apart. The
            // rotation offset is cleared so that quarter turns made for an earlier member do not
            // carry over.
            state.verticalMode = id == pid::kVertical;
            state.rotationOffsetDeg = 0.0;
            SendCommand(L"KX_PLOT_AECBEAM");
            break;
        case pid::kGrouping:
            SendCommand(L"KX_PLOT_AECGROUPING");
            break;
        case pid::kHeightPick:
            (void)ApiComn_sendCommand(L"CANCELCMD", true, true, true);
            (void)ApiComn_sendCommand(L"KX_GET_AECBEAMINFO", false, true, true);
            break;
        case pid::kRotateLeft:
        case pid::kRotateRight:
            // Turns add up on top of the typed angle, left positive and right negative: two clicks
            // left and one right give 90. The sum is not wrapped, so four clicks left give 360. No
            // command is sent; angleChanged marks the change.
            state.rotationOffsetDeg += id == pid::kRotateLeft ? 90.0 : -90.0;
            state.angleChanged = true;
            break;
        case pid::kGrating:
            state.rotationOffsetDeg = 0.0;
            SendCommand(L"KX_PLOT_AECGLAYTING");
            break;
        case pid::kBentBar:
            SendCommand(L"KX_PLOT_AECMARUMAGE");
            break;
        case pid::kDetails:
            aecmember::AecMember_EditDetails(this);
            break;
        default:
            break;
    }
}

// Picks out the command notifications the palette reacts to and leaves the rest to the base class.
// The list changes call the base class first, then update the dependent controls and return its
// result.
host::LResult CAECMemberDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // OK and Cancel are left to the base class, which leads to OnAccept and OnDismiss; other
        // clicks end in OnButton.
        if (code == host::notify::kButtonClicked && id != host::kIdOk && id != host::kIdCancel) {
            OnButton(id);
            return 0;
        }
        if (id == pid::kKind && code == host::notify::kComboSelChange) {
            const host::LResult result = host::Dialog::OnMessage(m);
            FillSizes();
            return result;
        }
        // Only raises the flag and falls through, so the base class still gets the notification.
        // The text itself is read later, in AecMember_ReadPalette.
        if (id == pid::kAngle && code == host::notify::kEditChange)
            aecmember::State().angleChanged = true;
        if (id == pid::kFloor && code == host::notify::kComboSelChange) {
            const host::LResult result = host::Dialog::OnMessage(m);
            RecomputeEls();
            return result;
        }
        // Reacts to a picked entry and to leaving the box, not to each keystroke, so a half-typed
        // number never reaches the partner list.
        if ((id == pid::kStartHeight || id == pid::kEndHeight || id == pid::kStartEl ||
             id == pid::kEndEl) &&
            (code == host::notify::kComboSelChange || code == host::notify::kComboKillFocus)) {
            const host::LResult result = host::Dialog::OnMessage(m);
            SynchroniseLevels(id);
            return result;
        }
    }
    return host::Dialog::OnMessage(m);
}

// Reads the controls afresh at each call, so a command sees edits made since its last read. It is
// not a pure read, as it can add a typed height to its list.
PaletteValues AecMember_ReadPalette(CAECMemberDlg& palette)
{
    PaletteValues values;
    const host::WindowHandle kind = palette.Item(pid::kKind);
    const host::WindowHandle size = palette.Item(pid::kSize);
    values.kind = ItemText(kind, Selection(kind));
    values.size = ItemText(size, Selection(size));
    // Joins the typed angle with the quarter turns from the rotate buttons, so neither source
    // alone gives the member's angle.
    values.angleRad = aecmember::PaletteAngleRad(palette.Item(pid::kAngle).Text(),
                                                 aecmember::State().rotationOffsetDeg);
    // Runs parallel to ids below: the same index must mean the same height in both arrays.
    double* const heights[] = {&values.mountingHeight, &values.startHeight, &values.endHeight};
    const int ids[] = {pid::kMountingHeight, pid::kStartHeight, pid::kEndHeight};
    for (int i = 0; i < 3; ++i) {
        const host::WindowHandle combo = palette.Item(ids[i]);
        *heights[i] = aecmember::PaletteHeight(combo.Text());
        const std::wstring text = host::Format(L"%.4f", *heights[i]);
        host::StringList items = Items(combo);
        // The height is offered to the list as four-decimal text, for example 2500 as "2500.0000".
        // The box is refilled only for a result of 2 or more, and the user's own text is put back
        // because Fill clears it.
        if (aecmember::InsertListValue(items, text, palette.m_precision) >= 2) {
            const std::wstring shown = combo.Text();
            Fill(combo, items);
            (void)combo.SetText(shown);
        }
    }
    values.anchor = Selection(palette.Item(pid::kAnchor));
    // An exact comparison of the parsed numbers: "100" and "100.0" count as level, 100 and
    // 100.0001 do not.
    values.levelEnds = values.startHeight == values.endHeight;
    return values;
}

void AecMember_SetMountingHeight(CAECMemberDlg& palette, double z)
{
    (void)palette.Item(pid::kMountingHeight).SetText(host::Format(L"%.0lf", z));
}

namespace aecmember {

// The object alone is not enough: its window can be gone while the holder still owns the object,
// so callers get null in that case too.
CAECMemberDlg* MemberPalette()
{
    PaletteHolder& holder = Holder();
    return holder.dialog && holder.dialog->Handle().Exists() ? holder.dialog.get() : nullptr;
}

// Reuses the palette only if the windows of both the set and the dialog exist; otherwise it starts
// again from nothing, reading the data anew. Reuse refreshes the floors but not the catalogues or
// the height table.
void PlotMemberCommand()
{
    PaletteHolder& holder = Holder();
    if (holder.set && holder.set->Handle().Exists() && MemberPalette() != nullptr) {
        if (!holder.set->IsShown())
            holder.set->ShowBar(true);
        KxComn_SetCurrentWindow(holder.dialog->Handle(), true, host::msg::kCommand,
                                static_cast<host::WParam>(host::kIdCancel), 0);
        holder.dialog->RefreshFloors();
        return;
    }
    // Clears what is left when only one of the two windows survived, so that no old object is
    // mixed with a new one.
    DestroyMemberPalette();
    // Stays in force until the function returns, and so covers the creation of both the dialog and
    // the set.
    const host::ScopedResourceModule ours(host::ThisModule());
    ReadPaletteData(holder.data);
    auto dialog = std::make_unique<CAECMemberDlg>();
    // These members are set before CreateModeless because OnInit uses them to lay out the EL row
    // and derive the elevations. Outside EL mode the precision keeps its default of 8, as it does
    // when the setting is absent or empty.
    dialog->m_customerVariant = Steel3D_IsCustomerVariant();
    dialog->m_elMode = Steel3D_IsElMode();
    if (dialog->m_elMode) {
        std::wstring digits;
        if (KxComn_readEnvConfig(digits, L"実数精度桁数") == 0 && !digits.empty())
            dialog->m_precision = host::WtoI(digits);
    }
    // On failure the local pointer frees the dialog and the holder stays empty, so the next
    // command tries again.
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    // The holder takes ownership before the set is built, since the set keeps working with the raw
    // pointer after this function ends.
    holder.dialog = std::move(dialog);
    holder.set = std::make_unique<CPaletteDialog>(holder.dialog.get(), false);
    if (!holder.set->Create(kPaletteTitle, host::style::kVisible | host::style::kDialogFrame | kPaletteStyle, {},
                            host::MainFrame(), pid::kResource)) {
        // A dialog without its set could not be shown, so both are removed and the next command
        // begins anew.
        DestroyMemberPalette();
        return;
    }
    KxComn_SetCurrentWindow(holder.dialog->Handle(), true, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    holder.set->DoModeless();
}

// Each window is tested before it is destroyed, since either may be gone already or never have
// been made; a call on an empty holder does nothing. The data read for the palette stays until the
// next creation overwrites it.
void DestroyMemberPalette()
{
    PaletteHolder& holder = Holder();
    if (holder.dialog && holder.dialog->Handle().Exists())
        (void)holder.dialog->Handle().Destroy();
    if (holder.set && holder.set->Handle().Exists())
        (void)holder.set->Handle().Destroy();
    holder.dialog.reset();
    holder.set.reset();
}

}  // namespace aecmember
