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
#include <map>
#include <tuple>
#include <variant>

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

struct Token {
    TokenKind kind;
    std::variant<int, double, std::string, Vector3d> value;
    const char* textTrue = nullptr;   // the words of a truth value in the text form
    const char* textFalse = nullptr;
    bool binaryOnly = false;
};

struct Record {
    std::string type;  // "plane-surface": parts joined by '-'
    std::vector<Token> data;
};

class Records {
public:
    int Add(std::string type)
    {
        m_records.push_back({std::move(type), {}});
        return static_cast<int>(m_records.size()) - 1;
    }
    Records& At(int record)
    {
        m_current = record;
        return *this;
    }
    Records& Ptr(int target) { return Push({TokenKind::Pointer, target}); }
    Records& Int(int value, bool binaryOnly = false)
    {
        Token t{TokenKind::Int, value};
        t.binaryOnly = binaryOnly;
        return Push(t);
    }
    Records& Real(double value) { return Push({TokenKind::Double, value}); }
    Records& Str(std::string text) { return Push({TokenKind::Str, std::move(text)}); }
    Records& Flag(bool value, const char* whenTrue, const char* whenFalse)
    {
        Token t{value ? TokenKind::True : TokenKind::False, 0};
        t.textTrue = whenTrue;
        t.textFalse = whenFalse;
        return Push(t);
    }
    Records& Location(const Vector3d& v) { return Push({TokenKind::Location, v}); }
    Records& Direction(const Vector3d& v) { return Push({TokenKind::Direction, v}); }
    // An unbounded interval end.
    Records& Infinite() { return Flag(false, "F", "I"); }
    const std::vector<Record>& All() const { return m_records; }

private:
    Records& Push(Token t)
    {
        m_records[m_current].data.push_back(std::move(t));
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

// The mesh with its coincident points made one vertex, dropping triangles of no area.
Topology MergedTopology(const SolidMesh& mesh)
{
    Topology t;
    std::map<std::tuple<double, double, double>, int> index;
    std::vector<int> merged(mesh.points.size());
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        const Point3d& p = mesh.points[i];
        auto [it, added] = index.emplace(std::make_tuple(p.x, p.y, p.z),
                                         static_cast<int>(t.vertices.size()));
        if (added)
            t.vertices.push_back(p);
        merged[i] = it->second;
    }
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

Records BodyRecords(const SolidMesh& mesh)
{
    const Topology topo = MergedTopology(mesh);
    Records r;
    const int header = r.Add("asmheader");
    const int body = r.Add("body");
    const int lump = r.Add("lump");
    const int shell = r.Add("shell");
    r.At(header).Str(kAsmVersion);
    r.At(lump).Ptr(kNone).Ptr(kNone).Ptr(shell).Ptr(body);
    r.At(body).Ptr(kNone).Ptr(topo.triangles.empty() ? kNone : lump).Ptr(kNone).Ptr(kNone);

    std::vector<int> vertexRecord(topo.vertices.size(), kNone);
    std::vector<int> vertexEdge(topo.vertices.size(), kNone);
    std::vector<int> vertexUses(topo.vertices.size(), 0);
    struct EdgeUse {
        int edge;
        std::vector<int> coedges;
        int coedgeOfEdge;
    };
    std::map<std::pair<int, int>, EdgeUse> edges;
    struct CoedgeLinks {
        int record, next, prev, edge, loop;
        bool reversed;
    };
    std::vector<CoedgeLinks> coedges;
    std::vector<int> faces;
    for (std::size_t f = 0; f < topo.triangles.size(); ++f)
        faces.push_back(r.Add("face"));
    for (std::size_t f = 0; f < topo.triangles.size(); ++f) {
        const auto& tri = topo.triangles[f];
        const int loop = r.Add("loop");
        const int surface = r.Add("plane-surface");
        const Point3d& a = topo.vertices[tri[0]];
        const Vector3d u = (topo.vertices[tri[1]] - a).Normal();
        const Vector3d n = u.CrossProduct(topo.vertices[tri[2]] - a).Normal();
        // The face normal is the plane's and points out of the solid.
        r.At(faces[f])
            .Ptr(kNone)
            .Ptr(f + 1 < faces.size() ? faces[f + 1] : kNone)
            .Ptr(loop)
            .Ptr(shell)
            .Ptr(kNone)
            .Ptr(surface)
            .Flag(false, "reversed", "forward")
            .Flag(false, "double", "single");
        r.At(surface).Ptr(kNone).Location(a.AsVector()).Direction(n).Direction(u);
        r.Flag(false, "reverse_v", "forward_v").Infinite().Infinite().Infinite().Infinite();
        const std::size_t first = coedges.size();
        for (int side = 0; side < 3; ++side) {
            const int from = tri[side], to = tri[(side + 1) % 3];
            const auto key = std::minmax(from, to);
            const int record = r.Add("coedge");
            auto [it, added] = edges.try_emplace({key.first, key.second}, EdgeUse{kNone, {}, record});
            if (added)
                it->second.edge = r.Add("edge");
            it->second.coedges.push_back(static_cast<int>(coedges.size()));
            coedges.push_back({record, 0, 0, it->second.edge, loop, from > to});
        }
        for (int side = 0; side < 3; ++side) {
            coedges[first + side].next = coedges[first + (side + 1) % 3].record;
            coedges[first + side].prev = coedges[first + (side + 2) % 3].record;
        }
        r.At(loop).Ptr(kNone).Ptr(kNone).Ptr(coedges[first].record).Ptr(faces[f]);
    }
    r.At(shell).Ptr(kNone).Ptr(kNone).Ptr(kNone).Ptr(faces.empty() ? kNone : faces[0]);
    r.Ptr(kNone).Ptr(lump);
    for (auto& [key, use] : edges) {
        for (int end : {key.first, key.second}) {
            ++vertexUses[end];
            if (vertexEdge[end] == kNone)
                vertexEdge[end] = use.edge;
        }
    }
    for (std::size_t v = 0; v < topo.vertices.size(); ++v) {
        if (vertexEdge[v] == kNone)
            continue;
        vertexRecord[v] = r.Add("vertex");
        const int point = r.Add("point");
        r.At(point).Ptr(kNone).Location(topo.vertices[v].AsVector());
        r.At(vertexRecord[v]).Ptr(kNone).Ptr(vertexEdge[v]).Int(vertexUses[v], true).Ptr(point);
    }
    for (auto& [key, use] : edges) {
        // Partners form a ring through every face that uses the edge.
        for (std::size_t i = 0; i < use.coedges.size(); ++i) {
            const CoedgeLinks& c = coedges[use.coedges[i]];
            const int partner = use.coedges.size() > 1
                                    ? coedges[use.coedges[(i + 1) % use.coedges.size()]].record
                                    : kNone;
            r.At(c.record).Ptr(kNone).Ptr(c.next).Ptr(c.prev).Ptr(partner).Ptr(use.edge);
            r.Flag(c.reversed, "reversed", "forward").Ptr(c.loop).Int(0, true).Ptr(kNone);
        }
        const Point3d& start = topo.vertices[key.first];
        const Point3d& end = topo.vertices[key.second];
        const int curve = r.Add("straight-curve");
        r.At(curve).Ptr(kNone).Location(start.AsVector()).Direction((end - start).Normal());
        r.Infinite().Infinite();
        r.At(use.edge).Ptr(kNone).Ptr(vertexRecord[key.first]).Real(0.0);
        r.Ptr(vertexRecord[key.second]).Real(start.DistanceTo(end)).Ptr(use.coedgeOfEdge);
        r.Ptr(curve).Flag(false, "reversed", "forward").Str("unknown");
    }
    return r;
}

// Binary encoding: little-endian values behind a one-byte kind.
class BinaryOut {
public:
    void Byte(std::uint8_t b) { m_text.push_back(static_cast<char>(b)); }
    void Int32(std::int32_t v) { Raw(&v, 4); }
    void Real(double v) { Raw(&v, 8); }
    void Tagged(TokenKind kind) { Byte(static_cast<std::uint8_t>(kind)); }
    void ShortText(TokenKind kind, const std::string& s)
    {
        Tagged(kind);
        Byte(static_cast<std::uint8_t>(s.size()));
        m_text += s;
    }
    void Token(const acis_body_steps::Token& t)
    {
        switch (t.kind) {
        case TokenKind::Int:
        case TokenKind::Pointer:
            Tagged(t.kind);
            Int32(std::get<int>(t.value));
            break;
        case TokenKind::Double:
            Tagged(t.kind);
            Real(std::get<double>(t.value));
            break;
        case TokenKind::Str:
            ShortText(t.kind, std::get<std::string>(t.value));
            break;
        case TokenKind::Location:
        case TokenKind::Direction: {
            const Vector3d& v = std::get<Vector3d>(t.value);
            Tagged(t.kind);
            Real(v.x);
            Real(v.y);
            Real(v.z);
            break;
        }
        default:
            Tagged(t.kind);
            break;
        }
    }
    std::string& Text() { return m_text; }

private:
    void Raw(const void* data, std::size_t size)
    {
        // The format is little-endian, as this machine is.
        m_text.append(static_cast<const char*>(data), size);
    }
    std::string m_text;
};

std::string TextValue(const Token& t)
{
    switch (t.kind) {
    case TokenKind::Int:
        return std::to_string(std::get<int>(t.value));
    case TokenKind::Pointer:
        return "$" + std::to_string(std::get<int>(t.value));
    case TokenKind::Double:
        return ToUtf8(Format(L"%.17g", std::get<double>(t.value)));
    case TokenKind::Str: {
        const std::string& s = std::get<std::string>(t.value);
        return "@" + std::to_string(s.size()) + " " + s;
    }
    case TokenKind::Location:
    case TokenKind::Direction: {
        const Vector3d& v = std::get<Vector3d>(t.value);
        return ToUtf8(Format(L"%.17g %.17g %.17g", v.x, v.y, v.z));
    }
    case TokenKind::True:
        return t.textTrue;
    case TokenKind::False:
        return t.textFalse;
    default:
        return {};
    }
}

}  // namespace acis_body_steps

std::string FacetedBodyBinary(const SolidMesh& mesh)
{
    using namespace acis_body_steps;
    const Records records = BodyRecords(mesh);
    BinaryOut out;
    out.Text() = "ACIS BinaryFile";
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
        const std::size_t dash = record.type.find('-');
        if (dash != std::string::npos) {
            out.ShortText(TokenKind::TypeNamePart, record.type.substr(0, dash));
            out.ShortText(TokenKind::TypeName, record.type.substr(dash + 1));
        } else {
            out.ShortText(TokenKind::TypeName, record.type);
        }
        out.Token({TokenKind::Pointer, kNone});  // no attributes
        out.Token({TokenKind::Int, kNone});      // no id
        for (const Token& t : record.data)
            out.Token(t);
        out.Tagged(TokenKind::RecordEnd);
    }
    out.ShortText(TokenKind::TypeNamePart, "End");
    out.ShortText(TokenKind::TypeNamePart, "of");
    out.ShortText(TokenKind::TypeNamePart, "ACIS");
    out.ShortText(TokenKind::TypeName, "data");
    return std::move(out.Text());
}

std::vector<std::string> FacetedBodyText(const SolidMesh& mesh)
{
    using namespace acis_body_steps;
    const Records records = BodyRecords(mesh);
    std::vector<std::string> lines;
    const std::string product = kProduct;
    const std::string version = "ACIS 32.0 NT";
    const std::string created = kCreated;
    lines.push_back("700 0 1 0 ");
    lines.push_back("@" + std::to_string(product.size()) + " " + product + " @" +
                    std::to_string(version.size()) + " " + version + " @" +
                    std::to_string(created.size()) + " " + created + " ");
    lines.push_back("1 9.9999999999999995e-007 1e-010 ");
    // The text form of version 700 has no header record: pointers shift down by one.
    for (std::size_t i = 1; i < records.All().size(); ++i) {
        const Record& record = records.All()[i];
        std::string line = record.type + " $-1 -1";
        for (const Token& t : record.data) {
            if (t.binaryOnly)
                continue;
            Token shifted = t;
            if (t.kind == TokenKind::Pointer && std::get<int>(t.value) != kNone)
                shifted.value = std::get<int>(t.value) - 1;
            line += ' ';
            line += TextValue(shifted);
        }
        lines.push_back(line + " #");
    }
    lines.push_back("End-of-ACIS-data ");
    return lines;
}

}  // namespace host
