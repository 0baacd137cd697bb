// Compiles with a warning on purpose: tools/check-builds builds it in each
// build folder to see which builds make warnings errors.
int main()
{
	int unused = 0;
	return 0;
}
