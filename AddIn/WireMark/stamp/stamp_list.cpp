/*
 * Reads and writes the palette's list file and maps symbol names between their plain and "E"
 * forms. The file is positional: the first kStampNameCount fields are names and the rest are
 * texts. Names are written without their "E", and ShownSymbolFile finds the drawing file to show
 * for a name that has one.
 */
#include "AddIn/WireMark/stamp/stamp_list.h"

#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"

namespace wiremark {

namespace {

constexpr wchar_t kNone[] = L"無し";
constexpr wchar_t kHeader[] =
    L"#\r\n#ﾎﾞﾀﾝ対応ﾃｰﾌﾞﾙｱｰｽなしのdxf名指定ｱｰｽ有の場合はdxf名-E固定にします\r\n#\r\n";

bool EndsWithE(const std::wstring& text)
{
    return !text.empty() && text.back() == L'E';
}

// The name with "E" inserted before its last "-" ("A-2" -> "AE-2"); empty without a "-" after the
// first character.
std::wstring EarthBeforeDash(const std::wstring& name)
{
    const std::size_t dash = name.rfind(L'-');
    if (dash == std::wstring::npos || dash == 0)
        return {};
    return name.substr(0, dash) + L"E" + name.substr(dash);
}

}  // namespace

std::optional<StampList> ReadStampList(const std::wstring& path)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    StampList list;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A file with fewer fields leaves the remaining names at their initial value.
        if (i < static_cast<std::size_t>(kStampNameCount))
            list.names[i] = fields[i] == kNone ? std::wstring() : fields[i];
        else
            list.texts.push_back(fields[i]);
    }
    return list;
}

bool WriteStampList(const std::wstring& path, const StampList& list)
{
    std::wstring text = kHeader;
    // An empty field still takes a line, written as 無し, since dropping it would shift the fields
    // after it to other positions when read back.
    auto line = [&](const std::wstring& field) { text += (field.empty() ? kNone : field) + L"\r\n"; };
    for (const std::wstring& name : list.names)
        line(WithoutEarth(name));
    for (const std::wstring& entry : list.texts)
        line(entry);
    return host::WriteTextFile(path, text, host::TextEncoding::Cp932) == host::Status::Ok;
}

std::wstring WithEarth(const std::wstring& name)
{
    return name.empty() || EndsWithE(name) ? name : name + L"E";
}

std::wstring WithoutEarth(const std::wstring& name)
{
    if (name.size() > 1 && EndsWithE(name))
        return name.substr(0, name.size() - 1);
    // In "AE-2" the dash is at position 2 and the "E" at 1, so the result is "A-2"; "AE" has
    // already become "A" above.
    const std::size_t dash = name.rfind(L'-');
    if (dash != std::wstring::npos && dash > 0 && name[dash - 1] == L'E')
        return name.substr(0, dash - 1) + name.substr(dash);
    return name;
}

std::wstring ShownSymbolFile(const std::wstring& name, bool earth,
                             const std::function<bool(const std::wstring& file)>& hasImage)
{
    if (name.empty())
        return {};
    const std::wstring file = name + L".dxf";
    // For "A-2E" with earth set the order is A-2E.dxf, then AE-2.dxf, then A-2.dxf; the last is
    // returned without asking hasImage.
    if (!earth || hasImage(file) || !EndsWithE(name))
        return file;
    const std::wstring base = name.substr(0, name.size() - 1);
    if (const std::wstring dashed = EarthBeforeDash(base); !dashed.empty()) {
        if (hasImage(dashed + L".dxf"))
            return dashed + L".dxf";
    }
    return base + L".dxf";
}

}  // namespace wiremark
