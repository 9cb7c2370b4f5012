#pragma once

#include "cli/CliCommand.h"

// tarsido-cli probe CONFIG_DIR [--rows LIST] [--timeout MS] [--retries N] [--port N] [--json]
// [--set ROW=VALUE]: asks the agents of the configuration's enabled rules (or of LIST) for their
// values now and checks each against its rule. Only --set sends a SET, to that one Set rule.
int runProbeCommand(CliContext &context);
