// A module with the main plug-in's file name and nothing in it: loaded by the tests to see that
// the generators which need the main plug-in present look for it by name alone.
namespace {
[[maybe_unused]] int g_present = 1;
}  // namespace
