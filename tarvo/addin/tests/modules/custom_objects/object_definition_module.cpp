// ZLMXobjectDefine.dbx and ZLMXobjectProps.dbx for the tests: the two object-definition modules
// the custom-object module needs, here only present; the main plug-in looks them up by file name
// and calls nothing in them.
extern "C" [[gnu::visibility("default")]] int objectDefinitionTest_Present()
{
    return 1;
}
