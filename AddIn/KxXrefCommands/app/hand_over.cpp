#include "AddIn/KxXrefCommands/app/hand_over.h"

namespace kxxref {

namespace {
XrefHandOver g_handOver;  // main thread only
}  // namespace

XrefHandOver& HandOver()
{
    return g_handOver;
}

void ResetHandOver()
{
    g_handOver = XrefHandOver{};
}

}  // namespace kxxref
