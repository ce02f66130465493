/*
 * Moves pipe line numbers between a file under the system folder, lists owned by callers and a
 * combo box on the bar. Reading and writing both begin with PipeLineNoPath, and an empty path
 * stops them before the file is touched. Drawing texts take another way in: a scan filters the
 * entities, each text is read again, and AddLineNumberFromText appends one of its fields without
 * repeats. The shared list behind CollectedLineNumbers is handed out by reference; the other
 * functions work on whichever list they are given.
 */
#include "tarvo/app/bar/line_numbers.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/settings_access.h"

#include "hostutil/selection_scanner.h"

#include "host/base/text.h"
#include "host/base/text_file.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <algorithm>
#include <optional>

namespace tarvo::bar {

std::wstring PipeLineNoPath()
{
    const std::wstring system = SystemFolder();
    if (system.empty())
        return {};
    return system + L"\\経路作図\\PipeLineNo.dat";
}

bool AddLineNumberFromText(std::wstring_view text, int position, std::vector<std::wstring>& list)
{
    // A text without "-" is refused even for position 0, so a plain "100" adds nothing, while
    // "A-100-W" at position 1 yields "100". From here on position is not negative, which the casts
    // below rely on.
    if (position < 0 || text.find(L'-') == std::wstring_view::npos)
        return false;
    host::StringList fields;
    const std::wstring whole(text);
    if (KxComn_GetSplitString(whole.c_str(), fields, nullptr, L"-") != 0 ||
        static_cast<std::size_t>(position) >= fields.size())
        return false;
    const std::wstring& number = fields[static_cast<std::size_t>(position)];
    if (std::find(list.begin(), list.end(), number) != list.end())
        return false;
    list.push_back(number);
    return true;
}

std::vector<std::wstring> ReadPipeLineNoFile()
{
    const std::wstring path = PipeLineNoPath();
    if (path.empty())
        return {};
    std::vector<std::wstring> entries = ReadAllFields(path);
    std::erase_if(entries, [](const std::wstring& e) { return e.empty(); });
    return entries;
}

std::vector<std::wstring>& CollectedLineNumbers()
{
    static std::vector<std::wstring> numbers;  // main thread only
    return numbers;
}

namespace line_number_detail {
namespace {

// The text of a single-line or multi-line text entity; nullopt for other entities and for one
// that cannot be opened.
std::optional<std::wstring> TextOf(host::ObjectId id)
{
    if (auto text = host::OpenForRead<host::Text>(id))
        return text->TextString();
    if (auto mtext = host::OpenForRead<host::MText>(id))
        return mtext->Contents();
    return std::nullopt;
}

// The scan's filter: 0 accepts.
int AcceptTexts(host::ObjectId& id)
{
    return TextOf(id) ? 0 : 1;
}

}  // namespace
}  // namespace line_number_detail

}  // namespace tarvo::bar

void CollectLineNumbersFromTexts(CTarvoDlgBar* /*bar*/, int position, std::vector<std::wstring>& list)
{
    using namespace tarvo::bar::line_number_detail;
    if (position < 0)
        return;
    CScan scan;
    if (scan.BeginSsget(&AcceptTexts) != 0)
        return;
    for (int index = 0; index < scan.GetLength(); ++index) {
        // The entity is opened a second time here, so one that can no longer be read is skipped. A
        // repeated number or a text with too few fields is no error, hence the ignored result.
        if (const std::optional<std::wstring> text = TextOf(scan.GetObjectId(index)))
            (void)tarvo::bar::AddLineNumberFromText(*text, position, list);
    }
}

void LoadLineNumberList(CTarvoDlgBar* bar, int comboId, std::vector<std::wstring>& list)
{
    // Cleared before the path is checked, so a missing system folder leaves an empty list and not
    // the previous entries.
    list.clear();
    const std::wstring path = tarvo::bar::PipeLineNoPath();
    if (path.empty())
        return;
    list = tarvo::ReadAllFields(path);
    const host::WindowHandle combo =
        bar != nullptr && comboId > 0 ? bar->Control(comboId) : host::WindowHandle{};
    if (!combo.Exists())
        return;
    // Resetting a combo box also wipes its edit text, so the text is saved first and put back once
    // the list is filled.
    const std::wstring text = combo.Text();
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& entry : list) {
        if (!entry.empty())
            (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(entry.c_str()));
    }
    (void)combo.SetText(text);
}

int WritePipeLineNoFile(CTarvoDlgBar* /*bar*/, const std::vector<std::wstring>& list)
{
    const std::wstring path = tarvo::bar::PipeLineNoPath();
    if (path.empty())
        return -1;
    host::TextFile file;
    // Mode "w" empties the file on opening. An empty list therefore clears it, and a write that
    // fails later does not bring the old entries back.
    if (file.Open(path, L"w", host::TextFile::kAnsi) != host::Status::Ok)
        return 0;
    for (const std::wstring& entry : list) {
        if (file.Write(entry + L"\n") != host::Status::Ok) {
            (void)file.Close();
            return -1;
        }
    }
    // Closing can still flush buffered text, so a failed close counts as a failed write.
    return file.Close() == host::Status::Ok ? 1 : -1;
}

int ClearPipeLineNoFile(CTarvoDlgBar* bar)
{
    return WritePipeLineNoFile(bar, {});
}
