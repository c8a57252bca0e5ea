// Starts only if the loader finds both libraries: prints the greeting from the library outside the
// system's folders and the version of Qt from the one inside them.
#include <QtGlobal>
#include <cstdio>

extern "C" const char *greeting();

int main()
{
    std::printf("%s, Qt %s\n", greeting(), qVersion());
}
