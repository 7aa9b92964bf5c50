// fenwold-check: checks column data files.
#include <iostream>

#include "cli/check_tool.h"

int main(int argc, char** argv) {
  return fenwold::cli::RunCheckTool(argc, argv, std::cout, std::cerr);
}
