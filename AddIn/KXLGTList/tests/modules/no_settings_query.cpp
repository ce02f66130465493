// A Tarvo.arx without KXAddinGetIniFile: the table add-ins refuse to load beside it.
extern "C" {

[[gnu::visibility("default")]] int KXAddinGetVersion() noexcept
{
    return 1;
}

}  // extern "C"
