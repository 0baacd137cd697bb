// Laid out as .clang-format says, with two branches that do the same: the
// lint's clang-tidy gate alone must refuse it.
int main(int argc, char **)
{
	if (argc > 1) {
		return 1;
	} else {
		return 1;
	}
}
