/*
 * Calls into the main plug-in through exports found by name, so the add-in needs no link to it.
 * Each binding looks its export up, returns a fixed failure value if there is none, and otherwise
 * passes the arguments on, turning string views into terminated strings. Bindings that read an
 * attribute, kind or link of one object first check that it opens. No function pointer is kept
 * between calls, and the helpers at the end build on these bindings.
 */
#include "AddIn/KxKXCAL/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/text.h"
#include "host/db/open.h"

namespace kxcal {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;
using AddMenuFn = void (*)(const std::vector<KXMenuParam>*, const wchar_t*) noexcept;
using GetAttDataFn = void (*)(host::ObjectId, const wchar_t*, std::wstring&) noexcept;
using GetRootKindFn = int (*)(host::ObjectId) noexcept;
using GetRtKindFn = void (*)(host::ObjectId, std::wstring&) noexcept;
using GetLinkRootFn = void (*)(int, host::ObjectId, host::ObjectIdList*) noexcept;
using GetLinkRootExFn = void (*)(host::ObjectId, host::ObjectIdList*) noexcept;
using GetScaleFn = double (*)() noexcept;
using RootSearchFn = int (*)(int, int, int, host::ObjectId, host::ObjectId, host::Point3d, int,
                             host::ObjectIdList*, host::ObjectIdList*) noexcept;
using DuctCreateHopperFn = void (*)(host::ObjectId, host::Point3d, int, int, int, int, int, int,
                                    int, host::ObjectId*, host::ObjectId*,
                                    host::ObjectId*) noexcept;
using GetAnnoParamFn = void (*)(KXAnnoParam&) noexcept;
using CreateTextFn = void (*)(host::Entity**, host::Point3d, const wchar_t*, double, int, double,
                              double, bool) noexcept;

// The export of the loaded main plug-in, through the frame's binder; null when the module is not
// loaded or lacks it.
template <class Fn>
Fn Bind(std::string_view name)
{
    // The name is only text, so the compiler cannot compare Fn with the real export. The alias and
    // the name must change together, or the call goes through a wrong signature.
    return kxaddin::MainExportAs<Fn>(name);
}

// The bindings that open the object first: it must open for read (and is closed again before the
// main plug-in sees its id).
bool Opens(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::DbObject>(id));
}

}  // namespace

std::wstring CalMain_GetIniFile()
{
    const auto get = Bind<GetIniFileFn>("KXAddinGetIniFile");
    const wchar_t* file = get != nullptr ? get() : nullptr;
    // Building a std::wstring from a null pointer is undefined, so a missing export and a null
    // answer both end as an empty path here.
    return file != nullptr ? std::wstring(file) : std::wstring();
}

int CalMain_GetConfigData(std::wstring_view section, std::wstring_view key, std::wstring& value)
{
    // Emptied before the lookup, so a caller that ignores the 0 does not go on with an old value.
    value.clear();
    const auto get = Bind<GetConfigDataFn>("KXAddinGetConfigData");
    if (get == nullptr)
        return 0;
    (void)get(std::wstring(section).c_str(), std::wstring(key).c_str(), value);
    // Says only that the export was called; its own result is dropped, so a caller has to look at
    // value itself.
    return 1;
}

int CalMain_AddMenu(const std::wstring& group, const std::vector<KXMenuParam>& entries)
{
    const auto add = Bind<AddMenuFn>("KXAddinAddMenu");
    if (add == nullptr)
        return 0;
    // The export takes the entries first and the caption second, the reverse of this function.
    add(&entries, group.c_str());
    return 1;
}

int CalMain_GetAttData(host::ObjectId id, std::wstring_view code, std::wstring& value)
{
    value.clear();
    const auto get = Bind<GetAttDataFn>("KXAddinGetAttData");
    // The export is tested first, so no object is opened when there is nothing to call.
    if (get == nullptr || !Opens(id))
        return 0;
    get(id, std::wstring(code).c_str(), value);
    return 1;
}

int CalMain_GetRootKind(host::ObjectId id)
{
    const auto get = Bind<GetRootKindFn>("KXAddinGetRootKind");
    if (get == nullptr)
        return -1;
    // Kept apart from the test above because the answers differ: -1 for no export, 0 for an object
    // that does not open.
    if (!Opens(id))
        return 0;
    return get(id);
}

int CalMain_GetRtKind(host::ObjectId id, std::wstring& name)
{
    name.clear();
    const auto get = Bind<GetRtKindFn>("KXAddinGetRtKind");
    if (get == nullptr || !Opens(id))
        return 0;
    get(id, name);
    return 1;
}

int CalMain_GetLinkRoot(int mode, host::ObjectId id, host::ObjectIdList& ids)
{
    // Unlike the string results above, ids is not emptied here; the export receives the list with
    // whatever the caller left in it.
    const auto get = Bind<GetLinkRootFn>("KXAddinGetLinkRoot");
    if (get == nullptr || !Opens(id))
        return 0;
    get(mode, id, &ids);
    return 1;
}

int CalMain_GetLinkRootEX(host::ObjectId id, host::ObjectIdList& ids)
{
    const auto get = Bind<GetLinkRootExFn>("KXAddinGetLinkRootEX");
    if (get == nullptr || !Opens(id))
        return 0;
    get(id, &ids);
    return 1;
}

double CalMain_GetScale()
{
    const auto get = Bind<GetScaleFn>("KXAddinGetScale");
    // A caller that divides by the scale must handle this 0.0 first.
    return get != nullptr ? get() : 0.0;
}

int CalMain_RootSearch(int mode, int secondMode, int routeKind, host::ObjectId start,
                       host::ObjectId end, host::Point3d point, int flag,
                       host::ObjectIdList* members, host::ObjectIdList* further)
{
    const auto search = Bind<RootSearchFn>("KXAddinRootSearch");
    if (search == nullptr)
        return -1;
    // start and end are passed on without the opening check used above, and both list pointers go
    // through as given, null included.
    return search(mode, secondMode, routeKind, start, end, point, flag, members, further);
}

int CalMain_DuctCreateHopper(host::ObjectId piece, host::Point3d point, int flag,
                             const int firstSize[3], const int secondSize[3],
                             host::ObjectId& firstPiece, host::ObjectId& reducer,
                             host::ObjectId& secondPiece)
{
    const auto create = Bind<DuctCreateHopperFn>("KXAddinDuctCreateHopper");
    if (create == nullptr)
        return 0;
    // The size arrays are really pointers, so the caller must supply three elements each; they are
    // spread into the six separate integers of the export.
    create(piece, point, flag, firstSize[0], firstSize[1], firstSize[2], secondSize[0],
           secondSize[1], secondSize[2], &firstPiece, &reducer, &secondPiece);
    // Reports that the export was called, not that it built anything; the three ids carry the
    // outcome.
    return 1;
}

int CalMain_GetAnnoParam(KXAnnoParam& record)
{
    // On failure record keeps what it held, which for a new one is the zeros and empty strings of
    // its initialisers.
    const auto get = Bind<GetAnnoParamFn>("KXAddinGetAnnoParam");
    if (get == nullptr)
        return 0;
    get(record);
    return 1;
}

bool CalMain_CreateText(host::Entity*& entity, host::Point3d position, std::wstring_view text,
                        double rotationRad, int justification, double height, double widthFactor,
                        bool singleLine)
{
    // The export returns nothing, so success is judged by this pointer alone. An old value left in
    // it would pass for a new text.
    entity = nullptr;
    const auto create = Bind<CreateTextFn>("KXAddinCreateText");
    if (create == nullptr)
        return false;
    // The temporary string lives until the call returns, and gives the terminator that a string
    // view may lack.
    create(&entity, position, std::wstring(text).c_str(), rotationRad, justification, height,
           widthFactor, singleLine);
    return entity != nullptr;
}

std::wstring CalMain_PipeKind(host::ObjectId id)
{
    // The status can be dropped because the binding empties kind before it can fail.
    std::wstring kind;
    (void)CalMain_GetAttData(id, L"S040", kind);
    return kind;
}

double CalMain_ScaleBy(double divisor)
{
    // A scale of 100 with divisor 50 gives 2. The test keeps a divisor of 0 from producing an
    // infinity or a NaN.
    return divisor != 0.0 ? CalMain_GetScale() / divisor : 0.0;
}

int CalMain_CustomerVariant()
{
    std::wstring name;
    (void)CalMain_GetConfigData(L"Custom", L"CustomName", name);
    // A name of blanks only is trimmed to nothing and gives 1, as does a failed lookup, which
    // leaves name empty.
    return host::Trim(name).empty() ? 1 : 2;
}

}  // namespace kxcal
