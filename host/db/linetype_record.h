// Linetypes: a description and a dash pattern (positive dashes, negative gaps, 0 dots).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/db/symbol_table.h"
#include "host/export.h"

namespace host {

class HOST_API LinetypeRecord final : public SymbolRecord {
public:
    LinetypeRecord() = default;
    explicit LinetypeRecord(std::wstring_view name);
    ~LinetypeRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& Description() const { return m_description; }
    Status SetDescription(std::wstring_view text);
    // Dash lengths in drawing units, in pattern order.
    const std::vector<double>& Dashes() const { return m_dashes; }
    Status SetDashes(std::vector<double> dashes);
    // The length of one repetition: the sum of the absolute dash lengths.
    double PatternLength() const;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Status OnErasing(bool erasing) override;

private:
    LinetypeRecord(const LinetypeRecord&) = default;

    std::wstring m_description;
    std::vector<double> m_dashes;
};

}  // namespace host
