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
#include "kxcomn/data/data_warnings.h"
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
    // A source without an attribute record gives the new piece none, so size and length go
    // unrecorded too; the link copied above stays.
    if (!attributes)
        return;
    const CAttributeData reader;
    // Sets one field in the copied list, not on the entity; the write below stores both fields at
    // once. The length is rounded to the nearest whole number first: 1234.5 becomes floor(1235.0),
    // stored as 1235, and 1234.4 becomes 1234.
    const auto set = [&](const std::wstring& id, const std::wstring& value) {
        // A nonzero result means no entry with this id was replaced, so a new one is appended in
        // the same bar-separated form, such as "S120|50|" for a size of 50.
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
    // MakePieceBetween needs four points. With two or three given, the line start and end are
    // repeated as the length points; a lone third point is dropped, as it has no partner to
    // measure to.
    if (points.size() < 4) {
        points.resize(2);
        points.push_back(points[0]);
        points.push_back(points[1]);
    }
    // Negative refuses the source, 0 means single-line and other values mean double-line.
    const int lineKind = CPipeRoot().IsRootSD(source);
    if (lineKind < 0)
        return -1;
    const tarvo::pipe::OldPiece old = tarvo::pipe::ReadOldPiece(source);
    tarvo::pipe::PieceDrawing drawing;
    drawing.doubleLine = lineKind != 0;
    drawing.material = old.material;
    // Only a null pointer falls back to the source's value. An empty string counts as given, and
    // an empty size makes a double-line piece fail in MakePieceBetween.
    drawing.size = size != nullptr ? size : old.size;
    drawing.height = height != nullptr ? height : old.height;
    drawing.code = old.code;
    drawing.source = &source;
    host::ObjectId made;
    // Records are copied only after the piece exists, and *newId is written last, so a failure
    // leaves the caller's id as it was.
    if (tarvo::pipe::MakePieceBetween(drawing, points, made) != 0)
        return -1;
    CopyRecords(source, made, drawing.size, points[2].DistanceTo(points[3]));
    if (newId != nullptr)
        *newId = made;
    return 0;
}

namespace tarvo::pipe {

int MakePieceBetween(const PieceDrawing& drawing, const std::vector<host::Point3d>& points,
                     host::ObjectId& newId)
{
    if (points.size() < 4)
        return -1;
    host::ObjectId made;
    if (drawing.doubleLine) {
        std::wstring path;
        double dimension = 0.0;
        // The empty size is tested first, so the material table is not read without one. On
        // success path names the drawing to insert and dimension goes with it to the insertion.
        if (drawing.size.empty() || PipeComn_ReadMaterialTable(path, dimension, drawing.material,
                                                               drawing.size, nullptr, nullptr) != 0)
            return -1;
        // Owned here until AddRefittedRouteMark takes it over; a return before that point destroys
        // the reference.
        std::unique_ptr<host::BlockReference> reference;
        if (PipeComn_InsertRouteMarkFromDwg(reference, path, dimension) != 0 || !reference) {
            // A drawing that is there and cannot be read its read has said; a missing one the
            // material table named is said here, as no piece is made of it.
            if (const auto missing = MissingRouteMarkDrawing(path))
                kxcomn::WarnDataOnce(*missing + L": not found; no double-line piece is made of "
                                                L"it");
            return -1;
        }
        (void)PipeComn_UpdateSizeHeightNotes(points, *reference, 0, drawing.size.c_str(),
                                             drawing.height.c_str(), drawing.material.c_str(),
                                             drawing.code, drawing.source);
        (void)reference->SetPosition(points[0]);
        // Notes and position must be set before this call, because the reference is empty once it
        // has been moved from.
        made = AddRefittedRouteMark(std::move(reference));
        if (made.IsNull())
            return -1;
    } else {
        if (PipeComn_MakePlainRoutePiece(points[0], points[1], points[2], points[3], &made,
                                         nullptr, nullptr, nullptr) != 0)
            return -1;
        (void)PipeComn_MakeSizeHeightNote(made, points[0], points[1], drawing.size.c_str(),
                                          drawing.height.c_str(), drawing.code, drawing.source,
                                          nullptr);
    }
    // Both branches leave their piece in made, and newId changes only here, after neither has
    // failed.
    newId = made;
    return 0;
}

}  // namespace tarvo::pipe
