// Number texts of the duct route engine: the trimming of decimal texts the engine writes into
// records, and the text of its reference angle.
#pragma once

#include <string>

// Trims a number text in place. A text without "." is left exactly as it was, blanks included.
// Otherwise leading and trailing white space goes, and then: with keepWhole the text before the
// "." stays ("12.75" -> "12"); without it trailing "0"s after the point go, but the first
// character after the point always stays ("12.500" -> "12.5", "12.000" -> "12.0").
void DuctCore_TrimDecimalText(std::wstring& text, bool keepWhole);

// The engine's reference angle in degrees as "%f" text, trimmed as above without keepWhole
// (30 gives "30.0"); written to text.
void DuctCore_GetBaseAngleText(std::wstring& text);

// text with its signed tail rewritten: the part before the first "+", "-" or digit, then "+"
// when valueText reads as 0 or more and "-" below, then the value's magnitude formatted with the
// decimals of height notes (取付高注記精度桁数) ("FL+300" and "-150" give "FL-150"). An empty text,
// and a text without sign or digit, come back unchanged.
std::wstring DuctCore_ReplaceSignedValue(const std::wstring& text, const std::wstring& valueText);
