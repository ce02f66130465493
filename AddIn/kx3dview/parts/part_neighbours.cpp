// The record's questions about its neighbours: whether a route end piece ends it, whether a
// neighbouring duct piece has the other shape, the true length of a sloped piece, and points
// turned by a neighbour's own 3D rotation.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/parts/part_points.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/plane.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_lookups.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>
#include <limits>
#include <set>

namespace kx3d {

namespace {

// The parts whose neighbour question is open in the conversion under way, by handle.
std::set<std::wstring>& PartsBeingAsked()
{
    static std::set<std::wstring> asked;
    return asked;
}

class AskingPart {
public:
    explicit AskingPart(const std::wstring& handle)
        : m_handle(handle), m_added(PartsBeingAsked().insert(handle).second)
    {
    }
    ~AskingPart()
    {
        if (m_added)
            PartsBeingAsked().erase(m_handle);
    }
    AskingPart(const AskingPart&) = delete;
    AskingPart& operator=(const AskingPart&) = delete;

private:
    std::wstring m_handle;
    bool m_added;
};

// A KX_ROTATE3D rotation: elements first to first + 6; none when short or not numbers, and for
// the first rotation when its angle is 0 (the part is not turned).
std::optional<PartRotation> RotationAt(const host::StringList& record, std::size_t first)
{
    if (record.size() < first + 7)
        return std::nullopt;
    double v[7];
    for (std::size_t i = 0; i < 7; ++i) {
        const auto number = RecordNumber(record[first + i]);
        if (!number)
            return std::nullopt;
        v[i] = *number;
    }
    if (first == 0 && v[0] == 0.0)
        return std::nullopt;
    return PartRotation{v[0], host::Vector3d(v[1], v[2], v[3]), host::Point3d(v[4], v[5], v[6])};
}

host::Point3d Turned(const PartRotation& r, const host::Point3d& p)
{
    return host::Matrix3d::Rotation(r.angle, r.axis, r.base) * p;
}

bool OptionSaysBottom()
{
    const auto option = ConfigData(L"ｵﾌﾟｼｮﾝ", L"ROUTE3D");
    return option && option->find(L",Bottom") != std::wstring::npos;
}

// The neighbour's record read without its own connection matching; false when it does not read.
bool ReadNeighbour(Ckx2dparts& neighbour)
{
    auto reference = neighbour.openReference();
    return reference && neighbour.read(*reference) && neighbour.readConnections(*reference);
}

// The translation of the neighbour's placement once it is converted; none when it is not.
std::optional<host::Point3d> ConvertedOrigin(Ckx2dparts& neighbour)
{
    if (!neighbour.dispatch())
        return std::nullopt;
    const auto m = neighbour.placementTransform();
    if (!m)
        return std::nullopt;
    return host::Point3d((*m)(0, 3), (*m)(1, 3), (*m)(2, 3));
}

}  // namespace

namespace {

using NeighbourQuestions = std::vector<std::pair<std::wstring, bool>>;

// The question lists of the neighbours being learnt, innermost last: each notes every question
// its conversion asks, directly or through the neighbours it learns in turn.
std::vector<NeighbourQuestions*>& QuestionListsOpen()
{
    static std::vector<NeighbourQuestions*> open;
    return open;
}

void NoteQuestion(const std::wstring& handle, bool refused)
{
    for (NeighbourQuestions* list : QuestionListsOpen())
        list->emplace_back(handle, refused);
}

class NotingQuestions {
public:
    explicit NotingQuestions(NeighbourQuestions& list) { QuestionListsOpen().push_back(&list); }
    ~NotingQuestions() { QuestionListsOpen().pop_back(); }
    NotingQuestions(const NotingQuestions&) = delete;
    NotingQuestions& operator=(const NotingQuestions&) = delete;
};

// Whether kept facts hold for the parts being asked now: every question their conversion asked
// would be refused, or not, as it was.
bool HoldsForPartsAsked(const NeighbourFacts& facts)
{
    for (const auto& [handle, refused] : facts.questions)
        if ((PartsBeingAsked().count(handle) != 0) != refused)
            return false;
    return true;
}

// Reads and converts the neighbour as the question does, noting what its conversion left as the
// insulation allowance; the allowance the caller had stays when the conversion set none.
NeighbourFacts LearnNeighbour(host::Database* database, const std::wstring& handle)
{
    NeighbourFacts facts;
    Ckx2dparts neighbour(database, handle);
    if (!neighbour.load() || neighbour.linkFields.empty() || neighbour.linkFields.front() != L"2")
        return facts;
    const double before = InsulationAllowance();
    InsulationAllowance() = std::numeric_limits<double>::quiet_NaN();  // marks "not set"
    facts.converted = neighbour.dispatch();
    facts.setsAllowance = !std::isnan(InsulationAllowance());
    facts.allowance = facts.setsAllowance ? InsulationAllowance() : 0.0;
    InsulationAllowance() = facts.setsAllowance ? facts.allowance : before;
    if (facts.converted)
        facts.shape = neighbour.attribute(Env().ductKakuMaru);
    return facts;
}

// The neighbour's facts, learnt once a pass while the drawing stays unchanged and the parts being
// asked answer its own questions the same. A kept answer leaves the allowance as its conversion
// left it and counts its questions as asked again.
NeighbourFacts NeighbourFactsOf(host::Database* database, const std::wstring& handle)
{
    if (database != nullptr) {
        const NeighbourFacts* kept = FindNeighbourFacts(*database, handle);
        if (kept != nullptr && HoldsForPartsAsked(*kept)) {
            if (kept->setsAllowance)
                InsulationAllowance() = kept->allowance;
            for (const auto& [asked, refused] : kept->questions)
                NoteQuestion(asked, refused);
            return *kept;
        }
    }
    const std::uint64_t stampBefore = database != nullptr ? database->ChangeCount() : 0;
    NeighbourQuestions questions;
    NeighbourFacts facts;
    {
        const NotingQuestions noting(questions);
        facts = LearnNeighbour(database, handle);
    }
    facts.questions = std::move(questions);
    // Facts whose learning changed the drawing are learnt again next time.
    if (database != nullptr && database->ChangeCount() == stampBefore)
        KeepNeighbourFacts(*database, handle, facts);
    return facts;
}

}  // namespace

bool Ckx2dparts::isRouteEndPiece() const
{
    const host::ObjectId id = objectId();
    if (!openReference())
        return false;
    const auto fields = AttLinkData(id);
    return fields && !fields->empty() && host::EqualCaseless(fields->front(), L"2") &&
           attribute(L"SBNM") == L"端部";
}

bool Ckx2dparts::neighbourIsOtherDuctPiece(int index) const
{
    if (!isDuctPart() || index < 0 || static_cast<std::size_t>(index) >= connections.size())
        return false;
    const std::wstring& handle = connections[static_cast<std::size_t>(index)].connectedHandle;
    if (handle.empty())
        return false;
    const bool refused = PartsBeingAsked().count(handle) != 0;
    NoteQuestion(handle, refused);
    if (refused)
        return false;
    const AskingPart asking(m_handle);
    const NeighbourFacts facts = NeighbourFactsOf(database, handle);
    if (!facts.converted || (version != 1 && version != 2))
        return false;
    const std::wstring& shape = facts.shape;
    if (shape == L"MARU")
        return !isRoundPart();
    if (shape == L"KAKU")
        return !isRectangularDuct();
    return false;
}

bool Ckx2dparts::trimLength(double& length)
{
    const host::ObjectId id = objectId();
    {
        auto reference = openReference();
        if (!reference || KxComn_GetRootType(id, reference.get()) != 1)
            return false;
    }
    const host::StringList zdir = ReadPlacementRecord(id, kZDir3dApp);
    if (zdir.empty())
        return false;
    if (hostutil::HasXData(id, kSlope3dApp))
        return true;
    tilt = 0.0;

    std::vector<host::Point3d> ownPoints, lengthPoints;
    {
        auto reference = openReference();
        ownPoints = PartPointsOnLayer(*reference, KXCONECT_LAYER);
        lengthPoints = PartPointsOnLayer(*reference, KXLENGTH_LAYER);
    }
    if (connections.size() > 1 && !connections[1].connectedHandle.empty() && !ownPoints.empty()) {
        host::Point3d p0 = ownPoints.front();
        if (rotatePointByNeighbour(m_handle, p0, 1)) {
            Ckx2dparts neighbour(database, connections[1].connectedHandle);
            std::vector<host::Point3d> theirs;
            if (auto reference = neighbour.openReference())
                theirs = PartPointsOnLayer(*reference, KXCONECT_LAYER);
            if (!theirs.empty()) {
                host::Point3d q = theirs.front();
                if (theirs.size() == 2 && ownPoints.size() > 1 &&
                    theirs[1].DistanceTo(ownPoints[1]) < theirs[0].DistanceTo(ownPoints[1]))
                    q = theirs[1];
                if (rotatePointByNeighbour(neighbour.handleText(), q, 1)) {
                    length = p0.DistanceTo(q);
                    return true;
                }
            }
        }
    }
    const auto normal = ReadZDir3d(zdir);
    if (!normal || lengthPoints.size() < 2)
        return false;
    const double d = attributeNumber(L"S304") - length;
    const host::Point3d& first = lengthPoints[0];
    const host::Point3d& second = lengthPoints[1];
    // The second point moved along z onto the plane through the first with the normal.
    const host::Vector3d n = *normal;
    host::Point3d projected = second;
    if (std::abs(n.z) > 1e-12)
        projected.z = first.z - (n.x * (second.x - first.x) + n.y * (second.y - first.y)) / n.z;
    length = first.DistanceTo(projected) - d;
    return true;
}

bool Ckx2dparts::rotatePointByNeighbour(const std::wstring& handle, host::Point3d& point,
                                        int mode) const
{
    if (handle.empty())
        return false;
    Ckx2dparts neighbour(database, handle);
    const host::ObjectId id = neighbour.objectId();
    if (id.IsNull())
        return false;
    const host::StringList record = ReadPlacementRecord(id, kRotate3dApp);
    auto rotation = RotationAt(record, 0);
    if (!rotation)
        return false;
    ReadNeighbour(neighbour);
    const int ductVersion = host::WtoI(neighbour.parameter(Env().ductVersion));
    if (ductVersion == 6 && record.size() > 13) {
        if (auto second = RotationAt(record, 7)) {
            rotation = second;
            rotation->base = host::Point3d(neighbour.position.x, neighbour.position.y,
                                           neighbour.attributeNumber(Env().z));
        }
    }
    if (mode == 2 && ductVersion != 5 && ductVersion != 6)
        return false;
    if (mode == 1)
        point.z = rotation->base.z;
    point = Turned(*rotation, point);
    return true;
}

bool Ckx2dparts::rotateByNeighbour(const std::wstring& handle, host::Point3d& out, int mode,
                                   const host::Point3d& a, const host::Point3d& b) const
{
    Ckx2dparts neighbour(database, handle);
    const host::ObjectId id = neighbour.objectId();
    if (id.IsNull())
        return false;
    const host::StringList record = ReadPlacementRecord(id, kRotate3dApp);
    auto rotation = RotationAt(record, 0);
    if (!rotation || !ReadNeighbour(neighbour))
        return false;
    host::Point3d result = a;
    const int n = host::WtoI(neighbour.parameter(Env().ductVersion));
    if (n == 6 && record.size() >= 14)
        if (auto second = RotationAt(record, 7))
            rotation = second;
    if (n == 5 || n == 6) {
        const auto origin = ConvertedOrigin(neighbour);
        if (!origin)
            return false;
        rotation->base = *origin;
        if (mode == 0)
            result = n == 5 ? b : a;
        else
            result = n == 5 ? a : b;
    } else if (!OptionSaysBottom()) {
        const host::StringList centre = ReadPlacementRecord(id, kCenter3dApp);
        const std::wstring c = !centre.empty() ? centre.front() : neighbour.parameter(L"H1");
        if (!c.empty())
            rotation->base.z += host::WtoF(c) / 2;
    }
    out = Turned(*rotation, result);
    return true;
}

bool Ckx2dparts::rotatedEndPoint(int index, host::Point3d& out) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= connections.size())
        return false;
    const ConnectInfo& c = connections[static_cast<std::size_t>(index)];
    if (c.connectedHandle.empty())
        return false;
    Ckx2dparts neighbour(database, c.connectedHandle);
    const host::ObjectId id = neighbour.objectId();
    if (id.IsNull())
        return false;
    const host::StringList record = ReadPlacementRecord(id, kRotate3dApp);
    auto rotation = RotationAt(record, 0);
    if (!rotation || !ReadNeighbour(neighbour))
        return false;
    host::Point3d w = c.worldPoint;
    const std::wstring versionText = neighbour.parameter(Env().ductVersion);
    const int n = host::WtoI(versionText);
    if (!versionText.empty() && (n == 5 || n == 6)) {
        if (n == 6 && record.size() >= 14)
            if (auto second = RotationAt(record, 7))
                rotation = second;
        const auto origin = ConvertedOrigin(neighbour);
        if (!origin)
            return false;
        rotation->base = *origin;
        if ((n == 5 && index == 0) || (n == 6 && index == 1)) {
            double t = host::WtoF(neighbour.parameter(L"A2")) * 3.141592653589793 / 180.0;
            if (n == 5)
                t = -t;
            w.z -= std::tan(t) * w.DistanceTo(c.connectedWorldPoint);
        }
    }
    out = Turned(*rotation, w);
    return true;
}

}  // namespace kx3d
