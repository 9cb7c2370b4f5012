#pragma once

#include "cli/CliCommand.h"

// tarsido-cli map CONFIG_DIR [--json]: which PROFIBUS bytes each rule of the configuration uses,
// per data area, as a table or as JSON. Exits 1 when the map holds an error.
int runMapCommand(CliContext &context);
