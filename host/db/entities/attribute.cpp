// Attribute definitions and attributes: tag, flags, and their ATTDEF / ATTRIB groups.
#include "host/db/entities/attribute.h"

#include "host/base/text.h"
#include "host/db/detail/name_pool.h"
#include "host/db/dxf_fields.h"
#include "host/geom/matrix.h"

namespace host {

// Upper-cases first, then drops spaces and tabs, so L"Part no" becomes L"PARTNO". The result is
// empty when the tag held nothing else; SetTag refuses that, while the constructor accepts it.
std::wstring AttributeFields::NormalizeTag(std::wstring_view tag)
{
    std::wstring result;
    for (wchar_t c : ToUpperWide(tag)) {
        if (c != L' ' && c != L'\t')
            result.push_back(c);
    }
    return result;
}

AttributeFields::AttributeFields(const Point3d& position, std::wstring_view text,
                                 std::wstring_view tag, double height)
    : Text(position, text, height), m_tag(&detail::InternName(NormalizeTag(tag)))
{
}

// Takes the tag as the file spells it, without NormalizeTag, and the flags without a check: the
// caller must keep them within 0 to 15.
AttributeFields::AttributeFields(const AttributeFileFields& fields)
    : Text(fields.position, fields.text, fields.height, fields.rotationRad),
      m_tag(&detail::InternName(fields.tag)),
      m_flags(fields.flags)
{
}

AttributeFields::~AttributeFields() = default;

const std::wstring& AttributeFields::EmptyTag()
{
    // Interned once, on the first call. As the initial value of m_tag it keeps the pointer
    // non-null in a default-constructed object, which Tag() relies on when it dereferences it.
    static const std::wstring& empty = detail::InternName(L"");
    return empty;
}

Status AttributeFields::SetTag(std::wstring_view tag)
{
    std::wstring normalized = NormalizeTag(tag);
    // Checked before PrepareToModify, so a refused tag leaves the object untouched.
    if (normalized.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Only the pointer is held, and the defaulted copy constructor copies it, so clones share one
    // string. The pool's string must therefore stay in place and unchanged.
    m_tag = &detail::InternName(normalized);
    return Status::Ok;
}

// The common path of the four flag setters. It touches the given bit alone: flags 9 (invisible and
// preset) with kInvisible turned off become 8.
Status AttributeFields::ChangeFlag(int flag, bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    SetFlag(flag, on);
    return Status::Ok;
}

Status AttributeFields::SetInvisible(bool on)
{
    return ChangeFlag(attribute_flags::kInvisible, on);
}
Status AttributeFields::SetConstant(bool on)
{
    return ChangeFlag(attribute_flags::kConstant, on);
}
Status AttributeFields::SetVerifiable(bool on)
{
    return ChangeFlag(attribute_flags::kVerify, on);
}
Status AttributeFields::SetPreset(bool on)
{
    return ChangeFlag(attribute_flags::kPreset, on);
}

Status AttributeFields::SetFieldLength(std::int16_t length)
{
    // Zero is accepted; it is the default, and group 73 is then left out on writing.
    if (length < 0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_fieldLength = length;
    return Status::Ok;
}

// The fields attributes and their definitions share, in their own subclass section.
template <>
struct DxfFields<AttributeFields> {
    // The table has no subclass marker of its own: its groups are written and read inside the
    // section of the definition or the attribute, whose tables call AppendFields and ReadFields.
    static constexpr auto kTable = dxf_fields::Table<AttributeFields>(
        nullptr,
        dxf_fields::Text(
            2, [](const AttributeFields& a) { return *a.m_tag; },
            [](AttributeFields& a, const std::wstring& tag) {
                // Interned as read, without NormalizeTag, so a lower-case tag from a file is
                // written back in lower case.
                a.m_tag = &detail::InternName(tag);
                return true;
            }),
        dxf_fields::Int16(
            70, [](const AttributeFields& a) { return a.m_flags; },
            [](AttributeFields& a, std::int32_t flags) {
                // 15 is the sum of the four known bits (1 + 2 + 4 + 8); a value with a higher bit,
                // such as 16, is refused and m_flags keeps its old value.
                if (flags < 0 || flags > 15)
                    return false;
                a.m_flags = flags;
                return true;
            }),
        dxf_fields::Int16(73, &AttributeFields::m_fieldLength).WrittenUnless(std::int16_t{0}),
        dxf_fields::Int16(
            74, [](const AttributeFields& a) { return a.VerticalMode(); },
            [](AttributeFields& a, std::int32_t mode) {
                return a.ReadVerticalMode(mode) == Status::Ok;
            })
            .WrittenUnless(TextVertMode::Base));
};

void AttributeFields::AppendFields(CodedList& out) const
{
    DxfFields<AttributeFields>::kTable.AppendFields(*this, out);
}

Status AttributeFields::ReadFields(const DxfSection& section)
{
    // Reads from the section the caller has already picked out, since this table has no marker to
    // find one by.
    return DxfFields<AttributeFields>::kTable.ReadSection(*this, section);
}

AttributeDefinition::AttributeDefinition(const Point3d& position, std::wstring_view defaultText,
                                         std::wstring_view tag, std::wstring_view prompt,
                                         double height)
    : AttributeFields(position, defaultText, tag, height), m_prompt(prompt)
{
}

AttributeDefinition::~AttributeDefinition() = default;

const ClassInfo& AttributeDefinition::Type()
{
    // Registered once, on the first call. The parent is Text because AttributeFields has no class
    // info of its own; it exists in C++ only.
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbAttributeDefinition", L"ATTDEF", &Text::Type(),
                             &CreateInstance<AttributeDefinition>});
    return info;
}

std::unique_ptr<DbObject> AttributeDefinition::Clone() const
{
    // The copy constructor is protected, so std::make_unique could not reach it; new inside a
    // member can.
    return std::unique_ptr<DbObject>(new AttributeDefinition(*this));
}

Status AttributeDefinition::SetPrompt(std::wstring_view prompt)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_prompt = prompt;
    return Status::Ok;
}

template <>
struct DxfFields<AttributeDefinition> {
    // Groups nests the shared table, so tag, flags, field length and vertical mode follow the
    // prompt under this one marker.
    static constexpr auto kTable = dxf_fields::Table<AttributeDefinition>(
        L"AcDbAttributeDefinition", dxf_fields::Fixed16(280, 0),
        dxf_fields::Text(3, &AttributeDefinition::m_prompt),
        dxf_fields::Groups(
            [](const AttributeDefinition& d, CodedList& out) { d.AppendFields(out); },
            [](AttributeDefinition& d, const DxfSection& section) {
                return d.ReadFields(section);
            }));
};

void AttributeDefinition::AppendClosingDxfFields(CodedList& out) const
{
    DxfFields<AttributeDefinition>::kTable.Append(*this, out);
}

Status AttributeDefinition::ReadClosingDxfFields(const DxfRecord& record)
{
    return DxfFields<AttributeDefinition>::kTable.Read(*this, record);
}

Attribute::Attribute(const Point3d& position, std::wstring_view text, std::wstring_view tag,
                     double height)
    : AttributeFields(position, text, tag, height)
{
}

Attribute::Attribute(const AttributeFileFields& fields) : AttributeFields(fields) {}

Attribute::~Attribute() = default;

const ClassInfo& Attribute::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbAttribute", L"ATTRIB", &Text::Type(), &CreateInstance<Attribute>});
    return info;
}

std::unique_ptr<DbObject> Attribute::Clone() const
{
    return std::unique_ptr<DbObject>(new Attribute(*this));
}

// Copies the definition's text properties by writing them as DXF groups and reading them back into
// this object, then takes over the closing section's values one by one, and transforms last.
Status Attribute::SetAttributeFromBlock(const AttributeDefinition& definition,
                                        const Matrix3d& blockTransform)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    CodedList fields;
    // The qualified call bypasses virtual dispatch. Vertical mode, tag, flags and field length
    // belong to the closing section, so they are not in this list and are set separately below.
    definition.Text::AppendDxfFields(fields);
    // The definition's text groups without its closing section, read as this attribute's.
    if (Status s = Text::ReadDxfFields(DxfRecord(std::move(fields))); s != Status::Ok)
        return s;
    (void)SetVerticalMode(definition.VerticalMode());
    // Assigned directly instead of through SetTag, so a tag that keeps a file's spelling is
    // carried over exactly. The PrepareToModify call above covers these member writes.
    m_tag = &detail::InternName(definition.Tag());
    m_flags = definition.Flags();
    m_fieldLength = definition.FieldLength();
    // Has to come last: the points just read are in the block's coordinates, and reading them
    // after the transform would put them back there.
    return TransformBy(blockTransform);
}

std::unique_ptr<Text> Attribute::ConvertToText() const
{
    return CopyAsText();
}

template <>
struct DxfFields<Attribute> {
    // The definition's layout without the prompt; the shared groups are nested in the same way.
    static constexpr auto kTable = dxf_fields::Table<Attribute>(
        L"AcDbAttribute", dxf_fields::Fixed16(280, 0),
        dxf_fields::Groups([](const Attribute& a, CodedList& out) { a.AppendFields(out); },
                           [](Attribute& a, const DxfSection& section) {
                               return a.ReadFields(section);
                           }));
};

void Attribute::AppendClosingDxfFields(CodedList& out) const
{
    DxfFields<Attribute>::kTable.Append(*this, out);
}

Status Attribute::ReadClosingDxfFields(const DxfRecord& record)
{
    return DxfFields<Attribute>::kTable.Read(*this, record);
}

}  // namespace host
