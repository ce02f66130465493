/*
 * Turns the entered text into a change of the connected route. ApplyQuickEdit reads the piece's
 * attributes, parses the text, lets the main plug-in search the route from the chosen end, and
 * passes the search's two lists to one of four reworks, picked by pipe or duct and by size or
 * height. Parsing comes before the search so that unusable text ends the call early.
 */
#include "AddIn/KXToolAddIn/quickedit/quick_edit_apply.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/geom/point_vector.h"

#include <tuple>
#include <vector>

namespace kxtool {

namespace {

namespace ex = kxaddin::exports;
using kxaddin::MainExportAs;

// Connection point 0 serves forward and 1 reverse. A piece with too few points gives a
// default-constructed point instead of an out-of-range read.
host::Point3d StartPoint(host::ObjectId piece, EditDirection direction)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    const std::size_t index = direction == EditDirection::Reverse ? 1 : 0;
    return index < points.size() ? points[index] : host::Point3d{};
}

}  // namespace

bool ApplyQuickEdit(const PendingEdit& edit, const std::wstring& text, EditDirection direction)
{
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(edit.piece, L"KX_ATTR", attributes) !=
        hostutil::XDataRead::Found)
        return false;
    const bool pipe = edit.routeKind == kPipeRoute;
    // An int because the exports take it as a flag; it is 0 for pipes and for round ducts.
    const int rectangular = !pipe && !IsRoundDuct(attributes) ? 1 : 0;
    // The new value first: a text that gives none changes nothing.
    double width = 0, height = 0;
    // A pipe's size is not parsed here; its text goes to the rework as entered.
    if (edit.kind == EditKind::Size && !pipe) {
        if (rectangular != 0) {
            const auto size = ParseRectangularSize(text);
            if (!size)
                return false;
            std::tie(width, height) = *size;
        } else {
            const auto size = ParseNumber(text);
            if (!size)
                return false;
            // A round duct has one size, handed on as both: 250 becomes 250 and 250.
            width = height = *size;
        }
    } else if (edit.kind == EditKind::Height) {
        // A piece whose S401 is no number counts as height 0, so @50 gives 50 there, but 2750 on a
        // piece at 2700.
        const auto current = ParseNumber(RouteAttribute(attributes, L"S401"));
        const auto value = ParseHeight(text, current.value_or(0));
        if (!value)
            return false;
        height = *value;
    }
    const auto search = MainExportAs<ex::RootSearchFn>(L"KXAddinRootSearch");
    if (search == nullptr)
        return false;
    host::Point3d start = StartPoint(edit.piece, direction);
    // The search gets 1 for a size and 0 for a height, in both of its first arguments.
    const int mode = edit.kind == EditKind::Size ? 1 : 0;
    host::ObjectIdList members, further;
    (void)search(mode, mode, edit.routeKind, edit.piece, {}, start, pipe ? 0 : rectangular,
                 &members, &further);
    // The clicked piece and its start point are the first entries of the lists the rework
    // receives.
    host::ObjectIdList parts{edit.piece};
    std::vector<host::Point3d> points{start};
    if (edit.kind == EditKind::Size && pipe) {
        if (const auto change = MainExportAs<ex::PipeSizeChangeFn>(L"KXAddinPipeSizeChange"))
            (void)change(text.c_str(), &parts, &points, &members, &further);
    } else if (edit.kind == EditKind::Size) {
        if (const auto change = MainExportAs<ex::DuctSizeChangeFn>(L"KXAddinDuctSizeChange"))
            change(rectangular, width, height, &parts, &points, &members, &further);
    } else if (pipe) {
        if (const auto change = MainExportAs<ex::PipeHeightChangeFn>(L"KXAddinPipeHeightChange"))
            (void)change(height, &parts, &points, &members, &further);
    } else if (const auto change =
                   MainExportAs<ex::DuctHeightChangeFn>(L"KXAddinDuctHeightChange")) {
        change(rectangular, height, &parts, &points, &members, &further);
    }
    // Reached once the search has been called, whether or not a rework was found; what the search
    // and the pipe reworks return is not evaluated.
    return true;
}

}  // namespace kxtool
