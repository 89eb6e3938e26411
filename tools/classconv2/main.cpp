// classconv2: a second-generation class file to the current format.

#include "tools/programs.h"

int main(int argc, char** argv) {
  return tools::ToolMain(tools::kClassconv2, argc, argv);
}
