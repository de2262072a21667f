/*
 * Blocks on one direct key read and drops the key.
 */
#include "sheet/wait_any_key.h"

namespace sheet {

void WaitAnyKey(ui::Interface& interface) { interface.ReadKeyDirect(); }

}  // namespace sheet
