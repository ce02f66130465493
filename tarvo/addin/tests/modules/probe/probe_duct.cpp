// The probe's duct routes and fittings: each probe_* call binds its export by name at the call
// and reports "not done" (0) when Tarvo.arx or the export is missing; PROBE_DUCT draws a level
// piece, a riser and an elbow into the current drawing and reports each result.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using probe::Bind;

// The types of the exports these calls bind, as the interface declares them.
using MakeDuctAttFn = int (*)(const wchar_t*, int, int, host::Point3d, host::Point3d, double,
                              const wchar_t*, const wchar_t*, const wchar_t*, const void*,
                              const wchar_t*, host::ObjectId*) noexcept;
using MakeDuctFn = int (*)(host::BlockReference**, host::Point3d, host::ObjectId) noexcept;
using ConnectLengthFn = double (*)(const wchar_t*, int, double, double, double, double, double,
                                   double, double, double, double, double, double) noexcept;
using MakeDuctPartsFn = int (*)(const wchar_t*, const wchar_t*, int, const wchar_t*, const void*,
                                host::Point3d, double, const std::vector<double>*, const wchar_t*,
                                host::ObjectId*) noexcept;

std::wstring IdText(int result, host::ObjectId id)
{
    return probe::Text(result) + (id.IsNull() ? L" none" : L" made");
}

}  // namespace

namespace probe {

void Duct()
{
    Report report;
    const auto piece = Bind<MakeDuctAttFn>("KXAddinMakeDuctAtt");
    if (piece != nullptr) {
        host::ObjectId level, riser;
        const int first = piece(L"1", 1, 1, {0, 0, 2500}, {2000, 0, 2500}, 0.0, L"600", L"400",
                                L"0", nullptr, L"0", &level);
        report.Line(L"KXAddinMakeDuctAtt-level", IdText(first, level));
        const int second = piece(L"1", 1, 1, {3000, 0, 100}, {3000.0005, 0, 3000}, 0.0, L"600",
                                 L"400", L"0", nullptr, L"0", &riser);
        report.Line(L"KXAddinMakeDuctAtt-riser", IdText(second, riser));
    } else {
        report.Line(L"KXAddinMakeDuctAtt-level", kNotDone);
    }
    const auto fitting = Bind<MakeDuctPartsFn>("KXAddinMakeDuctParts");
    if (fitting != nullptr) {
        const std::vector<double> sizes = {300, 300, 100, 100, 0, 300, 90};
        host::ObjectId elbow;
        const int result = fitting(L"LJD420_90", L"1", 0, L"1", nullptr, {5000, 0, 2500}, 0.0,
                                   &sizes, L"0", &elbow);
        report.Line(L"KXAddinMakeDuctParts", IdText(result, elbow));
    } else {
        report.Line(L"KXAddinMakeDuctParts", kNotDone);
    }
    const auto length = Bind<ConnectLengthFn>("KXAddinGetConnectPointFromOriginLength");
    report.Line(L"KXAddinGetConnectPointFromOriginLength-LJD140",
                length == nullptr ? kNotDone
                                  : Number(length(L"LJD140", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
}

}  // namespace probe

extern "C" {

// 1 with KXAddinMakeDuctAtt's result and the id it gave (null when none); 0 when not done.
[[gnu::visibility("default")]] int probe_make_duct_att(
    const wchar_t* systemCode, int rectangular, int drawingMode, host::Point3d start,
    host::Point3d end, double rotationDeg, const wchar_t* width, const wchar_t* height,
    const wchar_t* diameter, const wchar_t* material, int* result, host::ObjectId* id)
{
    const auto make = Bind<MakeDuctAttFn>("KXAddinMakeDuctAtt");
    if (make == nullptr || result == nullptr || id == nullptr)
        return 0;
    *id = {};
    *result = make(systemCode, rectangular, drawingMode, start, end, rotationDeg, width, height,
                   diameter, nullptr, material, id);
    return 1;
}

// 1 with KXAddinMakeDuct's result and the block its reference names (null without one); the
// reference, never added, is deleted again. 0 when not done.
[[gnu::visibility("default")]] int probe_make_duct(host::ObjectId fitting, host::Point3d point,
                                                   int* result, host::ObjectId* block)
{
    const auto make = Bind<MakeDuctFn>("KXAddinMakeDuct");
    if (make == nullptr || result == nullptr || block == nullptr)
        return 0;
    host::BlockReference* made = nullptr;
    *result = make(&made, point, fitting);
    const std::unique_ptr<host::BlockReference> reference(made);
    *block = reference != nullptr ? reference->ReferencedBlockId() : host::ObjectId();
    return 1;
}

// 1 with KXAddinGetConnectPointFromOriginLength of the eleven numbers a3 .. a13; 0 when not
// done.
[[gnu::visibility("default")]] int probe_connect_length(const wchar_t* code, int index,
                                                        const double* a, double* length)
{
    const auto measure = Bind<ConnectLengthFn>("KXAddinGetConnectPointFromOriginLength");
    if (measure == nullptr || a == nullptr || length == nullptr)
        return 0;
    *length =
        measure(code, index, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
    return 1;
}

// 1 with KXAddinMakeDuctParts' result and the id it gave (null when none); 0 when not done.
[[gnu::visibility("default")]] int probe_make_duct_parts(
    const wchar_t* code, const wchar_t* systemCode, const wchar_t* representation,
    host::Point3d point, double rotationDeg, const std::vector<double>* parameters,
    const wchar_t* material, int* result, host::ObjectId* id)
{
    const auto make = Bind<MakeDuctPartsFn>("KXAddinMakeDuctParts");
    if (make == nullptr || result == nullptr || id == nullptr)
        return 0;
    *id = {};
    *result = make(code, systemCode, 0, representation, nullptr, point, rotationDeg, parameters,
                   material, id);
    return 1;
}
}
