// The two route attribute merges and the width-height swap.
#include "tarvo/duct/piece/route_attr_merge.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/list_rows.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr int kDuctPalette = 2;

bool EngineRouteBeingDrawn(int paletteKind)
{
    return paletteKind == kDuctPalette && !tarvo::duct::DuctEngine().routeCallbacks.empty();
}

// Field 0 of an attribute row; nothing for a row of fewer than two fields.
// GCC 12 at -O3, inlining this into the walk below, takes the freeing of the fields' storage for
// a free of the caller's id string (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
bool RowId(const std::wstring& row, std::wstring& id)
{
    host::StringList fields;
    if (KxComn_GetSplitString(row.c_str(), fields, nullptr, L"|") != 0 || fields.size() < 2)
        return false;
    id = fields[0];
    return true;
}
#pragma GCC diagnostic pop

bool Contains(const host::StringList& ids, const std::wstring& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes the row of id out of rows into row; false when rows has none.
bool TakeRow(host::StringList& rows, const std::wstring& id, std::wstring& row)
{
    host::StringList fields;
    const auto found = tarvo::duct::FindKeyedRow(rows, id, fields);
    if (!found)
        return false;
    row = rows[*found];
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(*found));
    return true;
}

// The header's first field becomes the number of rows after it; its other fields stay, each
// after a "|".
void RewriteHeaderCount(host::StringList& rows)
{
    if (rows.empty())
        return;
    host::StringList fields = host::Split(rows.front(), L"|");
    fields.front() = std::to_wstring(rows.size() - 1);
    rows.front() = host::Join(fields, L"|");
}

// The walk both merges share: walked's header, and every row with takeWhole, as walked has
// them; any other row of at least two fields by its ID: walked's row when ids names the ID, else
// other's row of that ID (each taken once), else walked's own row with keepUnmatched. The
// header's count is rewritten.
host::StringList WalkRows(const host::StringList& walked, const host::StringList& other,
                          const host::StringList& ids, bool takeWhole, bool keepUnmatched)
{
    host::StringList remaining = other;
    host::StringList result;
    for (std::size_t i = 0; i < walked.size(); ++i) {
        if (i == 0 || takeWhole) {
            result.push_back(walked[i]);
            continue;
        }
        std::wstring id;
        if (!RowId(walked[i], id))
            continue;
        std::wstring fromOther;
        if (Contains(ids, id))
            result.push_back(walked[i]);
        else if (TakeRow(remaining, id, fromOther))
            result.push_back(fromOther);
        else if (keepUnmatched)
            result.push_back(walked[i]);
    }
    RewriteHeaderCount(result);
    return result;
}

}  // namespace

namespace tarvo::duct {

bool RouteAttrTransferActive(int paletteKind)
{
    const DuctOptionSwitches& options = DuctOptions();
    return options.sharedRouteAttributes || (paletteKind == kDuctPalette && options.rvmVariant);
}

host::StringList MergeRouteStartRows(const host::StringList& fresh, const host::StringList& current,
                                     const host::StringList& ids, bool routeBeingDrawn)
{
    return WalkRows(fresh, current, ids, routeBeingDrawn, false);
}

host::StringList MergeTemplateRows(const host::StringList& templateRows,
                                   const host::StringList& partRows, const host::StringList& ids)
{
    return WalkRows(partRows, templateRows, ids, false, true);
}

}  // namespace tarvo::duct

void DuctCore_MergeRouteStartAttrs(int paletteKind, host::StringList& current,
                                   host::StringList& saved, const host::StringList& ids)
{
    if (!tarvo::duct::RouteAttrTransferActive(paletteKind))
        return;
    saved = current;
    host::StringList fresh;
    DuctCore_BuildRouteStartAttrs(paletteKind, fresh);
    host::StringList merged = tarvo::duct::MergeRouteStartRows(fresh, current, ids,
                                                               EngineRouteBeingDrawn(paletteKind));
    if (!merged.empty())
        current = std::move(merged);
}

void DuctCore_MergeTemplateAttrs(int paletteKind, const host::StringList& templateRows,
                                 const host::StringList& partRows, host::StringList& merged,
                                 const host::StringList& ids)
{
    if (!tarvo::duct::RouteAttrTransferActive(paletteKind))
        return;
    merged = tarvo::duct::MergeTemplateRows(templateRows, partRows, ids);
}

void DuctCore_SwapWidthHeightAttrs(host::ObjectId entity)
{
    CAttributeData attributes;
    const std::wstring width = attributes.GetValueAttID(entity, L"S121");
    const std::wstring height = attributes.GetValueAttID(entity, L"S122");
    host::StringList rows;
    (void)hostutil::ReadXDataStrings(entity, kxcomn::kAttributeApp, rows);
    (void)attributes.SetAtAtt(&rows, L"S121", height);
    (void)attributes.SetAtAtt(&rows, L"S122", width);
    (void)ApiComn_appendAttributesArray(entity, kxcomn::kAttributeApp, &rows, false);
}
