// Fontconfig (under cairo's text drawing) keeps allocations it never frees, reachable only from its
// own state. The host releases them at exit (host/ui/detail/font_caches_at_exit.cpp), so that the
// leak checker has none to match here, which would cost it a symbolizer in every process; should
// any be left, the sanitizer build's leak checker ignores them and nothing else. The formula
// evaluator libixion keeps one small allocation of its own state (made at the first calculation)
// to the end of the process. Linked into every program of ours built with the sanitizers.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libixion-0.17.so\n";
}

// The checker lists the suppressions it used at every exit; that list is noise to whoever runs the
// program, so it is not printed.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// An undefined-behaviour check compiled to a trap stops the program with an illegal instruction;
// the address sanitizer then reports it as any error of its own, with the stack from the check's
// file, line and column, instead of a bare "Illegal instruction".
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "handle_sigill=1";
}
