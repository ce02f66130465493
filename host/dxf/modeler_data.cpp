// Solid bodies in drawing files (see modeler_data.h).
#include "host/dxf/modeler_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/symbol_table.h"
#include "host/solid/acis_body.h"
#include "host/solid/solid_model.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace host::dxf {

namespace modeler_data_steps {

// The text form swaps letters and signs by a fixed rule, as files before AC1027 keep it.
std::wstring EncodedBodyLine(const std::string& line)
{
    std::wstring out;
    for (char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ')
            out += L' ';
        else if (c == '_')
            out += L'@';
        else if (c == '@')
            out += L'_';
        else if (c >= 0x41 && c <= 0x5E) {
            out += static_cast<wchar_t>(0x5E - (c - 0x41));
            if (c == 'A')
                out += L' ';
        } else {
            out += static_cast<wchar_t>(c ^ 0x5F);
        }
    }
    return out;
}

// The longest text group; longer lines go on in 3 groups.
constexpr std::size_t kBodyGroupChars = 255;

// The bodies of the last few facet meshes written, in one form (the binary body, or the text
// body's groups): a run's bends, and its pieces of one length and direction, are one solid
// placed alike in blocks of their own, so most bodies of a large drawing are one of the few just
// written. The most recently used are kept: a run's parts come in turn, a dozen distinct solids
// or so in a cycle.
template <class Form>
class RecentBodies {
public:
    template <class Make>
    const Form& Of(const SolidMesh& mesh, Make make)
    {
        for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
            if (SameBits(kept->first, mesh)) {
                std::rotate(kept, kept + 1, m_kept.end());
                return m_kept.back().second;
            }
        }
        if (m_kept.size() == kKept)
            m_kept.erase(m_kept.begin());
        m_kept.emplace_back(mesh, make(mesh));
        return m_kept.back().second;
    }

private:
    // Bit for bit (a minus zero is written as such).
    static bool SameBits(const SolidMesh& a, const SolidMesh& b)
    {
        return a.triangles == b.triangles && a.points.size() == b.points.size() &&
               std::memcmp(a.points.data(), b.points.data(),
                           a.points.size() * sizeof(Point3d)) == 0;
    }
    static constexpr std::size_t kKept = 16;
    std::vector<std::pair<SolidMesh, Form>> m_kept;
};

// The text body's 1 and 3 groups of a mesh.
CodedList TextBodyGroups(const SolidMesh& mesh)
{
    CodedList body;
    for (const std::string& line : FacetedBodyText(mesh)) {
        const std::wstring text = EncodedBodyLine(line);
        body.push_back({1, text.substr(0, kBodyGroupChars)});
        for (std::size_t at = kBodyGroupChars; at < text.size(); at += kBodyGroupChars)
            body.push_back({3, text.substr(at, kBodyGroupChars)});
    }
    return body;
}

// The groups as written, not as values: a drawing of many solids is mostly their bodies, and
// copying the values of each one and encoding them again was most of its write.
std::string TextBodyGroupText(const SolidMesh& mesh)
{
    GroupWriter out;  // text groups only: the digits of reals play no part
    for (const CodedValue& group : TextBodyGroups(mesh))
        out.Text(group.code, std::get<std::wstring>(group.value));
    return std::move(out.Buffer());
}

}  // namespace modeler_data_steps

bool KeepsBodiesApart(std::wstring_view version)
{
    return version >= std::wstring_view(L"AC1027");
}

std::size_t SolidsWithBodyLostIn(const Database& db, std::wstring_view version)
{
    if (KeepsBodiesApart(version))
        return 0;
    std::size_t lost = 0;
    auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
    if (!table)
        return 0;
    for (ObjectId blockId : table->Records()) {
        auto block = db.OpenForRead<BlockRecord>(blockId);
        if (!block)
            continue;
        for (ObjectId id : block->EntityIds()) {
            auto solid = db.OpenForRead<Solid3d>(id);
            if (solid && solid->Model() == nullptr && !solid->KeptBinaryBody().empty() &&
                !solid->HasKeptTextBody())
                ++lost;
        }
    }
    return lost;
}

struct TextBodies::Recent : modeler_data_steps::RecentBodies<std::string> {};

TextBodies::TextBodies() : m_recent(std::make_unique<Recent>()) {}
TextBodies::~TextBodies() = default;

ModelledSolidFields ModelledSolidFieldsOf(const Solid3d& solid, std::wstring_view version,
                                          std::vector<ModelerRecord>& apart,
                                          TextBodies& textBodies)
{
    ModelledSolidFields out;
    solid.AppendDxfFields(out.fields);
    if (KeepsBodiesApart(version)) {
        apart.push_back({solid.GetHandle().Value(), &solid, nullptr});
        out.bodyAfter = out.fields.size();
        return out;
    }
    out.body = textBodies.m_recent->Of(solid.Model()->FileFacets(),
                                       modeler_data_steps::TextBodyGroupText);
    auto version70 = std::find_if(out.fields.begin(), out.fields.end(),
                                  [](const CodedValue& g) { return g.code == 70; });
    out.bodyAfter = static_cast<std::size_t>(
        (version70 == out.fields.end() ? out.fields.end() : version70 + 1) - out.fields.begin());
    return out;
}

void WriteModelerDataSection(GroupWriter& out, const std::vector<ModelerRecord>& records)
{
    if (records.empty())
        return;
    auto text = [&](int code, std::string_view s) { out.Text(code, s); };
    text(0, "SECTION");
    text(2, "ACDSDATA");
    out.Int(70, 2);
    out.Int(71, 6);
    // The schemas every such section declares: the solid data, then the attribute schemas.
    text(0, "ACDSSCHEMA");
    out.Int(90, 0);
    text(1, "AcDb3DSolid_ASM_Data");
    text(2, "AcDbDs::ID");
    out.Int(280, 10);
    out.Int(91, 8);
    text(2, "ASM_Data");
    out.Int(280, 15);
    out.Int(91, 0);
    text(101, "ACDSRECORD");
    out.Int(95, 0);
    out.Int(90, 2);
    text(2, "AcDbDs::TreatedAsObjectData");
    out.Int(280, 1);
    out.Int(291, 1);
    text(101, "ACDSRECORD");
    out.Int(95, 0);
    out.Int(90, 3);
    text(2, "AcDbDs::Legacy");
    out.Int(280, 1);
    out.Int(291, 1);
    text(101, "ACDSRECORD");
    text(1, "AcDbDs::ID");
    out.Int(90, 4);
    text(2, "AcDs:Indexable");
    out.Int(280, 1);
    out.Int(291, 1);
    text(101, "ACDSRECORD");
    text(1, "AcDbDs::ID");
    out.Int(90, 5);
    text(2, "AcDbDs::HandleAttribute");
    out.Int(280, 7);
    out.Int(282, 1);
    const struct {
        int number;
        const char* schema;
        const char* name;
        int kind;
        int flag;
    } attributeSchemas[] = {
        {1, "AcDbDs::TreatedAsObjectDataSchema", "AcDbDs::TreatedAsObjectData", 1, 0},
        {2, "AcDbDs::LegacySchema", "AcDbDs::Legacy", 1, 0},
        {3, "AcDbDs::IndexedPropertySchema", "AcDs:Indexable", 1, 0},
        {4, "AcDbDs::HandleAttributeSchema", "AcDbDs::HandleAttribute", 7, 1},
    };
    for (const auto& s : attributeSchemas) {
        text(0, "ACDSSCHEMA");
        out.Int(90, s.number);
        text(1, s.schema);
        text(2, s.name);
        out.Int(280, s.kind);
        out.Int(91, s.flag);
        if (s.flag != 0)
            out.Int(284, 1);
    }
    modeler_data_steps::RecentBodies<std::string> recent;
    for (const ModelerRecord& record : records) {
        text(0, "ACDSRECORD");
        out.Int(90, 0);
        text(2, "AcDbDs::ID");
        out.Int(280, 10);
        out.Hex(320, record.ownerHandle);
        text(2, "ASM_Data");
        out.Int(280, 15);
        static const std::string kNoBody;
        const std::string* body = record.keptBody != nullptr ? record.keptBody : &kNoBody;
        if (record.keptBody == nullptr && record.modelled != nullptr &&
            record.modelled->Model() != nullptr)
            body = &recent.Of(record.modelled->Model()->FileFacets(), FacetedBodyBinary);
        out.Int(94, static_cast<std::int64_t>(body->size()));
        // The writer splits the bytes into 310 groups of at most 127.
        if (!body->empty())
            out.Bytes(310, std::span(reinterpret_cast<const std::uint8_t*>(body->data()),
                                     body->size()));
    }
    text(0, "ENDSEC");
}

}  // namespace host::dxf
