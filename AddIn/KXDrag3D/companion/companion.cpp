/*
 * Follows a drag from start to end: window messages carry a dragdata pointer, OnMessage sends each
 * to one handler, and the handlers call the steps object at set points. Prepare and Start look up
 * the running command; a negative m_row means the drag is not followed, and Step, Point and
 * Preview then return at once. Start changes host settings and records each change in its own
 * optional or flag, and End undoes just what was recorded. The free hook functions find the object
 * through a static pointer or through the word registered with the menu.
 */
#include "AddIn/KXDrag3D/companion/companion.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/KXDrag3D/companion/piece_records.h"
#include "AddIn/KXDrag3D/display/layer_split.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line_window.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"


namespace kxdrag3d {

namespace {

constexpr wchar_t kSectionDrawingRevision[] = L"断面図";
constexpr wchar_t kLayerZero[] = L"0";
constexpr wchar_t kRiseKeyword[] = L"SE";
constexpr wchar_t kRiseKeywordText[] = L"振上げ有効(SE)";
constexpr host::WParam kEscapeChar = 27;

// Also false without a working database or when the layer table cannot be opened, so SaveLayer
// then leaves the current layer alone.
bool LayerZeroExists()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    return table && table->Has(kLayerZero);
}

// Asks for the variable's description first, so an unknown name gives nullopt instead of a number.
// Start relies on this: nullopt is not equal to 0, so MBUTTONPAN is skipped, and CMDECHO is
// neither set nor restored.
std::optional<int> ReadIntVar(std::wstring_view name)
{
    if (!host::DescribeSysVar(name))
        return std::nullopt;
    return host::GetVarInt(name);
}

// Refers to the sender's own structure, so a handler's change, such as the id Point swaps in
// data.locate, is made there. lParam must not be 0; OnMessage rules that out first.
dragdata& DataOf(host::LParam lParam)
{
    return *reinterpret_cast<dragdata*>(lParam);
}

// The one companion the hooks below reach (the 3D view's callback carries no data).
CKxDrag3D*& ViewCallbackTarget()
{
    static CKxDrag3D* target = nullptr;
    return target;
}

// Kind 0, before the 3D view rebuilds changed entities (the list their handle texts): the sloped
// segments among them get their height attributes from their 3D direction. Kind 2, the list two
// pointers to object ids (the plan part and its new 3D reference): their layers split between
// the viewports of the pair.
void OnViewChange(int kind, const void* list)
{
    CKxDrag3D* companion = ViewCallbackTarget();
    // A call that arrives after the destructor cleared the target ends here.
    if (list == nullptr || companion == nullptr)
        return;
    if (kind == 0)
        (void)CorrectSlopesAfter3dChange(*static_cast<const host::StringList*>(list),
                                         companion->SettingsFile());
    else if (kind == 2) {
        const auto* ids = static_cast<const void* const*>(list);
        if (ids[0] == nullptr || ids[1] == nullptr)
            return;
        const host::ObjectIdList pair = {*static_cast<const host::ObjectId*>(ids[0]),
                                         *static_cast<const host::ObjectId*>(ids[1])};
        (void)SplitLayersBetweenViewports(*companion, pair);
    }
}

// word is the this pointer that Start registers with AddCmdMenu; without it the menu goes back
// unchanged.
host::Menu* BuildMenuHook(const host::ClassInfo*, const host::ObjectIdList*, host::Menu* menu,
                          CCmdsContextMenu*, void* word)
{
    return word != nullptr ? static_cast<CKxDrag3D*>(word)->BuildMenu(menu) : menu;
}

void HandleMenuHook(unsigned id, CCmdsContextMenu*, void* word)
{
    if (word != nullptr)
        static_cast<CKxDrag3D*>(word)->HandleMenu(id);
}

}  // namespace

// The default steps object keeps m_steps non-null from the start, so handlers call it unchecked.
CKxDrag3D::CKxDrag3D(CompanionSources sources, const Route3dOption& option)
    : m_sources(std::move(sources)),
      m_option(option),
      m_commandTable(BuildCommandModeTable(option)),
      m_steps(std::make_unique<CompanionSteps>())
{
    ViewCallbackTarget() = this;
}

CKxDrag3D::~CKxDrag3D()
{
    // The bar was given the address of a member, so the pane must leave it before the member is
    // destroyed.
    if (m_pane.Bar() != nullptr)
        (void)m_pane.Bar()->RemovePane(&m_pane);
    // Needed when the companion goes in mid-drag: the installed hooks would otherwise keep a
    // pointer to a destroyed object.
    if (m_menuInstalled)
        (void)AddCmdMenu(nullptr, nullptr, nullptr);
    // If a newer companion has registered itself since, its pointer stays.
    if (ViewCallbackTarget() == this)
        ViewCallbackTarget() = nullptr;
}

bool CKxDrag3D::IsSectionDrawing()
{
    const host::Database* db = host::WorkingDatabase();
    return db != nullptr &&
           host::EqualCaseless(db->GetSummaryInfo().revisionNumber, kSectionDrawingRevision);
}

bool CKxDrag3D::InstallStatusPane(host::StatusBar& bar)
{
    // Insertion is at index 1, which needs at least one pane already there; with exactly one, the
    // new pane becomes the last.
    if (!m_option.Sync() || bar.PaneCount() < 1)
        return false;
    m_pane.SetText(kPaneText);
    m_pane.SetToolTip(kPaneToolTip);
    m_pane.SetStyle(kPaneStyle2d);
    m_pane.SetStatusBar(&bar);
    return bar.InsertPane(1, &m_pane);
}

bool CKxDrag3D::CreateHidden(host::WindowHandle parent)
{
    host::WindowSpec spec;
    spec.style = host::style::kPopup;
    spec.rect = {0, 0, 61, 8};
    spec.parent = parent;
    return Create(spec);
}

// All or nothing: if the second box fails, the first is dropped too, so a later call starts again
// from an empty list. Once both exist, further calls change nothing.
bool CKxDrag3D::CreateEditBoxes(host::WindowHandle parent)
{
    if (!m_editBoxes.empty())
        return true;
    for (const int id : {kHeightEditId, kSecondEditId}) {
        auto box = std::make_unique<CDragEdit>(*this);
        if (!box->CreateHidden(parent, id)) {
            m_editBoxes.clear();
            return false;
        }
        m_editBoxes.push_back(std::move(box));
    }
    return true;
}

// A null argument brings back the default steps, which keeps m_steps non-null. The previous steps
// object is destroyed here.
void CKxDrag3D::SetSteps(std::unique_ptr<CompanionSteps> steps)
{
    m_steps = steps ? std::move(steps) : std::make_unique<CompanionSteps>();
}

// Data without a drag, or data that comes while no drag is followed, does not count as nested and
// goes to the normal handlers.
bool CKxDrag3D::IsNested(const dragdata& data) const
{
    return m_drag != nullptr && data.drag != nullptr && data.drag != m_drag;
}

host::LResult CKxDrag3D::OnMessage(host::Message& m)
{
    // The handlers dereference lParam, so a zero one goes to the default handling, as do ids
    // outside the drag message range.
    if (m.lParam == 0 || m.id < DRAGMSG_MOVE || m.id > DRAGMSG_SAMPLE)
        return Default(m);
    // A drag started inside the followed one (the route move of a palette's drag) is its
    // owner's alone: following it would end the outer drag's state at its end.
    if (IsNested(DataOf(m.lParam))) {
        // The nested drag gets neutral answers: a pick keeps the result passed in wParam, a
        // keyword gets its owner's reply, draw and sample give 0, and the rest give 1. No followed
        // state is touched.
        if (m.id == DRAGMSG_LOCATE)
            return static_cast<host::LResult>(m.wParam);
        if (m.id == DRAGMSG_OPTION)
            return DataOf(m.lParam).drag->OwnerOptionReply();
        return m.id == DRAGMSG_DRAW || m.id == DRAGMSG_SAMPLE ? 0 : 1;
    }
    const long wParam = static_cast<long>(m.wParam);
    switch (m.id) {
    case DRAGMSG_START:
        // One message serves two phases: wParam 1 prepares, any other value starts.
        return wParam == 1 ? Prepare(DataOf(m.lParam)) : Start(DataOf(m.lParam));
    case DRAGMSG_END:
        return End(DataOf(m.lParam));
    case DRAGMSG_CANCEL:
        return Cancel(DataOf(m.lParam));
    case DRAGMSG_ACCEPT:
        return Step(DataOf(m.lParam), wParam);
    case DRAGMSG_MOVE:
        return Point(DataOf(m.lParam), wParam);
    case DRAGMSG_LOCATE:
        return Pick(DataOf(m.lParam), wParam);
    case DRAGMSG_OPTION:
        return m_steps->ChooseKeyword(*this, DataOf(m.lParam));
    case DRAGMSG_DRAW:
        return Preview(DataOf(m.lParam));
    case DRAGMSG_SAMPLE:
        return 0;
    default:
        return Default(m);
    }
}

// Resets to "not followed" first, so a missing command source or a command outside the table
// leaves row -1 and kind Route.
void CKxDrag3D::LookUpRow()
{
    m_row = -1;
    m_kind = CommandKind::Route;
    if (!m_sources.runningCommand)
        return;
    if (const auto match = FindCommandRow(m_commandTable, m_sources.runningCommand())) {
        m_row = match->row;
        m_kind = match->kind;
    }
}

long CKxDrag3D::Prepare(dragdata& /*data*/)
{
    if (!m_option.On()) {
        m_row = -1;
        return 1;
    }
    m_steps->ApplyViewportGuard(*this);
    m_previewEntities.clear();
    m_savedLayer.reset();
    LookUpRow();
    // Runs after the lookup, so the steps can already read Row(). It runs even when no row
    // matched; End stops the monitor without looking at the row.
    m_steps->StartInputMonitor(*this);
    return 1;
}

// Needs m_drag set, since the palette is found through it. Rows 2 and 3 get the keyword with
// ",UCS" alone, rows 0 and 1 only with ",SPPIPE" as well: with just ",UCS", row 2 gets it and row
// 1 does not. The tick field is reset for rows 2 and 3 whatever the option says.
void CKxDrag3D::AddRiseKeyword(CDrag& drag)
{
    const bool duct = m_row == 2 || m_row == 3;
    const bool pipe = m_row == 0 || m_row == 1;
    const bool ucs = m_option.Has(L",UCS");
    if ((duct && ucs) || (pipe && ucs && m_option.Has(L",SPPIPE")))
        drag.AddOption(kRiseKeyword, kRiseKeywordText);
    if (duct)
        (void)SetPaletteField(PaletteField::TickRiseCheck, 0.0);
}

// Without a reader the copy becomes empty, so its parts list reads as "nothing drawn".
void CKxDrag3D::ReadOwnerPalette()
{
    const host::Window* owner = m_drag != nullptr ? m_drag->GetWnd() : nullptr;
    m_palette = m_sources.readPalette ? m_sources.readPalette(owner) : PaletteRefs{};
}

bool CKxDrag3D::SetPaletteField(PaletteField field, double value)
{
    const host::Window* owner = m_drag != nullptr ? m_drag->GetWnd() : nullptr;
    return m_sources.setPaletteNumber && m_sources.setPaletteNumber(owner, field, value);
}

void CKxDrag3D::RemovePalettePart(host::ObjectId part)
{
    const host::Window* owner = m_drag != nullptr ? m_drag->GetWnd() : nullptr;
    if (m_sources.removePalettePart)
        (void)m_sources.removePalettePart(owner, part);
    // The copy is trimmed as well, so code that looks at Palette() before the next read does not
    // meet the removed id.
    std::erase(m_palette.parts, part);
}

// The early exits come before any host setting is saved here, so End finds nothing of this drag's
// to undo.
long CKxDrag3D::Start(dragdata& data)
{
    if (!m_option.On() || !m_sources.runningCommand) {
        m_row = -1;
        return 1;
    }
    m_steps->ApplyViewportGuard(*this);
    m_previewEntities.clear();
    m_savedLayer.reset();
    LookUpRow();
    if (m_row < 0)
        return 1;
    // Cleared before the section drawing test, so leaving there keeps no drag and no row.
    m_drag = nullptr;
    if (IsSectionDrawing()) {
        m_row = -1;
        return 1;
    }
    m_rise = RiseState{};
    m_startOnSymbol = -1;
    step3d.snapshot.clear();
    step3d.layerName.clear();
    step3d.layerId = {};
    step3d.linetype.clear();
    step3d.turn = PreviewTurnState{};
    step3d.interference.reset();
    m_in3dMode = false;
    m_drag = data.drag;
    m_joinList.clear();
    m_pickedBlock = {};
    if (m_drag != nullptr) {
        // The 3D keyword is offered for this row only when the double-click did not already record
        // a 3D block.
        if (m_row == kReworkRow && m_doubleClick.block3d.IsNull())
            m_drag->AddOption(kLink3dKeyword, L"");
        AddRiseKeyword(*m_drag);
    }
    // This optional also tells End that a selection function was installed and has to be restored.
    m_savedUpdateDisplay = gblComn_acedUpdateDisplay;
    gblComn_acedUpdateDisplay = 0;
    m_steps->InstallSelection(*this);
    m_menuInstalled = AddCmdMenu(BuildMenuHook, HandleMenuHook, this);
    // Only a value of 0 is changed, so a flag is enough and End can write back a plain 0.
    if (ReadIntVar(L"MBUTTONPAN") == 0) {
        (void)host::SetVarInt(L"MBUTTONPAN", 1);
        m_restoreMButtonPan = true;
    }
    m_steps->SwitchLinkOffWithout3dView(*this);
    m_rise.slope = 0.0;
    m_rise.savedSnapAngle = -1.0;
    (void)SetViewReactor(OnViewChange);
    // Whatever this call returns is handed back to SetViewFlush in End.
    m_savedFlush = SetViewFlush(0);
    SaveLayer();
    m_savedCmdEcho = ReadIntVar(L"CMDECHO");
    if (m_savedCmdEcho)
        (void)host::SetVarInt(L"CMDECHO", 0);
    return 1;
}

// The old name is kept only if the switch succeeded. With "A" current and "0" present, CLAYER
// becomes "0" and m_savedLayer holds "A"; with "0" already current nothing is saved.
void CKxDrag3D::SaveLayer()
{
    const std::wstring current = host::GetVarString(L"CLAYER");
    if (current.empty() || host::EqualCaseless(current, kLayerZero) || !LayerZeroExists())
        return;
    if (host::SetVarString(L"CLAYER", kLayerZero) == host::Status::Normal)
        m_savedLayer = current;
}

// Forgets the name after use, so Step, Point, Cancel and End may each call it and only the first
// call acts.
void CKxDrag3D::RestoreLayer()
{
    if (!m_savedLayer)
        return;
    (void)host::SetVarString(L"CLAYER", *m_savedLayer);
    m_savedLayer.reset();
}

long CKxDrag3D::End(dragdata& /*data*/)
{
    // Called while RunningDrag() still returns the drag; ClearStepSets and RestoreSelection below
    // run after it has become null.
    m_steps->StopInputMonitor(*this);
    m_editBoxFlag = 0;
    m_drag = nullptr;
    m_doubleClick = DoubleClickRecord{};
    // m_row is left as it is and holds until the next Prepare or Start sets it again.
    if (m_row >= 0) {
        m_steps->ClearStepSets(*this);
        (void)host::SetVarReal(L"ELEVATION", 0.0);
        m_in3dMode = false;
    }
    // A drag that ends without a step leaves the layer it found.
    RestoreLayer();
    for (const auto& box : m_editBoxes)
        (void)box->Handle().Show(host::ShowCommand::Hide);
    if (m_savedUpdateDisplay) {
        gblComn_acedUpdateDisplay = *m_savedUpdateDisplay;
        m_savedUpdateDisplay.reset();
        m_steps->RestoreSelection(*this);
    }
    if (m_menuInstalled) {
        (void)AddCmdMenu(nullptr, nullptr, nullptr);
        m_menuInstalled = false;
    }
    if (m_savedFlush) {
        (void)SetViewFlush(*m_savedFlush);
        m_savedFlush.reset();
    }
    // The flag is cleared first so that one request gives one Escape. The key is posted, so the
    // restores below do not wait for it.
    if (escapeAtDragEnd) {
        escapeAtDragEnd = false;
        (void)host::Post(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         kEscapeChar);
    }
    if (m_restoreMButtonPan) {
        (void)host::SetVarInt(L"MBUTTONPAN", 0);
        m_restoreMButtonPan = false;
    }
    if (m_savedCmdEcho) {
        (void)host::SetVarInt(L"CMDECHO", *m_savedCmdEcho);
        m_savedCmdEcho.reset();
    }
    return 1;
}

// Gives back only the layer; the other saved settings wait for End.
long CKxDrag3D::Cancel(dragdata& /*data*/)
{
    RestoreLayer();
    return 1;
}

long CKxDrag3D::Step(dragdata& data, long wParam)
{
    if (m_row < 0 || m_kind == CommandKind::Rework)
        return 1;
    // Escape in an edit box sets this flag. It is used up here, so -1 is returned once and the
    // next step runs normally.
    if (m_editBoxFlag == 1) {
        m_editBoxFlag = 0;
        return -1;
    }
    // The user's layer is current again before the step records are written below.
    if (wParam == 0)
        RestoreLayer();
    ReadOwnerPalette();
    if (m_drag != nullptr && IsRouteRow(m_row) && m_palette.parts.empty())
        m_steps->Offer3dDrawing(*this, data);
    if (wParam == 0)
        WriteStepRecords(*this, data);
    // A step on a picked entity ends here: route rows start 3D drawing from it and never reach the
    // join below, other rows return 1.
    if (!data.locate.id.IsNull()) {
        if (!IsRouteRow(m_row))
            return 1;
        m_steps->Start3dDrawingFrom(*this, data);
        return 0;
    }
    if (wParam == 1 && IsRouteRow(m_row) && m_joinState == 1)
        m_steps->StartJoin(*this, data);
    return 0;
}

long CKxDrag3D::Point(dragdata& data, long wParam)
{
    if (m_row < 0)
        return 1;
    const int link = LinkState(m_option, viewport2d, viewport3d, host::GetVarInt(L"CVPORT"));
    // With link neither 1 nor 2, row 6 stops here. Row 3 goes on while m_startOnSymbol is -1 or 1
    // and stops when it is 0.
    if (link != 1 && link != 2 && (m_row > 5 || m_startOnSymbol == 0))
        return 1;
    // The first point after double-clicking a block with both ids only uses up the record; later
    // points pass this test.
    if (m_row == kReworkRow && !m_doubleClick.block3d.IsNull() &&
        !m_doubleClick.source.IsNull()) {
        m_doubleClick = DoubleClickRecord{};
        return 1;
    }
    if (m_kind == CommandKind::Route && !data.locate.id.IsNull()) {
        // The located 2D source is replaced by its 3D block before Step sees it. Clearing the
        // record makes the swap happen once.
        if (m_doubleClick.source == data.locate.id && !m_doubleClick.block3d.IsNull()) {
            data.locate.id = m_doubleClick.block3d;
            m_doubleClick = DoubleClickRecord{};
        }
        const long result = Step(data, wParam);
        // Step gives the layer back only for wParam 0; this covers the other values.
        RestoreLayer();
        return result;
    }
    if (m_in3dMode) {
        if (IsRouteRow(m_row)) {
            ReadOwnerPalette();
            (void)SetPaletteField(PaletteField::RiseAngle,
                                  m_rise.switchedOff ? 0.0 : m_rise.angle);
            m_steps->HeightStepByMouse(*this, data);
            return m_steps->ReadPointRecords(*this, data, wParam);
        }
        m_steps->RequestStep(*this, data);
        return 1;
    }
    // The mode is turned on at the end of a point, so the 3D branch above first runs at the
    // following one.
    if (DisplayState(m_option, m_paneStyle, display.mode) == 8 && viewport3d != 0 &&
        host::GetVarInt(L"CVPORT") == viewport3d)
        m_in3dMode = true;
    return 1;
}

long CKxDrag3D::Pick(dragdata& /*data*/, long ownerResult)
{
    // While a rise is being drawn, the owner's pick result is overridden.
    if (m_rise.active)
        return 1;
    // Picks of 3D blocks are the selection steps' to come; a 2D pick keeps the owner's answer.
    return ownerResult;
}

long CKxDrag3D::Preview(dragdata& data)
{
    // Only rows 0 to 13 in 3D mode draw anything; the result is 0 in every case.
    if (!m_in3dMode || m_row < 0 || m_row > 13)
        return 0;
    ReadOwnerPalette();
    m_steps->DrawRouteEndDimensions(*this, data);
    if (IsRouteRow(m_row))
        m_steps->Draw3dPreview(*this, data);
    else if (m_row != kReworkRow)
        m_steps->DrawCapturedBlocks(*this, data);
    return 0;
}

}  // namespace kxdrag3d
