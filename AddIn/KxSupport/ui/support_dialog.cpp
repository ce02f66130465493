/*
 * Runs the modeless window in which a support definition is chosen and edited. Copies of the
 * definitions sit in m_definitions and m_currentIndex names the current one; FillModelLists and
 * SelectModel turn the two into filled lists and shown rows. OnMessage passes control
 * notifications to the handlers, which change the mode, the model or the member set. What the user
 * typed stays in the fields until ReadDefinition lays it over a copy of the current definition.
 * The definitions must be set before the lists are filled, and one static slot owns the dialog
 * until it is replaced or released.
 */
#include "AddIn/KxSupport/ui/support_dialog.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/defs/support_config.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/route/route_queries.h"
#include "AddIn/KxSupport/ui/support_dialog_template.h"

#include "host/base/text.h"
#include "host/editor/command_line_window.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <cwchar>
#include <memory>

namespace {

using namespace kxsupport;
namespace ids = dialog_ids;

constexpr int kVirtualKeyReturn = 0x0D;
// Counted from 0, so the free rows are 2 to 11, ten in all.
constexpr size_t kFirstFreeParameterRow = 2;  // rows 1 and 2 show the route size
// Bounds the parameters looked at, not the rows filled: a skipped one still counts towards the
// eleven.
constexpr size_t kShownParameters = 11;

// The member rows in the order they are filled, with their labels.
constexpr std::pair<size_t, const wchar_t*> kMemberRoles[] = {
    {0, L"吊り棒："}, {1, L"主材："}, {2, L"流し材："}, {3, L"副材："}, {4, L"斜材："}};

std::wstring G(double value)
{
    wchar_t buffer[64];
    (void)std::swprintf(buffer, std::size(buffer), L"%g", value);
    return buffer;
}

void Show(host::WindowHandle window, bool show)
{
    (void)window.Show(show ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

// Such parameters get no free row, because the picked route's size has rows of its own.
bool IsRouteSizeName(const std::wstring& name)
{
    const std::wstring trimmed = Trimmed(name);
    return host::EqualCaseless(trimmed, L"W") || host::EqualCaseless(trimmed, L"H");
}

// The text shown from its first character, as a field filled by the program reads.
void SetFieldText(host::EditBox& field, const std::wstring& text)
{
    (void)field.Handle().SetText(text);
    field.SetSel(0, 0);
}

// Turns a label written by ShowParameters back into the parameter's name: "L：" becomes "L". Only
// the full-width colon goes; an ASCII one stays.
std::wstring WithoutColons(std::wstring text)
{
    std::erase(text, L'：');
    return text;
}

// The one owner of the dialog. Moving another dialog in deletes the former, whose destructor takes
// down a window still open.
std::unique_ptr<cKXRVM_DuctSupportDlg>& DialogSlot()
{
    static std::unique_ptr<cKXRVM_DuctSupportDlg> dialog;  // main thread only
    return dialog;
}

}  // namespace

cKXRVM_DuctSupportDlg::cKXRVM_DuctSupportDlg(host::Window* parent)
    : host::Dialog(SupportDialogTemplate(), parent)
{
}

cKXRVM_DuctSupportDlg::~cKXRVM_DuctSupportDlg()
{
    // Done while the object is still of this class: after this body virtual calls such as
    // OnMessage no longer reach the overrides here.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

void cKXRVM_DuctSupportDlg::ExchangeData(host::DataExchange& exchange)
{
    // Controls without a member, such as the labels and the draw button, are reached by id alone.
    exchange.Control(ids::kType, m_typeList);
    exchange.Control(ids::kModel, m_modelList);
    exchange.Control(ids::kNumber, m_numberList);
    exchange.Control(ids::kMemberSet, m_memberSetList);
    exchange.Control(ids::kDataSheet, m_dataSheet);
    exchange.Control(ids::kEnd, m_end);
    exchange.Control(ids::kNonStandard, m_nonStandard);
    for (size_t row = 0; row < ids::kParameterRows; ++row)
        exchange.Control(ids::kParameterFields[row], m_parameterFields[row]);
    for (size_t row = 0; row < ids::kMemberRows; ++row)
        exchange.Control(ids::kMemberFields[row], m_memberFields[row]);
    exchange.Control(ids::kLevel, m_levelField);
}

bool cKXRVM_DuctSupportDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    for (const wchar_t* type : {L"ダクト", L"配管"})
        (void)m_typeList.AddString(type);
    // The numbers 1 to 20 serve when no list can be read; FillModelLists replaces them when
    // ReadSupportNumbers succeeds.
    for (int number = 1; number <= 20; ++number)
        (void)m_numberList.AddString(std::to_wstring(number));
    (void)m_typeList.SetSelection(0);
    // Without pipe support the list keeps its first entry, duct, and is both disabled and hidden.
    if (!PipeSupportOn()) {
        (void)m_typeList.Handle().Enable(false);
        Show(m_typeList.Handle(), false);
        Show(Item(ids::kTypeLabel), false);
    } else {
        (void)m_typeList.SetSelection(SupportMode() == kDuctMode ? 0 : 1);
    }
    if (!IsRvmCustomer()) {
        (void)m_nonStandard.Handle().Enable(false);
        Show(m_nonStandard.Handle(), false);
    }
    (void)FillModelLists();
    return true;
}

bool cKXRVM_DuctSupportDlg::PreTranslate(host::Message& m)
{
    // The key ends here: its character message is removed as well, and true keeps the base class
    // from seeing it.
    if (m.id == host::msg::kKeyDown && m.wParam == kVirtualKeyReturn) {
        (void)host::RemoveCharOfKeyDown(m);
        return true;
    }
    return host::Dialog::PreTranslate(m);
}

void cKXRVM_DuctSupportDlg::OnDismiss()
{
    OnEndClicked();
}

// The pointer leads into m_definitions, so it must not be kept across SetDefinitions. The range
// check covers an index left from a longer list: index 4 with three definitions gives null.
const SupportDefinition* cKXRVM_DuctSupportDlg::Current() const
{
    if (m_currentIndex < 0 || static_cast<size_t>(m_currentIndex) >= m_definitions.size())
        return nullptr;
    return &m_definitions[static_cast<size_t>(m_currentIndex)];
}

bool cKXRVM_DuctSupportDlg::SetDefinitions(const std::vector<SupportDefinition>& definitions)
{
    // The lists on screen still show the former definitions after this; FillModelLists must follow
    // once the window exists.
    m_definitions = definitions;
    return true;
}

int cKXRVM_DuctSupportDlg::GetCurrentDirection() const
{
    const SupportDefinition* current = Current();
    return current != nullptr ? current->direction : 0;
}

bool cKXRVM_DuctSupportDlg::GetCurrentDefinition(SupportDefinition& definition)
{
    // Cleared first, so a caller that gets false holds an empty definition and not an earlier one.
    definition = SupportDefinition{};
    return ReadDefinition(definition);
}

// Fills the window anew from m_definitions, at the start and after a change of mode. The first
// model becomes current, whichever was current before.
bool cKXRVM_DuctSupportDlg::FillModelLists()
{
    m_modelList.ResetContent();
    for (const SupportDefinition& definition : m_definitions)
        (void)m_modelList.AddString(definition.catalogueType);
    if (!m_definitions.empty()) {
        (void)m_modelList.SetSelection(0);
        (void)SelectModel(0);
    } else {
        // A mode without models: nothing is current, so no direction, no definition and no
        // data sheet are answered from the former mode's model.
        m_currentIndex = -1;
        (void)m_dataSheet.Handle().Enable(false);
    }
    std::vector<std::wstring> numbers;
    // On failure the list keeps the numbers it already has.
    if (ReadSupportNumbers(DefinitionFolder(), numbers)) {
        m_numberList.ResetContent();
        for (const std::wstring& number : numbers)
            (void)m_numberList.AddString(number);
    }
    if (m_numberList.Count() > 0)
        (void)m_numberList.SetSelection(0);
    m_nonStandard.SetCheck(host::kUnchecked);
    return true;
}

bool cKXRVM_DuctSupportDlg::SelectModel(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_definitions.size())
        return false;
    // Set before the rows are filled, because ShowMemberSet finds its sets through Current().
    m_currentIndex = index;
    const SupportDefinition& definition = m_definitions[static_cast<size_t>(index)];
    (void)m_dataSheet.Handle().Enable(!DataSheetPath(definition.path).empty());
    ShowParameters(index);
    (void)FillMemberSets(index);
    // Direction 4 is the vertical one, and only there is a creation level asked for.
    // ReadDefinition goes by the field's visibility, so this line also decides whether the level
    // is read.
    const bool vertical = definition.direction == 4;
    ShowRow(ids::kLevelLabel, ids::kLevel, vertical);
    return true;
}

void cKXRVM_DuctSupportDlg::ShowRow(int labelId, int fieldId, bool show)
{
    Show(Item(labelId), show);
    Show(Item(fieldId), show);
}

void cKXRVM_DuctSupportDlg::ShowParameters(int index)
{
    // With a route picked, rows 0 and 1 hold its size and are left alone; without one they are
    // hidden with the rest.
    const size_t from = m_pickedRoute.IsNull() ? 0 : kFirstFreeParameterRow;
    for (size_t row = from; row < ids::kParameterRows; ++row)
        ShowRow(ids::kParameterLabels[row], ids::kParameterFields[row], false);
    if (index < 0 || static_cast<size_t>(index) >= m_definitions.size())
        return;
    const SupportParameters& parameters = m_definitions[static_cast<size_t>(index)].parameters;
    size_t row = kFirstFreeParameterRow;
    // Shown parameters close up without gaps: of W, H, L and M the first two are skipped, L takes
    // row 2 and M row 3.
    for (size_t k = 0; k < parameters.size() && k < kShownParameters; ++k) {
        const SupportParameter& parameter = parameters[k];
        if (parameter.inputLimit == 2 || IsRouteSizeName(parameter.name))
            continue;
        if (row >= ids::kParameterRows)
            break;
        (void)Item(ids::kParameterLabels[row]).SetText(parameter.name + L"：");
        host::EditBox& field = m_parameterFields[row];
        // A blank value is shown as "0", and that "0" is what ReadDefinition later reads back.
        SetFieldText(field, Trimmed(parameter.value).empty() ? L"0" : parameter.value);
        // A limit of 1 shows the value but locks it; a limit of 2 was skipped above.
        field.SetReadOnly(parameter.inputLimit == 1);
        ShowRow(ids::kParameterLabels[row], ids::kParameterFields[row], true);
        ++row;
    }
}

bool cKXRVM_DuctSupportDlg::ShowRouteSize(host::ObjectId route)
{
    // Stored even when null, so a null id also forgets the former route. The rows are not touched
    // then; the next ShowParameters hides them.
    m_pickedRoute = route;
    if (route.IsNull())
        return false;
    for (size_t row = 0; row < kFirstFreeParameterRow; ++row) {
        ShowRow(ids::kParameterLabels[row], ids::kParameterFields[row], true);
        m_parameterFields[row].SetReadOnly(true);
        (void)Item(ids::kParameterLabels[row]).SetText(L"");
        (void)m_parameterFields[row].Handle().SetText(L"");
    }
    double width = 0.0;
    double height = 0.0;
    // 1 gives a width and a height, 2 a diameter returned in width, which needs one row only. For
    // other answers both rows stay shown but empty.
    switch (RouteSize(route, width, height)) {
        case 1:
            (void)Item(ids::kParameterLabels[0]).SetText(L"W：");
            (void)Item(ids::kParameterLabels[1]).SetText(L"H：");
            (void)m_parameterFields[0].Handle().SetText(G(width));
            (void)m_parameterFields[1].Handle().SetText(G(height));
            break;
        case 2:
            (void)Item(ids::kParameterLabels[0]).SetText(L"D：");
            (void)m_parameterFields[0].Handle().SetText(G(width));
            ShowRow(ids::kParameterLabels[1], ids::kParameterFields[1], false);
            break;
        default:
            break;
    }
    return true;
}

bool cKXRVM_DuctSupportDlg::FillMemberSets(int index)
{
    m_memberSetList.ResetContent();
    if (index < 0 || static_cast<size_t>(index) >= m_definitions.size())
        return true;
    for (const MemberSet& set : m_definitions[static_cast<size_t>(index)].memberSets)
        (void)m_memberSetList.AddString(set.name);
    if (m_memberSetList.Count() > 0) {
        (void)m_memberSetList.SetSelection(0);
        ShowMemberSet(0);
    }
    return true;
}

// All rows are hidden first and then filled from the top. Members 0 and 3 alone take rows 0 and 1,
// so a row's place does not tell the role; its label does.
void cKXRVM_DuctSupportDlg::ShowMemberSet(int index)
{
    for (size_t row = 0; row < ids::kMemberRows; ++row) {
        ShowRow(ids::kMemberLabels[row], ids::kMemberFields[row], false);
        m_memberFields[row].SetReadOnly(false);
    }
    const SupportDefinition* current = Current();
    if (current == nullptr || index < 0 ||
        static_cast<size_t>(index) >= current->memberSets.size())
        return;
    const MemberSet& set = current->memberSets[static_cast<size_t>(index)];
    size_t row = 0;
    for (const auto& [member, label] : kMemberRoles) {
        const std::wstring name = Trimmed(set.members[member]);
        if (name.empty())
            continue;
        (void)Item(ids::kMemberLabels[row]).SetText(label);
        SetFieldText(m_memberFields[row], name);
        m_memberFields[row].SetReadOnly(true);
        ShowRow(ids::kMemberLabels[row], ids::kMemberFields[row], true);
        ++row;
    }
}

// Starts from a copy of the current definition, so whatever has no visible field keeps the
// definition's own value. The entries in m_definitions are not changed.
bool cKXRVM_DuctSupportDlg::ReadDefinition(SupportDefinition& definition)
{
    const SupportDefinition* current = Current();
    if (current == nullptr)
        return false;
    definition = *current;
    for (SupportParameter& parameter : definition.parameters) {
        const std::wstring name = Trimmed(parameter.name);
        // The rows do not record which parameter they show, so each visible row is matched by its
        // label, ignoring case. W and H have no free row and keep their values.
        for (size_t row = kFirstFreeParameterRow; row < ids::kParameterRows; ++row) {
            const host::WindowHandle field = m_parameterFields[row].Handle();
            if (!field.IsVisible())
                continue;
            if (host::EqualCaseless(WithoutColons(Item(ids::kParameterLabels[row]).Text()), name)) {
                parameter.value = field.Text();
                break;
            }
        }
    }
    // Emptied on each read, so a level from an earlier vertical model does not linger when the
    // field is hidden.
    m_levelText.clear();
    if (m_levelField.Handle().IsVisible()) {
        definition.creationLevel = ToNumber(m_levelField.Handle().Text());
        definition.floorHeight = FloorFromLevel(definition.creationLevel);
        m_levelText = G(definition.creationLevel);
    }
    definition.selectedSet = m_memberSetList.Selection();
    // The text and not the selection, since the box also takes a number typed by hand.
    definition.supportNumber = m_numberList.Handle().Text();
    definition.nonStandard =
        m_nonStandard.Handle().Exists() && m_nonStandard.Check() == host::kChecked;
    return true;
}

void cKXRVM_DuctSupportDlg::OnTypeChanged()
{
    const int selected = m_typeList.Selection();
    if (selected < 0)
        return;
    // The mode comes first: LoadAllDefinitions is given no mode of its own to load for.
    SetSupportMode(selected == 0 ? kDuctMode : kPipeMode);
    RefreshModeTexts();
    std::vector<SupportDefinition> loaded;
    if (LoadAllDefinitions(loaded)) {
        (void)SetDefinitions(loaded);
        (void)FillModelLists();
    }
}

void cKXRVM_DuctSupportDlg::OnModelChanged()
{
    const int selected = m_modelList.Selection();
    if (selected < 0 || static_cast<size_t>(selected) >= m_definitions.size())
        return;
    // Vertical models go with symbol class 2 and the others with the remaining classes. A route of
    // class 2 with a model of direction 1, say, is refused; with no route picked nothing is
    // checked.
    if (!m_pickedRoute.IsNull()) {
        const int symbolClass = SymbolClass(m_pickedRoute);
        const bool vertical = m_definitions[static_cast<size_t>(selected)].direction == 4;
        const wchar_t* refusal = nullptr;
        if (vertical && symbolClass != 2)
            refusal = L"立てダクト用の型番は選択できません。";
        else if (!vertical && symbolClass == 2)
            refusal = L"横ダクト用の型番は選択できません。";
        // The list has already moved to the refused entry, so it is set back to the model still
        // current.
        if (refusal != nullptr) {
            (void)host::ShowMessageBox(Handle(), refusal, L"", host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Information);
            (void)m_modelList.SetSelection(m_currentIndex);
            return;
        }
    }
    (void)SelectModel(selected);
}

void cKXRVM_DuctSupportDlg::OnMemberSetChanged()
{
    const int selected = m_memberSetList.Selection();
    if (selected >= 0)
        ShowMemberSet(selected);
}

void cKXRVM_DuctSupportDlg::OnDataSheet()
{
    const SupportDefinition* current = Current();
    if (current == nullptr)
        return;
    const std::wstring sheet = DataSheetPath(current->path);
    if (!sheet.empty())
        host::ShellOpen(sheet);
}

void cKXRVM_DuctSupportDlg::OnDrawClicked()
{
    // Posted and not sent, so this handler returns before the view acts on it. The definition is
    // not read here.
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
}

void cKXRVM_DuctSupportDlg::OnEndClicked()
{
    // The two Escapes end a running drag and then the route pick of the command loop.
    const host::WindowHandle commandLine = host::CommandLineWindow(host::CommandLineKind::Text);
    // Send returns only after the command line has handled the character, so both Escapes are
    // through before the window goes. The window is looked up again afterwards.
    for (int i = 0; i < 2; ++i)
        (void)host::Send(commandLine, host::msg::kChar, static_cast<host::WParam>(L'\x1b'), 0);
    if (Handle().Exists())
        (void)Handle().Destroy();
}

host::LResult cKXRVM_DuctSupportDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Ten message numbers, both ends included, belong to the placement drag.
    if (m.id >= 0x1400 && m.id <= 0x1409)
        return OnDragMessage(m);
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    // A command message carries the control's id in the low word and the notification code in the
    // high word. The number list and the non-standard box have no handler, as ReadDefinition reads
    // them when asked.
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if (code == host::notify::kComboSelChange) {
        if (id == ids::kType) {
            OnTypeChanged();
            return 0;
        }
        if (id == ids::kModel) {
            OnModelChanged();
            return 0;
        }
        if (id == ids::kMemberSet) {
            OnMemberSetChanged();
            return 0;
        }
    }
    if (code == host::notify::kButtonClicked) {
        if (id == ids::kDataSheet) {
            OnDataSheet();
            return 0;
        }
        if (id == ids::kDraw) {
            OnDrawClicked();
            return 0;
        }
        if (id == ids::kEnd) {
            OnEndClicked();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

namespace kxsupport {

bool CreateSupportDialog(const std::vector<SupportDefinition>& definitions,
                         cKXRVM_DuctSupportDlg*& dialog)
{
    dialog = nullptr;
    // Held locally until the window exists: on failure this dialog is deleted, the caller's
    // pointer stays null and the former dialog remains current.
    auto made = std::make_unique<cKXRVM_DuctSupportDlg>(&host::MainFrame());
    (void)made->SetDefinitions(definitions);
    if (!made->CreateModeless(&host::MainFrame())) {
        (void)host::ShowMessageBox({}, L"ダクトサポート情報定義画面の生成が行えません。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    (void)made->Handle().Show(host::ShowCommand::Show);
    // Taken before the move, which empties made; the object's address does not change.
    dialog = made.get();
    DialogSlot() = std::move(made);
    return true;
}

cKXRVM_DuctSupportDlg* CurrentSupportDialog()
{
    return DialogSlot().get();
}

void CloseSupportDialog()
{
    // A dialog the user has ended stays in the slot without a window, hence the second check.
    if (cKXRVM_DuctSupportDlg* dialog = CurrentSupportDialog(); dialog && dialog->Handle().Exists())
        (void)dialog->Handle().Destroy();
}

void ReleaseSupportDialog()
{
    // Pointers handed out by CreateSupportDialog or CurrentSupportDialog dangle after this.
    DialogSlot().reset();
}

}  // namespace kxsupport
