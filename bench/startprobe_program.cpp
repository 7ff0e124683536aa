// The program as users start it, through its own start function, with the
// first-paint probe (startprobe.cpp) linked in.
#include "app/programstart.h"

int main(int argc, char *argv[])
{
    return vantrel::runProgram(argc, argv);
}
