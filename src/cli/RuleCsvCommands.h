#pragma once

#include "cli/CliCommand.h"

// tarsido-cli export-csv CONFIG_DIR FILE: the SNMP access table of a configuration as CSV.
int runExportCsvCommand(CliContext &context);

// tarsido-cli import-csv CONFIG_DIR FILE [--append] [--force]: replaces the table (or appends to
// it) from a CSV file and saves SNMP_Manager.xml when the editor's OK checks pass, or with --force.
int runImportCsvCommand(CliContext &context);
