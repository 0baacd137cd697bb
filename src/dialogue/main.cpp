// tetradix: lists every distinct arrangement of a number's four digits.
#include <iostream>

#include "dialogue.h"
#include "failure.h"
#include "output.h"

int main()
{
	// For the input: unsynchronised, std::cin reads standard input through
	// a buffer of its own, larger than C stdio's, so in fewer read calls.
	// std::cout's buffer is replaced on the next line either way.
	std::ios::sync_with_stdio(false);
	tetradix::carry_standard_output();
	// Untied: the dialogue flushes before each read itself; a tie adds nothing.
	std::cin.tie(nullptr);
	const int status = tetradix::run_dialogue();
	tetradix::close_output_or_fail();
	return status;
}
