// KXDrag3D.arx for the tests: the 3D route editing add-in's export KxShowDisp3D, which the 3D
// view looks up by name once that add-in has loaded. Like the add-in's own, it does nothing and
// answers 0.
extern "C" [[gnu::visibility("default")]] int KxShowDisp3D()
{
    return 0;
}
