// The pictures of the four hidden-line mark types (1 slanted tick, 2 square tick, 3 S-curve,
// 4 flag) that the hidden-line dialog and the hidden-line tool show on their mark buttons.
#pragma once

namespace host {
class Bitmap;
}

namespace tarvo {

// The picture of a mark type at the end of a piece's line broken off at the right; the bare line
// for a type outside 1 to 4.
host::Bitmap HideMarkPicture(int markType);

}  // namespace tarvo
