#pragma once

#include "cli/CliCommand.h"

// tarsido-cli check CONFIG_DIR: the failures the two editors would report for the configuration's
// ParGen.xml and SNMP_Manager.xml, one per line, as their error boxes would show them in English;
// then the errors and warnings of the byte map, which fail the check only with --strict.
int runCheckCommand(CliContext &context);
