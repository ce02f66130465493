// The records and the route look of the add-in interface's duct parts.
#include "tarvo/addin/duct_piece_records.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/part_heights.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/palette/route_attr_records.h"
#include "tarvo/duct/piece/piece_styles.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/color.h"
#include "host/db/database.h"

namespace tarvo::addin {
namespace {

constexpr wchar_t kContinuous[] = L"Continuous";

// The route's layer made in the working drawing when it lacks it.
void EnsureLayer(const std::wstring& layer)
{
    host::Database* db = host::WorkingDatabase();
    host::ObjectId id;
    if (db != nullptr && !layer.empty())
        (void)hostutil::FindOrCopyLayer(*db, layer, id);
}

}  // namespace

host::StringList ProductFields(const DuctPartFolders& folders)
{
    const std::optional<std::wstring> path = DuctRouteTablePath(folders, L".pro");
    // The profile's check says what is wrong with it, naming the file.
    host::StringList product;
    if (!path || !tarvo::duct::ReadProductProfile(*path, product))
        return {};
    return product;
}

std::optional<std::wstring> RouteAttributeTable(const DuctPartFolders& folders)
{
    std::optional<std::wstring> path = DuctRouteTablePath(folders, L".csv");
    if (path && !host::IsRegularFile(*path))
        kxcomn::WarnDataOnce(*path + L": not found; the part takes no attributes from it");
    return path;
}

std::wstring FieldOf(const host::StringList& fields, std::size_t n)
{
    return n >= 1 && n <= fields.size() ? fields[n - 1] : std::wstring();
}

std::wstring RouteLineWidthText()
{
    return host::Format(L"%d", static_cast<int>(gblComn_lineWeight));
}

bool WriteRecord(host::ObjectId id, const wchar_t* app, const host::StringList& list)
{
    return ApiComn_appendAttributesArray(id, app, &list, false) == 0;
}

void StyleAsRoute(host::ObjectId part, const DuctPartFolders& folders)
{
    std::wstring layer;
    host::Color colour;
    int colourIndex = kColourByLayer;
    const std::optional<std::wstring> key = DuctRouteLayerKey(folders);
    // A route the table does not know keeps the drawing's own colour for its layer: ByLayer,
    // never the red of index 1.
    if (key && DuctView_GetRouteLayer(nullptr, *key, layer, colour) == 0)
        colourIndex = colour.Index();
    else
        layer.clear();
    EnsureLayer(layer);
    DuctParts_SetPartEntitiesStyle(part, layer, kContinuous,
                                   StandardLineWeight(static_cast<int>(gblComn_lineWeight)),
                                   colourIndex);
}

std::wstring DecimalsText(double value)
{
    return KxceComn_FormatReal(value, RealPrecisionDecimals());
}

}  // namespace tarvo::addin
