// A receiver of the settings hand-over for the cases that read what arrived exactly: built once
// as a Tarvo.arx (the settings-file query, whose answer the case sets, and the three settings
// exports) and once as a KXTA.arx (the decimals). Each call is kept as a line, read back with
// HandOverLog.
#include <string>
#include <vector>

namespace {

std::vector<std::wstring>& Log()
{
    static std::vector<std::wstring> log;
    return log;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] const std::vector<std::wstring>* HandOverLog() noexcept
{
    return &Log();
}

#ifdef KX_RECORDER_MAIN

namespace {
std::wstring& IniFile()
{
    static std::wstring file;
    return file;
}
}  // namespace

[[gnu::visibility("default")]] void HandOverSetIniFile(const wchar_t* file) noexcept
{
    IniFile() = file != nullptr ? file : L"";
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return IniFile().c_str();
}

// "config|<item 0>|...|<item 11>", null items as "<null>".
[[gnu::visibility("default")]] void KxSetConfig(const wchar_t* const* items, int count) noexcept
{
    std::wstring line = L"config(" + std::to_wstring(count) + L")";
    for (int i = 0; i < count; ++i)
        line += std::wstring(L"|") + (items[i] != nullptr ? items[i] : L"<null>");
    Log().push_back(line);
}

[[gnu::visibility("default")]] void KxSetPlusMinus(int mode) noexcept
{
    Log().push_back(L"plusminus|" + std::to_wstring(mode));
}

[[gnu::visibility("default")]] void KxConfigKeitou() noexcept
{
    Log().push_back(L"keitou");
}

#else

[[gnu::visibility("default")]] void KxSetRealAccuracy(std::wstring text) noexcept
{
    Log().push_back(L"accuracy|" + text);
}

#endif

}  // extern "C"
