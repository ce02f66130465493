// A module in a language folder that is not a language resource module: it lacks the table export.
extern "C" __attribute__((visibility("default"))) int KxSampleNotATable()
{
    return 0;
}
