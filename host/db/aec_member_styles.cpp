// The structural-member style dictionary of a drawing, its records and the copy of a style
// between drawings.
#include "host/db/aec_member_styles.h"

#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/material.h"
#include "host/db/open.h"

#include <deque>

namespace host {

namespace {

// These markers are written under group code 100 and looked up again by ReadDxfFields, so writer
// and reader must share the same text.
constexpr wchar_t kDictRecordMarker[] = L"AecDbDictRecord";
constexpr wchar_t kMemberStyleMarker[] = L"AecDbStructuralMemberStyle";

// The id of the style whose record name is exactly name, in the dictionary; null when none.
ObjectId StyleNamed(const Dictionary& styles, std::wstring_view name)
{
    for (const auto& [key, id] : styles.Entries()) {
        // An entry that does not open as a member style is passed over, not treated as an error.
        auto style = OpenForRead<AecMemberStyle>(id);
        // The record name is compared, not the key, because a style filed under an anonymous key
        // carries its name only in the record.
        if (style && style->RecordName() == name)
            return id;
    }
    return {};
}

// The key a new style of that name is filed under: its name, or the next anonymous key when
// the (caseless) key is taken by a style whose name differs only in case, which a key of its
// own would replace.
std::wstring StyleKey(const Dictionary& styles, std::wstring_view name)
{
    // Callers first make sure no style has exactly this name. With "Beam" on file, a request for
    // "BEAM" finds no exact match, yet its key is taken, so "*" is passed.
    return styles.Has(name) ? std::wstring(L"*") : std::wstring(name);
}

// Copies the material into target unless target has one of its name; the target's id, or null
// when the style names none or the material cannot be read.
ObjectId CopyStyleMaterial(Database& target, ObjectId sourceMaterial)
{
    if (sourceMaterial.IsNull())
        return {};
    auto material = OpenForRead<Material>(sourceMaterial);
    if (!material)
        return {};
    // A material of the same name in the target is used as it is, even if its settings differ from
    // the source's.
    if (auto found = FindMaterial(target, material->MaterialName()))
        return *found;
    auto copy = material->Clone();
    // Clone returns the base type; the object is known to be a Material, so ownership is released
    // and taken up again under that type.
    auto added = AddMaterial(target, std::unique_ptr<Material>(static_cast<Material*>(copy.release())));
    return added ? *added : ObjectId{};
}

// The style dictionary the drawing has; KeyNotFound when none, WrongKind when its key holds
// something else (not ours to replace).
Result<ObjectId> ExistingStyleDictionary(const Database& db)
{
    const ObjectId named = db.NamedObjectsDictionaryId();
    if (named.IsNull())
        return Status::NullId;
    auto dict = OpenForRead<Dictionary>(named);
    if (!dict)
        return dict.status();
    auto found = dict->GetAt(kAecMemberStylesKey);
    if (!found)
        return Status::KeyNotFound;
    // The entry must open as a dictionary. The separate status lets AecMemberStyleDictionary tell
    // a foreign entry from a missing one and leave it alone.
    if (!OpenForRead<Dictionary>(*found))
        return Status::WrongKind;
    return *found;
}

}  // namespace

AecDictRecord::~AecDictRecord() = default;

const ClassInfo& AecDictRecord::Type()
{
    // Registered once, on the first call; naming the parent's Type() in the initializer makes sure
    // the parent is registered before this class. The null last field means there is no creating
    // function, unlike in AecMemberStyle.
    static const ClassInfo& info =
        ClassInfo::Register({L"AecDbDictRecord", L"", &DbObject::Type(), nullptr});
    return info;
}

Status AecDictRecord::SetRecordName(std::wstring_view name)
{
    // An empty name is refused before anything is touched, so the old one stays. Only the record
    // changes here; the key it is filed under in a dictionary does not follow.
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_recordName = name;
    return Status::Ok;
}

Status AecDictRecord::SetDescription(std::wstring_view text)
{
    // PrepareToModify comes before the assignment in every setter: if it refuses, the field keeps
    // its value and the caller gets the status. An empty description is allowed.
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_description = text;
    return Status::Ok;
}

void AecDictRecord::AppendDxfFields(CodedList& out) const
{
    // The base fields come first, then this class's marker and its fields. Derived classes add
    // theirs after these, so each code belongs to the marker before it.
    DbObject::AppendDxfFields(out);
    out.push_back({100, std::wstring(kDictRecordMarker)});
    out.push_back({1, m_recordName});
    out.push_back({3, m_description});
}

Status AecDictRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    // Codes are looked up within this class's section only, so the same code under another marker
    // is not mistaken for these. A missing code gives an empty text, and the setters with their
    // checks are not used.
    const DxfSection section = record.Section(kDictRecordMarker);
    m_recordName = section.Text(1).value_or(L"");
    m_description = section.Text(3).value_or(L"");
    return Status::Ok;
}

const CodedList& AecDictRecord::ClassRecordFields() const
{
    // One record per class, made once; a deque keeps the records handed out where they are.
    static std::deque<std::pair<std::wstring, CodedList>> records;
    // Derived classes share this function, so the stored records are told apart by DXF name; the
    // first call for a name builds its record and later calls return the same one.
    const std::wstring dxfName(Class().DxfName());
    for (const auto& [name, fields] : records)
        if (name == dxfName)
            return fields;
    // For a member style, code 1 holds AECSTRUCTURALMEMBERSTYLE and code 2
    // AecDbStructuralMemberStyle.
    CodedList fields = {{1, dxfName},
                        {2, std::wstring(Class().Name())},
                        {3, std::wstring(L"KxAecMembers")},
                        {90, std::int32_t{0}},
                        {91, std::int32_t{0}},
                        {280, std::int16_t{0}},
                        {281, std::int16_t{0}}};
    records.emplace_back(dxfName, std::move(fields));
    return records.back().second;
}

AecMemberStyle::AecMemberStyle(std::wstring_view name)
{
    (void)SetRecordName(name);
}

AecMemberStyle::~AecMemberStyle() = default;

const ClassInfo& AecMemberStyle::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AecDbStructuralMemberStyle", L"AECSTRUCTURALMEMBERSTYLE",
                             &AecDictRecord::Type(), &CreateInstance<AecMemberStyle>});
    return info;
}

std::unique_ptr<DbObject> AecMemberStyle::Clone() const
{
    return std::unique_ptr<DbObject>(new AecMemberStyle(*this));
}

// Sets both sizes or neither: both are checked before the first assignment. Zero is accepted.
Status AecMemberStyle::SetSection(double width, double depth)
{
    // Written as a negated >= so that NaN is refused too; a test for width < 0.0 would let it
    // through.
    if (!(width >= 0.0) || !(depth >= 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_width = width;
    m_depth = depth;
    return Status::Ok;
}

// A null id is accepted and means the style names no material.
Status AecMemberStyle::SetMaterialId(ObjectId material)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_materialId = material;
    return Status::Ok;
}

void AecMemberStyle::AppendDxfFields(CodedList& out) const
{
    AecDictRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(kMemberStyleMarker)});
    out.push_back({40, m_width});
    out.push_back({41, m_depth});
    // A null material is left out of the record, and ReadDxfFields turns the missing 340 back into
    // a null id.
    if (!m_materialId.IsNull())
        out.push_back({340, m_materialId});
}

Status AecMemberStyle::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = AecDictRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    const DxfSection section = record.Section(kMemberStyleMarker);
    m_width = section.Real(40).value_or(0.0);
    m_depth = section.Real(41).value_or(0.0);
    m_materialId = section.Id(340).value_or(ObjectId{});
    return Status::Ok;
}

// Creates the dictionary only when create is set and the search ended in KeyNotFound. Any other
// failure, such as WrongKind, is returned as it is, so an entry of another kind is never
// overwritten.
Result<ObjectId> AecMemberStyleDictionary(Database& db, bool create)
{
    auto found = ExistingStyleDictionary(db);
    if (found || found.status() != Status::KeyNotFound || !create)
        return found;
    auto dict = OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
    if (!dict)
        return dict.status();
    return dict->SetAt(kAecMemberStylesKey, std::make_unique<Dictionary>());
}

Result<ObjectId> EnsureAecMemberStyle(Database& db, std::wstring_view name)
{
    if (name.empty())
        return Status::InvalidInput;
    auto styles = AecMemberStyleDictionary(db, true);
    if (!styles)
        return styles.status();
    auto dict = OpenForWrite<Dictionary>(*styles);
    if (!dict)
        return dict.status();
    // An existing style is returned unchanged, so asking twice for the same name gives the same
    // id.
    if (const ObjectId found = StyleNamed(*dict, name); !found.IsNull())
        return found;
    return dict->SetAt(StyleKey(*dict, name), std::make_unique<AecMemberStyle>(name));
}

// Only reads: a drawing without a style dictionary gives KeyNotFound and does not gain one. The
// match is exact in case, as in StyleNamed.
Result<ObjectId> FindAecMemberStyle(const Database& db, std::wstring_view name)
{
    auto styles = ExistingStyleDictionary(db);
    if (!styles)
        return styles.status();
    auto dict = OpenForRead<Dictionary>(*styles);
    if (!dict)
        return dict.status();
    if (const ObjectId found = StyleNamed(*dict, name); !found.IsNull())
        return found;
    return Error{Status::KeyNotFound, L"no member style \"" + std::wstring(name) + L"\""};
}

Result<ObjectId> AecDefaultMemberStyle(Database& db)
{
    // The default style is made on the first request, so this call can change the drawing.
    return EnsureAecMemberStyle(db, kAecDefaultMemberStyle);
}

Result<ObjectId> CopyAecMemberStyle(Database& target, const Database& source,
                                    std::wstring_view name)
{
    if (&target == &source)
        return Status::InvalidInput;
    // The source is searched first, so a name it lacks is an error even when the target has such a
    // style.
    auto sourceId = FindAecMemberStyle(source, name);
    if (!sourceId)
        return sourceId.status();
    // The target's own style of that name wins and is neither overwritten nor compared with the
    // source's.
    if (auto existing = FindAecMemberStyle(target, name))
        return *existing;
    auto sourceStyle = OpenForRead<AecMemberStyle>(*sourceId);
    if (!sourceStyle)
        return sourceStyle.status();
    auto copy = std::unique_ptr<AecMemberStyle>(
        static_cast<AecMemberStyle*>(sourceStyle->Clone().release()));
    // The clone still carries a material id of the source drawing, which has to be replaced by one
    // of the target before the style is filed there. If the material cannot be copied, the id
    // becomes null and the style is copied all the same.
    copy->SetMaterialId(CopyStyleMaterial(target, sourceStyle->MaterialId()));
    auto styles = AecMemberStyleDictionary(target, true);
    if (!styles)
        return styles.status();
    auto dict = OpenForWrite<Dictionary>(*styles);
    if (!dict)
        return dict.status();
    // Ownership of the copy passes to the dictionary, under its name or an anonymous key as in
    // EnsureAecMemberStyle.
    return dict->SetAt(StyleKey(*dict, name), std::move(copy));
}

}  // namespace host
