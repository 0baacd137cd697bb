#include "engine.h"

namespace tetradix {

namespace {

void store(std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t fourth)
{
	a = first;
	b = second;
	c = third;
	d = fourth;
}

}  // namespace

void func_allsame()
{
	store(w, x, y, z);
}

// One block for each place of the pair: the pair goes to a and b, the two
// singles in digit order to c and d. Every block is tried; at most one holds.
void func_2_same()
{
	if (w == x && w != y && w != z && y != z)
		store(w, x, y, z);
	if (w == y && w != x && w != z && x != z)
		store(w, y, x, z);
	if (w == z && w != x && w != y && x != y)
		store(w, z, x, y);
	if (x == y && x != w && x != z && w != z)
		store(x, y, w, z);
	if (x == z && x != w && x != y && w != y)
		store(x, z, w, y);
	if (y == z && y != w && y != x && w != x)
		store(y, z, w, x);
}

// One block for each place of the odd digit, which goes to a; the odd digit
// itself is never compared.
void func_3_same()
{
	if (x == y && x == z && y == z)
		store(w, x, y, z);
	if (w == y && w == z && y == z)
		store(x, w, y, z);
	if (w == x && w == z && x == z)
		store(y, w, x, z);
	if (w == x && w == y && x == y)
		store(z, w, x, y);
}

// One block for each partner of the thousands digit: the pair holding w goes
// to a and b, the other pair to c and d.
void func_2pair()
{
	if (w == x && y == z)
		store(w, x, y, z);
	if (w == y && x == z)
		store(w, y, x, z);
	if (w == z && x == y)
		store(w, z, x, y);
}

}  // namespace tetradix
