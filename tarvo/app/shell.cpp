// The shell set-up, the unload and the drawing load and unload.
#include "tarvo/app/shell.h"

#include "tarvo/equipment/engine/variable_part_dialog.h"

#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_size_change.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/app/double_click_edit.h"
#include "tarvo/common/log_options.h"
#include "tarvo/app/quick_selection.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/routines/line_numbers.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/drag_palette_access.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/flexduct/palette/kduct_palette_host.h"
#include "tarvo/flexduct/pipe/kpipe_palette_host.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/common/side_database.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"

#include "hostutil/command_state_core.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/dimension.h"
#include "host/db/entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message_filters.h"

#include <set>
#include <string>
#include <utility>

namespace tarvo {
namespace {

void Log(const wchar_t* line)
{
    WriteKxceLog(line, 2, 0);
}

void AddDefaultMenu(ShellObjects& shell, const std::wstring& menuFile, const std::wstring& appName)
{
    auto menu = std::make_unique<CKXDefaultMenu>(menuFile);
    if (host::AddDefaultContextMenu(menu.get(), shell.appId, appName) == host::Status::Ok)
        shell.defaultMenus.push_back(std::move(menu));
}

void SetUpContextMenus(ShellObjects& shell)
{
    shell.objectMenu = std::make_unique<CKXContextMenu>();
    (void)host::AddObjectContextMenu(host::Entity::Type(), shell.objectMenu.get(), shell.appId);
    if (host::WtoI(ReadOption(L"ｺﾏﾝﾄﾞ履歴")) == 0)
        return;
    const std::wstring listFile = MenuFolder() + LoadText(res::kCommandMenuFile);
    const auto rows = ReadMenuTable(listFile);
    bool anyRow = false;
    // A menu listed again under the same name is one menu: a list of many repeated rows is read
    // in one pass and registers each menu once.
    std::set<std::pair<std::wstring, std::wstring>> listed;
    const std::wstring menuFolder = MenuFolder();
    for (const host::StringList& row : rows) {
        anyRow = true;
        // A row without a menu file names nothing to read.
        if (row.size() < 2 || !listed.emplace(row[0], row[1]).second)
            continue;
        if (!host::StaysBelowRoot(row[1])) {
            kxcomn::WarnDataOnce(listFile + L": field 2 (menu file) of " + row[0] + L": \"" +
                                 row[1] + L"\" leaves the host root; it is not read");
            continue;
        }
        AddDefaultMenu(shell, JoinPath(menuFolder, row[1]), row[0]);
    }
    if (!anyRow)
        AddDefaultMenu(shell, JoinPath(MenuFolder(), L"右ｸﾘｯｸ.mni"),
                       LoadText(res::kFunctionsMenuName));
}

// A marker is the joint option only from its third character on: a value that starts with it
// names no joint.
bool HasJointMarker(const std::wstring& value, std::wstring_view marker)
{
    const std::size_t at = value.find(marker);
    return at != std::wstring::npos && at >= 2;
}

void SetUpEditorReactor(ShellObjects& shell)
{
    shell.editorReactor = std::make_unique<CKXEditorReactor>();
    host::AddEditorReactor(shell.editorReactor.get());
    CKXEditorReactor& reactor = *shell.editorReactor;
    reactor.copyLikeCommands = ReadAllFields(
        host::Format(L"%s\\%s.csv", SystemFolder(), LoadText(res::kCommandTableName)));
    for (const wchar_t* name : {L"COPY", L"DROPGEOM", L"ARRAY", L"MIRROR", L"ROTATE"})
        reactor.copyLikeCommands.push_back(name);
    std::wstring joint;
    (void)KxceComn_IsOptionOn(L"AcadComJoint", &joint);
    reactor.shapeEditCommands = {L"STRETCH"};
    if (HasJointMarker(joint, L",EX10D"))
        reactor.shapeEditCommands.push_back(L"EXTEND");
    if (HasJointMarker(joint, L",10RI6"))
        reactor.shapeEditCommands.push_back(L"TRIM");
    reactor.enabled = true;
}

void ReadSideDatabase()
{
    if (host::CompareCaseless(ReadSetting(LoadText(res::kEnvironmentSection), L"高速経路"),
                              L"ON") != 0)
        return;
    Log(L"loadTessal 31...");
    SideDatabase() = std::make_unique<host::Database>(host::Database::CreateEmpty());
    const std::wstring templateFile = JoinPath(SystemFolder(), L"Kxce.dwt");
    if (auto read = host::dxf::Read(host::PathArg(templateFile).Resolve())) {
        kxcomn::WarnDataOnce(host::dxf::ReadWarningsLine(read->warnings));
        *SideDatabase() = std::move(read->db);
    }
    Log(L"loadTessal 32...");
}

}  // namespace

ShellObjects& Shell()
{
    static ShellObjects shell;
    return shell;
}

void SetUpShell(void* appId)
{
    ShellObjects& shell = Shell();
    shell.appId = appId;
    Log(L"loadTessal 0...");
    Log(L"loadTessal 1...");
    SetUpContextMenus(shell);
    (void)host::SetCurrentResourceModule({});
    Log(L"loadTessal 2...");
    SetUpEditorReactor(shell);
    shell.docReactor = std::make_unique<CKXDocReactor>();
    host::DocumentManager::Get().AddReactor(shell.docReactor.get());
    Log(L"loadTessal 3...");
    ReadSideDatabase();
    Log(L"loadTessal 4...");
    LoadAnnotationDefaults();  // with the drawing aids of KxConfig.ini
    Log(L"loadTessal 5...");
    drawingLoadEnabled = true;
    Log(L"loadTessal 6...");
    shell.entityReactor = std::make_unique<CKXEntityReactor>();
    if (!shell.replaceReactor) {
        shell.replaceReactor = std::make_unique<CBReplaceReactor>();
        RuleComn_addReplaceReactor(shell.replaceReactor.get());
    }
    if (auto rows = kxcomn::ReadTable(
            ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey) +
                LoadText(res::kAttributeParameterTable),
            0, kxcomn::ColumnSelection(), L'|'))
        shell.attributeParameterRows = std::move(*rows);
    shell.messageFilterInstalled =
        host::AddWindowMessageFilter(&DoubleClickMessageFilter) == host::Status::Ok;
}

void UnloadPlugIn()
{
    host::Print(LoadText(res::kUnloaded));
    ShutDownShell();
}

void ShutDownShell()
{
    ShellObjects& shell = Shell();
    // A command watch still waiting (a first drawing's SYSWINDOWS that never ran, for one) holds
    // continuations into the plug-in's code, which is about to go.
    hostutil::EndCommandWatch();
    if (shell.objectMenu)
        (void)host::RemoveObjectContextMenu(host::Entity::Type(), shell.objectMenu.get());
    shell.objectMenu.reset();
    // The default menus exist only when the command history was on at load; whatever exists is
    // removed, so a settings file changed since cannot leave the host a deleted menu.
    for (auto& menu : shell.defaultMenus)
        (void)host::RemoveDefaultContextMenu(menu.get());
    shell.defaultMenus.clear();
    if (shell.editorReactor)
        host::RemoveEditorReactor(shell.editorReactor.get());
    shell.editorReactor.reset();
    if (shell.docReactor)
        host::DocumentManager::Get().RemoveReactor(shell.docReactor.get());
    shell.docReactor.reset();
    SideDatabase().reset();
    ForgetFrameLookups();
    ForgetLineNumberIndexes();
    // Each palette's window is destroyed only when it exists; palettes never opened are absent.
    DestroyAllPalettes();
    ResetDragPaletteAccess();
    // The variable-part window goes while the host still knows its modeless dialogs.
    equipment::CurrentVariablePartDialog().Destroy();
    // The duct palette object goes with the plug-in's code, while the host still knows its window.
    (void)duct::SetDuctPalette(nullptr);
    flexduct::ResetFlexDuctPalette();
    flexpipe::ResetFlexPipePalette();
    wiring::ResetWiringPalette();
    rack::ResetRackPalette();
    rack::conduit::ResetDenroPalette();
    rack::box::ResetBoxPalette();
    pipe::ResetPipePalette();
    // The placement palette's object outlives its window until the next opening; it goes here,
    // while the host still holds its font and window records.
    equipment::ResetKikiPalette();
    DestroyAnnoModifyDialog();
    // The riser-note menu and size-change windows go with the plug-in's code, while the host
    // still holds their window records.
    RiserNote_ResetMenu();
    RiserNote_ResetSizeChange();
    shell.attributeParameterRows.clear();
    if (shell.dimensionDoubleClick &&
        host::DoubleClickHandlerOf(host::Dimension::Type()) == shell.dimensionDoubleClick) {
        // Dimensions go back to the handler they had before: their own is put back, one they
        // shared with a parent class they share again.
        const auto previous = shell.dimensionDoubleClick->previousDimensionEdit;
        host::RemoveDoubleClickHandler(host::Dimension::Type());
        if (previous && host::DoubleClickHandlerOf(host::Dimension::Type()) != previous)
            (void)host::AddDoubleClickHandler(host::Dimension::Type(), previous);
    }
    shell.dimensionDoubleClick.reset();
    shell.filterDoubleClick.reset();
    shell.entityReactor.reset();
    RemoveDoubleClickFilter();
    if (shell.replaceReactor)
        RuleComn_removeReplaceReactor(shell.replaceReactor.get());
    shell.replaceReactor.reset();
    // The database reactor must not outlive the plug-in's code in any drawing still open.
    if (shell.databaseReactor) {
        for (host::Document* doc : host::DocumentManager::Get().All())
            doc->GetDatabase().RemoveReactor(shell.databaseReactor.get());
        shell.databaseReactor.reset();
    }
    shell.appId = nullptr;
    ClearSelectionData();
    // The host-utility layer must not call into the plug-in after it is gone.
    if (ApiComn_ssget() == &kxedSSGet)
        ApiComn_ssgetFunc(nullptr);
}

void RemoveDoubleClickFilter()
{
    ShellObjects& shell = Shell();
    if (shell.messageFilterInstalled)
        (void)host::RemoveWindowMessageFilter(&DoubleClickMessageFilter);
    shell.messageFilterInstalled = false;
}

bool DoubleClickMessageFilter(const host::Message& message)
{
    return FilterDoubleClick(message);
}

}  // namespace tarvo
