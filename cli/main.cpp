/*
 * Hands the arguments to runProgram and exits with its status.
 */
#include "command.h"

int main(int argc, char *argv[])
{
    return vantrel::cli::runProgram(argc, argv);
}
