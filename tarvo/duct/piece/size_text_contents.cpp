// The use, size and height texts of a duct piece and their measuring forms.
#include "tarvo/duct/piece/size_text_contents.h"

#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/resources.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cwchar>
#include <string>

namespace tarvo::duct {

std::wstring SignedLevelText(std::wstring_view level)
{
    // A level below the floor keeps its own minus sign: "-0.5" has the whole-number value 0, and
    // "±-0.5" would be no level at all. A negative zero ("-0") is the floor itself.
    const std::size_t first = level.find_first_not_of(L' ');
    if (first != std::wstring_view::npos && level[first] == L'-') {
        const std::wstring text(level);
        if (std::wcstod(text.c_str(), nullptr) != 0.0)
            return text;
        return LoadText(res::kPlusMinusSign) + text.substr(first + 1);
    }
    const int whole = host::WtoI(level);
    if (whole > 0)
        return L"+" + std::wstring(level);
    if (whole == 0)
        return LoadText(res::kPlusMinusSign) + std::wstring(level);
    return std::wstring(level);
}

SizeTextContents MakeSizeTextContents(const DuctNoteSettings& settings,
                                      const SizeTextSource& source)
{
    SizeTextContents texts;
    if (settings.UseNoteOn)
        texts.use = source.use;
    if (settings.SizeNoteOn)
        texts.size = source.rectangular
                         ? host::Format(L"%sX%s", std::wstring(source.width),
                                        std::wstring(source.height))
                         : host::Format(L"%s%s", std::wstring(source.diameter),
                                        settings.RoundSizeSuffix);
    if (settings.HeightNoteOn)
        texts.height = host::Format(L"%s%s", settings.HeightPrefix, SignedLevelText(source.level));

    texts.primedUse = texts.use;
    if (settings.SizeNoteOn)
        texts.primedSize = settings.UseNoteOn ? L"  " + texts.size : texts.size;
    if (settings.HeightNoteOn)
        texts.primedHeight =
            settings.SizeNoteOn || settings.UseNoteOn ? L"  " + texts.height : texts.height;
    texts.useCount = SizeTextCharacterCount(texts.primedUse);
    texts.sizeCount = SizeTextCharacterCount(texts.primedSize);
    texts.heightCount = SizeTextCharacterCount(texts.primedHeight);
    return texts;
}

std::size_t SizeTextCharacterCount(std::wstring_view text) { return host::Cp932ByteWidth(text); }

}  // namespace tarvo::duct
