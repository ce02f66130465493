// The straight-piece connector: the choice by section and link kind, duct and general pieces,
// level pieces next to equipment, cable-rack risers, neighbours and their 3D blocks, and the end
// points of risers.
#include "AddIn/kx3dview/parts/connect_points.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/connect/connect_steps.h"
#include "AddIn/kx3dview/display/display_set.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwchar>

namespace kx3d {

namespace connect_steps {

// Returns -1 for a part without link fields, which matches neither kind 1 nor kind 4 in connect.
int LinkKindOf(const Ckx2dparts& part)
{
    return part.linkFields.empty() ? -1 : host::WtoI(part.linkFields.front());
}

// Leaves z out, so the vector (3, 4, 12) has a plan length of 5.
double PlanLength(const host::Vector3d& v)
{
    return std::hypot(v.x, v.y);
}

double FittingNumber(const Ckx2dparts& part, const wchar_t* key)
{
    return RecordNumber(part.parameter(key)).value_or(0.0);
}

std::wstring LengthText(double value)
{
    // The format writes six decimals, so 1250.5 becomes "1250.500000".
    wchar_t text[64];
    std::swprintf(text, 64, L"%lf", value);
    return text;
}

}  // namespace connect_steps

using namespace connect_steps;

namespace {

constexpr double kConnectDegree = 3.14159265358979323846 / 180.0;

// The 3D parameter as a number; none when the piece lacks it.
std::optional<double> PieceShapeNumber(const Ckx2dparts& part, const wchar_t* key)
{
    const auto found = part.shapeParameters.find(key);
    if (found == part.shapeParameters.end())
        return std::nullopt;
    return RecordNumber(found->second);
}

// The block reference's extents after it is turned as the transform says, on a copy: the
// neighbour in the drawing stays as it is.
std::optional<host::Extents3d> TurnedNeighbourExtents(const host::BlockReference& block,
                                             const host::Matrix3d& turn)
{
    // The constructor sets only the position and the block. Rotation, scale and normal are copied
    // one by one because the measured extents depend on them.
    host::BlockReference copy(block.Position(), block.BlockRecordId());
    (void)copy.SetRotationRad(block.RotationRad());
    (void)copy.SetScaleFactors(block.ScaleFactors());
    (void)copy.SetNormal(block.Normal());
    if (copy.TransformBy(turn) != host::Status::Ok)
        return std::nullopt;
    auto extents = copy.GeomExtents();
    return extents ? std::optional<host::Extents3d>(*extents) : std::nullopt;
}

}  // namespace

CpipeConnect::CpipeConnect(host::Database* database, Ckx2dparts* piece)
    : m_database(database), m_piece(piece)
{
}

CpipeConnect::~CpipeConnect() = default;  // the open neighbour blocks close themselves, once

// Returns true when the piece should be built again; connectionPass leaves the first-pass model in
// place on false. Every branch reads connections 0 and 1, hence the test for two of them. A round
// piece of kind 1 needs its connected neighbours loaded beforehand, while the other branches load
// their own.
bool CpipeConnect::connect()
{
    if (m_piece == nullptr || m_piece->connections.size() < 2)
        return false;
    const int kind = LinkKindOf(*m_piece);
    if (m_piece->isRoundPart() && kind == 1) {
        for (int end = 0; end < 2; ++end)
            if (!m_piece->connections[end].connectedHandle.empty() && !loadNeighbour(end))
                return false;
        return connectRoundPiece();
    }
    return kind == 4 ? connectRackPiece() : connectPiece();
}

// Compares x and y only. Offsets of 0.6 in both give a distance of about 0.85 and count as the
// same place; offsets of 0.8 give about 1.13 and do not.
bool CpipeConnect::samePlanPosition(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) < 1.0;
}

// Accepts text that begins with a digit, or with a minus and a digit, and reads as far as the
// number goes: "-12.5mm" gives -12.5. Text such as "+5", ".5" or one with a leading blank is
// refused, and out is then left unchanged.
bool CpipeConnect::parseNumber(const std::wstring& text, double& out)
{
    if (text.empty())
        return false;
    std::size_t digit = 0;
    if (text[0] == L'-') {
        if (text.size() < 2)
            return false;
        digit = 1;
    }
    if (text[digit] < L'0' || text[digit] > L'9')
        return false;
    out = std::wcstod(text.c_str(), nullptr);
    return true;
}

// A piece whose reference does not open counts as no riser symbol, so connectPiece leaves it
// alone.
bool CpipeConnect::isRiserSymbol() const
{
    auto reference = m_piece->openReference();
    return reference && CdispEntity::blockNameOf(*reference).find(L"RBS-") != std::wstring::npos;
}

// Writes the fitted geometry into the piece's own record, from which the rebuild then works;
// nothing is drawn here. Racks keep their length under L and the other pieces under L1.
void CpipeConnect::applyPiece(const host::Point3d& start, double length, double angle,
                              double slope, bool rackKey)
{
    m_piece->position = start;
    m_piece->shapeParameters[rackKey ? L"L" : L"L1"] = LengthText(length);
    m_piece->rotation = angle;
    m_piece->tilt = slope;
}

host::Opened<host::BlockReference> CpipeConnect::find3dBlock(const std::wstring& handle) const
{
    // The name the builder gives the neighbour's block in this run.
    const std::wstring name = Part3dNamesOf(handle, {}).block;
    if (m_database == nullptr)
        return host::Opened<host::BlockReference>(host::Status::NullId);
    auto block = blockRecordByName(*m_database, name, host::OpenMode::Read);
    if (!block)
        return host::Opened<host::BlockReference>(host::Status::KeyNotFound);
    const host::ObjectIdList references = block->BlockReferenceIds();
    // The reference ids have been copied out, so the definition can be closed before a reference
    // is opened.
    block.Close();
    if (references.empty())
        return host::Opened<host::BlockReference>(host::Status::KeyNotFound);
    // When the block has several references, the first in the list stands for the neighbour.
    return host::OpenForRead<host::BlockReference>(references.front());
}

// Loads the neighbour at one end at most once and remembers the outcome. An open end also returns
// true but leaves its neighbour pointer null, so callers have to test the pointer before using it.
// The reference end is set in both cases, since riserEnds reads it.
bool CpipeConnect::loadNeighbour(int end)
{
    const Ckx2dparts::ConnectInfo& info = m_piece->connections[static_cast<std::size_t>(end)];
    if (m_loads[end] == Load::NotTried)
        m_referenceEnds[end] = info.worldPoint;
    if (info.connectedHandle.empty())
        return true;
    if (m_loads[end] != Load::NotTried)
        return m_loads[end] == Load::Loaded;
    // Set to Failed in advance, so that each early return below is remembered as a failure and a
    // second call does not try again.
    m_loads[end] = Load::Failed;
    auto neighbour = std::make_unique<Ckx2dparts>(m_database, info.connectedHandle);
    if (!neighbour->load())
        return false;
    // The end keeps the plan position of the connection but takes its height from the neighbour's
    // record.
    m_referenceEnds[end].z = neighbour->position.z;
    const bool equipment = neighbour->isEquipmentPart();
    m_neighbours[end] = std::move(neighbour);
    // Equipment needs no 3D block here, because riserEnds finds its end from the connection
    // points.
    if (equipment) {
        m_loads[end] = Load::Loaded;
        return true;
    }
    // Dispatch runs on a copy, so the neighbour's record stays as it was loaded for the later
    // reads of its attributes and parameters.
    Ckx2dparts prepared = *m_neighbours[end];
    if (!prepared.dispatch())
        return false;
    auto block = find3dBlock(info.connectedHandle);
    if (!block)
        return false;
    // The block stays open until the connector is destroyed, as riserEnds measures it later.
    m_blocks[end].emplace(std::move(block));
    m_loads[end] = Load::Loaded;
    return true;
}

bool CpipeConnect::connectPiece()
{
    const host::Point3d c0 = m_piece->connections[0].worldPoint;
    const host::Point3d c1 = m_piece->connections[1].worldPoint;
    // Connection points at least 1 apart in plan make a level piece; closer together, they are the
    // two ends of a riser.
    if (std::hypot(c1.x - c0.x, c1.y - c0.y) >= 1.0)
        return connectLevelPiece();
    // The order matters: riserEnds reads the reference ends, neighbours and blocks that the two
    // loads fill in. A false here keeps the first-pass model.
    if (!isRiserSymbol() || !loadNeighbour(0) || !loadNeighbour(1) || !riserEnds())
        return false;
    host::Point3d& p0 = m_ends[0];
    const host::Point3d& p1 = m_ends[1];
    const host::Vector3d d = p1 - p0;
    const bool samePlan = samePlanPosition(p0, p1);
    // With both ends at one plan position the direction between them has no meaning, so the piece
    // keeps its own rotation.
    double angle = samePlan ? m_piece->rotation : std::atan2(d.y, d.x);
    // A rising piece has a negative slope: with d = (0, 0, 3000) it is -90 degrees, in radians.
    const double slope = -std::atan2(d.z, PlanLength(d));
    const auto w = PieceShapeNumber(*m_piece, L"W1");
    if (!w)
        return false;
    // A round piece has one size, so W1 serves for both; only other sections must also have H1.
    double h = *w;
    if (!m_piece->isRoundPart()) {
        const auto h1 = PieceShapeNumber(*m_piece, L"H1");
        if (!h1)
            return false;
        h = *h1;
    }
    if (samePlan && !m_piece->isRoundPart()) {
        angle = m_piece->rotation;
        // The start moves by half of the final H1 along the piece's direction, forwards when it
        // rises and backwards when it falls. With W1 400 and H1 200 the shift is 100; when the
        // placement parameter is "1" the two sizes change places and the shift becomes 200. The
        // length is not affected, because d was taken before the shift.
        double shift = h / 2;
        if (m_piece->parameter(LoadText(res::kStandalonePlacement)) == L"1") {
            m_piece->shapeParameters[L"H1"] = LengthText(*w);
            m_piece->shapeParameters[L"W1"] = LengthText(h);
            shift = *w / 2;
        }
        const host::Vector3d along(std::cos(angle), std::sin(angle), 0);
        p0 = p1.z >= p0.z ? p0 + along * shift : p0 - along * shift;
    }
    applyPiece(p0, d.Length(), angle, slope, false);
    return true;
}

// A connected neighbour that does not load ends the attempt. Next to equipment the piece is laid
// flat, with the plan distance between its connection points as length and its height read from
// its own attribute; without equipment the record is left as it is.
bool CpipeConnect::connectLevelPiece()
{
    bool equipment = false;
    for (int end = 0; end < 2; ++end) {
        if (m_piece->connections[end].connectedHandle.empty())
            continue;
        if (!loadNeighbour(end))
            return false;
        equipment = equipment || (m_neighbours[end] && m_neighbours[end]->isEquipmentPart());
    }
    if (equipment) {
        const host::Vector3d d =
            m_piece->connections[1].worldPoint - m_piece->connections[0].worldPoint;
        m_piece->shapeParameters[L"L1"] = LengthText(PlanLength(d));
        m_piece->tilt = 0.0;
        m_piece->position.z = m_piece->attributeNumber(Env().z);
    }
    return true;
}

bool CpipeConnect::connectLevelRackPiece()
{
    bool equipment = false;
    // Unlike connectLevelPiece, a neighbour that does not load is only left out of the equipment
    // test and does not end the attempt.
    for (int end = 0; end < 2; ++end)
        if (!m_piece->connections[end].connectedHandle.empty() && loadNeighbour(end))
            equipment = equipment || (m_neighbours[end] && m_neighbours[end]->isEquipmentPart());
    if (equipment) {
        const host::Vector3d d =
            m_piece->connections[1].worldPoint - m_piece->connections[0].worldPoint;
        m_piece->shapeParameters[L"L1"] = LengthText(PlanLength(d));
        m_piece->tilt = 0.0;
        m_piece->position.z = m_piece->attributeNumber(Env().z);
    }
    return true;
}

bool CpipeConnect::connectRackPiece()
{
    const host::Point3d c0 = m_piece->connections[0].worldPoint;
    const host::Point3d c1 = m_piece->connections[1].worldPoint;
    if (std::hypot(c1.x - c0.x, c1.y - c0.y) >= 1.0)
        return connectLevelRackPiece();
    if (!loadNeighbour(0) || !loadNeighbour(1))
        return false;
    const Cenv3d& env = Env();
    const double h = m_piece->attributeNumber(env.ductHeight);
    // A rack without a width or height cannot be placed. These tests come first, so riserEnds
    // works out the ends only for a piece that has both.
    if (m_piece->attributeNumber(env.ductWidth) == 0.0 || h == 0.0 || !riserEnds())
        return false;
    // The loads above succeed for an open end too, so the null pointers tell which ends have a
    // neighbour.
    const bool loaded0 = m_neighbours[0] != nullptr, loaded1 = m_neighbours[1] != nullptr;
    host::Point3d& p0 = m_ends[0];
    const host::Point3d& p1 = m_ends[1];
    const bool round = m_piece->isRoundPart();
    if (!(loaded0 && loaded1)) {
        // The direction comes from the one neighbour there is, end 0 before end 1, or from the
        // piece itself when both ends are open.
        const double angle = loaded0   ? m_neighbours[0]->rotation
                             : loaded1 ? m_neighbours[1]->rotation
                                       : m_piece->rotation;
        const host::Vector3d along(std::cos(angle), std::sin(angle), 0);
        double length = 0.0;
        if (samePlanPosition(p0, p1) && !round) {
            // The start is put at the lower end, so the length runs upwards. With p0 at 3000 and
            // p1 at 1000 the length is 2000 and the start moves down to 1000.
            if (p1.z < p0.z) {
                p0 = p0 - along * (h / 2);
                length = p0.z - p1.z;
                p0.z = p1.z;
            } else {
                p0 = p0 + along * (h / 2);
                length = p1.z - p0.z;
            }
        }
        m_piece->directionFlag = false;
        applyPiece(p0, length, angle, m_piece->tilt, true);
        m_piece->version = 1;
        return true;
    }
    const host::Vector3d d = p1 - p0;
    // End 1 gives the direction unless it is equipment; then end 0 does, even if that is equipment
    // as well.
    const double angle = m_neighbours[1]->isEquipmentPart() ? m_neighbours[0]->rotation
                                                            : m_neighbours[1]->rotation;
    const double slope = -std::atan2(d.z, PlanLength(d));
    const host::Vector3d along(std::cos(angle), std::sin(angle), 0);
    // Length and slope use d from before this shift, so they still describe the line between the
    // two measured ends.
    p0 = p1.z < p0.z ? p0 - along * (h / 2) : p0 + along * (h / 2);
    m_piece->directionFlag = false;
    applyPiece(p0, d.Length(), angle, slope, true);
    m_piece->version = 1;
    // The colour follows the first neighbour that is no equipment; between two pieces of equipment
    // the rack keeps its own.
    if (!m_neighbours[0]->isEquipmentPart())
        m_piece->colour = m_neighbours[0]->colour;
    else if (!m_neighbours[1]->isEquipmentPart())
        m_piece->colour = m_neighbours[1]->colour;
    return true;
}

// Works out both ends of the piece into m_ends. Both neighbours must have been through
// loadNeighbour before, since an end with something connected starts from its reference end. On
// false m_ends may be only partly filled, and callers then leave the piece alone.
bool CpipeConnect::riserEnds()
{
    const Cenv3d& env = Env();
    const Ckx2dparts::ConnectInfo& first = m_piece->connections[0];
    const Ckx2dparts::ConnectInfo& second = m_piece->connections[1];
    if (first.connectedHandle.empty() && second.connectedHandle.empty()) {
        m_ends = {first.worldPoint, second.worldPoint};
        if (!samePlanPosition(m_ends[0], m_ends[1])) {
            m_ends[0].z = m_ends[1].z = m_piece->position.z;
            return true;
        }
        // With nothing connected, the heights come from the settings and the piece's own
        // attributes. These two defaults hold when the z attribute is empty.
        m_ends[0].z = env.vertPipeBottomHeight;
        m_ends[1].z = m_piece->floorHeight();
        const std::wstring z = m_piece->attribute(env.z);
        if (!z.empty()) {
            m_ends[0].z = RecordNumber(z).value_or(0.0);
            // The length may be "+" for the floor height, "-" for the bottom height, or a number
            // counted from the start: z 2500 with length -300 puts the end at 2200. An empty
            // length keeps the floor height set above.
            const std::wstring length = m_piece->attribute(env.length);
            if (length == L"+")
                m_ends[1].z = m_piece->floorHeight();
            else if (length == L"-")
                m_ends[1].z = env.vertPipeBottomHeight;
            else if (!length.empty())
                m_ends[1].z = m_ends[0].z + RecordNumber(length).value_or(0.0);
        }
        return true;
    }
    for (int end = 0; end < 2; ++end) {
        const int other = 1 - end;
        // An open end stays at its own connection point, while the other end is still measured on
        // its neighbour.
        if (m_piece->connections[end].connectedHandle.empty() || m_neighbours[end] == nullptr) {
            m_ends[end] = m_referenceEnds[end];
        } else if (m_neighbours[end]->isEquipmentPart()) {
            m_ends[end] = m_referenceEnds[end];
            // For equipment the reference end is only a first guess, which is snapped to a
            // connection point; finding none fails the whole piece.
            CpipeConnect::_cptlist points(*m_neighbours[end], m_neighbours[end]->pipeTableFile());
            if (!points.snapToConnectPoint(m_ends[end], m_piece->position.z))
                return false;
        } else if (!m_blocks[end] || !solidEndPoint(**m_blocks[end], m_referenceEnds[other],
                                                    m_referenceEnds[end], m_ends[end], end)) {
            return false;
        }
    }
    return true;
}

// Finds where the neighbour's body ends in the direction from b, this end, towards a, the other
// end. The neighbour is turned so that this direction lies along X, its largest x is taken, and
// the point is turned back.
bool CpipeConnect::solidEndPoint(const host::BlockReference& block, const host::Point3d& a,
                                 const host::Point3d& b, host::Point3d& out, int end)
{
    const host::Vector3d v = a - b;
    const double plan = PlanLength(v);
    // Guards the division below and sends directions that are nearly vertical to their own rules.
    if (plan < 1.0)
        return verticalEndPoint(block, a, b, out, end);
    const double angle = std::atan2(v.y, v.x);
    const double tilt = std::atan(v.z / plan);
    const host::Vector3d z(0, 0, 1), minusY(0, -1, 0);
    const host::Point3d at = block.Position();
    // The right-hand rotation acts first: it turns the direction into the XZ plane, and the second
    // then takes out the tilt. In the other order the tilt axis would not be square to the
    // direction.
    const host::Matrix3d turn = host::Matrix3d::Rotation(-tilt, minusY, at) *
                                host::Matrix3d::Rotation(-angle, z, at);
    const auto extents = TurnedNeighbourExtents(block, turn);
    if (!extents)
        return false;
    // Only x comes from the extents. As y and z are those of b, turning back about b puts the
    // result on the line through b in the measured direction.
    out = host::Point3d(extents->Max().x, b.y, b.z);
    out = host::Matrix3d::Rotation(angle, z, b) * (host::Matrix3d::Rotation(tilt, minusY, b) * out);
    return true;
}

// Tries three rules in turn: lengths computed from the parameters of an LJD440 fitting, an offset
// for rack neighbours with a bend angle, and last the top or bottom of the neighbour's extents.
// The x and y of b are kept throughout.
bool CpipeConnect::verticalEndPoint(const host::BlockReference& block, const host::Point3d& a,
                                    const host::Point3d& b, host::Point3d& out, int end)
{
    const auto custom = ConfigData(L"CUSTOM", L"CUSTOMNAME");
    const bool variant = custom && *custom == L"RVM";
    const Ckx2dparts* neighbour = m_neighbours[end].get();
    // True when this end lies below the other one, so the piece leaves the neighbour upwards.
    const bool rising = b.z < a.z;
    double h = 0.0, h3 = 0.0, h4 = 0.0;
    int vsNo = 0;
    if (neighbour != nullptr && neighbour->parameters.size() > 10 &&
        host::EqualCaseless(neighbour->parameter(L"複線PG"), L"LJD440")) {
        const double d2 = FittingNumber(*neighbour, L"D2");
        const double a2 = FittingNumber(*neighbour, L"A2") * kConnectDegree;
        const double l1 = FittingNumber(*neighbour, L"L1");
        vsNo = static_cast<int>(FittingNumber(*neighbour, L"VsNo"));
        const double a2Degrees = FittingNumber(*neighbour, L"A2");
        // Values outside these ranges leave h at 0, which passes the neighbour on to the later
        // rules.
        if (d2 > 0.5 && a2Degrees > 0.5 && a2Degrees < 45.1 && l1 > 0.5) {
            // With D2 100, A2 45 and L1 50, h is 120.71, h3 is 70.71 and h4 is 170.71; h3 and h4
            // always add up to twice h.
            h = d2 * std::sin(a2) + l1;
            h3 = d2 / 2 * std::tan(a2 / 2) + l1;
            h4 = 2 * h - h3;
        }
    }
    if (h > 0.5) {
        out = b;
        if (variant)
            out.z = rising ? b.z + h : b.z - h;
        else if (vsNo == 3)
            out.z = rising ? b.z + h4 : b.z - h3;
        else if (vsNo == 4)
            out.z = rising ? b.z + h3 : b.z - h4;
        else
            return false;  // no rule for this variant: the piece keeps its first-pass model
        return true;
    }
    if (LinkKindOf(*m_piece) == 4 && neighbour != nullptr && neighbour->linkFields.size() > 4 &&
        (host::WtoI(neighbour->linkFields[2]) == 3 || host::WtoI(neighbour->linkFields[2]) == 4)) {
        double s = 0.0, angle = 0.0;
        const std::wstring ssp1 = neighbour->attribute(L"SSP1");
        if (!ssp1.empty()) {
            // Empty pieces from repeated blanks are dropped, so the second entry really is the
            // second value: "400  100" gives a height of 100 and s of 50.
            host::StringList parts;
            for (const std::wstring& part : host::Split(ssp1, L" "))
                if (!host::Trim(part).empty())
                    parts.push_back(host::Trim(part));
            double height = 0.0;
            if (parts.size() >= 2 && !parseNumber(parts[1], height))
                height = 0.0;
            s = height / 2;
            const std::wstring ssp2 = neighbour->attribute(L"SSP2");
            angle = ssp2.empty() ? 90.0 : RecordNumber(ssp2).value_or(90.0);
            // An angle outside the range above 0 up to 90 counts as 90, and 90 leaves the end to
            // the extents below.
            if (angle <= 0 || angle > 90)
                angle = 90.0;
        }
        if (angle != 90.0) {
            // With an angle of 60 and s of 50, d is tan 30 times 60 plus 10, about 44.64, so a
            // rising piece starts about 94.64 above b.
            const double d = std::fabs(std::tan(angle * kConnectDegree / 2) * (s + 10)) + 10;
            out = host::Point3d(b.x, b.y, rising ? b.z + d + s : b.z - d + s);
            return true;
        }
    }
    const auto extents = block.GeomExtents();
    if (!extents)
        return false;
    // A rising piece starts at the neighbour's top and a falling one at its bottom.
    out = host::Point3d(b.x, b.y, rising ? extents->Max().z : extents->Min().z);
    return true;
}

}  // namespace kx3d
