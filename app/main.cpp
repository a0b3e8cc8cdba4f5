// main: the StaticDemo program's entry.
#include "app/Program.h"

int main()
{
    thinwin::ProgramEntry();
}
