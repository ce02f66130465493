// Table styles: the entries of the drawing's "ACAD_TABLESTYLE" dictionary that tables name,
// "Standard" the one every drawing with tables has.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/db/object.h"
#include "host/export.h"

#include <memory>
#include <string>

namespace host {

class Database;

inline constexpr wchar_t kTableStyleDictionary[] = L"ACAD_TABLESTYLE";
inline constexpr wchar_t kStandardTableStyle[] = L"Standard";

class HOST_API TableStyle final : public DbObject {
public:
    TableStyle() = default;
    ~TableStyle() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& Description() const { return m_description; }
    double TextHeight() const { return m_textHeight; }
    // InvalidInput unless above zero.
    Status SetTextHeight(double height);

    // Subclass "AcDbTableStyle": 3 description, 70 flow (down), 71 flags, 40 and 41 cell
    // margins, 280 and 281 title and header shown, then the data, header and title cells'
    // 7 text style, 140 text height and 170 alignment (middle centre).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    TableStyle(const TableStyle&) = default;
    std::wstring m_description;
    double m_textHeight = 0.18;
    double m_margin = 0.06;
};

// The drawing's "Standard" table style; with create, it and the dictionary are made when
// missing. KeyNotFound without create when there is none; WrongKind when the entry is another
// kind of object.
HOST_API Result<ObjectId> StandardTableStyle(Database& db, bool create);

}  // namespace host
