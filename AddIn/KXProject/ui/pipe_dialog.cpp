/*
 * Edits a project's pipe rows through a chain of dependent combo boxes above a list. Choosing a
 * use refills the systems, and a system refills the pipe kinds; under the Mv variant the use also
 * refills the information classes, which lead on to sizes and models. The handlers call one
 * another down this chain, so a change at one level reaches those below it. Mv uses the same
 * window and the same seven columns: three inputs change their meaning, and controls it does not
 * need are hidden but still exist. The row methods hand the inputs to the base dialog in column
 * order.
 */
#include "AddIn/KXProject/ui/pipe_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/mv_sizes.h"
#include "AddIn/KXProject/project/project_definitions.h"
#include "AddIn/KXProject/project/project_lists.h"
#include "AddIn/KXProject/project/project_paths.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "AddIn/KXProject/ui/shared.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;
namespace ids = kxproject::system_ids;
namespace pids = kxproject::pipe_ids;
namespace text = kxproject::text;
using kxproject::ProjectText;

constexpr int kKindCaption = 289;
constexpr int kFittingCaption = 295;
// Captions of the three inputs that Mv stacks on the right. ApplyMvLayout pairs them by index with
// its own list of combos, so the two orders must agree.
constexpr int kStackedCaptions[] = {296, 297, 298};
// The group box, its static texts, and the combos and buttons for changing height bases in bulk.
// Mv hides and disables them together.
constexpr int kBatchControls[] = {290,
                                  291,
                                  292,
                                  293,
                                  294,
                                  ids::kAllBases,
                                  ids::kSelectedBases,
                                  ids::kChangeAll,
                                  ids::kChangeSelected};

// Only the style of two combos depends on mv here. The Mv positions are worked out later from the
// real windows, in ApplyMvLayout.
host::DialogTemplate PipeTemplate(bool mv)
{
    host::DialogTemplate t{
        .id = pids::kDialog, .caption = L"用途・管材の設定", .style = kPopup | kCaption | kSysMenu};
    kxproject::PixelTemplate px(t);
    px.Size(596, 380);
    // The first style offers a fixed choice; the second also lets the user type a value that is
    // not in the list.
    const unsigned list = kComboDropList | kVScroll | kTabStop;
    const unsigned typed = kComboDropDown | kVScroll | kTabStop;
    px.Add(-1, L"Static", L"ﾌﾟﾛｼﾞｪｸﾄ名：", 10, 13, 84, 16, 0);
    px.Add(ids::kName, L"Edit", L"", 96, 10, 490, 22, kBorder | kEditReadOnly);
    px.Add(281, L"Static", L"", 10, 36, 576, 2, kBorder);
    const struct {
        int id;
        int caption;
        const wchar_t* label;
        int x;
        int w;
        unsigned style;
    } inputs[] = {
        {pids::kUse, 288, L"用途", 10, 90, list},
        {pids::kSystem, 287, L"系統", 104, 110, list},
        {pids::kKind, kKindCaption, L"管種", 218, 70, list},
        {ids::kFitting, kFittingCaption, L"取付高さ", 292, 60, typed},
        // Under モルヴァン these two are the information and size lists, which take no typing.
        {pids::kFromCeiling, kStackedCaptions[0], L"天井から", 356, 60, mv ? list : typed},
        {pids::kFromUpper, kStackedCaptions[1], L"上階から", 420, 60, mv ? list : typed},
        {ids::kBase, kStackedCaptions[2], L"基準", 484, 60, list},
    };
    // Caption and combo share left edge and width. The combo's height of 200 includes its
    // drop-down part; the closed field is much lower.
    for (const auto& input : inputs) {
        px.Add(input.caption, L"Static", input.label, input.x, 40, input.w, 14, 0);
        px.Add(input.id, L"ComboBox", L"", input.x, 54, input.w, 200, input.style);
    }
    px.Add(ids::kAbove, L"Button", L"上へ", 10, 90, 50, 18, kButtonAutoRadio | kTabStop);
    px.Add(ids::kBelow, L"Button", L"下へ", 64, 90, 50, 18, kButtonAutoRadio);
    px.Add(ids::kAdd, L"Button", L"追加", 337, 86, 60, 24, kTabStop);
    px.Add(ids::kReplace, L"Button", L"置換", 400, 86, 60, 24, kTabStop);
    px.Add(ids::kDelete, L"Button", L"削除", 463, 86, 60, 24, kTabStop);
    px.Add(ids::kDeleteAll, L"Button", L"全削除", 526, 86, 60, 24, kTabStop);
    px.Add(ids::kList, L"ListView", L"", 10, 132, 576, 174,
           kListViewReport | kListViewShowSelAlways | kBorder | kTabStop);
    px.Add(ids::kUp, L"Button", L"↑", 20, 332, 32, 24, kTabStop);
    px.Add(ids::kDown, L"Button", L"↓", 58, 332, 32, 24, kTabStop);
    px.Add(291, L"Static", L"全て", 118, 338, 28, 14, 0);
    px.Add(ids::kAllBases, L"ComboBox", L"", 146, 334, 56, 200, list);
    px.Add(292, L"Static", L"に", 204, 338, 14, 14, 0);
    px.Add(ids::kChangeAll, L"Button", L"変更", 220, 332, 40, 24, kTabStop);
    px.Add(293, L"Static", L"選択を", 266, 338, 40, 14, 0);
    px.Add(ids::kSelectedBases, L"ComboBox", L"", 306, 334, 56, 200, list);
    px.Add(294, L"Static", L"に", 364, 338, 14, 14, 0);
    px.Add(ids::kChangeSelected, L"Button", L"変更", 380, 332, 40, 24, kTabStop);
    px.Add(ids::kSave, L"Button", L"保存", 456, 342, 62, 24, kTabStop);
    px.Add(host::kIdCancel, L"Button", L"終了", 524, 342, 62, 24, kTabStop);
    // The group boxes come last: the controls they frame are drawn over them.
    px.Add(-1, L"Button", L"移動", 10, 312, 90, 56, kButtonGroupBox);
    px.Add(290, L"Button", L"高さ基準一括変更", 110, 312, 340, 56, kButtonGroupBox);
    return t;
}

// The name of a path without folder and extension.
std::wstring StemOf(const std::wstring& path)
{
    // The folder is cut off first, so a dot in a folder name is not taken for an extension:
    // "C:\a.b\main.x.txt" gives "main.x", and "C:\a.b\main" gives "main".
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

}  // namespace

// The variant is asked for twice because the base class is built before m_mv has its value.
CPipeDlg::CPipeDlg(std::wstring store, std::wstring project, host::Window* parent)
    : kxproject::SystemDialog(PipeTemplate(kxproject::CurrentVariant() == kxproject::Variant::Mv),
                              kxproject::SectionKind::Pipes, std::move(store), std::move(project),
                              parent),
      m_mv(kxproject::CurrentVariant() == kxproject::Variant::Mv)
{
    if (m_mv)
        m_mvFile = kxproject::MvSettingsFile();
}

CPipeDlg::~CPipeDlg() = default;

std::wstring CPipeDlg::Shown(int id) const
{
    // The window text covers both kinds of combo: the chosen item of a fixed list, or whatever was
    // typed into an editable one.
    return Combo(id).Handle().Text();
}

void CPipeDlg::InsertColumns()
{
    const struct {
        unsigned title;
        const wchar_t* mvTitle;
        int width;
        int mvWidth;
    } columns[] = {
        {text::kUseColumn, nullptr, 72, 72},          {text::kSystemColumn, nullptr, 147, 124},
        {text::kPipeKindColumn, nullptr, 68, 0},      {text::kFittingColumn, nullptr, 68, 68},
        {text::kFromCeilingColumn, L"情報", 60, 130}, {text::kFromUpperColumn, L"ｻｲｽﾞ", 60, 50},
        {text::kBaseColumn, L"型番", 200, 100}};
    CComboListCtrl& list = List();
    for (int c = 0; c < 7; ++c) {
        const auto& column = columns[c];
        // A null mvTitle means that the column has the same title in both variants; the last three
        // change theirs with their meaning.
        const std::wstring title =
            m_mv && column.mvTitle != nullptr ? column.mvTitle : ProjectText(column.title);
        (void)list.InsertColumn(c, title, host::kListColumnLeft, column.width);
    }
    for (int c = 0; c < 6; ++c)
        list.SetReadOnlyColumn(c, true);
    // Standard rows let the base be picked in the list cell itself. Under Mv that column holds a
    // model number and cannot be edited in place.
    list.SetComboColumn(BaseColumn(), !m_mv);
    list.SetReadOnlyColumn(BaseColumn(), m_mv);
    (void)list.SetColumnWidth(BaseColumn(), 60);
    // Runs last so that it overrides the widths set above: the last column goes from 200 to 60 and
    // ends at 100 under Mv. The pipe kind gets width 0, which hides it while the rows still carry
    // it.
    if (m_mv)
        for (int c = 0; c < 7; ++c)
            (void)list.SetColumnWidth(c, columns[c].mvWidth);
}

bool CPipeDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    Prepare({pids::kKind, ids::kFitting, pids::kFromCeiling, pids::kFromUpper, ids::kBase,
             ids::kAllBases, ids::kSelectedBases},
            {pids::kUse, pids::kSystem});
    InsertColumns();
    (void)kxproject::PrjFile_LoadList(ProjectFile(), List(),
                                      static_cast<int>(kxproject::SectionKind::Pipes));
    // Under Mv the first of these combos serves as the model list, and OnUseChanged empties it
    // again before it is used.
    for (int id : {ids::kBase, ids::kAllBases, ids::kSelectedBases})
        for (const std::wstring& base : kxproject::BaseChoices())
            (void)Combo(id).AddString(base);
    const kxproject::HeightDefinitions heights =
        kxproject::ReadHeightDefinitions(kxproject::PipeHeightFile(kxproject::DefinitionFolder()));
    for (int value : heights.fitting)
        (void)Combo(ids::kFitting).AddString(host::Format(L"%d", value));
    // Under Mv these two combos hold information classes and sizes, so heights must not be put
    // into them.
    if (!m_mv) {
        for (int value : heights.ceiling)
            (void)Combo(pids::kFromCeiling).AddString(host::Format(L"%d", value));
        for (int value : heights.upper)
            (void)Combo(pids::kFromUpper).AddString(host::Format(L"%d", value));
    }
    (void)Combo(ids::kBase).SetSelection(0);
    host::StringList uses;
    std::wstring first;
    (void)RootComn_DivisionComboboxDataSetting(ProjectText(text::kPipeFolder).c_str(), uses, first);
    // Filling the uses comes before the first OnUseChanged, which reads the shown use to find the
    // systems. That one call fills the rest of the chain.
    Refill(pids::kUse, uses, L"");
    if (!uses.empty())
        OnUseChanged();
    (void)host::Send(Item(ids::kAbove), host::msg::kButtonSetCheck, 1);
    if (m_mv)
        ApplyMvLayout();
    return result;
}

void CPipeDlg::ApplyMvLayout()
{
    // The kind combo is hidden but stays in use: ChoosePipeKind sets it and ReadRow reads it.
    for (int id : {pids::kKind, kKindCaption}) {
        (void)Item(id).Enable(false);
        (void)Item(id).Show(host::ShowCommand::Hide);
    }
    for (int id : kBatchControls) {
        (void)Item(id).Enable(false);
        (void)Item(id).Show(host::ShowCommand::Hide);
    }
    // All positions are read before anything moves, because the fitting height is about to take
    // the kind's place and the later sums need the old rectangles.
    const host::RectPx kind = Item(pids::kKind).PlacedRect();
    const host::RectPx kindCaption = Item(kKindCaption).PlacedRect();
    const host::RectPx fitting = Item(ids::kFitting).PlacedRect();
    const host::RectPx fittingCaption = Item(kFittingCaption).PlacedRect();
    const host::RectPx firstStacked = Item(pids::kInformation).PlacedRect();
    (void)Item(ids::kFitting)
        .Place({kind.left, kind.top, kind.left + fitting.right - fitting.left,
                kind.top + fitting.bottom - fitting.top});
    (void)Item(kFittingCaption)
        .Place({kindCaption.left, kindCaption.top,
                kindCaption.left + fittingCaption.right - fittingCaption.left, kindCaption.bottom});
    // Read again after the move: the name box now ends where the fitting combo ends. In template
    // pixels the combo runs from 218 to 278, so the name's right edge goes from 586 to 278 and
    // makes room for the stack.
    const host::RectPx newFitting = Item(ids::kFitting).PlacedRect();
    const host::RectPx name = Item(ids::kName).PlacedRect();
    (void)Item(ids::kName).Place({name.left, name.top, newFitting.right, name.bottom});
    // A combo's field height: its closed height, not the drop-down list's.
    const int fieldHeight = name.bottom - name.top;
    // Three fitting widths, 180 pixels by the template's numbers, so the stack runs from 356 to
    // 536.
    const int width = 3 * (fitting.right - fitting.left);
    const int stacked[] = {pids::kInformation, pids::kSize, pids::kModel};
    const wchar_t* captions[] = {L"情報", L"ｻｲｽﾞ", L"型番"};
    const host::SizePx base = host::DialogBaseUnits(Template());
    for (int i = 0; i < 3; ++i) {
        // The step is one field height plus a gap of 2. With the name box at 10 and 22 high, the
        // combos start at 10, 34 and 58.
        const int top = name.top + i * (fieldHeight + 2);
        const host::RectPx own = Item(stacked[i]).PlacedRect();
        (void)Item(stacked[i])
            .Place({firstStacked.left, top, firstStacked.left + width, top + own.bottom - own.top});
        const host::WindowHandle caption = Item(kStackedCaptions[i]);
        (void)caption.SetText(captions[i]);
        // The caption is as wide as its text (the dialog font's average character per letter).
        const int textWidth = static_cast<int>(std::wstring_view(captions[i]).size()) * base.cx * 2;
        // Captions end 3 pixels left of the stack and grow leftwards with their text.
        const int right = firstStacked.left - 3;
        (void)caption.Place({right - textWidth, top + 4, right, top + 4 + fieldHeight - 4});
    }
}

void CPipeDlg::OnUseChanged()
{
    // Without a parts folder there is nothing to look up, and all the dependent combos keep what
    // they show.
    const std::wstring parts = kxproject::PartsFolder();
    if (parts.empty())
        return;
    const std::wstring folder = parts + ProjectText(text::kPipeUseFolder) + Shown(pids::kUse);
    host::StringList files;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(folder.c_str(), files, unused);
    // A use without files leaves the former systems and kinds in place.
    if (!files.empty()) {
        host::StringList systems;
        for (const std::wstring& file : files)
            systems.push_back(StemOf(file));
        Refill(pids::kSystem, systems, L"");
        (void)Combo(pids::kSystem).SetSelection(0);
        // Called directly, because selecting an item from code raises no selection notification
        // that would bring OnCommand here.
        OnSystemChanged();
    }
    if (!m_mv)
        return;
    // All three are emptied first, so nothing from the former use remains if the new one has no
    // sizes or models.
    for (int id : {pids::kInformation, pids::kSize, pids::kModel})
        Combo(id).ResetContent();
    for (const std::wstring& information : kxproject::MvInformationClasses())
        (void)Combo(pids::kInformation).AddString(information);
    (void)Combo(pids::kInformation).SetSelection(0);
    // Also settles the hidden pipe kind, which OnSystemChanged may have set while the information
    // combo still held its former choice.
    OnInformationChanged();
}

void CPipeDlg::OnSystemChanged()
{
    const std::wstring parts = kxproject::PartsFolder();
    if (parts.empty())
        return;
    const std::wstring file = host::Format(ProjectText(text::kMaterialFile).c_str(), parts,
                                           Shown(pids::kUse), Shown(pids::kSystem));
    host::StringList fields;
    // A result of 0 means that the file was read. "A|B|" comes back as "A", "B" and an empty
    // field, and gives the kinds A and B. If reading fails or no kind is left, the combo keeps its
    // former kinds.
    if (KxComn_ReadConfigFile(file.c_str(), fields, 0, nullptr, L"|", 0) == 0) {
        host::StringList kinds;
        for (const std::wstring& field : fields)
            if (!field.empty())  // the empty field after a closing "|"
                kinds.push_back(field);
        if (!kinds.empty()) {
            Refill(pids::kKind, kinds, L"");
            (void)Combo(pids::kKind).SetSelection(0);
        }
    }
    // The refill has just selected the first kind, so under Mv the one that fits the information
    // class must be chosen again.
    if (m_mv)
        ChoosePipeKind();
}

void CPipeDlg::ChoosePipeKind()
{
    host::ComboBox& information = Combo(pids::kInformation);
    // No class is selected while the dialog is first being filled; OnInformationChanged calls
    // again once there is one.
    if (information.Selection() < 0)
        return;
    const std::wstring kind =
        kxproject::IsInsulationClass(information.ItemText(information.Selection())) ? L"PLH"
                                                                                    : L"PL";
    // The combo's exact search ignores case, so the text found is compared once more. If the
    // wanted kind is not offered, the present selection stays.
    if (const int found = Combo(pids::kKind).FindStringExact(-1, kind);
        found >= 0 && Combo(pids::kKind).ItemText(found) == kind)
        (void)Combo(pids::kKind).SetSelection(found);
}

void CPipeDlg::OnInformationChanged()
{
    host::ComboBox& sizes = Combo(pids::kSize);
    sizes.ResetContent();
    for (const std::wstring& size :
         kxproject::MvSizes(m_mvFile, Shown(pids::kInformation), Shown(pids::kUse)))
        (void)sizes.AddString(size);
    // The kind depends on the class and not on the size, so it is set even when the class has no
    // sizes.
    ChoosePipeKind();
    if (sizes.Count() > 0) {
        (void)sizes.SetSelection(0);
        OnSizeChanged();
    }
}

void CPipeDlg::OnSizeChanged()
{
    host::ComboBox& models = Combo(pids::kModel);
    models.ResetContent();
    // A model depends on information, use and size together, so the size must be selected before
    // this runs.
    for (const std::wstring& model : kxproject::MvModels(m_mvFile, Shown(pids::kInformation),
                                                         Shown(pids::kUse), Shown(pids::kSize)))
        (void)models.AddString(model);
    if (models.Count() > 0)
        (void)models.SetSelection(0);
}

bool CPipeDlg::OnCommand(int id, int code)
{
    // Typing in an editable combo and other notifications are left to the caller, which learns
    // from false that nothing was handled.
    if (code != host::notify::kComboSelChange)
        return false;
    switch (id) {
        case pids::kUse:
            OnUseChanged();
            return true;
        case pids::kSystem:
            OnSystemChanged();
            return true;
        // In the standard form this control holds a height. Its change counts as handled, but
        // nothing depends on it.
        case pids::kInformation:
            if (m_mv)
                OnInformationChanged();
            return true;
        case pids::kSize:
            if (m_mv)
                OnSizeChanged();
            return true;
        default:
            return false;
    }
}

host::StringList CPipeDlg::ReadRow(bool adding)
{
    // The order is that of the list columns. OnDoubleClick reads the cells back by the same
    // positions, so the two must change together.
    host::StringList row = {Shown(pids::kUse), Shown(pids::kSystem), Shown(pids::kKind),
                            TakeHeight(ids::kFitting)};
    if (!m_mv) {
        row.push_back(TakeHeight(pids::kFromCeiling));
        row.push_back(TakeHeight(pids::kFromUpper));
        row.push_back(TakeBase(ids::kBase));
        return row;
    }
    row.push_back(Shown(pids::kInformation));
    row.push_back(Shown(pids::kSize));
    // 追加 stores an empty model number as the own-floor base, as the standard form does its base.
    row.push_back(adding ? TakeBase(pids::kModel) : Shown(pids::kModel));
    return row;
}

std::optional<host::StringList> CPipeDlg::RowForAdd()
{
    const std::pair<int, unsigned> required[] = {
        {pids::kUse, text::kNoUse}, {pids::kSystem, text::kNoSystem}, {pids::kKind, text::kNoKind}};
    // Stops at the first empty input, so the user gets one message at a time. An empty optional
    // tells the caller that there is no row to add.
    for (const auto& [id, message] : required)
        if (Shown(id).empty()) {
            Fail(message);
            return std::nullopt;
        }
    return ReadRow(true);
}

std::optional<host::StringList> CPipeDlg::RowForReplace()
{
    // Skips the checks of RowForAdd and, under Mv, takes the model as shown, even if it is empty.
    return ReadRow(false);
}

int CPipeDlg::FindDuplicate(const host::StringList& values, int skip) const
{
    // Standard rows are compared on use, system, kind and fitting height alone: two that differ
    // just in the height from the ceiling or in the base count as the same. Mv compares all seven
    // columns. The row given as skip is left out.
    return kxproject::PrjDlg_FindRowPlain(List(), values, m_mv ? 7 : 4, skip);
}

void CPipeDlg::OnDoubleClick()
{
    const int row = LastSelected();
    const auto cell = [&](int column) { return List().ItemText(row, column); };
    // Values are loaded from the top of the chain down. OnUseChanged refills the systems and
    // selects the first, so loading the system earlier would lose it; the kind follows the system
    // for the same reason.
    if (LoadFound(pids::kUse, cell(0)))
        OnUseChanged();
    if (LoadFound(pids::kSystem, cell(1)))
        OnSystemChanged();
    (void)LoadFound(pids::kKind, cell(2));
    LoadAdded(ids::kFitting, cell(3), true);
    if (!m_mv) {
        LoadAdded(pids::kFromCeiling, cell(4), true);
        LoadAdded(pids::kFromUpper, cell(5), true);
        LoadBase(ids::kBase, cell(6));
        return;
    }
    // OnInformationChanged sets the pipe kind again from the class, so under Mv the class decides
    // over the kind loaded above.
    if (LoadFound(pids::kInformation, cell(4)))
        OnInformationChanged();
    if (LoadFound(pids::kSize, cell(5)))
        OnSizeChanged();
    // Comes last, since OnSizeChanged refills the models and selects the first one.
    LoadBase(pids::kModel, cell(6));
}
