// The one source of the target that holds the test programs' shared precompiled header
// (cmake/KxTesting.cmake): compiled as a test source is, it makes nothing itself.
