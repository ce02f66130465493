// The progress log and the option test.
#include "tarvo/common/log_options.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <fstream>

namespace tarvo {

// Filters progress lines by the debug number in the settings file and appends the wanted ones to
// the log, and reads option switches. Both entry points read their setting at each call, so
// nothing is kept between calls.
std::wstring LogFilePath()
{
    const std::wstring folder = SystemFolder();
    return folder.empty() ? std::wstring() : JoinPath(folder, L"Kxce.Log");
}

}  // namespace tarvo

void WriteKxceLog(const wchar_t* text, int level, int mode)
{
    using namespace tarvo;
    const auto debug = ReadKey(Settings().settingsFile, LoadText(res::kEnvironmentSection),
                               LoadText(res::kDebugKey));
    if (!debug || text == nullptr)
        return;
    const std::wstring path = LogFilePath();
    if (path.empty())
        return;
    const int debugLevel = host::WtoI(*debug);
    // With debug number 3, a line of level 2 is written in mode 1 (3 >= 2) but not in mode 0 or
    // mode 2.
    const bool wanted = mode == 0   ? level == debugLevel
                        : mode == 1 ? debugLevel >= level
                                    : debugLevel <= level;
    if (!wanted)
        return;
    std::ofstream log(host::PathArg(path).Resolve(), std::ios::binary | std::ios::app);
    log << host::ToUtf8(text) << '\n';
}

bool KxceComn_IsOptionOn(const wchar_t* key, std::wstring* value)
{
    if (key == nullptr)
        return false;
    const std::wstring read = tarvo::ReadOption(key);
    if (value != nullptr)
        *value = read;
    // The value is copied out before this test, so the caller gets the real text even for the key
    // that is on regardless.
    return std::wstring_view(key) == L"AcadComJoint" || tarvo::BeginsWith(read, L"ON");
}
