// Names as they are on the disk. Every call of the file layer finds a name
// without regard to case when it does not exist exactly; a step that must
// not land on another file whose name differs only in case (a sort that
// writes a data file anew beside another campaign's) works with the names
// these give.
#pragma once

#include <string>

#include "os/file_system.h"

namespace os {

// `name` with its last component spelled as the entry found for it; empty
// when there is none.
std::string NameOnDisk(FileSystem& files, const std::string& name);

// True when an entry of exactly the name `name` (its last component in its
// own case) exists.
bool ExistsExactly(FileSystem& files, const std::string& name);

}  // namespace os
