// The custom-object check and forwarders: one template looks a function up by name in the
// custom-object module and calls it with the arguments as given; each export is one call of it.
#include "tarvo/app/setup/custom_object_forwarders.h"

#include "hostutil/files.h"
#include "tarvo/app/setup/addin_loading.h"

#include "host/base/modules.h"
#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo {

namespace {

// Checks that three object modules are loaded and passes calls on to one of them by function name,
// so nothing here links against that module. CheckCustomObjectModules records the module names and
// the custom-object module's handle in the shared ObjectModules state. The forwarders read that
// handle on each call, so the check has to succeed before they can reach the module. A failed
// check drops the handle again. Results travel back unchanged as int, with kCustomObjectMissing
// standing for a function that was not found.
constexpr wchar_t kCustomObjectFile[] = L"KXCustomOBJ.dbx";

// The name slots of ListedObjectModules and the module file each one names once loaded.
struct ModuleSlot {
    // A pointer to member, so one loop can test, clear and fill the different name fields of
    // ObjectModules.
    std::wstring ObjectModules::*name;
    const wchar_t* file;
};
constexpr ModuleSlot kModuleSlots[] = {
    {&ObjectModules::objectDefine, L"ZLMXobjectDefine.dbx"},
    {&ObjectModules::objectProps, L"ZLMXobjectProps.dbx"},
    {&ObjectModules::customObject, kCustomObjectFile},
};

// Calls the custom-object module's function `name` as int(Args...), looked up at every call.
// The arguments pass by value as the export received them.
template <class... Args>
int ForwardToCustomObjects(const wchar_t* name, Args... args) noexcept
{
    // The argument types at the call site become the signature the module is called with. The
    // compiler cannot compare it with the module's real function, so adding a cast, an & or
    // another integer type at a call silently changes the call.
    return host::Guarded(kCustomObjectMissing, [&] {
        using Function = int (*)(Args...);
        const auto function = reinterpret_cast<Function>(
            ApiComn_GetProcAdrs(ListedObjectModules().customObjectModule, name));
        // Tested before the call because the lookup can come back empty. A caller cannot tell this
        // -2 from a -2 the module's function returns itself.
        if (function == nullptr)
            return kCustomObjectMissing;
        return function(args...);
    });
}

}  // namespace

int CheckCustomObjectModules()
{
    ObjectModules& modules = UpdatedObjectModules();
    bool allLoaded = true;
    // Runs through all the slots without stopping at the first gap, so each missing module loses
    // its name. With only ZLMXobjectProps.dbx absent, objectProps is emptied, the other two names
    // stay as they were, and the result is -2.
    for (const ModuleSlot& slot : kModuleSlots)
        if (!host::FindLoadedModule(slot.file)) {
            (modules.*slot.name).clear();
            allLoaded = false;
        }
    if (!allLoaded) {
        // Dropped even when the custom-object module itself is loaded: the forwarders may use it
        // only while all three are present.
        modules.customObjectModule = {};
        return kCustomObjectMissing;
    }
    // Reached only with all three modules loaded. A name already in its slot is kept, so just the
    // empty ones get the plain file name.
    for (const ModuleSlot& slot : kModuleSlots)
        if ((modules.*slot.name).empty())
            modules.*slot.name = slot.file;
    // Looked up afresh at each successful check, so a handle from an earlier load is replaced.
    modules.customObjectModule = host::FindLoadedModule(kCustomObjectFile);
    return 0;
}

int ForwardCeilingLevelFromPoint(host::ObjectIdList& ids, const host::Point3d& point, void* first,
                                 void* second)
{
    // The template deduces ids as a plain ObjectIdList, so the module works on a copy and its
    // changes to the list do not come back.
    const int result =
        ForwardToCustomObjects(L"customObjApi_GetCeilingLevelFromPoint", ids, point, first, second);
    // Swapping with a temporary hands the list's storage to an object that dies at once, where
    // clearing could keep the capacity. The result is saved first so that this also runs after -2.
    host::ObjectIdList().swap(ids);
    return result;
}

}  // namespace tarvo

using tarvo::ForwardToCustomObjects;

extern "C" int KXAddinCustomObj_DBXCheck() noexcept
{
    return host::Guarded(tarvo::kCustomObjectMissing,
                         [] { return tarvo::CheckCustomObjectModules(); });
}

extern "C" int KXAddinCustomObj_Check(host::ObjectId id, int* type, void* value) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_Check", id, type, value);
}

extern "C" int KXAddinCustomObjApi_GetRoomName(host::ObjectId room, std::wstring* name) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetRoomName", room, name);
}

extern "C" int KXAddinCustomObj_Explode1(host::ObjectId id, void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_Explode1", id, further);
}

extern "C" int KXAddinCustomObj_Explode2(host::ObjectId id, void* further) noexcept
{
    // Passes the id's address, unlike Explode1, so the module's function is called with a pointer.
    // It points to this function's own parameter: it is valid only during the call, and a write
    // through it does not reach the caller.
    return ForwardToCustomObjects(L"customObjApi_Explode2", &id, further);
}

extern "C" int KXAddinCustomObj_GetAttribute(host::ObjectId id, void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetAttribute", id, further);
}

extern "C" int KXAddinCustomObj_GetCeilingLeve(host::ObjectId id, double* level,
                                               void* second) noexcept
{
    // The export and the module function are spelled differently here, so the looked-up name
    // cannot be derived from the export's name.
    return ForwardToCustomObjects(L"customObjApi_GetCeilingLevel", id, level, second);
}

extern "C" int KXAddinCustomObj_GetCeilingLevelFromPoint(host::ObjectIdList ids,
                                                         host::Point3d point, void* first,
                                                         void* second) noexcept
{
    // A guard of its own is needed because the list is copied for the template's parameter, and
    // swapped afterwards, outside the guard within the template.
    return host::Guarded(tarvo::kCustomObjectMissing, [&] {
        return tarvo::ForwardCeilingLevelFromPoint(ids, point, first, second);
    });
}

extern "C" int KXAddinCustomObj_GetDivisionLine(host::ObjectId id, int mode,
                                                std::vector<host::Entity*>* lines) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetDivisionLine", id, mode, lines);
}

extern "C" int KXAddinCustomObj_GetEntity(host::ObjectId id, host::Point3d point,
                                          void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetEntity", id, point, further);
}

extern "C" int KXAddinCustomObj_GetGirderAttribute(host::ObjectId girder, void* out1, void* out2,
                                                   void* out3, void* out4, void* out5,
                                                   void* out6) noexcept
{
    // The six pointers share the type void*, so the compiler would accept them in a wrong order;
    // keep the export's order.
    return ForwardToCustomObjects(L"customObjApi_GetGirderAttribute", girder, out1, out2, out3,
                                  out4, out5, out6);
}

extern "C" int KXAddinCustomObj_GetGirderBodyPolyline1(host::ObjectId girder, void* first,
                                                       void* second) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetGirderBodyPolyline1", girder, first, second);
}

extern "C" int KXAddinCustomObj_GetGirderBodyPolyline2(host::ObjectId girder, void* first,
                                                       void* second) noexcept
{
    // By address, as in Explode2, while GetGirderBodyPolyline1 passes the id itself; the two calls
    // are not interchangeable.
    return ForwardToCustomObjects(L"customObjApi_GetGirderBodyPolyline2", &girder, first, second);
}

extern "C" int KXAddinCustomObj_GetGirderFloorHeight(host::ObjectId girder, void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetGirderFloorHeight", girder, further);
}

extern "C" int KXAddinCustomObj_GetGirderHaunchAttribute(host::ObjectId girder, void* out1,
                                                         void* out2, void* out3, void* out4,
                                                         void* out5, void* out6, void* out7,
                                                         void* out8, void* out9, void* out10,
                                                         void* out11, void* out12, void* out13,
                                                         void* out14, void* out15) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetGirderHaunchAttribute", girder, out1, out2,
                                  out3, out4, out5, out6, out7, out8, out9, out10, out11, out12,
                                  out13, out14, out15);
}

extern "C" int KXAddinCustomObj_GetIntersectPoint(host::ObjectId id, host::Matrix3d matrix,
                                                  host::Point3d from, host::Point3d to, void* first,
                                                  void* second, void* third) noexcept
{
    // The looked-up name ends in a T that the export lacks. Matrix and points go by value, so the
    // module receives copies.
    return ForwardToCustomObjects(L"customObjApi_GetIntersectPointT", id, matrix, from, to, first,
                                  second, third);
}

extern "C" int KXAddinCustomObj_GetInnerInsideAreaRoom(host::ObjectId room, void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetInnerInsideAreaRoom", room, further);
}

extern "C" int KXAddinCustomObj_InnerCenterAreaRoom(host::ObjectId room, void* further) noexcept
{
    // The looked-up name has a Get that this export lacks; the neighbouring room exports carry it
    // in both.
    return ForwardToCustomObjects(L"customObjApi_GetInnerCenterAreaRoom", room, further);
}

extern "C" int KXAddinCustomObj_GetOuterCenterAreaRoom(host::ObjectId room, void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetOuterCenterAreaRoom", room, further);
}

extern "C" int KXAddinCustomObj_GetOuterInsideAreaRoom(host::ObjectId room, void* further) noexcept
{
    return ForwardToCustomObjects(L"customObjApi_GetOuterInsideAreaRoom", room, further);
}
