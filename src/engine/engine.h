// The combination engine: the shared integers and the operations that split
// a number into digits, classify them and write every distinct arrangement.
#ifndef TETRADIX_ENGINE_H
#define TETRADIX_ENGINE_H

#include <cstdint>

namespace tetradix {

// The last entry read, refused ones included; written by the dialogue.
extern std::int32_t number;

// The digit record: thousands, hundreds, tens and units digit of number.
// Only extract writes it.
extern std::int32_t w, x, y, z;

// The slot record: the digits in the normal form of their pattern class,
// permuted by the listing routines when they print.
extern std::int32_t a, b, c, d;

// Splits number into the digit record.
void extract();

// Classifies the digit record and runs the one listing routine of its class.
void combination_type();

// Arrangement steps: fill the slot record from the digit record, print nothing.
void func_allsame();
void func_2_same();
void func_3_same();
void func_2pair();

// Listing routines: each writes one whole listing to standard output.
void combination_allsame();
void combination_2_same();
void combination_3_same();
void combination_2pair();
void combination_diff();

}  // namespace tetradix

#endif
