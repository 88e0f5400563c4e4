// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record file's schema as a list of steps, one per version, and the walk that brings an
// older file (or an empty one) up to the version this program writes.

#include "record/sqlite.h"

#include <span>

namespace shuhai::record {

// Step i brings a file from user_version i to i + 1 and writes that number itself. A step is
// never changed once a program that writes it is out; a new version is one more step.
std::span<const Sql> schemaSteps();

// Runs the steps a file still lacks, each in a transaction of its own. Throws SqliteError when
// a newer program wrote the file, or a step fails (the file then stays at the last whole step).
void bringUpToDate(Database& db);

} // namespace shuhai::record
