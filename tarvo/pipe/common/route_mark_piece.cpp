// Pieces made from another between two points.
#include "tarvo/pipe/common/route_mark_piece.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_texts.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The source's link and attribute records on the new piece, with its size and length (added
// when the source's record has none).
void CopyRecords(host::ObjectId source, host::ObjectId made, const std::wstring& size,
                 double length)
{
    if (const auto link = hostutil::XDataStrings(source, kxcomn::kLinkApp))
        (void)hostutil::WriteXDataStrings(made, kxcomn::kLinkApp, *link);
    auto attributes = hostutil::XDataStrings(source, kxcomn::kAttributeApp);
    if (!attributes)
        return;
    const CAttributeData reader;
    const auto set = [&](const std::wstring& id, const std::wstring& value) {
        if (reader.SetAtAtt(&*attributes, id + L"|", value) != 0)
            attributes->push_back(id + L"|" + value + L"|");
    };
    set(L"S120", size);
    set(L"S304", host::Format(L"%d", static_cast<int>(std::floor(length + 0.5))));
    (void)hostutil::WriteXDataStrings(made, kxcomn::kAttributeApp, *attributes);
}

}  // namespace

int PipeComn_MakeRouteMarkPiece(host::ObjectId source, std::vector<host::Point3d> points,
                                host::ObjectId* newId, const wchar_t* size, const wchar_t* height)
{
    if (points.size() < 2)
        return -1;
    if (points.size() < 4) {
        points.resize(2);
        points.push_back(points[0]);
        points.push_back(points[1]);
    }
    const int lineKind = CPipeRoot().IsRootSD(source);
    if (lineKind < 0)
        return -1;
    const tarvo::pipe::OldPiece old = tarvo::pipe::ReadOldPiece(source);
    const std::wstring pieceSize = size != nullptr ? size : old.size;
    const std::wstring pieceHeight = height != nullptr ? height : old.height;
    host::ObjectId made;
    if (lineKind != 0) {
        std::wstring drawing;
        double dimension = 0.0;
        if (pieceSize.empty() || PipeComn_ReadMaterialTable(drawing, dimension, old.material,
                                                            pieceSize, nullptr, nullptr) != 0)
            return -1;
        std::unique_ptr<host::BlockReference> reference;
        if (PipeComn_InsertRouteMarkFromDwg(reference, drawing, dimension) != 0 || !reference)
            return -1;
        (void)PipeComn_UpdateSizeHeightNotes(points, *reference, 0, pieceSize.c_str(),
                                             pieceHeight.c_str(), old.material.c_str(), old.code,
                                             &source);
        (void)reference->SetPosition(points[0]);
        made = tarvo::pipe::AddRefittedRouteMark(std::move(reference));
        if (made.IsNull())
            return -1;
    } else {
        if (PipeComn_MakePlainRoutePiece(points[0], points[1], points[2], points[3], &made,
                                         nullptr, nullptr, nullptr) != 0)
            return -1;
        (void)PipeComn_MakeSizeHeightNote(made, points[0], points[1], pieceSize.c_str(),
                                          pieceHeight.c_str(), old.code, &source, nullptr);
    }
    CopyRecords(source, made, pieceSize, points[2].DistanceTo(points[3]));
    if (newId != nullptr)
        *newId = made;
    return 0;
}
