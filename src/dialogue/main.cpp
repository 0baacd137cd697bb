// tetradix: lists every distinct arrangement of a number's four digits.
#include <iostream>

#include "dialogue.h"
#include "failure.h"
#include "standard_output.h"

int main()
{
	// The streams' own buffers, not C stdio's: the same bytes, written only
	// where the dialogue flushes.
	std::ios::sync_with_stdio(false);
	tetradix::carry_standard_output();
	// The dialogue flushes before each read itself: tied, the input stream
	// would flush an empty buffer once more.
	std::cin.tie(nullptr);
	const int status = tetradix::run_dialogue();
	tetradix::exit_if_output_lost();
	return status;
}
