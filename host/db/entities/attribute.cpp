// Attribute definitions and attributes: tag, flags, and their ATTDEF / ATTRIB groups.
#include "host/db/entities/attribute.h"

#include "host/base/text.h"
#include "host/geom/matrix.h"

namespace host {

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
    : Text(position, text, height), m_tag(NormalizeTag(tag))
{
}

AttributeFields::~AttributeFields() = default;

Status AttributeFields::SetTag(std::wstring_view tag)
{
    std::wstring normalized = NormalizeTag(tag);
    if (normalized.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_tag = std::move(normalized);
    return Status::Ok;
}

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
    if (length < 0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_fieldLength = length;
    return Status::Ok;
}

void AttributeFields::AppendFields(CodedList& out) const
{
    out.push_back({2, m_tag});
    out.push_back({70, static_cast<std::int16_t>(m_flags)});
    if (m_fieldLength != 0)
        out.push_back({73, m_fieldLength});
    if (VerticalMode() != TextVertMode::Base)
        out.push_back({74, static_cast<std::int16_t>(VerticalMode())});
}

Status AttributeFields::ReadFields(const DxfSection& section)
{
    if (auto tag = section.Text(2))
        m_tag = *tag;
    if (auto flags = section.Int(70)) {
        if (*flags < 0 || *flags > 15)
            return Status::InvalidInput;
        m_flags = *flags;
    }
    if (auto length = section.Int(73))
        m_fieldLength = static_cast<std::int16_t>(*length);
    if (auto mode = section.Int(74))
        return ReadVerticalMode(*mode);
    return Status::Ok;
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
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbAttributeDefinition", L"ATTDEF", &Text::Type(),
                             &CreateInstance<AttributeDefinition>});
    return info;
}

std::unique_ptr<DbObject> AttributeDefinition::Clone() const
{
    return std::unique_ptr<DbObject>(new AttributeDefinition(*this));
}

Status AttributeDefinition::SetPrompt(std::wstring_view prompt)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_prompt = prompt;
    return Status::Ok;
}

void AttributeDefinition::AppendClosingDxfFields(CodedList& out) const
{
    out.push_back({100, std::wstring(L"AcDbAttributeDefinition")});
    out.push_back({280, std::int16_t{0}});
    out.push_back({3, m_prompt});
    AppendFields(out);
}

Status AttributeDefinition::ReadClosingDxfFields(const DxfRecord& record)
{
    DxfSection section = record.Section(L"AcDbAttributeDefinition");
    if (auto prompt = section.Text(3))
        m_prompt = *prompt;
    return ReadFields(section);
}

Attribute::Attribute(const Point3d& position, std::wstring_view text, std::wstring_view tag,
                     double height)
    : AttributeFields(position, text, tag, height)
{
}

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

Status Attribute::SetAttributeFromBlock(const AttributeDefinition& definition,
                                        const Matrix3d& blockTransform)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    CodedList fields;
    definition.Text::AppendDxfFields(fields);
    // The definition's text groups without its closing section, read as this attribute's.
    if (Status s = Text::ReadDxfFields(DxfRecord(std::move(fields))); s != Status::Ok)
        return s;
    (void)SetVerticalMode(definition.VerticalMode());
    m_tag = definition.Tag();
    m_flags = definition.Flags();
    m_fieldLength = definition.FieldLength();
    return TransformBy(blockTransform);
}

std::unique_ptr<Text> Attribute::ConvertToText() const
{
    return CopyAsText();
}

void Attribute::AppendClosingDxfFields(CodedList& out) const
{
    out.push_back({100, std::wstring(L"AcDbAttribute")});
    out.push_back({280, std::int16_t{0}});
    AppendFields(out);
}

Status Attribute::ReadClosingDxfFields(const DxfRecord& record)
{
    return ReadFields(record.Section(L"AcDbAttribute"));
}

}  // namespace host
