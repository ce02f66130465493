// Materials: the MATERIAL object and the drawing's material dictionary.
#include "host/db/material.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/open.h"

#include <cmath>

namespace host {

namespace {

// Models a material's main properties, carries its other DXF groups along unchanged, and files
// materials by name in a dictionary under this key. Reading splits the section in two: the first
// group of each modelled code goes to a field, and the rest go to m_keptGroups in file order.
// Writing puts the modelled groups first and the kept ones after them. FindMaterial and
// AddMaterial both reach the dictionary through MaterialDictionaryId, but only AddMaterial lets it
// create one.
constexpr std::wstring_view kMaterialDictionary = L"ACAD_MATERIAL";

// The groups the host models; the first of each is read, any other is kept.
bool IsModelledMaterialCode(int code)
{
    return code == 1 || code == 2 || code == 71 || code == 41 || code == 91 || code == 140;
}

bool IsUnitValue(double value)
{
    return value >= 0.0 && value <= 1.0;  // false for NaN
}

}  // namespace

Material::Material(std::wstring_view name) : m_name(name) {}

Material::~Material() = default;

const ClassInfo& Material::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbMaterial", L"MATERIAL", &DbObject::Type(), &CreateInstance<Material>});
    return info;
}

std::unique_ptr<DbObject> Material::Clone() const
{
    return std::unique_ptr<DbObject>(new Material(*this));
}

Status Material::SetMaterialName(std::wstring_view name)
{
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_name = name;
    return Status::Ok;
}

Status Material::SetDescription(std::wstring_view text)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_description = text;
    return Status::Ok;
}

Status Material::SetDiffuse(const MaterialColor& color)
{
    // The method is checked as well because an enum with a fixed underlying type can hold numbers
    // that match no enumerator. All checks come before PrepareToModify, so a refused colour
    // changes nothing.
    if (!IsUnitValue(color.factor) || color.rgb > 0xFFFFFFu ||
        (color.method != MaterialColorMethod::Current &&
         color.method != MaterialColorMethod::Override))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_diffuse = color;
    return Status::Ok;
}

Status Material::SetOpacity(double opacity)
{
    if (!IsUnitValue(opacity))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_opacity = opacity;
    return Status::Ok;
}

void Material::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbMaterial")});
    out.push_back({1, m_name});
    if (!m_description.empty())
        out.push_back({2, m_description});
    out.push_back({71, static_cast<std::int16_t>(m_diffuse.method)});
    out.push_back({41, m_diffuse.factor});
    out.push_back({91, static_cast<std::int32_t>(m_diffuse.rgb)});
    out.push_back({140, m_opacity});
    // Kept groups may repeat a modelled code. If a file gives 41 twice, 0.8 and then 0.5, the
    // first is the diffuse factor and the second is kept; writing it last preserves that order for
    // the next read.
    out.insert(out.end(), m_keptGroups.begin(), m_keptGroups.end());
}

Status Material::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbMaterial");
    m_name = section.Text(1).value_or(L"");
    m_description = section.Text(2).value_or(L"");
    // Starts from the defaults, so a missing or rejected group does not leave a value from before
    // the read.
    MaterialColor diffuse;
    if (auto method = section.Int(71); method && (*method == 0 || *method == 1))
        diffuse.method = static_cast<MaterialColorMethod>(*method);
    else if (method)
        record.AddNote(71, L"diffuse colour method " + std::to_wstring(*method) +
                               L" unknown: read as the object's colour");
    if (auto factor = section.Real(41)) {
        if (IsUnitValue(*factor))
            diffuse.factor = *factor;
        else
            record.AddNote(41, L"diffuse colour factor outside 0-1: read as 1");
    }
    // Only the low 24 bits are kept, so 0x01FF8000 is read as 0xFF8000 and stays within the limit
    // SetDiffuse enforces.
    if (auto rgb = section.Int(91))
        diffuse.rgb = static_cast<std::uint32_t>(*rgb) & 0xFFFFFFu;
    m_diffuse = diffuse;
    m_opacity = 1.0;
    if (auto opacity = section.Real(140)) {
        if (IsUnitValue(*opacity))
            m_opacity = *opacity;
        else
            record.AddNote(140, L"opacity outside 0-1: read as 1");
    }
    // Without this, reading into the same object twice would pile up the kept groups.
    m_keptGroups.clear();
    bool seen[6] = {};
    auto firstOf = [&seen](int code) {
        // One slot for each modelled code, with 140 taking the last by default. A further code
        // needs its own slot here, a larger seen array and an entry in IsModelledMaterialCode.
        const int slot = code == 1 ? 0 : code == 2 ? 1 : code == 71 ? 2 : code == 41 ? 3
                         : code == 91 ? 4 : 5;
        const bool first = !seen[slot];
        seen[slot] = true;
        return first;
    };
    for (const CodedValue& group : section) {
        // The order of the tests matters: firstOf runs only for modelled codes, as any other would
        // fall into the slot of 140 and mark it as seen. Group 100 is dropped because
        // AppendDxfFields writes the marker itself.
        if (group.code == 100 || (IsModelledMaterialCode(group.code) && firstOf(group.code)))
            continue;
        m_keptGroups.push_back(group);
    }
    return Status::Ok;
}

Result<ObjectId> MaterialDictionaryId(Database& db, bool create)
{
    const ObjectId named = db.NamedObjectsDictionaryId();
    if (named.IsNull())
        return Status::KeyNotFound;
    {
        // The inner scope closes the read access before the same dictionary is opened for write
        // below.
        auto root = OpenForRead<Dictionary>(named);
        if (!root)
            return root.status();
        if (auto found = root->GetAt(kMaterialDictionary)) {
            // Opened only to confirm the kind: an entry that does not open as a Dictionary gives
            // WrongKind and is not replaced.
            if (OpenForRead<Dictionary>(*found))
                return *found;
            return Status::WrongKind;
        }
        if (!create)
            return Status::KeyNotFound;
    }
    auto root = OpenForWrite<Dictionary>(named);
    if (!root)
        return root.status();
    return root->SetAt(kMaterialDictionary, std::make_unique<Dictionary>());
}

Result<ObjectId> FindMaterial(Database& db, std::wstring_view name)
{
    // Passes false for create, so a lookup does not add a dictionary to a drawing that has none.
    auto dictionaryId = MaterialDictionaryId(db, false);
    if (!dictionaryId)
        return dictionaryId.status();
    auto dictionary = OpenForRead<Dictionary>(*dictionaryId);
    if (!dictionary)
        return dictionary.status();
    return dictionary->GetAt(name);
}

Result<ObjectId> AddMaterial(Database& db, std::unique_ptr<Material> material)
{
    if (material == nullptr || material->MaterialName().empty())
        return Status::InvalidInput;
    auto dictionaryId = MaterialDictionaryId(db, true);
    if (!dictionaryId)
        return dictionaryId.status();
    auto dictionary = OpenForWrite<Dictionary>(*dictionaryId);
    if (!dictionary)
        return dictionary.status();
    if (dictionary->Has(material->MaterialName()))
        return Status::DuplicateKey;
    // Copied because MaterialName returns a reference into the material, whose ownership is handed
    // over in the next call.
    const std::wstring name = material->MaterialName();
    return dictionary->SetAt(name, std::move(material));
}

}  // namespace host
