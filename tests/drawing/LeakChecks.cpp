/// The graphics driver never frees a few kilobytes. That is why the tests that start it are a program of their own:
/// the address sanitizer asks this function for its options, and all other tests keep their leak checks.
// The sanitizer's runtime looks for this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
