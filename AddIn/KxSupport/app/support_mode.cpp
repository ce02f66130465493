/*
 * Keeps the mode and its texts in two module variables. SetSupportMode changes the mode alone, so
 * CurrentTexts answers the former texts until RefreshModeTexts runs.
 */
#include "AddIn/KxSupport/app/support_mode.h"

namespace kxsupport {

namespace {

int g_mode = kDuctMode;
ModeTexts g_texts = TextsOfMode(kDuctMode);

}  // namespace

int SupportMode()
{
    return g_mode;
}

void SetSupportMode(int mode)
{
    g_mode = mode;
}

ModeTexts TextsOfMode(int mode)
{
    if (mode == kDuctMode)
        return {L"ダクトサポート.csv", L"ダクトサポート", L"Custom\\ダクトサポート"};
    return {L"配管サポート.csv", L"配管サポート", L"Custom\\配管サポート"};
}

const ModeTexts& CurrentTexts()
{
    return g_texts;
}

void RefreshModeTexts()
{
    g_texts = TextsOfMode(g_mode);
}

}  // namespace kxsupport
