// Settings of the sanitizers, for the game and for every test program alike. Their runtime finds these
// functions only when this file is compiled into the executable itself, not into a static library.

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps offsets in place of pointers, so what it still holds looks lost; D-Bus, which SDL
    // opens on an X display, keeps its caches until the process ends.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __asan_default_options() {
    // The runtime guesses the bounds of a loaded library's thread-local block, and a wrong guess crashes the
    // leak check at exit.
    return "intercept_tls_get_addr=0";
}
