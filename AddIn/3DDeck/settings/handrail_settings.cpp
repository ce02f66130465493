/*
 * Keeps one module-wide handrail record, built on first use, and resets it by assigning a fresh
 * one.
 */
#include "AddIn/3DDeck/settings/handrail_settings.h"

namespace deck {

namespace {

HandrailSettings& HandrailHolder()
{
    static HandrailSettings settings;
    return settings;
}

}  // namespace

HandrailSettings& Handrail()
{
    return HandrailHolder();
}

void ResetHandrailSettings()
{
    HandrailHolder() = HandrailSettings{};
}

}  // namespace deck
