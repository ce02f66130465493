// What the CEQ reader does once an element's lines are read: the working placement point, the
// elevation text, the variant number and the insert rotation, from the element's kind and the
// directions of its two ends.
#pragma once

namespace kxceq {

struct ExchangeState;

// For the import list's cursor, a pipe element: straight pipes take connection point 1 as their
// placement (a vertical one counted and given variant "01"); fittings get their variant from the
// end directions when they have them, else from their points, written into the KX_LINK text.
void FinishPipeElement(ExchangeState& state);

// For the import list's cursor, a duct element: bend normal, elevation, key, then variant and
// rotation by kind (ducts carry no variant field in their KX_LINK text).
void FinishDuctElement(ExchangeState& state);

}  // namespace kxceq
