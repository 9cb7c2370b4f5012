#pragma once

#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <memory>

// tarsido-cli report CONFIG_DIR --output FILE.pdf|FILE.html: the commissioning report of a
// configuration folder.
int runReportCommand(CliContext &context);

// The report lays out text with Qt Gui; every other command needs Qt Core alone. Without a
// display the report is drawn offscreen.
std::unique_ptr<QCoreApplication> createCliApplication(int &argc, char **argv);
