#include "sheet/wait_any_key.h"

namespace sheet {

void WaitAnyKey(ui::Terminal& terminal) { terminal.ReadKeyDirect(); }

}  // namespace sheet
