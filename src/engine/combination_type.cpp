#include "engine.h"

namespace tetradix {

// All five tests are made every time, in this order; the classes exclude each
// other, so exactly one listing routine runs. The closing inequality of each
// two-pairs and three-of-a-kind alternative is what keeps an all-same record
// out of those classes. One alternative to a line:
// clang-format off
void combination_type()
{
	if (w == x && w == y && w == z && x == y && x == z && y == z)
		combination_allsame();

	if ((w == x && y == z && w != y) ||
	    (w == y && x == z && w != x) ||
	    (w == z && x == y && w != x))
		combination_2pair();

	if ((x == y && x == z && y == z && w != x) ||
	    (w == y && w == z && y == z && w != x) ||
	    (w == x && w == z && x == z && w != y) ||
	    (w == x && w == y && x == y && w != z))
		combination_3_same();

	if (w != x && w != y && w != z && x != y && x != z && y != z)
		combination_diff();

	if ((w == x && w != y && w != z && y != z) ||
	    (w == y && w != x && w != z && x != z) ||
	    (w == z && w != x && w != y && x != y) ||
	    (x == y && x != w && x != z && w != z) ||
	    (x == z && x != w && x != y && w != y) ||
	    (y == z && y != w && y != x && w != x))
		combination_2_same();
}
// clang-format on

}  // namespace tetradix
