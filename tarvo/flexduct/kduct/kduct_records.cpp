// Record and group readers of the flexible-duct engine.
#include "tarvo/flexduct/kduct/kduct_records.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/last_straight_piece.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/symbols/group_styles.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>

namespace {

// Answers questions about a flexible part's records, mostly by forwarding to the duct engine's
// readers. Three kinds of answer are put together here: link fields through LinkField, material
// and type texts through PartLibraryText, and the reverse flag, which needs this engine's own
// parameter list. The two helpers overwrite the caller's text and return 0 when it ends up
// non-empty, -1 otherwise. A missing record and an empty field therefore look the same to the
// caller.
int LinkField(host::ObjectId id, std::size_t index, std::wstring& text)
{
    const std::optional<host::StringList> fields = tarvo::routeedit::LinkFields(id);
    text = fields && fields->size() > index ? (*fields)[index] : std::wstring();
    return text.empty() ? -1 : 0;
}

// The stored SZAI (material) or STYP text, else the one the old-material table gives.
int PartLibraryText(host::ObjectId id, bool material, std::wstring& text)
{
    CAttributeData attributes;
    text = attributes.GetValueAttID(id, material ? L"SZAI" : L"STYP");
    // A stored text beginning with "-" is looked up as well, but the stored text stays the
    // answer.
    if (text.empty() || text.front() == L'-') {
        // The shape test ignores case, and a part without S016 counts as round.
        const bool rectangular = host::EqualCaseless(attributes.GetValueAttID(id, L"S016"), L"KAKU");
        const std::wstring shapeWord =
            tarvo::LoadText(rectangular ? tarvo::res::kRectangularDuct : tarvo::res::kRoundDuct);
        std::wstring type, libraryMaterial;
        // Both library texts are fetched whichever is wanted, because the type also decides
        // whether the material may be used.
        KDuctCore_GetPartFilePaths(shapeWord, attributes.GetValueAttID(id, L"SBNM"),
                                   KDuctCore_GetMaterialNo(id), &type, &libraryMaterial, nullptr,
                                   nullptr);
        // A material found without a type is discarded: text stays empty and the result is -1. A
        // stored text such as "-A" fails the empty test, so it is returned unchanged with 0.
        if (text.empty() && !type.empty())
            text = material ? libraryMaterial : type;
    }
    return text.empty() ? -1 : 0;
}

}  // namespace

void KDuctCore_GetFittingSizes(host::ObjectId id, const DuctFittingSizes& sizes)
{
    DuctCore_GetFittingSizes(id, sizes);
}

int KDuctCore_GetReducerReverse(host::ObjectId id, int kind)
{
    // The callback must set the kind before it fetches the list, since the list returned is the
    // current one. The kind stays set after the call. The explicit return type hands back a
    // reference to the engine's list; without it the lambda would return a copy.
    return tarvo::duct::ReverseFlagOf(id, kind, [](int listKind) -> const host::StringList& {
        KDuctCore_SetRouteAttrKind(listKind);
        return tarvo::duct::flex::CurrentParaList();
    });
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
    // Indexes count from 0. A record split into "A" and "B" answers index 1 with "B", while index
    // 2 gives an empty text and -1.
    return LinkField(id, 1, text);
}

int KDuctCore_GetLinkThirdField(host::ObjectId id, std::wstring& text)
{
    return LinkField(id, 2, text);
}

void KDuctCore_GetPlaneDirection(host::ObjectId id, std::wstring& text)
{
    // Cleared first so that text from an earlier call cannot survive if the reader writes nothing;
    // ReadPieceRecords and the orientation rule take an empty code as neither B nor D.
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

int KDuctCore_GetPartMaterialText(host::ObjectId id, std::wstring& text)
{
    // True selects SZAI, false STYP; the fallback and the result codes are the same for both.
    return PartLibraryText(id, true, text);
}

int KDuctCore_GetPartTypeText(host::ObjectId id, std::wstring& text)
{
    return PartLibraryText(id, false, text);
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
    // No copy is kept here: the duct engine's remembered piece is the one that changes, so a later
    // duct command sees it too.
    DuctCore_RememberLastStraightPiece(routePieces);
}
