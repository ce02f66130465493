// The probe's pipe creation calls: the pipe pieces, risers and pipe parts an add-in makes, each
// through the export bound by name. The probe_* functions hand the test program the export's
// result (kNotBound when the export cannot be bound); PROBE_PIPE makes a level pipe, a riser and
// a single-line pipe from the sample route table and reports what was made.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace {

using probe::Bind;

// The types of the exports these calls bind.
using MakePipeFn = int (*)(bool, const host::Point3d&, const host::Point3d&, const wchar_t*,
                           const wchar_t*, const wchar_t*, host::ObjectId*, const host::Point3d*,
                           const host::Point3d*) noexcept;
using MakePipeAttFn = int (*)(const wchar_t*, int, host::Point3d, host::Point3d, const wchar_t*,
                              const wchar_t*, const wchar_t*, host::ObjectId*,
                              const host::Point3d*, const host::Point3d*) noexcept;
using MakePipePartsFn = int (*)(const wchar_t*, int, const wchar_t*, const wchar_t*,
                                host::Point3d, double, host::ObjectId*) noexcept;
using MakePipeVertFn = int (*)(host::ObjectId) noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;
using GetRtKindFn = void (*)(host::ObjectId, std::wstring&) noexcept;

// What a probe call gives when its export cannot be bound.
constexpr int kNotBound = -100;

}  // namespace

namespace probe {

void Pipes()
{
    Report report;
    const auto config = Bind<GetConfigDataFn>("KXAddinGetConfigData");
    const auto makeAtt = Bind<MakePipeAttFn>("KXAddinMakePipeAtt");
    const auto make = Bind<MakePipeFn>("KXAddinMakePipe");
    const auto kind = Bind<GetRtKindFn>("KXAddinGetRtKind");
    std::wstring parts;
    if (config == nullptr || makeAtt == nullptr || make == nullptr || kind == nullptr ||
        config(L"環境設定", L"標準部品", parts) != 0) {
        report.Line(L"KXAddinMakePipeAtt", kNotDone);
        return;
    }
    const std::wstring table = parts + L"\\経路\\配管\\給水\\鋼管\\鋼管.csv";
    const auto partName = [&](host::ObjectId id) {
        std::wstring name;
        if (!id.IsNull())
            kind(id, name);
        return name.empty() ? std::wstring(L"none") : name;
    };
    host::ObjectId level, riser, plain;
    const int levelResult = makeAtt(table.c_str(), 0, {0, 0, 3000}, {2000, 0, 3000}, L"50",
                                    L"3000", L"SGP", &level, nullptr, nullptr);
    report.Line(L"KXAddinMakePipeAtt-level", Text(levelResult) + L" " + partName(level));
    const int riserResult = makeAtt(table.c_str(), 0, {3000, 0, 3000}, {3000.05, 0, 0}, L"50",
                                    L"3000", L"SGP", &riser, nullptr, nullptr);
    report.Line(L"KXAddinMakePipeAtt-riser", Text(riserResult) + L" " + partName(riser));
    const int plainResult = make(false, {0, 1000, 0}, {2000, 1000, 0}, L"50", L"2800", L"SGP",
                                 &plain, nullptr, nullptr);
    report.Line(L"KXAddinMakePipe", Text(plainResult) + L" " + partName(plain));
}

}  // namespace probe

extern "C" {

// KXAddinMakePipe's result; kNotBound when it cannot be bound.
[[gnu::visibility("default")]] int probe_make_pipe(bool doubleLine, host::Point3d start,
                                                   host::Point3d end, const wchar_t* size,
                                                   const wchar_t* height, const wchar_t* material,
                                                   host::ObjectId* out,
                                                   const host::Point3d* planStart,
                                                   const host::Point3d* planEnd)
{
    const auto make = Bind<MakePipeFn>("KXAddinMakePipe");
    return make == nullptr
               ? kNotBound
               : make(doubleLine, start, end, size, height, material, out, planStart, planEnd);
}

// KXAddinMakePipeAtt's result; kNotBound when it cannot be bound.
[[gnu::visibility("default")]] int probe_make_pipe_att(const wchar_t* table, int doubleLine,
                                                       host::Point3d start, host::Point3d end,
                                                       const wchar_t* size, const wchar_t* height,
                                                       const wchar_t* material,
                                                       host::ObjectId* out,
                                                       const host::Point3d* planStart,
                                                       const host::Point3d* planEnd)
{
    const auto make = Bind<MakePipeAttFn>("KXAddinMakePipeAtt");
    return make == nullptr ? kNotBound
                           : make(table, doubleLine, start, end, size, height, material, out,
                                  planStart, planEnd);
}

// KXAddinMakePipeParts's result; kNotBound when it cannot be bound.
[[gnu::visibility("default")]] int probe_make_pipe_parts(const wchar_t* table, int mode,
                                                         const wchar_t* code, const wchar_t* size,
                                                         host::Point3d point, double rotationRad,
                                                         host::ObjectId* out)
{
    const auto make = Bind<MakePipePartsFn>("KXAddinMakePipeParts");
    return make == nullptr ? kNotBound : make(table, mode, code, size, point, rotationRad, out);
}

// KXAddinMakePipeVert's result; kNotBound when it cannot be bound.
[[gnu::visibility("default")]] int probe_make_pipe_vert(host::ObjectId part)
{
    const auto make = Bind<MakePipeVertFn>("KXAddinMakePipeVert");
    return make == nullptr ? kNotBound : make(part);
}
}
