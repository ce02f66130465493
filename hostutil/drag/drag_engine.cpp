// CDrag construction and teardown, the two forms of Dynamic and what a drag arms for its run.
#include "hostutil/commands_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"
#include "hostutil/module.h"
#include "hostutil/resources.h"
#include "hostutil/tooltip_window.h"
#include "hostutil/window_hook.h"

#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

using hostutil::drag::DrawingView;
using hostutil::drag::Shared;

namespace {

constexpr const wchar_t* kOptionsWithCorrectionAngle =
    L"[角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)/補正角度(S)";
constexpr const wchar_t* kOptions = L"[角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)";
constexpr int kShortcutMenuWhileDragging = 7;

int ReadShortcutMenu()
{
    return host::GetVarInt(L"SHORTCUTMENU");
}

void WriteShortcutMenu(int value)
{
    (void)hostutil::WriteVariable(L"SHORTCUTMENU", host::Value(static_cast<std::int16_t>(value)));
}

}  // namespace

// What one run of Dynamic saved, so every way out puts it back.
struct CDrag::RunState {
    double angbase = 0.0;
    int shortcutMenu = 0;
    bool dragModeChanged = false;
};

const host::ClassInfo& CDrag::desc()
{
    static const host::ClassInfo& info =
        host::ClassInfo::Register({L"CDrag", L"", &host::TypedObject::Type()});
    return info;
}

std::wstring& CDrag::OptionPrompt(bool withCorrectionAngle)
{
    static std::wstring with = kOptionsWithCorrectionAngle;
    static std::wstring without = kOptions;
    return withCorrectionAngle ? with : without;
}

CDrag::CDrag(int lockActivation) : m_lockActivation(lockActivation)
{
    m_pEntity = new CDragEntity();
    dragdata& d = m_pEntity->Data();
    d.drag = this;
    d.locateMode = 0;
    d.drawMode = host::GetVarString(L"ACADVER").find(L"16.2") != std::wstring::npos ? 2 : 0;
    const std::wstring with = hostutil::LoadText(hostutil::res::kDragOptionsWithCorrectionAngle);
    const std::wstring without = hostutil::LoadText(hostutil::res::kDragOptions);
    if (!with.empty())
        OptionPrompt(true) = with;
    if (!without.empty())
        OptionPrompt(false) = without;
    m_elevation = host::GetVarReal(L"ELEVATION");
    // The user's elevation is what the destructor writes back, never a fixed 0.
    m_restoreElevation = m_elevation;
}

CDrag::~CDrag()
{
    delete m_pEntity;
    (void)host::SetVarReal(L"ELEVATION", m_restoreElevation);
}

void CDrag::AddOption(const wchar_t* keyword, const wchar_t* text)
{
    if (keyword == nullptr)
        return;
    for (const DragOption& option : m_options)
        if (host::CompareCaseless(option.keyword, keyword) == 0)
            return;
    m_options.push_back({text != nullptr ? text : L"", keyword});
}

void CDrag::RemoveOption(const wchar_t* keyword)
{
    if (keyword == nullptr)
        return;
    for (auto it = m_options.begin(); it != m_options.end(); ++it)
        if (host::CompareCaseless(it->keyword, keyword) == 0) {
            m_options.erase(it);
            return;
        }
}

void CDrag::Terminate()
{
    Data().terminate = 1;
}

void CDrag::SetTerminatePoint(const host::Point3d& point)
{
    Data().terminatePoint = point;
}

// Tooltip, point filter, OSMODE, SHORTCUTMENU and readout dimensions: what a drag needs of the
// shared state, set up at the start and again after a nested drag tore it down.
void CDrag::ArmShared(bool withFont)
{
    // One tooltip at a time: a nested drag's replaces the outer one's, which re-arms afterwards.
    if (Shared().toolTip != nullptr) {
        for (CDrag* other : {Shared().running, Shared().filterDrag})
            if (other != nullptr && other->m_pToolTip == Shared().toolTip)
                other->m_pToolTip = nullptr;
        delete Shared().toolTip;
        Shared().toolTip = nullptr;
    }
    auto* tip = new CToolTipEx();
    const host::WindowHandle view = DrawingView();
    if (!tip->Create(view)) {
        delete tip;
        tip = nullptr;
    }
    if (tip != nullptr) {
        m_toolInfo = host::ToolInfo{};
        m_toolInfo.flags = host::kToolTrack | host::kToolAbsolute;
        m_toolInfo.window = view;
        tip->AddTool(m_toolInfo);
        tip->SetBkColor(m_tipColour);
        tip->SetTextColor(host::Rgb{static_cast<std::uint8_t>(255 - m_tipColour.r),
                                    static_cast<std::uint8_t>(255 - m_tipColour.g),
                                    static_cast<std::uint8_t>(255 - m_tipColour.b)});
        host::RectPx margin;
        tip->GetMargin(margin);
        margin.left += 2;
        margin.right += 2;
        margin.top += 1;
        margin.bottom += 1;
        tip->SetMargin(margin);
        if (withFont && m_pDispFont)
            host::Send(tip->Handle(), host::msg::kSetFont,
                       reinterpret_cast<host::WParam>(&*m_pDispFont), 1);
    }
    Shared().toolTip = tip;
    m_pToolTip = tip;
    m_transmitted = 0;
    m_autoSent = 0;
    Shared().filterDrag = this;
    host::InputPointManager& points = host::InputPoints();
    host::InputPointFilter* other = points.CurrentFilter();
    if (other != nullptr && other != &hostutil::drag::Filter()) {
        Shared().displacedFilter = other;  // given back when the drag ends
        (void)points.RevokeFilter(other);
    }
    (void)points.RegisterFilter(&hostutil::drag::Filter());
    m_osmode = host::GetVarInt(L"OSMODE");
}

bool CDrag::TakeArguments(const wchar_t* prompt, bool subclass, double angle, double scaleX,
                          double scaleY, double scaleZ)
{
    dragdata& d = Data();
    if (d.entities.empty())
        return false;
    d.prompt = prompt != nullptr ? prompt : L"";
    d.angle = angle;
    d.scaleX = scaleX;
    d.scaleY = scaleY;
    d.scaleZ = scaleZ;
    m_subclass = subclass;
    return true;
}

int CDrag::Dynamic(host::Window* owner, const wchar_t* prompt, bool subclass,
                   host::Window* hookWindow, double angle, double scaleX, double scaleY,
                   double scaleZ)
{
    if (!TakeArguments(prompt, subclass, angle, scaleX, scaleY, scaleZ))
        return -1;
    m_pWnd = owner;
    Data().cursorType = 11;
    return RunDynamic(true, hookWindow, nullptr);
}

int CDrag::Dynamic(const wchar_t* prompt, DragIntFunc accept, DragIntFunc cancel, DragVoidFunc move,
                   DragVoidFunc undo, void* userData, DragVoidFunc start, bool subclass,
                   double angle, double scaleX, double scaleY, double scaleZ)
{
    if (!TakeArguments(prompt, subclass, angle, scaleX, scaleY, scaleZ))
        return -1;
    m_pWnd = nullptr;
    m_acceptFunc = accept;
    m_cancelFunc = cancel;
    m_moveFunc = move;
    m_undoFunc = undo;
    Data().userData = userData;
    Data().cursorType = 0;
    return RunDynamic(false, nullptr, start);
}

int CDrag::RunDynamic(bool windowForm, host::Window* hookWindow, DragVoidFunc start)
{
    dragdata& d = Data();
    m_run = std::make_unique<RunState>();
    RunState& run = *m_run;
    // The elevation the user had when the drag began is what the destructor restores.
    m_restoreElevation = host::GetVarReal(L"ELEVATION");
    bool armed = false;
    try {
        Shared().activeDocument = host::DocumentManager::Get().MdiActive();
        m_tipColour = host::Rgb{0xEB, 0xEB, 0xEB};
        ArmShared(false);
        run.angbase = host::GetVarReal(L"ANGBASE");
        armed = true;
        m_baseAngle = 0.0;
        d.mirror = 0;
        d.drag = this;
        d.terminate = 0;
        run.shortcutMenu = ReadShortcutMenu();
        WriteShortcutMenu(kShortcutMenuWhileDragging);
        if (windowForm) {
            hostutil::drag::SendNotify(DRAGMSG_START, 1, d);
            const host::WindowHandle view = DrawingView();
            if (m_subclass)
                CSubClassAcad::Install(hostutil::LibraryModule(),
                                       hookWindow != nullptr ? hookWindow : m_pWnd, view);
            else if (!view.IsNull())
                host::Post(view, host::msg::kActivate, 1, 0);
        }
        hostutil::drag::CreateReadoutDimensions();
        m_hasBasePoint = 0;
        m_lockKind = 0;
        if (m_lockActivation != 0)
            (void)host::DocumentManager::Get().DisableActivation();
        if (windowForm) {
            hostutil::drag::SendOwner(*this, DRAGMSG_START, 0, d);
        } else if (start != nullptr) {
            start(&d);
        }
        hostutil::drag::SendNotify(DRAGMSG_START, 0, d);
        if (host::GetVarInt(L"DRAGMODE") == 0) {
            run.dragModeChanged = host::SetVarInt(L"DRAGMODE", 2) == host::Status::Normal;
        }
        const int result = Draging();
        if (run.dragModeChanged)
            (void)host::SetVarInt(L"DRAGMODE", 0);
        run.dragModeChanged = false;
        Destruct(run.angbase, run.shortcutMenu);
        hostutil::drag::DeleteReadoutDimensions();
        m_run.reset();
        return result;
    } catch (...) {
        const std::wstring text = hostutil::LoadText(hostutil::res::kSystemFailure);
        host::Print(text);
        if (run.dragModeChanged)
            (void)host::SetVarInt(L"DRAGMODE", 0);
        if (!armed) {
            run.angbase = host::GetVarReal(L"ANGBASE");
            run.shortcutMenu = ReadShortcutMenu();
        }
        try {
            Destruct(run.angbase, run.shortcutMenu);
        } catch (...) {
            host::LogLine(L"CDrag: tearing a failed drag down failed as well");
        }
        hostutil::drag::DeleteReadoutDimensions();
        m_run.reset();
        host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                             host::MessageBoxIcon::Error);
        return -1;
    }
}

void CDrag::Destruct(double angbase, int shortcutMenu)
{
    dragdata& d = Data();
    hostutil::drag::SendNotify(DRAGMSG_END, 0, d);
    if (m_screenDrawn != 0)
        RedrawView();
    if (m_subclass && m_pWnd != nullptr)
        CSubClassAcad::Uninstall();
    WriteShortcutMenu(shortcutMenu);
    locateClear();
    RemoveAll(m_blkErase);
    (void)host::SetVarReal(L"ANGBASE", angbase);
    host::InputPointManager& points = host::InputPoints();
    if (points.CurrentFilter() == &hostutil::drag::Filter())
        (void)points.RevokeFilter(&hostutil::drag::Filter());
    if (Shared().displacedFilter != nullptr && points.CurrentFilter() == nullptr)
        (void)points.RegisterFilter(Shared().displacedFilter);
    Shared().displacedFilter = nullptr;
    if (m_lockActivation != 0)
        (void)host::DocumentManager::Get().EnableActivation();
    if (Shared().toolTip != nullptr) {
        delete Shared().toolTip;
        Shared().toolTip = nullptr;
    }
    m_pToolTip = nullptr;
    Shared().dragState = 0;
    Shared().activeDocument = nullptr;
    if (Shared().filterDrag == this)
        Shared().filterDrag = nullptr;
    m_transmitted = 0;
    m_autoSent = 0;
    Shared().autoPoints.clear();
    Shared().autoIds.clear();
    Shared().autoPicks.clear();
    m_options.clear();
}
