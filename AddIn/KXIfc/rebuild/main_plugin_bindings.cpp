// Calls into the main plug-in's add-in exports, bound by name at each call so that the
// add-in loads and runs without it.
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"

#include "AddIn/KXIfc/app/main_plugin.h"

#include "host/base/modules.h"

namespace kxifc {

namespace {

// Only the equipment maker below is given radians; the two duct makers pass their angles on
// exactly as the order holds them.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

using ConnectLengthFn = double (*)(const wchar_t*, int, double, double, double, double, double,
                                   double, double, double, double, double, double) noexcept;
using MakeDuctPartsFn = int (*)(const wchar_t*, const wchar_t*, int, const wchar_t*, const void*,
                                host::Point3d, double, const std::vector<double>*,
                                const wchar_t*, host::ObjectId*) noexcept;
using MakeDuctAttFn = int (*)(const wchar_t*, int, int, host::Point3d, host::Point3d, double,
                              const wchar_t*, const wchar_t*, const wchar_t*, const void*,
                              const wchar_t*, host::ObjectId*) noexcept;
using MakeEquipmentFn = int (*)(const wchar_t*, int, const wchar_t*, host::Point3d, double,
                                const std::vector<double>*, const host::ObjectId*,
                                host::ObjectId*) noexcept;

// Fn is the caller's claim about the export: lookup by name checks no types, so the aliases above
// must match the exported signatures argument for argument.
template <class Fn>
Fn Bind(const char* name)
{
    return MainPlugInExport<Fn>(name);
}

}  // namespace

double ConnectPointFromOriginLength(const std::wstring& code, int end,
                                    const ConnectLengthValues& v)
{
    // The export is looked up again at each call and nothing is cached, so a plug-in loaded later
    // in the session is found by the next call.
    const auto call = Bind<ConnectLengthFn>("KXAddinGetConnectPointFromOriginLength");
    if (!call)
        return 0.0;
    return call(code.c_str(), end, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                v[10]);
}

// The maker's return code is dropped. The result is told by id alone, which stays null unless the
// maker fills it in.
host::ObjectId MakeDuctFitting(const DuctFittingOrder& order)
{
    host::ObjectId id;
    const auto call = Bind<MakeDuctPartsFn>("KXAddinMakeDuctParts");
    if (!call)
        return id;
    const host::Point3d insertion = order.insertion;  // the maker takes a copy
    // The values go by address, not as a copy, so they must live until the call returns; order
    // holds them that long. The angle stays in degrees here.
    call(order.code.c_str(), order.use.c_str(), 1, order.view.c_str(), order.size.c_str(),
         insertion, order.angle, &order.values, order.flag.c_str(), &id);
    return id;
}

// Works as MakeDuctFitting does, with the start height and the sizes handed over as text.
host::ObjectId MakeStraightDuct(const StraightDuctOrder& order)
{
    host::ObjectId id;
    const auto call = Bind<MakeDuctAttFn>("KXAddinMakeDuctAtt");
    if (!call)
        return id;
    call(order.use.c_str(), order.rectangular, order.drawingMode, order.start, order.end,
         order.angle, order.width.c_str(), order.height.c_str(), order.diameter.c_str(),
         order.startHeight.c_str(), order.material.c_str(), &id);
    return id;
}

host::ObjectId MakeEquipmentPart(const std::wstring& partList, const std::wstring& view,
                                 const host::Point3d& point, double angle,
                                 const std::vector<double>& sizes)
{
    host::ObjectId id;
    const auto call = Bind<MakeEquipmentFn>("KXAddinMakeEquipment");
    if (!call)
        return id;
    // One full turn at most is taken off: 450 becomes 90 and is passed as about 1.5708 rad, while
    // 720 becomes 360 and a negative angle goes through unchanged.
    const double turned = angle >= 360.0 ? angle - 360.0 : angle;
    call(partList.c_str(), 1, view.c_str(), point, turned * kDegToRad, &sizes, nullptr, &id);
    return id;
}

}  // namespace kxifc
