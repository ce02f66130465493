#include "AddIn/shared/dim_text_style.h"

#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"

#include <memory>

namespace kxaddin {

bool EnsureDimTextStyle(host::Database& db, const DimTextStyle& wanted)
{
    auto table = db.OpenForWrite<host::TextStyleTable>(db.TextStyleTableId());
    if (!table)
        return false;
    if (auto existing = table->GetId(wanted.name)) {
        auto style = db.OpenForWrite<host::TextStyleRecord>(existing.ValueOr(host::ObjectId{}));
        return style && (wanted.widthFactor <= 0.0 ||
                         style->SetWidthFactor(wanted.widthFactor) == host::Status::Ok);
    }
    auto style = std::make_unique<host::TextStyleRecord>(wanted.name);
    // A factor of 0 or less is refused by the record and leaves its default.
    (void)style->SetWidthFactor(wanted.widthFactor);
    (void)style->SetFileName(wanted.font);
    (void)style->SetBigFontFileName(wanted.bigFont);
    return static_cast<bool>(table->Add(std::move(style)));
}

}  // namespace kxaddin
