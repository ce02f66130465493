// Trims of section bands at fitting pieces.
#include "tarvo/routeedit/section/route_line_rebuild.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/piece/section_piece_replace.h"
#include "tarvo/routeedit/section/duct_band_block.h"
#include "tarvo/routeedit/section/duct_section_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// What the route replacement's line maker draws with for the one rebuild under way (the maker
// is a plain routine; main thread only).
struct RouteMarkRebuild {
    double size = 0.0;
    bool oblique = false;
};
RouteMarkRebuild g_routeMarkRebuild;

int MakeRouteMarkLine(host::ObjectId oldLine, host::Line* line, host::Point3d, host::Point3d,
                      host::ObjectId* newId, double* length)
{
    if (line == nullptr || newId == nullptr)
        return -1;
    double made = 0.0;
    (void)tarvo::section::duct::DrawRouteMarkPiece(oldLine, line->Start(), line->End(),
                                                   g_routeMarkRebuild.size, *newId, made,
                                                   g_routeMarkRebuild.oblique);
    if (length != nullptr)
        *length = made;
    return newId->IsNull() ? -1 : 0;
}

bool IsRoundRouteMark(host::ObjectId piece)
{
    CAttributeData attributes;
    for (const wchar_t* id : {L"S016", L"S041"}) {
        const std::wstring shape = attributes.GetValueAttID(piece, id);
        if (shape == L"MARU")
            return true;
        if (shape == L"KAKU")
            return false;
    }
    auto entity = host::OpenForRead<host::Entity>(piece);
    return entity && static_cast<int>(entity->GetLineWeight()) == 0;
}

}  // namespace

namespace tarvo::section::duct {

int DrawRouteMarkPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                       double size, host::ObjectId& id, double& length, bool oblique)
{
    (void)oblique;  // the piece builder draws every band square to its line
    id = {};
    length = 0.0;
    if (!tarvo::PartNameOf(piece).starts_with(L"RTM"))
        return 0;
    const auto para = hostutil::XDataStrings(piece, L"KX_DUCTPARA").value_or(host::StringList{});
    std::wstring material;
    (void)DuctCore_GetParaValue(para, L"材質:", material);
    if (!MakeBandPiece(start, end, start, end, size, !IsRoundRouteMark(piece),
                       host::WtoI(material), LookOf(piece), id))
        return 0;
    length = std::round(start.DistanceTo(end));
    if (host::Database* db = host::WorkingDatabase())
        (void)KxceComn_HideUnderPart(id, DuctSections().letter.c_str(), *db);
    return 0;
}

int RebuildRouteLineAtFitting(host::ObjectId piece, host::ObjectId fittingPiece,
                              host::ObjectIdList& made, host::ObjectIdList* groups, int routeKind,
                              int mode, double size, bool oblique)
{
    made.clear();
    if (piece.IsNull() || fittingPiece.IsNull() || piece == fittingPiece)
        return -1;
    // The records every new piece takes from the piece, read before the piece goes.
    std::vector<std::pair<const wchar_t*, host::StringList>> records;
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_REPORT", L"KX_PLANE"})
        records.emplace_back(app, hostutil::XDataStrings(piece, app).value_or(host::StringList{}));
    g_routeMarkRebuild = {size, oblique};
    // The replacement carries the records, groups and measured lengths over and erases the piece.
    const int status = RuleComn_rootReplace(&MakeRouteMarkLine, piece, fittingPiece, made, groups,
                                            routeKind, mode != 0, false, false);
    g_routeMarkRebuild = {};
    if (status != 0 || made.empty() || made.front() == piece) {
        made.clear();
        return -1;
    }
    for (host::ObjectId id : made) {
        for (const auto& [app, record] : records)
            (void)hostutil::WriteXDataStrings(id, app, record);
        host::Point3d a;
        host::Point3d b;
        if (RuleComn_rootPoint(id, a, b, false) == 0)
            DuctCore_SetAttrValue(id, L"S304", host::Format(L"%lf", a.DistanceTo(b)));
    }
    return 0;
}

bool ReplaceSectionPieceAtFitting(host::ObjectId sectionPiece, host::ObjectId against,
                                  host::ObjectIdList& made)
{
    // A double-line piece drawn in a section drawing (a route drawn there, or carried over from
    // its plan) is rebuilt along its line by the duct engine, as plan pieces are at a fitting.
    if (!tarvo::PartNameOf(sectionPiece).starts_with(L"RTM"))
        return tarvo::duct::ReplacePieceAgainstSectionPart(sectionPiece, against, made);
    CAttributeData attributes;
    const bool round = attributes.GetValueAttID(sectionPiece, L"S016") == L"MARU";
    const double size = host::WtoF(attributes.GetValueAttID(sectionPiece, round ? L"S120" : L"S122"));
    constexpr int kDuctRoute = 2;
    return RebuildRouteLineAtFitting(sectionPiece, against, made, nullptr, kDuctRoute, 0, size,
                                     false) == 0;
}

}  // namespace tarvo::section::duct
