// Tarvo.arx without the add-in interface, for the facility add-in's refusal: loaded, but with no
// KXAddinGetIniFile.
extern "C" {

[[gnu::visibility("default")]] int MainStubWithoutAddInInterface() noexcept
{
    return 0;
}

}  // extern "C"
