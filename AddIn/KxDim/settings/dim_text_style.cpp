/*
 * Keeps the text style of the dimensions in step with the stored width factor: EnsureDimTextStyle
 * gets the factor from DimStyleWidthFactor, then updates the style found by name or builds a new
 * one and hands it to the table. The factor is asked for on each call and nothing is cached here.
 */
#include "AddIn/KxDim/settings/dim_text_style.h"

#include "AddIn/KxDim/app/dim_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"

#include <memory>
#include <string>

namespace kxdim {

double DimStyleWidthFactor()
{
    std::wstring value =
        KxComn_readConfig(nullptr, DimText(text::kSection).c_str(), DimText(129).c_str());
    if (value.empty())
        value = L"0.8";
    return host::WtoF(value);
}

bool EnsureDimTextStyle(host::Database& db)
{
    const double widthFactor = DimStyleWidthFactor();
    const std::wstring name = DimText(text::kTextStyle);
    auto table = db.OpenForWrite<host::TextStyleTable>(db.TextStyleTableId());
    if (!table)
        return false;
    // An existing style has just its width factor changed, so its fonts stay as they are; a factor
    // the record refuses makes the result false.
    if (auto existing = table->GetId(name)) {
        auto style = db.OpenForWrite<host::TextStyleRecord>(existing.ValueOr(host::ObjectId{}));
        return style && style->SetWidthFactor(widthFactor) == host::Status::Ok;
    }
    auto style = std::make_unique<host::TextStyleRecord>(name);
    // A factor of 0 or less is refused by the record and leaves its default.
    (void)style->SetWidthFactor(widthFactor);
    (void)style->SetFileName(DimText(text::kStyleFont));
    (void)style->SetBigFontFileName(DimText(text::kStyleBigFont));
    return static_cast<bool>(table->Add(std::move(style)));
}

}  // namespace kxdim
