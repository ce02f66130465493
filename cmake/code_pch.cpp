// The one source of the target that holds the shared precompiled header of the libraries and
// modules without one of their own (cmake/KxBuildSpeed.cmake): it makes nothing itself.
