// The console program's options as its parser reads them, for the tests that
// check the man page and each shell's completion name them all: one name a
// line, "PLACE NAME KIND", where PLACE is command (before mix or unmix), run
// (after it) or both, and KIND is value or flag.
#include "cli/options.h"

#include <cstdio>

int main()
{
    using vantrel::cli::OptionPlace;
    for (const vantrel::cli::Option &option : vantrel::cli::optionTable()) {
        const char *place = option.place == OptionPlace::Command ? "command"
                            : option.place == OptionPlace::Run   ? "run"
                                                                 : "both";
        for (const char *name : {option.shortName, option.longName})
            if (name)
                std::printf("%s %s %s\n", place, name, option.valueName ? "value" : "flag");
    }
    return 0;
}
