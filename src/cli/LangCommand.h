#pragma once

#include "cli/CliCommand.h"

// tarsido-cli lang FILE.lng [--json]: what a language file does to the catalog.
int runLangCommand(CliContext &context);
