// The database error boxes.
#include "AddIn/KXPlant/db/db_error_box.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"

namespace kxplant::db {

std::wstring DbErrorText(long code, const std::wstring& meaning, const std::wstring& source,
                         const std::wstring& description)
{
    // "デーソース" is the label the users know from this box.
    return host::Format(
        L"データベースエラーが発生しました。\n\nエラーコード: 0x%08lx\n意味: "
        L"%s\nデーソース: %s\n説明: %s",
        static_cast<unsigned long>(code) & 0xFFFFFFFFul, meaning, source, description);
}

void ShowDbErrorBox(const std::wstring& text)
{
    host::ShowMessageBox({}, text, kDbErrorCaption, host::MessageBoxButtons::Ok,
                         host::MessageBoxIcon::Error);
}

}  // namespace kxplant::db
