// The probe's calls of the equipment, part, text, 3D model and preview exports, each bound by
// name at the call. The probe_* functions hand the test program what the export gave (1 done, 0
// not done: the export is not bound); PROBE_EQUIPMENT places the sample box item of the parts
// library in the current drawing and reports each result; PROBE_EQUIPMENT_DOUBLE places the
// sample pumps, fan and damper double-line.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dib.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using probe::Bind;

// The types of the exports these calls bind, as the interface declares them.
using MakeEquipmentFn = int (*)(const wchar_t*, int, const wchar_t*, host::Point3d, double,
                                const std::vector<double>*, const host::ObjectId*,
                                host::ObjectId*) noexcept;
using MakeEquipmentBoxFn = int (*)(const wchar_t*, int, const wchar_t*, host::Point3d, double,
                                   const host::StringList&, const host::StringList&,
                                   const host::ObjectId*, host::ObjectId*) noexcept;
using DxfReadFn = int (*)(const wchar_t*, const wchar_t*, host::Point3d, host::Entity**) noexcept;
using CreateTextFn = void (*)(host::Entity**, host::Point3d, const wchar_t*, double, int, double,
                              double, bool) noexcept;
using MakeModelFn = void (*)(host::ObjectIdList, int, bool) noexcept;
using PreviewBitmapFn = void (*)(const wchar_t*, host::RectPx, host::WindowHandle,
                                 host::DeviceBitmap&, std::uint32_t) noexcept;
using PreviewFn = void (*)(const wchar_t*, host::WindowHandle, std::uint32_t) noexcept;
using AddEntityFn = int (*)(host::Entity*, host::ObjectId*) noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;

// The sample box item below the standard-parts folder.
constexpr wchar_t kSampleBox[] = L"\\機器\\箱型機器\\BOX.csv";
// The sample pumps, fan and damper: their report names and part lists below that folder.
constexpr struct {
    const wchar_t* name;
    const wchar_t* list;
} kDoubleLineItems[] = {
    {L"pump", L"\\機器\\ポンプ\\PUMP-A.csv"},
    {L"fan", L"\\機器\\空調機器\\ファン\\FAN.csv"},
    {L"damper", L"\\機器\\空調機器\\ファン\\PDAMPER.csv"},
    {L"plant-pump", L"\\機器\\ポンプ\\P100.csv"},
};

}  // namespace

namespace probe {

void Equipment()
{
    Report report;
    const auto config = Bind<GetConfigDataFn>("KXAddinGetConfigData");
    const auto make = Bind<MakeEquipmentFn>("KXAddinMakeEquipment");
    std::wstring parts;
    if (config == nullptr || make == nullptr || config(L"環境設定", L"標準部品", parts) != 0) {
        report.Line(L"KXAddinMakeEquipment", kNotDone);
    } else {
        host::ObjectId placed;
        const int result =
            make((parts + kSampleBox).c_str(), 1, L"01", {0, 0, 2500}, 0.0, nullptr, nullptr,
                 &placed);
        report.Line(L"KXAddinMakeEquipment",
                    Text(result) + (placed.IsNull() ? L" none" : L" placed"));
        const int outside = make((parts + L"\\..\\BOX.csv").c_str(), 1, L"01", {}, 0.0, nullptr,
                                 nullptr, nullptr);
        report.Line(L"KXAddinMakeEquipment-outside", Text(outside));
    }
    const auto text = Bind<CreateTextFn>("KXAddinCreateText");
    const auto add = Bind<AddEntityFn>("KXAddinAddEntity");
    if (text != nullptr && add != nullptr) {
        host::Entity* made = nullptr;
        text(&made, {0, -1000, 0}, L"PROBE", 0.0, 5, 250.0, 0.8, true);
        std::unique_ptr<host::Entity> owned(made);  // ours until the drawing takes it
        host::ObjectId id;
        const int added = owned ? add(owned.get(), &id) : -1;
        if (added == 0)
            (void)owned.release();
        report.Line(L"KXAddinCreateText", Text(added));
    } else {
        report.Line(L"KXAddinCreateText", kNotDone);
    }
}

void EquipmentDoubleLine()
{
    Report report;
    const auto config = Bind<GetConfigDataFn>("KXAddinGetConfigData");
    const auto make = Bind<MakeEquipmentFn>("KXAddinMakeEquipment");
    std::wstring parts;
    if (config == nullptr || make == nullptr || config(L"環境設定", L"標準部品", parts) != 0) {
        report.Line(L"KXAddinMakeEquipment-double", kNotDone);
        return;
    }
    double x = 0.0;
    for (const auto& item : kDoubleLineItems) {
        host::ObjectId placed;
        const int result = make((parts + item.list).c_str(), 1, L"01", {x, 5000, 1000}, 0.0,
                                nullptr, nullptr, &placed);
        report.Line(std::wstring(L"KXAddinMakeEquipment-double-") + item.name,
                    Text(result) + (placed.IsNull() ? L" none" : L" placed"));
        x += 3000.0;
    }
}

}  // namespace probe

extern "C" {

// 1 with *result and *out as KXAddinMakeEquipment leaves them; 0 when it is not bound.
[[gnu::visibility("default")]] int probe_make_equipment(const wchar_t* partList, int display,
                                                        const wchar_t* view,
                                                        const host::Point3d* point,
                                                        double rotationRad,
                                                        const std::vector<double>* overrides,
                                                        const host::ObjectId* existing,
                                                        host::ObjectId* out, int* result)
{
    const auto make = Bind<MakeEquipmentFn>("KXAddinMakeEquipment");
    if (make == nullptr || point == nullptr || result == nullptr)
        return 0;
    *result = make(partList, display, view, *point, rotationRad, overrides, existing, out);
    return 1;
}

// The same through KXAddinMakeEquipmentBox.
[[gnu::visibility("default")]] int probe_make_equipment_box(
    const wchar_t* partList, int display, const wchar_t* view, const host::Point3d* point,
    double rotationRad, const host::StringList* ids, const host::StringList* values,
    const host::ObjectId* existing, host::ObjectId* out, int* result)
{
    const auto make = Bind<MakeEquipmentBoxFn>("KXAddinMakeEquipmentBox");
    if (make == nullptr || point == nullptr || ids == nullptr || values == nullptr ||
        result == nullptr)
        return 0;
    *result = make(partList, display, view, *point, rotationRad, *ids, *values, existing, out);
    return 1;
}

// 1 with KXAddinDxfRead's result, the reference it made added to the drawing (its id in *id);
// 0 when not bound.
[[gnu::visibility("default")]] int probe_dxf_read(const wchar_t* path, const wchar_t* prefix,
                                                  const host::Point3d* point, host::ObjectId* id,
                                                  int* result)
{
    const auto read = Bind<DxfReadFn>("KXAddinDxfRead");
    const auto add = Bind<AddEntityFn>("KXAddinAddEntity");
    if (read == nullptr || add == nullptr || point == nullptr || id == nullptr ||
        result == nullptr)
        return 0;
    host::Entity* made = nullptr;
    *result = read(path, prefix, *point, &made);
    std::unique_ptr<host::Entity> owned(made);
    if (owned && add(owned.get(), id) == 0)
        (void)owned.release();
    return 1;
}

// 1 with the text KXAddinCreateText made (null when it made none), the caller's; 0 when not
// bound.
[[gnu::visibility("default")]] int probe_create_text(std::unique_ptr<host::Entity>* text,
                                                     const host::Point3d* position,
                                                     const wchar_t* contents, double rotationRad,
                                                     int justification, double height,
                                                     double widthFactor, int singleLine)
{
    const auto create = Bind<CreateTextFn>("KXAddinCreateText");
    if (create == nullptr || text == nullptr || position == nullptr)
        return 0;
    host::Entity* made = nullptr;
    create(&made, *position, contents, rotationRad, justification, height, widthFactor,
           singleLine != 0);
    text->reset(made);
    return 1;
}

// 1 after KXAddinMakeModel on a copy of the ids; 0 when not bound.
[[gnu::visibility("default")]] int probe_make_model(const host::ObjectIdList* ids, int kind,
                                                    int refresh)
{
    const auto model = Bind<MakeModelFn>("KXAddinMakeModel");
    if (model == nullptr || ids == nullptr)
        return 0;
    model(*ids, kind, refresh != 0);
    return 1;
}

// 1 with the bitmap of KXAddinDxfPreViewBitMap (form 1) or KXAddinDxfPreViewBitMap2 (form 2);
// 0 when not bound or another form.
[[gnu::visibility("default")]] int probe_preview_bitmap(int form, const wchar_t* path,
                                                        const host::RectPx* rect,
                                                        host::DeviceBitmap* bitmap,
                                                        std::uint32_t penColour)
{
    const char* name = form == 1   ? "KXAddinDxfPreViewBitMap"
                       : form == 2 ? "KXAddinDxfPreViewBitMap2"
                                   : nullptr;
    const auto preview = name != nullptr ? Bind<PreviewBitmapFn>(name) : nullptr;
    if (preview == nullptr || rect == nullptr || bitmap == nullptr)
        return 0;
    preview(path, *rect, host::WindowHandle(), *bitmap, penColour);
    return 1;
}

// 1 after KXAddinDxfPreView into the window; 0 when not bound.
[[gnu::visibility("default")]] int probe_preview_window(const wchar_t* path,
                                                        const host::WindowHandle* window,
                                                        std::uint32_t penColour)
{
    const auto preview = Bind<PreviewFn>("KXAddinDxfPreView");
    if (preview == nullptr || window == nullptr)
        return 0;
    preview(path, *window, penColour);
    return 1;
}
}
