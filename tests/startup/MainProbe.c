/* MainProbe: a program with a main of its own, which the start-up leaves alone; its line still holds its arguments. */
#include "CommandLineProbe.h"

int main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    PrintCommandLines(-1L, SW_SHOWDEFAULT, 1, 1);
    return PROBE_EXIT_CODE;
}
