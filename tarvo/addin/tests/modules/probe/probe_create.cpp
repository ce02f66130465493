// PROBE_CREATE: the parts of every creation family made around the point asked for, as an add-in
// makes them through the interface: a duct piece and a fitting, a pipe and a riser, the sample
// box item and a text. Each result is reported with the part's link record read back.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/editor/prompts.h"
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
using MakeDuctPartsFn = int (*)(const wchar_t*, const wchar_t*, int, const wchar_t*, const void*,
                                host::Point3d, double, const std::vector<double>*, const wchar_t*,
                                host::ObjectId*) noexcept;
using MakePipeAttFn = int (*)(const wchar_t*, int, host::Point3d, host::Point3d, const wchar_t*,
                              const wchar_t*, const wchar_t*, host::ObjectId*, const host::Point3d*,
                              const host::Point3d*) noexcept;
using MakeEquipmentFn = int (*)(const wchar_t*, int, const wchar_t*, host::Point3d, double,
                                const std::vector<double>*, const host::ObjectId*,
                                host::ObjectId*) noexcept;
using CreateTextFn = void (*)(host::Entity**, host::Point3d, const wchar_t*, double, int, double,
                              double, bool) noexcept;
using AddEntityFn = int (*)(host::Entity*, host::ObjectId*) noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;

// Where each part goes from the point: the ducts on its row, the pipes one row below, the box
// and the text another row below.
constexpr double kRowStep = 1500.0;
constexpr double kRunLength = 3000.0;
constexpr double kSecondColumn = 4000.0;

host::Point3d Offset(const host::Point3d& base, double dx, double dy, double z)
{
    return {base.x + dx, base.y + dy, z};
}

void CreateDucts(probe::Report& report, const host::Point3d& base)
{
    const auto piece = Bind<MakeDuctAttFn>("KXAddinMakeDuctAtt");
    const auto fitting = Bind<MakeDuctPartsFn>("KXAddinMakeDuctParts");
    if (piece == nullptr || fitting == nullptr) {
        report.Line(L"KXAddinMakeDuctAtt", probe::kNotDone);
        return;
    }
    host::ObjectId duct;
    const int made = piece(L"1", 1, 1, Offset(base, 0, 0, 2500), Offset(base, kRunLength, 0, 2500),
                           0.0, L"600", L"400", L"0", nullptr, L"0", &duct);
    report.Line(L"KXAddinMakeDuctAtt", probe::Text(made));
    probe::ReportLink(report, L"duct", duct);
    const std::vector<double> sizes = {300, 300, 100, 100, 0, 300, 90};
    host::ObjectId elbow;
    const int placed = fitting(L"LJD420_90", L"1", 0, L"1", nullptr,
                               Offset(base, kSecondColumn, 0, 2500), 0.0, &sizes, L"0", &elbow);
    report.Line(L"KXAddinMakeDuctParts", probe::Text(placed));
    probe::ReportLink(report, L"fitting", elbow);
}

void CreatePipes(probe::Report& report, const host::Point3d& base, const std::wstring& parts)
{
    const auto pipe = Bind<MakePipeAttFn>("KXAddinMakePipeAtt");
    if (pipe == nullptr) {
        report.Line(L"KXAddinMakePipeAtt", probe::kNotDone);
        return;
    }
    const std::wstring table = parts + L"\\経路\\配管\\給水\\鋼管\\鋼管.csv";
    host::ObjectId level, riser;
    const int made = pipe(table.c_str(), 0, Offset(base, 0, -kRowStep, 3000),
                          Offset(base, kRunLength, -kRowStep, 3000), L"50", L"3000", L"SGP", &level,
                          nullptr, nullptr);
    report.Line(L"KXAddinMakePipeAtt-level", probe::Text(made));
    probe::ReportLink(report, L"pipe", level);
    const int rose = pipe(table.c_str(), 0, Offset(base, kSecondColumn, -kRowStep, 3000),
                          Offset(base, kSecondColumn + 0.05, -kRowStep, 0), L"50", L"3000", L"SGP",
                          &riser, nullptr, nullptr);
    report.Line(L"KXAddinMakePipeAtt-riser", probe::Text(rose));
    probe::ReportLink(report, L"riser", riser);
}

void CreateEquipmentAndText(probe::Report& report, const host::Point3d& base,
                            const std::wstring& parts)
{
    const auto make = Bind<MakeEquipmentFn>("KXAddinMakeEquipment");
    const auto text = Bind<CreateTextFn>("KXAddinCreateText");
    const auto add = Bind<AddEntityFn>("KXAddinAddEntity");
    if (make == nullptr || text == nullptr || add == nullptr) {
        report.Line(L"KXAddinMakeEquipment", probe::kNotDone);
        return;
    }
    host::ObjectId box;
    const int placed = make((parts + L"\\機器\\箱型機器\\BOX.csv").c_str(), 1, L"01",
                            Offset(base, 0, -2 * kRowStep, 2500), 0.0, nullptr, nullptr, &box);
    report.Line(L"KXAddinMakeEquipment", probe::Text(placed));
    probe::ReportLink(report, L"equipment", box);
    host::Entity* made = nullptr;
    text(&made, Offset(base, kSecondColumn, -2 * kRowStep, 0), L"ADDIN TEXT", 0.0, 5, 250.0, 0.8,
         true);
    std::unique_ptr<host::Entity> owned(made);  // ours until the drawing takes it
    host::ObjectId id;
    const int added = owned ? add(owned.get(), &id) : -1;
    if (added == 0)
        (void)owned.release();
    report.Line(L"KXAddinCreateText", probe::Text(added));
}

}  // namespace

namespace probe {

void Create()
{
    Report report;
    const auto config = Bind<GetConfigDataFn>("KXAddinGetConfigData");
    std::wstring parts;
    const auto at = host::PromptPoint({.prompt = L"\nWhere the parts go: "});
    if (config == nullptr || at.status != host::Status::Normal ||
        config(L"環境設定", L"標準部品", parts) != 0) {
        report.Line(L"PROBE_CREATE", kNotDone);
        return;
    }
    CreateDucts(report, at.value);
    CreatePipes(report, at.value, parts);
    CreateEquipmentAndText(report, at.value, parts);
}

}  // namespace probe
