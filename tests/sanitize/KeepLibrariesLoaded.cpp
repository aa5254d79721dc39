// Linked into every program of the sanitizer build only (VELMORA_SANITIZE):
// shared libraries stay loaded until the process ends.
//
// LeakSanitizer looks for leaks when the process exits. By then Mesa's OpenGL
// driver (swrast_dri.so) is already unloaded: libGLX_mesa closes it with the X
// connection, when the QApplication ends. So LeakSanitizer can neither scan
// the driver's globals, which still point to the driver's own blocks (they
// show as leaks), nor name the library of a stack (<unknown module>, which no
// suppression by library name matches). This definition takes precedence over
// the C library's for every library of the process; a library is never
// unloaded, and its memory is scanned and named at exit.

extern "C" __attribute__((visibility("default"))) int dlclose(void*) { return 0; }
