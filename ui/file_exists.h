// Whether a directory entry of the given name exists.
#pragma once

#include <string>

namespace ui {

// True when `name` (a path, as given) names an existing file, directory or
// other entry that can be looked at; false for an empty name, a broken
// symbolic link or a path through a directory that cannot be searched.
bool FileExists(const std::string& name);

}  // namespace ui
