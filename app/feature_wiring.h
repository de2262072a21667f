// Connects the features of the other subsystems to the shell's feature
// table and database link: one line per feature.
#pragma once

#include "app/shell_context.h"
#include "db/engine.h"

namespace app {

// `engine` serves the whole run; the features that open databases use it.
void ConnectFeatures(ShellContext& context, db::Engine& engine);

}  // namespace app
