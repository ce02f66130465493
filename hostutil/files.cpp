// Settings look-up, export look-up and text to number: thin firewalls over host/base.
#include "hostutil/files.h"
#include "hostutil/files_core.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The profile call's buffer: values are cut to one character less.
constexpr std::size_t kProfileBufferChars = 512;

}  // namespace

namespace hostutil {

std::optional<std::wstring> ReadEnvText(std::wstring_view file, std::wstring_view section,
                                        std::wstring_view key)
{
    // A missing key reads as the default; reading with two defaults tells it from a key whose
    // value equals one of them (a stored "error" is a value like any other).
    std::wstring text = host::ReadProfileString(file, section, key, L"", kProfileBufferChars);
    if (!text.empty())
        return text;
    if (host::ReadProfileString(file, section, key, L"?", kProfileBufferChars) == L"?")
        return std::nullopt;
    return text;
}

std::wstring StandardLinetypeFile()
{
    const std::wstring prefix = host::GetVarString(L"ACADPREFIX");
    const std::wstring_view entry = std::wstring_view(prefix).substr(0, prefix.find(L';'));
    const std::size_t slash = entry.rfind(L'\\');
    std::wstring file(slash == std::wstring_view::npos ? std::wstring_view()
                                                       : entry.substr(0, slash + 1));
    return file + L"Support\\acad.lin";
}

bool StoreEnvNumber(int type, const std::wstring& text, void* value)
{
    switch (type) {
        case kGetEnvInt:
            *static_cast<std::int32_t*>(value) = host::WtoI(text);
            return true;
        case kGetEnvLong:
            *static_cast<std::int32_t*>(value) = host::WtoL(text);
            return true;
        case kGetEnvDouble:
            *static_cast<double*>(value) = host::WtoF(text);
            return true;
        default:
            return false;
    }
}

}  // namespace hostutil

extern "C" int ApiComn_GetEnv(void* value, int type, const wchar_t* file, const wchar_t* section,
                              const wchar_t* key, std::size_t valueChars)
{
    if (value == nullptr || file == nullptr || section == nullptr || key == nullptr)
        return -1;
    const bool isText = type != hostutil::kGetEnvInt && type != hostutil::kGetEnvLong &&
                        type != hostutil::kGetEnvDouble;
    if (isText && valueChars == 0)
        return -1;
    return host::Guarded(-1, [&] {
        const auto text = hostutil::ReadEnvText(file, section, key);
        if (!text)
            return -1;
        if (!hostutil::StoreEnvNumber(type, *text, value)) {
            auto* out = static_cast<wchar_t*>(value);
            const std::size_t count = std::min(text->size(), valueChars - 1);
            std::copy_n(text->data(), count, out);
            out[count] = L'\0';
        }
        return 0;
    });
}

extern "C" void* ApiComn_GetProcAdrs(host::ModuleHandle module, const wchar_t* name)
{
    if (name == nullptr || !module)
        return nullptr;
    return host::Guarded(static_cast<void*>(nullptr),
                         [&] { return host::FindExport(module, host::ToUtf8(name)); });
}

extern "C" double ApiComn_atof(const wchar_t* text)
{
    return host::WtoF(text);
}
