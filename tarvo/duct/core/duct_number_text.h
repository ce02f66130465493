// Number texts of the duct route engine: the text of its reference angle and signed values; the
// trimming of decimal texts (DuctCore_TrimDecimalText) comes with number_texts.h.
#pragma once

#include "tarvo/common/routines/number_texts.h"

#include <string>

// The engine's reference angle in degrees as "%f" text, trimmed by DuctCore_TrimDecimalText without keepWhole
// (30 gives "30.0"); written to text.
void DuctCore_GetBaseAngleText(std::wstring& text);

// text with its signed tail rewritten: the part before the first "+", "-" or digit, then "+"
// when valueText reads as 0 or more and "-" below, then the value's magnitude formatted with the
// decimals of height notes (取付高注記精度桁数) ("FL+300" and "-150" give "FL-150"). An empty text,
// and a text without sign or digit, come back unchanged.
std::wstring DuctCore_ReplaceSignedValue(const std::wstring& text, const std::wstring& valueText);
