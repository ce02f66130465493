// The two settings of the main settings file that decide what the supports offer: the option
// PIPE_SUPPORT and the customer name, asked from Tarvo.arx at each call.
#pragma once

#include <string>

namespace kxsupport {

// The value of the key in section "ｵﾌﾟｼｮﾝ" of the main settings file; empty when it is missing
// or Tarvo.arx does not answer.
std::wstring SupportOption(const wchar_t* key);
// "CustomName" of section "Custom", as stored (not trimmed); empty without Tarvo.arx.
std::wstring SupportCustomerName();
// PIPE_SUPPORT exactly "ON".
bool PipeSupportOn();
// The customer name, trimmed, exactly "RVM".
bool IsRvmCustomer();

}  // namespace kxsupport
