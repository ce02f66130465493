// Tarvo.arx without the settings-file query, for the refused load.
extern "C" [[gnu::visibility("default")]] int MainStubIsBare()
{
    return 1;
}
