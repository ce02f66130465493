// The add-in lists, read by the first set-up of a run: the program folder's list, then the Addin
// folder's.
#include "tarvo/app/setup/addin_loading.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/addin_paths.h"
#include "tarvo/app/setup/setup_state.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/expressions.h"
#include "host/editor/plugin.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace tarvo {

namespace {

constexpr wchar_t kLoadingLabel[] = L"ｱﾌﾟﾘｹｰｼｮﾝﾛｰﾄﾞ中...";

ObjectModules& HeldModules()
{
    static ObjectModules modules;
    return modules;
}

// The list's folder with its last "\" (or "/"); empty for a bare name.
std::wstring FolderOf(const std::wstring& listPath)
{
    const std::size_t slash = listPath.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : listPath.substr(0, slash + 1);
}

// The row's file beside the list first, else as written when that lies below the host root;
// nullopt when neither is there. A path that would leave the host root is refused with the
// list's name and line.
std::optional<std::wstring> ModulePath(const std::wstring& list, int line,
                                       const std::wstring& field)
{
    if (!host::StaysBelowRoot(field)) {
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 1 (module): \"%s\" leaves the host "
                                          L"root; it is not loaded",
                                          list, line, field));
        return std::nullopt;
    }
    std::wstring path = FolderOf(list) + field;
    if (host::PathExists(path))
        return path;
    if (host::ResolvesBelowRoot(field) && host::PathExists(field))
        return field;
    return std::nullopt;
}

std::wstring ExtensionOf(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : path.substr(dot + 1);
}

bool EndsCaseless(const std::wstring& text, std::wstring_view end)
{
    return text.size() >= end.size() &&
           host::CompareCaseless(std::wstring_view(text).substr(text.size() - end.size()), end) ==
               0;
}

// The host reads a LISP path with forward slashes only.
void QueueLisp(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'\\', L'/');
    if (IsPassablePath(path))
        (void)host::QueueLoadFile(std::move(path));
}

// Loads a listed module as a plug-in; a failure is only shown, as the host's own loader shows it.
void LoadListedModule(const std::wstring& path)
{
    auto loaded = host::LoadPlugIn(host::NormalizePath(path));
    if (!loaded)
        host::Print(L"\n" + loaded.error().message);
}

// Object enablers load at once.
void LoadObjectModule(const std::wstring& path)
{
    LoadListedModule(path);
    ObjectModules& modules = HeldModules();
    if (EndsCaseless(path, L"ZLMXobjectDefine.dbx"))
        modules.objectDefine = path;
    else if (EndsCaseless(path, L"ZLMXobjectProps.dbx"))
        modules.objectProps = path;
    else if (EndsCaseless(path, L"KXCustomOBJ.dbx"))
        modules.customObject = path;
}

void ActOnRow(const std::wstring& list, const kxcomn::NumberedRow& row)
{
    if (row.fields.empty())
        return;
    const auto path = ModulePath(list, row.line, row.fields[0]);
    if (!path)
        return;
    const std::wstring extension = ExtensionOf(*path);
    if (host::CompareCaseless(extension, L"ARX") == 0)
        DrawingSetupState().addinModules.push_back(*path);
    else if (host::CompareCaseless(extension, L"LSP") == 0)
        QueueLisp(*path);
    else if (host::CompareCaseless(extension, L"DBX") == 0)
        LoadObjectModule(*path);
}

// A 3D row (second field KX3D or KX3DVIEW) names in its third field the export that takes the
// 3D changes; without it the 3D model is never refreshed.
void WarnThreeDRowWithoutExport(const std::wstring& list, const kxcomn::NumberedRow& row)
{
    if (row.fields.size() < 2 || (row.fields[1] != L"KX3D" && row.fields[1] != L"KX3DVIEW"))
        return;
    if (row.fields.size() < 3 || row.fields[2].empty())
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: the %s row names no export in its third "
                                          L"field; the 3D model is not refreshed from it",
                                          list, row.line, row.fields[1]));
}

}  // namespace

void ReadAddinList(const wchar_t* path)
{
    if (path != nullptr) {
        const std::wstring list = path;
        auto rows = kxcomn::ReadNumberedTable(list, 0, L'|');
        // A list cut inside its last row would load a module of the cut name: that row is not
        // acted on.
        if (rows && !rows->empty() && kxcomn::TableEndsUnfinished(list)) {
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: the last line has no line end; the file "
                                              L"looks cut short and the row is not used",
                                              list, rows->back().line));
            rows->pop_back();
        }
        // A list that cannot be read or names nothing loads no add-in: said once, as the add-ins
        // it should name are missing from every command after.
        if (!rows)
            kxcomn::WarnDataOnce(host::Format(L"%s: %s; no add-in of this list is loaded", list,
                                              rows.error().message));
        else if (rows->empty())
            kxcomn::WarnDataOnce(host::Format(L"%s: the list names no add-in", list));
        // A module listed again is acted on once: a list of many repeated rows reads in one pass.
        std::unordered_set<std::wstring> seen;
        if (rows)
            for (const kxcomn::NumberedRow& row : *rows) {
                if (!row.fields.empty() && seen.insert(row.fields[0]).second)
                    ActOnRow(list, row);
                WarnThreeDRowWithoutExport(list, row);
            }
    }
    ObjectModules& modules = HeldModules();
    if (!modules.objectDefine.empty() && !modules.objectProps.empty() &&
        !modules.customObject.empty())
        modules.customObjectModule = host::FindLoadedModule(modules.customObject);
}

void LoadAddinModules()
{
    std::vector<std::wstring>& modules = DrawingSetupState().addinModules;
    if (modules.empty())
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kLoadingLabel, 0, static_cast<int>(modules.size()));
    for (std::size_t i = 0; i < modules.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        // A module already loaded is not loaded again.
        LoadListedModule(modules[i]);
    }
    std::vector<std::wstring>().swap(modules);
    (void)meter.Restore();
}

const ObjectModules& ListedObjectModules()
{
    return HeldModules();
}

ObjectModules& UpdatedObjectModules()
{
    return HeldModules();
}

void ResetAddinLoading()
{
    HeldModules() = ObjectModules{};
}

}  // namespace tarvo
