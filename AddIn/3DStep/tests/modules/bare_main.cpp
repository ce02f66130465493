// A Tarvo.arx without KXAddinGetIniFile: the step stool refuses to load beside it.
extern "C" [[gnu::visibility("default")]] int KxStepBareMainVersion() noexcept
{
    return 1;
}
