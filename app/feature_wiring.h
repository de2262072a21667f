// Connects the features of the other subsystems to the shell's feature
// table and database link: one line per feature.
#pragma once

#include "app/shell_context.h"

namespace app {

void ConnectFeatures(ShellContext& context);

}  // namespace app
