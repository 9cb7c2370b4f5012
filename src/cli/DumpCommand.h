#pragma once

#include "cli/CliCommand.h"

// tarsido-cli dump FILE [--json]: a configuration image decoded for a person, with its checks.
int runDumpCommand(CliContext &context);
