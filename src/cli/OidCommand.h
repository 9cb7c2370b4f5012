#pragma once

#include "cli/CliCommand.h"

// tarsido-cli oid NAME|NUMBER: the number of a name or the name of a number, from the built-in
// table and the MIB files of the MIBS folder beside the program.
int runOidCommand(CliContext &context);
