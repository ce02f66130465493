// The automatic annotation settings dialog as it opens: the affix lists, the record shown, the
// layout of the mode and the options of the main settings; its "規定値に戻す" buttons and the EL
// box of piping; and the openers that make the plug-in's resources current for it.
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/annotation/auto_anno_controls.h"
#include "tarvo/annotation/auto_anno_kinds.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/control_layout.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <vector>

namespace tarvo::auto_anno {
namespace {

constexpr wchar_t kAffixFolder[] = L"プロジェクト定義データ";
constexpr wchar_t kHeightAffixSection[] = L"高さ付加文字";
constexpr wchar_t kSizeAffixSection[] = L"サイズ付加文字";
// An affix section is read whole into a buffer of this many characters.
constexpr std::size_t kAffixSectionChars = 4096;

// The entries the template's affix boxes hold.
struct ResourceEntries {
    // The texts are string literals, so the bare pointers stay valid and copying a list copies no
    // text.
    int combo;
    std::vector<const wchar_t*> entries;
};

// Built on the first call and shared afterwards. These are the starting entries; FillAffixCombos
// replaces those of a box for which the project's file has a section.
const std::vector<ResourceEntries>& AffixResourceEntries()
{
    static const std::vector<const wchar_t*> heights = {L"", L"FL", L"CL", L"GL", L"SL"};
    static const std::vector<ResourceEntries> entries = {
        {ids::kPipeSizeAffix, {L"", L"A", L"B", L"mm", L"Φ"}},
        {ids::kPipeHeightAffix, heights},
        {ids::kDuctHeightAffix, heights},
        {ids::kRackHeightAffix, heights},
        {ids::kDuctRoundAffix, {L"", L"φ"}},
    };
    return entries;
}

// The order is fixed: the position is the tcbNotation number, 1 for COP, 2 for BOP and 3 for TOP,
// as TcbNotationOf gives it. Reordering would change the meaning of the stored selection.
constexpr const wchar_t* kTcbChoices[] = {L"", L"COP", L"BOP", L"TOP"};

// The lines of an affix section as a buffer of kAffixSectionChars holds them: each line and its
// terminator, the whole list ended by one more.
std::vector<std::wstring> AffixLines(const std::wstring& file, const wchar_t* section)
{
    std::vector<std::wstring> lines;
    // Starts at 1 for the terminator that ends the whole list. Lines of 2 and 3 characters then
    // bring it to 1 + 3 + 4 = 8.
    std::size_t used = 1;
    for (std::wstring& line : host::ReadProfileSection(host::PathArg(file), section)) {
        // The first line that does not fit ends the list, even if a shorter one follows. A single
        // line of 4094 characters just fits, as 1 + 4094 + 1 is 4096; one of 4095 does not.
        if (used + line.size() + 1 > kAffixSectionChars)
            break;
        // Counted before the move below, after which the line's length can no longer be relied on.
        used += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Clears the box, then puts a blank entry ahead of the lines so that the user can choose no affix.
void ReplaceEntries(host::WindowHandle combo, const std::vector<std::wstring>& lines)
{
    (void)host::Send(combo, host::msg::kComboResetContent);
    // Inserted at the end, not added, so that the file's order stands in the sorted box.
    (void)host::Send(combo, host::msg::kComboInsertString, static_cast<host::WParam>(-1),
                     host::LParamFromPointer(L""));
    for (const std::wstring& line : lines)
        (void)host::Send(combo, host::msg::kComboInsertString, static_cast<host::WParam>(-1),
                         host::LParamFromPointer(line.c_str()));
}

// Enabling goes along with showing, so a hidden control cannot be reached by keyboard and
// TakeRecord can ask IsEnabled whether the B notation box is in use.
void Show(host::WindowHandle control, bool show)
{
    (void)control.Enable(show);
    (void)control.Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

}  // namespace

int OpenAutoAnnoDialog(int mode)
{
    // Declared before the dialog so that it is destroyed after it: the plug-in's resources stay
    // current for the dialog's whole life, and the previous ones return on leaving.
    const host::ScopedResourceModule resources(ResourceModule());
    CAutoAnno dialog(mode, &host::MainFrame());
    return dialog.DoModal();
}

void AutoParamCommand()
{
    (void)OpenAutoAnnoDialog(0);
}

}  // namespace tarvo::auto_anno

namespace aa = tarvo::auto_anno;

// Only the mode is kept here. The controls do not exist yet, so everything that touches them waits
// for OnInit.
CAutoAnno::CAutoAnno(int mode, host::Window* parent)
    : host::Dialog(aa::AutoAnnoTemplate(), parent), m_mode(mode)
{
}

CAutoAnno::~CAutoAnno() = default;

void CAutoAnno::FillAffixCombos(const std::wstring& fileName, int heightAffixId, int sizeAffixId)
{
    const std::wstring folder = tarvo::SystemFolder();
    // Without a system folder the boxes keep the entries OnInit gave them.
    if (folder.empty())
        return;
    const std::wstring file = tarvo::JoinPath(tarvo::JoinPath(folder, aa::kAffixFolder), fileName);
    // Both affixes come from one file, each from its own section, and are handled independently:
    // one box can be replaced while the other keeps its entries.
    for (const auto& [id, section] : {std::pair{heightAffixId, aa::kHeightAffixSection},
                                      std::pair{sizeAffixId, aa::kSizeAffixSection}}) {
        if (id < 0)
            continue;
        const std::vector<std::wstring> lines = aa::AffixLines(file, section);
        // An empty list means a missing or empty section. Replacing then would leave the user with
        // nothing but the blank entry.
        if (!lines.empty())
            aa::ReplaceEntries(Item(id), lines);
    }
}

void CAutoAnno::ChangeLayout()
{
    // One row per mode: the groups to hide, the group to move and how far up, then the new window
    // height and the top of the buttons. The spans refer to the constant group arrays, so they own
    // nothing.
    struct Layout {
        int mode;
        std::span<const int> hidden1, hidden2, shown;
        int up, heightPx, buttonsTopPx;
    };
    // In mode 3, for example, the piping group is hidden, the duct controls move up by 106, the
    // window becomes 160 high and the buttons go to 100. Piping already stands at the top, so mode
    // 2 has nothing to move.
    const Layout layouts[] = {
        {2, aa::kDuctGroup, {}, {}, 0, 180, 120},
        {3, aa::kPipeGroup, {}, aa::kDuctGroup, 106, 160, 100},
        {4, aa::kPipeGroup, aa::kDuctGroup, aa::kRackGroup, 200, 160, 100},
    };
    for (const Layout& layout : layouts) {
        // A mode without a row passes through the loop with no change.
        if (layout.mode != m_mode)
            continue;
        (void)host::ShowControls(Handle(), layout.hidden1, false);
        (void)host::ShowControls(Handle(), layout.hidden2, false);
        (void)host::MoveControlsBy(Handle(), layout.shown, 0, -layout.up);
        (void)host::SetWindowHeight(Handle(), layout.heightPx);
        const int buttons[] = {host::kIdOk, host::kIdCancel};
        (void)host::MoveControlsToTop(Handle(), buttons, layout.buttonsTopPx);
    }
}

// The order matters: the lists are filled before the record's texts are set, and ShowRecord loads
// the member numbers before TransferData(false) puts them into the edits.
bool CAutoAnno::OnInit()
{
    // Hidden and off as the template keeps them, until the options below show them.
    aa::Show(Item(aa::ids::kBNotation), false);
    // Nothing turns this box on later, in contrast to the B notation box, which ShowOptions may
    // show.
    aa::Show(Item(aa::ids::kRackElevation), false);
    for (const aa::ResourceEntries& box : aa::AffixResourceEntries())
        for (const wchar_t* entry : box.entries)
            (void)host::Send(Item(box.combo), host::msg::kComboAddString, 0,
                             host::LParamFromPointer(entry));
    // Runs after the starting entries are added because it replaces them; the other way round both
    // sets would end up in the box.
    FillAffixCombos(L"配管注記データ.dat", aa::ids::kPipeHeightAffix, aa::ids::kPipeSizeAffix);
    FillAffixCombos(L"ダクト注記データ.dat", aa::ids::kDuctHeightAffix, aa::ids::kDuctRoundAffix);
    // Racks have no size affix, hence the -1.
    FillAffixCombos(L"ケーブルラック注記データ.dat", aa::ids::kRackHeightAffix, -1);
    // Must follow the filling of the lists: resetting a combo box also clears its edit part, which
    // would wipe the affix just shown.
    ShowRecord();
    if (m_mode >= 2 && m_mode <= 4)
        ChangeLayout();
    ShowOptions();
    (void)TransferData(false);  // the numbers into the edits
    // The first box a user can reach takes the focus: never one of a hidden group.
    for (const host::WindowHandle control : Handle().Children()) {
        // Both style bits must be set, so a label or a hidden box does not qualify; a disabled
        // control is ruled out separately.
        if ((control.Style() & (host::style::kTabStop | host::style::kVisible)) ==
                (host::style::kTabStop | host::style::kVisible) &&
            control.IsEnabled()) {
            (void)control.TakeFocus();
            break;
        }
    }
    // False is the dialog convention for focus that has already been placed; true would let the
    // default control take it.
    return false;
}

void CAutoAnno::ShowRecord()
{
    AutoAnnoSettings& record = AutoAnno_Settings();
    // All kinds are loaded, whatever the mode shows, because TakeRecord reads all of them back on
    // OK.
    for (int kind = 0; kind < 3; ++kind) {
        const aa::NoteKind& ids = aa::kNoteKinds[kind];
        const aa::NoteFields fields = aa::FieldsOf(record, kind);
        aa::SetChecked(Item(ids.sizeCheck), *fields.sizeOn);
        aa::SetChecked(Item(ids.heightCheck), *fields.heightOn);
        if (fields.useOn != nullptr)
            aa::SetChecked(Item(ids.useCheck), *fields.useOn);
        if (fields.sizeAffix != nullptr)
            (void)Item(ids.sizeAffixCombo).SetText(*fields.sizeAffix);
        (void)Item(ids.heightAffixCombo).SetText(*fields.heightAffix);
        aa::SetChecked(Item(ids.elevationCheck), *fields.elevation);
        // The numbers go into the members only; the edits show them at the next
        // TransferData(false).
        m_heights[kind] = *fields.heights;
        m_widthFactor[kind] = *fields.widthFactor;
        m_gap[kind] = *fields.gap;
    }
    aa::SetChecked(Item(aa::ids::kRouteAttributes), record.pipe.routeAttributes);
    aa::SetChecked(Item(aa::ids::kPipeCop), record.pipe.cop);
}

// Reads the options once and keeps them in members, so that OK works with the state the dialog was
// shown in even if an option changes meanwhile.
void CAutoAnno::ShowOptions()
{
    const AutoAnnoSettings& record = AutoAnno_Settings();
    m_tcbOption = host::ToUpperWide(tarvo::ReadOption(L"TCB")).substr(0, 2) == L"ON";
    m_tcbFixed = tarvo::Contains(tarvo::ReadOption(L"TCB_FIXED"), L"ON");
    m_elevationDisplay = tarvo::BeginsWith(tarvo::ReadOption(L"EL_ANO_DISP"), L"ON");
    // Hidden but not disabled or cleared, so its check still carries the record's value to
    // TakeRecord.
    if (!m_tcbOption)
        (void)Item(aa::ids::kPipeCop).Show(host::ShowCommand::Hide);
    // Restricted to the two modes named here. In the others the box stays disabled, and TakeRecord
    // then leaves bNotation alone.
    if (tarvo::BeginsWith(tarvo::ReadOption(L"PBSIZE"), L"ON") && (m_mode == 0 || m_mode == 2)) {
        aa::Show(Item(aa::ids::kBNotation), true);
        aa::SetChecked(Item(aa::ids::kBNotation), record.pipe.bNotation);
    }
    const host::WindowHandle tcb = Item(aa::ids::kTcbNotation);
    for (const wchar_t* choice : aa::kTcbChoices)
        (void)host::Send(tcb, host::msg::kComboAddString, 0, host::LParamFromPointer(choice));
    (void)host::Send(tcb, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(record.pipe.tcbNotation));
    // Hiding the box is also what makes SaveSettings skip the TCB key.
    if (!m_tcbFixed) {
        aa::Show(tcb, false);
        aa::Show(Item(aa::ids::kTcbLabel), false);
    }
    // With both boxes hidden, TakeRecord and SaveSettings leave the EL settings as they are.
    if (!m_elevationDisplay) {
        aa::Show(Item(aa::ids::kPipeElevation), false);
        aa::Show(Item(aa::ids::kDuctElevation), false);
    }
}

void CAutoAnno::RestoreDefaults(int kind)
{
    // Takes the edits of all kinds first, because the transfer at the end rewrites all of them:
    // without this, numbers typed for another kind but not yet accepted would be lost. A number
    // out of range stops the restore.
    if (!TransferData(true))
        return;
    const aa::NoteKind& ids = aa::kNoteKinds[kind];
    // The defaults go to locals, members and controls, never to the record, so Cancel still
    // discards them.
    bool sizeOn = false, heightOn = false, useOn = false, tenth = false, elevation = false;
    std::wstring sizeAffix, heightAffix;
    GetDefaultData(ids.defaultsSection, &sizeOn, &heightOn, &useOn, &sizeAffix, &heightAffix,
                   &m_heights[kind], &m_widthFactor[kind], &m_gap[kind], &tenth, &elevation);
    aa::SetChecked(Item(ids.sizeCheck), sizeOn);
    aa::SetChecked(Item(ids.heightCheck), heightOn);
    // A kind without this box has no positive id for it.
    if (ids.useCheck > 0)
        aa::SetChecked(Item(ids.useCheck), useOn);
    if (ids.sizeAffixCombo > 0)
        (void)Item(ids.sizeAffixCombo).SetText(sizeAffix);
    (void)Item(ids.heightAffixCombo).SetText(heightAffix);
    // The tenth value means something different for each kind: COP for piping, EL for ducts. Racks
    // ignore it and clear their hidden EL box.
    if (kind == aa::kPipe) {
        aa::SetChecked(Item(aa::ids::kPipeCop), tenth);
        // Setting a check by message raises no click, so the restored height affix is not replaced
        // by "EL" as it would be when the user ticks the box.
        aa::SetChecked(Item(aa::ids::kPipeElevation), elevation);
    } else if (kind == aa::kDuct) {
        aa::SetChecked(Item(aa::ids::kDuctElevation), tenth);
    } else {
        aa::SetChecked(Item(aa::ids::kRackElevation), false);
    }
    (void)TransferData(false);
}

host::LResult CAutoAnno::OnMessage(host::Message& m)
{
    // The high word holds the notification and the low word the control id; only clicks are looked
    // at here.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        for (int kind = 0; kind < 3; ++kind) {
            if (id == aa::kNoteKinds[kind].defaultsButton) {
                RestoreDefaults(kind);
                return 0;
            }
        }
        if (id == aa::ids::kPipeElevation) {
            // Ticking puts "EL" in place of the height affix. Unticking leaves the text as it is,
            // so the earlier affix does not come back by itself.
            if (aa::IsChecked(Item(id)))
                (void)Item(aa::ids::kPipeHeightAffix).SetText(L"EL");
            return 0;
        }
    }
    // Everything else, OK and Cancel included, goes to the base class.
    return host::Dialog::OnMessage(m);
}
