// Reading a plan part into its record: the link, attribute and fitting-parameter records, the
// insertion point (with the height attribute and the fitting corrections of four codes), and
// the connection points and centre line of the block definition.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/connection_heights.h"
#include "AddIn/kx3dview/parts/part_points.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"
#include "hostutil/xdata_core.h"
#include "hostutil/xdata_find.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

#include <cmath>

namespace kx3d {

namespace {

constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";
// Read from the block definition, and only when the reference itself gave no parameter.
constexpr wchar_t kProgPartsApp[] = L"KX_PROG_PARTS";

// "key:value" elements into the map; pairs with an empty side are not kept.
void ReadKeyValues(const host::StringList& elements, ParameterMap& out)
{
    for (const std::wstring& element : elements) {
        const host::StringList fields = SplitTrimmed(element, L':');
        // Only the first two fields count, so "a:b:c" gives a the value "b"; a key that comes
        // again replaces the earlier value.
        if (fields.size() >= 2 && !fields[0].empty() && !fields[1].empty())
            out[fields[0]] = fields[1];
    }
}

// A missing key reads as 0, so a fitting without Z2 is shifted as one whose Z2 is 0.
double NumberOf(const ParameterMap& map, const wchar_t* key)
{
    const auto found = map.find(key);
    return found == map.end() ? 0.0 : host::WtoF(found->second);
}

int IntegerOf(const ParameterMap& map, const wchar_t* key)
{
    const auto found = map.find(key);
    return found == map.end() ? 0 : host::WtoI(found->second);
}

// The shift of an "LJD110" fitting whose AS is 0; applied by VsNo.
void ShiftLjd110(const ParameterMap& p, host::Point3d& at)
{
    const double z2 = NumberOf(p, L"Z2"), h1 = NumberOf(p, L"H1"), h2 = NumberOf(p, L"H2");
    const int reve = IntegerOf(p, L"REVE"), vsNo = IntegerOf(p, L"VsNo");
    // m is half the difference of H1 and H2, q a quarter of their sum: 400 and 200 give m = 100
    // and q = 150.
    const double m = std::abs(h1 - h2) / 2, q = (h1 + h2) / 4;
    // Stays empty where a branch has already moved z itself; the test after the branches then
    // returns, or the part would be shifted twice.
    std::optional<double> d;
    if (z2 == 0) {
        if (vsNo == 2)
            at.z -= h1 / 2;
        else
            d = h1 / 2;
    } else if (z2 > 0) {
        // With H1 = 400, H2 = 200, Z2 = 100 and VsNo 1, m equals Z2: REVE 0 gives d = 200 + 50 =
        // 250, another REVE gives q = 150. With Z2 = 160 the H1 > H2 branch gives 150 + (100 +
        // 160) / 2 = 280.
        if (vsNo == 2)
            at.z -= q + z2;
        else if (m == z2)
            d = (h1 > h2 && reve == 0) ? h1 / 2 + z2 / 2 : q;
        else if (h2 > h1)
            d = q + (z2 - m) / 2;
        else if (h1 > h2)
            d = q + (m + z2) / 2;
        else
            d = q + z2 / 2;
    } else if (h1 > h2) {
        // With H1 = 400, H2 = 200 and Z2 = -150, d = 150 - (150 - 100) / 2 = 125.
        d = m == std::abs(z2) ? q : q - (std::abs(z2) - m) / 2;
    } else if (vsNo == 2) {
        at.z -= q + z2;
    } else {
        // Z2 is negative here, so adding it lowers the shift: H1 = 200, H2 = 400 and Z2 = -150
        // give 150 - 150 + (150 - 100) / 2 = 25.
        d = m == std::abs(z2) ? q + z2 : q + z2 + (std::abs(z2) - m) / 2;
    }
    if (!d)
        return;
    if (vsNo == 3)
        at.x -= *d;
    else if (vsNo == 4)
        at.x += *d;
    else
        at.z += *d;
}

// Works from H1 and D2, and n is their whole difference, not half of it as m is in ShiftLjd110.
void ShiftLjd111(const ParameterMap& p, host::Point3d& at)
{
    const double z2 = NumberOf(p, L"Z2"), h1 = NumberOf(p, L"H1"), d2 = NumberOf(p, L"D2");
    const int vsNo = IntegerOf(p, L"VsNo");
    const double n = std::abs(h1 - d2);
    // This half of H1 is the shift when Z2 is 0. With H1 = 400, D2 = 300 and Z2 = 150 it becomes
    // 150 - 100 + 200 = 250; with Z2 = 50, which is n / 2, it becomes 225.
    double d = h1 / 2;
    if (z2 > 0)
        d = (n / 2 == z2 || h1 == d2 || h1 / 2 < z2) ? (h1 + z2) / 2 : z2 - n + h1 / 2;
    else if (z2 < 0)
        d = (n / 2 == std::abs(z2) || h1 == d2) ? (h1 + z2) / 2 : h1 / 2 - (std::abs(z2) - n);
    if (vsNo == 3) {
        at.y += d;
    } else if (vsNo == 4) {
        at.y += d;
        at.z += d;
    } else {
        at.z += d;
    }
}

}  // namespace

Ckx2dparts::Ckx2dparts(host::Database* db, std::wstring handle)
    : database(db), m_handle(std::move(handle))
{
}

// Looked up anew at each call. A missing database, a handle text that does not parse and a handle
// the database does not know all give the null ID.
host::ObjectId Ckx2dparts::objectId() const
{
    if (!database)
        return {};
    const auto handle = host::Handle::FromText(m_handle);
    if (!handle)
        return {};
    const auto id = database->IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

host::Opened<host::BlockReference> Ckx2dparts::openReference() const
{
    const host::ObjectId id = objectId();
    if (id.IsNull())
        return host::Opened<host::BlockReference>(host::Status::NullId);
    return host::OpenForRead<host::BlockReference>(id);
}

host::Opened<host::BlockRecord> Ckx2dparts::openDefinition() const
{
    host::ObjectId definition;
    {
        // The inner block closes the reference before the definition is opened; if the reference
        // does not open, its status is what the caller gets.
        auto reference = openReference();
        if (!reference)
            return host::Opened<host::BlockRecord>(reference.status());
        definition = reference->BlockRecordId();
    }
    return host::OpenForRead<host::BlockRecord>(definition);
}

// Reads the record, then the connections, then matches heights with the neighbours. When the
// matching fails the record is already filled, so a false result does not mean an empty record.
bool Ckx2dparts::load()
{
    {
        auto reference = openReference();
        if (!reference)
            return false;
        if (!read(*reference) || !readConnections(*reference))
            return false;
    }
    // Closed first: the matching may rewrite the riser's slope on the part.
    return AlignConnectionHeights(*this);
}

// Takes what the pass has kept for this reference, or reads it anew and keeps the result. A field
// newly set by readAnew must also be copied in both directions here, or a kept read would leave it
// stale.
bool Ckx2dparts::read(const host::BlockReference& reference)
{
    if (const PassRead* kept = FindPassRead(reference)) {
        // Restored for a failed read too, since readAnew fills these three before it can fail.
        // rotatePointByNeighbour goes on to ask for a parameter without testing the read's result.
        linkFields = kept->linkFields;
        attributes = kept->attributes;
        parameters = kept->parameters;
        if (!kept->read)
            return false;
        version = kept->version;
        position = kept->position;
        layer = kept->layer;
        rotation = kept->rotation;
        colour = kept->colour;
        return true;
    }
    const bool done = readAnew(reference);
    PassRead read;
    read.read = done;
    read.linkFields = linkFields;
    read.attributes = attributes;
    read.parameters = parameters;
    // A failed readAnew returns before setting these five, so they would hold only what the record
    // had before.
    if (done) {
        read.version = version;
        read.position = position;
        read.layer = layer;
        read.rotation = rotation;
        read.colour = colour;
    }
    // The position kept already includes the fitting correction, which must not be applied to it
    // again.
    KeepPassRead(reference, std::move(read));
    return done;
}

bool Ckx2dparts::readAnew(const host::BlockReference& reference)
{
    const Cenv3d& env = Env();
    linkFields.clear();
    if (std::wstring link; hostutil::FirstXDataString(reference, kxcomn::kLinkApp, link))
        linkFields = SplitTrimmed(link, L'|');

    attributes.clear();
    if (const auto attr = hostutil::XDataStrings(reference, kxcomn::kAttributeApp)) {
        // The first string is passed over. Pairs with an empty side are dropped, so for attributes
        // read here an empty answer from attribute() means there is none.
        for (std::size_t i = 1; i < attr->size(); ++i) {
            const host::StringList fields = SplitTrimmed((*attr)[i], L'|');
            if (fields.size() >= 2 && !fields[0].empty() && !fields[1].empty())
                attributes[fields[0]] = fields[1];
        }
    }

    parameters.clear();
    if (const auto para = hostutil::XDataStrings(reference, kDuctParaApp))
        ReadKeyValues(*para, parameters);
    // The definition's parameters are a fallback as a whole: a single pair on the reference is
    // enough for them not to be read.
    if (parameters.empty()) {
        auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        if (definition) {
            if (const auto prog = hostutil::XDataStrings(*definition, kProgPartsApp))
                ReadKeyValues(*prog, parameters);
        }
    }

    // Without a link kind the part does not read, but its attributes and parameters stay filled.
    if (linkFields.empty() || linkFields.front().empty())
        return false;

    // The link kind selects which link field holds the version. Version 1 stands when the kind is
    // out of range, has no such field, or the field's number is not usable.
    version = 1;
    const int kind = host::WtoI(linkFields.front());
    if (kind >= 0 && kind < kLinkKinds) {
        const int field = env.versionField[static_cast<std::size_t>(kind)];
        if (field > 0 && static_cast<std::size_t>(field) < linkFields.size()) {
            const int v = host::WtoI(linkFields[static_cast<std::size_t>(field)]);
            // Versions run from 1 to one less than the size of env.versions: with three entries, 1
            // and 2 are taken and 3 falls back to 1.
            if (v >= 1 && static_cast<std::size_t>(v) + 1 <= env.versions.size())
                version = v;
        }
    }

    position = reference.Position();
    // The height attribute replaces the insertion point's z. This has to come before the fitting
    // correction, which adds to z and would otherwise be lost.
    if (const std::wstring z = attribute(env.z); !z.empty())
        position.z = host::WtoF(z);
    layer = reference.Layer();
    rotation = reference.RotationRad();
    colour = reference.GetColor();

    // A part with a 3D rotation record keeps its position without the fitting correction.
    if (!hostutil::HasXData(reference, kRotate3dApp))
        correctFittingPosition(reference);
    return true;
}

void Ckx2dparts::correctFittingPosition(const host::BlockReference& reference)
{
    const std::wstring code = parameter(L"複線PG");
    // A fitting without AS is treated as one whose AS is 0. LJD410 below does not ask for it.
    const bool asZero = hasParameter(L"AS") ? host::WtoF(parameter(L"AS")) == 0 : true;
    if (host::EqualCaseless(code, L"LJD110")) {
        if (asZero)
            ShiftLjd110(parameters, position);
    } else if (host::EqualCaseless(code, L"LJD111")) {
        if (asZero)
            ShiftLjd111(parameters, position);
    } else if (host::EqualCaseless(code, L"LJD410")) {
        // Moves the part to the middle of its two connection points in plan and leaves z alone:
        // (0, 0) and (300, 100) give (150, 50). With any other number of points the position
        // stays.
        const auto points = PartPointsOnLayer(reference, KXCONECT_LAYER);
        if (points.size() == 2) {
            position.x = (points[0].x + points[1].x) / 2;
            position.y = (points[0].y + points[1].y) / 2;
        }
    } else if (host::EqualCaseless(code, L"LJD411")) {
        const double z2 = NumberOf(parameters, L"Z2");
        // Half of Z2 with its sign: 100 raises the part by 50, -100 lowers it by 50.
        if (asZero && z2 != 0)
            position.z += z2 / 2;
    }
}

// Fills the connections in the block's order, which is what the index given to connectedParameter
// and the neighbour questions counts by. Both lists are cleared first, so a second call does not
// append to them.
bool Ckx2dparts::readConnections(const host::BlockReference& reference)
{
    const Cenv3d& env = Env();
    const host::Matrix3d toWorld = reference.BlockTransform();
    connections.clear();
    centrePoints.clear();
    auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!definition)
        return false;
    for (const host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            break;
        if (const auto* point = dynamic_cast<const host::PointEntity*>(entity.get())) {
            if (point->Layer() == env.connectLayer) {
                // Only the two points are set here; the connected neighbour is not looked for in
                // this method.
                ConnectInfo info;
                info.blockPoint = point->Position();
                info.worldPoint = toWorld * info.blockPoint;
                connections.push_back(info);
            }
        } else if (const auto* line = dynamic_cast<const host::Line*>(entity.get())) {
            if (line->Layer() == env.centerLayer) {
                // Each line adds its start and then its end, so the points go in pairs and two
                // lines that meet hold their shared point twice.
                centrePoints.push_back(toWorld * line->Start());
                centrePoints.push_back(toWorld * line->End());
            }
        }
    }
    return true;
}

std::wstring Ckx2dparts::attribute(std::wstring_view id) const
{
    const auto found = attributes.find(id);
    return found == attributes.end() ? std::wstring() : found->second;
}

// A missing attribute and one that is 0 look the same here; getAttrNumber tells them apart.
double Ckx2dparts::attributeNumber(std::wstring_view id) const
{
    return host::WtoF(attribute(id));
}

std::wstring Ckx2dparts::parameter(std::wstring_view key) const
{
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::wstring() : found->second;
}

bool Ckx2dparts::hasParameter(std::wstring_view key) const
{
    return parameters.find(key) != parameters.end();
}

// Gives a parameter of the neighbour at a connection, leaving value unchanged when there is none.
// The neighbour is read with read() and not load(), so no height matching, which may rewrite a
// riser's slope, is started on it.
bool Ckx2dparts::connectedParameter(int index, std::wstring_view key, std::wstring& value) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= connections.size())
        return false;
    const std::wstring& handle = connections[static_cast<std::size_t>(index)].connectedHandle;
    if (handle.empty())
        return false;
    Ckx2dparts neighbour(database, handle);
    auto reference = neighbour.openReference();
    if (!reference || !neighbour.read(*reference))
        return false;
    neighbour.readConnections(*reference);
    if (!neighbour.hasParameter(key))
        return false;
    value = neighbour.parameter(key);
    return true;
}

// Empty when the object does not open, the same text a connection without a neighbour holds.
std::wstring HandleTextOf(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring();
}

// The object stays open for as long as the caller holds the result.
host::Opened<host::DbObject> OpenObjectForRead(host::ObjectId id)
{
    return host::OpenForRead<host::DbObject>(id);
}

host::Opened<host::Entity> OpenEntityForRead(host::ObjectId id)
{
    return host::OpenForRead<host::Entity>(id);
}

}  // namespace kx3d
