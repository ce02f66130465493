// The drawing's structural-member styles: the dictionary "AEC_STRUCTURALMEMBER_STYLES" of the
// named objects, one member-style record per style name a structural member names. A style may
// name a material (its dependency), which comes along when the style is copied to another
// drawing.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/db/object.h"
#include "host/export.h"

#include <string>
#include <string_view>

namespace host {

inline constexpr wchar_t kAecMemberStylesKey[] = L"AEC_STRUCTURALMEMBER_STYLES";
// The style a member takes when none is named.
inline constexpr wchar_t kAecDefaultMemberStyle[] = L"Standard";

// A named record of the building model's dictionaries (styles and definitions); the record name
// is what the building model reports for it, whatever key its dictionary files it under.
class HOST_API AecDictRecord : public DbObject {
public:
    ~AecDictRecord() override;
    static const ClassInfo& Type();

    const std::wstring& RecordName() const { return m_recordName; }
    // Needs write; InvalidInput for an empty name.
    Status SetRecordName(std::wstring_view name);
    const std::wstring& Description() const { return m_description; }
    Status SetDescription(std::wstring_view text);

    // Subclass "AecDbDictRecord": 1 name, 3 description.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;
    // The CLASS record a drawing file holding records of this class needs.
    const CodedList& ClassRecordFields() const;

protected:
    AecDictRecord() = default;
    AecDictRecord(const AecDictRecord&) = default;

private:
    std::wstring m_recordName;
    std::wstring m_description;
};

// A structural-member style: the section its members take (width and depth) and the material
// it names (null for none).
class HOST_API AecMemberStyle final : public AecDictRecord {
public:
    AecMemberStyle() = default;
    explicit AecMemberStyle(std::wstring_view name);
    ~AecMemberStyle() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    double Width() const { return m_width; }
    double Depth() const { return m_depth; }
    // Needs write; InvalidInput for a negative size.
    Status SetSection(double width, double depth);
    ObjectId MaterialId() const { return m_materialId; }
    Status SetMaterialId(ObjectId material);

    // Subclass "AecDbStructuralMemberStyle": 40 width, 41 depth, 340 the material.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    AecMemberStyle(const AecMemberStyle&) = default;
    double m_width = 0.0;
    double m_depth = 0.0;
    ObjectId m_materialId;
};

// The style dictionary's id; KeyNotFound when the drawing has none and create is false,
// WrongKind when the key of the named objects holds something other than a dictionary.
HOST_API Result<ObjectId> AecMemberStyleDictionary(Database& db, bool create = false);
// The style's record, added (with the dictionary) when missing. InvalidInput for an empty name;
// WrongKind as above.
HOST_API Result<ObjectId> EnsureAecMemberStyle(Database& db, std::wstring_view name);
// The style's record; KeyNotFound when the drawing has no such style (names are exact).
HOST_API Result<ObjectId> FindAecMemberStyle(const Database& db, std::wstring_view name);
// The drawing's default style ("Standard"), added when missing.
HOST_API Result<ObjectId> AecDefaultMemberStyle(Database& db);
// Copies the member style of that name from source into target with the material it names
// (a material target has by name stays target's). A style target has by name is kept as it is
// and answered. KeyNotFound when source has no such style; InvalidInput when source is target.
HOST_API Result<ObjectId> CopyAecMemberStyle(Database& target, const Database& source,
                                             std::wstring_view name);

}  // namespace host
