/*
 * Turns a click on a program block into calls on the main plug-in's exports and commands sent to
 * the host. Each export is looked up by name at the moment of use, and one that is not found is
 * stepped over or ends the call. Hand-over comes before the command that reads it, so the order of
 * the calls matters. The bool results tell the caller whether to swallow the click.
 */
#include "AddIn/KXToolAddIn/click/click_dispatch.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/base/format.h"

#include <cstring>
#include <optional>

namespace kxtool {

namespace {

namespace ex = kxaddin::exports;
using kxaddin::MainExportAs;

void CloseModelessWindows()
{
    if (const auto close = MainExportAs<ex::CompelWindowCloseFn>(L"CompelWindowClose"))
        close();
}

// The name is compared by its text, not its address, to pick the function type with the matching
// return value before the call.
void StartPalette(const char* start)
{
    if (start == nullptr)
        return;
    // The pipe and duct views answer an int, the bus-duct view itself, the others nothing.
    if (std::strcmp(start, kPipePaletteStart) == 0 || std::strcmp(start, kDuctPaletteStart) == 0) {
        if (const auto fn = MainExportAs<ex::ViewStartFn>(std::string_view(start)))
            (void)fn();
    } else if (std::strcmp(start, kBusDuctPaletteStart) == 0) {
        if (const auto fn = MainExportAs<ex::BusDuctViewStartFn>(std::string_view(start)))
            (void)fn();
    } else if (const auto fn = MainExportAs<ex::PaletteStartFn>(std::string_view(start))) {
        fn();
    }
}

}  // namespace

bool StartRouteEdit(host::ObjectId target, const host::Point3d& point)
{
    const auto handOver = MainExportAs<ex::AutoCommParamFn>(L"KXAddinAutoCommParam");
    if (handOver == nullptr)
        return false;
    // The object and point must be in place before KX_ROOT_EDIT runs, because its pick reads them
    // from there.
    handOver(1, target, point);
    (void)ApiComn_sendCommand(L"KX_ROOT_EDIT", true, true, false);
    CloseModelessWindows();
    return true;
}

bool DispatchClick(host::ObjectId target, const host::Point3d& point, const ClickChoice& choice)
{
    if (const auto views = MainExportAs<ex::ViewStartFn>(L"tessal_viewAnnoStart"))
        (void)views();
    if (const auto clicked =
            MainExportAs<ex::SetDoubleClickedFn>(L"tessal_Set_gbl_adoiDoubleClick"))
        clicked(target);
    StartPalette(choice.paletteStart);
    if (choice.routeEdit)
        return StartRouteEdit(target, point);
    // Without a command the click goes on to the host, even though a palette may have been opened
    // above.
    if (choice.command.empty())
        return false;
    CloseModelessWindows();
    (void)ApiComn_sendCommand(choice.command.c_str(), false, true, false);
    // The drag gets its object before the point is sent as text. Only x and y go out, with six
    // decimals: (1234.5, 60) becomes "1234.500000,60.000000".
    CDrag::InitObjID(target, point, 0);
    (void)ApiComn_sendCommand(host::Format(L"%lf,%lf", point.x, point.y).c_str(), false, true,
                              false);
    return true;
}

bool DispatchAltClick(host::ObjectId target, const host::Point3d& point, int kind,
                      bool sectionDrawing)
{
    const double at[3] = {point.x, point.y, point.z};
    host::ObjectId annotation;
    int annotationKind = 0;
    const auto select = MainExportAs<ex::SelectAnnotationFn>(L"IsSelectAnnotaion");
    if (select != nullptr && select(target, at, &annotation, &annotationKind)) {
        if (const auto keep = MainExportAs<ex::SetAutoModifyParamFn>(L"SetAutoModifyParam"))
            keep(target, annotation, at, annotationKind);
        const wchar_t* command = annotationKind >= 1 && annotationKind <= 3 ? L"KX_ANNO_AUTOMODIFY"
                                 : annotationKind == 4 || annotationKind == 5
                                     ? L"KX_JOSU_AUTOMODIFY"
                                 : annotationKind == 6 ? L"KX_SIGN_AUTOMODIFY"
                                                       : nullptr;
        // A kind outside 1 to 6 sends nothing, yet the click is still swallowed.
        if (command != nullptr)
            (void)ApiComn_sendCommand(command, true, false, false);
        CloseModelessWindows();
        return true;
    }
    // Tested after the annotations, so an annotation of a rack in a section drawing can still be
    // edited.
    if (kind == 4 && sectionDrawing)
        return false;
    if (const auto handOver = MainExportAs<ex::AutoCommParamFn>(L"KXAddinAutoCommParam"))
        handOver(1, target, point);
    // An empty result keeps a missing export apart from the answer 0, which the second query below
    // counts as success.
    const auto query = [&](const wchar_t* name) -> std::optional<int> {
        if (const auto fn = MainExportAs<ex::PartQueryFn>(name))
            return fn(target);
        return std::nullopt;
    };
    // An equipment part with no route at its ends is edited as a variable part when the main
    // plug-in could prepare it.
    bool variable = false;
    // Answers 1 then 0 give the variable edit; 1 then a missing export gives KX_ROOT_EDIT, as an
    // empty optional never equals 0.
    if (kind == 0 && !sectionDrawing && query(L"tessal_isConnectRoot").value_or(0) != 0)
        variable = query(L"tessal_SetParamKikiEditData") == 0;
    (void)ApiComn_sendCommand(variable ? L"KX_KIKI_VARIABLE_EDIT" : L"KX_ROOT_EDIT", true, true,
                              false);
    CloseModelessWindows();
    return true;
}

}  // namespace kxtool
