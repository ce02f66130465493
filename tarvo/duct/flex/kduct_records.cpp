// Record and group readers of the flexible-duct engine.
#include "tarvo/duct/flex/kduct_records.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/fitting_length_estimates.h"
#include "tarvo/duct/core/last_straight_piece.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/flex/kduct_engine_values.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/routeedit/route_edit_shared.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>

namespace {

// Most functions here hand their arguments unchanged to the shared duct readers, so a change in
// those readers also changes what the flexible-duct engine sees. Logic of its own sits in two
// places. The link readers go through LinkField, which returns 0 only for a field that exists and
// is not empty, and otherwise leaves text empty and returns -1. The reverse reader takes its value
// from the engine's current parameter list.
int LinkField(host::ObjectId id, std::size_t index, std::wstring& text)
{
    const std::optional<host::StringList> fields = tarvo::routeedit::LinkFields(id);
    text = fields && fields->size() > index ? (*fields)[index] : std::wstring();
    return text.empty() ? -1 : 0;
}

}  // namespace

void KDuctCore_GetFittingSizes(host::ObjectId id, const DuctFittingSizes& sizes)
{
    DuctCore_GetFittingSizes(id, sizes);
}

int KDuctCore_GetReducerReverse(host::ObjectId id, int kind)
{
    constexpr int kHopperSymbol = 10;
    constexpr int kKind12Symbol = 12;
    // The kind test comes first, so for any other part the function returns 0 before the route
    // attribute kind is set.
    const int partKind = DuctCore_GetPartKind(id);
    if (partKind != kHopperSymbol && partKind != kKind12Symbol)
        return 0;
    KDuctCore_SetRouteAttrKind(kind);
    std::wstring value;
    // id serves only the kind test above; the value comes from the engine's current parameter
    // list, so the answer depends on what that list holds at the call. A missing REVE: entry gives
    // 0, which the caller cannot tell from a stored 0.
    if (DuctCore_FindParaValue(tarvo::duct::flex::CurrentParaList(), L"REVE:", value) != 0)
        return 0;
    return host::WtoI(value);
}

double KDuctCore_GetS401Value(host::ObjectId id)
{
    return DuctCore_GetS401Value(id);
}

void KDuctCore_GetPairHeights(host::ObjectId partA, std::wstring& heightA, host::ObjectId partB,
                              std::wstring& heightB)
{
    DuctCore_GetPairHeights(partA, heightA, partB, heightB);
}

int KDuctCore_GetLinkSecondField(host::ObjectId id, std::wstring& text)
{
    // Index 1 needs at least two link fields: "a", "b" gives "b" and 0, while "a" alone gives
    // empty text and -1.
    return LinkField(id, 1, text);
}

int KDuctCore_GetLinkThirdField(host::ObjectId id, std::wstring& text)
{
    return LinkField(id, 2, text);
}

void KDuctCore_GetPlaneDirection(host::ObjectId id, std::wstring& text)
{
    // Emptied first, so that text from an earlier call cannot remain when the reader writes
    // nothing.
    text.clear();
    DuctCore_GetPlaneItemAngle(id, text, nullptr);
}

void KDuctCore_GetHandleText(host::ObjectId id, std::wstring& text)
{
    DuctCore_GetHandleText(id, text);
}

int KDuctCore_GetBlockLayerColor(host::ObjectId id, std::wstring& layer, int& colour)
{
    return DuctCore_GetBlockLayerColor(id, layer, colour);
}

int KDuctCore_IsRiserSymbolKind(host::ObjectId id)
{
    return DuctCore_IsRiserSymbol(id);
}

bool KDuctCore_FindAttrParameter(const std::wstring& attributeId, const std::wstring& value,
                                 std::wstring& text)
{
    return DuctCore_LookupAttrParameter(attributeId, value, text);
}

int KDuctCore_GetGroupLayer(const KXGroup& group, std::wstring& name, host::ObjectId& id)
{
    return DuctCore_GetGroupLayer(group, name, id);
}

double KDuctCore_GetGroupConnectDistance(const KXGroup* groups, std::vector<host::Point3d>& points)
{
    return DuctCore_GetGroupConnectDistance(groups, points);
}

double KDuctCore_GetGroupConnectLength(const KXGroup* groups, int type,
                                       std::vector<host::Point3d>& points)
{
    return DuctCore_GetGroupConnectLength(groups, type, points);
}

void KDuctCore_RememberLastPiece(const host::ObjectIdList& routePieces)
{
    DuctCore_RememberLastStraightPiece(routePieces);
}
