// The count of drawing files read from disk.
#include "host/dxf/read_counter.h"

namespace host::dxf {
namespace {

std::size_t g_reads = 0;

}  // namespace

std::size_t DrawingFileReads()
{
    return g_reads;
}

void ResetDrawingFileReads()
{
    g_reads = 0;
}

void CountDrawingFileRead()
{
    ++g_reads;
}

}  // namespace host::dxf
