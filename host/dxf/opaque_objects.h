// Non-graphical records of types the host does not model, kept whole so that they are written
// back as read. Entities of such types are host::OpaqueEntity (host/db/entities/opaque_entity.h).
#pragma once

#include "host/db/object.h"
#include "host/export.h"

#include <memory>
#include <string>

namespace host::dxf {

class HOST_API OpaqueObject final : public DbObject {
public:
    OpaqueObject() = default;
    ~OpaqueObject() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The record type ("ACDBPLACEHOLDER") and its groups after the owner, extended data apart.
    const std::wstring& RecordType() const { return m_recordType; }
    void SetRecordType(std::wstring type) { m_recordType = std::move(type); }
    const CodedList& Groups() const { return m_groups; }
    // The fields of the type's CLASS record in the file it came from (1 type, 2 class name,
    // 3 application, 90, 91, 280, 281); empty when the file had none.
    const CodedList& ClassFields() const { return m_classFields; }
    void SetClassFields(CodedList fields) { m_classFields = std::move(fields); }

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    OpaqueObject(const OpaqueObject&) = default;
    std::wstring m_recordType;
    CodedList m_groups;
    CodedList m_classFields;
};

}  // namespace host::dxf
