#include "AddIn/KXJWTrans/app/batch_log.h"

#include <cwchar>

namespace kxjwtrans {

std::wstring LogTimeText(std::time_t at)
{
    std::tm local{};
    localtime_r(&at, &local);
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%d/%.2d/%.2d %.2d:%.2d:%.2d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

bool BatchLog::Open(const std::filesystem::path& file, bool exporting, std::time_t start)
{
    if (m_file.Open(file, L"wt", host::TextFile::kUtf8) != host::Status::Ok)
        return false;
    Line(exporting ? L"Korvex→JWCAD一括変換処理ﾛｸﾞ情報" : L"JWCAD→Korvex一括変換処理ﾛｸﾞ情報");
    Line(L"実行日時:" + LogTimeText(start));
    return true;
}

void BatchLog::Converted(const std::wstring& source, const std::wstring& target)
{
    Line(L"変換成功 ... (" + source + L") → (" + target + L")");
}

void BatchLog::Failed(const std::wstring& source, const std::wstring& target)
{
    Line(L"変換失敗 ... (" + source + L") → (" + target + L")");
}

void BatchLog::PreparationFailed(const std::wstring& source)
{
    Line(L"変換前処理エラー ... (" + source + L")");
}

void BatchLog::Close()
{
    (void)m_file.Close();  // a log that cannot be put in place is logged by the file itself
}

void BatchLog::Line(const std::wstring& text)
{
    if (m_file.IsOpen())
        (void)m_file.Write(text + L"\n");
}

}  // namespace kxjwtrans
