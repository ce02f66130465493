#include "AddIn/KXUserParts/layers/layer_colours.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxup {

namespace {

constexpr int kDefaultIndexes[kCodeLayerCount] = {3, 5, 6, 30, 4, 1, 11, 2, 61, 15, 0};
constexpr wchar_t kColourFileName[] = L"LastTimeColor.col";

}  // namespace

void LayerColours::Set(int layer, int index)
{
    indexes[layer - 1] = index;
    texts[layer - 1] = host::Format(L"%02d", index);
}

LayerColours DefaultLayerColours()
{
    LayerColours colours;
    for (std::size_t i = 0; i < kCodeLayerCount; ++i)
        colours.Set(static_cast<int>(i) + 1, kDefaultIndexes[i]);
    return colours;
}

std::optional<std::wstring> LayerColourFilePath()
{
    std::optional<std::wstring> folder = MainSetting(res::kUserPartsPathKey);
    if (!folder)
        if (const std::optional<std::wstring> system = MainSetting(res::kSystemKey))
            folder = host::Format(LoadText(res::kUserPartsFolder), *system);
    if (!folder)
        return std::nullopt;
    return host::Format(L"%s\\%s", *folder, kColourFileName);
}

std::optional<LayerColours> ReadLayerColours(const std::wstring& path)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0 || fields.empty())
        return std::nullopt;
    LayerColours colours = DefaultLayerColours();
    for (std::size_t i = 0; i < kCodeLayerCount && i < fields.size(); ++i) {
        colours.texts[i] = fields[i];
        colours.indexes[i] = host::WtoI(fields[i]);
    }
    return colours;
}

bool WriteLayerColours(const std::wstring& path, const LayerColours& colours)
{
    std::wstring text;
    for (const std::wstring& line : colours.texts)
        text += line + L"\r\n";
    return host::WriteTextFile(path, text, host::TextEncoding::Cp932) == host::Status::Ok;
}

}  // namespace kxup
