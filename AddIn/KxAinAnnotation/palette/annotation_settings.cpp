/*
 * Loads and saves the annotation settings as text values in one section of a profile file, with
 * SettingsPart choosing the palette's keys, the leader's keys or both. Loading changes the
 * caller's structure in place and uses its incoming items as their own defaults, so those must be
 * filled beforehand. Saving writes the same keys, with blank texts as "BLANK" and reals cut to one
 * decimal. A key added to one direction therefore needs its counterpart in the other.
 */
#include "AddIn/KxAinAnnotation/palette/annotation_settings.h"

#include "hostutil/files.h"

#include "host/base/profile.h"

#include <cwchar>

namespace kxannotation {

namespace {

constexpr wchar_t kSection[] = L"経路属性表記";
// Passed as the default of a read, this tells an absent key from an empty value. A value stored as
// exactly this text also reads as absent.
constexpr wchar_t kMissing[] = L"NONE";
constexpr std::size_t kValueChars = 256;
constexpr const wchar_t* kItemKeys[kItemCount] = {L"項目1", L"項目2", L"項目3", L"項目4",
                                                  L"項目5"};
constexpr const wchar_t* kSeparatorKeys[kItemCount - 1] = {L"区切記号1", L"区切記号2",
                                                           L"区切記号3", L"区切記号4"};

bool Covers(SettingsPart part, SettingsPart wanted)
{
    return part == SettingsPart::All || part == wanted;
}

// A stored text: the missing value for an absent key, empty for an empty or "BLANK" value.
std::wstring ReadText(const std::filesystem::path& file, const wchar_t* key,
                      const std::wstring& missing, const wchar_t* absent = kMissing)
{
    const std::wstring value = host::ReadProfileString(file, kSection, key, absent, kValueChars);
    if (value == kMissing)
        return missing;
    // The prefix is enough: any value beginning with "BLANK" reads as empty.
    if (value.empty() || value.starts_with(L"BLANK"))
        return {};
    return value;
}

double ReadReal(const std::filesystem::path& file, const wchar_t* key, double missing)
{
    const std::wstring value = host::ReadProfileString(file, kSection, key, kMissing, kValueChars);
    return value == kMissing ? missing : ApiComn_atof(value.c_str());
}

int ReadFlag(const std::filesystem::path& file, const wchar_t* key, int missing)
{
    const std::wstring value = host::ReadProfileString(file, kSection, key, kMissing, kValueChars);
    // Parsing stops at the first character that is not a digit, so "1.0" gives 1 and text without
    // a leading number gives 0.
    return value == kMissing ? missing : static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
}

}  // namespace

std::wstring OneDecimalText(double value)
{
    // Finer digits are lost on each save: 2.04 is stored as "2.0".
    wchar_t text[64];
    std::swprintf(text, 64, L"%.1f", value);
    return text;
}

std::wstring StoredText(const std::wstring& text)
{
    // A leading space marks the whole text as blank, so the " " choice and a text such as " A" are
    // both stored as "BLANK" and read back as empty.
    return text.empty() || text[0] == L' ' ? std::wstring(L"BLANK") : text;
}

void LoadAnnotationSettings(const std::filesystem::path& file, SettingsPart part, bool fifthItem,
                            AnnotationSettings& settings)
{
    // With the fifth item off, four items and three separators are read, and the fifth item and
    // fourth separator keep their incoming values.
    const int used = fifthItem ? kItemCount : kItemCount - 1;
    if (Covers(part, SettingsPart::Palette)) {
        for (int i = 0; i < used; ++i)
            settings.items[i] = ReadText(file, kItemKeys[i], settings.items[i]);
        // Unlike the items, an absent separator becomes "-" whatever the structure held before.
        // The sizes and flags below likewise fall back to fixed values.
        for (int i = 0; i < used - 1; ++i)
            settings.separators[i] = ReadText(file, kSeparatorKeys[i], L"-");
        // The suffix has no default of its own: an absent key reads as empty.
        settings.sizeSuffix = ReadText(file, L"サイズ付加文字", L"", L"");
        settings.textHeight = ReadReal(file, L"文字サイズ", 2.0);
        settings.widthFactor = ReadReal(file, L"文字縦横比", 0.8);
        settings.distance = ReadReal(file, L"経路との間隔", 0.5);
        settings.followRoute = ReadFlag(file, L"経路に沿って移動", 1);
        settings.leader = ReadFlag(file, L"引出注記", 0);
    }
    if (Covers(part, SettingsPart::Leader)) {
        LeaderSettings& leader = settings.leaderDetails;
        // Passed on to LayOutLeaders, a spacing of 0.0 is below its 0.1 limit and is worked out
        // there: with the default distance 0.5 and height 2.0 it is 3.0 before scaling.
        leader.spacing = ReadReal(file, L"引出線間隔", 0.0);
        leader.arrowType = ReadFlag(file, L"矢印タイプ", 0);
        leader.arrowSize = ReadReal(file, L"矢印サイズ", 1.0);
        leader.correctionAngle = ReadReal(file, L"補正角度", 30.0);
    }
}

bool SaveAnnotationSettings(const std::filesystem::path& file, SettingsPart part, bool fifthItem,
                            const AnnotationSettings& settings)
{
    bool written = true;
    auto write = [&](const wchar_t* key, const std::wstring& value) {
        // The write stands before the && so that one failed key does not stop the rest from being
        // written.
        written = host::WriteProfileString(file, kSection, key, value) && written;
    };
    // With the fifth item off its keys are left untouched in the file, so its earlier choice
    // returns when the item is switched on again.
    const int used = fifthItem ? kItemCount : kItemCount - 1;
    if (Covers(part, SettingsPart::Palette)) {
        for (int i = 0; i < used; ++i)
            write(kItemKeys[i], StoredText(settings.items[i]));
        for (int i = 0; i < used - 1; ++i)
            write(kSeparatorKeys[i], StoredText(settings.separators[i]));
        write(L"サイズ付加文字", StoredText(settings.sizeSuffix));
        write(L"文字サイズ", OneDecimalText(settings.textHeight));
        write(L"文字縦横比", OneDecimalText(settings.widthFactor));
        write(L"経路との間隔", OneDecimalText(settings.distance));
        write(L"経路に沿って移動", std::to_wstring(settings.followRoute));
        write(L"引出注記", std::to_wstring(settings.leader));
    }
    if (Covers(part, SettingsPart::Leader)) {
        const LeaderSettings& leader = settings.leaderDetails;
        write(L"引出線間隔", OneDecimalText(leader.spacing));
        write(L"矢印タイプ", std::to_wstring(leader.arrowType));
        write(L"矢印サイズ", OneDecimalText(leader.arrowSize));
        write(L"補正角度", OneDecimalText(leader.correctionAngle));
    }
    // False means that at least one key failed; the others may already have been changed in the
    // file.
    return written;
}

}  // namespace kxannotation
