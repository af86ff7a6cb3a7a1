#pragma once

#include "cli/CliCommand.h"

/// regcard RECORD_ID --pdf FILE: the registration card of a stored identity
/// record, drawn with the card template of the home folder, as a PDF file.
class CliBackends;

CliCommand regCardCommand(CliBackends &backends);
