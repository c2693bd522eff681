// What the leak checker of the sanitizer build is told to leave out: fontconfig, which cairo's
// and Pango's text drawing loads, keeps its configuration for the life of the process. The
// font caches of cairo and fontconfig are not given back at exit either:
// cairo_debug_reset_static_data() and FcFini() abort the process (assertions in their hash
// tables) whenever a font object is still held then, as happens now and then when several
// renders run at once. The sanitizer build links this file into every program
// (-Wl,--undefined=__lsan_default_suppressions). The display window's SDL keeps its session
// bus connection (libdbus) and the X library's state to the end as well; the blocks it holds
// show up against libubsan once SDL has unloaded the bus library at exit.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\nleak:libX11\nleak:libSDL2\nleak:libubsan.so\n"; }
#endif
