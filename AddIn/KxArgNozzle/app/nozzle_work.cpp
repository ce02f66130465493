#include "AddIn/KxArgNozzle/app/nozzle_work.h"

namespace kxnozzle {

NozzleWork& Work()
{
    static NozzleWork work;  // main thread only
    return work;
}

}  // namespace kxnozzle
