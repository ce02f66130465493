// The faceted body of a solid as ACIS records. The records are built once as tokens and then
// written in either encoding: the binary one tags each value with its kind, the text one spells
// it; two counters exist only in the binary form.
#include "host/solid/acis_body.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/solid/solid_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace host {

namespace acis_body_steps {

enum class TokenKind : std::uint8_t {
    Int = 0x04,
    Double = 0x06,
    Str = 0x07,
    True = 0x0A,
    False = 0x0B,
    Pointer = 0x0C,
    TypeName = 0x0D,
    TypeNamePart = 0x0E,
    RecordEnd = 0x11,
    Location = 0x13,
    Direction = 0x14,
};

// The words a truth value is spelt with in the text form.
struct FlagWords {
    const char* whenTrue;
    const char* whenFalse;
};
constexpr FlagWords kSense{"reversed", "forward"};
constexpr FlagWords kSides{"double", "single"};
constexpr FlagWords kSenseV{"reverse_v", "forward_v"};
// An interval end: finite or unbounded.
constexpr FlagWords kIntervalEnd{"F", "I"};

// A value of a record. Plain data, so that a body of many thousand records is built without an
// allocation per value: the texts are the writer's own constants.
struct Token {
    TokenKind kind;
    bool binaryOnly;
    const FlagWords* words;
    union {
        int whole;
        double real;
        const char* text;
        double xyz[3];
    };
};

// A record's type, "plane-surface" spelt in the binary form as two parts.
struct RecordType {
    const char* text;
    const char* firstPart;  // nullptr for a one-part type
    const char* lastPart;
};
constexpr RecordType kAsmHeader{"asmheader", nullptr, "asmheader"};
constexpr RecordType kBody{"body", nullptr, "body"};
constexpr RecordType kLump{"lump", nullptr, "lump"};
constexpr RecordType kShell{"shell", nullptr, "shell"};
constexpr RecordType kFace{"face", nullptr, "face"};
constexpr RecordType kLoop{"loop", nullptr, "loop"};
constexpr RecordType kPlaneSurface{"plane-surface", "plane", "surface"};
constexpr RecordType kCoedge{"coedge", nullptr, "coedge"};
constexpr RecordType kEdge{"edge", nullptr, "edge"};
constexpr RecordType kVertex{"vertex", nullptr, "vertex"};
constexpr RecordType kPoint{"point", nullptr, "point"};
constexpr RecordType kStraightCurve{"straight-curve", "straight", "curve"};

// No record of a faceted body holds more values than this.
constexpr std::size_t kMostRecordValues = 9;

struct Record {
    const RecordType* type;
    std::uint8_t count;
    Token data[kMostRecordValues];
    std::span<const Token> Values() const { return {data, count}; }
};

class Records {
public:
    explicit Records(std::size_t expected) { m_records.reserve(expected); }
    int Add(const RecordType& type)
    {
        Record& added = m_records.emplace_back();
        added.type = &type;
        added.count = 0;
        return static_cast<int>(m_records.size()) - 1;
    }
    Records& At(int record)
    {
        m_current = record;
        return *this;
    }
    Records& Ptr(int target) { return Whole(TokenKind::Pointer, target, false); }
    Records& Int(int value, bool binaryOnly = false)
    {
        return Whole(TokenKind::Int, value, binaryOnly);
    }
    Records& Real(double value)
    {
        Token& t = Push(TokenKind::Double);
        t.real = value;
        return *this;
    }
    // text: one of the writer's constants.
    Records& Str(const char* text)
    {
        Token& t = Push(TokenKind::Str);
        t.text = text;
        return *this;
    }
    Records& Flag(bool value, const FlagWords& words)
    {
        Token& t = Push(value ? TokenKind::True : TokenKind::False);
        t.words = &words;
        return *this;
    }
    Records& Location(const Vector3d& v) { return Triple(TokenKind::Location, v); }
    Records& Direction(const Vector3d& v) { return Triple(TokenKind::Direction, v); }
    // An unbounded interval end.
    Records& Infinite() { return Flag(false, kIntervalEnd); }
    const std::vector<Record>& All() const { return m_records; }

private:
    Token& Push(TokenKind kind)
    {
        Record& record = m_records[m_current];
        if (record.count == kMostRecordValues)
            throw std::length_error("a faceted body record has more values than it can hold");
        Token& t = record.data[record.count++];
        t.kind = kind;
        t.binaryOnly = false;
        t.words = nullptr;
        return t;
    }
    Records& Whole(TokenKind kind, int value, bool binaryOnly)
    {
        Token& t = Push(kind);
        t.whole = value;
        t.binaryOnly = binaryOnly;
        return *this;
    }
    Records& Triple(TokenKind kind, const Vector3d& v)
    {
        Token& t = Push(kind);
        t.xyz[0] = v.x;
        t.xyz[1] = v.y;
        t.xyz[2] = v.z;
        return *this;
    }
    std::vector<Record> m_records;
    int m_current = 0;
};

constexpr int kNone = -1;
constexpr const char* kAsmVersion = "208.0.4.7009";
constexpr const char* kProduct = "hostcad solid modeller";
// The date a file's header carries; fixed, so the same solid always gives the same bytes.
constexpr const char* kCreated = "Thu Jan  1 00:00:00 2015";

struct Topology {
    std::vector<Point3d> vertices;
    std::vector<std::array<int, 3>> triangles;
};

// A point as a key of exact coordinates (minus zero is zero, as it compares).
struct ExactPointKey {
    double x, y, z;
    bool operator==(const ExactPointKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct ExactPointHash {
    std::size_t operator()(const ExactPointKey& k) const
    {
        std::size_t h = 0;
        for (double c : {k.x, k.y, k.z}) {
            const double plain = c + 0.0;  // -0.0 hashes as 0.0
            std::uint64_t bits;
            std::memcpy(&bits, &plain, sizeof bits);
            h = (h ^ bits) * 0x100000001B3ull + (h >> 29);
        }
        return h;
    }
};

// The mesh with its coincident points made one vertex (in the order they first appear),
// dropping triangles of no area.
Topology MergedTopology(const SolidMesh& mesh)
{
    Topology t;
    std::unordered_map<ExactPointKey, int, ExactPointHash> index;
    index.reserve(mesh.points.size());
    std::vector<int> merged(mesh.points.size());
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        const Point3d& p = mesh.points[i];
        auto [it, added] = index.emplace(ExactPointKey{p.x, p.y, p.z},
                                         static_cast<int>(t.vertices.size()));
        if (added)
            t.vertices.push_back(p);
        merged[i] = it->second;
    }
    t.triangles.reserve(mesh.triangles.size() / 3);
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::array<int, 3> tri{merged[mesh.triangles[i]], merged[mesh.triangles[i + 1]],
                                     merged[mesh.triangles[i + 2]]};
        const Vector3d n = (t.vertices[tri[1]] - t.vertices[tri[0]])
                               .CrossProduct(t.vertices[tri[2]] - t.vertices[tri[0]]);
        if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2] || n.Length() <= 0.0)
            continue;
        t.triangles.push_back(tri);
    }
    return t;
}

// A planar face of the body: the vertex cycle of its outline (counter-clockwise seen from
// outside) and its outward normal.
struct PlanarFace {
    std::vector<int> outline;
    Vector3d normal;
};

// The triangles that lie in one plane and meet along their sides, each set as one face: the
// quads of a pipe's side or a box's, the disc of a pipe's end. A set whose outline is not one
// simple cycle (a ring around a hole, corners where it touches itself) stays in triangles, as
// does every triangle alone in its plane.
std::vector<PlanarFace> PlanarFaces(const Topology& t)
{
    const std::size_t count = t.triangles.size();
    std::vector<Vector3d> normals(count);
    for (std::size_t f = 0; f < count; ++f) {
        const auto& tri = t.triangles[f];
        const Point3d& a = t.vertices[tri[0]];
        normals[f] = (t.vertices[tri[1]] - a).Normal().CrossProduct(t.vertices[tri[2]] - a).Normal();
    }
    // Within this of the seed's plane counts as in it: rounding of far-placed points only.
    double scale = 1.0;
    for (const Point3d& p : t.vertices)
        scale = std::max({scale, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    const double offPlane = 1e-9 * scale;
    auto sideKey = [](int from, int to) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
               static_cast<std::uint32_t>(to);
    };
    // The triangle on the far side of each directed side.
    std::unordered_map<std::uint64_t, int> triangleOfSide;
    triangleOfSide.reserve(count * 3);
    for (std::size_t f = 0; f < count; ++f) {
        for (int k = 0; k < 3; ++k)
            triangleOfSide.emplace(sideKey(t.triangles[f][k], t.triangles[f][(k + 1) % 3]),
                                   static_cast<int>(f));
    }
    std::vector<int> setOf(count, -1);
    std::vector<PlanarFace> faces;
    std::vector<int> members, pending;
    for (std::size_t seed = 0; seed < count; ++seed) {
        if (setOf[seed] != -1)
            continue;
        const int set = static_cast<int>(seed);
        const Point3d& origin = t.vertices[t.triangles[seed][0]];
        const Vector3d& normal = normals[seed];
        members.assign(1, set);
        pending.assign(1, set);
        setOf[seed] = set;
        while (!pending.empty()) {
            const int f = pending.back();
            pending.pop_back();
            for (int k = 0; k < 3; ++k) {
                const auto across = triangleOfSide.find(
                    sideKey(t.triangles[f][(k + 1) % 3], t.triangles[f][k]));
                if (across == triangleOfSide.end() || setOf[across->second] != -1)
                    continue;
                const int g = across->second;
                if (normals[g].DotProduct(normal) <= 0.5)
                    continue;
                bool inPlane = true;
                for (int v : t.triangles[g])
                    inPlane = inPlane &&
                              std::abs((t.vertices[v] - origin).DotProduct(normal)) <= offPlane;
                if (!inPlane)
                    continue;
                setOf[g] = set;
                members.push_back(g);
                pending.push_back(g);
            }
        }
        // The outline: the sides no other triangle of the set has the other way, one from each
        // vertex when it is a simple cycle.
        std::unordered_map<int, int> nextOf;
        bool simple = true;
        for (int f : members) {
            for (int k = 0; k < 3 && simple; ++k) {
                const int from = t.triangles[f][k], to = t.triangles[f][(k + 1) % 3];
                const auto back = triangleOfSide.find(sideKey(to, from));
                if (back != triangleOfSide.end() && setOf[back->second] == set)
                    continue;
                simple = nextOf.emplace(from, to).second;
            }
        }
        std::vector<int> outline;
        if (simple && members.size() > 1 && !nextOf.empty()) {
            const int start = nextOf.begin()->first;
            int at = start;
            do {
                outline.push_back(at);
                const auto next = nextOf.find(at);
                if (next == nextOf.end()) {
                    simple = false;
                    break;
                }
                at = next->second;
            } while (at != start && outline.size() <= nextOf.size());
            simple = simple && at == start && outline.size() == nextOf.size();
        }
        if (simple && members.size() > 1) {
            // Starting at the least vertex, so the face does not depend on the map's order.
            std::rotate(outline.begin(), std::min_element(outline.begin(), outline.end()),
                        outline.end());
            faces.push_back({std::move(outline), normal});
            continue;
        }
        for (int f : members)
            faces.push_back({{t.triangles[f][0], t.triangles[f][1], t.triangles[f][2]},
                             normals[f]});
    }
    return faces;
}

// The straight edges of the triangles: each side shared by its faces, taken in the order of
// its two vertex numbers, with the coedges that use it in the order they were made.
class EdgeTable {
public:
    explicit EdgeTable(std::size_t sides)
    {
        m_slotOfKey.reserve(sides);
        m_keys.reserve(sides);
        m_records.reserve(sides);
        m_firstCoedgeRecords.reserve(sides);
        m_slotOfCoedge.reserve(sides);
    }
    // The slot of the edge from..to (either way), made with makeEdge() on its first use;
    // coedge is the number of the use among all coedges, coedgeRecord its record.
    template <class MakeEdge>
    int Use(int from, int to, int coedgeRecord, MakeEdge makeEdge)
    {
        const auto [low, high] = std::minmax(from, to);
        const std::uint64_t key =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(low)) << 32) |
            static_cast<std::uint32_t>(high);
        auto [it, added] = m_slotOfKey.try_emplace(key, static_cast<int>(m_keys.size()));
        if (added) {
            m_keys.push_back(key);
            m_firstCoedgeRecords.push_back(coedgeRecord);
            m_records.push_back(makeEdge());
        }
        m_slotOfCoedge.push_back(it->second);
        return it->second;
    }
    // After the last use: the slots in the order of their vertex numbers, and the uses of each.
    void Finish()
    {
        m_order.resize(m_keys.size());
        for (std::size_t i = 0; i < m_order.size(); ++i)
            m_order[i] = static_cast<int>(i);
        std::sort(m_order.begin(), m_order.end(),
                  [&](int a, int b) { return m_keys[a] < m_keys[b]; });
        m_usesStart.assign(m_keys.size() + 1, 0);
        for (int slot : m_slotOfCoedge)
            ++m_usesStart[slot + 1];
        for (std::size_t i = 1; i < m_usesStart.size(); ++i)
            m_usesStart[i] += m_usesStart[i - 1];
        m_uses.resize(m_slotOfCoedge.size());
        std::vector<int> filled(m_usesStart.begin(), m_usesStart.end() - 1);
        for (std::size_t coedge = 0; coedge < m_slotOfCoedge.size(); ++coedge)
            m_uses[filled[m_slotOfCoedge[coedge]]++] = static_cast<int>(coedge);
    }
    const std::vector<int>& SortedSlots() const { return m_order; }
    int From(int slot) const { return static_cast<int>(m_keys[slot] >> 32); }
    int To(int slot) const { return static_cast<int>(m_keys[slot] & 0xFFFFFFFFu); }
    int Record(int slot) const { return m_records[slot]; }
    int FirstCoedgeRecord(int slot) const { return m_firstCoedgeRecords[slot]; }
    std::span<const int> Uses(int slot) const
    {
        return {m_uses.data() + m_usesStart[slot],
                static_cast<std::size_t>(m_usesStart[slot + 1] - m_usesStart[slot])};
    }

private:
    std::unordered_map<std::uint64_t, int> m_slotOfKey;
    std::vector<std::uint64_t> m_keys;
    std::vector<int> m_records;
    std::vector<int> m_firstCoedgeRecords;
    std::vector<int> m_slotOfCoedge;
    std::vector<int> m_order;
    std::vector<int> m_usesStart;
    std::vector<int> m_uses;
};

Records BodyRecords(const SolidMesh& mesh)
{
    const Topology topo = MergedTopology(mesh);
    const std::vector<PlanarFace> planar = PlanarFaces(topo);
    const std::size_t faceCount = planar.size();
    std::size_t sideCount = 0;
    for (const PlanarFace& face : planar)
        sideCount += face.outline.size();
    // Per face a face, a loop and a plane; per side a coedge and about half an edge with its
    // line; per vertex a vertex and a point.
    Records r(8 + faceCount * 3 + sideCount * 2 + topo.vertices.size() * 2);
    const int header = r.Add(kAsmHeader);
    const int body = r.Add(kBody);
    const int lump = r.Add(kLump);
    const int shell = r.Add(kShell);
    r.At(header).Str(kAsmVersion);
    r.At(lump).Ptr(kNone).Ptr(kNone).Ptr(shell).Ptr(body);
    r.At(body).Ptr(kNone).Ptr(planar.empty() ? kNone : lump).Ptr(kNone).Ptr(kNone);

    std::vector<int> vertexRecord(topo.vertices.size(), kNone);
    std::vector<int> vertexEdge(topo.vertices.size(), kNone);
    std::vector<int> vertexUses(topo.vertices.size(), 0);
    struct CoedgeLinks {
        int record, next, prev, loop;
        bool reversed;
    };
    std::vector<CoedgeLinks> coedges;
    coedges.reserve(sideCount);
    EdgeTable edges(sideCount);
    std::vector<int> faces;
    faces.reserve(faceCount);
    for (std::size_t f = 0; f < faceCount; ++f)
        faces.push_back(r.Add(kFace));
    for (std::size_t f = 0; f < faceCount; ++f) {
        const std::vector<int>& outline = planar[f].outline;
        const int loop = r.Add(kLoop);
        const int surface = r.Add(kPlaneSurface);
        const Point3d& a = topo.vertices[outline[0]];
        const Vector3d n = planar[f].normal;
        // The plane's u direction along the first side (of a polygon, made square to the
        // normal: its sides lie in the plane only to rounding).
        const Vector3d side = topo.vertices[outline[1]] - a;
        const Vector3d u =
            outline.size() == 3 ? side.Normal() : (side - n * n.DotProduct(side)).Normal();
        // The face normal is the plane's and points out of the solid.
        r.At(faces[f])
            .Ptr(kNone)
            .Ptr(f + 1 < faces.size() ? faces[f + 1] : kNone)
            .Ptr(loop)
            .Ptr(shell)
            .Ptr(kNone)
            .Ptr(surface)
            .Flag(false, kSense)
            .Flag(false, kSides);
        r.At(surface).Ptr(kNone).Location(a.AsVector()).Direction(n).Direction(u);
        r.Flag(false, kSenseV).Infinite().Infinite().Infinite().Infinite();
        const std::size_t first = coedges.size();
        const std::size_t sides = outline.size();
        for (std::size_t k = 0; k < sides; ++k) {
            const int from = outline[k], to = outline[(k + 1) % sides];
            const int record = r.Add(kCoedge);
            edges.Use(from, to, record, [&] { return r.Add(kEdge); });
            coedges.push_back({record, 0, 0, loop, from > to});
        }
        for (std::size_t k = 0; k < sides; ++k) {
            coedges[first + k].next = coedges[first + (k + 1) % sides].record;
            coedges[first + k].prev = coedges[first + (k + sides - 1) % sides].record;
        }
        r.At(loop).Ptr(kNone).Ptr(kNone).Ptr(coedges[first].record).Ptr(faces[f]);
    }
    edges.Finish();
    r.At(shell).Ptr(kNone).Ptr(kNone).Ptr(kNone).Ptr(faces.empty() ? kNone : faces[0]);
    r.Ptr(kNone).Ptr(lump);
    for (int slot : edges.SortedSlots()) {
        for (int end : {edges.From(slot), edges.To(slot)}) {
            ++vertexUses[end];
            if (vertexEdge[end] == kNone)
                vertexEdge[end] = edges.Record(slot);
        }
    }
    for (std::size_t v = 0; v < topo.vertices.size(); ++v) {
        if (vertexEdge[v] == kNone)
            continue;
        vertexRecord[v] = r.Add(kVertex);
        const int point = r.Add(kPoint);
        r.At(point).Ptr(kNone).Location(topo.vertices[v].AsVector());
        r.At(vertexRecord[v]).Ptr(kNone).Ptr(vertexEdge[v]).Int(vertexUses[v], true).Ptr(point);
    }
    for (int slot : edges.SortedSlots()) {
        const int edge = edges.Record(slot);
        const std::span<const int> uses = edges.Uses(slot);
        // Partners form a ring through every face that uses the edge.
        for (std::size_t i = 0; i < uses.size(); ++i) {
            const CoedgeLinks& c = coedges[uses[i]];
            const int partner =
                uses.size() > 1 ? coedges[uses[(i + 1) % uses.size()]].record : kNone;
            r.At(c.record).Ptr(kNone).Ptr(c.next).Ptr(c.prev).Ptr(partner).Ptr(edge);
            r.Flag(c.reversed, kSense).Ptr(c.loop).Int(0, true).Ptr(kNone);
        }
        const Point3d& start = topo.vertices[edges.From(slot)];
        const Point3d& end = topo.vertices[edges.To(slot)];
        const int curve = r.Add(kStraightCurve);
        r.At(curve).Ptr(kNone).Location(start.AsVector()).Direction((end - start).Normal());
        r.Infinite().Infinite();
        r.At(edge).Ptr(kNone).Ptr(vertexRecord[edges.From(slot)]).Real(0.0);
        r.Ptr(vertexRecord[edges.To(slot)]).Real(start.DistanceTo(end));
        r.Ptr(edges.FirstCoedgeRecord(slot));
        r.Ptr(curve).Flag(false, kSense).Str("unknown");
    }
    return r;
}

// Binary encoding: little-endian values behind a one-byte kind. The bytes go through a pointer
// into room made ahead for each record (a body is many thousand small values).
class BinaryOut {
public:
    explicit BinaryOut(std::size_t expected) { m_text.resize(std::max<std::size_t>(expected, 256)); }
    // Room for at least bytes more.
    void Room(std::size_t bytes)
    {
        if (m_at + bytes > m_text.size())
            m_text.resize(std::max(m_text.size() * 2, m_at + bytes));
    }
    void Byte(std::uint8_t b) { m_text[m_at++] = static_cast<char>(b); }
    void Int32(std::int32_t v) { Raw(&v, 4); }
    void Real(double v) { Raw(&v, 8); }
    void Tagged(TokenKind kind) { Byte(static_cast<std::uint8_t>(kind)); }
    // s: at most 255 bytes, within the room made.
    void ShortText(TokenKind kind, std::string_view s)
    {
        Tagged(kind);
        Byte(static_cast<std::uint8_t>(s.size()));
        Raw(s.data(), s.size());
    }
    void Value(const Token& t)
    {
        switch (t.kind) {
        case TokenKind::Int:
        case TokenKind::Pointer:
            Tagged(t.kind);
            Int32(t.whole);
            break;
        case TokenKind::Double:
            Tagged(t.kind);
            Real(t.real);
            break;
        case TokenKind::Str:
            ShortText(t.kind, t.text);
            break;
        case TokenKind::Location:
        case TokenKind::Direction:
            Tagged(t.kind);
            Raw(t.xyz, sizeof t.xyz);
            break;
        default:
            Tagged(t.kind);
            break;
        }
    }
    // The bytes written, the room left over dropped.
    std::string Take()
    {
        m_text.resize(m_at);
        return std::move(m_text);
    }

private:
    void Raw(const void* data, std::size_t size)
    {
        // The format is little-endian, as this machine is.
        std::memcpy(m_text.data() + m_at, data, size);
        m_at += size;
    }
    std::string m_text;
    std::size_t m_at = 0;
};

// The most bytes one record takes: its type in two parts, the two leading values, its values
// (none longer than a location, or a short text of the writer's own) and its end.
constexpr std::size_t kMostRecordBytes = 2 * (2 + 32) + 10 + kMostRecordValues * 64 + 1;

// A real as the text form spells it, the host's runtime style ("1e-015").
void AppendTextReal(std::string& out, double value)
{
    out += ToUtf8(Format(L"%.17g", value));
}

void AppendTextValue(std::string& out, const Token& t)
{
    switch (t.kind) {
    case TokenKind::Int:
        out += std::to_string(t.whole);
        break;
    case TokenKind::Pointer:
        out += '$';
        out += std::to_string(t.whole);
        break;
    case TokenKind::Double:
        AppendTextReal(out, t.real);
        break;
    case TokenKind::Str: {
        const std::string_view s = t.text;
        out += '@';
        out += std::to_string(s.size());
        out += ' ';
        out += s;
        break;
    }
    case TokenKind::Location:
    case TokenKind::Direction:
        AppendTextReal(out, t.xyz[0]);
        out += ' ';
        AppendTextReal(out, t.xyz[1]);
        out += ' ';
        AppendTextReal(out, t.xyz[2]);
        break;
    case TokenKind::True:
        out += t.words->whenTrue;
        break;
    case TokenKind::False:
        out += t.words->whenFalse;
        break;
    default:
        break;
    }
}

}  // namespace acis_body_steps

std::string FacetedBodyBinary(const SolidMesh& mesh)
{
    using namespace acis_body_steps;
    const Records records = BodyRecords(mesh);
    // About 60 bytes a record.
    BinaryOut out(256 + records.All().size() * 64);
    out.Room(256);
    // The file's first words are the bare text, without a kind or a length.
    for (char c : std::string_view("ACIS BinaryFile"))
        out.Byte(static_cast<std::uint8_t>(c));
    out.Int32(21800);
    out.Int32(0);  // records: not counted
    out.Int32(2);  // entities: the header and the body
    out.Int32(12);
    out.ShortText(TokenKind::Str, kProduct);
    out.ShortText(TokenKind::Str, "ACIS 218.00 NT");
    out.ShortText(TokenKind::Str, kCreated);
    out.Tagged(TokenKind::Double);
    out.Real(1.0);  // millimetres per unit
    out.Tagged(TokenKind::Double);
    out.Real(9.9999999999999995e-7);
    out.Tagged(TokenKind::Double);
    out.Real(1e-10);
    for (const Record& record : records.All()) {
        out.Room(kMostRecordBytes);
        if (record.type->firstPart != nullptr)
            out.ShortText(TokenKind::TypeNamePart, record.type->firstPart);
        out.ShortText(TokenKind::TypeName, record.type->lastPart);
        out.Tagged(TokenKind::Pointer);  // no attributes
        out.Int32(kNone);
        out.Tagged(TokenKind::Int);  // no id
        out.Int32(kNone);
        for (const Token& t : record.Values())
            out.Value(t);
        out.Tagged(TokenKind::RecordEnd);
    }
    out.Room(64);
    out.ShortText(TokenKind::TypeNamePart, "End");
    out.ShortText(TokenKind::TypeNamePart, "of");
    out.ShortText(TokenKind::TypeNamePart, "ACIS");
    out.ShortText(TokenKind::TypeName, "data");
    return out.Take();
}

std::vector<std::string> FacetedBodyText(const SolidMesh& mesh)
{
    using namespace acis_body_steps;
    const Records records = BodyRecords(mesh);
    std::vector<std::string> lines;
    lines.reserve(records.All().size() + 3);
    const std::string product = kProduct;
    const std::string version = "ACIS 32.0 NT";
    const std::string created = kCreated;
    lines.emplace_back("700 0 1 0 ");
    std::string names;
    for (const std::string* name : {&product, &version, &created}) {
        names += names.empty() ? "@" : " @";
        names += std::to_string(name->size());
        names += ' ';
        names += *name;
    }
    names += ' ';
    lines.emplace_back(names);
    lines.emplace_back("1 9.9999999999999995e-007 1e-010 ");
    // The text form of version 700 has no header record: pointers shift down by one.
    for (std::size_t i = 1; i < records.All().size(); ++i) {
        const Record& record = records.All()[i];
        std::string line = record.type->text;
        line += " $-1 -1";
        for (const Token& t : record.Values()) {
            if (t.binaryOnly)
                continue;
            Token shifted = t;
            if (t.kind == TokenKind::Pointer && t.whole != kNone)
                shifted.whole = t.whole - 1;
            line += ' ';
            AppendTextValue(line, shifted);
        }
        line += " #";
        lines.push_back(std::move(line));
    }
    lines.emplace_back("End-of-ACIS-data ");
    return lines;
}

}  // namespace host
