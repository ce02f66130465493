#include "AddIn/KxDim/settings/arrow_kinds.h"

namespace kxdim {

namespace {
constexpr const wchar_t* kArrowTexts[kArrowKindCount] = {
    L"塗潰し矢印",   L"黒丸",           L"黒丸（小）",   L"空白丸",     L"白丸１",
    L"白丸２",       L"開矢印",         L"直角矢印",     L"30°開矢印",  L"閉矢印",
    L"空白丸（小）", L"なし",           L"ティック",     L"塗潰し四角", L"空白四角",
    L"空矢印",       L"塗潰しデータム", L"空白データム", L"波形",       L"ティック（太）",
};
}  // namespace

std::span<const wchar_t* const> ArrowListTexts()
{
    return kArrowTexts;
}

}  // namespace kxdim
