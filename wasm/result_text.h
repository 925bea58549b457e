// The one buffer a text result of the module waits in for diradez.js, until the next call that
// makes one: its address is the entry's return value, its length diradez_result_length().
#pragma once

#include <string>

const char* keepResult(std::string text);
