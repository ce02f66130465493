// The even connection's current mode.
#include "tarvo/duct/connect/even_connect_mode.h"

namespace tarvo::duct {
namespace {

// Holds one int in a function-local static; the sign helper only computes, so the caller stores
// its result: a pitch of 250 gives 1 and -1 gives -1.
struct EvenConnectModeOwner {
    int mode = 0;

    static EvenConnectModeOwner& Get()
    {
        static EvenConnectModeOwner owner;
        return owner;
    }
};

}  // namespace

int& EvenConnectMode() { return EvenConnectModeOwner::Get().mode; }

int EvenConnectModeOf(double pitch) { return pitch > 0 ? 1 : (pitch < 0 ? -1 : 0); }

void ResetEvenConnectMode() { EvenConnectModeOwner::Get().mode = 0; }

}  // namespace tarvo::duct
