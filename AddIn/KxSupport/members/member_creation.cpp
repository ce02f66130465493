/*
 * Draws support members into the working drawing and afterwards reads, mirrors or trims them
 * through their object ids. CreateMember sets up a member in memory, appends it to model space and
 * only then mirrors it, because the mirror step reopens the member by the id that appending gives.
 * The mirroring calls differ only in the plane they build and share one helper. A flag common to
 * the whole module decides whether the member layer is switched on or off, so it has to be set
 * before the support's members are created.
 */
#include "AddIn/KxSupport/members/member_creation.h"

#include "AddIn/KxSupport/geom/drawing_tables.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"

#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <memory>

namespace kxsupport {

namespace {

// Keeps its value from one support to the next until it is set again; CreateMember applies it to
// the layer each time, and RecordMember passes it on with the level text.
bool g_nonStandard = false;

constexpr int kMemberTypeCode = 2;
// The degrees of a member's turn as the stored records give them (the full-precision pi reads
// them back).
constexpr double kReadPi = 3.141592653589793;

// An empty name skips the lookup and takes the default style, as does a name the drawing lacks.
std::wstring StyleOrDefault(host::Database& db, const std::wstring& style)
{
    if (!style.empty() && host::FindAecMemberStyle(db, style))
        return style;
    (void)host::AecDefaultMemberStyle(db);
    return host::kAecDefaultMemberStyle;
}

bool MirrorMember(host::ObjectId id, const host::Plane& mirror, host::Plane* plane)
{
    auto member = host::OpenForWrite<host::AecStructuralMember>(id);
    if (!member)
        return false;
    // The member keeps the flag and the plane, so its profile lies turned over.
    if (member->MirrorAcross(mirror) != host::Status::Ok)
        return false;
    // Written only after the mirror has succeeded, so on failure the caller's plane keeps its old
    // value.
    if (plane != nullptr)
        *plane = mirror;
    return true;
}

}  // namespace

void SetNonStandardSupport(bool nonStandard)
{
    g_nonStandard = nonStandard;
}

bool NonStandardSupport()
{
    return g_nonStandard;
}

bool CreateMember(const host::Point3d& start, const host::Point3d& end, const std::wstring& style,
                  double rotationDeg, int mirror, host::ObjectId& id)
{
    // Cleared first, so a failure before the append does not leave the caller with an earlier
    // member's id.
    id = {};
    host::ObjectId layer;
    if (!EnsureLayer(kSupportMemberLayer, layer)) {
        host::PrintF(L"\n画層(%s)の作成に失敗しました。", kSupportMemberLayer);
        return false;
    }
    (void)(g_nonStandard ? LayerOn(kSupportMemberLayer) : LayerOff(kSupportMemberLayer));
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto member = std::make_unique<host::AecStructuralMember>();
    (void)member->SetStyleName(StyleOrDefault(*db, style));
    (void)member->SetSectionFromStyle(true);
    (void)member->SetTypeCode(kMemberTypeCode);
    (void)member->SetAxis(start, end);
    (void)member->SetJustification(host::AecMember::kMiddleCentre);
    (void)member->SetLayer(kSupportMemberLayer);
    (void)member->SetRoll(rotationDeg / 180.0 * kPi);
    // Ownership passes on here and the local pointer is empty afterwards; later steps must go
    // through id.
    if (!AppendToModelSpace(std::move(member), id))
        return false;
    // The result is dropped: a member that was added but could not be mirrored still counts as
    // created.
    if (mirror != 0)
        (void)MirrorMemberX(id, start);
    return true;
}

bool MemberRotation(host::ObjectId id, double& degrees)
{
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member)
        return false;
    degrees = member->RollRad() / kReadPi * 180.0;
    return true;
}

bool MemberEndPoints(host::ObjectId id, host::Point3d& start, host::Point3d& end)
{
    auto member = host::OpenForRead<host::AecStructuralMember>(id);
    if (!member)
        return false;
    start = member->Start();
    end = member->End();
    return true;
}

bool MirrorMemberAcrossLine(host::ObjectId id, const host::Point3d& p1, const host::Point3d& p2,
                            host::Plane* plane)
{
    // The normal is the plain difference of the points and keeps its length: (0,0,0) and (100,0,0)
    // give the normal (100,0,0), the plane x = 0.
    return MirrorMember(id, {p1, p2 - p1}, plane);
}

bool MirrorMemberX(host::ObjectId id, const host::Point3d& point, host::Plane* plane)
{
    return MirrorMember(id, {point, host::Vector3d::kXAxis}, plane);
}

bool MirrorMemberZ(host::ObjectId id, const host::Point3d& point, host::Plane* plane)
{
    return MirrorMember(id, {point, host::Vector3d::kZAxis}, plane);
}

bool SetMemberEndPlane(host::ObjectId id, const host::Point3d& point, const host::Vector3d& normal,
                       int endKind)
{
    auto member = host::OpenForWrite<host::AecStructuralMember>(id);
    if (!member)
        return false;
    const int selector = endKind == kCutStart ? host::AecMember::kTrimStart
                         : endKind == kCutEnd ? host::AecMember::kTrimEnd
                                              : host::AecMember::kTrimNearerEnd;
    (void)member->TrimByPlane(point, normal, selector);
    return true;
}

}  // namespace kxsupport
