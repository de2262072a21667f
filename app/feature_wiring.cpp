#include "app/feature_wiring.h"

#include "tools/die_roller.h"
#include "tools/quick_die_window.h"
#include "tools/save_chart.h"

namespace app {

void ConnectFeatures(ShellContext& context, db::Engine& /*engine*/) {
  ui::Terminal& terminal = context.terminal;
  Features& features = context.features;
  features.run_die_roller = [&terminal] { tools::RunDieRoller(terminal); };
  features.show_save_chart = [&terminal] { tools::ShowSaveChart(terminal); };
  features.quick_die_window = [&terminal] { tools::QuickDieWindow(terminal); };
}

}  // namespace app
