// The add-in's shared texts: one instance, main thread only.
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"

namespace kxrvmnf {

SharedTexts& Shared()
{
    static SharedTexts texts;
    return texts;
}

void ResetSharedTexts()
{
    Shared() = SharedTexts{};
}

}  // namespace kxrvmnf
