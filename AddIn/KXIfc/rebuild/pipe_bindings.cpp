// Pipe makers of the main plug-in bound by name at each call.
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"

#include "AddIn/KXIfc/app/main_plugin.h"

#include "host/base/modules.h"

namespace kxifc {

namespace {

using MakePipeAttFn = int (*)(const wchar_t*, int, host::Point3d, host::Point3d, const wchar_t*,
                              const wchar_t*, const wchar_t*, host::ObjectId*,
                              const host::Point3d*, const host::Point3d*) noexcept;
using MakePipePartsFn = int (*)(const wchar_t*, int, const wchar_t*, const wchar_t*,
                                host::Point3d, double, host::ObjectId*) noexcept;
using MakeProgramPartsEntityFn = int (*)(host::ObjectId, host::StringList*, int, int,
                                         int) noexcept;
using RootReplaceFn = void (*)(host::ObjectId, host::ObjectId, bool, host::ObjectIdList*) noexcept;

// Gives null when the module or export is missing, so each wrapper tests the pointer before
// calling. The aliases above must match the exports exactly, as nothing checks them at the lookup.
template <class Fn>
Fn BindPipeMaker(const char* name)
{
    return MainPlugInExport<Fn>(name);
}

}  // namespace

// Size and height travel as text. The maker's return code is ignored, so a null id is the one sign
// that no piece was made.
host::ObjectId MakePipePiece(const std::wstring& table, const host::Point3d& start,
                             const host::Point3d& end, const std::wstring& size,
                             const std::wstring& height, const std::wstring& material)
{
    host::ObjectId id;
    if (const auto call = BindPipeMaker<MakePipeAttFn>("KXAddinMakePipeAtt"))
        (void)call(table.c_str(), 1, start, end, size.c_str(), height.c_str(), material.c_str(),
                   &id, nullptr, nullptr);
    return id;
}

// The rotation is in radians here, so callers holding degrees convert first. The table is handed
// on as given, without a folder put before it.
host::ObjectId MakePipePart(const std::wstring& table, const std::wstring& view,
                            const std::wstring& size, const host::Point3d& point,
                            double rotationRad, bool doubleLine)
{
    host::ObjectId id;
    if (const auto call = BindPipeMaker<MakePipePartsFn>("KXAddinMakePipeParts"))
        (void)call(table.c_str(), doubleLine ? 1 : 0, view.c_str(), size.c_str(), point,
                   rotationRad, &id);
    return id;
}

// The list is passed by address and is not const, so a caller should not count on it being
// unchanged afterwards.
bool MakeProgramPartsEntity(host::ObjectId reference, host::StringList& parameters, int count,
                            int view, int flag)
{
    // The same export name is looked up in FlexiblePipeExportsBound; keep the two strings
    // identical, or that check would answer for another export than the one called here.
    const auto call = BindPipeMaker<MakeProgramPartsEntityFn>("KXAddinMakeProgamPartsEntity");
    return call && call(reference, &parameters, count, view, flag) == 0;
}

// The export returns nothing itself, so an empty list can mean either that it is missing or that
// it reported no new pieces.
host::ObjectIdList ReplaceRouteAt(host::ObjectId replaced, host::ObjectId newPart, bool split)
{
    host::ObjectIdList rebuilt;
    if (const auto call = BindPipeMaker<RootReplaceFn>("KXAddinRootReplace"))
        call(replaced, newPart, split, &rebuilt);
    return rebuilt;
}

// The wrappers above do nothing when their export is missing, so a drawing of several steps could
// stop halfway without a word. Asking here first, which calls none of the makers, lets a caller
// decide before anything is drawn. An export newly used by that drawing must be added to this
// list.
bool FlexiblePipeExportsBound()
{
    return BindPipeMaker<MakePipeAttFn>("KXAddinMakePipeAtt") &&
           BindPipeMaker<MakePipePartsFn>("KXAddinMakePipeParts") &&
           BindPipeMaker<MakeProgramPartsEntityFn>("KXAddinMakeProgamPartsEntity") &&
           BindPipeMaker<RootReplaceFn>("KXAddinRootReplace");
}

}  // namespace kxifc
