// Heights, height texts, trailing zeros and settings switches of the pipe route engine.
#include "tarvo/pipe/engine/route_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/settings_access.h"

#include "tarvo/common/plugin_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

std::wstring LevelAttribute(host::ObjectId id, const wchar_t* key)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, key);
}

// "%.1f" without a trailing ".0".
std::wstring OneDecimal(double value)
{
    std::wstring text = host::Format(L"%.1f", value);
    TrimDecimalZeros(text, 1);
    return text;
}

// The switches read from the main settings file while it stays as it was: the drag and the palette
// test them at every step, and a read through the profile resolves the file's name each time.
// The memo holds where the name resolved to under the host root, the file's size and time, and
// the values read; a changed file, root or name starts it again, and a file changed within the
// last second is read every time (the file cache's own rule).
class SwitchMemo {
public:
    std::wstring Read(const std::wstring& section, const std::wstring& key)
    {
        const std::wstring& file = tarvo::Settings().settingsFile;
        const std::filesystem::path root = host::HostRoot();
        if (file != m_file || root != m_root) {
            *this = {};
            m_file = file;
            m_root = root;
            m_resolved = host::ProfilePath(host::PathArg(file));
        }
        struct stat info {};
        if (::stat(m_resolved.c_str(), &info) != 0) {
            m_values.clear();
            return tarvo::ReadSetting(section, key);
        }
        const std::int64_t timeNs =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
        if (info.st_size != m_size || timeNs != m_timeNs) {
            m_values.clear();
            m_size = info.st_size;
            m_timeNs = timeNs;
        }
        const std::int64_t nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
        if (timeNs + 1'000'000'000 >= nowNs)
            return tarvo::ReadSetting(section, key);
        for (const Kept& kept : m_values)
            if (kept.key == key && kept.section == section)
                return kept.value;
        m_values.push_back({section, key, tarvo::ReadSetting(section, key)});
        return m_values.back().value;
    }

private:
    std::wstring m_file;
    std::filesystem::path m_root;
    std::filesystem::path m_resolved;
    std::int64_t m_size = -1;
    std::int64_t m_timeNs = 0;
    // A few dozen switches at most: a list looked through is quicker than a map's keys built.
    struct Kept {
        std::wstring section, key, value;
    };
    std::vector<Kept> m_values;
};

SwitchMemo& Switches()
{
    static SwitchMemo memo;
    return memo;
}

}  // namespace

double PipeComn_GetPartLevel(host::ObjectId part, int mode, const PipeLevelMemory* palette)
{
    const double centre = host::WtoF(LevelAttribute(part, L"S401"));
    double offset = std::fabs(host::WtoF(LevelAttribute(part, L"$P04")));
    if (offset == 0.0 && palette != nullptr)
        offset = palette->drawingMode == 2 ? 0.0 : std::fabs(host::WtoF(palette->lastP04));
    if (mode == 0)
        return centre + offset;
    if (mode == 1)
        return centre;
    return centre - offset;
}

void PipeComn_FormatSizeText(std::wstring& out, host::ObjectId part, std::wstring* heightText)
{
    const std::wstring height = LevelAttribute(part, L"S401");
    const std::wstring offset = LevelAttribute(part, L"$P04");
    if (heightText == nullptr) {
        out = height.empty() || offset.empty()
                  ? host::Format(L"%.0lf", host::WtoF(height))
                  : OneDecimal(host::WtoF(height) - host::WtoF(offset));
        return;
    }
    out = height;
    if (!heightText->empty() && !offset.empty())
        *heightText = OneDecimal(host::WtoF(*heightText) - host::WtoF(offset));
}

void TrimDecimalZeros(std::wstring& text, int count)
{
    if (count <= 0 || text.size() < static_cast<std::size_t>(count) + 1)
        return;
    const std::wstring ending = L"." + std::wstring(static_cast<std::size_t>(count), L'0');
    if (text.ends_with(ending))
        text.erase(text.size() - ending.size());
}

bool IsIniOptionOn(const CPipeView* /*palette*/, const std::wstring& key, std::wstring* value,
                   const std::wstring& section)
{
    if (key == L"TARVO_XYZ" || key == L"RC+POINT")
        return true;
    const std::wstring read = Switches().Read(section, key);
    if (value != nullptr)
        *value = read;
    if (key == L"PIPE_DIR_SUCCEED")
        return false;
    return read.find(L"ON") != std::wstring::npos;
}
