// The fault library's controls, found at run time in a test program it was
// preloaded into.
#pragma once

#include "syscallfault.h"

#include <dlfcn.h>

namespace vantrel::testing
{

// Looks the fault library's functions up by name at run time, so that a test program can tell
// whether the library was preloaded. load must succeed before a pointer is called; until then they
// are null.
struct FaultLibrary {
    syscallfault_arm_fn arm = nullptr;
    syscallfault_disarm_fn disarm = nullptr;
    syscallfault_refuse_unnamed_fn refuseUnnamed = nullptr;
    syscallfault_count_fn count = nullptr;
    syscallfault_logged_fn logged = nullptr;
    syscallfault_fired_fn fired = nullptr;
    syscallfault_hook_fn hook = nullptr;

    template <typename Function> static Function find(const char *name)
    {
        // C++ has no portable cast from a void pointer to a function pointer, so dlsym's result is
        // stored through its address.
        Function function = nullptr;
        *reinterpret_cast<void **>(&function) = dlsym(RTLD_DEFAULT, name);
        return function;
    }

    // False when the library is not preloaded.
    bool load()
    {
        arm = find<syscallfault_arm_fn>("syscallfault_arm");
        disarm = find<syscallfault_disarm_fn>("syscallfault_disarm");
        refuseUnnamed = find<syscallfault_refuse_unnamed_fn>("syscallfault_refuse_unnamed");
        count = find<syscallfault_count_fn>("syscallfault_count");
        logged = find<syscallfault_logged_fn>("syscallfault_logged");
        fired = find<syscallfault_fired_fn>("syscallfault_fired");
        hook = find<syscallfault_hook_fn>("syscallfault_hook");
        // One missing name is enough to report failure.
        return arm && disarm && refuseUnnamed && count && logged && fired && hook;
    }
};

} // namespace vantrel::testing
