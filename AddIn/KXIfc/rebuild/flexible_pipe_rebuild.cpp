// The flexible refrigerant pipe: segments, elbows, one group, re-joined pieces, 3D models.
#include "AddIn/KXIfc/rebuild/flexible_pipe_rebuild.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/rebuild/fitting_placement.h"
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"
#include "AddIn/KXIfc/rebuild/rebuild_strings.h"
#include "AddIn/KXIfc/rebuild/record_entries.h"
#include "AddIn/KXIfc/rebuild/route_piece_bindings.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"

#include <cmath>
#include <cwchar>
#include <limits>

namespace kxifc {

namespace {

constexpr double kRefrigerantPi = 3.14159265358979323846;
constexpr wchar_t kRefrigerantElbowSize[] = L"15.88x15.88";
// The largest size or outer diameter a refrigerant size table may give (mm): past it a row is
// damaged, not a pipe.
constexpr double kMostRefrigerantSizeMm = 1000.0;

double PlanAngleBetween(const host::Point3d& from, const host::Point3d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kRefrigerantPi;
}

// p turned by 90 degrees about the line through v along axis.
host::Point3d TurnQuarterAbout(const host::Point3d& p, const host::Point3d& v,
                               const host::Point3d& axisEnd)
{
    double ax = axisEnd.x - v.x, ay = axisEnd.y - v.y, az = axisEnd.z - v.z;
    const double length = std::sqrt(ax * ax + ay * ay + az * az);
    if (length == 0.0)
        return p;
    ax /= length, ay /= length, az /= length;
    const double x = p.x - v.x, y = p.y - v.y, z = p.z - v.z;
    const double along = ax * x + ay * y + az * z;
    // Rodrigues' turn by 90 degrees: k x r plus the part along k.
    return {v.x + (ay * z - az * y) + ax * along, v.y + (az * x - ax * z) + ay * along,
            v.z + (ax * y - ay * x) + az * along};
}

// Layer, linetype, line weight and colour of the piece given to the part.
void TakeLineStyleOf(host::ObjectId piece, host::ObjectId part)
{
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    if (RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, weight, colour) == 0)
        KxComn_ExChangeProperties(part, layer.c_str(), linetype.c_str(), weight, colour, 0, 0);
}

struct FlexiblePipeRun {
    host::ObjectId group;
    host::ObjectIdList pieces;
    host::ObjectIdList elbows;
};

void AddToRunGroup(FlexiblePipeRun& run, host::ObjectId id)
{
    if (run.group.IsNull())
        (void)RootComn_CreateNewGroup(L"*", id, run.group, false);
    else {
        std::wstring name;
        (void)RootComn_AddGroupMember(run.group, id, name);
    }
}

// The elbow at v between p and n, after the piece at `index` of the run was made.
void MakeRefrigerantElbow(FlexiblePipeRun& run, std::size_t index, const host::Point3d& p,
                          const host::Point3d& v, const host::Point3d& n,
                          const RefrigerantSize& size)
{
    host::Point3d main, sub;
    const FittingPlacement placed = GetFittingPlacement(kPlacePart, {v, p, n}, main, sub);
    if (placed.view < 1)
        return;
    const host::ObjectId elbow = MakePipePart(rebuild_text::kRefrigerantElbow, L"01",
                                              kRefrigerantElbowSize, v,
                                              placed.angle * kRefrigerantPi / 180.0);
    if (elbow.IsNull())
        return;
    AddToRunGroup(run, elbow);
    host::StringList parameters = RefrigerantElbowParameters(
        size.diameter.value_or(0.0), RefrigerantBendAngle(p, v, n), placed.view);
    (void)MakeProgramPartsEntity(elbow, parameters, 7, placed.view, 1);
    if (placed.view != 1)
        (void)ReplaceLinkField(elbow, 5, host::Format(L"%02d", placed.view));
    (void)AppendRecordEntry(elbow, kxcomn::kAttributeApp, L"PROG|1|6|0|99|0|");
    if (placed.elbow != 0.0)
        (void)AppendRecordEntry(elbow, kxcomn::kAttributeApp,
                                host::Format(L"$3UA|%lf|6|1|99|1|", placed.elbow));
    TakeLineStyleOf(run.pieces[index], elbow);
    for (const std::size_t at : {index, index - 1}) {
        if (PieceKind(run.pieces[at]) != 1)
            continue;
        const host::ObjectIdList rebuilt = ReplaceRouteAt(run.pieces[at], elbow, true);
        if (!rebuilt.empty())
            run.pieces[at] = rebuilt.front();
    }
    run.elbows.push_back(elbow);
}

}  // namespace

RefrigerantSize NearestRefrigerantSize(const std::wstring& material, double nominalSize)
{
    const std::wstring system = IfcSetting(res::kSystemFolderKey);
    const std::wstring path = host::Format(L"%s\\%s\\%s-RT.csv", system.c_str(),
                                           rebuild_text::kMaterialFolder, material.c_str());
    RefrigerantSize nearest;
    // A table missing, empty or cut, or a size or diameter that is no number, would make the
    // elbow of no size or an infinite one without a word: each is said once, naming the table.
    // Parsed once while the file is unchanged: the rebuild asks at every refrigerant pipe.
    const auto shared = kxcomn::ReadSharedTable(host::PathArg(path), 0, L'|');
    if (!shared) {
        if (shared.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found; the refrigerant pipe has no size");
        return nearest;
    }
    const std::vector<kxcomn::NumberedRow>* rows = shared->get();
    if (rows->empty())
        kxcomn::WarnDataOnce(path + L": no size row; the refrigerant pipe has no size");
    const kxcomn::TableSite site{path, L"; the row is passed over"};
    const std::size_t usable = rows->size() - (kxcomn::SayIfCutShort(site, *rows) ? 1 : 0);
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < usable; ++i) {
        const kxcomn::NumberedRow& row = (*rows)[i];
        if (!kxcomn::HasFields(site, row, 3, L"size|material|outer diameter"))
            continue;
        const auto size = kxcomn::RealField(site, row, 1, L"size", 0.0, kMostRefrigerantSizeMm);
        const auto diameter =
            kxcomn::RealField(site, row, 3, L"outer diameter", 0.0, kMostRefrigerantSizeMm);
        if (!size || !diameter)
            continue;
        const double distance = std::fabs(*size - nominalSize);
        if (distance < best) {
            best = distance;
            nearest.sizeText = row.fields[0];
            nearest.diameter = *diameter;
        }
    }
    return nearest;
}

double RefrigerantBendAngle(const host::Point3d& p, const host::Point3d& v, const host::Point3d& n)
{
    host::Point3d previous = p, next = n;
    if (std::fabs(p.z - n.z) >= 0.5) {
        // The flatter leg stays; the other end is turned onto the plan about it.
        if (std::fabs(p.z - v.z) < std::fabs(n.z - v.z))
            next = TurnQuarterAbout(n, v, p);
        else
            previous = TurnQuarterAbout(p, v, n);
    }
    double angle = std::fabs(PlanAngleBetween(v, previous) - PlanAngleBetween(v, next));
    if (angle >= 180.0)
        angle -= 180.0;
    return angle;
}

host::StringList RefrigerantElbowParameters(double diameter, double bendAngle, int view)
{
    return {host::Format(L"D1:%lf", diameter), host::Format(L"D2:%lf", diameter), L"L1:0",
            L"L2:0", L"B:0", host::Format(L"R2:%lf", 50.0), host::Format(L"A2:%lf", bendAngle),
            L"複線PG:LJD420", host::Format(L"VsNo:%d", view), L"材質:0"};
}

void RebuildFlexiblePipe(const PipeRecord& record)
{
    if (!FlexiblePipeExportsBound() || record.connectPoints.size() < 2)
        return;
    std::vector<host::Point3d> vertices{record.connectPoints[0]};
    vertices.insert(vertices.end(), record.flexiblePoints.begin(), record.flexiblePoints.end());
    vertices.push_back(record.connectPoints[1]);
    const std::wstring standardParts = IfcSetting(res::kStandardPartsKey);
    const std::wstring table = host::Format(L"%s\\%s\\%s", standardParts.c_str(),
                                            rebuild_text::kPipeRouteFolder,
                                            record.partTable.c_str());
    const double nominal = record.nominalSizes.empty() ? 0.0 : record.nominalSizes.front();
    FlexiblePipeRun run;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const RefrigerantSize size = NearestRefrigerantSize(record.material, nominal);
        const host::ObjectId piece =
            MakePipePiece(table, vertices[i - 1], vertices[i], size.sizeText,
                          GNumberText(vertices[i - 1].z), record.material);
        // A piece not made leaves its place empty so that the elbows keep their neighbours.
        run.pieces.push_back(piece);
        if (!piece.IsNull())
            AddToRunGroup(run, piece);
        if (i >= 2 && !piece.IsNull())
            MakeRefrigerantElbow(run, i - 1, vertices[i - 2], vertices[i - 1], vertices[i], size);
    }
    host::ObjectIdList made;
    for (const host::ObjectId id : run.pieces)
        if (!id.IsNull())
            made.push_back(id);
    made.insert(made.end(), run.elbows.begin(), run.elbows.end());
    if (!made.empty())
        MakePieceModels(made, 2, true);
}

}  // namespace kxifc
