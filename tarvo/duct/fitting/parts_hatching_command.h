// KX_DUCTPARTS_HATCHING: a duct part picked by the user is redrawn with the duct palette's current
// hatch pattern. Main thread only, inside the command.
#pragma once

namespace tarvo::duct {

// Picks with highlight ("ﾀﾞｸﾄ経路を選択:") until Enter or Escape and takes the last part picked;
// a part whose KX_LINK kind is 0 is left alone. The part is refreshed along its route run and its
// own block definition hatched again: its duct hatch lines are replaced by the palette pattern's
// (a pattern that gives no hatch leaves none). Without a palette pattern the hatch stays as it was.
void DuctPartsHatchingCommand();

}  // namespace tarvo::duct
