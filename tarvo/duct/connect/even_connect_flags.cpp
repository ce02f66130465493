// The process-wide switches of the even connection.
#include "tarvo/duct/connect/even_connect_flags.h"

namespace tarvo::wiring {
namespace {

// Keeps the four switches in one function-local static and hands them out by reference, so reader
// and writer share the same storage; the reset assigns over that object, which keeps references
// taken earlier valid.
struct EvenConnectSwitches {
    int routeEditAuto = 0;
    int equalDivision = 0;
    bool osmodeRaised = false;
    int done = 0;
};

EvenConnectSwitches& Switches()
{
    static EvenConnectSwitches switches;
    return switches;
}

}  // namespace

int& RouteEditAutoFlag() { return Switches().routeEditAuto; }
int& EqualDivisionFlag() { return Switches().equalDivision; }
bool& OsmodeRaisedFlag() { return Switches().osmodeRaised; }
int& EvenConnectDoneFlag() { return Switches().done; }

void ResetEvenConnectFlags() { Switches() = {}; }

}  // namespace tarvo::wiring
