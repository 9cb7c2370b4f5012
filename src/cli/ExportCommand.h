#pragma once

#include "cli/CliCommand.h"

// tarsido-cli export CONFIG_DIR|DOCUMENT.xml: both documents, or one, as stable lines that version control can compare.
int runExportCommand(CliContext &context);
