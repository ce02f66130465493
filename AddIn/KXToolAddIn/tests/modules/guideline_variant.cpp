// A module named GuideLineO.arx for the status-bar tool's tests: only its presence counts.
extern "C" [[gnu::visibility("default")]] int GuideLineVariantMark()
{
    return 1;
}
