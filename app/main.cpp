/*
 * Hands the game's description to the engine and returns the engine's result as the exit code.
 */
#include "app/program.h"

int main() { return engine::Application::Run(app::MakeProgram()); }
