// KX_INIT and its continuation. The first drawing of a run tiles the windows and loads the modules
// the installation provides; every run zooms a newly framed drawing and may open the frame
// dialog; a section drawing just made hands control back to its plan instead.
#include "tarvo/app/setup/first_drawing.h"

#include "hostutil/command_state_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/tables.h"
#include "tarvo/app/document_activation.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_paths.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/common/windows/menu_palette.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <optional>

namespace tarvo {

namespace {

constexpr wchar_t kLocalNameGroup[] = L"TARVO";
constexpr wchar_t kSectionTitle[] = L"断面図";

// The options of text the start-up sends to the current document: it runs after KX_INIT without
// activating anything and unechoed.
constexpr host::SendOptions kQuiet{.activate = false, .wrapUpInactive = true, .echo = false};

// The host release year: four characters of the settings file's name from its tenth.
int HostYear()
{
    const std::wstring& name = Settings().settingsFile;
    return name.size() < 13 ? 0 : host::WtoI(name.substr(9, 4));
}

// The program folder with its final "\"; nullopt when the settings name none.
std::optional<std::wstring> ProgramFolder()
{
    auto folder = AddinFolder();
    if (folder && (folder->empty() || folder->back() != L'\\'))
        *folder += L'\\';
    return folder;
}

bool HasFirstDrawingMarker()
{
    const auto& modules = DrawingSetupState().addinModules;
    return std::find(modules.begin(), modules.end(), std::wstring()) != modules.end();
}

// CMDECHO off for the scope, then back to what it was.
class QuietCommands {
public:
    QuietCommands() : m_echo(host::GetVarInt(L"CMDECHO")) { (void)host::SetVarInt(L"CMDECHO", 0); }
    ~QuietCommands() { (void)host::SetVarInt(L"CMDECHO", m_echo); }
    QuietCommands(const QuietCommands&) = delete;
    QuietCommands& operator=(const QuietCommands&) = delete;

private:
    int m_echo;
};

// NETLOAD with the path as its one answer, never inside a command text.
void NetLoad(const std::wstring& path)
{
    if (IsPassablePath(path))
        (void)host::RunCommandTokens(std::vector<std::wstring>{L"_NETLOAD", path});
}

// A command run from KX_INIT; one that may not run inside it is queued to run right after.
void RunOrQueue(const std::wstring& command)
{
    if (host::RunCommandTokens(std::vector<std::wstring>{command}) == host::Status::Refused)
        (void)host::QueueCommandTokens({command});
}

void LoadDoubleClickModule(const std::wstring& folder)
{
    const std::wstring module = folder + L"KxDClk$x$.dll";
    if (!host::PathExists(module))
        return;
    QuietCommands quiet;
    NetLoad(module);
    RunOrQueue(L"KXDCLK");
}

// Hosts from 2009 on take the customisation file through its loader.
void LoadCustomisation(const std::wstring& folder)
{
    const int year = HostYear();
    if (year < 2009)
        return;
    const std::wstring file = folder + (year == 2009 ? L"Tarvo.cui" : L"Tarvo.cuix");
    const std::wstring loader = folder + L"Addin\\KxCui.dll";
    if (!host::PathExists(file) || !host::PathExists(loader))
        return;
    QuietCommands quiet;
    NetLoad(loader);
}

void TileDocumentWindows()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || doc->SendString(L"_SYSWINDOWS _V ", kQuiet) != host::Status::Ok)
        (void)host::RunCommandTokens(std::vector<std::wstring>{L"_SYSWINDOWS", L"_V"});
    if (doc != nullptr && !doc->ViewHandle().IsNull())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

void StartFirstDrawing()
{
    std::vector<std::wstring>().swap(DrawingSetupState().addinModules);
    // Hosts without the start page have no STARTMODE; nothing to switch off there.
    if (host::GetVar(L"STARTMODE") && host::GetVarInt(L"STARTMODE") != 0)
        (void)host::SetVarInt(L"STARTMODE", 0);
    TileDocumentWindows();
    const auto folder = ProgramFolder();
    if (!folder)
        return;
    // The launcher writes the loader list when STARTUP is on; it serves one start only.
    const std::wstring loaderList = *folder + L"acad.rx";
    if (host::PathExists(loaderList))
        (void)host::RemoveFile(loaderList);
    LoadDoubleClickModule(*folder);
    LoadCustomisation(*folder);
}

// A section drawing just made: its frame is hidden, it is titled as a section and the plan
// document is activated through the menu palette.
void HandOverSectionDrawing()
{
    (void)host::DocumentManager::Get().EnableActivation();
    host::ObjectId frame;
    if (FindFrameInsert(L"KX_WAKU", frame) == 0)
        if (auto entity = host::OpenForRead<host::Entity>(frame))
            (void)KxComn_layerFreez(entity->Layer().c_str(), true);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)doc->ViewHandle().SetText(kSectionTitle);
    documentActivationCallback() = &ReturnToPlanDrawing;
    if (CKxMenu* palette = MenuPalette())
        (void)host::Post(palette->Handle(), kKxMenuDocument, 1,
                         reinterpret_cast<host::LParam>(CSecCtrl::PendingPlanDocument()));
}

// Sends the command to the current document; when that is refused, queues the expression.
void SendOrQueue(const wchar_t* text, const wchar_t* expression)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    if (doc->SendString(text, kQuiet) != host::Status::Ok)
        (void)host::QueueExpression(expression);
}

void ZoomFramedDrawing(host::Document& doc)
{
    if (doc.SendString(L"ZOOM _E ", kQuiet) == host::Status::Ok)
        return;
    const host::Point3d low = host::GetVarPoint(L"EXTMIN");
    const host::Point3d high = host::GetVarPoint(L"EXTMAX");
    host::ViewParams view = host::CurrentView();
    view.center = host::Point2d((low.x + high.x) / 2, (low.y + high.y) / 2);
    view.height = high.y - low.y;
    view.width = high.x - low.x;
    (void)host::SetCurrentView(view);
}

// The section path's end: the controller's request is taken, its command goes to the plan and
// the held state is popped.
void FinishSectionDrawing()
{
    const SecPendingSection request = CSecCtrl::TakePendingSection();
    if (!request.command.empty() && request.plan != nullptr)
        (void)request.plan->SendString(request.command + L" ", {});
    SetupState& setup = DrawingSetupState();
    if (setup.heldDocument != nullptr) {
        (void)setup.heldDocument->PopDbmod();
        setup.heldDocument = nullptr;
    }
}

// Re-registers one found command under its local name in group TARVO; when that fails the
// command is put back where it was.
void GiveLocalName(const host::CommandSpec& found, const std::wstring& localName)
{
    const host::CommandSpec original = found;
    host::CommandStack& stack = host::CommandStack::Get();
    // The stack holds one command per global name, so the old entry goes before the new one
    // is added.
    if (stack.Remove(original.group, original.globalName) != host::Status::Ok)
        return;
    host::CommandSpec renamed = original;
    renamed.group = kLocalNameGroup;
    renamed.localName = localName;
    if (stack.Add(renamed) != host::Status::Ok)
        (void)stack.Add(original);
}

}  // namespace

void RunKxInit()
{
    // A new drawing made while a palette's section request is pending is that plan's section.
    if (CSecCtrl::PendingFlag() != 0) {
        HandOverSectionDrawing();
        return;
    }
    hostutil::BeginCommandWatch(L"SYSWINDOWS", {.normalEnd = &FinishFirstDrawing});
    if (HasFirstDrawingMarker())
        StartFirstDrawing();
    else
        FinishFirstDrawing();
}

void FinishFirstDrawing()
{
    ApplyMenuCommandNames();
    hostutil::EndCommandWatch();
    (void)host::DocumentManager::Get().EnableActivation();
    if (CSecCtrl::PendingFlag() != 0) {
        FinishSectionDrawing();
        return;
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    if (DrawingSetupState().frameWasMissing != 0 && doc != nullptr)
        ZoomFramedDrawing(*doc);
    AddSectionDocument(doc);
    if (Contains(ReadOption(L"INIT_SCALE_DIALOG"), L"ON") &&
        !Contains(ReadOption(L"FLUX_WARDEN"), L"ON"))
        SendOrQueue(L"KX_MAIN_MWAKU ", L"(command \"Kx_Main_Mwaku\")");
    if (DrawingSetupState().heldDocument != nullptr)
        SendOrQueue(L"KX_DRAWING_ERASE ", L"(command \"Kx_Drawing_Erase\")");
}

void ApplyMenuCommandNames()
{
    const auto menuFolder =
        ReadKey(Settings().settingsFile, LoadText(res::kEnvironmentSection), L"ﾒﾆｭｰ");
    if (!menuFolder)
        return;
    const std::wstring& settings = Settings().settingsFile;
    const std::size_t dot = settings.rfind(L'.');
    const std::wstring menuFile = JoinPath(
        *menuFolder, (dot == std::wstring::npos ? settings : settings.substr(0, dot + 1)) + L"mni");
    auto rows = kxcomn::ReadTable(menuFile, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return;
    for (const host::StringList& row : *rows) {
        if (row.size() <= 4)
            continue;
        std::wstring name = row[0];
        std::erase(name, L',');
        if (const host::CommandSpec* found = host::CommandStack::Get().Find(name))
            GiveLocalName(*found, row[4]);
    }
}

void ReturnToPlanDrawing(host::Document*)
{
    documentActivationCallback() = nullptr;
    (void)host::DocumentManager::Get().EnableActivation();
    const SecPendingSection request = CSecCtrl::TakePendingSection();
    std::wstring text = ReadOption(L"断面連動") == L"MDI" ? L"KX_SECTILE " : L"_SYSWINDOWS V ";
    if (!request.command.empty())
        text += request.command + L" ";
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)doc->SendString(text, {.activate = true, .wrapUpInactive = false, .echo = false});
}

}  // namespace tarvo
