#include <cstdio>

#include "tools/playtest/commands.h"

int main(int count, char** arguments) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // keeps its place among the log's lines when both are piped
  return playtest::Main({arguments + 1, arguments + count});
}
