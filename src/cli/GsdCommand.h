#pragma once

#include "cli/CliCommand.h"

// tarsido-cli gsd CONFIG_DIR FILE [--force]: writes the GSD file of a configuration folder.
int runGsdCommand(CliContext &context);
