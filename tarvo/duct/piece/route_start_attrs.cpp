// The route-start attribute rows of the duct palette and the rows of a route relocated from a
// picked part.
#include "tarvo/duct/piece/route_start_attrs.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/route_attr_merge.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <string>

namespace {

constexpr int kStartPipePalette = 1;
constexpr int kStartDuctPalette = 2;

// A static inside a function is set up on first use, so a registration made while other files'
// globals are still being initialised finds it ready. The reference lets the registration assign
// to it.
tarvo::duct::PipeRouteStartSourceFunc& PipeSource()
{
    static tarvo::duct::PipeRouteStartSourceFunc source = nullptr;
    return source;
}

// The pipe palette's first record of its attribute table; empty without its source or table.
host::StringList PipeRouteStartRecord()
{
    // The pointer is tested before the call. The source is asked anew each time and nothing is
    // cached, so the record follows the palette's present values.
    const std::optional<tarvo::duct::PipeRouteStartSource> source =
        PipeSource() != nullptr ? PipeSource()() : std::nullopt;
    if (!source || source->table.empty())
        return {};
    host::StringList record = tarvo::duct::FirstAttrTableRecord(
        source->table, tarvo::duct::PipeRouteStartScaleFactor(source->drawingScale),
        source->level);
    // An empty list has no front row, so the header is rebuilt only when the table gave a record.
    if (!record.empty())
        record.front() = tarvo::duct::RouteStartHeader(record.front(), source->routeName);
    return record;
}

}  // namespace

namespace tarvo::duct {

// One source is held at a time: a later registration replaces the earlier one.
void RegisterPipeRouteStartSource(PipeRouteStartSourceFunc source)
{
    PipeSource() = source;
}

double PipeRouteStartScaleFactor(double drawingScale)
{
    // The lower bound belongs to the band and the upper one does not: 30 gives 1.25, 100 gives
    // 1.0. A scale that neither test catches, 0 or a negative one included, also gets 1.0.
    if (drawingScale >= 30.0 && drawingScale < 100.0)
        return 1.25;
    if (drawingScale >= 200.0)
        return 0.8;
    return 1.0;
}

std::wstring RouteStartHeader(const std::wstring& header, const std::wstring& routeName)
{
    const host::StringList fields = host::Split(header, L"|");
    std::wstring rebuilt;
    // The stop looks at the old field, before the replacement. With the name "X", "A|B|C||D"
    // becomes "A|X|C|", while "A||C" becomes just "A|" and the name is not placed.
    for (size_t i = 0; i < fields.size() && !fields[i].empty(); ++i)
        rebuilt += (i == 1 ? routeName : fields[i]) + L"|";
    return rebuilt;
}

}  // namespace tarvo::duct

void DuctCore_BuildRouteStartAttrs(int paletteKind, host::StringList& rows)
{
    // Cleared before the first test, so every early return below leaves the caller with an empty
    // list and no rows from an earlier call.
    rows.clear();
    if (!tarvo::duct::RouteAttrTransferActive(paletteKind))
        return;
    if (paletteKind == kStartPipePalette) {
        rows = PipeRouteStartRecord();
        return;
    }
    if (paletteKind != kStartDuctPalette)
        return;
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr || palette->m_strPartsTable.empty())
        return;
    // Built in a local and moved to rows only once its header is done, so rows never holds a
    // record with the table's own header.
    host::StringList record =
        tarvo::duct::FirstAttrTableRecord(palette->m_strPartsTable, DuctCore_GetScaleClassFactor(),
                                          tarvo::duct::CenterHeightValue(*palette));
    if (record.empty())
        return;
    record.front() = tarvo::duct::RouteStartHeader(record.front(), palette->m_strSystem);
    rows = std::move(record);
}

void DuctCore_BuildRouteRelocateAttrs(int paletteKind, int parts, host::ObjectId entity,
                                      host::StringList& rows)
{
    // Unlike DuctCore_BuildRouteStartAttrs, nothing is cleared here: what the caller had in rows
    // survives both early returns.
    if (!tarvo::duct::RouteAttrTransferActive(paletteKind))
        return;
    host::StringList entityRows;
    if (hostutil::ReadXDataStrings(entity, kxcomn::kAttributeApp, entityRows) !=
        hostutil::XDataRead::Found)
        return;
    const tarvo::duct::RouteAttrLists& lists = tarvo::duct::DuctEngine().routeAttrLists;
    host::StringList saved;
    // The merge works on the local entityRows, and rows is replaced only afterwards. saved is
    // needed for the call alone and is not read here.
    DuctCore_MergeRouteStartAttrs(paletteKind, entityRows, saved,
                                  parts != 0 ? lists.rtParts : lists.rtClick);
    rows = std::move(entityRows);
}
