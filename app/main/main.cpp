/*
 * Chooses between a subcommand and the full-screen program; whichever runs supplies the exit
 * status.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "cli/subcommands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> parameters(argv + 1, argv + argc);
  // True only when input and output are both terminals; a pipe on either side makes it false.
  const bool terminal = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
  if (cli::IsSubcommandLine(parameters, terminal)) return cli::RunSubcommandLine(parameters);
  return app::RunProgram(parameters);
}
