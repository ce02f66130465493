#include "AddIn/KXIsoPipe/settings/pipe_note_settings.h"

#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "kxcomn/data/settings.h"

#include <cwchar>

namespace kxisopipe {

namespace {

constexpr wchar_t kNoteSection[] = L"配管注記";

std::wstring Value(const wchar_t* key, const wchar_t* fallback)
{
    std::wstring value = KxComn_readConfig(nullptr, kNoteSection, key);
    return value.empty() ? std::wstring(fallback) : value;
}

bool On(const wchar_t* key, const wchar_t* fallback)
{
    return Value(key, fallback) == L"ON";
}

}  // namespace

PipeNoteSettings& PipeNotes()
{
    static PipeNoteSettings notes;
    return notes;
}

bool ReadPipeNoteSettings()
{
    if (IsoSystemFolder().empty())
        return false;
    PipeNoteSettings& notes = PipeNotes();
    notes.sizeText = On(L"ｻｲｽﾞ記入", L"ON");
    notes.heightText = On(L"高さ記入", L"ON");
    notes.sizeSuffix = Value(L"ｻｲｽﾞ付加文字", L"A");
    notes.heightWord = Value(L"高さ付加文字", L"FL");
    notes.textHeight = std::wcstod(Value(L"文字高さ-100", L"2.5").c_str(), nullptr) * 100.0;
    notes.widthFactor = std::wcstod(Value(L"文字縦横比", L"0.8").c_str(), nullptr);
    notes.copPrefix = On(L"高さCOP記入", L"OFF");
    notes.nominalSize = On(L"Bｻｲｽﾞ記入", L"OFF");
    notes.elevations = On(L"EL", L"0");
    return true;
}

}  // namespace kxisopipe
