// Entities of the common kinds in the form most writers give them, read group by group straight
// into their objects: no list of values in between and no search through one. A record of any
// other form (another group, another order, a value that does not read) is read again from its
// first group the general way, which gives the same entity, warnings and errors.
#include "host/dxf/detail/reader_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/entities/record_names.h"
#include "host/dxf/text_decoder.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

namespace host::dxf::detail {

namespace {

// Text equal to a name: the sizes first, then the bytes in one inlined compare. Every entity
// asks this several times, where a call of the general compare costs more than the answer.
bool IsName(std::string_view text, std::string_view name)
{
    return text.size() == name.size() && std::memcmp(text.data(), name.data(), name.size()) == 0;
}

// The same bytes, compared inline for names of up to 16 bytes (two loads from each end, which
// overlap in a shorter name): a drawing's layer, application and block names are mostly short,
// where a call of the general compare costs more than the answer.
bool SameBytes(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    auto same = [&](std::size_t at, auto width) {
        decltype(width) x, y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        return x == y;
    };
    if (n >= 8 && n <= 16)
        return same(0, std::uint64_t{}) && same(n - 8, std::uint64_t{});
    if (n >= 4 && n < 8)
        return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    return std::memcmp(a.data(), b.data(), n) == 0;
}

// The groups of one record, taken in the order a plain form has them.
class PlainGroups {
public:
    explicit PlainGroups(GroupReader& groups) : m_groups(groups) {}

    // The next group, when it has this code.
    [[gnu::always_inline]] bool Take(int code, Group& g)
    {
        return m_groups.Next(g) && g.code == code;
    }
    bool TakeHandle(int code, std::uint64_t& out)
    {
        Group g;
        if (!Take(code, g))
            return false;
        if (ParseHandleInto(g.text, out))
            return true;
        out = 0;
        return false;
    }
    // A subclass marker, spelt exactly as the general reader compares it.
    bool TakeMarker(std::string_view name)
    {
        Group g;
        return Take(100, g) && IsName(g.text, name);
    }
    bool TakeReal(int code, double& out) { return m_groups.NextReal(code, out); }
    // The x, y and z groups of a point at code.
    bool TakePoint(int code, Point3d& out)
    {
        return TakeReal(code, out.x) && TakeRestOfPoint(code, out);
    }
    // The y and z groups of a point whose x group was read already.
    bool TakeRestOfPoint(int code, Point3d& out)
    {
        return TakeReal(code + 10, out.y) && TakeReal(code + 20, out.z);
    }

private:
    GroupReader& m_groups;
};

// Exactly (0, 0, 1): a negative zero would be kept as it is read.
bool IsWorldZ(const Point3d& p)
{
    return p.x == 0.0 && !std::signbit(p.x) && p.y == 0.0 && !std::signbit(p.y) && p.z == 1.0;
}

}  // namespace

const std::wstring* Reader::PooledNameFor(DatabaseRoot table, std::string_view bytes,
                                          KnownNames& known)
{
    for (const KnownName& name : known.names) {
        if (name.pooled != nullptr && SameBytes(name.bytes, bytes))
            return name.pooled;
    }
    std::wstring name;
    if (!DecodeDxfText(bytes, m_input.GetCodePage(), name))
        return nullptr;
    const auto found = m_db.Internals().RecordAndPooledName(table, name);
    if (found.record == nullptr)
        return nullptr;  // the general way adds the record or tells of it
    KnownName& slot = known.names[known.next];
    known.next = (known.next + 1) % known.names.size();
    slot.bytes.assign(bytes);
    slot.pooled = found.pooledName;
    return slot.pooled;
}

namespace {

// A kind read the short way with its own groups still in a list, read by the kind as ever, but
// with none of the common groups the general way gathers and looks through.
struct ListedKind {
    std::string_view type;
    std::wstring_view wideType;
    std::string_view marker;
    bool (*takes)(int code);  // the kind's groups a plain form may hold
    bool markedTwice;         // a second, empty section of the same marker may close the fields
    bool direct;  // the kind's own groups in their usual form go straight into the entity
};

constexpr ListedKind kListedKinds[] = {
    {"TEXT", L"TEXT", "AcDbText",
     [](int code) { return code == 10 || code == 40 || code == 1 || code == 50 || code == 210; },
     true, true},
    {"INSERT", L"INSERT", "AcDbBlockReference",
     [](int code) {
         return code == 2 || code == 10 || (code >= 41 && code <= 43) || code == 50 || code == 210;
     },
     false, true},
    {"LWPOLYLINE", L"LWPOLYLINE", "AcDbPolyline",
     [](int code) {
         return code == 90 || code == 70 || code == 10 || (code >= 40 && code <= 43) || code == 210;
     },
     false, true},
    // Attributes only the direct way: any other form is the general way's, with its two sections.
    {"ATTRIB", L"ATTRIB", "AcDbText", [](int) { return false; }, false, true},
};

constexpr std::size_t kAttributeKind = 3;
static_assert(kListedKinds[kAttributeKind].type == "ATTRIB");

const ListedKind* ListedKindOf(std::string_view type)
{
    for (const ListedKind& kind : kListedKinds) {
        if (IsName(type, kind.type))
            return &kind;
    }
    return nullptr;
}

}  // namespace

// The groups every entity of a plain form begins with: its handle, owner, the entity's marker,
// its layer and its own marker.
bool Reader::ReadPlainHead(std::string_view marker, RawRecord& record, Group& layer)
{
    PlainGroups groups(m_groups);
    return groups.TakeHandle(5, record.handle) && record.handle != 0 &&
           groups.TakeHandle(330, record.owner) && groups.TakeMarker("AcDbEntity") &&
           groups.Take(8, layer) && groups.TakeMarker(marker);
}

// After the fields, with g the group that ended them: the extended data up to the next record.
// Data of one application is packed straight away (packed), and must be of a plain form too.
bool Reader::ReadPlainTail(const Group& g, RawRecord& record, bool& packed)
{
    record.xdata.clear();
    packed = g.code == 1001;
    if (packed)
        return ReadPlainXData(g);
    if (g.code >= 1000)
        return m_input.ReadXData(g, record.xdata);
    if (g.code != 0)
        return false;
    m_groups.PushBack(g);
    return true;
}

namespace {

// Text the decoder would widen as it is, in every code page: ASCII without escapes. Eight bytes
// at a time: a byte of 0x80 or above has its top bit set, a backslash becomes zero when xored
// with it, and a zero byte is found by the borrow it leaves.
bool IsPlainAscii(std::string_view bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTops = 0x8080808080808080u;
    constexpr std::uint64_t kBackslashes = kOnes * '\\';
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t backslashFree = word ^ kBackslashes;
        if (((word | ((backslashFree - kOnes) & ~backslashFree)) & kTops) != 0)
            return false;
    }
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80 || bytes[i] == '\\')
            return false;
    }
    return true;
}

}  // namespace

// The registered applications' texts, reals and integers up to the next record, each
// application named once and holding groups. False for anything else: the general way reads the
// record then, from its first group.
bool Reader::ReadPlainXData(const Group& app)
{
    const std::wstring* pooled = PooledNameFor(DatabaseRoot::RegAppTable, app.text, m_knownApps);
    if (pooled == nullptr)
        return false;
    m_plainXData.Start(pooled);
    // The applications named so far: a name again merges the data, which the general way does.
    std::array<const std::wstring*, 4> apps{pooled};
    std::size_t appCount = 1;
    Group g;
    while (m_groups.Next(g)) {
        switch (g.code) {
        case 0:
            m_groups.PushBack(g);
            return m_plainXData.GroupsOfLastApp() != 0;
        case 1001: {
            // A bare name removes that application's data: the general way's to read.
            if (m_plainXData.GroupsOfLastApp() == 0 || appCount == apps.size())
                return false;
            const std::wstring* next =
                PooledNameFor(DatabaseRoot::RegAppTable, g.text, m_knownApps);
            if (next == nullptr ||
                std::find(apps.begin(), apps.begin() + appCount, next) != apps.begin() + appCount)
                return false;
            apps[appCount++] = next;
            m_plainXData.AddApp(next);
            break;
        }
        case 1000:
            if (g.text.size() > host::detail::kMostXDataTextBytes)
                return false;  // refused by the general way, which tells of it
            if (IsPlainAscii(g.text)) {
                m_plainXData.AddAsciiText(g.code, g.text);
                break;
            }
            // Names and notes in the drawing's language: decoded as the general way decodes
            // them, which also tells of bytes that are no text.
            if (g.isBinaryNumber ||
                !DecodeDxfText(g.text, m_input.GetCodePage(), m_plainXDataText) ||
                host::detail::IsOverlongXDataText(m_db.Internals(), m_plainXDataText))
                return false;
            m_plainXData.AddText(g.code, m_plainXDataText);
            break;
        case 1040:
        case 1041:
        case 1042: {
            double value = 0.0;
            if (!m_groups.ReadReal(g, value))
                return false;
            m_plainXData.AddReal(g.code, value);
            break;
        }
        case 1070:
        case 1071: {
            std::int64_t value = 0;  // in the code's range, or refused
            if (!m_groups.ReadInt(g, value))
                return false;
            if (g.code == 1070)
                m_plainXData.AddInt16(g.code, static_cast<std::int16_t>(value));
            else
                m_plainXData.AddInt32(g.code, static_cast<std::int32_t>(value));
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

bool Reader::ReadPlainEntity(ObjectId block, const Group& typeGroup, std::string_view type)
{
    if (!m_plainEntities || !m_groups.CanMark())
        return false;
    if (IsName(type, "SEQEND"))
        return ReadPlainSequenceEnd(typeGroup);
    const bool line = IsName(type, "LINE");
    const ListedKind* listed = line ? nullptr : ListedKindOf(type);
    if (!line && listed == nullptr)
        return false;
    const GroupReader::Mark start = m_groups.Position();
    static_assert(std::size(kListedKinds) + 2 == std::extent_v<decltype(m_plain)>);
    RawRecord& record = m_plain[line ? 0 : 1 + (listed - kListedKinds)];
    Group layer;
    Group g;
    Point3d from, to;
    std::unique_ptr<Entity> direct;  // a kind's entity with its own groups read
    bool plain = false;
    bool fieldsTaken = line;
    bool packed = false;  // the extended data
    if (line) {
        PlainGroups groups(m_groups);
        plain = ReadPlainHead("AcDbLine", record, layer) && groups.TakePoint(10, from) &&
                groups.TakePoint(11, to) && m_groups.Next(g);
        // The normal, as writers give it even when it is the world's z axis: only that one
        // here, which a line has from the start.
        if (plain && g.code == 210)
            plain = TakeWorldZ(g);
        plain = plain && ReadPlainTail(g, record, packed);
        record.fields.clear();
    } else {
        // The kind's own groups straight into the entity where the kind has a way and the
        // record its usual form; else in a short list the kind reads.
        if (listed->direct) {
            plain = fieldsTaken = ReadPlainHead(listed->marker, record, layer) &&
                                  (direct = ReadDirectFields(type, g)) != nullptr &&
                                  ReadPlainTail(g, record, packed);
            record.fields.clear();
            if (!plain)
                m_groups.Rewind(start);
        }
        if (!plain && ReadPlainHead(listed->marker, record, layer)) {
            ReusedValues fields(record.fields);
            bool closed = false;  // by the second marker
            bool ended = false;   // by the next record or the extended data
            plain = true;
            while (plain && !ended && m_groups.Next(g)) {
                if (g.code == 0 || g.code >= 1000)
                    ended = true;
                else if (g.code == 100 && listed->markedTwice && !closed &&
                         IsName(g.text, listed->marker))
                    closed = true;
                else
                    plain = !closed && listed->takes(g.code) && m_input.ReadValue(g, fields.Next());
            }
            plain = plain && ended && ReadPlainTail(g, record, packed);
        }
    }
    const std::wstring* pooledLayer = plain ? PooledNameFor(DatabaseRoot::LayerTable, layer.text, m_knownLayers)
                                              : nullptr;
    if (pooledLayer == nullptr) {
        m_groups.Rewind(start);
        return false;
    }
    const std::wstring_view wideType = line ? std::wstring_view(L"LINE") : listed->wideType;
    // A kind's record holds that kind's name once it is set (nothing else writes it, nothing
    // moves it away): its size tells whether it is set.
    if (record.type.size() != wideType.size())
        record.type = wideType;
    record.line = typeGroup.line;
    std::unique_ptr<Entity> entity;
    if (line) {
        entity = std::make_unique<Line>(from, to);
    } else if (fieldsTaken) {
        entity = std::move(direct);
    } else {
        const ClassInfo* cls = ClassFor(record.type);
        std::unique_ptr<TypedObject> created = cls != nullptr ? cls->Create() : nullptr;
        if (Cast<Entity>(created.get()) == nullptr) {
            m_groups.Rewind(start);
            return false;
        }
        entity.reset(static_cast<Entity*>(created.release()));
    }
    const PlainRead read{pooledLayer, fieldsTaken, packed ? &m_plainXData : nullptr};
    // An attribute goes to the reference before it, as the general way sends it; one without
    // a reference is an entity of its own there too.
    if (listed == kListedKinds + kAttributeKind && AddAttribute(record, entity, &read))
        return true;
    // Only now: an attribute's owner is its reference, whose block it need not look up.
    if (block.IsNull())
        block = SpaceFor(record);
    AppendEntity(block, record, std::move(entity), &read);
    return true;
}

// The end of a reference's attributes or a polyline's vertices as the host writes it: a handle,
// an owner, the entity's marker and a layer, nothing more (the general way keeps only its handle).
bool Reader::ReadPlainSequenceEnd(const Group& typeGroup)
{
    const GroupReader::Mark start = m_groups.Position();
    RawRecord& record = m_plain[std::size(kListedKinds) + 1];
    PlainGroups groups(m_groups);
    Group layer;
    Group end;
    if (!groups.TakeHandle(5, record.handle) || record.handle == 0 ||
        !groups.TakeHandle(330, record.owner) || !groups.TakeMarker("AcDbEntity") ||
        !groups.Take(8, layer) ||
        // The layer is not kept, but the general way reads it as text and refuses bytes that
        // are none.
        !DecodeDxfText(layer.text, m_input.GetCodePage(), m_directText) || !m_groups.Next(end) ||
        end.code != 0) {
        m_groups.Rewind(start);
        return false;
    }
    m_groups.PushBack(end);
    if (record.type.empty())
        record.type = L"SEQEND";
    record.line = typeGroup.line;
    EndSequence(record);
    return true;
}

// A normal that is the world's z axis, as writers give it though an entity has it from the
// start, with end at its x group; then end is the group after it. False for any other normal.
bool Reader::TakeWorldZ(Group& end)
{
    PlainGroups groups(m_groups);
    Point3d normal;
    return m_groups.ReadReal(end, normal.x) && groups.TakeRestOfPoint(210, normal) &&
           IsWorldZ(normal) && m_groups.Next(end);
}

// With end the group after a kind's own groups before them: perhaps a rotation in degrees,
// perhaps the world's z axis as the normal. Then end is the group after those; false for any
// other normal or a rotation that is no number.
bool Reader::TakeRotationAndNormal(Group& end, double& rotationRad)
{
    if (end.code == 50) {
        double rotationDeg = 0.0;
        if (!m_groups.ReadReal(end, rotationDeg) || !m_groups.Next(end))
            return false;
        rotationRad = DegToRad(rotationDeg);
    }
    return end.code != 210 || TakeWorldZ(end);
}

std::unique_ptr<Entity> Reader::ReadDirectFields(std::string_view type, Group& end)
{
    if (IsName(type, "TEXT"))
        return ReadDirectText(end);
    if (IsName(type, "ATTRIB"))
        return ReadDirectAttribute(end);
    return IsName(type, "INSERT") ? ReadDirectInsert(end) : ReadDirectPolyline(end);
}

// The groups a TEXT and an ATTRIB begin with in their usual form: the position, a height above 0
// and the text (into m_directText), perhaps a rotation, perhaps the world's z axis as the normal;
// then end is the group after them. False for any other form.
bool Reader::ReadDirectTextHead(Group& end, Point3d& at, double& height, double& rotationRad)
{
    PlainGroups groups(m_groups);
    Group text;
    return groups.TakePoint(10, at) && groups.TakeReal(40, height) && height > 0.0 &&
           groups.Take(1, text) && DecodeDxfText(text.text, m_input.GetCodePage(), m_directText) &&
           m_groups.Next(end) && TakeRotationAndNormal(end, rotationRad);
}

// A TEXT's own groups in their usual form: the position, height and text, perhaps a rotation,
// perhaps the world's z axis as the normal, perhaps the second, empty AcDbText section. Placed as the
// kind's own reading places them; null for any other form or a value the kind refuses.
std::unique_ptr<Entity> Reader::ReadDirectText(Group& end)
{
    Point3d at;
    double height = 0.0;
    double rotationRad = 0.0;
    if (!ReadDirectTextHead(end, at, height, rotationRad))
        return nullptr;
    if (end.code == 100 && (!IsName(end.text, "AcDbText") || !m_groups.Next(end)))
        return nullptr;
    if (end.code != 0 && end.code < 1000)
        return nullptr;
    // In the coordinates of the text's plane, the world's here.
    const Point3d position = Matrix3d::PlaneToWorld(Vector3d::kZAxis) * at;
    return std::make_unique<Text>(position, m_directText, height, rotationRad);
}

// An ATTRIB's groups in the form the host writes them: the position, height and text, perhaps
// a rotation, perhaps the world's z axis as the normal, then the attribute's section with
// perhaps its version 0, the tag and the flags. Null for any other
// form (a justification, a style, a field length, another section) or a value the kind refuses.
std::unique_ptr<Entity> Reader::ReadDirectAttribute(Group& end)
{
    Point3d at;
    double height = 0.0;
    double rotationRad = 0.0;
    if (!ReadDirectTextHead(end, at, height, rotationRad))
        return nullptr;
    if (end.code != 100 || !IsName(end.text, "AcDbAttribute") || !m_groups.Next(end))
        return nullptr;
    if (end.code == 280) {
        std::int64_t version = -1;
        if (!m_groups.ReadInt(end, version) || version != 0 || !m_groups.Next(end))
            return nullptr;
    }
    if (end.code != 2 || !DecodeDxfText(end.text, m_input.GetCodePage(), m_directTag))
        return nullptr;
    std::int64_t flags = -1;
    PlainGroups groups(m_groups);
    if (!groups.Take(70, end) || !m_groups.ReadInt(end, flags) || flags < 0 || flags > 15 ||
        !m_groups.Next(end))
        return nullptr;
    if (end.code != 0 && end.code < 1000)
        return nullptr;
    // In the coordinates of the attribute's plane, the world's here.
    return std::make_unique<Attribute>(
        AttributeFileFields{Matrix3d::PlaneToWorld(Vector3d::kZAxis) * at, m_directText,
                            m_directTag, height, rotationRad, static_cast<int>(flags)});
}

// An INSERT's own groups in their usual form: perhaps the word that attributes follow, the
// name of a block the table holds, the
// position, perhaps scale factors (none of them zero) and a rotation, perhaps the world's z axis
// as the normal. Null for any other form, a block still to come or a value the kind refuses.
std::unique_ptr<Entity> Reader::ReadDirectInsert(Group& end)
{
    PlainGroups groups(m_groups);
    Group name;
    Point3d at;
    if (!m_groups.Next(name))
        return nullptr;
    // Said by a reference whose attributes follow; they tell it themselves (the general way
    // reads the value and keeps nothing of it).
    std::int64_t attributesFollow = 0;
    if (name.code == 66 && (!m_groups.ReadInt(name, attributesFollow) || !m_groups.Next(name)))
        return nullptr;
    if (name.code != 2 || !groups.TakePoint(10, at) || !m_groups.Next(end))
        return nullptr;
    // A drawing's references name few blocks, over and over; the table only gains records.
    if (m_knownBlock.IsNull() || !SameBytes(m_knownBlockBytes, name.text)) {
        if (!DecodeDxfText(name.text, m_input.GetCodePage(), m_directText))
            return nullptr;
        const ObjectId block = records::IdOf(&m_db, DatabaseRoot::BlockTable, m_directText);
        if (block.IsNull())
            return nullptr;  // the general way keeps the name to resolve it later
        m_knownBlock = block;
        m_knownBlockBytes.assign(name.text);
    }
    Scale3d scale;
    double* const factors[] = {&scale.sx, &scale.sy, &scale.sz};
    for (int code = 41; code <= 43; ++code) {
        if (end.code == code && (!m_groups.ReadReal(end, *factors[code - 41]) ||
                                 *factors[code - 41] == 0.0 || !m_groups.Next(end)))
            return nullptr;
    }
    double rotationRad = 0.0;
    if (!TakeRotationAndNormal(end, rotationRad))
        return nullptr;
    if (end.code != 0 && end.code < 1000)
        return nullptr;
    // In the coordinates of the reference's plane, the world's here.
    auto reference = std::make_unique<BlockReference>(
        Matrix3d::PlaneToWorld(Vector3d::kZAxis) * at, m_knownBlock);
    if (reference->SetScaleFactors(scale) != Status::Ok ||
        reference->SetRotationRad(rotationRad) != Status::Ok)
        return nullptr;
    return reference;
}

// An LWPOLYLINE's own groups in their usual form: the vertex count, open or closed, perhaps a
// constant width, the vertices (each perhaps with a height, widths and a bulge), perhaps the
// world's z axis as the normal. Null for any other form or a value the kind refuses.
std::unique_ptr<Entity> Reader::ReadDirectPolyline(Group& end)
{
    PlainGroups groups(m_groups);
    constexpr std::int64_t kClosed = 1;
    std::int64_t count = 0;
    std::int64_t flags = 0;
    if (!groups.Take(90, end) || !m_groups.ReadInt(end, count) || count < 0 ||
        !groups.Take(70, end) || !m_groups.ReadInt(end, flags) || (flags & ~kClosed) != 0 ||
        !m_groups.Next(end))
        return nullptr;
    auto polyline = std::make_unique<Polyline>();
    if (end.code == 43) {
        double width = 0.0;
        if (!m_groups.ReadReal(end, width) || polyline->SetConstantWidth(width) != Status::Ok ||
            !m_groups.Next(end))
            return nullptr;
    }
    polyline->ReserveVertices(static_cast<std::size_t>(std::min<std::int64_t>(count, 1 << 16)));
    while (end.code == 10) {
        Point2d point;
        double startWidth = 0.0;
        double endWidth = 0.0;
        double bulge = 0.0;
        if (!m_groups.ReadReal(end, point.x) || !groups.TakeReal(20, point.y) ||
            !m_groups.Next(end))
            return nullptr;
        // A height some writers give each vertex: read, as the kind's own reading reads it,
        // and not kept.
        double height = 0.0;
        if (end.code == 30 && (!m_groups.ReadReal(end, height) || !m_groups.Next(end)))
            return nullptr;
        if (end.code == 40 && (!m_groups.ReadReal(end, startWidth) ||
                               !groups.TakeReal(41, endWidth) || !m_groups.Next(end)))
            return nullptr;
        if (end.code == 42 && (!m_groups.ReadReal(end, bulge) || !m_groups.Next(end)))
            return nullptr;
        if (polyline->AddVertexAt(polyline->NumVerts(), point, bulge, startWidth, endWidth) !=
            Status::Ok)
            return nullptr;
    }
    if (polyline->NumVerts() != count)
        return nullptr;
    if (end.code == 210 && !TakeWorldZ(end))
        return nullptr;
    if (end.code != 0 && end.code < 1000)
        return nullptr;
    if ((flags & kClosed) != 0)
        (void)polyline->SetClosed(true);
    return polyline;
}

}  // namespace host::dxf::detail
