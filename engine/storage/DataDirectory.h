#pragma once
// Where the game keeps its data on the desktop: the XDG user data folder.
#include <string>

namespace nf {

// "$XDG_DATA_HOME/noodlefarm" when XDG_DATA_HOME is an absolute path (the XDG rules ignore a
// relative one), else "$HOME/.local/share/noodlefarm" (HOME from the password database when
// unset). Empty when no home folder can be found. The app's --data-dir replaces it.
std::string DefaultDataDirectory();

// The folder this run keeps its files in (the save store, the tunable remote values, the
// analytics record), as the app chose it; empty until the app sets it.
void SetCurrentDataDirectory(const std::string& folder);
const std::string& CurrentDataDirectory();

}  // namespace nf
