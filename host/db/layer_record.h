// Layers: visibility, freezing, locking, colour, linetype, line weight and plotting, with the
// properties kept as extended data of the record (transparency, description, plot style name,
// hidden) so that they survive a DXF round trip as the platform writes them.
#pragma once

#include <memory>
#include <string>

#include "host/db/color.h"
#include "host/db/fwd.h"
#include "host/db/symbol_table.h"
#include "host/export.h"

namespace host {

class HOST_API LayerRecord final : public SymbolRecord {
public:
    LayerRecord() = default;
    explicit LayerRecord(std::wstring_view name);
    ~LayerRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    bool IsOff() const { return m_off; }
    Status SetOff(bool off);
    bool IsFrozen() const { return m_frozen; }
    Status SetFrozen(bool frozen);
    bool IsLocked() const { return m_locked; }
    Status SetLocked(bool locked);
    // An index or true colour; ByLayer and ByBlock are InvalidInput.
    const Color& GetColor() const { return m_color; }
    Status SetColor(const Color& color);
    // The linetype's name; in a database it must exist (KeyNotFound) and takes its spelling.
    const std::wstring& Linetype() const { return m_linetype; }
    Status SetLinetype(std::wstring_view name);
    // ByLayer and ByBlock are InvalidInput.
    LineWeight GetLineWeight() const { return m_lineWeight; }
    Status SetLineWeight(LineWeight weight);
    bool IsPlottable() const { return m_plottable; }
    Status SetPlottable(bool on);
    // Frozen in viewports made from now on (DXF flag 2).
    bool IsFrozenInNewViewports() const { return m_frozenInNewViewports; }
    Status SetFrozenInNewViewports(bool frozen);

    // The properties below live in the record's extended data; setting one needs the record
    // open for write and, in a database, registers the application it uses.
    // Transparency in percent, 0 (opaque) to 90; InvalidInput outside.
    int TransparencyPercent() const;
    Status SetTransparencyPercent(int percent);
    // Free text; empty removes it.
    std::wstring Description() const;
    Status SetDescription(std::wstring_view text);
    // The named plot style; empty is the drawing's default.
    std::wstring PlotStyleName() const;
    Status SetPlotStyleName(std::wstring_view name);
    // Hidden from the layer lists the user sees (a program's own layers).
    bool IsHidden() const;
    Status SetHidden(bool hidden);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Status OnErasing(bool erasing) override;

private:
    LayerRecord(const LayerRecord&) = default;

    bool m_off = false;
    bool m_frozen = false;
    bool m_locked = false;
    Color m_color = Color::FromIndex(7);
    std::wstring m_linetype = L"Continuous";
    LineWeight m_lineWeight = LineWeight::Default;
    bool m_plottable = true;
    bool m_frozenInNewViewports = false;
};

// The layer's id in db, adding it with default properties when the table lacks it; created
// (may be null) tells which.
HOST_API Result<ObjectId> FindOrAddLayer(Database& db, std::wstring_view name,
                                         bool* created = nullptr);

}  // namespace host
