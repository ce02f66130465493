/*
 * Wraps four exports of another module, each looked up by name at the moment of the call, so that
 * callers get a defined answer when it is absent. The three functions with an output argument
 * empty it before anything can fail, so a caller may drop the return code and read the value
 * alone.
 */
#include "AddIn/KX_SWTool/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/db/object.h"
#include "host/db/open.h"

namespace {

// The exports that take an entity are called only for one that opens for reading.
bool Readable(host::ObjectId entity)
{
    return static_cast<bool>(host::OpenForRead<host::DbObject>(entity));
}

}  // namespace

int SWTool_GetConfigData(const wchar_t* section, const wchar_t* key, std::wstring& value)
{
    value.clear();
    const auto get =
        kxaddin::MainExportAs<kxaddin::exports::GetConfigDataFn>(L"KXAddinGetConfigData");
    if (get == nullptr)
        return 0;
    (void)get(section, key, value);
    // Says only that the export was called: its own result is dropped, and value may still be
    // empty.
    return 1;
}

int SWTool_GetAttData(host::ObjectId entity, const wchar_t* attributeId, std::wstring& value)
{
    value.clear();
    if (!Readable(entity))
        return 0;
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetAttDataFn>(L"KXAddinGetAttData");
    if (get == nullptr)
        return 0;
    get(entity, attributeId, value);
    return 1;
}

int SWTool_GetLinkRoot(host::ObjectId entity, host::ObjectIdList& joined)
{
    joined.clear();
    if (!Readable(entity))
        return 0;
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetLinkRootFn>(L"KXAddinGetLinkRoot");
    if (get == nullptr)
        return 0;
    get(0, entity, &joined);
    return 1;
}

// An entity that does not open gives 0, the same number as kind 0; a missing export gives -1.
int SWTool_GetRootKind(host::ObjectId entity)
{
    if (!Readable(entity))
        return 0;
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetRootKindFn>(L"KXAddinGetRootKind");
    return get == nullptr ? -1 : get(entity);
}
