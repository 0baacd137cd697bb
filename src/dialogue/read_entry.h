// One entry read from standard input into number.
#ifndef TETRADIX_READ_ENTRY_H
#define TETRADIX_READ_ENTRY_H

namespace tetradix {

enum class read_result {
	number_read,   // number holds the entry
	not_a_number,  // nothing usable: the rest of the line is discarded
	end_of_input,
};

read_result read_entry();

}  // namespace tetradix

#endif
