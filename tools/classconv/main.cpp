// classconv: a first-generation class file to the second generation.

#include "tools/programs.h"

int main(int argc, char** argv) {
  return tools::ToolMain(tools::kClassconv, argc, argv);
}
