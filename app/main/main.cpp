#include <string>
#include <vector>

#include "app/program.h"
#include "cli/subcommands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  if (cli::IsSubcommandLine(parameters)) return cli::RunSubcommandLine(parameters);
  return app::RunProgram(parameters);
}
