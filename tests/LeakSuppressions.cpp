/// Fontconfig links its patterns by offsets rather than pointers, so the leak checker takes those that the font cache
/// still holds at exit for lost.
extern "C" const char* __lsan_default_suppressions()  // NOLINT(bugprone-reserved-identifier): the checker's hook.
{
    return "leak:libfontconfig\n";
}
