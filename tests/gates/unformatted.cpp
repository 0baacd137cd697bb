// Laid out otherwise than .clang-format says, and clean for clang-tidy: the
// lint's layout gate alone must refuse it.
int main() { int  sum=1+2; return sum-3; }
