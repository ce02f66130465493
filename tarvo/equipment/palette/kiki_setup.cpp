// The set-up of the equipment placement palette for its kind: its values from the part, the
// folder's layer table and the options, its lists, the arrangement controls of its operation and
// the run-time controls of floor mode.
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_pictures.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_setup_values.h"
#include "tarvo/equipment/palette/kiki_template.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"
#include "host/ui/system_menu.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

#include <utility>

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;
using tarvo::equipment::KikiPlacement;

constexpr int kSectionRole = 2;
constexpr wchar_t kScaleLabel[] = L"倍率：";
constexpr wchar_t kHeightLabel[] = L"高さ：";
constexpr wchar_t kProgramLayerPrefix[] = L"_KX_";

// Makes one child control with the palette's common styles added to the given ones. The result is
// a null handle when the window cannot be made, so users of a stored handle test it first. Labels
// pass -1 as their id because nothing looks them up later.
host::WindowHandle MakeKikiControl(host::WindowHandle parent, std::wstring_view className,
                                   const std::wstring& text, unsigned style, host::RectPx rect,
                                   int id)
{
    host::WindowSpec spec;
    spec.className = std::wstring(className);
    spec.text = text;
    spec.style = host::style::kChild | host::style::kVisible | host::style::kTabStop | style;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    const host::WindowHandle control = host::NewWindow(spec);
    if (!control.IsNull())
        host::SetWindowFont(control, host::DefaultGuiFont());
    return control;
}

bool IsSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == kSectionRole;
}

// The kinds that ReadKindDefaults sets up by its last path; 0, 5, 4 and 7 have left that method
// before this is asked.
bool IsRoutePartKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 8;
}

}  // namespace

// The order matters: run-time controls are made first, then the kind's values are read, then the
// lists are filled so that they can select those values, and last the members are written to the
// fields. A false result means that the kind's source could not be read.
bool CKikiDlg::OnInit()
{
    m_setUpFailed = false;
    // Closing goes through the drag or CANCELCMD only (a child palette has no menu to trim).
    (void)host::RemoveSystemClose(Handle());
    ctl::Show(Item(ids::kPartContactCheck), false);
    ctl::Enable(Item(ids::kPartContactCheck), false);
    m_viewNext.clear();
    m_viewTurn.clear();
    m_prevView = 0;
    // Made before the narrowing below, which takes over the palette's bottom edge as it then
    // stands, with any growth for the floor row.
    MakeRunTimeControls();
    for (const int id : tarvo::equipment::kHiddenTemplateControls)
        ctl::Show(Item(id), false);
    // Each template control whose left edge is at or right of the compact width is hidden; one
    // that begins left of it stays, even if it reaches across.
    if (m_compact != 0) {
        // Narrowed to the left edge of the arrangement group: its controls go out of sight.
        for (const host::DialogItem& item : Template().items)
            if (item.rectDlu.left >= tarvo::equipment::kCompactWidthDlu)
                ctl::Show(Item(item.id), false);
        // The height stays: floor mode may have grown it.
        const host::SizePx base = host::DialogBaseUnits(Template());
        const host::RectPx cut = host::DialogUnitsToPixels(
            {0, 0, tarvo::equipment::kCompactWidthDlu, Template().rectDlu.bottom}, base);
        const host::RectPx placed = Handle().PlacedRect();
        (void)Handle().Place({placed.left, placed.top, placed.left + cut.right, placed.bottom});
    }
    m_layoutRect.Reset();
    // A failed read or a scale of zero or less leaves the drawing scale member as it was.
    double scale = 1.0;
    if (KxComn_GetScale(&scale) == 0 && scale > 0.0)
        m_drawingScale = scale;
    // Read before the kind's defaults, because kinds 0 and 5 replace it with 20.
    m_lineWeight = host::WtoI(KxComn_GetCurLineWeight());
    ReadKindDefaults();
    // Leaves before the lists are filled, since a copy or move without its source has no values to
    // show.
    if (m_setUpFailed)
        return false;
    // A height typed before the first preview update is locked as one typed later.
    tarvo::equipment::FollowPartContact();
    // The layer combo adds and selects this name further down, so it must not be empty by then.
    if (m_layer.empty())
        m_layer = L"0";
    // All-zero RGB stands for no colour found, which is how ReadKindDefaults leaves it without
    // layer settings; the index then becomes 0 to match.
    if (m_colourRgb.r == 0 && m_colourRgb.g == 0 && m_colourRgb.b == 0)
        m_colourIndex = L"0";

    // Sets the operation code that ShowLayoutControls takes below, so it must run first.
    FillOperationList();
    FillLayerCombo();
    AddControlTips();
    ctl::SetCheck(Item(ids::kCentreLineCheck), KikiPlacement().centreLineState != 0);
    m_centreLine = KikiPlacement().centreLineState;
    ctl::Show(Item(ids::kEachButton), tarvo::duct::DuctOptions().equipmentFromEntity == 2);
    ShowButtonPictures();
    if (m_mode == 7)
        ctl::Enable(Item(ids::kDoubleLineCheck), false);
    ShowColour();
    ShowLayoutControls(m_operation);
    FillLinetypeCombo();
    // The lower limit of 1 matches the count that a reset of the arrangement fields puts back.
    for (const int spin : {ids::kCountFrontSpin, ids::kCountDepthSpin})
        if (const host::WindowHandle s = Item(spin); !s.IsNull())
            (void)host::Send(s, host::msg::kSpinSetRange32, 1, 100);
    // Runs before the transfer, since it may set the height to 0 and the field must show that.
    ApplyOptionButtons();
    (void)TransferData(false);
    FillFloorCombo();
    // Needs the floor combo filled and comes after the general transfer, so the requested height
    // and floor replace the defaults.
    if (m_mode == 5)
        ApplyVariableRequest();
    return true;
}

// Puts a waiting height and floor into the palette of kind 5. The height goes to its field first,
// then the floor combo is refilled and the floor looked up by its exact name.
void CKikiDlg::ApplyVariableRequest()
{
    const tarvo::equipment::KikiVariableRequest& request = KikiPlacement().variableRequest;
    if (!request.pending)
        return;
    // The height as the records write it, with the decimals of the settings.
    m_height = host::WtoF(KxComn_RealFormat(host::WtoF(request.height), -1, 1));
    (void)TransferData(false);
    FillFloorCombo();
    if (!request.floor.empty() && !m_floorCombo.IsNull()) {
        // A floor that is not in the list leaves the selection as FillFloorCombo made it, and the
        // levels are then not linked again.
        const int at = ctl::FindExact(m_floorCombo, request.floor);
        if (at >= 0) {
            ctl::Select(m_floorCombo, at);
            SyncFloorLevel(2);
        }
    }
    (void)TransferData(false);
}

// Takes one of three paths by kind: equipment and variable parts read the layer settings of the
// part's folder, copies and moves read their source part, and route parts take a magnification
// from the description or from the last one remembered. Other kinds keep the values they came
// with.
void CKikiDlg::ReadKindDefaults()
{
    const std::wstring& description = m_partRecord.second;
    if (m_mode == 0 || m_mode == 5) {
        // The current setting and the member are set together so that both hold 20.
        KxComn_SetCurLineWeight(L"20", 0);
        m_lineWeight = 20;
        // The folder keeps its last backslash: "A\B\c" gives "A\B\". A drawing name without a
        // backslash has no folder to look in, so its colour is zeroed.
        const std::size_t slash = m_partRecord.drawing.find_last_of(L'\\');
        if (slash != std::wstring::npos) {
            std::wstring colour, red, green, blue;
            const std::wstring folder = m_partRecord.drawing.substr(0, slash + 1);
            if (LookUpLayerSettings(folder, m_layer, colour, red, green, blue, 0)) {
                m_colourRgb = {static_cast<std::uint8_t>(host::WtoI(red)),
                               static_cast<std::uint8_t>(host::WtoI(green)),
                               static_cast<std::uint8_t>(host::WtoI(blue))};
                m_colourIndex = colour;
                (void)ResolveLayerColor(m_colourRgb, m_colourIndex);
            } else {
                m_colourRgb = {0, 0, 0};
            }
        } else {
            m_colourRgb = {0, 0, 0};
        }
        // Without a description a double-line part starts at 1 and a single-line part at the
        // drawing scale, and the height is left alone. With one, both the magnification and the
        // height come from its labels, whatever the line mode.
        if (description.empty()) {
            m_scale = m_doubleLine != 0 ? 1.0 : m_drawingScale;
        } else {
            m_scale = tarvo::equipment::LabelledNumber(description, kScaleLabel);
            m_height = tarvo::equipment::LabelledNumber(description, kHeightLabel);
        }
        return;
    }
    // The failure goes through the member because this method returns nothing; OnInit tests it
    // directly after the call.
    if (m_mode == 4 || m_mode == 7) {
        // A copy or move without a readable source part cannot be set up.
        if (!ReadCopySource())
            m_setUpFailed = true;
        return;
    }
    if (!IsRoutePartKind(m_mode))
        return;
    // The route-part kinds read no folder defaults: their opener's route defaults give them.
    m_colourRgb = {0, 0, 0};
    // OnInit has already hidden and disabled the check box, so without the option it stays that
    // way.
    if (host::EqualCaseless(tarvo::ReadOption(L"PARTS_CONNECT_PLACE"), L"ON")) {
        // In a section drawing only kind 1 gets the check box; in other drawings each route-part
        // kind does.
        const bool shown = !(IsSectionDrawing() && m_mode != 1);
        ctl::Show(Item(ids::kPartContactCheck), shown);
        ctl::Enable(Item(ids::kPartContactCheck), shown);
        ctl::SetCheck(Item(ids::kPartContactCheck), KikiPlacement().partContactState != 0);
        // Cleared so that a height typed in an earlier palette does not count as typed in this
        // one.
        KikiPlacement().heightTyped = false;
    }
    // The first index is 0 for kind 1 and 1 for kinds 2 and 6; the second is 1 for double-line and
    // 0 for single-line. An empty entry gives 0, which the test at the end takes as nothing
    // remembered.
    const auto remembered = [](int family, int line) {
        const std::wstring& text = KikiPlacement().rememberedScales[family][line];
        return text.empty() ? 0.0 : host::WtoF(text);
    };
    double kept = 0.0;
    if (m_doubleLine != 0) {
        m_scale = 1.0;
        // Only kinds 1 and 6 have a remembered double-line value; in single-line it is kinds 1 and
        // 2. The others get 0 and keep the value set above.
        kept = m_mode == 1 ? remembered(0, 1) : m_mode == 6 ? remembered(1, 1) : 0.0;
    } else {
        // Without a magnification of its own the part follows the drawing scale through the
        // block factor alone: the drawing scale here as well would apply it twice.
        m_scale = tarvo::equipment::LabelledNumber(description, kScaleLabel);
        if (m_scale == 0.0)
            m_scale = 1.0;
        kept = m_mode == 1 ? remembered(0, 0) : m_mode == 2 ? remembered(1, 0) : 0.0;
    }
    // A remembered value wins over the description: with 1 from the label and 2 remembered the
    // part starts at 2. Zero or less is ignored.
    if (kept > 0.0)
        m_scale = kept;
}

void CKikiDlg::AddControlTips()
{
    struct Tip {
        int id;
        const wchar_t* text;
    };
    static constexpr Tip kTips[] = {
        {ids::kOperationList, L"動作選択"}, {ids::kLayerCombo, L"画層"},
        {ids::kLinetypeCombo, L"線種"},     {ids::kCentreLineCheck, L"中心線"},
        {ids::kPlaceButton, L"一括置換"},   {ids::kEachButton, L"個別一括置換"},
        {ids::kTurnLeftButton, L"左回転"},  {ids::kTurnRightButton, L"右回転"},
        {ids::kGripButton, L"掴み位置"},    {ids::kPickAngleButton, L"角度取得"},
        {ids::kDoubleLineCheck, L"単複切替"}, {ids::kColourButton, L"色選択"},
    };
    // Held by the palette because the tips must last longer than this call. If the window cannot
    // be made, the palette goes on without tips.
    m_toolTip = std::make_unique<host::ToolTip>();
    if (!m_toolTip->Create(Handle()))
        return;
    for (const Tip& tip : kTips) {
        // A control absent from this palette's template is passed over, so one table can serve
        // each form of the palette.
        const host::WindowHandle control = Item(tip.id);
        if (!control.IsNull())
            (void)m_toolTip->AddTool(
                {host::kToolIdIsWindow, control, control.Value(), control.ClientRect(), tip.text});
    }
    m_toolTip->Activate(true);
}

void CKikiDlg::ShowButtonPictures()
{
    using tarvo::equipment::KikiPicture;
    static constexpr std::pair<int, KikiPicture> kPictures[] = {
        {ids::kPickAngleButton, KikiPicture::PickAngle},
        {ids::kDoubleLineCheck, KikiPicture::DoubleLine},
        {ids::kTurnLeftButton, KikiPicture::TurnLeft},
        {ids::kTurnRightButton, KikiPicture::TurnRight},
    };
    // The pictures are matched to the buttons by id, and a button that is not there is skipped.
    for (const auto& [id, picture] : kPictures)
        if (const host::WindowHandle button = Item(id); !button.IsNull())
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(tarvo::equipment::KikiPictureIcon(picture)));
}

void CKikiDlg::ApplyOptionButtons()
{
    // In system mode the heights cannot be entered: the controls are disabled and the height is
    // set to 0. The floor combo and level field exist only when the floor row was made, hence
    // their null tests.
    const bool heightsOff = KikiPlacement().systemMode;
    ctl::Enable(Item(ids::kHeightButton), !heightsOff);
    ctl::Enable(Item(ids::kHeightEdit), !heightsOff);
    if (heightsOff)
        m_height = 0.0;
    if (!m_elEdit.IsNull())
        ctl::Enable(m_elEdit, !heightsOff);
    if (!m_floorCombo.IsNull())
        ctl::Enable(m_floorCombo, !heightsOff);

    // Only the start of the option is compared, without regard to case, so text that follows "ON"
    // does not turn it off.
    const bool pickSize =
        m_mode == 1 && host::StartsWithCaseless(tarvo::ReadOption(L"PICKSIZE"), L"ON");
    // Checked even while hidden, so the button's state is the same whether or not the option shows
    // it.
    ctl::SetCheck(Item(ids::kPreferButton), true);
    ctl::Show(Item(ids::kPreferButton), pickSize);
    ctl::Enable(Item(ids::kPreferButton), pickSize);
    // The size of the current part is taken over only when the button is on show; otherwise the
    // remembered size is untouched.
    if (pickSize)
        m_rememberedSize = KikiPlacement().currentPart.sizeText;

    const bool keepVertical =
        m_mode == 1 && host::StartsWithCaseless(tarvo::ReadOption(L"PIPE_VER_KEEP"), L"ON");
    ctl::Show(Item(ids::kKeepButton), keepVertical);
    ctl::Enable(Item(ids::kKeepButton), keepVertical);
    // The check follows the option, so the button starts pressed whenever it is visible.
    ctl::SetCheck(Item(ids::kKeepButton), keepVertical);
}

// Adds the controls that are made in code: the floor row when floor mode applies, and the reverse
// button in each case. The floor row comes first, since it moves and enlarges what is already
// there.
void CKikiDlg::MakeRunTimeControls()
{
    using namespace tarvo::equipment;
    const host::SizePx base = host::DialogBaseUnits(Template());
    // Floor mode needs the route level option, a plan rather than a section drawing, and one of
    // the kinds listed; kinds 3, 4, 7 and 8 do not get the row.
    const bool floorMode = tarvo::duct::DuctOptions().elRoute && !IsSectionDrawing() &&
                           (m_mode == 0 || m_mode == 1 || m_mode == 2 || m_mode == 5 ||
                            m_mode == 6);
    if (floorMode)
        MakeFloorRow();
    m_reverseButton =
        MakeKikiControl(Handle(), host::kButtonClass, L"反",
                        host::style::kButtonAutoCheckBox | host::style::kButtonPushLike,
                        host::DialogUnitsToPixels(kReverseButtonDlu, base), kiki::kReverseButton);
    // The button starts hidden and disabled; making it here only ensures that the handle exists
    // for later use.
    ctl::Show(m_reverseButton, false);
    ctl::Enable(m_reverseButton, false);
    // The group frames go under every control, those made here included.
    for (const int group : {ids::kLeftGroup, ids::kRightGroup})
        if (const host::WindowHandle frame = Item(group); !frame.IsNull())
            (void)frame.PlaceEx(host::PlaceAtBottom(), {},
                                host::place::kNoMove | host::place::kNoSize);
}

// Puts a floor combo, the height button and field, and a level field in a row below the angle
// button. The new places are worked out from the old ones in one step before a control is moved.
void CKikiDlg::MakeFloorRow()
{
    const host::WindowHandle pickAngle = Item(ids::kPickAngleButton);
    const host::WindowHandle heightButton = Item(ids::kHeightButton);
    const host::WindowHandle heightEdit = Item(ids::kHeightEdit);
    // The row is measured from these three controls, so without one of them no row is made. The
    // floor combo and level handles are then not set here, which is why the other methods test
    // them.
    if (pickAngle.IsNull() || heightButton.IsNull() || heightEdit.IsNull())
        return;
    // Without a font description the label line counts as 0 high in the layout.
    const host::FontSpec* guiFont = host::FontObjectSpec(host::DefaultGuiFont());
    const int labelLine = guiFont != nullptr ? host::MeasureFont(host::Font{*guiFont}).heightPx : 0;
    const tarvo::equipment::KikiFloorRow row =
        tarvo::equipment::FloorRowBelow(pickAngle.PlacedRect(), heightButton.PlacedRect().Size(),
                                        heightEdit.PlacedRect().Size(), labelLine);
    (void)MakeKikiControl(Handle(), host::kStaticClass, L"階：", 0, row.floorLabel, -1);
    // A drop-down list without an edit part: a floor can be chosen but not typed.
    m_floorCombo = MakeKikiControl(Handle(), host::kComboBoxClass, L"",
                                   host::style::kComboDropList | host::style::kVScroll,
                                   row.floorCombo, ids::kFloorCombo);
    (void)heightButton.Place(row.heightButton);
    (void)heightEdit.Place(row.heightEdit);
    (void)MakeKikiControl(Handle(), host::kStaticClass, L"EL：", 0, row.elLabel, -1);
    // The level field is made as the height field is.
    m_elEdit = MakeKikiControl(Handle(), host::kEditClass, L"", heightEdit.Style(), row.elEdit,
                               ids::kElEdit);
    // The palette and its two frames grow to hold the row.
    const auto grow = [](host::WindowHandle window) {
        // Only the bottom edge moves. The palette and both frames grow by the same amount, so the
        // margin below the frames stays as it was.
        host::RectPx rect = window.PlacedRect();
        rect.bottom += tarvo::equipment::kFloorRowGrowthPx;
        (void)window.Place(rect);
    };
    grow(Handle());
    for (const int group : {ids::kLeftGroup, ids::kRightGroup})
        if (const host::WindowHandle frame = Item(group); !frame.IsNull())
            grow(frame);
}

// Restores the operation used last and fills the list. The members are set before the list is
// looked up, so the operation is right even in a palette without that control.
void CKikiDlg::FillOperationList()
{
    using tarvo::equipment::kPlacementMethods;
    // The index is used directly in the method table below, so the remembered value goes through
    // KeptOperationIndex first and the result is stored back.
    const int index = tarvo::equipment::KeptOperationIndex(KikiPlacement().rememberedOperation);
    KikiPlacement().rememberedOperation = index;
    KikiPlacement().rememberedMethod = kPlacementMethods[index];
    m_operationIndex = index;
    m_operation = tarvo::equipment::OperationCodeOf(index);
    const host::WindowHandle list = Item(ids::kOperationList);
    if (list.IsNull())
        return;
    // The rows keep the order of the method table, so the selected row is the index that
    // OnComboSelChange hands to SelectOperation.
    ctl::Reset(list);
    for (const wchar_t* operation : kPlacementMethods)
        (void)ctl::Add(list, operation);
    ctl::Select(list, index);
    ctl::Show(list, m_compact == 0);
    // Kind 7 shows the list but does not let the operation be changed.
    ctl::Enable(list, m_compact == 0 && m_mode != 7);
}

// Offers the drawing's layers and selects the palette's own. With no document open the list holds
// only what AddLayerChoice puts in.
void CKikiDlg::FillLayerCombo()
{
    const host::WindowHandle combo = Item(ids::kLayerCombo);
    if (combo.IsNull())
        return;
    ctl::Reset(combo);
    host::Document* document = host::DocumentManager::Get().Current();
    if (document != nullptr) {
        // The document is locked for as long as its layer records are being read.
        host::DocumentLock lock(*document);
        host::Database& db = document->GetDatabase();
        host::ObjectIdList records;
        // The ids are collected first, so the layer table is closed again before the single layers
        // are opened.
        if (auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId()))
            records = table->Records();
        for (const host::ObjectId id : records) {
            auto layer = host::OpenForRead<host::LayerRecord>(id);
            // Skips layers that cannot be opened, locked layers and those whose name starts with
            // the program's prefix, in upper or lower case.
            if (!layer || layer->IsLocked() ||
                host::StartsWithCaseless(layer->Name(), kProgramLayerPrefix))
                continue;
            (void)ctl::Add(combo, layer->Name());
        }
    }
    // Comes after the loop because the palette's current layer may be one that the loop left out.
    AddLayerChoice(m_layer);
    const int at = ctl::FindExact(combo, m_layer);
    if (at >= 0)
        ctl::Select(combo, at);
}

// Brings the arrangement controls to the state listed for an operation code: caption, starting
// value, visibility and enabling. It takes the code from OperationCodeOf, not the row of the
// operation list.
void CKikiDlg::ShowLayoutControls(int operationCode)
{
    // Only codes 4 and 6 go on with the rectangle already picked; with another code it is dropped
    // so that it cannot carry over.
    if (operationCode != 4 && operationCode != 6)
        m_layoutRect.Reset();
    for (const tarvo::equipment::LayoutControlState& state :
         tarvo::equipment::LayoutControlStates(operationCode)) {
        const host::WindowHandle control = Item(state.id);
        if (control.IsNull())
            continue;
        if (state.caption)
            (void)control.SetText(*state.caption);
        // The field's text and the member behind it are reset together. If only the text were
        // changed, the next transfer to the fields would bring the old number back.
        if (state.reset) {
            (void)control.SetText(*state.reset);
            switch (state.id) {
                case ids::kOffsetEdit: m_offset = 0; break;
                case ids::kCountFrontEdit: m_countFront = 1; break;
                case ids::kPitchFrontEdit: m_pitchFront = 0; break;
                case ids::kCountDepthEdit: m_countDepth = 1; break;
                case ids::kPitchDepthEdit: m_pitchDepth = 0; break;
                default: break;
            }
        }
        // A narrowed palette keeps its arrangement controls out of sight.
        ctl::Show(control, state.shown && m_compact == 0);
        // Enabling follows the table even in a narrowed palette; only visibility depends on the
        // width.
        ctl::Enable(control, state.enabled);
    }
    Handle().Invalidate();
}

// Ends the arrangement under way but keeps the remembered list index, so the next
// FillOperationList can still restore the operation and write its method name again.
void CKikiDlg::ResetLayoutPoints()
{
    m_operation = 0;
    KikiPlacement().rememberedMethod.clear();
    m_layoutRect.Reset();
}

// Takes over a row of the operation list: sets the code, grip and pitches, remembers the choice
// for the next palette and refreshes the arrangement controls. An index outside 0 to 5, such as -1
// for no selection, changes nothing.
void CKikiDlg::SelectOperation(int index)
{
    using tarvo::equipment::kPlacementMethods;
    if (index < 0 || index > 5)
        return;
    m_operationIndex = index;
    m_operation = tarvo::equipment::OperationCodeOf(index);
    // Cleared for each operation, so a grip chosen under the previous one does not stay in force.
    m_gripNo = 0;
    // "接触" grips the part by its first grip point (the RVM variant's air terminal placed from
    // the front keeps its origin; air-terminal placement comes with the placement engine).
    if (index == 1)
        m_gripNo = 1;
    // A pitch equal to the part's own size sets the parts edge to edge: with a width of 600 they
    // stand at 0, 600 and 1200. Kind 7 keeps the pitches it has.
    if (index == 2 && m_mode != 7) {
        m_pitchFront = m_handlers.width[0];
        m_pitchDepth = m_handlers.depth[0];
    }
    // ShowLayoutControls keeps the rectangle for codes 4 and 6, so this operation drops it here
    // whatever its code.
    if (index == 5)
        m_layoutRect.Reset();
    KikiPlacement().rememberedOperation = index;
    KikiPlacement().rememberedMethod = kPlacementMethods[index];
    ShowLayoutControls(m_operation);
    // Must follow ShowLayoutControls, which may have written reset texts; this puts the members'
    // pitches into the fields. The other operations set no pitch here.
    if (index == 2)
        (void)TransferData(false);
    // The angle controls are usable again after each change of operation, whatever state the
    // previous one left them in.
    ctl::Enable(Item(ids::kPickAngleButton), true);
    ctl::Enable(Item(ids::kPickedAngleEdit), true);
}
