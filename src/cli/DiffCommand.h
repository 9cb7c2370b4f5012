#pragma once

#include "cli/CliCommand.h"

// tarsido-cli diff A B [--json]: what differs between two configuration folders or two
// configuration images. Exit code as diff(1) has it: 0 equal, 1 different, 2 trouble.
int runDiffCommand(CliContext &context);
