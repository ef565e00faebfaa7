#pragma once
// noodlefarm save ...: the saved game in a data folder shown, edited, exported or imported.
// A write waits for no one: while a game runs on the store (it holds the store's lock) it is
// refused, since the game would overwrite it with what it holds. A refused or malformed command
// changes nothing, and a data folder that does not exist is an error, never a fresh save.
#include <ostream>
#include <string>

#include "engine/app/Options.h"

// The exit code: 0 done, 1 refused or failed.
int RunSaveCommand(const nf::SaveCommand& command, const std::string& dataDir, std::ostream& out,
                   std::ostream& err);
