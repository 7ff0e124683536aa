/*
 * Hands the arguments to runProgram and returns its exit status unchanged.
 */
#include "programstart.h"

int main(int argc, char *argv[])
{
    return vantrel::runProgram(argc, argv);
}
