// The message boxes the conversions tell and ask the user with.
#pragma once

#include <string>

namespace kxjwtrans {

void Warn(const std::wstring& text);
void Inform(const std::wstring& text);
// A Yes/No question; true for Yes.
bool AskYes(const std::wstring& text);

}  // namespace kxjwtrans
