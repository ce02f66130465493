/*
 * Turns mv.ini into the choices for a pipe: class and use pick the section, MvSizes lists its
 * keys, and MvModels reads the model numbers behind one size. The settings path is passed in by
 * the caller, and an empty path gives empty lists.
 */
#include "AddIn/KXProject/project/mv_sizes.h"

#include "AddIn/KXProject/project/project_paths.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/profile.h"

namespace kxproject {

namespace {

constexpr wchar_t kInsulation[] = L"保温材";
// The platform's section buffer: a longer section is read up to this many characters.
constexpr std::size_t kSectionBuffer = 8192;

}  // namespace

const host::StringList& MvInformationClasses()
{
    static const host::StringList classes = {L"なし",
                                             L"サヤ管",
                                             L"保温材5mm",
                                             L"保温材10mm",
                                             L"ヒーターガイド付ポリ管",
                                             L"ヒーターガイド付CD管",
                                             L"保温材付CD管"};
    return classes;
}

std::wstring MvSettingsFile()
{
    const std::wstring system = SystemFolder();
    return system.empty() ? std::wstring() : JoinPath(system, L"Custom\\mv.ini");
}

bool IsInsulationClass(const std::wstring& informationClass)
{
    // Compares whole names, so "保温材付CD管" is not in the group although it begins with the same
    // word; it keeps a section of its own.
    return informationClass == L"保温材5mm" || informationClass == L"保温材10mm";
}

std::wstring MvSection(const std::wstring& informationClass, const std::wstring& use)
{
    return (IsInsulationClass(informationClass) ? std::wstring(kInsulation) : informationClass) +
           L":" + use;
}

host::StringList MvSizes(const std::wstring& file, const std::wstring& informationClass,
                         const std::wstring& use)
{
    host::StringList sizes;
    if (file.empty())
        return sizes;
    const bool insulation = IsInsulationClass(informationClass);
    std::size_t read = 0;
    for (const std::wstring& entry :
         host::ReadProfileSection(file, MvSection(informationClass, use))) {
        // Each entry counts with one terminating character. The entry that passes the limit is
        // dropped together with all after it: of entries 10 characters long, 744 are read (744 *
        // 11 = 8184).
        read += entry.size() + 1;
        if (read > kSectionBuffer)
            break;
        if (insulation) {
            const std::size_t at = entry.find(informationClass);
            if (at == std::wstring::npos || at == 0 || entry[at - 1] == L'-')
                continue;
        }
        // The first "=" ends the key, so a value may hold further ones.
        const std::size_t equals = entry.find(L'=');
        if (equals != std::wstring::npos)
            sizes.push_back(entry.substr(0, equals));
    }
    return sizes;
}

host::StringList MvModels(const std::wstring& file, const std::wstring& informationClass,
                          const std::wstring& use, const std::wstring& size)
{
    host::StringList models;
    if (file.empty())
        return models;
    // The two insulation classes share a section, so the class has to be part of the key: size
    // "20" of "保温材10mm" is looked up as "20-保温材10mm".
    const std::wstring key =
        IsInsulationClass(informationClass) ? size + L"-" + informationClass : size;
    const std::wstring value =
        host::ReadProfileString(file, MvSection(informationClass, use), key, L"");
    if (value.empty())
        return models;
    (void)KxComn_GetSplitString(value.c_str(), models, nullptr, L",");
    return models;
}

}  // namespace kxproject
