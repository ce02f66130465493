// TextStyleRecord: properties and the DXF fields.
#include "host/db/text_style_record.h"

#include "host/db/database.h"
#include "host/db/dxf_record.h"
#include "host/geom/angles.h"

namespace host {

// Implements a text style as a symbol table record whose setters share one path: check the value,
// ask PrepareToModify, then assign. Erasing is refused for styles the drawing depends on. The DXF
// writer and reader mirror each other code by code, with the angle in radians in memory and in
// degrees in the file, so a change to one needs the same change in the other.
TextStyleRecord::TextStyleRecord(std::wstring_view name)
{
    (void)SetName(name);
}

TextStyleRecord::~TextStyleRecord() = default;

const ClassInfo& TextStyleRecord::Type()
{
    // The static registers the class once, on the first call; naming SymbolRecord::Type() here
    // registers the base before it.
    static const ClassInfo& info = ClassInfo::Register({L"AcDbTextStyleTableRecord", L"STYLE",
                                                        &SymbolRecord::Type(),
                                                        &CreateInstance<TextStyleRecord>});
    return info;
}

std::unique_ptr<DbObject> TextStyleRecord::Clone() const
{
    // The copy constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<DbObject>(new TextStyleRecord(*this));
}

namespace {
// Assigns when the object may change (prepared is Ok); returns prepared.
template <class T, class V>
Status SetField(Status prepared, T& field, V value)
{
    // PrepareToModify has already run as the caller's argument; when it refuses, the field keeps
    // its old value and the caller gets that status.
    if (prepared != Status::Ok)
        return prepared;
    field = std::move(value);
    return Status::Ok;
}
}  // namespace

Status TextStyleRecord::SetFileName(std::wstring_view file)
{
    return SetField(PrepareToModify(), m_fileName, std::wstring(file));
}
Status TextStyleRecord::SetBigFontFileName(std::wstring_view file)
{
    return SetField(PrepareToModify(), m_bigFontFileName, std::wstring(file));
}
Status TextStyleRecord::SetTextSize(double height)
{
    // Checked before PrepareToModify, so a rejected height does not start a modification; 0 is
    // accepted.
    if (height < 0.0)
        return Status::InvalidInput;
    return SetField(PrepareToModify(), m_textSize, height);
}
Status TextStyleRecord::SetWidthFactor(double factor)
{
    // The negated test also rejects NaN, for which every comparison is false.
    if (!(factor > 0.0))
        return Status::InvalidInput;
    return SetField(PrepareToModify(), m_widthFactor, factor);
}
Status TextStyleRecord::SetObliqueRad(double angleRad)
{
    return SetField(PrepareToModify(), m_obliqueRad, angleRad);
}
Status TextStyleRecord::SetPriorSize(double height)
{
    return SetField(PrepareToModify(), m_priorSize, height);
}
Status TextStyleRecord::SetVertical(bool on)
{
    return SetField(PrepareToModify(), m_vertical, on);
}
Status TextStyleRecord::SetShapeFile(bool on)
{
    return SetField(PrepareToModify(), m_shapeFile, on);
}
Status TextStyleRecord::SetBackwards(bool on)
{
    return SetField(PrepareToModify(), m_backwards, on);
}
Status TextStyleRecord::SetUpsideDown(bool on)
{
    return SetField(PrepareToModify(), m_upsideDown, on);
}

Status TextStyleRecord::OnErasing(bool erasing)
{
    if (erasing) {
        const Database* db = GetDatabase();
        // Standard is refused in any letter case, even outside a database; the current style check
        // needs a database. Restoring an erased style skips both.
        if (EqualCaseless(Name(), L"Standard") || (db != nullptr && db->CurrentTextStyle() == Id()))
            return Status::Refused;
    }
    return SymbolRecord::OnErasing(erasing);
}

void TextStyleRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    // This marker opens the section that ReadDxfFields looks up, so the fields below must follow
    // it.
    out.push_back({100, std::wstring(L"AcDbTextStyleTableRecord")});
    out.push_back({2, Name()});
    // Bit 1 is the shape file and bit 4 vertical text: both set give 5.
    out.push_back({70, static_cast<std::int16_t>((m_shapeFile ? 1 : 0) | (m_vertical ? 4 : 0))});
    out.push_back({40, m_textSize});
    out.push_back({41, m_widthFactor});
    out.push_back({50, RadToDeg(m_obliqueRad)});
    // Here bit 2 is backwards and bit 4 upside down: both set give 6.
    out.push_back({71, static_cast<std::int16_t>((m_backwards ? 2 : 0) | (m_upsideDown ? 4 : 0))});
    out.push_back({42, m_priorSize});
    out.push_back({3, m_fileName});
    out.push_back({4, m_bigFontFileName});
}

Status TextStyleRecord::ReadDxfFields(const DxfRecord& record)
{
    // A failure in the base returns before a field of this class has changed.
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbTextStyleTableRecord");
    // A missing code leaves its field as it was. Bits other than 1 and 4 are ignored here: 68 sets
    // vertical only.
    if (auto flags = section.Int(70)) {
        m_shapeFile = (*flags & 1) != 0;
        m_vertical = (*flags & 4) != 0;
    }
    if (auto size = section.Real(40))
        m_textSize = *size;
    // A factor of 0 or less is skipped without failing the read, so the field stays positive as in
    // SetWidthFactor; a new record keeps 1.0.
    if (auto factor = section.Real(41); factor && *factor > 0.0)
        m_widthFactor = *factor;
    if (auto obliqueDeg = section.Real(50))
        m_obliqueRad = DegToRad(*obliqueDeg);
    if (auto flags = section.Int(71)) {
        m_backwards = (*flags & 2) != 0;
        m_upsideDown = (*flags & 4) != 0;
    }
    if (auto prior = section.Real(42))
        m_priorSize = *prior;
    if (auto file = section.Text(3))
        m_fileName = *file;
    if (auto file = section.Text(4))
        m_bigFontFileName = *file;
    return Status::Ok;
}

}  // namespace host
