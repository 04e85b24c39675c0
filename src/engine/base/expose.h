#pragma once

#include "engine/base/members.h"

// Inside a REEF_EXPOSE block whose parameter is `s`: up to 64 names, each under its own spelling.
//
//     REEF_EXPOSE(Sign, s) { REEF_VARIABLES(days, canSign); }
#define REEF_VARIABLES(...) REEF_RESCAN(REEF_EACH_STATIC(Variable, __VA_ARGS__))
#define REEF_FUNCTIONS(...) REEF_RESCAN(REEF_EACH_STATIC(Function, __VA_ARGS__))

// clang-format off
#define REEF_EACH_STATIC(How, name, ...) \
    s.How(#name, &name) __VA_OPT__(, REEF_EACH_STATIC_AGAIN REEF_BRACKETS(How, __VA_ARGS__))
#define REEF_EACH_STATIC_AGAIN() REEF_EACH_STATIC
// clang-format on
