// A library with thread-local storage, loaded at run time by leakcheck_test: its block is
// allocated by glibc the first time a thread reaches it, as an image plugin's libjpeg's is.
thread_local int value;

extern "C" int *ThreadValue() { return &value; }
