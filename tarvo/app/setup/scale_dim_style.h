// The dimension style of a drawing scale ("A100" for 1:100) that one customer's drawings use.
#pragma once

namespace tarvo {

// Makes the dimension style letter + scale ("%c%g") in the working drawing when it lacks it, with
// the fixed settings of the customer's drawings and DIMSCALE the scale; with makeCurrent the
// style becomes current. 0, or the host's status code when the style cannot be added (the
// drawing keeps its current style).
int MakeScaleDimStyle(wchar_t letter, double scale, bool makeCurrent);

}  // namespace tarvo
