// Dimensions of five kinds from a point list and a dimdata record, and the dimension styles that
// carry a leader's arrowhead.
#include "hostutil/annotation.h"
#include "hostutil/annotation_core.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/dim_style_record.h"
#include "host/db/entities/arrow_blocks.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"
#include "hostutil/detail/annotation_support.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace hostutil::annotation;

// The points each kind needs: the angle is always taken from the second and third point.
std::size_t PointsNeeded(int kind)
{
    // The count covers what MakeKind reads, not what the shape needs: a radial dimension is built
    // from two points, yet the third one is read before the kind is looked at.
    return kind == 4 ? 4 : 3;
}

// Expects a point list already checked against PointsNeeded, as the indexes are not checked here.
// The points keep the caller's order except for the diametric kind.
std::unique_ptr<host::Dimension> MakeKind(const std::vector<host::Point3d>& pts,
                                          const dimdata& d)
{
    const double angle = host::AngleOf(pts[1], pts[2]);
    switch (d.kind) {
        case 0: {
            auto dim = std::make_unique<host::RotatedDimension>(0.0, pts[0], pts[1], pts[2]);
            // With the slant, the dimension line stays at rotation 0 and the extension lines take
            // the direction from the second to the third point. Without it the dimension line is
            // turned square to that direction: from (10,0) to (10,5) is 90 degrees, so the
            // rotation becomes 180 and the dimension line runs horizontally.
            if (d.oblique != 0)
                (void)dim->SetObliqueRad(angle);
            else
                (void)dim->SetRotationRad(angle + host::kHalfPi);
            return dim;
        }
        case 1: {
            auto dim = std::make_unique<host::AlignedDimension>(pts[0], pts[1], pts[2]);
            // The slant is relative to the direction from the second point back to the first,
            // where kind 0 passes the angle as it is. With (0,0), (10,0) and (15,5) the angle is
            // 45 degrees, the direction back is 180, and the oblique angle becomes -135.
            if (d.oblique == 1)
                (void)dim->SetObliqueRad(angle - host::AngleOf(pts[1], pts[0]));
            return dim;
        }
        case 2:
            // The third point takes no part in the shape; MakeDimension uses the last point of the
            // list for the text.
            return std::make_unique<host::RadialDimension>(pts[0], pts[1], 0.0);
        case 3:
            // The first point is the far side of the circle.
            return std::make_unique<host::DiametricDimension>(pts[1], pts[0], 0.0);
        case 4:
            return std::make_unique<host::Angular3PointDimension>(pts[0], pts[1], pts[2], pts[3]);
        default:
            // Not reached through MakeDimension, which turns away other kinds first and then uses
            // the result without a null check.
            return nullptr;
    }
}

// The arrow of an index as a DIMBLK value: the block's id (made when the drawing lacks it), or
// a null id for the default arrow.
host::Result<host::ObjectId> ArrowBlock(host::Database& db, int index)
{
    return host::arrowhead::EnsureBlock(db, ArrowBlockName(index));
}

// "%s<>", "<>%s" or both; empty when neither is given.
std::wstring DimPostOf(const dimdata& d)
{
    if (d.prefix == nullptr && d.suffix == nullptr)
        return {};
    // Prefix "R" and suffix " mm" give "R<> mm"; a suffix alone gives "<> mm". The marker is the
    // place of the measurement and so keeps prefix and suffix apart.
    std::wstring post;
    if (d.prefix != nullptr)
        post += d.prefix;
    post += L"<>";
    if (d.suffix != nullptr)
        post += d.suffix;
    return post;
}

bool SetOverrides(host::Dimension& dim, const dimdata& d, host::ObjectId block1,
                  host::ObjectId block2)
{
    using host::Value;
    const auto i16 = [](int v) { return Value(static_cast<std::int16_t>(v)); };
    // DIMSAH 1 makes the two arrow blocks count separately; with it off, both ends would take the
    // one arrow of DIMBLK. The record's single decimals value goes to DIMDEC and DIMADEC, so
    // lengths and angles get the same precision.
    const std::pair<std::wstring_view, Value> vars[] = {
        {L"DIMSAH", i16(1)},
        {L"DIMASZ", Value(d.arrowSize)},
        {L"DIMBLK1", Value(block1)},
        {L"DIMBLK2", Value(block2)},
        {L"DIMSE1", i16(d.suppressExtLine1 ? 1 : 0)},
        {L"DIMSE2", i16(d.suppressExtLine2 ? 1 : 0)},
        {L"DIMTOFL", i16(d.forceLineInside ? 1 : 0)},
        {L"DIMGAP", Value(d.textGap)},
        {L"DIMEXE", Value(d.extBeyondLine)},
        {L"DIMEXO", Value(d.extOffset)},
        {L"DIMTAD", Value(static_cast<std::int32_t>(d.textAbove))},
        {L"DIMDEC", Value(static_cast<std::int32_t>(d.decimals))},
        {L"DIMADEC", Value(static_cast<std::int32_t>(d.decimals))},
        {L"DIMATFIT", Value(static_cast<std::int32_t>(d.textFit))},
        {L"DIMTXT", Value(d.textHeight)},
    };
    return dim.SetDimVars(vars) == host::Status::Ok;
}

}  // namespace

namespace hostutil::annotation {

bool MakeDimension(const std::vector<host::Point3d>& points, const dimdata& d,
                   std::unique_ptr<host::Entity>& dimension)
{
    dimension.reset();
    // Must come first, because PointsNeeded and MakeKind count on a known kind. Kind 7 with an
    // empty point list is therefore a success with a null dimension, so callers have to look at
    // the pointer as well as the result.
    if (d.kind < 0 || d.kind > 4)
        return true;  // an unknown kind makes nothing, as callers expect
    if (points.size() < PointsNeeded(d.kind) || !IsArrowIndex(d.arrow1) ||
        !IsArrowIndex(d.arrow2))
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The blocks belong to the drawing, not to the dimension: one that is made here stays there
    // even when a later step fails.
    const auto block1 = ArrowBlock(*db, d.arrow1);
    const auto block2 = ArrowBlock(*db, d.arrow2);
    if (!block1 || !block2) {
        (void)host::ReportFailure(block1 ? block2.error() : block1.error(), 0);
        return false;
    }

    std::unique_ptr<host::Dimension> dim = MakeKind(points, d);
    // The settings go from general to particular: database defaults, then the current dimension
    // style, then the record's own values, which so have the last word.
    dim->SetDatabaseDefaults(*db);
    (void)dim->SetDimStyleId(db->CurrentDimStyle());
    (void)dim->SetNormal(host::Vector3d::kZAxis);
    if (d.text != nullptr)
        (void)dim->SetDimensionText(d.text);
    // Without a prefix or suffix no override is written, and the DIMPOST of the dimension style
    // stays in force.
    if (const std::wstring post = DimPostOf(d); !post.empty())
        (void)dim->SetDimVar(L"DIMPOST", post);
    (void)dim->SetTextPosition(points.back());
    (void)(d.defaultTextPosition ? dim->UseDefaultTextPosition() : dim->UseSetTextPosition());
    // Only this step decides between success and failure; the results of the setters above are
    // ignored. On failure the unfinished dimension is deleted on return and the caller's pointer
    // is still null from the reset.
    if (!SetOverrides(*dim, d, *block1, *block2))
        return false;
    dimension = std::move(dim);
    return true;
}

DimStyleFinding FindOrMakeArrowDimStyle(std::wstring_view styleName,
                                        std::optional<std::wstring_view> arrowName,
                                        double arrowSize, host::ObjectId& styleId)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return DimStyleFinding::NoStyleTable;
    const std::wstring name(styleName);
    {
        // The inner scope closes this read before the same table is opened for writing further
        // down.
        auto table = db->OpenForRead<host::DimStyleTable>(db->DimStyleTableId());
        if (!table)
            return DimStyleFinding::NoStyleTable;
        // An existing style wins as it stands: its arrow and size are not compared with the
        // arguments.
        if (auto existing = table->GetId(name)) {
            styleId = *existing;
            return DimStyleFinding::Found;
        }
    }
    // Found with a null id means there was nothing to find and nothing to make. AppendLeader
    // therefore tests the id before making the style current.
    if (!arrowName) {
        styleId = host::ObjectId{};
        return DimStyleFinding::Found;
    }
    const auto arrow = host::arrowhead::EnsureBlock(*db, *arrowName);
    if (!arrow) {
        (void)host::ReportFailure(arrow.error(), 0);
        return DimStyleFinding::NotMade;
    }
    // The record is completed before the table is opened for writing, so a refused name or
    // variable never leaves a half-made style in the table.
    auto record = std::make_unique<host::DimStyleRecord>();
    if (record->SetName(name) != host::Status::Ok ||
        record->SetVar(L"DIMASZ", arrowSize) != host::Status::Ok)
        return DimStyleFinding::NotMade;
    // A null id stands for the default arrow, which is had by leaving DIMLDRBLK unset.
    if (!arrow->IsNull() && record->SetVar(L"DIMLDRBLK", *arrow) != host::Status::Ok)
        return DimStyleFinding::NotMade;
    auto table = db->OpenForWrite<host::DimStyleTable>(db->DimStyleTableId());
    if (!table)
        return DimStyleFinding::NoStyleTable;
    auto added = table->Add(std::move(record));
    if (!added) {
        (void)host::ReportFailure(added.error(), 0);
        return DimStyleFinding::NotMade;
    }
    styleId = *added;
    return DimStyleFinding::Found;
}

}  // namespace hostutil::annotation

extern "C" HOSTUTIL_API int ApiComn_CreateDimension(host::Entity** entity,
                                                    const std::vector<host::Point3d>& points,
                                                    const dimdata* description) noexcept
{
    if (entity == nullptr)
        return -1;
    *entity = nullptr;
    if (description == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        std::unique_ptr<host::Entity> dimension;
        // A kind outside 0-4 passes this test with a null dimension, so the caller gets 0 and a
        // null entity.
        if (!hostutil::annotation::MakeDimension(points, *description, dimension))
            return -1;
        *entity = dimension.release();
        return 0;
    });
}

extern "C" HOSTUTIL_API int ApiComn_ArrowDimStyle(const wchar_t* styleName,
                                                  const wchar_t* arrowName,
                                                  host::ObjectId* styleId,
                                                  double arrowSize) noexcept
{
    return host::Guarded(-1, [&] {
        // A null style name is looked up as ""; a null arrow name makes no style.
        host::ObjectId found;
        const auto result = hostutil::annotation::FindOrMakeArrowDimStyle(
            styleName != nullptr ? std::wstring_view(styleName) : std::wstring_view(),
            arrowName != nullptr ? std::optional<std::wstring_view>(arrowName) : std::nullopt,
            arrowSize, found);
        if (styleId != nullptr && result == hostutil::annotation::DimStyleFinding::Found)
            *styleId = found;
        // The enum's numbers are the codes of the export, so changing them changes the interface.
        return static_cast<int>(result);
    });
}
