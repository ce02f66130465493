// Layouts: the tabs of a drawing ("Model", "Layout1", ...), each tied to a block record that holds
// its entities. Kept in the layout dictionary ("ACAD_LAYOUT").
#pragma once

#include <memory>
#include <string>

#include "host/db/object.h"
#include "host/db/plot_settings.h"
#include "host/export.h"

namespace host {

class HOST_API Layout final : public DbObject {
public:
    Layout() = default;
    Layout(std::wstring_view name, int tabOrder);
    ~Layout() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& LayoutName() const { return m_name; }
    Status SetLayoutName(std::wstring_view name);
    // 0 for model space, then the paper tabs from 1.
    int TabOrder() const { return m_tabOrder; }
    Status SetTabOrder(int order);
    ObjectId BlockRecordId() const { return m_blockRecord; }
    Status SetBlockRecordId(ObjectId block);
    // The layout's page setup.
    const PlotSettings& Plot() const { return m_plot; }
    Status SetPlot(const PlotSettings& settings);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Layout(const Layout&) = default;
    std::wstring m_name;
    int m_tabOrder = 1;
    ObjectId m_blockRecord;
    PlotSettings m_plot;
};

}  // namespace host
