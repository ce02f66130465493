/*
 * Builds the 3D-attribute dialog in code, runs it modally and turns the user's choice into
 * attribute rows. RunSolidStep drives it: it collects start values, hands them over through
 * SetStart, calls DoModal and reads Values afterwards. While the page is open, m_values is the one
 * record of the input; OnMessage updates it as the controls report clicks, selections and edits,
 * so nothing has to be gathered when the page closes. EnableGroup keeps the enabled controls in
 * step with the mode and shape.
 */
#include "AddIn/KXUserParts/pages/solid_page.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/pages/solid_rules.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace solid_ids = kxup::solid_page;

namespace {

constexpr unsigned kVerticalLine = 0x7;  // a black frame one unit wide

void SetChecked(host::WindowHandle box, bool checked)
{
    (void)host::Send(box, host::msg::kButtonSetCheck, checked ? host::kChecked : host::kUnchecked);
}

}  // namespace

host::DialogTemplate SolidPageTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = solid_ids::kResource,
                           .caption = L"３D属性設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 262, 120}};
    // Takes a position and a size but stores left, top, right and bottom: the first check box, 10,
    // 10, 51, 10, becomes {10, 10, 61, 20}.
    const auto add = [&t](int id, const wchar_t* kind, const wchar_t* text, int x, int y, int w,
                          int h, unsigned style) {
        t.items.push_back({id, kind, text, {x, y, x + w, y + h}, style});
    };
    add(solid_ids::kDwgMode, L"Button", L"DWG名入力", 10, 10, 51, 10,
        kButtonAutoCheckBox | kTabStop);
    add(solid_ids::kChooseDwg, L"Button", L"図形DWGを選択", 10, 25, 52, 14, kTabStop);
    add(solid_ids::kDwgName, L"Edit", L"", 10, 45, 113, 14, kEditReadOnly | kEditAutoHScroll);
    // The separator between the DWG controls on the left and the size controls on the right; no
    // code looks it up, so it goes without an id of its own.
    add(-1, L"Static", L"", 130, 23, 1, 71, kVerticalLine);
    add(solid_ids::kSizeMode, L"Button", L"３D図形寸法入力", 136, 10, 66, 10,
        kButtonAutoCheckBox | kTabStop);
    add(solid_ids::kShapeLabel, L"Static", L"形体", 136, 30, 19, 8, 0);
    // Unsorted, so that an entry's position is its shape kind (sorted, 円柱類 would come first).
    add(solid_ids::kShape, L"ComboBox", L"", 156, 25, 48, 70, kComboDropDown | kTabStop);
    add(solid_ids::kWidthLabel, L"Static", L"巾", 136, 45, 8, 8, 0);
    add(solid_ids::kWidth, L"Edit", L"", 156, 45, 97, 14, kEditAutoHScroll | kTabStop);
    add(solid_ids::kDepthLabel, L"Static", L"奥行", 136, 60, 19, 8, 0);
    add(solid_ids::kDepth, L"Edit", L"", 156, 60, 97, 14, kEditAutoHScroll | kTabStop);
    add(solid_ids::kHeightLabel, L"Static", L"高さ", 136, 75, 19, 8, 0);
    add(solid_ids::kHeight, L"Edit", L"", 156, 75, 97, 14, kEditAutoHScroll | kTabStop);
    add(host::kIdOk, L"Button", L"次へ", 60, 98, 50, 14, kButtonDefaultPush | kTabStop);
    add(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 150, 98, 50, 14, kTabStop);
    return t;
}

CUserPartsDlg10::CUserPartsDlg10() : host::Dialog(SolidPageTemplate()) {}

CUserPartsDlg10::~CUserPartsDlg10() = default;

int CUserPartsDlg10::DoModal(int mode)
{
    // Overrides the mode that SetStart brought with the other values, so SetStart has to come
    // first: it replaces the whole of m_values, mode included.
    m_values.mode = mode;
    // A named local, so that it lives until RunModal has returned; an unnamed temporary would be
    // gone before the page opens.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    return RunModal();
}

void CUserPartsDlg10::ExchangeData(host::DataExchange& exchange)
{
    // Ties m_shapes to the combo box. OnInit fills the list through m_shapes, which needs this tie
    // to exist by then.
    exchange.Control(solid_ids::kShape, m_shapes);
}

bool CUserPartsDlg10::OnInit()
{
    // Comes before the first use of m_shapes and of the controls below.
    host::Dialog::OnInit();
    // Any mode other than 1 counts as the DWG mode here, so exactly one of the two boxes starts
    // checked.
    SetChecked(Item(solid_ids::kSizeMode), m_values.mode == 1);
    SetChecked(Item(solid_ids::kDwgMode), m_values.mode != 1);
    // The order of the two additions matters: the box gets position 0 and the cylinder position 1,
    // the numbers OnShape tests and stores as the shape kind.
    m_shapes.ResetContent();
    (void)m_shapes.AddString(kxup::LoadText(kxup::res::kShapeBox));
    (void)m_shapes.AddString(kxup::LoadText(kxup::res::kShapeCylinder));
    (void)m_shapes.SetSelection(0);
    m_values.shapeDrawing = kxup::LoadText(kxup::res::kBoxDrawing);
    (void)Item(solid_ids::kWidth).SetText(m_values.width);
    (void)Item(solid_ids::kDepth).SetText(m_values.depth);
    (void)Item(solid_ids::kHeight).SetText(m_values.height);
    (void)Item(solid_ids::kDwgName).SetText(m_values.dwgName);
    if (m_values.mode == 1)
        EnableGroup(m_values.shapeKind == 1 ? Group::Cylinder : Group::Box);
    else
        EnableGroup(Group::Dwg);
    return true;
}

// Enables the controls that belong to the group and disables the rest. The two mode boxes and the
// push buttons at the bottom are left alone, so the user can always switch over or leave.
void CUserPartsDlg10::EnableGroup(Group group)
{
    const auto set = [this](int id, bool enabled) {
        const host::WindowHandle item = Item(id);
        // A control already in the wanted state is skipped, which spares it a needless repaint.
        if (item.IsNull() || item.IsEnabled() == enabled)
            return;
        (void)item.Enable(enabled);
        // Marks the control for repainting and has it painted at once, so the change shows before
        // the handler goes on.
        item.Invalidate();
        item.PaintNow();
    };
    const bool dwg = group == Group::Dwg;
    for (int id : {solid_ids::kChooseDwg, solid_ids::kDwgName})
        set(id, dwg);
    for (int id : {solid_ids::kShapeLabel, solid_ids::kShape, solid_ids::kWidthLabel,
                   solid_ids::kWidth, solid_ids::kHeightLabel, solid_ids::kHeight})
        set(id, !dwg);
    // Depth belongs to the box alone. Box enables both lists of size controls, Cylinder only the
    // one above, Dwg neither.
    for (int id : {solid_ids::kDepthLabel, solid_ids::kDepth})
        set(id, group == Group::Box);
}

// Makes the two check boxes behave as a pair of alternatives. Each toggles itself when clicked, so
// a click on the one already checked would clear it; setting both from the mode puts the mark
// back.
void CUserPartsDlg10::SetMode(int mode)
{
    m_values.mode = mode;
    SetChecked(Item(solid_ids::kDwgMode), mode == 0);
    SetChecked(Item(solid_ids::kSizeMode), mode == 1);
    // The shape kind and the sizes stay in m_values, so a return to size input finds them again.
    if (mode == 0) {
        EnableGroup(Group::Dwg);
        return;
    }
    // Sizes instead of a drawing: the drawing chosen before is forgotten.
    m_values.dwgPath.clear();
    m_values.dwgName.clear();
    m_values.dwgFolder.clear();
    (void)Item(solid_ids::kDwgName).SetText(L"");
    EnableGroup(m_values.shapeKind == 1 ? Group::Cylinder : Group::Box);
}

// Lets the user pick a DWG and keeps its full path, its bare name for the read-only field and its
// folder. The three are set or emptied together.
void CUserPartsDlg10::ChooseDwg()
{
    const std::wstring standard = kxup::MainSetting(kxup::res::kStandardPartsKey).value_or(L"");
    const host::FileDialogSpec spec{.title = {},
                                    .folder = standard + L"\\Parts3dwg",
                                    .file = standard + L"\\Parts3dwg\\*.dwg",
                                    .extension = L"dwg",
                                    .filter = L"dwg file (*.dwg)|*.dwg||",
                                    .overwritePrompt = true};
    const std::optional<host::StringList> chosen = host::RunFileDialog(spec);
    // Without a chosen file the else branch drops an earlier choice too, so the name field goes
    // blank.
    if (chosen && !chosen->empty()) {
        m_values.dwgPath = (*chosen)[0];
        // Either kind of slash separates. "D:\Std\Parts3dwg\a.dwg" gives the name "a.dwg" and the
        // folder "D:\Std\Parts3dwg\", trailing backslash included; a path without a slash is all
        // name and has an empty folder.
        const std::size_t slash = m_values.dwgPath.find_last_of(L"\\/");
        m_values.dwgName =
            slash == std::wstring::npos ? m_values.dwgPath : m_values.dwgPath.substr(slash + 1);
        m_values.dwgFolder =
            slash == std::wstring::npos ? std::wstring() : m_values.dwgPath.substr(0, slash + 1);
    } else {
        m_values.dwgPath.clear();
        m_values.dwgName.clear();
        m_values.dwgFolder.clear();
    }
    (void)Item(solid_ids::kDwgName).SetText(m_values.dwgName);
}

void CUserPartsDlg10::OnShape()
{
    // Without the standard-parts setting a selection leaves the stored shape and the enabled
    // controls as they are.
    if (!kxup::MainSetting(kxup::res::kStandardPartsKey))
        return;
    // Shape kind, enabled group and drawing name change together, since WriteSolidRows later
    // writes the drawing beside the sizes. A selection other than 0 or 1, such as none, changes
    // nothing.
    const int selection = m_shapes.Selection();
    if (selection == 0) {
        m_values.shapeKind = 0;
        EnableGroup(Group::Box);
        m_values.shapeDrawing = kxup::LoadText(kxup::res::kBoxDrawing);
    } else if (selection == 1) {
        m_values.shapeKind = 1;
        EnableGroup(Group::Cylinder);
        m_values.shapeDrawing = kxup::LoadText(kxup::res::kCylinderDrawing);
    }
}

host::LResult CUserPartsDlg10::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    // A command carries the control id in the low word of wParam and the notification code in the
    // high word.
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    switch (id) {
        case solid_ids::kDwgMode:
            if (code == host::notify::kButtonClicked)
                SetMode(0);
            // Commands of the mode boxes and the choose button end here, whatever their code;
            // those of the combo box, the edits and all other ids, OK and cancel among them, go on
            // to the base class.
            return 0;
        case solid_ids::kSizeMode:
            if (code == host::notify::kButtonClicked)
                SetMode(1);
            return 0;
        case solid_ids::kChooseDwg:
            if (code == host::notify::kButtonClicked)
                ChooseDwg();
            return 0;
        case solid_ids::kShape:
            if (code == host::notify::kComboSelChange)
                OnShape();
            break;
        case solid_ids::kWidth:
        case solid_ids::kDepth:
        case solid_ids::kHeight: {
            // A reference into m_values, so the assignment below stores the text directly. The
            // code is not tested: each notification from an edit copies its current text,
            // unchecked, and the value keeps up with the typing.
            std::wstring& target = id == solid_ids::kWidth   ? m_values.width
                                   : id == solid_ids::kDepth ? m_values.depth
                                                             : m_values.height;
            target = Item(id).Text();
            break;
        }
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

namespace kxup {

int RunSolidStep(UserPartsWizardState& state, host::StringList& rows)
{
    // Only the mode and the shape kind carry over from the job. A fresh object keeps the DWG
    // choice and sizes of the part before out of this one.
    SolidAttributes start;
    start.mode = state.solid.mode;
    start.shapeKind = state.solid.shapeKind;
    PrefillSolidSizes(rows, start);
    CUserPartsDlg10 page;
    page.SetStart(start);
    const int code = page.DoModal(state.solid.mode);
    // Any other end code returns before the job state or the rows are touched.
    if (code != host::kIdOk)
        return code;
    // The state is taken first because the rows are written from it. With no standard-parts
    // setting the prefix is empty and the DWG path is written whole.
    state.solid = page.Values();
    WriteSolidRows(rows, state.solid, MainSetting(res::kStandardPartsKey).value_or(L""));
    return code;
}

}  // namespace kxup
