// Further record operations on reworked parts.
#include "tarvo/duct/rework/piece_record_ops.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/level_texts.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Changes single values in the records of placed parts and reads a few back. A height change goes
// through DuctCore_SetPieceHeight, which formats the number once and hands it to the KX_ATTR
// writer, while the KX_DUCTPARA writer only resets an offset. Both writers follow the same path:
// read the record, edit the list in memory, write it back. The sloped length is measured between
// marks in the block, corrected by S402 and stored as S304.
constexpr double kNullPiece = -1.0;
constexpr double kNotAPiece = -2.0;
constexpr double kNoLengthPoints = -3.0;

void WriteHeightAttr(host::ObjectId id, const std::wstring& height)
{
    std::wstring elevation;
    // Asked once, so the text computed here and the SELV write below cannot disagree about whether
    // elevations are shown.
    const bool withElevation = tarvo::duct::ElevationDisplayOn();
    if (withElevation) {
        // The floor level is SELV less the old S401, so it is read before the record changes.
        (void)DuctCore_GetFloorLevelText(0, id, height, elevation);
    }
    CAttributeData attributes;
    kxcomn::StringListArray lists;
    (void)attributes.ReadData3(id, &lists);
    // No list, a null list and an empty list all end without a write, so a part lacking the record
    // does not gain one.
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty()) {
        host::StringList& record = *lists.front();
        (void)attributes.SetAtAtt(&record, L"S401|", height);
        if (withElevation)
            DuctCore_SetAttrSELV(record, elevation);
        (void)ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &record, true);
    }
    // Reached on both paths; record refers into these lists and must not be used after this call.
    attributes.FreeData3(lists);
}

void WriteZeroOffset(host::ObjectId id)
{
    host::StringList items;
    if (ApiComn_extractAttributesArrayID(id, tarvo::duct::kDuctParaRecordApp, &items, false) != 0)
        return;
    const int decimals = tarvo::duct::DuctOptions().realDecimals;
    // With 0 decimals the text is "0.000000", since %f prints six places by default.
    const std::wstring zero =
        decimals == 0 ? host::Format(L"%f", 0.0) : KxComn_RealFormat(0.0, decimals, 1);
    // Only a result of 0 lets the edited list go back to the drawing; otherwise it is dropped.
    if (DuctCore_SetParaValue(items, L"Z2:", zero) == 0)
        (void)ApiComn_appendAttributesArray(id, tarvo::duct::kDuctParaRecordApp, &items, true);
}

}  // namespace

void DuctCore_SetPieceHeight(host::ObjectId id, int flags, double height)
{
    const std::wstring text = tarvo::duct::HeightText(height, true);
    // The flags are separate bits: 3 writes both records, 1 leaves KX_DUCTPARA alone and 0 changes
    // nothing.
    if ((flags & kWritePieceAttr) != 0)
        WriteHeightAttr(id, text);
    if ((flags & kWritePiecePara) != 0)
        WriteZeroOffset(id);
}

// A distance is never negative, so callers can tell the three negative codes from a real length.
double DuctCore_UpdateSlopedLength(host::ObjectId piece)
{
    if (piece.IsNull())
        return kNullPiece;
    const std::wstring name = tarvo::duct::PartNameOf(piece);
    // The hyphen is part of the test and case counts: "RT" alone or "rt-" gives -2.
    if (!name.starts_with(L"RT-") && !name.starts_with(L"RTM-"))
        return kNotAPiece;
    const std::vector<host::Point3d> points = tarvo::duct::LayerMarksOf(piece, KXLENGTH_LAYER);
    if (points.size() < 2)
        return kNoLengthPoints;
    double length = points[0].DistanceTo(points[1]);
    CAttributeData attributes;
    const double slope = host::WtoF(attributes.GetValueAttID(piece, L"S402"));
    if (slope != 0.0) {
        // Marks 1000 apart with slope 1 (45 degrees) give 1414.21: that is returned, and S304 gets
        // 1414. With slope 0 S304 is not written.
        length /= std::cos(std::atan(std::fabs(slope)));
        (void)DuctCore_SetAttrInt(piece, std::trunc(length), L"S304");
    }
    return length;
}

int DuctCore_AddEmptyXData(host::ObjectId id, const std::wstring& app)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    // An object outside any database has no drawing to register the name in, so it fails like one
    // that cannot be opened.
    if (!object || object->GetDatabase() == nullptr)
        return -1;
    return host::RegisterApp(*object->GetDatabase(), app) == host::Status::Ok ? 0 : -1;
}

void DuctCore_CollectDiameters(host::StringList& texts, const host::ObjectIdList& objects)
{
    CAttributeData attributes;
    for (const host::ObjectId id : objects) {
        // Other parts still add an entry, which keeps the texts in step with the objects.
        texts.push_back(tarvo::duct::IsStraightPieceCode(GetPartSymbolCode(id))
                            ? attributes.GetValueAttID(id, L"S120")
                            : std::wstring(L"0"));
    }
}

void DuctCore_PrintBlockList(const host::ObjectIdList& objects)
{
    host::Print(tarvo::LoadText(tarvo::res::kBlockCheckStart));
    int index = 0;
    for (const host::ObjectId id : objects) {
        host::PrintF(L"\n No = [%d] ID = [%d]  Name = [%s]", index++, static_cast<int>(id.Bits()),
                     tarvo::duct::PartNameOf(id));
    }
    host::Print(L"\n\n ﾌﾞﾛｯｸﾁｪｯｸ終了\n");
}
