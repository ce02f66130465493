// Text styles: font files, fixed height, width factor, obliquing and generation flags.
#pragma once

#include <memory>
#include <string>

#include "host/db/symbol_table.h"
#include "host/export.h"

namespace host {

class HOST_API TextStyleRecord final : public SymbolRecord {
public:
    TextStyleRecord() = default;
    explicit TextStyleRecord(std::wstring_view name);
    ~TextStyleRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The primary font file ("txt", "simplex.shx", "arial.ttf").
    const std::wstring& FileName() const { return m_fileName; }
    Status SetFileName(std::wstring_view file);
    // The big font file for Asian characters; empty when none.
    const std::wstring& BigFontFileName() const { return m_bigFontFileName; }
    Status SetBigFontFileName(std::wstring_view file);
    // 0 means the height is asked for each text.
    double TextSize() const { return m_textSize; }
    Status SetTextSize(double height);
    double WidthFactor() const { return m_widthFactor; }
    // Greater than 0 (InvalidInput otherwise).
    Status SetWidthFactor(double factor);
    double ObliqueRad() const { return m_obliqueRad; }
    Status SetObliqueRad(double angleRad);
    double PriorSize() const { return m_priorSize; }
    Status SetPriorSize(double height);
    bool IsVertical() const { return m_vertical; }
    Status SetVertical(bool on);
    bool IsShapeFile() const { return m_shapeFile; }
    Status SetShapeFile(bool on);
    bool IsBackwards() const { return m_backwards; }
    Status SetBackwards(bool on);
    bool IsUpsideDown() const { return m_upsideDown; }
    Status SetUpsideDown(bool on);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Status OnErasing(bool erasing) override;

private:
    TextStyleRecord(const TextStyleRecord&) = default;

    std::wstring m_fileName = L"txt";
    std::wstring m_bigFontFileName;
    double m_textSize = 0.0;
    double m_widthFactor = 1.0;
    double m_obliqueRad = 0.0;
    double m_priorSize = 2.5;
    bool m_vertical = false;
    bool m_shapeFile = false;
    bool m_backwards = false;
    bool m_upsideDown = false;
};

}  // namespace host
