// Compiled in, so that they hold for the packer and for a program that is run by hand as well as for the tests.

#ifdef __SANITIZE_ADDRESS__

// The runtime of g++ 12 guesses where a loaded library (the OpenGL driver) keeps its thread-local data, now and then
// wrongly, and the leak check at exit then crashes on that address. It finds those blocks without the guess too.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// A window on X starts the desktop's message bus for its input method, and the bus library keeps a block of it to the
// end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

#endif
