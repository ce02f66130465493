/*
 * Reads the width factor, falls back to 0.8 and hands the style to the shared helper, whose result
 * is dropped; without a working database only the setting is read.
 */
#include "AddIn/KXIsoPipe/palette/dim_text_style.h"

#include "AddIn/shared/dim_text_style.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/db/database.h"

namespace kxisopipe {

bool EnsureIsoDimTextStyle()
{
    std::wstring factor = KxComn_readConfig(nullptr, L"寸法線", L"文字縦横比");
    if (factor.empty())
        factor = L"0.8";
    if (host::Database* db = host::WorkingDatabase())
        (void)kxaddin::EnsureDimTextStyle(
            *db, {L"DimStyle", host::WtoF(factor), L"simplex.shx", L"extfont.shx"});
    return true;
}

}  // namespace kxisopipe
