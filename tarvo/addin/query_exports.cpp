// The add-in interface's queries of settings and part records.
#include "tarvo/addin/query_exports.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/flexduct/rework/flex_piece_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"

namespace tarvo::addin {
namespace {

constexpr wchar_t kSettingsSection[] = L"環境設定";
constexpr wchar_t kStandardPartsKey[] = L"標準部品";
constexpr wchar_t kRoutePartsIndexKey[] = L"経路部品索引";
// The link kind of equipment and library parts, filed below the standard-parts folder.
constexpr int kEquipmentKind = 0;
// The field of a library part's link record naming its folder below the standard parts.
constexpr std::size_t kPartFolderField = 4;

}  // namespace

std::optional<std::wstring> ConfigValue(const wchar_t* section, const wchar_t* key)
{
    if (section == nullptr || key == nullptr)
        return std::nullopt;
    std::wstring value;
    // A non-zero return and the text "error" both count as missing, so a key that really holds
    // "Error" cannot be told from an absent one.
    if (KxComn_GetEnv(value, KXCE_INIFILE.c_str(), section, key) != 0 ||
        host::EqualCaseless(value, L"error"))
        return std::nullopt;
    return value;
}

std::optional<host::StringList> LinkFields(host::ObjectId part)
{
    // The record may exist without any string in it, so emptiness is tested before front() is
    // taken. Only the first string is split; further ones are ignored.
    const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
    if (!link || link->empty())
        return std::nullopt;
    host::StringList fields;
    if (KxComn_GetSplitString(link->front().c_str(), fields, nullptr, L"|") != 0)
        return std::nullopt;
    return fields;
}

// The checks run in the order link record, folder setting, attribute, and the first one to fail
// sets the code. A part lacking both the folder setting and the attribute therefore gives -1, not
// -2.
PartsFile PartsFileOf(host::ObjectId part, const wchar_t* attributeId)
{
    const auto link = LinkFields(part);
    if (!link)
        return {-1, {}};
    const int kind = host::WtoI(link->front());
    // Kind 0 reads the standard-parts key and every other number the route-parts index key, so a
    // new route kind falls under the index folder without a change here.
    const auto folder =
        ConfigValue(kSettingsSection, kind == kEquipmentKind ? kStandardPartsKey
                                                              : kRoutePartsIndexKey);
    if (!folder)
        return {-1, {}};
    const std::wstring value = CAttributeData().GetValueAttID(part, attributeId);
    if (value.empty())
        return {-2, {}};
    if (kind != kEquipmentKind)
        return {0, host::Format(L"%s/%s", folder->c_str(), value.c_str())};
    // A record of four fields or fewer has no folder field and gives an empty text, which puts the
    // file directly below the standard-parts folder. No slash is added between this field and the
    // attribute, so the field must bring its own: folder "std", field "pump/" and attribute "P1"
    // make "std/pump/P1", while "pump" would make "std/pumpP1".
    const std::wstring below = link->size() > kPartFolderField ? (*link)[kPartFolderField] : L"";
    return {0, host::Format(L"%s/%s%s", folder->c_str(), below.c_str(), value.c_str())};
}

}  // namespace tarvo::addin

const wchar_t* KXAddinGetIniFile() noexcept
{
    // The pointer refers to the text inside KXCE_INIFILE, the same string ConfigValue reads, so it
    // holds only as long as that string is not changed.
    return KXCE_INIFILE.c_str();
}

int KXAddinGetConfigData(const wchar_t* section, const wchar_t* key, std::wstring& value) noexcept
{
    return host::Guarded(-1, [&] {
        // Null texts need no test here because ConfigValue answers them with none, which becomes
        // the same -1 as a missing key.
        const auto found = tarvo::addin::ConfigValue(section, key);
        if (!found)
            return -1;
        value = *found;
        return 0;
    });
}

void KXAddinGetAttData(host::ObjectId part, const wchar_t* attributeId,
                       std::wstring& value) noexcept
{
    (void)host::Guarded(0, [&] {
        // A null ID clears value instead of leaving it, unlike the null checks of the exports that
        // return a code. If the read throws, the assignment is not reached and the old text stays.
        value = attributeId != nullptr ? CAttributeData().GetValueAttID(part, attributeId)
                                       : std::wstring();
        return 0;
    });
}

int KXAddinGetAttLinkData(host::ObjectId part, host::StringList& fields) noexcept
{
    return host::Guarded(-1, [&] {
        auto found = tarvo::addin::LinkFields(part);
        if (!found)
            return -1;
        // The caller's list is replaced as a whole, and only after the split has succeeded.
        fields = std::move(*found);
        return 0;
    });
}

int KXAddinGetRootKind(host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] {
        const auto fields = tarvo::addin::LinkFields(part);
        // Kind 0 is a valid answer, so a caller must test for -1 and not for zero to detect a part
        // without a link record.
        return fields ? host::WtoI(fields->front()) : -1;
    });
}

void KXAddinGetRtKind(host::ObjectId part, std::wstring& name) noexcept
{
    (void)host::Guarded(0, [&] {
        name = tarvo::PartNameOf(part);
        return 0;
    });
}

int KXAddinGetDuctProgParam(host::ObjectId part, const wchar_t* key, std::wstring& value) noexcept
{
    if (key == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        // The reader fills a local text, so whatever it writes before reporting a failure does not
        // reach the caller's value.
        std::wstring found;
        if (KDuctCore_GetPartParaValueKept(part, key, found) != 0)
            return -1;
        value = found;
        return 0;
    });
}

int KXAddinGetPartsFile(host::ObjectId part, const wchar_t* attributeId,
                        std::wstring& path) noexcept
{
    if (attributeId == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        // The codes -1 and -2 pass through unchanged and path is written for 0 alone. An exception
        // also ends as -1, so that code does not by itself prove that a record or setting is
        // missing.
        tarvo::addin::PartsFile found = tarvo::addin::PartsFileOf(part, attributeId);
        if (found.code == 0)
            path = std::move(found.path);
        return found.code;
    });
}
