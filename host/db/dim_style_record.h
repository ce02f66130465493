// Dimension styles: the DIM* variables by name, each with its DXF group code and a metric
// default (the drawing units are millimetres).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/db/coded_value.h"
#include "host/db/symbol_table.h"
#include "host/export.h"

namespace host {

// One known dimension variable: its name, DXF group code in the DIMSTYLE record and default.
struct DimVarSpec {
    const wchar_t* name;
    int code;
    Value defaultValue;
    // A variable newer than the oldest files the host writes: a DIMSTYLE record carries it only
    // when its value differs from the default, so older readers meet no group they do not know.
    bool writtenWhenSet = false;
};
// Every known variable, in the order DXF records list them.
HOST_API const std::vector<DimVarSpec>& KnownDimVars();
HOST_API const DimVarSpec* FindDimVar(std::wstring_view name);

class HOST_API DimStyleRecord final : public SymbolRecord {
public:
    DimStyleRecord() = default;
    explicit DimStyleRecord(std::wstring_view name);
    ~DimStyleRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // A variable by name ("DIMSCALE", caseless, "$" allowed): its code and value (the default
    // unless set). Nothing for an unknown name.
    std::optional<CodedValue> Var(std::wstring_view name) const;
    // KeyNotFound for an unknown name, InvalidInput for a value of another kind (integers widen
    // to reals). Needs write.
    Status SetVar(std::wstring_view name, const Value& value);
    // Every known variable with its current value, in DXF order.
    std::vector<std::pair<std::wstring, CodedValue>> Vars() const;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Status OnErasing(bool erasing) override;

private:
    DimStyleRecord(const DimStyleRecord&) = default;

    std::vector<std::pair<const DimVarSpec*, Value>> m_set;  // variables set, by spec
};

// The value converted to the kind of the template (integers widen to reals, int16 and int32
// convert within range); nothing when it does not fit.
HOST_API std::optional<Value> ConvertToKindOf(const Value& value, const Value& kindTemplate);

}  // namespace host
