// A Tarvo.arx for the pipe-use add-in's cases: KXAddinGetIniFile answers the settings file the
// case set with MainRecorderSetIniFile; KxPipeDialogUpdate counts its calls, read back and reset
// with MainRecorderUpdates.
#include <string>

namespace {

std::wstring& IniFile()
{
    static std::wstring path;
    return path;
}

int& Updates()
{
    static int count = 0;
    return count;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return IniFile().c_str();
}

[[gnu::visibility("default")]] void KxPipeDialogUpdate() noexcept
{
    ++Updates();
}

[[gnu::visibility("default")]] void MainRecorderSetIniFile(const wchar_t* path) noexcept
{
    IniFile() = path != nullptr ? path : L"";
}

[[gnu::visibility("default")]] int* MainRecorderUpdates() noexcept
{
    return &Updates();
}

}  // extern "C"
