// Registered application names: extended data may only name applications of this table.
#pragma once

#include <memory>

#include "host/db/symbol_table.h"
#include "host/export.h"

namespace host {

class HOST_API RegAppRecord final : public SymbolRecord {
public:
    RegAppRecord() = default;
    explicit RegAppRecord(std::wstring_view name);
    ~RegAppRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    void AppendDxfFields(CodedList& out) const override;

protected:
    Status OnErasing(bool erasing) override;

private:
    RegAppRecord(const RegAppRecord&) = default;
};

}  // namespace host
