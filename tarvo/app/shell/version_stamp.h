// The drawing's version stamp and the conversion of drawings made by older versions.
#pragma once

namespace tarvo {

// The revision below which a drawing's part blocks are converted.
inline constexpr int kConvertBelowRevision = 15000;
// The stamp of a linked section drawing.
inline constexpr wchar_t kSectionDrawingStamp[] = L"断面図";

// Stamps the working drawing with this version's revision ("断面図" for a linked section
// drawing) when its stamp is missing or another, and converts it (ConvertV15) when the stamp was
// missing or its revision number is below 15000.
void CheckVersionStamp();
// Gives layers of older versions their current names: each layer whose whole name equals an old
// name, caselessly. A layer that cannot take the name (it exists already) keeps its own.
void RenameOldLayers();
// KX_CONVERT_V15: makes the definition of every linked block reference of model space anonymous,
// keeping its old name in KX_ELEMENT on the definition; definitions already anonymous ("*U")
// stay. Returns the number of definitions renamed.
int ConvertV15();

}  // namespace tarvo
