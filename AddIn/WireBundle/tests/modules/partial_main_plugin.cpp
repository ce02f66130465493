// A Tarvo.arx offering less than the real one, for the refused and the menu-less loads: built
// without KX_PARTIAL_WITH_INI_FILE it exports nothing the add-ins look up; with it only the
// settings-file query, and no KXAddinAddMenu.
extern "C" {

#ifdef KX_PARTIAL_WITH_INI_FILE
[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return L"";
}
#else
[[gnu::visibility("default")]] int PartialMainPlugInMarker() noexcept
{
    return 0;
}
#endif

}  // extern "C"
