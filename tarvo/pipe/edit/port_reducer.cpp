// A reducer at a fitting's port.
#include "tarvo/pipe/edit/port_reducer.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/fitting_records.h"
#include "tarvo/pipe/edit/level_fitting_place.h"
#include "tarvo/pipe/edit/port_reducer_rules.h"
#include "tarvo/pipe/edit/route_split.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using tarvo::pipe::PartAttribute;

// Drawing units within which a connection mark of the fitting counts as lying on an end of the
// piece.
constexpr double kPortTolerance = 0.1;
constexpr const wchar_t* kReducerOriginApp = L"KX_PORIGIN";

// The value of the row of the ID among KX_ATTR rows; none without the row.
std::optional<std::wstring> ReducerRowValue(const host::StringList& rows, const std::wstring& id)
{
    std::wstring value;
    // The key is passed with its bar, in the form the rows themselves have. A missing row gives
    // none, while a row with an empty value gives an empty text.
    if (CAttributeData().GetAtAtt(&rows, id + L"|", value) != 0)
        return std::nullopt;
    return value;
}

void SetReducerRowValue(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    (void)CAttributeData().SetAtAtt(&rows, id + L"|", value);
}

// Whether the material's nipple table says the piece size joins without a nipple.
bool JoinsWithoutNipple(const std::wstring& table, const std::wstring& pieceSize)
{
    const auto rows = kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|',
                                        kxcomn::TableRules{false, false});
    if (!rows)
        return false;
    // The first row naming the size decides: "50|0" answers true for size 50, "50|1" false. Rows
    // with fewer than two columns are passed over. A table that cannot be read or has no such size
    // also answers false, so the joint is then treated as one with a nipple.
    for (const host::StringList& row : *rows)
        if (row.size() > 1 && host::EqualCaseless(row[0], pieceSize))
            return host::WtoI(row[1]) == 0;
    return false;
}

void CopyRecords(host::ObjectId from, host::ObjectId to, std::initializer_list<const wchar_t*> apps)
{
    // A record the source does not have is skipped, so the target keeps whatever it holds under
    // that name.
    for (const wchar_t* app : apps)
        if (const auto record = hostutil::XDataStrings(from, app))
            (void)hostutil::WriteXDataStrings(to, app, *record);
}

// What the reducer is placed from, read before anything changes.
struct ReducerSite {
    // Later steps work from this copy because the piece is split or rebuilt before the insert
    // ends, and its own ends and attributes cannot be relied on after that.
    host::Point3d port, farEnd;  // P, and F the piece's end away from it
    double direction = 0;        // theta, P to F
    std::wstring pieceSize, height, s501, material, reference;
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    int lineKind = 0;
    host::ObjectId group;
    host::Scale3d scale;
};

std::optional<ReducerSite> ReadSite(const CPipeRoot& root, host::ObjectId piece,
                                    host::ObjectId fitting)
{
    const std::vector<host::Point3d> ports = tarvo::MarksOn(fitting, KXCONECT_LAYER);
    // Without a connection mark there is no port to measure from. InsertPortReducer turns this
    // empty result into -1.
    if (ports.empty())
        return std::nullopt;
    ReducerSite site;
    site.lineKind = root.IsRootSD(piece);
    host::Point3d a, b;
    (void)RuleComn_rootPoint(piece, a, b, false);
    // The last mark is the fallback when no mark lies within the tolerance of either end of the
    // piece; otherwise the first one that does is taken.
    site.port = ports.back();
    for (const host::Point3d& p : ports)
        if (p.DistanceTo(a) <= kPortTolerance || p.DistanceTo(b) <= kPortTolerance) {
            site.port = p;
            break;
        }
    // The far end is the end of the piece with the greater distance from the port, a when both are
    // equal. With the port at (0,0), a at (0,0) and b at (100,0), F is b and the direction is 0.
    site.farEnd = site.port.DistanceTo(a) >= site.port.DistanceTo(b) ? a : b;
    site.direction = host::AngleOf(site.port, site.farEnd);
    site.pieceSize = PartAttribute(piece, L"S120");
    site.height = PartAttribute(piece, L"S401");
    site.s501 = PartAttribute(piece, L"S501");
    site.material = PartAttribute(piece, L"S040");
    site.reference = PartAttribute(piece, L"$TCB");
    (void)RootComn_GetRootLineInfo(piece, nullptr, site.layer, site.linetype, site.lineWeight,
                                   site.colour);
    // The group is the fitting's, not the piece's: the reducer and the filler are both added to
    // it. A null group is allowed and skips that step.
    site.group = RuleComn_getGroupID(fitting, kxcomn::route::kPipeRouteKind);
    if (auto reference = host::OpenForRead<host::BlockReference>(fitting))
        site.scale = reference->ScaleFactors();
    // A mirrored fitting has a negative X scale. Its size is kept but the sign dropped, so the
    // reducer is not mirrored along its axis, which would swap its two ends.
    site.scale.sx = std::fabs(site.scale.sx);
    return site;
}

// The filler piece of the port's size from the fitting's port a to the reducer's b, measured
// between the two insertion points; null when its material drawing cannot be had.
host::ObjectId MakeFiller(const CPipeRoot& root, const ReducerSite& site, host::ObjectId piece,
                          const std::wstring& portSize, const std::wstring& height,
                          host::Point3d a, host::Point3d b, host::Point3d w, host::Point3d x)
{
    host::ObjectId made;
    // A piece with a line kind other than 0 is drawn from its material's drawing for the port
    // size; a piece of kind 0 becomes a block around a plain line from a to b.
    if (site.lineKind != 0) {
        std::wstring drawing;
        double dimension = 0;
        if (PipeComn_ReadMaterialTable(drawing, dimension, site.material, portSize, nullptr,
                                       nullptr) != 0)
            return {};
        std::unique_ptr<host::BlockReference> reference;
        if (PipeComn_InsertRouteMarkFromDwg(reference, drawing, dimension) != 0 || !reference)
            return {};
        (void)PipeComn_UpdateSizeHeightNotes({a, b, w, x}, *reference, 0, portSize.c_str(),
                                             height.c_str(), site.material.c_str(), -1, &piece);
        (void)reference->SetPosition(a);
        root.SetPartProperties(*reference, site.layer, site.linetype, site.lineWeight, site.colour,
                               false);
        // The pointer owns the reference until the database has taken it. On failure it deletes
        // the reference itself; after success it must let go, or the entity would be deleted
        // twice.
        if (RuleComn_addEntity(reference.get(), &made) != 0)
            return {};
        (void)reference.release();
        PipeComn_RemoveXData(made, L"T_ATT");
    } else {
        host::Line line(a, b);
        if (RuleComn_rootBlock(&line, w, x, &made, nullptr) != 0)
            return {};
        (void)PipeComn_MakeSizeHeightNote(made, a, b, portSize.c_str(), height.c_str(), 1,
                                          nullptr, nullptr);
        KxComn_ExChangeProperties(made, site.layer.c_str(), site.linetype.c_str(),
                                  site.lineWeight, site.colour, 0, 0);
    }
    return made;
}

// The filler between the fitting and the reducer with the piece's records for the port's size,
// in the fitting's group and queued; null when it cannot be made.
host::ObjectId PlaceFiller(const CPipeRoot& root, const ReducerSite& site, host::ObjectId piece,
                           host::ObjectId fitting, host::ObjectId reducer,
                           const std::wstring& portSize, const std::wstring& height, bool section)
{
    // The piece must still have its old ends here, since they give the direction the filler has to
    // follow. That is why the piece is rebuilt after the filler is placed.
    host::Point3d start, end;
    (void)RuleComn_rootPoint(piece, start, end, false);
    host::Point3d w = RuleComn_getInsertPos(fitting);
    host::Point3d x = RuleComn_getInsertPos(reducer);
    const auto nearFitting = tarvo::NearestConnection(fitting, start);
    host::Point3d a = nearFitting ? nearFitting->point : w;
    // Searching from a, the fitting's point, picks the reducer's connection on the side facing the
    // fitting. A part without a connection falls back to its insertion point.
    const auto nearReducer = tarvo::NearestConnection(reducer, a);
    host::Point3d b = nearReducer ? nearReducer->point : x;
    // The filler runs the same way as the piece. If the piece goes from (100,0) to (0,0) with the
    // fitting at (0,0) and the reducer at (10,0), both pairs are swapped, and w and a then belong
    // to the reducer. Swapping one pair alone would make the note points contradict the ends.
    if (!RuleComn_isDirection(start, end, w, x, false)) {
        std::swap(w, x);
        std::swap(a, b);
    }
    const host::ObjectId filler = MakeFiller(root, site, piece, portSize, height, a, b, w, x);
    if (filler.IsNull())
        return {};
    CopyRecords(piece, filler, {kxcomn::kLinkApp});
    // The filler starts from the piece's attribute rows, so material and other values carry over;
    // the rows that differ are overwritten below before the whole set is written.
    host::StringList rows =
        hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{});
    SetReducerRowValue(rows, L"S120", portSize);
    SetReducerRowValue(rows, L"S304", tarvo::pipe::FillerLengthText(w.DistanceTo(x)));
    if (section) {
        // In a section drawing the sheet's Y is the height, and the filler takes its lower end:
        // insertion points at Y 2500 and 2650 give 2500. Elsewhere S401 stays as copied from the
        // piece.
        SetReducerRowValue(rows, L"S401", KxceComn_FormatReal(std::min(w.y, x.y), 2));
        CopyRecords(piece, filler, {tarvo::kPlaneLinkApp, kReducerOriginApp});
    }
    (void)hostutil::WriteXDataStrings(filler, kxcomn::kAttributeApp, rows);
    if (!site.group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(site.group, filler, groupName);
    }
    // Queued after the records and the group membership are written, so the queued part is already
    // complete.
    KxceComn_Draw3D(filler, 0, 0);
    return filler;
}

// The piece rebuilt to start at the reducer's free connection point, keeping its notes.
void StartPieceAtReducer(const CPipeRoot& root, const ReducerSite& site, host::ObjectId piece,
                         host::ObjectId fitting, host::ObjectId reducer)
{
    host::Point3d free;
    // With no free connection found the piece is left as it is, while the reducer and filler
    // already placed remain.
    if (RuleComn_isRootParts(reducer, 0, &free, nullptr, kxcomn::route::kPipeRouteKind, nullptr,
                             nullptr, nullptr) <= 0)
        return;
    host::Point3d start, end;
    (void)RuleComn_rootPoint(piece, start, end, false);
    std::vector<host::Point3d> lengths = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    // The length marks can lie beyond the connection ends, at the insertion points of the
    // neighbours. A piece with fewer than two is measured between its own ends.
    if (lengths.size() < 2)
        lengths = {start, end};
    const host::Point3d w = RuleComn_getInsertPos(fitting);
    const host::Point3d x = RuleComn_getInsertPos(reducer);
    const host::Point3d far =
        lengths[0].DistanceTo(w) >= lengths[1].DistanceTo(w) ? lengths[0] : lengths[1];
    // The list holds two connection points, then two length points, each pair in the piece's own
    // order. With the fitting at 0, a piece from 10 to 100 and its far length mark at 110, the
    // step from 100 to 110 runs with the piece, so the new start comes first; a piece drawn
    // towards the fitting gets both pairs reversed.
    const std::vector<host::Point3d> points =
        RuleComn_isDirection(start, end, site.farEnd, far, false)
            ? std::vector<host::Point3d>{free, site.farEnd, x, far}
            : std::vector<host::Point3d>{site.farEnd, free, far, x};
    (void)root.RebuildPieceKeepNotes(piece, points, site.pieceSize.c_str(), nullptr);
}

}  // namespace

namespace tarvo::pipe {

// In a section drawing, a reducer on a piece that stands upright on the sheet uses the "S-"
// drawing in place of the "SE-" one. The stem and the SDNM row change together, so the file loaded
// and the name recorded agree.
void PlainReducerForVertical(const CPipeRoot&, host::ObjectId routePiece, std::wstring& stem,
                             host::StringList& rows)
{
    if (!InSectionDrawing() || PipeComn_PgetPartsType(routePiece) != 1)
        return;
    host::Point3d a, b;
    if (RuleComn_rootPoint(routePiece, a, b, false) != 0)
        return;
    const int angle = RuleComn_getIntAngle(a, b);
    // The angle is in whole degrees and must match exactly; a piece at 89 or 91 keeps its "SE-"
    // drawing.
    if (angle != 90 && angle != 270)
        return;
    std::wstring drawing = ReducerRowValue(rows, L"SDNM").value_or(L"");
    const auto at = drawing.find(L"SE-");
    if (at == std::wstring::npos)
        return;
    drawing.replace(at, 3, L"S-");
    SetReducerRowValue(rows, L"SDNM", drawing);
    // The leading backslash limits the change to a name that begins with "SE-". It relies on the
    // caller having turned slashes into backslashes first.
    if (const auto inStem = stem.find(L"\\SE-"); inStem != std::wstring::npos)
        stem.replace(inStem, 4, L"\\S-");
}

// Returns -1 when the fitting has no connection mark or the filler cannot be made, otherwise 0.
// Since 0 also covers equal sizes, a missing drawing and a failed insert, a caller learns whether
// a reducer was placed from newIds, not from the result.
int InsertPortReducer(const CPipeRoot& root, std::wstring portSize, host::ObjectId routePiece,
                      host::ObjectId fitting, host::ObjectIdList* newIds, bool withFiller,
                      const host::Point3d* position, bool checkNipple)
{
    const auto site = ReadSite(root, routePiece, fitting);
    if (!site)
        return -1;
    // The sizes are compared as texts, so two spellings of one size count as different.
    if (site->pieceSize == portSize)
        return 0;
    bool smaller = PortIsSmaller(portSize, site->pieceSize);
    const std::wstring designation = ReducerDesignation(portSize, site->pieceSize);
    std::wstring prefix = L"RBRD";

    PartTableRequest request;
    request.part = fitting;
    // The request holds bare pointers into the site and the designation, so both must stay alive
    // and unchanged until the table has been read.
    request.routePart = routePiece;
    request.kind = ReducerPartKind(site->reference);
    request.size = site->pieceSize.c_str();
    if (site->lineKind == 1)
        request.doubleSuffix = designation.c_str();
    std::wstring stem, nipple;
    host::StringList rows;
    request.nipplePath = &nipple;
    if (GetPartTablePath(request, stem, rows) != 0)
        return 0;  // no reducer drawing: nothing to place
    // The tests for "\SE-" below look for backslashes, so this has to come before them.
    std::replace(stem.begin(), stem.end(), L'/', L'\\');
    PlainReducerForVertical(root, routePiece, stem, rows);

    double turn = 0;
    // The added hyphen lets a stem that ends in "\SE" match as well. After PlainReducerForVertical
    // has changed the stem to "\S-" this branch is passed over.
    if ((stem + L"-").find(L"\\SE-") != std::wstring::npos) {
        std::wstring drawing;
        double outer = 0;
        // The text before the "x" is taken as the larger size: "80x50" gives "80". Its outer
        // dimension is what the alignment is worked out from.
        const std::wstring larger = designation.substr(0, designation.find(L'x'));
        (void)PipeComn_ReadMaterialTable(drawing, outer, site->material, larger, nullptr, nullptr);
        const AlignedReducer aligned =
            AlignReducer(site->reference, stem, ReducerRowValue(rows, L"SDNM").value_or(L""), outer);
        rows.push_back(aligned.offsetRow);
        rows.push_back(aligned.diameterRow);
        rows.push_back(aligned.referenceRow);
        SetReducerRowValue(rows, L"SDNM", aligned.drawingName);
        prefix = aligned.prefix;
        stem = aligned.stem;
        if (smaller) {
            turn = host::kPi;  // the aligned drawing is turned whole, not redrawn turned
            // Clearing the flag keeps the redraw below from turning the reducer a second time. It
            // also means the link view is later chosen as for a reducer that is not smaller at the
            // port.
            smaller = false;
        }
    }

    std::unique_ptr<host::BlockReference> reference;
    if (PipeComn_InsertPartFile(reference, stem + L"-01.dxf", prefix, host::Point3d(0, 0, 0), true,
                                site->lineKind != 0 ? 1 : 0, nullptr) != 0 ||
        !reference)
        return 0;
    if (smaller)
        (void)PipeComn_RedrawBlockRotated(*reference, true);
    (void)reference->SetRotationRad(0);
    (void)reference->SetScaleFactors(site->scale);
    // Measured while the block is still at the origin, unrotated and already scaled, so the lowest
    // X is the offset of its left edge from the insertion point. Measuring after placing it would
    // mix in the position.
    const auto extents = reference->GeomExtents();
    const double lowX = extents ? extents->Min().x : 0.0;

    const bool cip = site->material == L"CIP" ||
                     (checkNipple && JoinsWithoutNipple(nipple, site->pieceSize));
    // The insertion point is moved out so that the edge, not the insertion point, keeps the gap to
    // the port. With no turn, a gap of 5 and a lowest X of -20 put the insertion point 25 from the
    // port and the edge 5 from it.
    const double along = ReducerGap(cip) - lowX;
    host::Point3d at = site->port + host::Vector3d(std::cos(site->direction),
                                                   std::sin(site->direction), 0) * along;
    at.z = 0;
    // A position from the caller replaces the computed one entirely, including its Z, which is not
    // set to 0.
    if (position != nullptr)
        at = *position;
    (void)reference->SetPosition(at);
    (void)reference->SetRotationRad(site->direction + turn);
    root.SetPartProperties(*reference, site->layer, site->linetype, site->lineWeight, site->colour,
                           site->lineKind == 0);
    host::ObjectId reducer;
    if (RuleComn_addEntity(reference.get(), &reducer) != 0)
        return 0;
    (void)reference.release();
    if (!site->group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(site->group, reducer, groupName);
    }

    // The link rows come from the fitting, with the view adjusted to the way the reducer faces; an
    // empty set is passed on as null.
    const host::StringList link = LinkRowsWithView(
        hostutil::XDataStrings(fitting, kxcomn::kLinkApp).value_or(host::StringList{}),
        ReducerView(smaller));
    const bool section = InSectionDrawing();
    const std::wstring height = section ? KxceComn_FormatReal(at.y, 2) : site->height;
    WriteFittingRecords(root, reducer, rows, site->s501.c_str(), height.c_str(),
                        designation.c_str(), link.empty() ? nullptr : &link);
    if (section)
        CopyRecords(routePiece, reducer, {tarvo::kPlaneLinkApp, kReducerOriginApp});
    KxceComn_Draw3D(reducer, 0, 0);

    // Here the reducer meets the port directly, so the route is split at it and no filler is made.
    // The ids are reported with the reducer first, then the pieces from the split.
    if (cip || !withFiller) {
        const bool both = root.mode == 20;
        host::ObjectIdList split;
        (void)PipeComn_ReplaceRouteAtPart(routePiece, reducer, &split, root.mode, both, both);
        if (newIds != nullptr) {
            newIds->push_back(reducer);
            newIds->insert(newIds->end(), split.begin(), split.end());
        }
        return 0;
    }
    const host::ObjectId filler = PlaceFiller(root, *site, routePiece, fitting, reducer, portSize,
                                              height, section);
    if (filler.IsNull()) {
        ErasePlaced({reducer});  // no filler: the reducer does not stay on its own
        return -1;
    }
    // The new parts are reported as reducer, then filler. The rebuilt piece is not among them, as
    // the caller already has its id.
    if (newIds != nullptr)
        newIds->insert(newIds->end(), {reducer, filler});
    // This comes last because PlaceFiller reads the piece's original ends and copies its records.
    StartPieceAtReducer(root, *site, routePiece, fitting, reducer);
    return 0;
}

}  // namespace tarvo::pipe
