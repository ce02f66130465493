// The insulation-part fall-back: no insulation-part builder is linked yet, so nothing is built.
#include "tarvo/app/progparts/insulation_part.h"

bool PipeComn_MakeInsulationBlock(host::ObjectId, const std::wstring&, const std::wstring&, bool,
                                  bool)
{
    return false;
}
