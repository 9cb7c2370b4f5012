#pragma once

#include "cli/CliCommand.h"

// tarsido-cli check CONFIG_DIR: the failures the two editors would report for the configuration's
// ParGen.xml and SNMP_Manager.xml, one per line, as their error boxes would show them in English.
int runCheckCommand(CliContext &context);
