#pragma once

#include "cli/CliCommand.h"

// tarsido-cli config [--projects DIR] list | copy FROM TO | rename FROM TO | remove NAME: the
// configurations under PROJECTS (beside the program unless DIR is given), kept as the windows keep
// them.
int runConfigCommand(CliContext &context);
