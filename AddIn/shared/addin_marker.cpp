// The marker by which the suite (the main plug-in's add-in loader among it) knows one of its
// add-ins, compiled into each add-in module that carries it.
extern "C" {

[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim() noexcept
{
    return L"KX Add In Application";
}

}  // extern "C"
