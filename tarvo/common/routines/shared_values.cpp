// The process-wide values of the shared routines.
#include "tarvo/common/routines/shared_values.h"

namespace tarvo {

SharedValues& SharedRoutineValues()
{
    static SharedValues values;
    return values;
}

void ResetSharedRoutineValues()
{
    SharedRoutineValues() = SharedValues{};
}

}  // namespace tarvo
