// Fontconfig (under cairo's font handling) keeps allocations it never frees, reachable only from
// its own state; the leak checker of the sanitizer build is told to ignore them, nothing else.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
