#pragma once

#include "cli/CliCommand.h"

// tarsido-cli image CONFIG_DIR [--output FILE]: the configuration image, as Update Device builds it.
int runImageCommand(CliContext &context);
