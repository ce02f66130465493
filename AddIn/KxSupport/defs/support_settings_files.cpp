/*
 * Reads two settings files into plain values without keeping any state. The attribute template is
 * read whole and split line by line into rows of six texts, while the 2D settings are fetched key
 * by key and converted as each field needs. Only the template reader reports failure; the 2D
 * reader always returns a usable structure.
 */
#include "AddIn/KxSupport/defs/support_settings_files.h"

#include "AddIn/KxSupport/defs/text_fields.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <cwchar>

namespace kxsupport {

bool ReadAttributeTemplate(const std::wstring& path, std::vector<AttributeRow>& rows)
{
    // Cleared before the file is opened, so a failed read leaves the caller an empty list and not
    // the old rows.
    rows.clear();
    const std::wstring separator = GetSeparator();
    auto file = host::ReadTextFile(path);
    if (!file) {
        (void)host::ShowMessageBox(host::WindowHandle{}, path + L"ファイルのOpenが失敗しました",
                                   L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    // Declared outside the loop because a short line inherits from it.
    AttributeRow row;
    std::vector<std::wstring> fields;
    for (std::wstring line : host::Split(file->text, L"\n")) {
        std::erase(line, L'\r');
        if (line.empty() || line.front() == L'#')
            continue;
        const size_t count = SplitFields(line, separator, fields);
        // The first two fields are skipped. With four fields, count is 4, so only row[0] and
        // row[1] are set from fields[2] and fields[3], and the other four texts stay as the line
        // before left them.
        for (size_t i = 0; i < row.size() && i + 2 < count; ++i)
            row[i] = fields[i + 2];
        rows.push_back(row);
    }
    return true;
}

Symbol2DSettings Read2DSettings(const std::wstring& folder)
{
    const std::wstring file =
        (!folder.empty() && folder.back() == L'\\' ? folder : folder + L"\\") + L"2D.Inf";
    auto text = [&file](const wchar_t* key) { return ReadIniString(L"2D", key, file); };
    Symbol2DSettings settings;
    settings.lineWeight = ToNumber(text(L"線太さ"));
    settings.colour = static_cast<int>(std::wcstol(text(L"線色").c_str(), nullptr, 10));
    settings.linetype = text(L"線種");
    settings.font = text(L"記号フォント");
    settings.textHeight = ToNumber(text(L"記号文字高さ"));
    settings.radius = ToNumber(text(L"記号半径"));
    settings.lineLength = ToNumber(text(L"記号線長さ"));
    return settings;
}

}  // namespace kxsupport
