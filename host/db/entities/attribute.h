// Attribute definitions (in a block definition: tag, prompt, default text) and attributes (owned
// by a block reference: tag and value). Both are texts.
#pragma once

#include "host/db/entities/text.h"
#include "host/export.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// DXF group 70 of attributes and their definitions.
namespace attribute_flags {
inline constexpr int kInvisible = 1;
inline constexpr int kConstant = 2;
inline constexpr int kVerify = 4;
inline constexpr int kPreset = 8;
}  // namespace attribute_flags

// An attribute's groups as a drawing file holds them, for a file's reader: the tag as the file
// spells it (read from a file, a tag keeps its spelling), the flags as group 70 gives them (0 to 15).
struct AttributeFileFields {
    Point3d position;
    std::wstring_view text;
    std::wstring_view tag;
    double height = 0.0;  // above 0
    double rotationRad = 0.0;
    int flags = 0;
};

// What attributes and their definitions share: a text with a tag, flags and a field length.
class HOST_API AttributeFields : public Text {
    template <class T>
    friend struct DxfFields;
public:
    ~AttributeFields() override;

    const std::wstring& Tag() const { return *m_tag; }
    // An empty tag (after removing blanks) is InvalidInput.
    Status SetTag(std::wstring_view tag);
    bool IsInvisible() const { return (m_flags & attribute_flags::kInvisible) != 0; }
    bool IsConstant() const { return (m_flags & attribute_flags::kConstant) != 0; }
    bool IsVerifiable() const { return (m_flags & attribute_flags::kVerify) != 0; }
    bool IsPreset() const { return (m_flags & attribute_flags::kPreset) != 0; }
    Status SetInvisible(bool on);
    Status SetConstant(bool on);
    Status SetVerifiable(bool on);
    Status SetPreset(bool on);
    int Flags() const { return m_flags; }
    std::int16_t FieldLength() const { return m_fieldLength; }
    Status SetFieldLength(std::int16_t length);

protected:
    AttributeFields() = default;
    AttributeFields(const Point3d& position, std::wstring_view text, std::wstring_view tag,
                    double height);
    explicit AttributeFields(const AttributeFileFields& fields);
    AttributeFields(const AttributeFields&) = default;

    // Tags are kept in upper case without blanks, as the editor asks for them.
    static std::wstring NormalizeTag(std::wstring_view tag);
    static const std::wstring& EmptyTag();
    void SetFlag(int flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
    void AppendFields(CodedList& out) const;  // 2, 70, 73, 74 vertical mode
    Status ReadFields(const DxfSection& section);

    // The pool's copy (detail::InternName): a drawing's attributes share a few tags.
    const std::wstring* m_tag = &EmptyTag();
    int m_flags = 0;
    std::int16_t m_fieldLength = 0;

private:
    Status ChangeFlag(int flag, bool on);
};

class HOST_API AttributeDefinition final : public AttributeFields {
    template <class T>
    friend struct DxfFields;
public:
    AttributeDefinition() = default;
    AttributeDefinition(const Point3d& position, std::wstring_view defaultText,
                        std::wstring_view tag, std::wstring_view prompt, double height);
    ~AttributeDefinition() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& Prompt() const { return m_prompt; }
    Status SetPrompt(std::wstring_view prompt);

protected:
    AttributeDefinition(const AttributeDefinition&) = default;
    // Subclass "AcDbAttributeDefinition": 280, 3 prompt, 2 tag, 70 flags, 73 field length,
    // 74 vertical mode.
    void AppendClosingDxfFields(CodedList& out) const override;
    Status ReadClosingDxfFields(const DxfRecord& record) override;

private:
    std::wstring m_prompt;
};

class HOST_API Attribute final : public AttributeFields {
    template <class T>
    friend struct DxfFields;
public:
    Attribute() = default;
    Attribute(const Point3d& position, std::wstring_view text, std::wstring_view tag,
              double height);
    explicit Attribute(const AttributeFileFields& fields);
    ~Attribute() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Takes the definition's text properties, flags, tag and default text, with its points
    // carried by blockTransform (the reference's) and its height scaled by it.
    Status SetAttributeFromBlock(const AttributeDefinition& definition,
                                 const Matrix3d& blockTransform);
    // A plain text with this attribute's text and look (what exploding a reference leaves).
    std::unique_ptr<Text> ConvertToText() const;

protected:
    Attribute(const Attribute&) = default;
    // Subclass "AcDbAttribute": 280, 2 tag, 70 flags, 73 field length, 74 vertical mode.
    void AppendClosingDxfFields(CodedList& out) const override;
    Status ReadClosingDxfFields(const DxfRecord& record) override;
};

}  // namespace host
