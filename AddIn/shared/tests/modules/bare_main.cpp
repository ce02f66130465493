// A Tarvo.arx that answers none of the add-in interface's queries: the add-ins that require
// KXAddinGetIniFile refuse to load beside it.
extern "C" [[gnu::visibility("default")]] int KxBareMainVersion() noexcept
{
    return 1;
}
