// Calls of Tarvo.arx's exports from an add-in: each call finds the module (by name, or through
// the handle taken at attach while Tarvo.arx is still loaded), looks the export up by name with
// ApiComn_GetProcAdrs and calls it. Nothing is cached but the attach handle, and that is dropped
// as soon as the host's table of loaded modules no longer holds it, so no call reaches an
// unloaded module. A missing module or export answers false after clearing the outputs.
#pragma once

#include "AddIn/shared/main_plugin_exports.h"

#include "host/base/modules.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxaddin {

// Takes Tarvo.arx's handle as the add-in attaches (null when it is not loaded) and makes every
// later call go through it.
void TakeMainHandleAtAttach();

// The module the next call goes to: null when Tarvo.arx is not loaded (or, for an attach
// handle, was not loaded at attach or has unloaded since).
host::ModuleHandle MainPlugIn();

// The export's address in that module; null when the module or the export is missing.
void* MainExport(const wchar_t* name);

// The same for a name in narrow characters, as the add-ins' own tables of export names hold it.
void* MainExport(std::string_view name);

template <class Fn>
Fn MainExportAs(const wchar_t* name)
{
    return reinterpret_cast<Fn>(MainExport(name));
}

template <class Fn>
Fn MainExportAs(std::string_view name)
{
    return reinterpret_cast<Fn>(MainExport(name));
}

// The wrappers, one per export the add-ins call. Each answers true when it called the export.
bool MainIniFile(std::wstring& path);
bool MainConfigData(const wchar_t* section, const wchar_t* key, std::wstring& value);
bool MainAddMenu(const std::vector<KXMenuParam>& items, const wchar_t* section);
bool MainFont(host::FontSpec*& font);
bool MainLinkRoot(int partClass, host::ObjectId part, host::ObjectIdList& parts);
bool MainLinkRootEx(host::ObjectId part, host::ObjectIdList& parts);
bool MainAutoCommParam(int mode, host::ObjectId part, const host::Point3d& point);
bool MainAttData(host::ObjectId part, const wchar_t* attributeId, std::wstring& value);
bool MainRtKind(host::ObjectId part, std::wstring& name);

}  // namespace kxaddin
