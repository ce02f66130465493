// The two block definitions that draw the half arrow (片矢印) of a leader: "_KX_Open30H" with its
// barb above the shaft, "_KX_Open30HM" with it below; tip at the origin, unit length along +x.
#pragma once

namespace host {
class Document;
}

namespace kxannotation {

enum class HalfArrow { Upper = 0, Lower = 1 };

// The block's name.
const wchar_t* HalfArrowBlockName(HalfArrow variant);
// Makes the block in the document's drawing when it has none of that name (an existing one is
// left as it is); true when the block exists afterwards.
bool EnsureHalfArrowBlock(host::Document& document, HalfArrow variant);

}  // namespace kxannotation

namespace kxannotation {

// Asked each time the palette is shown: the half-arrow option is on when ARROWTYPECOMBO of
// section ｵﾌﾟｼｮﾝ of the main settings file is "ON" (any case) and both blocks exist in the
// document's drawing afterwards.
bool CheckHalfArrowOption(host::Document& document);
// The answer of the last check; off before the first.
bool HalfArrowOption();

}  // namespace kxannotation
