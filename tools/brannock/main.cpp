// brannock: adds the thief kits to a race file.

#include "tools/programs.h"

int main(int argc, char** argv) {
  return tools::ToolMain(tools::kBrannock, argc, argv);
}
