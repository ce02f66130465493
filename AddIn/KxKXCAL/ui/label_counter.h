// The symbol-label counter: a label that is a number counts on as a number; otherwise its last
// character steps on (letters wrap once, digits run on past 9, double-byte characters step by
// their code).
#pragma once

#include <string>

// Advances label by count: "7" + 3 "10", "A" + 2 "C", "Y" + 3 "A" (the wrap ends the stepping),
// "B9" + 1 "B:", "12A" + 1 "13" (a leading number wins), "あ" + 1 "い".
void CalComn_AdvanceLabel(std::wstring& label, int count);
